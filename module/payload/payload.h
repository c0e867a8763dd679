// One payload of the vessel: meshes drawn with it and a mass carried until
// the pilot releases it as a vessel of its own. The members are those its
// [PAYLOAD_n] section gives; reading the section, drawing, hiding and
// releasing come with the payload work.
#ifndef HULLWRIGHT_PAYLOAD_H
#define HULLWRIGHT_PAYLOAD_H

#include <string>
#include <vector>

#include "orbiter_api.h"
#include "vh3data.h"

class VH3Data::Payload {
  public:
    std::vector<std::string> meshNames;
    std::vector<VECTOR3> offsets;  // vessel frame, m; one per mesh name at least
    std::string name;              // the released vessel's name
    std::string className;         // the released vessel's class
    double mass = 0.0;             // kg
    VECTOR3 speed{0, 0, 0};        // m/s, vessel frame
    VECTOR3 rotationSpeed{0, 0, 0};
    VESSEL *owner = nullptr;
    std::vector<UINT> meshIndexes;  // filled while the payload is drawn
};

#endif
