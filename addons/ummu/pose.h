// Orientation angles of a vessel status record, as the simulator reads them:
// (a, b, c) in rad give R = X(a) Y(b) Z(c), turning vessel-frame vectors into
// the global frame.
#ifndef UMMU_POSE_H
#define UMMU_POSE_H

#include "orbiter_api.h"

MATRIX3 RotationOfAngles(const VECTOR3 &a);
VECTOR3 AnglesOfRotation(const MATRIX3 &R);

#endif
