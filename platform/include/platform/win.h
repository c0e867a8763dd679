// The few Windows calls the system uses. On Windows builds these are the real
// ones from <windows.h>; elsewhere the platform layer provides replacements
// with the same names, signatures and behaviour (paths written with
// backslashes and in any letter case are found as Windows would find them).
#ifndef HW_PLATFORM_WIN_H
#define HW_PLATFORM_WIN_H

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else

#include <stddef.h>
#include <stdint.h>

#if defined(HW_PLATFORM_BUILD)
#define HW_PLATFORM_API __attribute__((visibility("default")))
#else
#define HW_PLATFORM_API
#endif

#define WINAPI
#define CALLBACK

typedef int BOOL;
typedef unsigned int UINT;
typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef unsigned char BYTE;
typedef const char *LPCSTR;
typedef char *LPSTR;
typedef void *LPVOID;
typedef intptr_t INT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t UINT_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;

typedef struct HINSTANCE__ *HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct HWND__ *HWND;
typedef INT_PTR (*FARPROC)(void);
typedef INT_PTR(CALLBACK *DLGPROC)(HWND, UINT, WPARAM, LPARAM);

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define MB_OK 0x00000000u
#define MB_ICONERROR 0x00000010u
#define IDOK 1
#define IDCANCEL 2

#define WM_DESTROY 0x0002
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111

#define LOWORD(l) ((WORD)(((UINT_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((UINT_PTR)(l)) >> 16) & 0xffff))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)(((WORD)(l)) | (((DWORD)(WORD)(h)) << 16)))

#define DLL_PROCESS_ATTACH 1
#define DLL_PROCESS_DETACH 0

#ifdef __cplusplus
extern "C" {
#endif

HW_PLATFORM_API HMODULE LoadLibraryA(LPCSTR name);
HW_PLATFORM_API FARPROC GetProcAddress(HMODULE module, LPCSTR name);
HW_PLATFORM_API BOOL FreeLibrary(HMODULE module);
HW_PLATFORM_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
HW_PLATFORM_API DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback,
                                               LPSTR out, DWORD size, LPCSTR path);

#ifdef __cplusplus
}
#endif

#endif  // _WIN32
#endif  // HW_PLATFORM_WIN_H
