// hwsim inspect: loads the definition reader as the vessel module does
// ("modules\trel.dll" through LoadLibraryA and GetProcAddress), reads one
// definition file and prints every delivered record, as a listing or JSON.
#include <cstdio>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands.h"
#include "definition.h"
#include "definition_file.h"
#include "kx_var.h"
#include "lint_balance.h"
#include "observer.h"
#include "options.h"
#include "platform/loader.h"
#include "platform/paths.h"
#include "platform/read_file.h"
#include "platform/win.h"

namespace hwsim {

namespace {

using Json = nlohmann::ordered_json;
constexpr const char *kCommand = "inspect";
constexpr const char *kReaderName = "modules\\trel.dll";

// Binds its argument to a reference, so it is for records whose vectors are aligned. Vectors of
// packed records go through PACKED_VEC below.
Json vec(const kx_vector &v) {
    return Json::array({v.x, v.y, v.z});
}
// A vector of a packed record may sit at any address: its coordinates are
// read as values, the vector is never bound to a reference.
#define PACKED_VEC(v) Json::array({+(v).x, +(v).y, +(v).z})

// The field need not be terminated when its text fills it, hence the limit on the length.
std::string text_of(const char *field, size_t size) {
    return std::string(field, strnlen(field, size));
}

// The ordered JSON type keeps keys as they are inserted, so the order of these lines is the order
// of the output. The counts at the end are the same ones result_json uses to walk the arrays.
Json general_json(const kxhdll_general &g) {
    Json j;
    j["title"] = text_of(g.title, sizeof g.title);
    j["name"] = text_of(g.name, sizeof g.name);
    j["size"] = g.size;
    j["empty_mass"] = g.empty_mass;
    j["pmi"] = vec(g.pmi);
    j["cross_section"] = vec(g.cross_section);
    j["rot_drag"] = vec(g.rot_drag);
    j["gear_anim"] = g.gear_anim;
    j["camera"] = vec(g.camera);
    j["friction_lng"] = g.friction_lng;
    j["friction_lat"] = g.friction_lat;
    j["cw_z_pos"] = g.cw_z_pos;
    j["cw_z_neg"] = g.cw_z_neg;
    j["cw_x"] = g.cw_x;
    j["cw_y"] = g.cw_y;
    j["pitch_moment_scale"] = g.pitch_moment_scale;
    j["bank_moment_scale"] = g.bank_moment_scale;
    j["transponder"] = g.transponder;
    j["nav_radios"] = g.nav_radios;
    j["anim_hierarchy"] = g.anim_hierarchy;
    j["albedo"] = Json::array({g.albedo[0], g.albedo[1], g.albedo[2], g.albedo[3]});
    j["gravity_gradient_damping"] = g.gravity_gradient_damping;
    j["wing_aspect"] = g.wing_aspect;
    j["wingeffectiveness"] = g.wingeffectiveness;
    j["max_wheelbrake_force"] = g.max_wheelbrake_force;
    j["vis_limit"] = g.vis_limit;
    j["spot_limit"] = g.spot_limit;
    j["vc_defined"] = g.vc_defined;
    j["prop_count"] = g.prop_count;
    j["th_count"] = g.th_count;
    j["thgroup_count"] = g.thgroup_count;
    j["exh_count"] = g.exh_count;
    j["msh_count"] = g.msh_count;
    j["anim_count"] = g.anim_count;
    j["vc_count"] = g.vc_count;
    j["td_count"] = g.td_count;
    j["beac_count"] = g.beac_count;
    j["dock_count"] = g.dock_count;
    j["crew_count"] = g.crew_count;
    j["air_count"] = g.air_count;
    j["attach_count"] = g.attach_count;
    j["arm_count"] = g.arm_count;
    return j;
}

// Elements of one array; `count` from the general record.
template <typename T, typename F>
Json elements(const T *first, int32_t count, F to_json) {
    // Starting from an array and not from a plain Json makes an empty list come out as [] instead
    // of null. The same holds for a negative count, as the loop then does not run.
    Json list = Json::array();
    for (int32_t i = 0; i < count; ++i) list.push_back(to_json(first[i]));
    return list;
}

// One table of the delivered records: its name in the output, its length and
// each element's JSON made on demand. The output is written element by
// element, so that a definition of millions of elements (63 MB of [DOCK_1]
// headers) costs the memory of one element's JSON beyond the records.
struct Table {
    const char *name;
    int32_t count;
    std::function<Json(int32_t)> element;
};

template <typename T, typename F>
Table table(const char *name, const T *first, int32_t count, F to_json) {
    return Table{name, count, [first, to_json](int32_t i) { return Json(to_json(first[i])); }};
}

Json thruster_json(const kxhdll_thinfo &t) {
    // Unused slots are skipped, so the list holds only real group numbers; a thruster without
    // groups yields [].
    Json groups = Json::array();
    for (int32_t g : t.groups)
        if (g != KX_NO_GROUP) groups.push_back(g);
    // The library turns a braced list into an object only if every entry is a pair that starts
    // with a string. An entry of another shape would make the whole list an array.
    return Json{{"pos", vec(t.pos)},          {"dir", vec(t.dir)},
                {"max_thrust", t.max_thrust}, {"isp", t.isp},
                {"isp_ref", t.isp_ref},       {"p_ref", t.p_ref},
                {"prop_index", t.prop_index}, {"groups", groups}};
}

Json exhaust_json(const kxhdll_exhinfo &e) {
    return Json{{"th_index", e.th_index}, {"form", e.form},    {"length", e.length},
                {"width", e.width},       {"off", vec(e.off)}, {"dir", vec(e.dir)}};
}

Json mesh_json(const kxhdll_mshinfo &m) {
    return Json{{"meshname", text_of(m.meshname, sizeof m.meshname)},
                {"no_load", m.no_load},
                {"visibility", m.visibility},
                {"offset", vec(m.offset)}};
}

// Fields of the packed records are read as values (unary +), never bound to
// references: they may sit at any address.
Json component_json(const kxhdll_animcomp &c) {
    return Json{{"id", +c.id},
                {"type", +c.type},
                {"mesh", +c.mesh},
                {"group_list", +c.group_list},
                {"parent", +c.parent},
                {"ref", PACKED_VEC(c.ref)},
                {"transform", PACKED_VEC(c.transform)},
                {"angle", +c.angle},
                {"range_from", +c.range_from},
                {"range_to", +c.range_to}};
}

Json sequence_json(const kxhdll_animinfo &a) {
    Json lists = Json::array();
    for (int32_t k = 0; k < a.group_list_count; ++k) {
        const kxhdll_grouplist *list = a.group_lists[k];
        // A group list is a count followed directly by that many numbers, so the numbers start one
        // int32_t after the beginning. Values 3, 5, 6, 9 in memory give [5, 6, 9].
        const int32_t *groups = reinterpret_cast<const int32_t *>(list) + 1;
        lists.push_back(Json(std::vector<int32_t>(groups, groups + list->n)));
    }
    // The components of a sequence are nested here under their own key. Listing::print passes that
    // key down, which is how the angles in them are recognised.
    return Json{
        {"key", a.key},           {"no_key", a.no_key},
        {"repeat", a.repeat},     {"pause", a.pause},
        {"state", a.state},       {"speed", a.speed},
        {"position", a.position}, {"init_pos", a.init_pos},
        {"group_lists", lists},   {"components", elements(a.comps, a.comp_count, component_json)}};
}

Json cockpit_json(const kxhdll_vcinfo &v) {
    // The four neighbours form a bare list without names, so their order, left, right, top,
    // bottom, is part of the output format.
    return Json{{"cam_offset", vec(v.cam_offset)},
                {"cam_dir", vec(v.cam_dir)},
                {"shift_fwd", vec(v.shift_fwd)},
                {"shift_left", vec(v.shift_left)},
                {"shift_right", vec(v.shift_right)},
                {"neighbours", Json::array({v.neighbour_left, v.neighbour_right, v.neighbour_top,
                                            v.neighbour_bottom})},
                {"hud_mesh", v.hud_mesh},
                {"hud_group", v.hud_group},
                {"hud_center", vec(v.hud_center)},
                {"hud_size", v.hud_size},
                {"mfds", elements(v.mfds, v.mfd_count, [](const kxhdll_vcmfd &m) {
                     return Json{{"mfd_id", m.mfd_id}, {"mesh", m.mesh}, {"group", m.group}};
                 })}};
}

std::vector<Table> result_tables(const kxhdll_general &g, const kxhdll_data &d) {
    std::vector<Table> tables;
    tables.push_back(table("meshes", d.msh, g.msh_count, mesh_json));
    tables.push_back(table("propellant", d.prop, g.prop_count, [](const kxhdll_propinfo &p) {
        return Json{{"max_mass", p.max_mass}};
    }));
    tables.push_back(table("thrusters", d.th, g.th_count, thruster_json));
    tables.push_back(table("exhausts", d.exh, g.exh_count, exhaust_json));
    tables.push_back(table("sequences", d.anim, g.anim_count, sequence_json));
    tables.push_back(table("cockpits", d.vc, g.vc_count, cockpit_json));
    tables.push_back(table("touchdown_sets", d.td, g.td_count, [](const kxhdll_tdinfo &t) {
        return Json{{"pt1", vec(t.pt1)}, {"pt2", vec(t.pt2)}, {"pt3", vec(t.pt3)}};
    }));
    tables.push_back(table("docks", d.dock, g.dock_count, [](const kxhdll_dockinfo &k) {
        return Json{{"pos", vec(k.pos)}, {"dir", vec(k.dir)}, {"rot", vec(k.rot)}};
    }));
    tables.push_back(table("crew", d.crew, g.crew_count, [](const kxhdll_crewinfo &c) {
        return Json{{"vec0", PACKED_VEC(c.vec0)},
                    {"vec1", PACKED_VEC(c.vec1)},
                    {"vec2", PACKED_VEC(c.vec2)},
                    {"tail", +c.tail}};
    }));
    tables.push_back(table("surfaces", d.air, g.air_count, [](const kxhdll_airinfo &a) {
        return Json{{"kind", a.kind},     {"subtype", a.subtype},   {"anim", a.anim},
                    {"axis", a.axis},     {"factor", a.factor},     {"area", a.area},
                    {"aspect", a.aspect}, {"attack", vec(a.attack)}};
    }));
    tables.push_back(table("attachments", d.attach, g.attach_count, [](const kxhdll_attachinfo &a) {
        return Json{{"toparent", +a.toparent},
                    {"loose", +a.loose},
                    {"range", +a.range},
                    {"pos", PACKED_VEC(a.pos)},
                    {"dir", PACKED_VEC(a.dir)},
                    {"rot", PACKED_VEC(a.rot)},
                    {"name", text_of(a.name, sizeof a.name)},
                    {"id", text_of(a.id, sizeof a.id)}};
    }));
    tables.push_back(table("joints", d.arm, g.arm_count, [](const kxhdll_arminfo &a) {
        return Json{{"name", text_of(a.name, sizeof a.name)},
                    {"seq", +a.seq},
                    {"range_min", +a.range_min},
                    {"range_max", +a.range_max},
                    {"grap_seq", +a.grap_seq},
                    {"grap_attach", +a.grap_attach},
                    {"tip1", PACKED_VEC(a.tip1)},
                    {"tip2", PACKED_VEC(a.tip2)},
                    {"tip3", PACKED_VEC(a.tip3)}};
    }));
    return tables;
}

// Texts in JSON. The reader delivers a definition's bytes as they stand, and
// they need not be UTF-8 (an ANSI file, a stray byte). A valid text is a JSON
// string; any other becomes {"text": ..., "bytes": ...}: readable (each byte
// that starts no valid sequence is U+FFFD) and exact (every byte in hex).

// The length of the valid UTF-8 sequence at s[i], or 0 when none starts there
// (overlong forms, surrogates and code points above U+10FFFF are invalid).
size_t utf8_sequence(const std::string &s, size_t i) {
    // Past the end this yields 0, which is no valid continuation byte. A sequence cut off by the
    // end of the text therefore fails the checks below without a separate test of the length.
    const auto byte = [&](size_t k) {
        return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u;
    };
    const unsigned b = byte(i);
    // Callers must keep i inside the text: past the end the byte reads as 0 and would count as a
    // valid character here.
    if (b < 0x80) return 1;
    size_t n;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        // After E0 and F0 the second byte has a raised lower limit, which shuts out overlong
        // forms; after ED and F4 it has a lowered upper limit, against surrogates and code points
        // that are too large. E0 80 80 thus fails, since 80 is below A0.
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        // Continuation bytes, C0, C1 and everything from F5 up cannot start a sequence.
        return 0;
    }
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

Json json_text(const std::string &s) {
    std::string readable;
    bool valid = true;
    for (size_t i = 0; i < s.size();) {
        size_t n = utf8_sequence(s, i);
        if (n == 0) {
            readable += "\xEF\xBF\xBD";  // U+FFFD
            valid = false;
            // Advances by a single byte, so the next one is examined afresh and a valid character
            // right after a stray byte is kept. The bytes 41 ff 42 become "A", U+FFFD, "B", with
            // "41ff42" as the exact form.
            ++i;
        } else {
            readable.append(s, i, n);
            i += n;
        }
    }
    if (valid) return s;
    std::string hex;
    // The unsigned type matters: a negative char would be sign-extended on its way to %02x, and
    // the three-character buffer would cut the result to wrong digits.
    for (unsigned char c : s) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    return Json{{"text", readable}, {"bytes", hex}};
}

// The tree with every text made fit for JSON output (see json_text).
Json json_ready(const Json &j) {
    // Has to happen before dump(), which by default throws on a string that is not valid UTF-8.
    if (j.is_string()) return json_text(j.get<std::string>());
    if (!j.is_structured()) return j;
    // The right empty container is chosen first, so an empty list or object keeps its type in the
    // copy.
    Json out = j.is_array() ? Json::array() : Json::object();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (j.is_array())
            out.push_back(json_ready(it.value()));
        else
            out[it.key()] = json_ready(it.value());
    }
    return out;
}

// ---------------------------------------------------------------------------
// The listing: the same tree as the JSON, one value per line, vectors and
// lists of numbers on one line.

bool is_number_list(const Json &j) {
    // An empty array does not count as a list of numbers, so that scalar_text shows it as "(none)"
    // and not as a pair of empty brackets.
    if (!j.is_array() || j.empty()) return false;
    for (const Json &e : j)
        if (!e.is_number()) return false;
    return true;
}

std::string scalar_text(const Json &j) {
    // The bytes go out as they stand, without escapes. This also avoids dump(), which would throw
    // on text that is not UTF-8.
    if (j.is_string()) return "\"" + j.get<std::string>() + "\"";
    if (j.is_number_float()) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.9g", j.get<double>());
        return buffer;
    }
    if (is_number_list(j)) {
        std::string text = "(";
        for (size_t i = 0; i < j.size(); ++i) text += (i ? ", " : "") + scalar_text(j[i]);
        return text + ")";
    }
    // In the tree built by result_json it is empty arrays that get this far, such as the groups of
    // a thruster that has none.
    if (j.is_array()) return "(none)";
    // What remains, integers and booleans among it, has no text in it, so dump() cannot fail on
    // the encoding.
    return j.dump();
}

// What a bare number of the listing means, for the reader of the listing:
// key codes by name, angles in degrees, thruster groups by name and the
// thruster a flame went on. "" when the number says it all.
constexpr double kPi = 3.14159265358979323846;

struct Listing {
    const kxhdll_general &general;
    const kxhdll_data &data;

    static std::string key_name(int32_t code) {
        // The first entry with the code wins if several names share it. The name is then raised to
        // capitals, ASCII letters only.
        for (int i = 0; i < trel::key_code_count(); ++i)
            if (trel::key_code_value(i) == code) {
                std::string name = trel::key_code_text(i);
                for (char &c : name)
                    if (c >= 'a' && c <= 'z') c = char(c - 32);
                return name;
            }
        // Reached when the table has no such code: 0 stands for no key, and any other value shows
        // as "?".
        return code == 0 ? "no key" : "?";
    }

    static std::string group_names(const Json &groups) {
        std::string text;
        for (const Json &g : groups)
            text += std::string(text.empty() ? "" : ", ") + thruster_group_name(g.get<int>());
        return text;
    }

    std::string note(const std::string &list, const std::string &key, const Json &value) const {
        if (!value.is_number()) return "";
        if (list == "sequences" && key == "key") return key_name(value.get<int32_t>() & 0xFF);
        if (list == "components" && key == "angle") {
            char text[48];
            std::snprintf(text, sizeof text, "%.6g deg", value.get<double>() * 180.0 / kPi);
            return text;
        }
        if (list == "exhausts" && key == "th_index") {
            const int64_t i = value.get<int64_t>();
            if (i < 0 || i >= general.th_count) return "no such thruster";
            return "thruster " + std::to_string(i) + ": " +
                   group_names(thruster_json(data.th[i])["groups"]);
        }
        return "";
    }

    std::string value_text(const std::string &list, const std::string &key,
                           const Json &value) const {
        // Handled before the general path, because note deals with single numbers and would return
        // nothing for a list. An empty list of groups falls through and prints as "(none)".
        if (list == "thrusters" && key == "groups" && is_number_list(value))
            return group_names(value) + " " + scalar_text(value);
        const std::string n = note(list, key, value);
        if (n.empty()) return scalar_text(value);
        // A key code reads "K (37)"; other numbers keep their value first.
        if (key == "key") return n + " (" + scalar_text(value) + ")";
        // Keeps the exact value in front of its explanation, as in "1.57079633 (90 deg)".
        return scalar_text(value) + " (" + n + ")";
    }

    // Walks the tree recursively, two spaces per level. The list argument is the key of the
    // enclosing list or object; it is empty at the top and lets value_text decide which numbers
    // need a note.
    void print(const Json &j, int depth, const std::string &list, std::FILE *out) const {
        const std::string indent(size_t(depth) * 2, ' ');
        for (auto it = j.begin(); it != j.end(); ++it) {
            const Json &value = it.value();
            if (value.is_object()) {
                std::fprintf(out, "%s%s:\n", indent.c_str(), it.key().c_str());
                print(value, depth + 1, it.key(), out);
            } else if (value.is_array() && !value.empty() && !is_number_list(value)) {
                // Lists of records, and lists of lists, get a heading with their length and then
                // one numbered entry each.
                std::fprintf(out, "%s%s (%zu):\n", indent.c_str(), it.key().c_str(), value.size());
                for (size_t i = 0; i < value.size(); ++i) {
                    if (value[i].is_object()) {
                        std::fprintf(out, "%s  [%zu]\n", indent.c_str(), i);
                        // Two levels deeper, because the line with the entry's number already
                        // stands one level in.
                        print(value[i], depth + 2, it.key(), out);
                    } else {
                        // Entries that are not objects, such as the group lists of a sequence, fit
                        // on the line of their number.
                        std::fprintf(out, "%s  [%zu] %s\n", indent.c_str(), i,
                                     scalar_text(value[i]).c_str());
                    }
                }
            } else {
                std::fprintf(out, "%s%s: %s\n", indent.c_str(), it.key().c_str(),
                             value_text(list, it.key(), value).c_str());
            }
        }
    }
};

// The listing of every record: the general record, then each table.
void print_listing(const kxhdll_general &g, const kxhdll_data &d, std::FILE *out) {
    const Listing listing{g, d};
    std::fprintf(out, "general:\n");
    listing.print(general_json(g), 1, "general", out);
    for (const Table &t : result_tables(g, d)) {
        if (t.count <= 0) {
            std::fprintf(out, "%s: (none)\n", t.name);
            continue;
        }
        std::fprintf(out, "%s (%d):\n", t.name, t.count);
        for (int32_t i = 0; i < t.count; ++i) {
            std::fprintf(out, "  [%d]\n", i);
            listing.print(t.element(i), 2, t.name, out);
        }
    }
}

// `text` with every line after the first indented by `by` blanks.
std::string indented(const std::string &text, size_t by) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '\n') out.append(by, ' ');
    }
    return out;
}

// The JSON object of every record, as one dump(2) of the whole would write
// it, one element at a time.
void print_json(const kxhdll_general &g, const kxhdll_data &d, std::FILE *out) {
    std::fprintf(out, "{\n  \"general\": %s",
                 indented(json_ready(general_json(g)).dump(2), 2).c_str());
    for (const Table &t : result_tables(g, d)) {
        std::fprintf(out, ",\n  \"%s\": ", t.name);
        if (t.count <= 0) {
            std::fprintf(out, "[]");
            continue;
        }
        std::fprintf(out, "[\n");
        for (int32_t i = 0; i < t.count; ++i)
            std::fprintf(out, "    %s%s", indented(json_ready(t.element(i)).dump(2), 4).c_str(),
                         i + 1 < t.count ? ",\n" : "\n");
        std::fprintf(out, "  ]");
    }
    std::fprintf(out, "\n}\n");
}

// ---------------------------------------------------------------------------

struct Options {
    std::string file;
    std::string name;
    // Kept apart from the name itself, so that an empty name given with --name is still handed on
    // and not replaced by the file's name.
    bool name_given = false;
    bool json = false;
};

const Option<Options> kInspectOptions[] = {
    {"--name", "VESSEL", "the vessel name handed to the reader (default: FILE's base name)",
     [](Options &o, const char *v, std::string &) {
         o.name = v;
         // The value of the assignment is true, which also serves as the callback's result.
         return o.name_given = true;
     }},
    {"--json", nullptr,
     "print one JSON object instead of the listing; a text that is\n"
     "not valid UTF-8 is given as {\"text\": with U+FFFD for each\n"
     "stray byte, \"bytes\": every byte in hex}",
     [](Options &o, const char *, std::string &) { return o.json = true; }},
};

bool parse_options(int argc, char **argv, Options &o) {
    std::vector<std::string> operands;
    std::string error;
    if (!read_options(kInspectOptions, argc, argv, o, operands, error)) {
        report(kCommand, error);
        return false;
    }
    // Exactly one file is accepted. Every failure in this function is reported here, so
    // inspect_main only has to return its exit code.
    if (operands.size() > 1) {
        report(kCommand, "more than one file given: '" + operands[1] + "'");
        return false;
    }
    if (operands.empty()) {
        report(kCommand, "no definition file given (see hwsim inspect --help)");
        return false;
    }
    o.file = operands[0];
    return true;
}

// The reader itself is silent about files, so the command says first what
// is wrong with the file.
bool check_file(const std::string &file) {
    std::string why;
    // On failure, why holds the reason, which is reported under the command's name before the
    // reader is ever loaded.
    if (definition_readable(file, why)) return true;
    report(kCommand, why);
    return false;
}

}  // namespace

void inspect_usage(std::FILE *out) {
    print_usage(out, "usage: hwsim inspect FILE", kInspectOptions,
                "Reads the definition file FILE with the definition reader (modules\\trel.dll,\n"
                "found from the current folder or from the build tree) and prints every record\n"
                "it delivers: general fields, meshes, propellant, thrusters with their groups,\n"
                "exhausts, sequences with their group lists and components, cockpits with their\n"
                "MFDs, touchdown sets, docks, surfaces, attachment points and arm joints.\n",
                "FILE may be written as on Windows (backslashes, any letter case). A file the\n"
                "reader does not understand is not an error: the reader is silent and delivers\n"
                "its start values. Exit codes: 0 done, 1 FILE missing, unreadable, not a regular\n"
                "file (a device, a pipe) or larger than 64 MB (the reader reads no such file),\n"
                "2 bad arguments, 3 the reader cannot be loaded.\n");
}

int inspect_main(int argc, char **argv) {
    Options options;
    if (!parse_options(argc, argv, options)) return 2;
    if (!check_file(options.file)) return 1;
    if (!options.name_given) options.name = base_name(options.file);

    const std::string exe = executable_dir();
    if (!exe.empty()) hw_platform_add_search_dir((exe + "/..").c_str());
    HMODULE reader = LoadLibraryA(kReaderName);
    if (!reader) {
        report(kCommand, std::string("cannot load the definition reader '") + kReaderName + "'");
        return 3;
    }
    // Through void (*)(void), the generic function pointer type.
    auto make_vessel = reinterpret_cast<make_vessel_fn>(
        reinterpret_cast<void (*)(void)>(GetProcAddress(reader, "make_vessel")));
    if (!make_vessel) {
        report(kCommand, std::string("the definition reader '") + kReaderName +
                             "' has no export make_vessel");
        FreeLibrary(reader);
        return 3;
    }
    kxhdll_general general;
    kxhdll_data data;
    std::memset(&general, 0, sizeof general);
    std::memset(&data, 0, sizeof data);
    make_vessel(&general, &data, options.file.c_str(), options.name.c_str());

    if (options.json) {
        print_json(general, data, stdout);
    } else {
        const char *module_file = hw_platform_module_file(reader);
        std::printf("definition: %s\nreader: %s\nvessel name: %s\n\n", options.file.c_str(),
                    module_file ? module_file : kReaderName, options.name.c_str());
        print_listing(general, data, stdout);
    }
    // The delivered blocks stay valid only while the reader is loaded: it is
    // unloaded after the last use of the records.
    FreeLibrary(reader);
    return 0;
}

}  // namespace hwsim
