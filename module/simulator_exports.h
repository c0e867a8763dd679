// Calls the simulator's executable exports but no header of its SDK (nor of
// our host) declares: a module that calls them declares them itself.
#ifndef HULLWRIGHT_SIMULATOR_EXPORTS_H
#define HULLWRIGHT_SIMULATOR_EXPORTS_H

#include "orbiter_api.h"

// "Mmm dd yyyy" -> the simulator's version number of that date. The module's
// version is computed by the simulator itself, so that it is always in the
// simulator's own encoding.
OAPIFUNC int Date2Int(char *date);
// The simulator's side of a module's attach step (the simulator build's DllMain).
OAPIFUNC void InitLib(HINSTANCE hModule);

#endif
