// One payload of the vessel: meshes drawn with it and a mass carried until
// the pilot releases it as a vessel of its own. The members are those its
// [PAYLOAD_n] section gives.
#ifndef HULLWRIGHT_PAYLOAD_H
#define HULLWRIGHT_PAYLOAD_H

#include <string>
#include <vector>

#include "definition_values.h"
#include "orbiter_api.h"
#include "vh3data.h"

class VH3Data::Payload {
  public:
    explicit Payload(VESSEL *carrier) : owner(carrier) {}

    // Reads section "PAYLOAD_<n>" of the definition file; false when it
    // defines no payload (no MESHNAME, or an empty one).
    bool ReadSection(const char *path, int n);
    // The same, from a definition file already read.
    bool ReadSection(const DefinitionFile &file, int n);
    // Draws the meshes at their offsets and adds the mass to the carrier.
    void Show();
    // Deletes the meshes drawn by Show and takes the mass off again; a
    // payload that is not drawn (never shown, or hidden already) is left alone.
    void Hide();
    // Creates the payload's own vessel beside the carrier, then hides it;
    // false (and the payload still aboard, the reason in the log) when the
    // host made no vessel.
    bool Release();

    bool Carried() const { return shown; }

    std::vector<std::string> meshNames;
    std::vector<VECTOR3> offsets;    // vessel frame, m; one per mesh name at least
    std::string name;                // the released vessel's name
    std::string className;           // the released vessel's class
    double mass = 0.0;               // kg
    VECTOR3 speed{0, 0, 0};          // m/s, vessel frame
    VECTOR3 rotationSpeed{0, 0, 0};  // rad/s about the released vessel's axes
    VESSEL *owner = nullptr;
    std::vector<UINT> meshIndexes;  // filled while the payload is drawn

  private:
    // True from Show to Hide: the meshes exist and the mass is counted, so a
    // second Hide (a second count line) deletes and subtracts nothing twice.
    bool shown = false;
};

#endif
