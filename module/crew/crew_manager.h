// The crew on board: the [UMMU] section configures the crew add-on's client;
// the manager runs its per-frame duty, lists the crew on the HUD, ejects
// members on Alt+digit and carries the crew lines of the scenario.
#ifndef HULLWRIGHT_CREW_MANAGER_H
#define HULLWRIGHT_CREW_MANAGER_H

#include <stdint.h>

#include "crew/ummu_client.h"
#include "definition_values.h"
#include "orbiter_api.h"

class CrewManager {
  public:
    explicit CrewManager(VESSEL *owner) : vessel(owner) {}
    // Virtual so that a test can stand in for the manager behind VH3Data.
    virtual ~CrewManager() = default;
    CrewManager(const CrewManager &) = delete;
    CrewManager &operator=(const CrewManager &) = delete;

    // False when the section has no MAXSEATS value (the vessel then has no
    // crew manager); with MAXSEATS 0 the manager stays inactive.
    bool ReadCrewSection(const char *path);
    // The same, from a definition file already read.
    bool ReadCrewSection(const DefinitionFile &file);
    virtual void PostStep(double simt, double simdt, double mjd);
    virtual void DrawCrewHud(oapi::Sketchpad *skp);
    virtual void EjectCrewBySlot(int slot);
    virtual void WriteCrewLines(FILEHANDLE scn);
    // True when the line was a crew line and its member came on board (or
    // was kept for want of a seat).
    virtual bool ReadCrewLine(const char *line);
    // The crew lines WriteCrewLines writes, as texts ReadCrewLine takes.
    std::vector<std::string> CrewLines() { return client.CrewLines(); }

    int32_t SeatLimit() const { return seatLimit; }
    UmmuClient &Client() { return client; }

  private:
    VESSEL *vessel;
    int32_t seatLimit = 0;
    UmmuClient client;
};

#endif
