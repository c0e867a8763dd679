#include "lint_records.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "hwhost/mesh.h"

namespace hwsim {
namespace {

// Exact, without a tolerance: a tiny vector still counts as given.
bool is_zero(double x, double y, double z) {
    return x == 0.0 && y == 0.0 && z == 0.0;
}

// Where each delivered component began, by sequence and index: one table
// of all components, each sequence's part after the one before.
class Sources {
  public:
    // Keeps pointers into w.components, so the watch must outlive this object and its list must
    // not change meanwhile.
    Sources(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w)
        : start_(size_t(std::max(g.anim_count, 0)) + 1, 0) {
        // Running sums: component counts of 2, 0 and 3 give start_ = {0, 2, 2, 5}, so component 1
        // of sequence 2 is at 2 + 1 = 3. A negative count is taken as 0, which keeps the sums from
        // falling.
        for (int32_t s = 0; s < g.anim_count; ++s)
            start_[size_t(s) + 1] = start_[size_t(s)] + size_t(std::max(d.anim[s].comp_count, 0));
        at_.assign(start_.back(), nullptr);
        // A source outside the records is passed over, as it would land in another sequence's part
        // or beyond the table. Of two sources for one place the later stays.
        for (const ComponentSource &c : w.components)
            if (c.seq >= 0 && c.index >= 0 && size_t(c.seq) + 1 < start_.size() &&
                size_t(c.index) < start_[size_t(c.seq) + 1] - start_[size_t(c.seq)])
                at_[start_[size_t(c.seq)] + size_t(c.index)] = &c;
    }
    const ComponentSource *find(int seq, int index) const {
        if (seq < 0 || size_t(seq) + 1 >= start_.size() || index < 0) return nullptr;
        const size_t at = start_[size_t(seq)] + size_t(index);
        // The next sequence's start is this one's end: with counts 2, 0 and 3, index 2 of sequence
        // 0 gives 2, which is not below 2, so the first component of sequence 2 is not returned by
        // mistake.
        return at < start_[size_t(seq) + 1] ? at_[at] : nullptr;
    }

  private:
    std::vector<size_t> start_;
    std::vector<const ComponentSource *> at_;
};

using hwhost::MeshData;

// A mesh as lint knows it: its data when it was read.
struct MeshInfo {
    std::string name;
    int line = 0;
    std::string section;
    std::shared_ptr<const MeshData> data;  // null: not read
};

// The mesh must have been read and `group` must lie within it; neither is tested here.
std::string group_name(const MeshInfo &mesh, int group) {
    const std::string &label = mesh.data->groups[size_t(group)].label;
    return label.empty() ? std::to_string(group)
                         : std::to_string(group) + " (" + quoted(label) + ")";
}

// One group number used at `line`: beyond the mesh, or shifted by a group
// the mesh drops before it. `section()` names the section, asked only for a
// finding (a large file uses many groups, and nearly all are fine). Null
// or not read: nothing to check against.
template <class Section>
void check_group(const MeshInfo *of, int group, int line, const Section &section, const char *user,
                 Findings &findings) {
    if (!of || !of->data || group < 0) return;
    const MeshInfo &mesh = *of;
    const int count = int(mesh.data->groups.size());
    // The first empty group the mesh drops at or before `group`, if any.
    const hwhost::DroppedGroup *shift = nullptr;
    for (const hwhost::DroppedGroup &dropped : mesh.data->dropped)
        if (dropped.file_number <= group) {
            shift = &dropped;
            break;
        }
    const auto dropped_text = [&] {
        return "the mesh drops its empty group " + std::to_string(shift->file_number) +
               (shift->label.empty() ? "" : " (" + quoted(shift->label) + ")") +
               ", which shifts the numbers after it";
    };
    if (group >= count) {
        std::string last;
        if (count > 0) last = "; the last is " + group_name(mesh, count - 1);
        if (shift) last += "; " + dropped_text();
        findings.error(line, section(),
                       std::string(user) + " uses group " + std::to_string(group) + ", but mesh " +
                           quoted(mesh.name) + " has " + std::to_string(count) + " groups (0 to " +
                           std::to_string(count - 1) + ")" + last);
        return;
    }
    if (shift)
        findings.warn(line, section(),
                      std::string(user) + " uses group " + group_name(mesh, group) + " of mesh " +
                          quoted(mesh.name) + "; " + dropped_text());
}

}  // namespace

void check_components(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w,
                      Findings &findings) {
    const Sources sources(g, d, w);
    int32_t total = 0;
    std::vector<int32_t> ids;  // sorted
    for (int32_t s = 0; s < g.anim_count; ++s) {
        total += d.anim[s].comp_count;
        for (int32_t i = 0; i < d.anim[s].comp_count; ++i) ids.push_back(d.anim[s].comps[i].id);
    }
    std::sort(ids.begin(), ids.end());
    for (int32_t s = 0; s < g.anim_count; ++s) {
        const kxhdll_animinfo &a = d.anim[s];
        for (int32_t i = 0; i < a.comp_count; ++i) {
            const kxhdll_animcomp &c = a.comps[i];
            const ComponentSource *src = sources.find(s, i);
            const int line = src ? src->line : 0;
            // Findings about the parent stand at its key's line.
            const int parent_line = src && src->parent_line ? src->parent_line : line;
            const auto section = [&] { return src ? w.section_of(*src) : std::string(); };
            const int32_t id = c.id, parent = c.parent, type = c.type;
            const kx_vector t = c.transform;
            if (type == 0 && is_zero(t.x, t.y, t.z))
                findings.warn(line, section(),
                              "rotation axis (0, 0, 0): the component turns nothing (give "
                              "rot_axis)");
            if (type == 2 && is_zero(t.x, t.y, t.z))
                findings.warn(line, section(),
                              "a scale without \"scale\": the factors (0, 0, 0) collapse its "
                              "groups to a point");
            if (g.anim_hierarchy && (id < 0 || id >= total))
                findings.warn(line, section(),
                              "component id " + std::to_string(id) +
                                  " is never added: the hierarchy adds ids 0 to " +
                                  std::to_string(total - 1) +
                                  " (number the components from 0 without gaps)");
            for (int32_t j = 0; j < i; ++j) {
                if (a.comps[j].id != id) continue;
                findings.warn(line, section(),
                              "a second component with id " + std::to_string(id) + " in sequence " +
                                  std::to_string(s) + ": the hierarchy adds only the first");
                break;
            }
            if (parent == -1 || !g.anim_hierarchy) continue;
            const bool exists = std::binary_search(ids.begin(), ids.end(), parent);
            if (!exists || parent < 0 || parent >= total)
                findings.warn(parent_line, section(),
                              "parent " + std::to_string(parent) +
                                  " names no component: the component has no parent");
            else if (parent >= id)
                findings.warn(parent_line, section(),
                              "parent " + std::to_string(parent) +
                                  " is not below the component's own id " + std::to_string(id) +
                                  ": it is added later, so it is never found");
        }
    }
}

void check_arm(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w,
               Findings &findings) {
    if (g.arm_count == 0) return;
    const kxhdll_arminfo &j = d.arm[0];
    const kx_vector tips[3] = {j.tip1, j.tip2, j.tip3};
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            // Compared exactly. Tips left at their start value (0, 0, 0) coincide, and three such
            // tips give three findings, one per pair.
            if (tips[a].x != tips[b].x || tips[a].y != tips[b].y || tips[a].z != tips[b].z)
                continue;
            // The finding goes to the line of the pair's higher-numbered tip.
            const KeyUse *use = size_t(b) < w.tips.size() ? &w.tips[size_t(b)] : nullptr;
            findings.warn(use ? use->line : 0, use ? use->section : "",
                          "tip points " + std::to_string(a + 1) + " and " + std::to_string(b + 1) +
                              " coincide: the grapple's direction is undefined");
        }
    }
}

void check_meshes(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w,
                  Findings &findings) {
    // The first meshname line of each name it gives.
    std::map<std::string, const KeyUse *> first_use;
    for (const KeyUse &use : w.mesh_names) {
        std::string cleaned = use.value;
        for (char &c : cleaned)
            if (c == '"') c = ' ';
        first_use.emplace(trimmed_text(cleaned), &use);
    }
    // Each name is read and said about once, at the first line naming it:
    // the records may hold many meshes of one name. Null: no name.
    std::unordered_map<std::string_view, MeshInfo> by_name;
    std::vector<const MeshInfo *> meshes(size_t(g.msh_count), nullptr);
    for (int32_t i = 0; i < g.msh_count; ++i) {
        const std::string_view name(d.msh[i].meshname,
                                    strnlen(d.msh[i].meshname, sizeof d.msh[i].meshname));
        if (name.empty()) {
            const bool cockpit = d.msh[i].visibility == 4;
            const int line = cockpit ? w.vc_line : w.config_line;
            if (cockpit)
                findings.warn(line, "[VC]",
                              "[VC] has no meshname: it adds a cockpit mesh without a name (give "
                              "the main mesh's name to use the main mesh)");
            else
                findings.warn(line, "[CONFIG]",
                              "[CONFIG] has no meshname: the main mesh has no name and draws "
                              "nothing");
            continue;
        }
        const auto entry = by_name.try_emplace(name);
        MeshInfo &m = entry.first->second;
        meshes[size_t(i)] = &m;
        if (!entry.second) continue;
        m.name = std::string(name);
        const auto use = first_use.find(m.name);
        if (use != first_use.end()) {
            m.line = use->second->line;
            m.section = use->second->section;
        }
        const std::string path = "Meshes\\" + m.name + ".msh";
        hwhost::MeshError err;
        auto data = std::make_shared<MeshData>();
        if (hwhost::read_mesh(path, *data, &err)) {
            m.data = data;
        } else if (err.line == 0) {
            findings.error(m.line, m.section,
                           "mesh " + quoted(m.name) + " not found: no " + path +
                               " under the simulator root (the current folder)");
        } else {
            findings.error(m.line, m.section,
                           "mesh " + quoted(m.name) + " is malformed: " + err.text());
        }
    }
    const Sources sources(g, d, w);
    for (int32_t s = 0; s < g.anim_count; ++s) {
        const kxhdll_animinfo &a = d.anim[s];
        for (int32_t i = 0; i < a.comp_count; ++i) {
            const kxhdll_animcomp &c = a.comps[i];
            const int32_t mesh = c.mesh, list = c.group_list;
            if (mesh < 0 || mesh >= g.msh_count || list < 0 || list >= a.group_list_count) continue;
            if (!meshes[size_t(mesh)] || !meshes[size_t(mesh)]->data) continue;  // said above
            const ComponentSource *src = sources.find(s, i);
            const auto section = [&] { return src ? w.section_of(*src) : std::string(); };
            const int32_t *groups = reinterpret_cast<const int32_t *>(a.group_lists[list]);
            const int line = src ? (src->groups_line ? src->groups_line : src->line) : 0;
            for (int32_t k = 1; k <= groups[0]; ++k)
                check_group(meshes[size_t(mesh)], groups[k], line, section, "the component",
                            findings);
        }
    }
    const auto cockpit = [] { return std::string("[VC]"); };
    for (int32_t v = 0; v < g.vc_count; ++v) {
        const kxhdll_vcinfo &vc = d.vc[v];
        const DefinitionWatch::CockpitLines lines =
            size_t(v) < w.cockpits.size() ? w.cockpits[size_t(v)] : DefinitionWatch::CockpitLines{};
        if (vc.hud_mesh >= 0 && vc.hud_mesh < g.msh_count)
            check_group(meshes[size_t(vc.hud_mesh)], vc.hud_group, lines.hud, cockpit, "the HUD",
                        findings);
        for (int32_t m = 0; m < vc.mfd_count; ++m) {
            const kxhdll_vcmfd &mfd = vc.mfds[m];
            if (mfd.mesh < 0 || mfd.mesh >= g.msh_count) continue;
            check_group(meshes[size_t(mfd.mesh)], mfd.group,
                        mfd.mfd_id == 0 ? lines.mfd_left : lines.mfd_right, cockpit,
                        mfd.mfd_id == 0 ? "the left MFD" : "the right MFD", findings);
        }
    }
}

}  // namespace hwsim
