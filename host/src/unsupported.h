// Calls of the simulator's interface that the host accepts without acting
// on them, each written once in a table line:
//   HW_HEADLESS: what a headless host cannot show (drawing, panels, the
//     camera, textures): it answers the simulator's "nothing" value.
//   HW_NOT_YET: what the host does not support yet: it also logs the call's
//     name, once per run, so that a module author sees what did not happen.
// Parameters are given by type only: the bodies use none of them.
#ifndef HWHOST_UNSUPPORTED_H
#define HWHOST_UNSUPPORTED_H

#include "orbiter_api.h"

namespace hwhost {
// Logs "not supported by this host yet: NAME" the first time of the run.
void not_supported_yet(const char *name);
}  // namespace hwhost

#define HW_HEADLESS(ret, name, params, ...) \
    OAPIFUNC ret name params {              \
        return __VA_ARGS__;                 \
    }
#define HW_NOT_YET(ret, name, params, ...)  \
    OAPIFUNC ret name params {              \
        ::hwhost::not_supported_yet(#name); \
        return __VA_ARGS__;                 \
    }
// Members: qual is const or nothing.
#define HW_HEADLESS_MEMBER(cls, ret, name, params, qual, ...) \
    ret cls::name params qual {                               \
        return __VA_ARGS__;                                   \
    }
#define HW_NOT_YET_MEMBER(cls, ret, name, params, qual, ...) \
    ret cls::name params qual {                              \
        ::hwhost::not_supported_yet(#cls "::" #name);        \
        return __VA_ARGS__;                                  \
    }

#endif  // HWHOST_UNSUPPORTED_H
