// The vessel's side of the crew add-on ("modules\UMmu.dll"): it loads the
// add-on when the crew is set up, forwards the crew operations to it and
// reads and writes the crew lines. Without the add-on (or before set-up)
// every operation does nothing and the crew is empty.
#ifndef HULLWRIGHT_UMMU_CLIENT_H
#define HULLWRIGHT_UMMU_CLIENT_H

#include <string>
#include <vector>

#include "orbiter_api.h"
#include "platform/win.h"
#include "ummu/ummu_api.h"

class UmmuClient {
  public:
    UmmuClient() = default;
    ~UmmuClient();
    UmmuClient(const UmmuClient &) = delete;
    UmmuClient &operator=(const UmmuClient &) = delete;

    // Loads the add-on and opens this vessel's crew; 1 when set up, 0 when
    // the add-on is missing or refuses.
    int InitCrew(OBJHANDLE vessel);
    int DefineAirlock(int open, float xMin, float xMax, float yMin, float yMax, float zMin,
                      float zMax);
    int SetSeatLimit(int limit);
    int SetEvaPose(const VECTOR3 &pos, const VECTOR3 &rot);
    int ProcessReturningMembers();
    // The update notice while an old add-on is new to the user, the error
    // notice (it begins with addonName) every frame without a working add-on.
    void ShowVersionNotice(const char *addonName);
    int CrewCount() const;
    // The member's name, "" when the slot holds nobody; valid until the next call.
    const char *CrewNameBySlot(int slot);
    int EjectMember(const char *name);
    // The crew on board, then the crew lines that found no free seat.
    void WriteCrewLines(FILEHANDLE scn);
    // The same lines as texts ReadCrewLine takes ("UMMUCREW ...").
    std::vector<std::string> CrewLines();
    // True when the line was a crew line and its member came on board, or
    // when every seat was taken: such a line is kept for WriteCrewLines.
    bool ReadCrewLine(const char *line);

  private:
    enum class Setup { Never, Failed, Done };
    Setup setup = Setup::Never;
    HMODULE library = nullptr;
    const ummu_functions *addon = nullptr;
    ummu_crew *crew = nullptr;
    int seatLimit = 0;
    double setupTime = 0;               // host system time of InitCrew, s
    bool crewLineSeen = false;          // the first crew line offered empties the crew
    std::vector<std::string> unseated;  // crew lines read while every seat was taken
    char slotName[UMMU_NAME_MAX + 1] = "";
};

#endif
