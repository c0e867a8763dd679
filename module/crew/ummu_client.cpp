#include "crew/ummu_client.h"

#include <stdio.h>
#include <string.h>

#include "crew/crew_line.h"
#include "text_format.h"

namespace {

const char kAddonFile[] = "modules\\UMmu.dll";
const char kCrewItem[] = "UMMUCREW";
const int kCurrentVersion = 200;     // 2.00: older add-ons get the update notice
const double kNoticeSeconds = 20.0;  // host system time after set-up
const size_t kDebugLine = 256;       // the host's debug line, with its NUL

}  // namespace

UmmuClient::~UmmuClient() {
    // The crew closes first, because its close function is reached through the add-on's table and
    // needs the library still loaded.
    if (crew) addon->close(crew);
    if (library) FreeLibrary(library);
}

int UmmuClient::InitCrew(OBJHANDLE vessel) {
    // Failed stands until the last step succeeds, so every early return below leaves the right
    // state. A repeated call reuses a library and crew already held.
    setup = Setup::Failed;
    setupTime = oapiGetSysTime();
    if (!library) library = LoadLibraryA(kAddonFile);
    if (!library) return 0;
    const auto entry = reinterpret_cast<ummu_interface_fn>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, UMMU_INTERFACE_EXPORT)));
    addon = entry ? entry(UMMU_VERSION) : nullptr;
    if (!addon) return 0;
    if (!crew) crew = addon->open(vessel);
    if (!crew) return 0;
    setup = Setup::Done;
    return 1;
}

int UmmuClient::DefineAirlock(int open, float xMin, float xMax, float yMin, float yMax, float zMin,
                              float zMax) {
    if (setup != Setup::Done) return 0;
    const float box[6] = {xMin, xMax, yMin, yMax, zMin, zMax};
    addon->define_airlock(crew, open, box);
    return 1;
}

int UmmuClient::SetSeatLimit(int limit) {
    if (setup != Setup::Done) return 0;
    // Kept here as well, since ReadCrewLine compares the crew count with it before boarding
    // anyone.
    seatLimit = limit;
    addon->set_seat_limit(crew, limit);
    return 1;
}

int UmmuClient::SetEvaPose(const VECTOR3 &pos, const VECTOR3 &rot) {
    if (setup != Setup::Done) return 0;
    addon->set_eva_pose(crew, &pos, &rot);
    return 1;
}

int UmmuClient::ProcessReturningMembers() {
    return setup == Setup::Done ? addon->process_returning(crew) : 0;
}

void UmmuClient::ShowVersionNotice(const char *addonName) {
    char *line = oapiDebugString();
    if (setup == Setup::Never) {
        snprintf(line, kDebugLine, "%s: the UMmu crew add-on was never set up: no crew on board",
                 addonName);
    } else if (setup == Setup::Failed) {
        snprintf(line, kDebugLine,
                 "%s: the UMmu crew add-on (%s) is not installed or failed: no crew on board",
                 addonName, kAddonFile);
    } else if (addon->version < kCurrentVersion && oapiGetSysTime() - setupTime < kNoticeSeconds) {
        // The version counts hundredths: 105 is shown as 1.05.
        snprintf(line, kDebugLine,
                 "%s asks you to update the UMmu crew add-on to version 2.0 or later "
                 "(installed: %d.%02d)",
                 addonName, addon->version / 100, addon->version % 100);
    }
}

int UmmuClient::CrewCount() const {
    return setup == Setup::Done ? addon->count(crew) : 0;
}

const char *UmmuClient::CrewNameBySlot(int slot) {
    ummu_member m;
    slotName[0] = '\0';
    if (setup == Setup::Done && addon->member(crew, slot, &m))
        snprintf(slotName, sizeof slotName, "%s", m.name);
    return slotName;
}

int UmmuClient::EjectMember(const char *name) {
    return setup == Setup::Done ? addon->eject(crew, name) : 0;
}

void UmmuClient::WriteCrewLines(FILEHANDLE scn) {
    char item[sizeof kCrewItem];
    memcpy(item, kCrewItem, sizeof item);
    char value[64];
    ummu_member m;
    for (int slot = 0; setup == Setup::Done && addon->member(crew, slot, &m); ++slot) {
        FormatCrewValue(m, value, sizeof value);
        oapiWriteScenario_string(scn, item, value);
    }
    // After the crew on board: written before it, they would board first at
    // the next load and leave one of the crew out instead.
    for (const std::string &line : unseated) {
        std::string rest = hw::ascii_trim(line.substr(sizeof kCrewItem - 1));
        oapiWriteScenario_string(scn, item, &rest[0]);
    }
}

std::vector<std::string> UmmuClient::CrewLines() {
    std::vector<std::string> lines;
    char value[64];
    ummu_member m;
    for (int slot = 0; setup == Setup::Done && addon->member(crew, slot, &m); ++slot) {
        FormatCrewValue(m, value, sizeof value);
        lines.push_back(std::string(kCrewItem) + " " + value);
    }
    lines.insert(lines.end(), unseated.begin(), unseated.end());
    return lines;
}

bool UmmuClient::ReadCrewLine(const char *line) {
    if (setup != Setup::Done) return false;
    if (!crewLineSeen) {
        // The crew comes from the scenario alone.
        crewLineSeen = true;
        addon->clear(crew);
        unseated.clear();
    }
    if (!hw::ascii_starts_with(line, kCrewItem)) return false;
    if (addon->count(crew) >= seatLimit) {
        unseated.push_back(line);  // kept, and written back after the crew on board
        return true;
    }
    ummu_member m;
    if (!ParseCrewValue(line + sizeof kCrewItem - 1, m)) return false;
    return addon->board(crew, &m) != 0;
}
