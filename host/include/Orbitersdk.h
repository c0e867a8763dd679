// The simulator's header name Orbitersdk.h: a module that includes it gets the
// host's whole interface.
#include "orbiter_api.h"
