// VESSEL: the rest of the simulator's vessel interface that the host acts on:
// status records of the first form, orientation, meshes by name, docks,
// exhaust forms, particle streams, beacons, lights, camera queries, keys.
#include <algorithm>

#include "handles.h"

using namespace hwhost;

namespace {

// The first status record in the second form, and back: positions,
// velocities, orientation, landed state.
VESSELSTATUS2 status2_of(const VESSELSTATUS &vs) {
    VESSELSTATUS2 s2{};
    s2.version = 2;
    s2.rbody = vs.rbody;
    s2.base = vs.base;
    s2.port = vs.port;
    s2.status = vs.status;
    s2.rpos = vs.rpos;
    s2.rvel = vs.rvel;
    s2.vrot = vs.vrot;
    s2.arot = vs.arot;
    if (vs.status == 1) {
        s2.surf_lng = vs.vdata[0].x;
        s2.surf_lat = vs.vdata[0].y;
        s2.surf_hdg = vs.vdata[0].z;
    }
    return s2;
}

hwhost::Dock *dock_of(Vessel *v, DOCKHANDLE h) {
    return find_part(v->docks, h);
}

PSTREAM_HANDLE add_stream(Vessel *v, ParticleStream s, const PARTICLESTREAMSPEC *pss,
                          const char *call) {
    s.id = v->next_part_id++;
    s.has_spec = pss != nullptr;
    if (pss) s.particles = *pss;
    v->streams.push_back(std::make_unique<ParticleStream>(s));
    HW_NOTE(v, call, "%s, %s -> ps%d", vec_text(s.pos).c_str(), pss ? "given" : "null", s.id);
    return to_handle<PSTREAM_HANDLE>(v->streams.back().get());
}

}  // namespace

// ---- identity and status

bool VESSEL::GetEnableFocus() const {
    return true;
}

void VESSEL::SetEnableFocus(bool) const {}

void VESSEL::GetStatus(VESSELSTATUS &status) const {
    VESSELSTATUS2 s2{};
    s2.version = 2;
    GetStatusEx(&s2);
    status = VESSELSTATUS{};
    status.rpos = s2.rpos;
    status.rvel = s2.rvel;
    status.vrot = s2.vrot;
    status.arot = s2.arot;
    status.rbody = s2.rbody;
    status.base = s2.base;
    status.port = s2.port;
    status.status = s2.status;
    status.vdata[0] = _V(s2.surf_lng, s2.surf_lat, s2.surf_hdg);
}

void VESSEL::DefSetState(const VESSELSTATUS *status) const {
    if (!status) return;
    VESSELSTATUS2 s2 = status2_of(*status);
    DefSetStateEx(&s2);
}

OBJHANDLE VESSEL::Create(const char *name, const char *classname, const VESSELSTATUS &status) {
    return oapiCreateVessel(name, classname, status);
}

OAPIFUNC OBJHANDLE oapiCreateVessel(const char *name, const char *classname,
                                    const VESSELSTATUS &status) {
    VESSELSTATUS2 s2 = status2_of(status);
    return oapiCreateVesselEx(name, classname, &s2);
}

void VESSEL::GetGlobalOrientation(VECTOR3 &arot) const {
    arot = euler_from_rotation(rec(hw_handle_)->rot);
}

void VESSEL::SetGlobalOrientation(const VECTOR3 &arot) const {
    HW_NOTE(rec(hw_handle_), "SetGlobalOrientation", "%s", vec_text(arot).c_str());
    rec(hw_handle_)->rot = rotation_from_euler(arot);
}

void VESSEL::SetRotationMatrix(const MATRIX3 &R) const {
    HW_NOTE(rec(hw_handle_), "SetRotationMatrix");
    rec(hw_handle_)->rot = R;
}

int VESSEL::SendBufferedKey(DWORD key, bool down, char *kstate) {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "SendBufferedKey", "%u, %s", static_cast<unsigned>(key), down ? "true" : "false");
    VESSEL2 *f = callbacks(v);
    if (!f) return 0;
    During d("clbkConsumeBufferedKey");
    return f->clbkConsumeBufferedKey(key, down, kstate ? kstate : world().kstate);
}

// ---- meshes

UINT VESSEL::AddMesh(const char *meshname, const VECTOR3 *ofs) const {
    MESHHANDLE h = oapiLoadMeshGlobal(meshname ? meshname : "");
    return AddMesh(h, ofs);
}

void VESSEL::ClearMeshes() const {
    ClearMeshes(true);
}

void VESSEL::ClearMeshes(bool retain_anim) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "ClearMeshes", "%s", retain_anim ? "true" : "false");
    v->meshes.clear();
}

bool VESSEL::ShiftMesh(UINT idx, const VECTOR3 &ofs) const {
    for (MeshSlot &s : rec(hw_handle_)->meshes)
        if (s.index == idx) {
            s.ofs = ofs;
            return true;
        }
    return false;
}

void VESSEL::ShiftMeshes(const VECTOR3 &ofs) const {
    for (MeshSlot &s : rec(hw_handle_)->meshes) s.ofs += ofs;
}

bool VESSEL::GetMeshOffset(UINT idx, VECTOR3 &ofs) const {
    for (const MeshSlot &s : rec(hw_handle_)->meshes)
        if (s.index == idx) {
            ofs = s.ofs;
            return true;
        }
    return false;
}

// Indexes are never reused, so the count is one past the highest given out.
UINT VESSEL::GetMeshCount() const {
    return rec(hw_handle_)->next_mesh_index;
}

MESHHANDLE VESSEL::GetMeshTemplate(UINT idx) const {
    for (const MeshSlot &s : rec(hw_handle_)->meshes)
        if (s.index == idx) return to_handle<MESHHANDLE>(s.mesh);
    return nullptr;
}

const char *VESSEL::GetMeshName(UINT idx) const {
    for (const MeshSlot &s : rec(hw_handle_)->meshes)
        if (s.index == idx && s.mesh) return s.mesh->name.c_str();
    return nullptr;
}

WORD VESSEL::GetMeshVisibilityMode(UINT idx) const {
    for (const MeshSlot &s : rec(hw_handle_)->meshes)
        if (s.index == idx) return s.visibility;
    return MESHVIS_NEVER;
}

// ---- docks

bool VESSEL::DelDock(DOCKHANDLE hDock) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "DelDock");
    if (!dock_of(v, hDock)) return false;
    erase_part(v->docks, hDock, v->retired);
    return true;
}

void VESSEL::SetDockParams(const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot) const {
    Vessel *v = rec(hw_handle_);
    if (v->docks.empty()) {
        CreateDock(pos, dir, rot);
        return;
    }
    SetDockParams(to_handle<DOCKHANDLE>(v->docks.front().get()), pos, dir, rot);
}

void VESSEL::SetDockParams(DOCKHANDLE hDock, const VECTOR3 &pos, const VECTOR3 &dir,
                           const VECTOR3 &rot) const {
    Vessel *v = rec(hw_handle_);
    hwhost::Dock *d = dock_of(v, hDock);
    HW_NOTE(v, "SetDockParams", "dock%d, %s, %s, %s", d ? d->id : -1, vec_text(pos).c_str(),
            vec_text(dir).c_str(), vec_text(rot).c_str());
    if (!d) return;
    d->pos = pos;
    d->dir = dir;
    d->rot = rot;
}

void VESSEL::GetDockParams(DOCKHANDLE hDock, VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot) const {
    if (const hwhost::Dock *d = dock_of(rec(hw_handle_), hDock)) {
        pos = d->pos;
        dir = d->dir;
        rot = d->rot;
    }
}

DOCKHANDLE VESSEL::GetDockHandle(UINT n) const {
    Vessel *v = rec(hw_handle_);
    return n < v->docks.size() ? to_handle<DOCKHANDLE>(v->docks[n].get()) : nullptr;
}

// Nothing docks in this host: every port is free.
OBJHANDLE VESSEL::GetDockStatus(DOCKHANDLE) const {
    return nullptr;
}

UINT VESSEL::DockingStatus(UINT) const {
    return 0;
}

int VESSEL::GetDockIndex(DOCKHANDLE hDock) const {
    Vessel *v = rec(hw_handle_);
    for (size_t i = 0; i < v->docks.size(); ++i)
        if (to_handle<DOCKHANDLE>(v->docks[i].get()) == hDock) return static_cast<int>(i);
    return -1;
}

OAPIFUNC DOCKHANDLE oapiGetDockHandle(OBJHANDLE hVessel, UINT n) {
    Vessel *v = vessel_from(hVessel);
    return v && v->iface ? v->iface->GetDockHandle(n) : nullptr;
}

OAPIFUNC OBJHANDLE oapiGetDockStatus(DOCKHANDLE) {
    return nullptr;
}

OAPIFUNC OBJHANDLE oapiGetDockOwner(DOCKHANDLE hDock) {
    for (Vessel *v : world().vessels)
        if (dock_of(v, hDock)) return to_handle<OBJHANDLE>(v);
    return nullptr;
}

// ---- attachments

void VESSEL::ClearAttachments() const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "ClearAttachments");
    while (!v->attachments.empty())
        DelAttachment(to_handle<ATTACHMENTHANDLE>(v->attachments.back().get()));
}

DWORD VESSEL::GetAttachmentIndex(ATTACHMENTHANDLE attachment) const {
    Attachment *a = find_part(rec(hw_handle_)->attachments, attachment);
    return a ? static_cast<DWORD>(index_of_kind(a)) : (DWORD)-1;
}

// ---- exhaust forms

// The flame lofs metres behind the thruster, pointing away along its thrust.
UINT VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, double lofs,
                        SURFHANDLE tex) const {
    Thruster *t = find_part(rec(hw_handle_)->thrusters, th);
    if (!t) return AddExhaust(th, lscale, wscale, tex);
    return AddExhaust(th, lscale, wscale, t->pos - t->dir * lofs, -t->dir, tex);
}

UINT VESSEL::AddExhaust(EXHAUSTSPEC *es) {
    if (!es) return (UINT)-1;
    Thruster *t = find_part(rec(hw_handle_)->thrusters, es->th);
    VECTOR3 pos = es->lpos ? *es->lpos : t ? t->pos : _V(0, 0, 0);
    VECTOR3 dir = es->ldir ? -*es->ldir : t ? -t->dir : _V(0, 0, -1);
    return AddExhaust(es->th, es->lsize, es->wsize, pos + dir * es->lofs, dir, es->tex);
}

DWORD VESSEL::GetExhaustCount() const {
    return static_cast<DWORD>(rec(hw_handle_)->exhausts.size());
}

bool VESSEL::GetExhaustSpec(UINT idx, double *lscale, double *wscale, VECTOR3 *pos, VECTOR3 *dir,
                            SURFHANDLE *tex) const {
    for (const auto &e : rec(hw_handle_)->exhausts)
        if (e->id == idx) {
            const Thruster *t = e->thruster;
            if (lscale) *lscale = e->lscale;
            if (wscale) *wscale = e->wscale;
            if (pos) *pos = e->has_pos ? e->pos : t ? t->pos : _V(0, 0, 0);
            if (dir) *dir = e->has_pos ? e->dir : t ? -t->dir : _V(0, 0, 0);
            if (tex) *tex = e->tex;
            return true;
        }
    return false;
}

bool VESSEL::GetExhaustSpec(UINT idx, EXHAUSTSPEC *es) {
    for (const auto &e : rec(hw_handle_)->exhausts)
        if (e->id == idx && es) {
            *es = EXHAUSTSPEC{};
            es->th = to_handle<THRUSTER_HANDLE>(e->thruster);
            es->lsize = e->lscale;
            es->wsize = e->wscale;
            es->tex = e->tex;
            es->id = idx;
            return true;
        }
    return false;
}

double VESSEL::GetExhaustLevel(UINT idx) const {
    for (const auto &e : rec(hw_handle_)->exhausts)
        if (e->id == idx) return e->thruster ? e->thruster->level : 0.0;
    return 0.0;
}

// ---- particle streams: kept for tools, drawn nowhere

PSTREAM_HANDLE VESSEL::AddParticleStream(PARTICLESTREAMSPEC *pss, const VECTOR3 &pos,
                                         const VECTOR3 &dir, double *lvl) const {
    return add_stream(
        rec(hw_handle_),
        ParticleStream{ParticleStream::PARTICLE, 0, nullptr, true, pos, dir, lvl, false, {}}, pss,
        "AddParticleStream");
}

PSTREAM_HANDLE VESSEL::AddExhaustStream(THRUSTER_HANDLE th, PARTICLESTREAMSPEC *pss) const {
    Vessel *v = rec(hw_handle_);
    Thruster *t = find_part(v->thrusters, th);
    VECTOR3 pos = t ? t->pos : _V(0, 0, 0);
    VECTOR3 dir = t ? -t->dir : _V(0, 0, 0);
    return add_stream(
        v, ParticleStream{ParticleStream::EXHAUST, 0, t, false, pos, dir, nullptr, false, {}}, pss,
        "AddExhaustStream");
}

PSTREAM_HANDLE VESSEL::AddExhaustStream(THRUSTER_HANDLE th, const VECTOR3 &pos,
                                        PARTICLESTREAMSPEC *pss) const {
    Vessel *v = rec(hw_handle_);
    Thruster *t = find_part(v->thrusters, th);
    VECTOR3 dir = t ? -t->dir : _V(0, 0, 0);
    return add_stream(
        v, ParticleStream{ParticleStream::EXHAUST, 0, t, true, pos, dir, nullptr, false, {}}, pss,
        "AddExhaustStream");
}

PSTREAM_HANDLE VESSEL::AddReentryStream(PARTICLESTREAMSPEC *pss) const {
    return add_stream(rec(hw_handle_),
                      ParticleStream{ParticleStream::REENTRY,
                                     0,
                                     nullptr,
                                     false,
                                     _V(0, 0, 0),
                                     _V(0, 0, 0),
                                     nullptr,
                                     false,
                                     {}},
                      pss, "AddReentryStream");
}

bool VESSEL::DelExhaustStream(PSTREAM_HANDLE ch) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "DelExhaustStream");
    if (!find_part(v->streams, ch)) return false;
    erase_part(v->streams, ch, v->retired);
    return true;
}

OAPIFUNC void oapiParticleSetLevelRef(PSTREAM_HANDLE ph, double *lvl) {
    for (Vessel *v : world().vessels)
        if (ParticleStream *s = find_part(v->streams, ph)) s->level = lvl;
}

// ---- beacons and lights

void VESSEL::ClearBeacons() {
    HW_NOTE(rec(hw_handle_), "ClearBeacons");
    rec(hw_handle_)->beacons.clear();
}

const BEACONLIGHTSPEC *VESSEL::GetBeacon(DWORD idx) const {
    const auto &b = rec(hw_handle_)->beacons;
    return idx < b.size() ? b[idx] : nullptr;
}

LightEmitter *VESSEL::AddPointLight(const VECTOR3 &pos, double range, double att0, double att1,
                                    double att2, COLOUR4 diffuse, COLOUR4 specular,
                                    COLOUR4 ambient) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "AddPointLight", "%s, %g", vec_text(pos).c_str(), range);
    v->lights.push_back(std::make_unique<PointLight>(hw_handle_, pos, range, att0, att1, att2,
                                                     diffuse, specular, ambient));
    return v->lights.back().get();
}

LightEmitter *VESSEL::AddSpotLight(const VECTOR3 &pos, const VECTOR3 &dir, double range,
                                   double att0, double att1, double att2, double umbra,
                                   double penumbra, COLOUR4 diffuse, COLOUR4 specular,
                                   COLOUR4 ambient) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "AddSpotLight", "%s, %s, %g", vec_text(pos).c_str(), vec_text(dir).c_str(), range);
    v->lights.push_back(std::make_unique<SpotLight>(hw_handle_, pos, dir, range, att0, att1, att2,
                                                    umbra, penumbra, diffuse, specular, ambient));
    return v->lights.back().get();
}

DWORD VESSEL::LightEmitterCount() const {
    return static_cast<DWORD>(rec(hw_handle_)->lights.size());
}

const LightEmitter *VESSEL::GetLightEmitter(DWORD i) const {
    const auto &l = rec(hw_handle_)->lights;
    return i < l.size() ? l[i].get() : nullptr;
}

bool VESSEL::DelLightEmitter(LightEmitter *le) const {
    Vessel *v = rec(hw_handle_);
    if (!find_part(v->lights, le)) return false;
    erase_part(v->lights, le, v->retired);
    return true;
}

void VESSEL::ClearLightEmitters() const {
    Vessel *v = rec(hw_handle_);
    for (auto &l : v->lights) v->retired.push_back(std::shared_ptr<LightEmitter>(std::move(l)));
    v->lights.clear();
}

// ---- radios and camera

DWORD VESSEL::GetNavCount() const {
    return rec(hw_handle_)->nav_radios;
}

void VESSEL::GetCameraOffset(VECTOR3 &co) const {
    co = rec(hw_handle_)->camera.offset;
}

void VESSEL::SetCameraDefaultDirection(const VECTOR3 &cd, double) const {
    SetCameraDefaultDirection(cd);
}

void VESSEL::GetCameraDefaultDirection(VECTOR3 &cd) const {
    cd = rec(hw_handle_)->camera.direction;
}
