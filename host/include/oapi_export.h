// Export macros of the host interface.
//   OAPIFUNC marks what the host library (hwhost) offers to modules.
//   DLLCLBK marks a module's own entry points (InitModule, ovcInit, ...), which
//   the host finds by name, so they are unmangled and visible.
#ifndef HW_OAPI_EXPORT_H
#define HW_OAPI_EXPORT_H

#if defined(_WIN32)
#if defined(HW_HOST_BUILD)
#define OAPIFUNC __declspec(dllexport)
#else
#define OAPIFUNC __declspec(dllimport)
#endif
#define DLLCLBK extern "C" __declspec(dllexport)
#else
#define OAPIFUNC __attribute__((visibility("default")))
#define DLLCLBK extern "C" __attribute__((visibility("default")))
#endif

// The simulator's names for the two directions, which modules use too.
#if defined(_WIN32)
#define DLLEXPORT __declspec(dllexport)
#define DLLIMPORT __declspec(dllimport)
#else
#define DLLEXPORT __attribute__((visibility("default")))
#define DLLIMPORT
#endif

#endif  // HW_OAPI_EXPORT_H
