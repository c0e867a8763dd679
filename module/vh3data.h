// The vessel's definition data: the two records the reader fills, the
// payloads and the crew manager, and the duties they carry for the vessel.
#ifndef HULLWRIGHT_VH3DATA_H
#define HULLWRIGHT_VH3DATA_H

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "kx_var.h"
#include "orbiter_api.h"

class CrewManager;

class VH3Data {
  public:
    // One payload section of the definition file (payload/payload.h).
    class Payload;

    VH3Data();
    ~VH3Data();
    VH3Data(const VH3Data &) = delete;
    VH3Data &operator=(const VH3Data &) = delete;

    // Calls the reader with the two records, the path and the vessel's name,
    // then reads the payload sections and the crew section of the same file.
    void LoadDefinition(VESSEL *vessel, const char *path, make_vessel_fn reader);
    // Draws every carried payload (last step of the assembly).
    void ShowPayloads();
    // Takes the carried payloads off the vessel and drops the payload list,
    // the crew manager and the released count, so that a second
    // LoadDefinition (the editor's Rebuild) starts as a new vessel does.
    void DropPayloadsAndCrew();
    // Key J: the next carried payload becomes a vessel of its own.
    void ReleaseNextPayload();
    // True when the line was consumed (payload count or crew line).
    bool ReadScenarioLine(const char *line);
    void WriteScenarioLines(FILEHANDLE scn);
    // What WriteScenarioLines writes (the released count, the crew), as
    // lines ReadScenarioLine takes: the editor's Rebuild carries them over.
    std::vector<std::string> StateLines();
    void PostStep(double simt, double simdt, double mjd);
    void DrawCrewHud(oapi::Sketchpad *skp);
    void EjectCrewBySlot(int slot);

    kxhdll_general general;
    kxhdll_data arrays;
    std::vector<std::unique_ptr<Payload>> payloads;
    std::unique_ptr<CrewManager> crew;
    int32_t releasedCount = 0;
};

#endif
