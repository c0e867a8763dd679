// Free functions of the host interface.
#ifndef HW_OAPI_FUNCTIONS_H
#define HW_OAPI_FUNCTIONS_H

#include "oapi_export.h"
#include "oapi_types.h"

// Every declaration below has the simulator's own signature: where it takes
// `char *`, so does this one, so that a module passing a string literal fails
// to compile here as it would against the simulator's headers. InitLib and
// Date2Int are exported (hwhost/control.h declares them for the host's own
// side) but, as in the simulator, declared in no header a module includes.

// ---- Module
typedef void (*CustomFunc)(void *context);
// Registers a command the user can invoke by its label; returns its id (never 0).
OAPIFUNC DWORD oapiRegisterCustomCmd(char *label, char *desc, CustomFunc func, void *context);
OAPIFUNC bool oapiUnregisterCustomCmd(int cmdId);

// Opens dialog template resourceId of the module hDLLInst and sends WM_INITDIALOG
// to msgProc (lParam = context). Returns the dialog's window, or null when the
// template is not found.
OAPIFUNC HWND oapiOpenDialog(HINSTANCE hDLLInst, int resourceId, DLGPROC msgProc,
                             void *context = nullptr);
// Sends WM_DESTROY and closes the dialog (a window that is no open dialog: nothing).
OAPIFUNC void oapiCloseDialog(HWND hDlg);
// What the host does with a message a dialog procedure does not take: 0.
OAPIFUNC INT_PTR oapiDefDialogProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// The context given to oapiOpenDialog.
OAPIFUNC void *oapiGetDialogContext(HWND hDlg);

// ---- Objects
OAPIFUNC OBJHANDLE oapiGetFocusObject();
OAPIFUNC OBJHANDLE oapiSetFocusObject(OBJHANDLE hVessel);  // returns the previous focus
// The vessel interface of an object, or null.
OAPIFUNC VESSEL *oapiGetVesselInterface(OBJHANDLE hVessel);
OAPIFUNC DWORD oapiGetVesselCount();
OAPIFUNC OBJHANDLE oapiGetVesselByIndex(int index);
OAPIFUNC OBJHANDLE oapiGetVesselByName(char *name);  // any letter case
OAPIFUNC void oapiGetObjectName(OBJHANDLE hObj, char *name, int n);
OAPIFUNC void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3 *pos);
OAPIFUNC void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3 *vel);
OAPIFUNC double oapiGetEmptyMass(OBJHANDLE hVessel);
OAPIFUNC void oapiSetEmptyMass(OBJHANDLE hVessel, double mass);
// Creates a vessel of class classname (found through its class configuration
// file) with the given status (version 2). Null when the module refuses it.
OAPIFUNC OBJHANDLE oapiCreateVesselEx(const char *name, const char *classname,
                                      const VESSELSTATUS2 *status);
// Deletes the vessel at the end of the current frame.
OAPIFUNC bool oapiDeleteVessel(OBJHANDLE hVessel);

// ---- Time
OAPIFUNC double oapiGetSimTime();  // s since the start of the run
OAPIFUNC double oapiGetSimStep();  // s, the current frame's step
OAPIFUNC double oapiGetSysTime();  // s of (simulated) wall time since the start
OAPIFUNC double oapiGetSimMJD();   // modified Julian date

// ---- Files and log
// fname is relative to the folder root names under the simulator root; "\" and
// "/" both separate folders. Null when the file cannot be opened.
OAPIFUNC FILEHANDLE oapiOpenFile(const char *fname, FileAccessMode mode, PathRoot root = ROOT);
OAPIFUNC void oapiCloseFile(FILEHANDLE f, FileAccessMode mode);
// Reads item (a "item = value" line, item in any letter case) into string;
// false when absent, string unchanged.
OAPIFUNC bool oapiReadItem_string(FILEHANDLE f, char *item, char *string);
OAPIFUNC bool oapiReadItem_float(FILEHANDLE f, char *item, double &d);
OAPIFUNC bool oapiReadItem_int(FILEHANDLE f, char *item, int &i);
OAPIFUNC void oapiWriteItem_string(FILEHANDLE f, char *item, char *string);
// Appends a line to the log ("Orbiter.log" in the simulator root).
OAPIFUNC void oapiWriteLog(char *line);

// ---- Scenario files (the vessel's block in clbkLoadStateEx / clbkSaveState)
// Next line of the block: leading blanks skipped, cut at ";", trailing blanks and
// CR dropped. False at the block's END (any letter case) or the end of the file.
OAPIFUNC bool oapiReadScenario_nextline(FILEHANDLE scn, char *&line);
// Writes "  ITEM VALUE".
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, char *item, char *string);
OAPIFUNC void oapiWriteScenario_int(FILEHANDLE scn, char *item, int i);
OAPIFUNC void oapiWriteScenario_float(FILEHANDLE scn, char *item, double d);
OAPIFUNC void oapiWriteScenario_vec(FILEHANDLE scn, char *item, const VECTOR3 &vec);

// ---- Meshes
// Loads "Meshes/<fname>.msh" once into the global mesh registry; later calls with
// the same name (any letter case) return the same handle. A missing file still
// gives a handle (an empty mesh), and the miss is logged.
OAPIFUNC MESHHANDLE oapiLoadMeshGlobal(const char *fname);
OAPIFUNC DWORD oapiMeshGroupCount(MESHHANDLE hMesh);

// ---- Virtual cockpit
OAPIFUNC void oapiVCSetNeighbours(int left, int right, int top, int bottom);
OAPIFUNC void oapiVCRegisterHUD(const VCHUDSPEC *desc);
OAPIFUNC void oapiVCRegisterMFD(int mfd, const VCMFDSPEC *desc);

// ---- Display
// The debug line: a 256-character buffer shown under the view; the host shows
// the text up to the first NUL (at most 255 characters).
OAPIFUNC char *oapiDebugString();

#endif  // HW_OAPI_FUNCTIONS_H
