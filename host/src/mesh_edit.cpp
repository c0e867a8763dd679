// Meshes a module makes or changes in code: oapiCreateMesh, oapiAddMeshGroup,
// oapiMeshGroup (the group as a MESHGROUP whose arrays are the registry's
// own) and oapiEditMeshGroup. A vessel copies a mesh when AddMesh adds it, so
// a change reaches the vessels that add the mesh afterwards, as a change of
// a mesh template does in the simulator.
#include <string>

#include "handles.h"

using namespace hwhost;

static_assert(sizeof(NTVERTEX) == sizeof(MeshVertex), "a vertex is the simulator's NTVERTEX");
static_assert(sizeof(WORD) == sizeof(uint16_t), "an index is the simulator's WORD");

namespace {

Mesh *registry_mesh(MESHHANDLE h) {
    return const_cast<Mesh *>(mesh_of(h));
}

MeshGroup group_of(const MESHGROUP &g) {
    MeshGroup out;
    if (g.Vtx) {
        const MeshVertex *v = reinterpret_cast<const MeshVertex *>(g.Vtx);
        out.vertices.assign(v, v + g.nVtx);
    }
    if (g.Idx) out.indices.assign(g.Idx, g.Idx + g.nIdx);
    out.material = static_cast<int>(g.MtrlIdx);
    out.texture = static_cast<int>(g.TexIdx);
    out.flags = g.UsrFlag;
    out.zbias = g.zBias;
    return out;
}

}  // namespace

OAPIFUNC MESHHANDLE oapiCreateMesh(DWORD ngrp, MESHGROUP *grp) {
    World &w = world();
    auto m = std::make_unique<Mesh>();
    // A name no mesh file can have, so that oapiLoadMeshGlobal never finds it.
    m->name = "<made by a module " + std::to_string(w.meshes.size()) + ">";
    m->found = true;
    m->made = true;
    for (DWORD i = 0; grp && i < ngrp; ++i) m->data.groups.push_back(group_of(grp[i]));
    HW_NOTE(nullptr, "oapiCreateMesh", "%u groups", static_cast<unsigned>(ngrp));
    w.meshes.push_back(std::move(m));
    return reinterpret_cast<MESHHANDLE>(w.meshes.back().get());
}

// The registry keeps every mesh while the world lives (vessels and handles
// may still name it): deleting one forgets nothing.
OAPIFUNC void oapiDeleteMesh(MESHHANDLE hMesh) {
    HW_NOTE(nullptr, "oapiDeleteMesh", "%s", mesh_of(hMesh) ? "mesh" : "null");
}

OAPIFUNC DWORD oapiAddMeshGroup(MESHHANDLE hMesh, MESHGROUP *grp) {
    Mesh *m = registry_mesh(hMesh);
    if (!m || !grp) return (DWORD)-1;
    m->data.groups.push_back(group_of(*grp));
    return static_cast<DWORD>(m->data.groups.size() - 1);
}

// The view is brought up to date with the group on every call.
OAPIFUNC MESHGROUP *oapiMeshGroup(MESHHANDLE hMesh, DWORD idx) {
    Mesh *m = registry_mesh(hMesh);
    if (!m || idx >= m->data.groups.size()) return nullptr;
    while (m->views.size() < m->data.groups.size())
        m->views.push_back(std::make_unique<MESHGROUP>());
    MeshGroup &g = m->data.groups[idx];
    MESHGROUP &v = *m->views[idx];
    v.Vtx = reinterpret_cast<NTVERTEX *>(g.vertices.data());
    v.Idx = g.indices.data();
    v.nVtx = static_cast<DWORD>(g.vertices.size());
    v.nIdx = static_cast<DWORD>(g.indices.size());
    v.MtrlIdx = static_cast<DWORD>(g.material);
    v.TexIdx = static_cast<DWORD>(g.texture);
    v.UsrFlag = g.flags;
    v.zBias = static_cast<WORD>(g.zbias);
    return &v;
}

// Replaces (GRPEDIT_VTX...) or moves (GRPEDIT_VTX...ADD...) the listed
// vertices' components and sets, adds or clears user flag bits. 0 done, -1 no
// such group, -2 a vertex index out of the group.
OAPIFUNC int oapiEditMeshGroup(MESHHANDLE hMesh, DWORD grpidx, GROUPEDITSPEC *ges) {
    Mesh *m = registry_mesh(hMesh);
    if (!m || !ges || grpidx >= m->data.groups.size()) return -1;
    MeshGroup &g = m->data.groups[grpidx];
    DWORD f = ges->flags;
    if (f & GRPEDIT_SETUSERFLAG) g.flags = ges->UsrFlag;
    if (f & GRPEDIT_ADDUSERFLAG) g.flags |= ges->UsrFlag;
    if (f & GRPEDIT_DELUSERFLAG) g.flags &= ~ges->UsrFlag;
    for (DWORD i = 0; ges->Vtx && i < ges->nVtx; ++i) {
        DWORD k = ges->vIdx ? ges->vIdx[i] : i;
        if (k >= g.vertices.size()) return -2;
        MeshVertex &v = g.vertices[k];
        const NTVERTEX &n = ges->Vtx[i];
        const struct {
            DWORD set, add;
            float MeshVertex::*to;
            float NTVERTEX::*from;
        } fields[] = {
            {GRPEDIT_VTXCRDX, GRPEDIT_VTXCRDADDX, &MeshVertex::x, &NTVERTEX::x},
            {GRPEDIT_VTXCRDY, GRPEDIT_VTXCRDADDY, &MeshVertex::y, &NTVERTEX::y},
            {GRPEDIT_VTXCRDZ, GRPEDIT_VTXCRDADDZ, &MeshVertex::z, &NTVERTEX::z},
            {GRPEDIT_VTXNMLX, GRPEDIT_VTXNMLADDX, &MeshVertex::nx, &NTVERTEX::nx},
            {GRPEDIT_VTXNMLY, GRPEDIT_VTXNMLADDY, &MeshVertex::ny, &NTVERTEX::ny},
            {GRPEDIT_VTXNMLZ, GRPEDIT_VTXNMLADDZ, &MeshVertex::nz, &NTVERTEX::nz},
            {GRPEDIT_VTXTEXU, GRPEDIT_VTXTEXADDU, &MeshVertex::u, &NTVERTEX::tu},
            {GRPEDIT_VTXTEXV, GRPEDIT_VTXTEXADDV, &MeshVertex::v, &NTVERTEX::tv},
        };
        for (const auto &fd : fields) {
            if (f & fd.set) v.*fd.to = n.*fd.from;
            if (f & fd.add) v.*fd.to += n.*fd.from;
        }
    }
    return 0;
}
