// Grappling and releasing at an attachment point, and the attachment debug line.
#include "hullwright.h"

void Hullwright::GrappleOrRelease(int) {
    // Filled in by the attachment work; until then nothing is grappled.
}

void Hullwright::ShowAttachmentLine() {
    // Filled in by the attachment work; until then no line is written.
}
