// The module's sources include "orbiter_api.h", our host's interface. Built
// against the simulator's SDK (HULLWRIGHT_SDK_DIR), this folder comes first on
// the include path and that name stands for the SDK's own three headers.
#ifndef HULLWRIGHT_SDK_ORBITER_API_H
#define HULLWRIGHT_SDK_ORBITER_API_H

#include "OrbiterAPI.h"
#include "VesselAPI.h"
#include "DrawAPI.h"

#endif
