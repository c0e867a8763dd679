// The crew add-on: each vessel's members, seats, airlock and EVA pose, and
// the moves between a vessel and its walking members.
#include <stdio.h>
#include <string.h>

#include <vector>

#include "pose.h"
#include "ummu/ummu_api.h"
#include "walker.h"

// Keeps one record per vessel that opened a crew and serves it through the function table that
// ummu_interface hands out. Boarding and leaving change the member list and the vessel's empty
// mass together. Eject turns a member into a walking vessel at the EVA pose; ProcessReturning
// turns walkers inside the open airlock back into members. A new crew has no seats and a closed
// airlock, so the seat limit must be set before anyone boards and the airlock opened before anyone
// returns.
struct ummu_crew {
    OBJHANDLE vessel;
    std::vector<ummu_member> members;  // in boarding order: slot i is members[i]
    int seatLimit = 0;
    bool airlockOpen = false;
    VECTOR3 boxLow{0, 0, 0}, boxHigh{0, 0, 0};  // vessel frame, m
    VECTOR3 evaPos{0, 0, 0}, evaRot{0, 0, 0};   // m; rad
};

namespace {

VESSEL *CarrierOf(const ummu_crew *crew) {
    return oapiGetVesselInterface(crew->vessel);
}

// A negative kg takes weight off; without a vessel interface the change is dropped.
void AddMass(const ummu_crew *crew, double kg) {
    if (VESSEL *v = CarrierOf(crew)) v->SetEmptyMass(v->GetEmptyMass() + kg);
}

bool InAirlock(const ummu_crew *crew, OBJHANDLE walker) {
    VESSEL *v = CarrierOf(crew);
    if (!v) return false;
    VECTOR3 global, local;
    oapiGetGlobalPos(walker, &global);
    v->Global2Local(global, local);
    return local.x >= crew->boxLow.x && local.x <= crew->boxHigh.x && local.y >= crew->boxLow.y &&
           local.y <= crew->boxHigh.y && local.z >= crew->boxLow.z && local.z <= crew->boxHigh.z;
}

// A vessel name for the walking member: the member's name with "_" for each
// blank (scenario files cut names at blanks), numbered when it is taken.
void WalkerName(const ummu_member &m, char *out, size_t size) {
    char base[UMMU_NAME_MAX + 1];
    snprintf(base, sizeof base, "%s", m.name);
    for (char *c = base; *c; ++c)
        if (*c == ' ') *c = '_';
    snprintf(out, size, "%s", base);
    // Tries names until one is free: "Jo Ann" gives Jo_Ann, then Jo_Ann_2, Jo_Ann_3. Eject's
    // 41-byte buffer holds the longest case: 25 characters, "_", ten digits and the NUL, 37 bytes.
    for (int n = 2; oapiGetVesselByName(out); ++n) snprintf(out, size, "%s_%d", base, n);
}

ummu_crew *Open(OBJHANDLE vessel) {
    if (!oapiGetVesselInterface(vessel)) return nullptr;
    ummu_crew *crew = new ummu_crew;
    crew->vessel = vessel;
    return crew;
}

// Leaves the vessel's empty mass as it is; Clear is what takes the members' weight off.
void Close(ummu_crew *crew) {
    delete crew;
}

void DefineAirlock(ummu_crew *crew, int open, const float box[6]) {
    crew->airlockOpen = open != 0;
    // The box comes as min/max pairs per axis: {-1, 1, 0, 2, 3, 5} gives low (-1, 0, 3) and high
    // (1, 2, 5).
    crew->boxLow = _V(box[0], box[2], box[4]);
    crew->boxHigh = _V(box[1], box[3], box[5]);
}

void SetSeatLimit(ummu_crew *crew, int limit) {
    crew->seatLimit = limit < 0 ? 0 : limit;
    // The last to board go first: with five on board, a limit of 2 drops slots 4, 3 and 2.
    while (static_cast<int>(crew->members.size()) > crew->seatLimit) {
        AddMass(crew, -crew->members.back().weight);
        crew->members.pop_back();
    }
}

void SetEvaPose(ummu_crew *crew, const VECTOR3 *pos, const VECTOR3 *rot) {
    crew->evaPos = *pos;
    crew->evaRot = *rot;
}

int Count(const ummu_crew *crew) {
    return static_cast<int>(crew->members.size());
}

int Member(const ummu_crew *crew, int slot, ummu_member *out) {
    if (slot < 0 || slot >= Count(crew)) return 0;
    *out = crew->members[static_cast<size_t>(slot)];
    return 1;
}

int Board(ummu_crew *crew, const ummu_member *m) {
    if (Count(crew) >= crew->seatLimit) return 0;
    ummu_member copy = *m;
    // Ends both texts inside their arrays, since Eject later runs strcmp over the name.
    copy.name[UMMU_NAME_MAX] = copy.function[UMMU_FUNCTION_MAX] = '\0';
    crew->members.push_back(copy);
    AddMass(crew, copy.weight);
    return 1;
}

void Clear(ummu_crew *crew) {
    for (const ummu_member &m : crew->members) AddMass(crew, -m.weight);
    crew->members.clear();
}

int Eject(ummu_crew *crew, const char *name) {
    VESSEL *v = CarrierOf(crew);
    if (!v || !name) return 0;
    size_t slot = 0;
    while (slot < crew->members.size() && strcmp(crew->members[slot].name, name) != 0) ++slot;
    if (slot == crew->members.size()) return 0;
    // A copy, because the erase below destroys the list's entry while its weight is still needed.
    const ummu_member m = crew->members[slot];

    VESSELSTATUS2 vs;
    memset(&vs, 0, sizeof vs);
    vs.version = 2;
    v->GetStatusEx(&vs);
    VECTOR3 offset;
    v->GlobalRot(crew->evaPos, offset);
    vs.rpos = vs.rpos + offset;
    // The right-hand factor acts first: the EVA turn is applied in the vessel's frame, then the
    // vessel's attitude carries it into the global frame. Swapping the two would give another
    // attitude.
    vs.arot = AnglesOfRotation(mul(RotationOfAngles(vs.arot), RotationOfAngles(crew->evaRot)));
    vs.vrot = _V(0, 0, 0);
    vs.status = 0;
    char walkerName[UMMU_NAME_MAX + 16];
    WalkerName(m, walkerName, sizeof walkerName);
    Walker *w = WalkerOf(oapiCreateVesselEx(walkerName, UMMU_WALKER_CLASS, &vs));
    if (!w) return 0;  // no walking vessel: the member stays on board
    w->SetMember(m);
    w->leaving = crew->vessel;
    crew->members.erase(crew->members.begin() + static_cast<long>(slot));
    AddMass(crew, -m.weight);
    return 1;
}

int ProcessReturning(ummu_crew *crew) {
    if (!crew->airlockOpen) return 0;
    int taken = 0;
    for (Walker *w : Walkers()) {
        if (Count(crew) >= crew->seatLimit) break;
        if (w->boarded) continue;
        const bool inside = InAirlock(crew, w->GetHandle());
        if (w->leaving == crew->vessel) {
            if (!inside) w->leaving = nullptr;  // out once: the way back is open
            continue;
        }
        if (!inside || !Board(crew, &w->member)) continue;
        // The walker stays in the list until its vessel goes, so this mark keeps any crew from
        // boarding it a second time.
        w->boarded = true;
        oapiDeleteVessel(w->GetHandle());
        ++taken;
    }
    return taken;
}

// Filled by position, so the order must match ummu_functions. Close and Clear have the same
// signature: swapping them would still compile.
const ummu_functions kFunctions = {
    UMMU_VERSION, Open,   Close, DefineAirlock, SetSeatLimit, SetEvaPose,
    Count,        Member, Board, Clear,         Eject,        ProcessReturning,
};

}  // namespace

DLLCLBK const ummu_functions *ummu_interface(int client_version) {
    return client_version > 0 ? &kFunctions : nullptr;
}
