// The vessel's definition data: the two records the reader fills, the
// payloads and the crew manager, and the duties they carry for the vessel.
#ifndef HULLWRIGHT_VH3DATA_H
#define HULLWRIGHT_VH3DATA_H

#include <stdint.h>

#include <memory>
#include <vector>

#include "kx_var.h"
#include "orbiter_api.h"

class CrewManager;

class VH3Data {
  public:
    // One payload section of the definition file. Reading the sections,
    // drawing and releasing payloads come with the payload work; until then
    // the list stays empty.
    class Payload;

    VH3Data();
    ~VH3Data();
    VH3Data(const VH3Data &) = delete;
    VH3Data &operator=(const VH3Data &) = delete;

    // Calls the reader with the two records, the path and the vessel's name.
    void LoadDefinition(VESSEL *vessel, const char *path, make_vessel_fn reader);
    // Draws every carried payload (last step of the assembly).
    void ShowPayloads();
    // True when the line was consumed (payload count or crew line).
    bool ReadScenarioLine(const char *line);
    void WriteScenarioLines(FILEHANDLE scn);
    void PostStep(double simt, double simdt, double mjd);
    void DrawCrewHud(oapi::Sketchpad *skp);
    void EjectCrewBySlot(int slot);
    // Releases the next carried payload as a vessel of its own (key J).
    void ReleaseNextPayload();

    kxhdll_general general;
    kxhdll_data data;
    std::vector<std::unique_ptr<Payload>> payloads;
    std::unique_ptr<CrewManager> crew;
    int32_t releasedCount = 0;
};

#endif
