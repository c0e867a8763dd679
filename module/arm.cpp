// The robotic arm in the arm mode: the grapple attachment follows the tip
// points that the arm's animation moves, and the debug line shows the
// selected joint and its value.
#include <stddef.h>

#include "debug_line.h"
#include "hullwright.h"
#include "text_format.h"
#include "vector.h"

void Hullwright::UpdateArm() {
    if (!armMode || armSelected < 0 || armSelected >= data.general.arm_count) return;
    const kxhdll_arminfo &joint = data.arrays.arm[armSelected];

    // The grapple point, its direction and rotation reference from the tips;
    // tips that coincide (a definition without them) give no direction, and
    // the attachment stays where it is rather than getting NaN.
    const int grapple = data.arrays.arm[0].grap_attach;
    VECTOR3 dir, rot;
    if (grapple != -1 && attachmentHandles.Holds(grapple) &&
        UnitDifference(grapplePoints[0], grapplePoints[1], dir) &&
        UnitDifference(grapplePoints[0], grapplePoints[2], rot)) {
        SetAttachmentParams(attachmentHandles[grapple], grapplePoints[0], dir, rot);
        // The grapple search starts from the record's position.
        kxhdll_attachinfo &point = data.arrays.attach[grapple];
        SetPackedVector(point, offsetof(kxhdll_attachinfo, pos), grapplePoints[0]);
        SetPackedVector(point, offsetof(kxhdll_attachinfo, dir), dir);
        SetPackedVector(point, offsetof(kxhdll_attachinfo, rot), rot);
    }

    if (!animTable.Holds(joint.seq)) return;
    const double p = animTable[joint.seq].position;
    const double value = joint.range_min + p * (joint.range_max - joint.range_min);
    ShowDebugLine(FormatText("Robotic Arm: %s (%.3f)", FieldText(joint.name).c_str(), value));
}
