// Run states of an animation sequence. The numbers are what scenario files
// store ("SEQ n" lines), so they never change.
#ifndef HULLWRIGHT_RUN_STATE_H
#define HULLWRIGHT_RUN_STATE_H

#include <stdint.h>

namespace RunState {
constexpr int32_t Rising = 1;    // moving toward 1
constexpr int32_t Falling = -1;  // moving toward 0
constexpr int32_t AtOne = 2;     // at rest after reaching 1, or stopped by a key
constexpr int32_t AtZero = -2;   // at rest after reaching 0; the state after assembly
constexpr int32_t Held = 0;      // an arm joint whose keys are not pressed this frame
}  // namespace RunState

// One of the five states (a scenario line may say any number).
inline bool IsRunState(int32_t state) {
    return state >= RunState::AtZero && state <= RunState::AtOne;
}

// Only the two moving states are stepped; any other value rests.
inline bool IsMoving(int32_t state) {
    return state == RunState::Rising || state == RunState::Falling;
}

// At rest at either end (or stopped).
inline bool IsResting(int32_t state) {
    return state == RunState::AtOne || state == RunState::AtZero;
}

// A word for a state, for tools that show sequences ("" for a value outside the five).
inline const char *RunStateName(int32_t state) {
    switch (state) {
        case RunState::Rising:
            return "moving toward 1";
        case RunState::Falling:
            return "moving toward 0";
        case RunState::AtOne:
            return "at rest at 1 or stopped";
        case RunState::AtZero:
            return "at rest at 0";
        case RunState::Held:
            return "held";
        default:
            return "";
    }
}

#endif
