// Two calls the host exports, as the simulator's executable does, but that no
// header a module includes declares: a module that calls them declares them
// itself with the same signatures (module/simulator_exports.h).
#ifndef HWHOST_EXPORTS_H
#define HWHOST_EXPORTS_H

#include "oapi_export.h"
#include "oapi_types.h"

// The library's attach step: the host calls it itself right after loading a
// module, before InitModule (in the simulator a module's DllMain calls it).
OAPIFUNC void InitLib(HINSTANCE hModule);
// "Mmm dd yyyy" (as __DATE__ writes it) -> yymmdd: "Aug 30 2010" gives 100830.
// A text that is no such date gives 0.
OAPIFUNC int Date2Int(char *date);

#endif  // HWHOST_EXPORTS_H
