// [VC]: the virtual cockpit. The commit step adds one cockpit element with
// up to two MFD entries, and the cockpit mesh when it is not the main mesh.
#include <cstring>

#include "key_index.h"
#include "scan.h"
#include "working_copy.h"

namespace trel {
namespace {

const KeyRow<ParseState> kVcKeys[] = {
    {"meshname",
     [](ParseState &s, const LineText &t) {
         copy_text(s.parse.vc_mesh_name, sizeof s.parse.vc_mesh_name, value_text(t, 1),
                   value_length(t, 1));
     }},
    {"mfd_left", [](ParseState &s, const LineText &t) { s.section.mfd_left = value_int(t, 1); }},
    {"mfd_right", [](ParseState &s, const LineText &t) { s.section.mfd_right = value_int(t, 1); }},
    {"hud", [](ParseState &s, const LineText &t) { s.section.hud_group = value_int(t, 1); }},
    {"hud_size", [](ParseState &s, const LineText &t) { s.section.hud_size = value_number(t, 1); }},
    {"hud_center",
     [](ParseState &s, const LineText &t) { s.section.hud_center = value_vector(t); }},
};

const KeyIndex kVcIndex(kVcKeys);

constexpr int32_t kLeftMfd = 0, kRightMfd = 1;
constexpr int32_t kCockpitOnly = 4;  // mesh visible in the virtual cockpit only

}  // namespace

int vc_key(ParseState &state, const char *key) {
    const auto *entry = kVcIndex.find(key, state.text.key_hash);
    if (entry) entry->handle(state, state.text);
    return entry ? int(entry - kVcKeys) : -1;
}

void vc_key_names(KeyNames &out) {
    add_key_names(kVcKeys, out);
}

void vc_commit(ParseState &state) {
    WorkingCopy &w = working();
    const SectionValues &v = state.section;
    w.general.vc_defined = 1;
    clean_text(state.parse.vc_mesh_name);
    int32_t mesh = state.parse.main_mesh;
    if (std::strcmp(state.parse.vc_mesh_name, state.parse.main_mesh_name) != 0)
        mesh = append_mesh(state.parse.vc_mesh_name, kCockpitOnly, {0, 0, 0});
    int32_t cockpit =
        append_cockpit(w.general.camera, {0, 0, 1}, {0, 0, 0.1}, {-0.2, 0, 0}, {0.2, 0, 0}, -1, -1,
                       -1, -1, mesh, v.hud_group, v.hud_center, v.hud_size);
    if (v.mfd_left != -1) append_cockpit_mfd(cockpit, kLeftMfd, mesh, v.mfd_left);
    if (v.mfd_right != -1) append_cockpit_mfd(cockpit, kRightMfd, mesh, v.mfd_right);
}

}  // namespace trel
