// The sequence engine and the order of the vessel's per-frame step. Every
// moving sequence advances once per frame at its own rate and hands its new
// position to the host; the gear sequence switches the touchdown points when
// it comes to rest at an end. One pass over animTable, no allocation.
#include <math.h>

#include "hullwright.h"
#include "run_state.h"
#include "vector.h"

namespace {

enum RepeatMode { kWrapAround = 1, kBackAndForth = 2 };  // any other value: one-shot

// Wraps into 0..1 (1 excluded); a reverse state moves it forward as well.
void StepWrapAround(AnimEntry &e, double dp) {
    e.position = fmod(e.position + dp, 1.0);
}

// Turns at an end; the part of the step beyond the end is dropped.
void StepBackAndForth(AnimEntry &e, double dp) {
    if (e.state == RunState::Rising) {
        if (e.position + dp > 1.0) {
            e.state = RunState::Falling;
            e.position = 1.0;
        } else {
            e.position += dp;
        }
    } else if (e.position - dp < 0.0) {
        e.state = RunState::Rising;
        e.position = 0.0;
    } else {
        e.position -= dp;
    }
}

// Lands exactly on the end in one frame and rests in the next one it is
// stepped, so the gear switch sees an exact 0.0 or 1.0.
void StepOneShot(AnimEntry &e, double dp) {
    if (e.state == RunState::Falling) {
        if (e.position > 0.0) {
            e.position -= dp;
            if (e.position < 0.0) e.position = 0.0;
        } else {
            e.state = RunState::AtZero;
        }
    } else if (e.position < 1.0) {
        e.position += dp;
        if (e.position > 1.0) e.position = 1.0;
    } else {
        e.state = RunState::AtOne;
    }
}

}  // namespace

void Hullwright::clbkPostStep(double simt, double simdt, double mjd) {
    StepSequences(simdt);
    UpdateArm();
    ShowAttachmentLine();
    // After the arm and attachment lines: in the frame after a mode toggle
    // the line is empty even when a mode is on.
    if (armLineClear || attachLineClear) {
        oapiDebugString()[0] = '\0';
        armLineClear = attachLineClear = 0;
    }
    data.PostStep(simt, simdt, mjd);
}

void Hullwright::StepSequences(double dt) {
    for (int i = 0; i < animTable.Count(); ++i) {
        AnimEntry &e = animTable[i];
        if (!IsMoving(e.state)) continue;
        const double dp = dt * e.speed;
        switch (e.repeat) {
            case kWrapAround:
                StepWrapAround(e, dp);
                break;
            case kBackAndForth:
                StepBackAndForth(e, dp);
                break;
            default:
                StepOneShot(e, dp);
                break;
        }
        SetAnimation(UINT(e.handle), e.position);
        ApplyGearTouchdown(i);
    }
}

// Set 0 (the first touchdown record) at rest at 0, set 1 at rest at 1. The
// comparisons are exact: one-shot sequences land on the ends exactly.
void Hullwright::ApplyGearTouchdown(int index) {
    if (index != data.general.gear_anim || !animTable.Holds(index)) return;
    const AnimEntry &e = animTable[index];
    if (!IsResting(e.state)) return;
    const kxhdll_tdinfo *td = data.arrays.td;
    if (data.general.td_count >= 1 && e.position == 0.0)
        SetTouchdownPoints(V(td[0].pt1), V(td[0].pt2), V(td[0].pt3));
    if (data.general.td_count >= 2 && e.position == 1.0)
        SetTouchdownPoints(V(td[1].pt1), V(td[1].pt2), V(td[1].pt3));
}
