// The Windows types the simulator's interface names beyond the platform
// layer's (device contexts, bitmaps, rectangles, colours). Windows builds
// have them from <windows.h>; elsewhere they are declared here, as plain
// records and opaque handles, so that a module's drawing code compiles.
#ifndef HW_OAPI_WIN_TYPES_H
#define HW_OAPI_WIN_TYPES_H

#include "platform/win.h"

#ifndef _WIN32
#include <stdint.h>

typedef int32_t LONG;
typedef int16_t SHORT;
typedef void *HANDLE;
typedef DWORD COLORREF;
typedef struct HDC__ *HDC;
typedef struct HBITMAP__ *HBITMAP;
typedef struct HFONT__ *HFONT;
typedef struct HPEN__ *HPEN;
typedef struct HBRUSH__ *HBRUSH;
typedef struct HICON__ *HICON;
typedef HICON HCURSOR;
typedef struct HMENU__ *HMENU;

typedef struct tagRECT {
    LONG left, top, right, bottom;
} RECT, *LPRECT;

typedef struct tagPOINT {
    LONG x, y;
} POINT, *LPPOINT;

#define RGB(r, g, b) \
    ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)((c)&0xff))
#define GetGValue(c) ((BYTE)(((c) >> 8) & 0xff))
#define GetBValue(c) ((BYTE)(((c) >> 16) & 0xff))

#endif  // !_WIN32

inline RECT _R(int left, int top, int right, int bottom) {
    RECT r = {left, top, right, bottom};
    return r;
}

#endif  // HW_OAPI_WIN_TYPES_H
