// The robotic arm's per-frame update: its grapple point and debug line.
#include "hullwright.h"

void Hullwright::UpdateArm() {
    // Filled in by the robotic-arm work; until then the arm does nothing here.
}
