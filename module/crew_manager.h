// What the definition data asks of the crew on board. The manager that talks
// to the crew add-on is built with the crew sections; until then no vessel
// has one, and VH3Data only forwards to a manager when there is one.
#ifndef HULLWRIGHT_CREW_MANAGER_H
#define HULLWRIGHT_CREW_MANAGER_H

#include "orbiter_api.h"

class CrewManager {
  public:
    virtual ~CrewManager() = default;
    virtual void PostStep(double simt, double simdt, double mjd) = 0;
    virtual void DrawCrewHud(oapi::Sketchpad *skp) = 0;
    virtual void EjectCrewBySlot(int slot) = 0;
    virtual void WriteCrewLines(FILEHANDLE scn) = 0;
    // True when the line was a crew line and its member came on board.
    virtual bool ReadCrewLine(const char *line) = 0;
};

#endif
