// Custom commands, the global mesh registry and Date2Int.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "handles.h"
#include "hwhost/exports.h"
#include "platform/paths.h"
#include "text.h"

namespace hwhost {

bool invoke_command(const std::string &label) {
    for (const Command &c : world().commands)
        if (c.label == label) {
            Command copy = c;  // the callback may unregister it
            During d("custom command");
            if (copy.func) copy.func(copy.context);
            return true;
        }
    return false;
}

const Mesh *find_mesh(const std::string &name) {
    for (const auto &m : world().meshes)
        if (same_text(m->name, name)) return m.get();
    return nullptr;
}

}  // namespace hwhost

using namespace hwhost;

OAPIFUNC DWORD oapiRegisterCustomCmd(char *label, char *desc, CustomFunc func, void *context) {
    World &w = world();
    DWORD id = w.next_command_id++;
    w.commands.push_back(
        Command{id, label ? label : "", desc ? desc : "", func, context, w.initialising});
    note(nullptr, "oapiRegisterCustomCmd", "\"%s\", \"%s\", %s, %s -> %u", label ? label : "",
         desc ? desc : "", func ? "func" : "null", context ? "context" : "null",
         static_cast<unsigned>(id));
    return id;
}

OAPIFUNC bool oapiUnregisterCustomCmd(int cmdId) {
    note(nullptr, "oapiUnregisterCustomCmd", "%d", cmdId);
    auto &cs = world().commands;
    for (auto it = cs.begin(); it != cs.end(); ++it)
        if (static_cast<int>(it->id) == cmdId) {
            cs.erase(it);
            return true;
        }
    return false;
}

// Mesh files are text of our own making; the only line the host reads is
// "GROUPS n", the number of mesh groups. A file without it has no groups.
OAPIFUNC MESHHANDLE oapiLoadMeshGlobal(const char *fname) {
    std::string name = fname ? fname : "";
    Mesh *m = const_cast<Mesh *>(find_mesh(name));
    if (!m) {
        std::string path = "Meshes\\" + name + ".msh";
        std::vector<std::string> lines;
        bool found = read_lines(hw::resolve_path(path.c_str()), lines);
        int groups = 0;
        for (const std::string &l : lines)
            if (std::sscanf(l.c_str(), " GROUPS %d", &groups) == 1) break;
        world().meshes.push_back(std::make_unique<Mesh>(Mesh{name, found, groups}));
        m = world().meshes.back().get();
        if (!found) write_log("mesh not found: " + path);
    }
    note(nullptr, "oapiLoadMeshGlobal", "\"%s\" -> %s", name.c_str(),
         m->found ? "mesh" : "missing mesh");
    return reinterpret_cast<MESHHANDLE>(m);
}

OAPIFUNC DWORD oapiMeshGroupCount(MESHHANDLE hMesh) {
    note(nullptr, "oapiMeshGroupCount");
    for (const auto &m : world().meshes)
        if (reinterpret_cast<MESHHANDLE>(m.get()) == hMesh) return static_cast<DWORD>(m->groups);
    return 0;
}

OAPIFUNC int Date2Int(char *date) {
    note(nullptr, "Date2Int", "\"%s\"", date ? date : "");
    static const char *const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    char mon[4] = {};
    int day = 0, year = 0;
    if (!date || std::sscanf(date, "%3s %d %d", mon, &day, &year) != 3) return 0;
    for (char &c : mon) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int m = 0; m < 12; ++m)
        if (std::strcmp(mon, kMonths[m]) == 0 && day >= 1 && day <= 31 && year >= 0)
            return (year % 100) * 10000 + (m + 1) * 100 + day;
    return 0;
}
