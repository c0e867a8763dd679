// The host interface a vessel module compiles against: vectors and matrices,
// handles and records, key codes, mesh group transforms, the sketchpad, the
// vessel classes and the free oapi functions.
//
// A module exports, with DLLCLBK:
//   void InitModule(HINSTANCE hModule);          after the module is loaded
//   void ExitModule(HINSTANCE hModule);          before it is unloaded
//   VESSEL *ovcInit(OBJHANDLE hw_handle_, int fm);  per vessel; null refuses it
//   void ovcExit(VESSEL *vessel);                per vessel, at its end
#ifndef HW_ORBITER_API_H
#define HW_ORBITER_API_H

// What the simulator's headers bring in with them, and module sources rely on
// (streams, the C library's mathematics, strings and formatting, vectors).
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "oapi_camera_mode.h"
#include "oapi_constants.h"
#include "oapi_display.h"
#include "oapi_export.h"
#include "oapi_flight.h"
#include "oapi_flight_types.h"
#include "oapi_functions.h"
#include "oapi_gdi.h"
#include "oapi_keys.h"
#include "oapi_lights.h"
#include "oapi_math.h"
#include "oapi_mfd.h"
#include "oapi_module.h"
#include "oapi_records.h"
#include "oapi_sketchpad.h"
#include "oapi_transform.h"
#include "oapi_types.h"
#include "oapi_vessel.h"
#include "oapi_win_types.h"

// A module source that defines ORBITER_MODULE before the interface gets the
// simulator's ModuleDate export, the build date of the module.
#if defined(ORBITER_MODULE) && !defined(HW_MODULE_DATE_DEFINED)
#define HW_MODULE_DATE_DEFINED
DLLCLBK char *ModuleDate() {
    return (char *)__DATE__;
}
#endif

#endif  // HW_ORBITER_API_H
