// Stand-in of the 2016 edition's VesselAPI.h (see OrbiterAPI.h here).
#ifndef STANDIN_2016_VESSELAPI_H
#define STANDIN_2016_VESSELAPI_H
#include "OrbiterAPI.h"
#endif
