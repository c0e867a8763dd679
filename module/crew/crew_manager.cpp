/*
 * Turns the UMMU section of a definition into calls on the crew client, then passes per-frame,
 * HUD, ejection and scenario requests on to it. ReadCrewSection has to run first: it alone sets
 * the client up, and it stores the seat limit that the HUD and ejection test. Without a MAXSEATS
 * value, or with zero, the client is never opened and the forwarded calls find an empty crew.
 */
#include "crew/crew_manager.h"

#include <stdio.h>
#include <stdlib.h>

#include "definition_values.h"

namespace {

const char kSection[] = "UMMU";
const char kAddonName[] = "Hullwright";  // how the client names us in its notices

// HUD rows: x, first y and line spacing in pixels.
const int kHudX = 5;
const int kHudTop = 150;
const int kHudLine = 18;

}  // namespace

bool CrewManager::ReadCrewSection(const char *path) {
    return ReadCrewSection(DefinitionFile(path));
}

bool CrewManager::ReadCrewSection(const DefinitionFile &file) {
    const std::string seats = file.Value(kSection, "MAXSEATS", nullptr);
    if (seats.empty()) return false;
    // Text that is no number gives 0 here, so it leaves the crew inactive just as a written 0
    // does.
    seatLimit = atoi(seats.c_str());
    if (seatLimit == 0) return true;  // inactive: the client is never set up

    // The result needs no test: after a failed set-up the client's calls below do nothing.
    client.InitCrew(vessel->GetHandle());
    const VECTOR3 c = VectorValue(file.Value(kSection, "AIRLOCK_POSITION", "(0,0,0)"));
    const VECTOR3 s = VectorValue(file.Value(kSection, "AIRLOCK_SIZE", "(1,1,1)"));
    // Centre and full size become two corners: centre 2 with size 1 spans 1.5 to 2.5.
    double low[3] = {c.x - s.x / 2, c.y - s.y / 2, c.z - s.z / 2};
    double high[3] = {c.x + s.x / 2, c.y + s.y / 2, c.z + s.z / 2};
    for (int i = 0; i < 3; ++i)
        if (high[i] < low[i]) {  // a negative size: the corners change places
            const double t = low[i];
            low[i] = high[i];
            high[i] = t;
        }
    client.DefineAirlock(1, static_cast<float>(low[0]), static_cast<float>(high[0]),
                         static_cast<float>(low[1]), static_cast<float>(high[1]),
                         static_cast<float>(low[2]), static_cast<float>(high[2]));
    client.SetSeatLimit(seatLimit);
    client.SetEvaPose(VectorValue(file.Value(kSection, "EVA_POS", "(0,0,0)")),
                      VectorValue(file.Value(kSection, "EVA_ROT", "(0,0,0)")));
    return true;
}

void CrewManager::PostStep(double, double, double) {
    client.ProcessReturningMembers();
    client.ShowVersionNotice(kAddonName);
}

void CrewManager::DrawCrewHud(oapi::Sketchpad *skp) {
    if (seatLimit == 0 || !skp) return;
    char text[256];
    int row = 0;
    auto line = [&](int n) {
        // snprintf returns the uncut length, so a longer text counts as 255 characters and an
        // error as none.
        const int most = static_cast<int>(sizeof text) - 1;  // a cut text has its NUL at most
        skp->Text(kHudX, kHudTop + kHudLine * row++, text, n < 0 ? 0 : n > most ? most : n);
    };
    line(snprintf(text, sizeof text, "Crew limit %d", seatLimit));
    const int count = client.CrewCount();
    line(snprintf(text, sizeof text, "Crew on board %d", count));
    line(snprintf(text, sizeof text, "Alt+num to kick out"));
    for (int i = 0; i < count; ++i)
        line(snprintf(text, sizeof text, "%d. %s", i, client.CrewNameBySlot(i)));
}

void CrewManager::EjectCrewBySlot(int slot) {
    if (slot < seatLimit) client.EjectMember(client.CrewNameBySlot(slot));
}

void CrewManager::WriteCrewLines(FILEHANDLE scn) {
    client.WriteCrewLines(scn);
}

bool CrewManager::ReadCrewLine(const char *line) {
    return client.ReadCrewLine(line);
}
