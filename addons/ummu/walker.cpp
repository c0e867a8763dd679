/*
 * Implements the walking member as a vessel and keeps a registry of the walkers that exist. The
 * constructor enters each walker and the destructor removes it, so the crew code can go through
 * them or find one by handle. The member record arrives through SetMember, either from Eject or
 * from a scenario line, and is written back when the state is saved.
 */
#include "walker.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "crew/crew_line.h"

namespace {

std::vector<Walker *> &Registry() {
    static std::vector<Walker *> walkers;
    return walkers;
}

const double kStride = 1.0;  // m per key press

struct Stride {
    DWORD key;
    VECTOR3 step;  // walker frame
};
const Stride kStrides[] = {
    {OAPI_KEY_NUMPAD8, {0, 0, kStride}},
    {OAPI_KEY_NUMPAD2, {0, 0, -kStride}},
    {OAPI_KEY_NUMPAD4, {-kStride, 0, 0}},
    {OAPI_KEY_NUMPAD6, {kStride, 0, 0}},
};

const char kMemberItem[] = "MEMBER";

}  // namespace

const std::vector<Walker *> &Walkers() {
    return Registry();
}

// Null for a handle that is no walker's, which is how Eject notices that no walking vessel was
// made.
Walker *WalkerOf(OBJHANDLE handle) {
    for (Walker *w : Registry())
        if (w->GetHandle() == handle) return w;
    return nullptr;
}

Walker::Walker(OBJHANDLE handle, int fmodel) : VESSEL3(handle, fmodel) {
    memset(&member, 0, sizeof member);
    Registry().push_back(this);
}

Walker::~Walker() {
    auto &r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Walker::clbkSetClassCaps(FILEHANDLE) {
    SetSize(1.0);
    // The constructor zeroed the record, so the mass is 0 until SetMember brings the real weight.
    SetEmptyMass(member.weight);
    SetTouchdownPoints(_V(0, -0.9, 0.2), _V(-0.2, -0.9, -0.2), _V(0.2, -0.9, -0.2));
    AddMesh(oapiLoadMeshGlobal("UMmu\\Walker"));
}

void Walker::SetMember(const ummu_member &m) {
    member = m;
    SetEmptyMass(m.weight);
}

void Walker::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    char item[sizeof kMemberItem];
    memcpy(item, kMemberItem, sizeof item);
    char value[128];
    FormatCrewValue(member, value, sizeof value);
    oapiWriteScenario_string(scn, item, value);
}

void Walker::clbkLoadStateEx(FILEHANDLE scn, void *status) {
    char *line;
    while (oapiReadScenario_nextline(scn, line)) {
        const size_t n = sizeof kMemberItem - 1;
        ummu_member m;
        // A line that fails to parse as a member goes to the default parser like any other.
        if (strncmp(line, kMemberItem, n) == 0 && ParseCrewValue(line + n, m))
            SetMember(m);
        else
            ParseScenarioLineEx(line, status);
    }
}

int Walker::clbkConsumeBufferedKey(DWORD key, bool down, char *) {
    if (!down) return 0;
    for (const Stride &s : kStrides) {
        if (s.key != key) continue;
        VESSELSTATUS2 vs;
        memset(&vs, 0, sizeof vs);
        vs.version = 2;
        GetStatusEx(&vs);
        VECTOR3 step;
        // The step follows the walker's own attitude; rpos needs it in global axes.
        GlobalRot(s.step, step);
        vs.rpos = vs.rpos + step;
        DefSetStateEx(&vs);
        return 1;
    }
    return 0;
}

DLLCLBK VESSEL *ovcInit(OBJHANDLE handle, int fmodel) {
    return new Walker(handle, fmodel);
}

DLLCLBK void ovcExit(VESSEL *vessel) {
    delete static_cast<Walker *>(vessel);
}
