#include "vh3data.h"

#include <stdio.h>
#include <string.h>

#include "crew/crew_manager.h"
#include "definition_values.h"
#include "payload/payload.h"
#include "text_format.h"

namespace {
char kPayloadItem[] = "CURRENT_PAYLOAD";  // a `char *` item of the simulator
}

VH3Data::VH3Data() {
    memset(&general, 0, sizeof general);
    memset(&arrays, 0, sizeof arrays);
}

// Payloads go first, then the crew manager; the reader's blocks behind
// `arrays` belong to the reader's allocator and are never freed here.
VH3Data::~VH3Data() {
    payloads.clear();
    crew.reset();
}

void VH3Data::LoadDefinition(VESSEL *vessel, const char *path, make_vessel_fn reader) {
    // The module creates no vessel without a bound reader; a null entry
    // leaves the records empty rather than calling through null.
    if (reader) reader(&general, &arrays, path, vessel->GetName());
    const DefinitionFile file(path);  // read once for every section below
    // A gap in the section numbers ends the list.
    for (int n = 0;; ++n) {
        auto payload = std::make_unique<Payload>(vessel);
        if (!payload->ReadSection(file, n)) break;
        payloads.push_back(std::move(payload));
    }
    crew = std::make_unique<CrewManager>(vessel);
    if (!crew->ReadCrewSection(file)) crew.reset();
}

void VH3Data::ShowPayloads() {
    for (auto &payload : payloads) payload->Show();
}

void VH3Data::DropPayloadsAndCrew() {
    for (auto &payload : payloads) payload->Hide();  // a released one is hidden already
    payloads.clear();
    crew.reset();
    releasedCount = 0;
}

void VH3Data::ReleaseNextPayload() {
    if (static_cast<size_t>(releasedCount) >= payloads.size()) return;
    Payload &next = *payloads[static_cast<size_t>(releasedCount)];
    if (next.Release()) ++releasedCount;  // a payload that stayed aboard is the next again
}

bool VH3Data::ReadScenarioLine(const char *line) {
    if (hw::ascii_starts_with(line, kPayloadItem)) {
        int value = releasedCount;
        sscanf(line + sizeof kPayloadItem - 1, "%d", &value);
        // Taken as unsigned: a negative count means "all released" as well.
        size_t count = static_cast<uint32_t>(value);
        if (count > payloads.size()) count = payloads.size();
        // Payloads that left never come back: a later line with a smaller
        // count would let J release one of them a second time.
        if (count < static_cast<size_t>(releasedCount)) count = static_cast<size_t>(releasedCount);
        releasedCount = static_cast<int32_t>(count);
        // Only payloads still carried are hidden: a second count line must
        // not delete meshes or subtract a mass twice.
        for (size_t i = 0; i < count; ++i) payloads[i]->Hide();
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

std::vector<std::string> VH3Data::StateLines() {
    std::vector<std::string> lines{std::string(kPayloadItem) + " " + std::to_string(releasedCount)};
    if (crew) {
        std::vector<std::string> members = crew->CrewLines();
        lines.insert(lines.end(), members.begin(), members.end());
    }
    return lines;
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
