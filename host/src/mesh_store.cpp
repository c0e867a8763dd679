// The global mesh registry: each mesh file is read once, when a module first
// asks for it; every vessel that adds it gets its own copy (vessel_parts.cpp).
// A file that is missing or no readable mesh is recorded with no groups and
// named in the log with its file and line, so that a run goes on and the user
// sees why a vessel has nothing to show.
#include "handles.h"
#include "platform/paths.h"
#include "trim_case.h"

namespace hwhost {

const Mesh *find_mesh(const std::string &name) {
    for (const auto &m : world().meshes)
        if (same_text(m->name, name)) return m.get();
    return nullptr;
}

const Mesh *mesh_of(MESHHANDLE h) {
    return find_part(world().meshes, h);
}

namespace {

std::unique_ptr<Mesh> load(const std::string &name) {
    auto m = std::make_unique<Mesh>();
    m->name = name;
    std::string path = "Meshes\\" + name + ".msh";
    std::string file = hw::resolve_path(path.c_str());
    m->found = hw::is_file(file.c_str());
    if (!m->found) {
        write_log("mesh not found: " + path);
        return m;
    }
    MeshError err;
    if (!read_mesh(file, m->data, &err)) {
        m->data = MeshData();
        m->error = err.text();
        write_log("mesh not loaded: " + m->error);
    }
    return m;
}

}  // namespace

}  // namespace hwhost

using namespace hwhost;

OAPIFUNC MESHHANDLE oapiLoadMeshGlobal(const char *fname) {
    std::string name = fname ? fname : "";
    Mesh *m = const_cast<Mesh *>(find_mesh(name));
    if (!m) {
        world().meshes.push_back(load(name));
        m = world().meshes.back().get();
    }
    HW_NOTE(nullptr, "oapiLoadMeshGlobal", "\"%s\" -> %s", name.c_str(),
            !m->found          ? "missing mesh"
            : m->error.empty() ? "mesh"
                               : "unreadable mesh");
    return reinterpret_cast<MESHHANDLE>(m);
}

OAPIFUNC DWORD oapiMeshGroupCount(MESHHANDLE hMesh) {
    HW_NOTE(nullptr, "oapiMeshGroupCount");
    const Mesh *m = mesh_of(hMesh);
    return m ? static_cast<DWORD>(m->data.groups.size()) : 0;
}
