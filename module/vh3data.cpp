#include "vh3data.h"

#include <stdio.h>
#include <string.h>

#include "crew_manager.h"
#include "payload/payload.h"
#include "text.h"

namespace {
char kPayloadItem[] = "CURRENT_PAYLOAD";  // a `char *` item of the simulator
}

VH3Data::VH3Data() {
    memset(&general, 0, sizeof general);
    memset(&data, 0, sizeof data);
}

// Payloads go first, then the crew manager; the reader's blocks behind
// `data` belong to the reader's allocator and are never freed here.
VH3Data::~VH3Data() {
    payloads.clear();
    crew.reset();
}

void VH3Data::LoadDefinition(VESSEL *vessel, const char *path, make_vessel_fn reader) {
    // The module creates no vessel without a bound reader; a null entry
    // leaves the records empty rather than calling through null.
    if (reader) reader(&general, &data, path, vessel->GetName());
    // The [PAYLOAD_n] and [UMMU] sections of the same file are read here
    // once payloads and crew are built; until then the payload list stays
    // empty and the vessel has no crew manager.
}

void VH3Data::ShowPayloads() {
    // Drawing payloads comes with the payload sections; the list is empty.
}

bool VH3Data::ReadScenarioLine(const char *line) {
    if (StartsWithNoCase(line, kPayloadItem)) {
        int value = 0;
        if (sscanf(line + sizeof kPayloadItem - 1, "%d", &value) == 1) releasedCount = value;
        // Taken as unsigned: a negative count means "all released" as well.
        const size_t count = static_cast<uint32_t>(releasedCount);
        if (count > payloads.size()) releasedCount = static_cast<int32_t>(payloads.size());
        // Released payloads are taken off the vessel here once payloads can
        // be drawn; the list is empty until then.
        return true;
    }
    if (crew) return crew->ReadCrewLine(line);
    return false;
}

void VH3Data::WriteScenarioLines(FILEHANDLE scn) {
    char value[32];
    snprintf(value, sizeof value, "%d", releasedCount);
    oapiWriteScenario_string(scn, kPayloadItem, value);
    if (crew) crew->WriteCrewLines(scn);
}

void VH3Data::PostStep(double simt, double simdt, double mjd) {
    if (crew) crew->PostStep(simt, simdt, mjd);
}

void VH3Data::DrawCrewHud(oapi::Sketchpad *skp) {
    if (crew) crew->DrawCrewHud(skp);
}

void VH3Data::EjectCrewBySlot(int slot) {
    if (crew) crew->EjectCrewBySlot(slot);
}

void VH3Data::ReleaseNextPayload() {
    // Releasing comes with the payload sections; the list is empty.
}
