#include "hullwright.h"

#include <string.h>

Hullwright::Hullwright(OBJHANDLE handle, int fmodel, make_vessel_fn readerEntry)
    : VESSEL3(handle, fmodel), reader(readerEntry) {
    configDir[0] = '\0';
    grapplePoints[0] = grapplePoints[1] = grapplePoints[2] = VECTOR3{0, 0, 0};
    ClearHandleTables();  // empty before assembly, as after a teardown
}

Hullwright::~Hullwright() {
    ReleaseDefinitionObjects();
}

void Hullwright::ClearHandleTables() {
    propellantHandles.Free();
    thrusterHandles.Free();
    groupHandles.Free();
    exhaustIds.Free();
    meshTemplates.Free();
    meshIndexes.Free();
    animTable.Free();
    attachmentHandles.Free();
}

namespace {

// A transform is deleted as the class it was made as: MGROUP_TRANSFORM has
// no virtual destructor.
void DeleteTransform(MGROUP_TRANSFORM *t) {
    if (!t) return;
    switch (t->Type()) {
        case MGROUP_TRANSFORM::ROTATE:
            delete static_cast<MGROUP_ROTATE *>(t);
            break;
        case MGROUP_TRANSFORM::TRANSLATE:
            delete static_cast<MGROUP_TRANSLATE *>(t);
            break;
        case MGROUP_TRANSFORM::SCALE:
            delete static_cast<MGROUP_SCALE *>(t);
            break;
        default:
            delete t;
            break;
    }
}

// The vessel's own copies of a sequence's group lists, components and
// transforms (made by the animation assembly with new[] and new).
void FreeAnimEntry(AnimEntry &entry) {
    for (int g = 0; g < entry.group_list_count; ++g)
        delete[] reinterpret_cast<int32_t *>(entry.group_lists[g]);
    delete[] entry.group_lists;
    for (int c = 0; c < entry.comp_count; ++c)
        DeleteTransform(static_cast<MGROUP_TRANSFORM *>(entry.comps[c].transform_ptr));
    delete[] entry.comps;
    entry.group_lists = nullptr;
    entry.comps = nullptr;
    entry.group_list_count = entry.comp_count = 0;
}

}  // namespace

// Every loop runs over its table's own length, so a teardown of empty tables
// (before assembly, or after a Reload) deletes nothing.
void Hullwright::ReleaseDefinitionObjects() {
    for (int i = 0; i < attachmentHandles.Count(); ++i) DelAttachment(attachmentHandles[i]);
    for (int i = 0; i < propellantHandles.Count(); ++i) DelPropellantResource(propellantHandles[i]);
    for (int i = 0; i < thrusterHandles.Count(); ++i) DelThruster(thrusterHandles[i]);
    for (int i = 0; i < groupHandles.Count(); ++i) DelThrusterGroup(groupHandles[i], false);
    for (int i = 0; i < exhaustIds.Count(); ++i)
        if (exhaustIds[i] != kNoExhaust) DelExhaust(exhaustIds[i]);
    for (int i = 0; i < meshIndexes.Count(); ++i)
        if (data.data.msh[i].no_load == 0) DelMesh(meshIndexes[i], false);
    for (int i = 0; i < animTable.Count(); ++i) DelAnimation(animTable[i].handle);

    // The transforms go with their entries: nothing uses them once the
    // animations are deleted.
    for (int i = 0; i < animTable.Count(); ++i) FreeAnimEntry(animTable[i]);
    ClearHandleTables();
}

void Hullwright::Reload() {
    ClearAirfoilDefinitions();
    ClearControlSurfaceDefinitions();
    ClearVariableDragElements();
    ReleaseDefinitionObjects();
    ClearHandleTables();  // the tables stay empty: nothing assembles the vessel again
}

void Hullwright::Rebuild() {
    Reload();
    ClearDockDefinitions();
    rebuilding = true;
    Hullwright::clbkSetClassCaps(nullptr);
    rebuilding = false;
}

void Hullwright::clbkPreStep(double, double, double) {}

// The sequences, the arm and the attachment line come first once they are
// built; then the debug line is blanked in the frame after a mode toggle,
// then the crew duties run.
void Hullwright::clbkPostStep(double simt, double simdt, double mjd) {
    if (armLineClear || attachLineClear) {
        oapiDebugString()[0] = '\0';
        armLineClear = attachLineClear = 0;
    }
    data.PostStep(simt, simdt, mjd);
}

bool Hullwright::clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp) {
    VESSEL3::clbkDrawHUD(mode, hps, skp);
    data.DrawCrewHud(skp);
    return true;
}
