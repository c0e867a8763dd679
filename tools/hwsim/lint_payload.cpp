/*
 * Checks the payload and crew sections by asking for their values through a profile and reporting
 * what would be ignored, missing or misread. The values come from the file at `path`, while the
 * raw lines tell where a header or key stands, so both must be the same file. module_headers
 * gathers the headers first; header_line and key_line then turn a section or key into a line
 * number. The two checks are independent, and both leave early when the definition has no section
 * for them.
 */
#include "lint_payload.h"

#include <cstdlib>
#include <cstring>

#include "hwhost/control.h"
#include "module/payload/pieces.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace hwsim {
namespace {

// Lower-cases A to Z whatever the locale, so that headers and keys compare equal however they are
// capitalised.
std::string lowered_trimmed(const std::string &text) {
    std::string out = trimmed_text(text);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return out;
}

// The headers of the sections the module reads, [PAYLOAD_n] and [UMMU], by
// their lower-cased trimmed text ("[payload_0]") and line. Other lines are
// passed over with a glance at their first characters.
std::vector<std::pair<std::string, int>> module_headers(const FileLines &raw) {
    std::vector<std::pair<std::string, int>> out;
    for (size_t i = 0; i < raw.size(); ++i) {
        const std::string_view line = raw[i];
        size_t b = 0;
        while (b < line.size() && static_cast<unsigned char>(line[b]) <= 32) ++b;
        if (b + 1 >= line.size() || line[b] != '[') continue;
        const char c = char(line[b + 1] | 0x20);  // lower-case for letters
        if (c != 'p' && c != 'u') continue;
        const std::string text = lowered_trimmed(std::string(line));
        if (text.compare(0, 9, "[payload_") == 0 || text == "[ummu]")
            out.push_back({text, int(i) + 1});
    }
    return out;
}

// The line of header `text` ("[payload_0]"), 0 none.
int header_line(const std::vector<std::pair<std::string, int>> &headers, const std::string &text) {
    // The first of several equal headers wins.
    for (const auto &h : headers)
        if (h.first == text) return h.second;
    return 0;
}

// The line of `key` (lower-case) in the section that begins at `header`.
int key_line(const FileLines &raw, int header, const std::string &key) {
    if (header == 0) return 0;
    for (size_t i = size_t(header); i < raw.size(); ++i) {
        const std::string line = lowered_trimmed(std::string(raw[i]));
        if (!line.empty() && line[0] == '[') break;
        const size_t eq = line.find('=');
        if (eq != std::string::npos && lowered_trimmed(line.substr(0, eq)) == key)
            return int(i) + 1;
    }
    // A key that is not written is reported at its section's header.
    return header;
}

// Owns the open profile. It cannot be copied, since two owners would close one handle twice.
class Profile {
  public:
    explicit Profile(const std::string &path) : p_(hw_profile_open(path.c_str())) {}
    ~Profile() { hw_profile_close(p_); }
    Profile(const Profile &) = delete;
    Profile &operator=(const Profile &) = delete;
    // The module's question: the value or `fallback` (null: empty).
    std::string value(const char *section, const char *key, const char *fallback) const {
        char out[4096];
        hw_profile_string(p_, section, key, fallback ? fallback : "", out, sizeof out);
        return out;
    }

  private:
    hw_profile *p_;
};

// One sign may lead, but a digit must follow: "+4" passes, "-" and "" fail.
bool is_whole_number(const std::string &text) {
    const std::string t = trimmed_text(text);
    size_t i = (t.size() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

}  // namespace

bool mesh_file_exists(const std::string &name) {
    return hw::is_file(("Meshes\\" + name + ".msh").c_str());
}

void check_payloads(const std::string &path, const FileLines &raw, Findings &findings) {
    // Without a [PAYLOAD_n] header every answer is the default: no payload.
    const auto headers = module_headers(raw);
    bool any = false;
    for (const auto &h : headers) any = any || h.first != "[ummu]";
    if (!any) return;
    const Profile file(path);
    // Outlives the loop: it ends as the number of the first section without a MESHNAME, which the
    // check of the later sections needs.
    int n = 0;
    for (;; ++n) {
        const std::string section = "PAYLOAD_" + std::to_string(n);
        const std::string label = "[" + section + "]";
        const int header = header_line(headers, "[payload_" + std::to_string(n) + "]");
        const std::string meshes = file.value(section.c_str(), "MESHNAME", nullptr);
        // An empty MESHNAME ends the list. With a header the section is there but incomplete, an
        // error; without one it is the plain end, or a gap whose later sections are reported after
        // the loop.
        if (meshes.empty()) {
            if (header)
                findings.error(header, label,
                               label + " has no MESHNAME: the payload list ends here");
            break;
        }
        const std::vector<std::string> names = SplitPieces(meshes);
        for (const std::string &name : names)
            if (!mesh_file_exists(name))
                findings.warn(key_line(raw, header, "meshname"), label,
                              "payload mesh " + quoted(name) + " not found: no Meshes\\" + name +
                                  ".msh under the simulator root");
        const std::string offsets = file.value(section.c_str(), "OFF", "(0,0,0)");
        // A surplus alone is reported; fewer offsets than meshes give no finding.
        const size_t offset_count = SplitPieces(offsets).size();
        if (offset_count > names.size())
            findings.warn(key_line(raw, header, "off"), label,
                          std::to_string(offset_count) + " offsets for " +
                              std::to_string(names.size()) +
                              " meshes: the offsets beyond the meshes are ignored");
        const std::string cls = file.value(section.c_str(), "MODULE", nullptr);
        if (!cls.empty() && hwhost::class_config_file(cls).empty())
            findings.warn(key_line(raw, header, "module"), label,
                          "MODULE " + quoted(cls) + " has no class configuration (Config\\" + cls +
                              ".cfg or Config\\Vessels\\" + cls +
                              ".cfg): the released payload cannot be created");
    }
    // Sections after the end of the list are never read.
    for (const auto &h : headers) {
        const std::string &line = h.first;
        if (line.compare(0, 9, "[payload_") != 0 || line.back() != ']') continue;
        // Takes what stands between "[payload_" (9 characters) and the bracket: "[payload_12]" has
        // 12 characters, so 2 are taken. "[payload_]" gives "", which is_whole_number refuses.
        const std::string number = line.substr(9, line.size() - 10);
        // Section n itself was dealt with in the loop. With sections 0, 1 and 3, n is 2 and
        // [PAYLOAD_3] is reported.
        if (!is_whole_number(number) || std::atoi(number.c_str()) <= n) continue;
        findings.warn(h.second, "[PAYLOAD_" + number + "]",
                      "[PAYLOAD_" + number + "] is never read: the payload list ends at [PAYLOAD_" +
                          std::to_string(n) + "] (numbers run 0, 1, 2 ... and a gap ends them)");
    }
}

void check_crew(const std::string &path, const FileLines &raw, Findings &findings) {
    const int header = header_line(module_headers(raw), "[ummu]");
    if (!header) return;
    const Profile file(path);
    const std::string seats = file.value("UMMU", "MAXSEATS", nullptr);
    if (seats.empty()) {
        findings.warn(header, "[UMMU]", "[UMMU] has no MAXSEATS: the vessel has no crew");
    } else if (!is_whole_number(seats)) {
        // atoi takes the leading digits: "4x" reads as 4, "four" as 0.
        findings.warn(key_line(raw, header, "maxseats"), "[UMMU]",
                      "MAXSEATS " + quoted(seats) + " is not a whole number: it reads as " +
                          std::to_string(std::atoi(seats.c_str())) +
                          (std::atoi(seats.c_str()) == 0 ? ", and the crew stays inactive" : ""));
    }
    const std::string size = file.value("UMMU", "AIRLOCK_SIZE", "(1,1,1)");
    // The sides start at 1, so a text that sscanf reads in part leaves the rest at 1: "(2,-3" sets
    // x and y, and y brings the finding.
    double x = 1, y = 1, z = 1;
    std::sscanf(size.c_str(), "(%lf,%lf,%lf)", &x, &y, &z);
    if (x < 0 || y < 0 || z < 0)
        findings.warn(key_line(raw, header, "airlock_size"), "[UMMU]",
                      "AIRLOCK_SIZE " + size +
                          " has a negative side: it is taken as its size (the corners change "
                          "places)");
}

}  // namespace hwsim
