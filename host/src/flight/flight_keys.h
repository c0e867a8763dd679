// The simulator's own flight keys: the frame hands them the keys the focus
// vessel's module did not take.
#ifndef HWHOST_FLIGHT_KEYS_H
#define HWHOST_FLIGHT_KEYS_H

#include "orbiter_api.h"

namespace hwhost {
struct Vessel;
// After the focus vessel's clbkConsumeDirectKey returned 0; simdt = this frame's step.
void apply_direct_flight_keys(Vessel &v, const char *kstate, double simdt);
// For each buffered key event whose clbkConsumeBufferedKey returned 0.
void apply_buffered_flight_key(Vessel &v, DWORD key, bool down, const char *kstate);
}  // namespace hwhost

#endif  // HWHOST_FLIGHT_KEYS_H
