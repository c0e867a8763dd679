// Free functions of the host interface.
#ifndef HW_OAPI_FUNCTIONS_H
#define HW_OAPI_FUNCTIONS_H

#include "oapi_export.h"
#include "oapi_records.h"
#include "oapi_types.h"

class CELBODY;
namespace oapi {
class Module;
}  // namespace oapi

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
// file) with the given status (a VESSELSTATUS2). Null when the module refuses it.
OAPIFUNC OBJHANDLE oapiCreateVesselEx(const char *name, const char *classname, const void *status);
// Deletes the vessel at the end of the current frame. There is no camera, so
// the vessel it should look at next is of no account.
OAPIFUNC bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget = 0);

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

// ---- The rest of the simulator's general functions. What a headless host
// has no use for answers the simulator's "nothing" value; what it does not
// support yet also logs its name once.

// Host and session
OAPIFUNC int oapiGetOrbiterVersion();
// The interface edition the module was built against: the host's own.
OAPIFUNC int oapiGetModuleVersion();
OAPIFUNC HINSTANCE oapiGetOrbiterInstance();
OAPIFUNC const char *oapiGetCmdLine();
OAPIFUNC void oapiGetViewportSize(DWORD *w, DWORD *h, DWORD *bpp = 0);
OAPIFUNC void oapiRegisterModule(oapi::Module *module);
OAPIFUNC void oapiDebugString(const char *str);  // sets the debug line
OAPIFUNC void FormatValue(char *cbuf, int n, double f, int precision = 4);

// Objects
OAPIFUNC OBJHANDLE oapiGetObjectByName(char *name);
OAPIFUNC OBJHANDLE oapiGetObjectByIndex(int index);
OAPIFUNC DWORD oapiGetObjectCount();
OAPIFUNC int oapiGetObjectType(OBJHANDLE hObj);
OAPIFUNC const void *oapiGetObjectParam(OBJHANDLE hObj, DWORD paramtype);
OAPIFUNC const char *oapiGetObjectFileName(OBJHANDLE hObj);
OAPIFUNC bool oapiIsVessel(OBJHANDLE hVessel);
OAPIFUNC VESSEL *oapiGetFocusInterface();
OAPIFUNC CELBODY *oapiGetCelbodyInterface(OBJHANDLE hBody);
OAPIFUNC OBJHANDLE oapiCreateVessel(const char *name, const char *classname,
                                    const VESSELSTATUS &status);
OAPIFUNC OBJHANDLE oapiGetBaseByName(OBJHANDLE hPlanet, char *name);
OAPIFUNC OBJHANDLE oapiGetBaseByIndex(OBJHANDLE hPlanet, int index);
OAPIFUNC DWORD oapiGetBaseCount(OBJHANDLE hPlanet);
OAPIFUNC OBJHANDLE oapiGetBasePlanet(OBJHANDLE hBase);
OAPIFUNC void oapiGetBaseEquPos(OBJHANDLE hBase, double *lng, double *lat, double *rad = 0);
OAPIFUNC DWORD oapiGetBasePadCount(OBJHANDLE hBase);
OAPIFUNC bool oapiGetBasePadEquPos(OBJHANDLE hBase, DWORD pad, double *lng, double *lat,
                                   double *rad = 0);
OAPIFUNC bool oapiGetBasePadStatus(OBJHANDLE hBase, DWORD pad, int *status);
OAPIFUNC NAVHANDLE oapiGetBasePadNav(OBJHANDLE hBase, DWORD pad);
OAPIFUNC OBJHANDLE oapiGetStationByName(char *name);
OAPIFUNC OBJHANDLE oapiGetStationByIndex(int index);
OAPIFUNC DWORD oapiGetStationCount();
// Points of an object's frame <-> global positions.
OAPIFUNC void oapiGlobalToLocal(OBJHANDLE hObj, const VECTOR3 *glob, VECTOR3 *loc);
OAPIFUNC void oapiLocalToGlobal(OBJHANDLE hObj, const VECTOR3 *loc, VECTOR3 *glob);
// Great-circle angle (rad) between two points of a sphere.
OAPIFUNC double oapiOrthodome(double lng1, double lat1, double lng2, double lat2);

// Docks
OAPIFUNC DOCKHANDLE oapiGetDockHandle(OBJHANDLE hVessel, UINT n);
OAPIFUNC OBJHANDLE oapiGetDockStatus(DOCKHANDLE dock);
OAPIFUNC void oapiSetAutoCapture(DOCKHANDLE hDock, bool enable);
OAPIFUNC OBJHANDLE oapiGetDockOwner(DOCKHANDLE hDock);

// Navigation transmitters
OAPIFUNC void oapiGetNavPos(NAVHANDLE hNav, VECTOR3 *gpos);
OAPIFUNC DWORD oapiGetNavChannel(NAVHANDLE hNav);
OAPIFUNC float oapiGetNavFreq(NAVHANDLE hNav);
OAPIFUNC double oapiGetNavSignal(NAVHANDLE hNav, const VECTOR3 &gpos);
OAPIFUNC float oapiGetNavRange(NAVHANDLE hNav);
OAPIFUNC DWORD oapiGetNavType(NAVHANDLE hNav);
OAPIFUNC int oapiGetNavData(NAVHANDLE hNav, NAVDATA *data);
OAPIFUNC int oapiGetNavDescr(NAVHANDLE hNav, char *descr, int maxlen);
OAPIFUNC bool oapiNavInRange(NAVHANDLE hNav, const VECTOR3 &gpos);

// Time (a headless run has no time acceleration: always 1)
OAPIFUNC double oapiGetSysStep();
OAPIFUNC double oapiGetSysMJD();
OAPIFUNC bool oapiSetSimMJD(double mjd, int pmode = 0);
OAPIFUNC double oapiTime2MJD(double simt);
OAPIFUNC double oapiGetTimeAcceleration();
OAPIFUNC void oapiSetTimeAcceleration(double warp);
OAPIFUNC double oapiGetFrameRate();
OAPIFUNC bool oapiGetPause();
OAPIFUNC void oapiSetPause(bool pause);

// Scripts
OAPIFUNC INTERPRETERHANDLE oapiCreateInterpreter();
OAPIFUNC int oapiDelInterpreter(INTERPRETERHANDLE hInterp);
OAPIFUNC bool oapiExecScriptCmd(INTERPRETERHANDLE hInterp, const char *cmd);
OAPIFUNC bool oapiAsyncScriptCmd(INTERPRETERHANDLE hInterp, const char *cmd);

// Files, log and scenario items beyond the basic ones
OAPIFUNC bool oapiSaveScenario(const char *fname, const char *desc);
OAPIFUNC void oapiWriteLine(FILEHANDLE file, char *line);
OAPIFUNC void oapiWriteLogV(const char *format, ...);
// An error line with the place of the call.
#define oapiWriteLogError(format, ...) \
    __writeLogError(__FUNCTION__, __FILE__, __LINE__, format, __VA_ARGS__)
OAPIFUNC void __writeLogError(const char *func, const char *file, int line, const char *format,
                              ...);
OAPIFUNC bool oapiReadItem_bool(FILEHANDLE f, char *item, bool &b);
OAPIFUNC bool oapiReadItem_vec(FILEHANDLE f, char *item, VECTOR3 &vec);
OAPIFUNC void oapiWriteItem_float(FILEHANDLE f, char *item, double d);
OAPIFUNC void oapiWriteItem_int(FILEHANDLE f, char *item, int i);
OAPIFUNC void oapiWriteItem_bool(FILEHANDLE f, char *item, bool b);
OAPIFUNC void oapiWriteItem_vec(FILEHANDLE f, char *item, const VECTOR3 &vec);

// Keyboard
OAPIFUNC bool oapiSimulateBufferedKey(DWORD key, DWORD *mod = 0, DWORD nmod = 0,
                                      bool onRunningOnly = false);
OAPIFUNC bool oapiSimulateImmediateKey(char kstate[256], bool onRunningOnly = false);
OAPIFUNC const char *oapiGetKeyState();
OAPIFUNC bool oapiAcceptDelayedKey(char key, double interval);

// Dialogs and windows beyond the basic ones
OAPIFUNC HWND oapiOpenDialogEx(HINSTANCE hDLLInst, int resourceId, DLGPROC msgProc, DWORD flag = 0,
                               void *context = 0);
OAPIFUNC HWND oapiFindDialog(HINSTANCE hDLLInst, int resourceId);
OAPIFUNC bool oapiRegisterWindow(HINSTANCE hDLLInst, HWND hWnd, DWORD flag = 0);
OAPIFUNC bool oapiAddTitleButton(DWORD msgid, HBITMAP hBmp, DWORD flag);
OAPIFUNC DWORD oapiGetTitleButtonState(HWND hDlg, DWORD msgid);
OAPIFUNC bool oapiSetTitleButtonState(HWND hDlg, DWORD msgid, DWORD state);
OAPIFUNC void oapiAddNotification(int type, const char *title, const char *content = "");
OAPIFUNC int oapiRegisterCustomMenuCmd(const char *label, const char *imagepath, CustomFunc func,
                                       void *context);
OAPIFUNC void oapiUnregisterCustomMenuCmd(int cmdId);
OAPIFUNC bool oapiOpenHelp(HELPCONTEXT *hcontext);
OAPIFUNC bool oapiOpenLaunchpadHelp(HELPCONTEXT *hcontext);
OAPIFUNC DWORD oapiGetMainMenuVisibilityMode();
OAPIFUNC void oapiSetMainMenuVisibilityMode(DWORD mode);
OAPIFUNC DWORD oapiGetMainInfoVisibilityMode();
OAPIFUNC void oapiSetMainInfoVisibilityMode(DWORD mode);
OAPIFUNC void oapiOpenInputBox(char *title, bool (*Clbk)(void *, char *, void *), char *buf = 0,
                               int vislen = 20, void *usrdata = 0);
OAPIFUNC void oapiOpenInputBoxEx(const char *title, bool (*Clbk_enter)(void *, char *, void *),
                                 bool (*Clbk_cancel)(void *, char *, void *), char *buf = 0,
                                 int vislen = 20, void *usrdata = 0, DWORD flags = 0);

// Miscellaneous
OAPIFUNC double oapiRand();  // uniform in [0, 1]
OAPIFUNC DWORD oapiGetColour(DWORD red, DWORD green, DWORD blue);
OAPIFUNC DWORD oapiDeflate(const BYTE *ebuf, DWORD nebuf, BYTE *zbuf, DWORD nzbuf);
OAPIFUNC DWORD oapiInflate(const BYTE *zbuf, DWORD nzbuf, BYTE *ebuf, DWORD nebuf);

#endif  // HW_OAPI_FUNCTIONS_H
