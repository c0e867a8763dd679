// Building a vessel from its definition records. clbkSetClassCaps reads as
// the order of assembly; each step stores the host's handles at the index of
// the record they were made from. An index inside a record that does not fit
// its table is treated as absent.

#include <vector>

#include "airfoil.h"
#include "hullwright.h"
#include "text_format.h"
#include "vector.h"

void Hullwright::clbkSetClassCaps(FILEHANDLE) {
    std::string path;
    LocateDefinition(path);
    data.LoadDefinition(this, path.c_str(), reader);
    BuildAttachments();
    ResetModes();
    SetupGrapplePoint();
    ApplyGeneralProperties();
    BuildPropellant();
    BuildThrusters();
    BuildExhausts();
    BuildMeshes();
    BuildAnimations();
    BuildBeacons();
    BuildDocks();
    BuildAerodynamics();
    data.ShowPayloads();
}

void Hullwright::BuildAttachments() {
    const int n = data.general.attach_count;
    attachmentHandles.Allocate(n);
    for (int i = 0; i < n; ++i) {
        const kxhdll_attachinfo &a = data.arrays.attach[i];
        attachmentHandles[i] =
            CreateAttachment(a.toparent != 0, PackedVector(a, offsetof(kxhdll_attachinfo, pos)),
                             PackedVector(a, offsetof(kxhdll_attachinfo, dir)),
                             PackedVector(a, offsetof(kxhdll_attachinfo, rot)),
                             FieldText(a.id).c_str(), a.loose != 0);
    }
}

void Hullwright::ResetModes() {
    attachMode = attachSelected = attachLineClear = 0;
    armMode = armSelected = armLineClear = 0;
    grappleComponent = -1;
}

void Hullwright::SetupGrapplePoint() {
    if (data.general.arm_count == 0) return;
    const kxhdll_arminfo &arm = data.arrays.arm[0];
    grappleComponent = arm.grap_seq;
    grapplePoints[0] = PackedVector(arm, offsetof(kxhdll_arminfo, tip1));
    grapplePoints[1] = PackedVector(arm, offsetof(kxhdll_arminfo, tip2));
    grapplePoints[2] = PackedVector(arm, offsetof(kxhdll_arminfo, tip3));
    if (arm.grap_attach == -1 || !attachmentHandles.Holds(arm.grap_attach)) return;
    VECTOR3 dir, rot;
    // A definition without tips has three equal points: the attachment keeps
    // the parameters it was created with.
    if (!UnitDifference(grapplePoints[0], grapplePoints[1], dir) ||
        !UnitDifference(grapplePoints[0], grapplePoints[2], rot))
        return;
    SetAttachmentParams(attachmentHandles[arm.grap_attach], grapplePoints[0], dir, rot);
}

namespace {

const kx_vector kDefaultTouchdown[3] = {{0, 0, 1}, {-1, 0, -1}, {1, 0, -1}};

// The first touchdown set of the definition, else three default points.
void SetLaunchTouchdown(VESSEL &v, const kxhdll_general &g, const kxhdll_data &d) {
    const kx_vector *pts = kDefaultTouchdown;
    kx_vector launch[3];
    if (g.td_count >= 1) {
        launch[0] = d.td[0].pt1;
        launch[1] = d.td[0].pt2;
        launch[2] = d.td[0].pt3;
        pts = launch;
    }
    v.SetTouchdownPoints(V(pts[0]), V(pts[1]), V(pts[2]));
}

// The groups the host knows by type: THGROUP_MAIN (0) to THGROUP_ATT_BACK (14).
const int kStandardGroupCount = THGROUP_ATT_BACK + 1;

// CreatePropellantResource's own defaults: a mass below zero fills the tank,
// and the fuel burns at full efficiency.
const double kFullTank = -1.0;
const double kFullEfficiency = 1.0;

const double kColourByteMax = 255.0;  // the albedo's red, green and blue bytes

// Group numbers of the standard groups are their types; every higher number
// becomes a group of the user type.
THGROUP_TYPE GroupType(int g) {
    return g < kStandardGroupCount ? static_cast<THGROUP_TYPE>(g) : THGROUP_USER;
}

}  // namespace

// In the order the host receives them (the golden journal of the assembly
// test pins it).
void Hullwright::ApplyGeneralProperties() {
    const kxhdll_general &g = data.general;
    SetSize(g.size);
    SetEmptyMass(g.empty_mass);
    SetPMI(V(g.pmi));
    SetCrossSections(V(g.cross_section));
    SetRotDrag(V(g.rot_drag));
    SetLaunchTouchdown(*this, g, data.arrays);
    SetSurfaceFrictionCoeff(g.friction_lng, g.friction_lat);
    SetCW(g.cw_z_pos, g.cw_z_neg, g.cw_x, g.cw_y);
    EnableTransponder(g.transponder != 0);
    InitNavRadios(static_cast<DWORD>(g.nav_radios));
    SetCameraOffset(V(g.camera));
    SetVisibilityLimit(g.vis_limit, g.spot_limit);
    SetAlbedoRGB(VECTOR3{g.albedo[0] / kColourByteMax, g.albedo[1] / kColourByteMax,
                         g.albedo[2] / kColourByteMax});
    SetGravityGradientDamping(g.gravity_gradient_damping);
    SetWingAspect(g.wing_aspect);
    SetWingEffectiveness(g.wingeffectiveness);
    SetMaxWheelbrakeForce(g.max_wheelbrake_force);
    SetBankMomentScale(g.bank_moment_scale);
    SetPitchMomentScale(g.pitch_moment_scale);
}

void Hullwright::BuildPropellant() {
    const int n = data.general.prop_count;
    propellantHandles.Allocate(n);
    for (int i = 0; i < n; ++i)
        propellantHandles[i] =
            CreatePropellantResource(data.arrays.prop[i].max_mass, kFullTank, kFullEfficiency);
}

void Hullwright::BuildThrusters() {
    const int nth = data.general.th_count;
    const int ngroups = data.general.thgroup_count > 0 ? data.general.thgroup_count : 0;
    // Temporary member lists, one per group number, released at the end.
    std::vector<std::vector<THRUSTER_HANDLE>> members(static_cast<size_t>(ngroups));
    for (auto &list : members) list.reserve(static_cast<size_t>(nth > 0 ? nth : 0));

    thrusterHandles.Allocate(nth);
    groupHandles.Allocate(ngroups);
    for (int i = 0; i < nth; ++i) {
        const kxhdll_thinfo &t = data.arrays.th[i];
        PROPELLANT_HANDLE ph =
            propellantHandles.Holds(t.prop_index) ? propellantHandles[t.prop_index] : nullptr;
        thrusterHandles[i] =
            CreateThruster(V(t.pos), V(t.dir), t.max_thrust, ph, t.isp, t.isp_ref, t.p_ref);
        for (int slot = 0; slot < KX_GROUP_SLOTS; ++slot) {
            const int g = t.groups[slot];
            if (g == KX_NO_GROUP || g < 0 || g >= ngroups) continue;
            members[static_cast<size_t>(g)].push_back(thrusterHandles[i]);
        }
    }
    for (int g = 0; g < ngroups; ++g) {
        auto &list = members[static_cast<size_t>(g)];
        groupHandles[g] =
            CreateThrusterGroup(list.data(), static_cast<int>(list.size()), GroupType(g));
    }
}

void Hullwright::BuildExhausts() {
    const int n = data.general.exh_count;
    exhaustIds.Allocate(n);
    for (int i = 0; i < n; ++i) {
        const kxhdll_exhinfo &e = data.arrays.exh[i];
        exhaustIds[i] = kNoExhaust;
        if (!thrusterHandles.Holds(e.th_index)) continue;
        THRUSTER_HANDLE th = thrusterHandles[e.th_index];
        switch (e.form) {
            case 0:
                exhaustIds[i] = AddExhaust(th, e.length, e.width, nullptr);
                break;
            case 1:
                exhaustIds[i] = AddExhaust(th, e.length, e.width, V(e.off), V(e.dir), nullptr);
                break;
            default:
                break;  // no flame of an unknown form
        }
    }
}

void Hullwright::BuildMeshes() {
    const int n = data.general.msh_count;
    meshTemplates.Allocate(n);
    meshIndexes.Allocate(n);
    for (int i = 0; i < n; ++i) {
        const kxhdll_mshinfo &m = data.arrays.msh[i];
        if (m.no_load != 0) continue;
        meshTemplates[i] = oapiLoadMeshGlobal(FieldText(m.meshname).c_str());
        const VECTOR3 offset = V(m.offset);
        meshIndexes[i] = AddMesh(meshTemplates[i], &offset);
        SetMeshVisibilityMode(meshIndexes[i], static_cast<WORD>(m.visibility & 0xFFFF));
    }
}

void Hullwright::BuildBeacons() {
    // The host keeps the record's address: the records stay where the reader
    // put them for the vessel's life.
    for (int i = 0; i < data.general.beac_count; ++i)
        AddBeacon(reinterpret_cast<BEACONLIGHTSPEC *>(&data.arrays.beac[i]));
}

void Hullwright::BuildDocks() {
    for (int i = 0; i < data.general.dock_count; ++i) {
        const kxhdll_dockinfo &d = data.arrays.dock[i];
        CreateDock(V(d.pos), V(d.dir), V(d.rot));
    }
}

namespace {

void AddAirfoil(Hullwright &v, const kxhdll_airinfo &a) {
    const bool vertical = a.subtype == 0;
    v.CreateAirfoil3(vertical ? LIFT_VERTICAL : LIFT_HORIZONTAL, V(a.attack),
                     vertical ? LiftVertical : LiftHorizontal, nullptr, a.factor, a.area, a.aspect);
}

void AddControlSurface(Hullwright &v, const kxhdll_airinfo &a) {
    const UINT anim = v.animTable.Holds(a.anim) ? UINT(v.animTable[a.anim].handle) : UINT(-1);
    v.CreateControlSurface2(static_cast<AIRCTRL_TYPE>(a.subtype), a.area, a.factor, V(a.attack),
                            a.axis, anim);
}

// The host reads the sequence position through the pointer every frame;
// animTable never moves while the vessel exists.
void AddDragElement(Hullwright &v, const kxhdll_airinfo &a) {
    const double *drag = v.animTable.Holds(a.anim) ? &v.animTable[a.anim].position : nullptr;
    v.CreateVariableDragElement(drag, a.factor, V(a.attack));
}

// By kind: 0 airfoil, 1 control surface, 2 variable drag element.
void (*const kAeroBuilders[])(Hullwright &, const kxhdll_airinfo &) = {
    AddAirfoil, AddControlSurface, AddDragElement};

}  // namespace

void Hullwright::BuildAerodynamics() {
    const int kinds = int(sizeof kAeroBuilders / sizeof kAeroBuilders[0]);
    for (int i = 0; i < data.general.air_count; ++i) {
        const kxhdll_airinfo &a = data.arrays.air[i];
        if (a.kind >= 0 && a.kind < kinds) kAeroBuilders[a.kind](*this, a);
    }
}
