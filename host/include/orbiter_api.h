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

#include "oapi_export.h"
#include "oapi_flight.h"
#include "oapi_flight_types.h"
#include "oapi_functions.h"
#include "oapi_keys.h"
#include "oapi_math.h"
#include "oapi_sketchpad.h"
#include "oapi_transform.h"
#include "oapi_types.h"
#include "oapi_vessel.h"

#endif  // HW_ORBITER_API_H
