// The default lines of a vessel's state in a scenario (default_state.cpp),
// and the line writing they share with the scenario writer.
#ifndef HWHOST_DEFAULT_STATE_H
#define HWHOST_DEFAULT_STATE_H

#include <string>

#include "oapi_math.h"

namespace hwhost {

struct HostFile;

// The lines hold angles in degrees; the host keeps radians.
const double kDeg = 180.0 / 3.14159265358979323846;  // degrees per radian

// "  ITEM VALUE" into a scenario being written (nothing for another file).
void write_line(HostFile *f, const std::string &item, const std::string &value);
// Fixed-point text of a number, never "-0.0000".
std::string fixed(double x, int decimals);
// Three numbers, each times `scale`, as fixed-point texts.
std::string fmt3(const VECTOR3 &v, int decimals, double scale = 1.0);

}  // namespace hwhost

#endif  // HWHOST_DEFAULT_STATE_H
