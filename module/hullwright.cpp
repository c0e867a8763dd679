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
        if (data.arrays.msh[i].no_load == 0) DelMesh(meshIndexes[i], false);
    for (int i = 0; i < animTable.Count(); ++i) DelAnimation(UINT(animTable[i].handle));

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
    // Payload meshes and masses are not definition objects of the tables:
    // without this the old payloads would be drawn again beside the new.
    // The payloads already released and the crew on board stay so: they are
    // carried over as the scenario lines would carry them.
    const std::vector<std::string> state = data.StateLines();
    data.DropPayloadsAndCrew();
    rebuilding = true;
    Hullwright::clbkSetClassCaps(nullptr);
    rebuilding = false;
    for (const std::string &line : state) data.ReadScenarioLine(line.c_str());
}

void Hullwright::clbkPreStep(double, double, double) {}

bool Hullwright::clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp) {
    VESSEL3::clbkDrawHUD(mode, hps, skp);
    data.DrawCrewHud(skp);
    return true;
}
