// The default lines of a vessel's state in a scenario (see scenario_write.cpp
// for the list), shared by their writer and their parser.
#ifndef HWHOST_DEFAULT_STATE_H
#define HWHOST_DEFAULT_STATE_H

namespace hwhost {

// The lines hold angles in degrees; the host keeps radians.
const double kDeg = 180.0 / 3.14159265358979323846;  // degrees per radian

}  // namespace hwhost

#endif  // HWHOST_DEFAULT_STATE_H
