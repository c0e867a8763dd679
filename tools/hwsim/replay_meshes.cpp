#include "replay_meshes.h"

#include <cstdio>
#include <cstdlib>

#include "hwhost/control.h"
#include "platform/write_file.h"
#include "replay_record.h"

namespace hwsim {

bool parse_meshes_at(const std::string &text, long &frame, std::string &path) {
    size_t colon = text.find(':');
    if (colon == 0 || colon == std::string::npos || colon + 1 == text.size()) return false;
    std::string number = text.substr(0, colon);
    char *end = nullptr;
    frame = std::strtol(number.c_str(), &end, 10);
    path = text.substr(colon + 1);
    return *end == 0 && frame >= 0;
}

bool write_posed_meshes(const std::string &path, long frame, std::string &error) {
    hw::SafeWrite file;
    if (!file.open(path, error)) return false;
    std::FILE *out = file.file();
    std::fprintf(out, "{\"frame\":%ld,\"vessels\":[", frame);
    const char *vessel_sep = "";
    for (hwhost::Vessel *v : hwhost::vessels()) {
        std::fprintf(out, "%s{\"name\":%s,\"meshes\":[", vessel_sep, json_string(v->name).c_str());
        vessel_sep = ",";
        const char *mesh_sep = "";
        for (const hwhost::MeshSlot &s : v->meshes) {
            std::fprintf(out, "%s{\"index\":%u,\"groups\":[", mesh_sep, s.index);
            mesh_sep = ",";
            const char *group_sep = "";
            for (const hwhost::MeshGroup &g : s.geometry.groups) {
                std::fprintf(out, "%s[", group_sep);
                group_sep = ",";
                const char *sep = "";
                for (const hwhost::MeshVertex &p : g.vertices) {
                    std::fprintf(out, "%s%.9g,%.9g,%.9g", sep, p.x, p.y, p.z);
                    sep = ",";
                }
                std::fputc(']', out);
            }
            std::fprintf(out, "]}");
        }
        std::fprintf(out, "]}");
    }
    std::fprintf(out, "]}\n");
    return file.commit(error);
}

}  // namespace hwsim
