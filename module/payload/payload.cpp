// Reading, drawing and releasing one payload.
#include "payload/payload.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "definition_values.h"
#include "payload/pieces.h"

namespace {

const char kDefaultClass[] = "Voidhull\\Voidhull3";
const char kZeroVector[] = "(0,0,0)";

}  // namespace

bool VH3Data::Payload::ReadSection(const char *path, int n) {
    // The temporary DefinitionFile lives until the inner call has returned, so the profile is
    // closed only after the last value is read.
    return ReadSection(DefinitionFile(path), n);
}

bool VH3Data::Payload::ReadSection(const DefinitionFile &file, int n) {
    char section[32];
    snprintf(section, sizeof section, "PAYLOAD_%d", n);
    const std::string meshes = file.Value(section, "MESHNAME", nullptr);
    // Returns before any member is changed, so the payload keeps its earlier values.
    if (meshes.empty()) return false;
    meshNames = SplitPieces(meshes);

    offsets.clear();
    // Offsets pair with mesh names by position, and missing ones are filled with zero: three
    // meshes with OFF "(1,0,0)" put the second and third at the origin. This also guarantees the
    // offsets[0] that Release uses.
    for (const std::string &piece : SplitPieces(file.Value(section, "OFF", kZeroVector)))
        offsets.push_back(VectorValue(piece));
    while (offsets.size() < meshNames.size()) offsets.push_back(VECTOR3{0, 0, 0});

    name = file.Value(section, "NAME", meshNames[0].c_str());
    className = file.Value(section, "MODULE", kDefaultClass);
    mass = atof(file.Value(section, "MASS", "0").c_str());
    speed = VectorValue(file.Value(section, "SPEED", kZeroVector));
    rotationSpeed = VectorValue(file.Value(section, "ROT_SPEED", kZeroVector));
    return true;
}

void VH3Data::Payload::Show() {
    meshIndexes.clear();
    for (size_t i = 0; i < meshNames.size(); ++i) {
        const MESHHANDLE mesh = oapiLoadMeshGlobal(meshNames[i].c_str());
        const UINT index = owner->AddMesh(mesh, &offsets[i]);
        meshIndexes.push_back(index);
        owner->SetMeshVisibilityMode(index, MESHVIS_ALWAYS);
    }
    owner->SetEmptyMass(owner->GetEmptyMass() + mass);
    shown = true;
}

// Subtracts the current mass, so mass must not change between Show and Hide.
void VH3Data::Payload::Hide() {
    if (!shown) return;
    for (const UINT index : meshIndexes) owner->DelMesh(index, false);
    owner->SetEmptyMass(owner->GetEmptyMass() - mass);
    shown = false;
}

bool VH3Data::Payload::Release() {
    VESSELSTATUS2 vs;
    memset(&vs, 0, sizeof vs);
    vs.version = 2;
    vs.flag = 0;
    owner->GetStatusEx(&vs);

    VECTOR3 rotated;
    owner->GlobalRot(offsets[0], rotated);
    vs.rpos = vs.rpos + rotated;
    owner->GlobalRot(speed, rotated);
    vs.rvel = vs.rvel + rotated;
    vs.vrot = vs.vrot + rotationSpeed;  // about the vessel's own axes: not rotated
    vs.status = 0;                      // free flight
    vs.port = 0;
    vs.base = nullptr;
    vs.dockinfo = nullptr;
    vs.ndockinfo = 0;

    // No vessel made (its class has no configuration, say): the payload
    // stays aboard, meshes and mass, rather than vanish.
    if (!oapiCreateVesselEx(name.c_str(), className.c_str(), &vs)) {
        oapiWriteLog(const_cast<char *>(("payload \"" + name + "\" of class \"" + className +
                                         "\" could not become a vessel: it stays aboard")
                                            .c_str()));
        return false;
    }
    Hide();
    return true;
}
