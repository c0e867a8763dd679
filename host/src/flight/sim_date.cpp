// The scenario's Date line: the date at the run's start, in any of the
// simulator's three forms.
#include <cmath>
#include <cstdio>

#include "flight/flight.h"
#include "platform/ascii.h"

namespace hwhost {

bool date_line_mjd(const std::string &line, double &mjd) {
    char form[8] = {};
    double x;
    if (std::sscanf(line.c_str(), " %*[Dd]%*[Aa]%*[Tt]%*[Ee] %7s %lf", form, &x) != 2 ||
        !std::isfinite(x))
        return false;
    std::string f = hw::ascii_uppered(form);
    if (f == "MJD")
        mjd = x;
    else if (f == "JD")
        mjd = x - 2400000.5;
    else if (f == "JE")  // Julian epoch: years of 365.25 days from J2000
        mjd = 51544.5 + 365.25 * (x - 2000);
    else
        return false;
    return true;
}

}  // namespace hwhost
