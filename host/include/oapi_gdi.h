// The Windows drawing calls (GDI) that older modules use on the device
// contexts of panels and MFDs. Windows builds have the real ones; elsewhere a
// headless host has no device context to draw on (oapiGetDC answers null),
// so these accept their arguments and answer Windows' "nothing" values.
#ifndef HW_OAPI_GDI_H
#define HW_OAPI_GDI_H

#include "oapi_win_types.h"

#ifndef _WIN32
typedef void *HGDIOBJ;
typedef const char *LPCTSTR;

#define MAKEINTRESOURCE(i) ((LPCSTR)(UINT_PTR)(WORD)(i))
#define MAKEINTRESOURCEA MAKEINTRESOURCE
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5
#define TRANSPARENT 1
#define OPAQUE 2
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define SRCCOPY 0x00CC0020u
#define WHITE_BRUSH 0
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define FW_NORMAL 400
#define FW_BOLD 700
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1

inline HGDIOBJ SelectObject(HDC, HGDIOBJ) {
    return nullptr;
}
inline BOOL DeleteObject(HGDIOBJ) {
    return FALSE;
}
inline HGDIOBJ GetStockObject(int) {
    return nullptr;
}
inline HPEN CreatePen(int, int, COLORREF) {
    return nullptr;
}
inline HBRUSH CreateSolidBrush(COLORREF) {
    return nullptr;
}
inline HFONT CreateFont(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                        DWORD, LPCSTR) {
    return nullptr;
}
inline HBITMAP LoadBitmap(HINSTANCE, LPCSTR) {
    return nullptr;
}
inline COLORREF SetTextColor(HDC, COLORREF) {
    return 0;
}
inline COLORREF SetBkColor(HDC, COLORREF) {
    return 0;
}
inline int SetBkMode(HDC, int) {
    return 0;
}
inline UINT SetTextAlign(HDC, UINT) {
    return 0;
}
inline BOOL TextOut(HDC, int, int, LPCSTR, int) {
    return FALSE;
}
inline BOOL MoveToEx(HDC, int, int, LPPOINT) {
    return FALSE;
}
inline BOOL LineTo(HDC, int, int) {
    return FALSE;
}
inline BOOL Rectangle(HDC, int, int, int, int) {
    return FALSE;
}
inline BOOL Ellipse(HDC, int, int, int, int) {
    return FALSE;
}
inline BOOL Polygon(HDC, const POINT *, int) {
    return FALSE;
}
inline BOOL Polyline(HDC, const POINT *, int) {
    return FALSE;
}
inline BOOL BitBlt(HDC, int, int, int, int, HDC, int, int, DWORD) {
    return FALSE;
}
#define TextOutA TextOut
#define CreateFontA CreateFont
#define LoadBitmapA LoadBitmap
#endif  // !_WIN32

#endif  // HW_OAPI_GDI_H
