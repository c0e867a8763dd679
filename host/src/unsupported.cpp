// What the host does not support yet: each call logs its name once and
// answers the simulator's "nothing" value (see unsupported.h).
#include "unsupported.h"

#include "flight/flight.h"

namespace hwhost {

// The same once-per-run log line as the flight calls the host cannot honour.
void not_supported_yet(const char *name) {
    say_unsupported(name);
}

}  // namespace hwhost

// ---- Vessels
HW_NOT_YET_MEMBER(VESSEL, void, Local2Rel, (const VECTOR3 &, VECTOR3 &), const, )
HW_NOT_YET_MEMBER(VESSEL, UINT, InsertMesh, (const char *, UINT, const VECTOR3 *), const, (UINT)-1)
HW_NOT_YET_MEMBER(VESSEL, UINT, InsertMesh, (MESHHANDLE, UINT, const VECTOR3 *), const, (UINT)-1)
HW_NOT_YET_MEMBER(VESSEL, MESHHANDLE, CopyMeshFromTemplate, (UINT), const, nullptr)
HW_NOT_YET_MEMBER(VESSEL, bool, DelAnimationComponent, (UINT, ANIMATIONCOMPONENT_HANDLE), , false)
HW_NOT_YET_MEMBER(VESSEL, UINT, GetAnimPtr, (ANIMATION **), const, 0)
HW_NOT_YET_MEMBER(VESSEL, UINT, RegisterAnimSequence, (double), const, 0)
HW_NOT_YET_MEMBER(VESSEL, bool, AddAnimComp, (UINT, ANIMCOMP *), , false)
HW_NOT_YET_MEMBER(VESSEL, bool, SetAnimState, (UINT, double), , false)
HW_NOT_YET_MEMBER(VESSEL, SUPERVESSELHANDLE, GetSupervessel, (), const, nullptr)
HW_NOT_YET_MEMBER(VESSEL, VECTOR3, GetSupervesselCG, (), const, VECTOR3{{0, 0, 0}})
HW_NOT_YET_MEMBER(VESSEL, bool, GetSuperstructureCG, (VECTOR3 &), const, false)
HW_NOT_YET_MEMBER(VESSEL, void, ShiftCentreOfMass, (const VECTOR3 &), , )
HW_NOT_YET_MEMBER(VESSEL, void, ShiftCG, (const VECTOR3 &), , )
HW_NOT_YET_MEMBER(VESSEL, void, RecordEvent, (const char *, const char *), const, )
HW_NOT_YET_MEMBER(VESSEL, void, MoveDock,
                  (DOCKHANDLE, const VECTOR3 &, const VECTOR3 &, const VECTOR3 &), , )
HW_NOT_YET_MEMBER(VESSEL, DOCKHANDLE, GetProxyDock, (DOCKHANDLE), const, nullptr)
HW_NOT_YET_MEMBER(VESSEL, bool, GetTargetDockAlignment,
                  (DOCKHANDLE, DOCKHANDLE, VECTOR3 *, VECTOR3 *, VECTOR3 *, VECTOR3 *), const,
                  false)
HW_NOT_YET_MEMBER(VESSEL, int, Dock, (OBJHANDLE, UINT, UINT, UINT), const, 1)
HW_NOT_YET_MEMBER(VESSEL, int, Dock, (DOCKHANDLE, DOCKHANDLE, DWORD), const, 1)
HW_NOT_YET_MEMBER(VESSEL, bool, Undock, (UINT, const OBJHANDLE), const, false)
HW_NOT_YET_MEMBER(VESSEL, void, SetDockMode, (int), const, )
HW_NOT_YET_MEMBER(VESSEL, void, SetExhaustScales, (EXHAUSTTYPE, WORD, double, double), const, )
HW_NOT_YET_MEMBER(VESSEL, UINT, AddExhaustRef, (EXHAUSTTYPE, VECTOR3 &, double, double, VECTOR3 *),
                  const, 0)
HW_NOT_YET_MEMBER(VESSEL, void, DelExhaustRef, (EXHAUSTTYPE, WORD), const, )
HW_NOT_YET_MEMBER(VESSEL, void, ClearExhaustRefs, (void), const, )
HW_NOT_YET_MEMBER(VESSEL, UINT, AddAttExhaustRef,
                  (const VECTOR3 &, const VECTOR3 &, double, double), const, 0)
HW_NOT_YET_MEMBER(VESSEL, void, AddAttExhaustMode, (UINT, ATTITUDEMODE, int, int), const, )
HW_NOT_YET_MEMBER(VESSEL, void, ClearAttExhaustRefs, (void), const, )
HW_NOT_YET_MEMBER(VESSEL, void, SetNosewheelSteering, (bool), const, )
HW_NOT_YET_MEMBER(VESSEL, bool, GetNosewheelSteering, (), const, false)
HW_NOT_YET_MEMBER(VESSEL, bool, SetNavChannel, (DWORD, DWORD), const, false)
HW_NOT_YET_MEMBER(VESSEL, DWORD, GetNavChannel, (DWORD), const, 0)
HW_NOT_YET_MEMBER(VESSEL, bool, SetNavRecv, (DWORD, DWORD), const, false)
// The older forms of what touchdown points and thruster levels now do.
HW_NOT_YET_MEMBER(VESSEL, void, SetCOG_elev, (double), const, )
HW_NOT_YET_MEMBER(VESSEL, double *, GetMainThrustModPtr, (), const, nullptr)
HW_NOT_YET_MEMBER(VESSEL, DWORD, GetNavRecv, (DWORD), const, 0)
HW_NOT_YET_MEMBER(VESSEL, float, GetNavRecvFreq, (DWORD), const, 0.0f)
HW_NOT_YET_MEMBER(VESSEL, bool, SetTransponderChannel, (DWORD), const, false)
HW_NOT_YET_MEMBER(VESSEL, void, EnableIDS, (DOCKHANDLE, bool), const, )
HW_NOT_YET_MEMBER(VESSEL, bool, SetIDSChannel, (DOCKHANDLE, DWORD), const, false)
HW_NOT_YET_MEMBER(VESSEL, NAVHANDLE, GetTransponder, (), const, nullptr)
HW_NOT_YET_MEMBER(VESSEL, NAVHANDLE, GetIDS, (DOCKHANDLE), const, nullptr)
HW_NOT_YET_MEMBER(VESSEL, NAVHANDLE, GetNavSource, (DWORD), const, nullptr)
HW_NOT_YET_MEMBER(VESSEL, void, ParseScenarioLine, (char *, VESSELSTATUS *), const, )
HW_NOT_YET_MEMBER(VESSEL4, int, RegisterMFDMode, (const MFDMODESPECEX &), , 0)
HW_NOT_YET_MEMBER(VESSEL4, bool, UnregisterMFDMode, (int), , false)

// ---- Objects, bases, stations
HW_NOT_YET(void, oapiRegisterModule, (oapi::Module *), )
HW_NOT_YET(const char *, oapiGetObjectFileName, (OBJHANDLE), nullptr)
HW_NOT_YET(CELBODY *, oapiGetCelbodyInterface, (OBJHANDLE), nullptr)
HW_NOT_YET(OBJHANDLE, oapiGetBaseByName, (OBJHANDLE, char *), nullptr)
HW_NOT_YET(OBJHANDLE, oapiGetBaseByIndex, (OBJHANDLE, int), nullptr)
HW_NOT_YET(DWORD, oapiGetBaseCount, (OBJHANDLE), 0)
HW_NOT_YET(OBJHANDLE, oapiGetBasePlanet, (OBJHANDLE), nullptr)
HW_NOT_YET(void, oapiGetBaseEquPos, (OBJHANDLE, double *, double *, double *), )
HW_NOT_YET(DWORD, oapiGetBasePadCount, (OBJHANDLE), 0)
HW_NOT_YET(bool, oapiGetBasePadEquPos, (OBJHANDLE, DWORD, double *, double *, double *), false)
HW_NOT_YET(bool, oapiGetBasePadStatus, (OBJHANDLE, DWORD, int *), false)
HW_NOT_YET(NAVHANDLE, oapiGetBasePadNav, (OBJHANDLE, DWORD), nullptr)
HW_NOT_YET(OBJHANDLE, oapiGetStationByName, (char *), nullptr)
HW_NOT_YET(OBJHANDLE, oapiGetStationByIndex, (int), nullptr)
HW_NOT_YET(DWORD, oapiGetStationCount, (), 0)
HW_NOT_YET(void, oapiSetAutoCapture, (DOCKHANDLE, bool), )

// ---- Navigation transmitters (the host hands none out)
HW_NOT_YET(void, oapiGetNavPos, (NAVHANDLE, VECTOR3 *), )
HW_NOT_YET(DWORD, oapiGetNavChannel, (NAVHANDLE), 0)
HW_NOT_YET(float, oapiGetNavFreq, (NAVHANDLE), 0.0f)
HW_NOT_YET(double, oapiGetNavSignal, (NAVHANDLE, const VECTOR3 &), 0.0)
HW_NOT_YET(float, oapiGetNavRange, (NAVHANDLE), 0.0f)
HW_NOT_YET(DWORD, oapiGetNavType, (NAVHANDLE), TRANSMITTER_NONE)
HW_NOT_YET(int, oapiGetNavData, (NAVHANDLE, NAVDATA *), -1)
HW_NOT_YET(int, oapiGetNavDescr, (NAVHANDLE, char *, int), 0)
HW_NOT_YET(bool, oapiNavInRange, (NAVHANDLE, const VECTOR3 &), false)

// ---- Time, scripts, scenarios
HW_NOT_YET(bool, oapiSetSimMJD, (double, int), false)
HW_NOT_YET(void, oapiSetTimeAcceleration, (double), )
HW_NOT_YET(void, oapiSetPause, (bool), )
HW_NOT_YET(INTERPRETERHANDLE, oapiCreateInterpreter, (), nullptr)
HW_NOT_YET(int, oapiDelInterpreter, (INTERPRETERHANDLE), 0)
HW_NOT_YET(bool, oapiExecScriptCmd, (INTERPRETERHANDLE, const char *), false)
HW_NOT_YET(bool, oapiAsyncScriptCmd, (INTERPRETERHANDLE, const char *), false)
HW_NOT_YET(bool, oapiSaveScenario, (const char *, const char *), false)

// ---- Keys, dialogs, menus, input
HW_NOT_YET(bool, oapiSimulateImmediateKey, (char *, bool), false)
HW_NOT_YET(bool, oapiAcceptDelayedKey, (char, double), false)
HW_NOT_YET(HWND, oapiFindDialog, (HINSTANCE, int), nullptr)
HW_NOT_YET(int, oapiRegisterCustomMenuCmd, (const char *, const char *, CustomFunc, void *), 0)
HW_NOT_YET(void, oapiUnregisterCustomMenuCmd, (int), )
HW_NOT_YET(void, oapiOpenInputBox,
           (char *, bool (*)(void *, char *, void *), char *, int, void *), )
HW_NOT_YET(void, oapiOpenInputBoxEx,
           (const char *, bool (*)(void *, char *, void *), bool (*)(void *, char *, void *),
            char *, int, void *, DWORD), )
HW_NOT_YET(DWORD, oapiDeflate, (const BYTE *, DWORD, BYTE *, DWORD), 0)
HW_NOT_YET(DWORD, oapiInflate, (const BYTE *, DWORD, BYTE *, DWORD), 0)

// ---- MFD modes, meshes made or changed by modules
HW_NOT_YET(int, oapiRegisterMFDMode, (MFDMODESPEC &), 0)
HW_NOT_YET(int, oapiRegisterMFDMode, (MFDMODESPECEX &), 0)
HW_NOT_YET(bool, oapiUnregisterMFDMode, (int), false)
HW_NOT_YET(void, oapiDisableMFDMode, (int), )
HW_NOT_YET(int, oapiGetMFDModeSpec, (char *, MFDMODESPEC **), 0)
HW_NOT_YET(int, oapiGetMFDModeSpecEx, (char *, MFDMODESPECEX **), 0)
HW_NOT_YET(void, oapiRegisterExternMFD, (ExternMFD *, const MFDSPEC &), )
HW_NOT_YET(bool, oapiUnregisterExternMFD, (ExternMFD *), false)
HW_NOT_YET(MESHHANDLE, oapiLoadMesh, (const char *), nullptr)
HW_NOT_YET(MESHGROUPEX *, oapiMeshGroupEx, (MESHHANDLE, DWORD), nullptr)
HW_NOT_YET(bool, oapiAddMeshGroupBlock,
           (MESHHANDLE, DWORD, const NTVERTEX *, DWORD, const WORD *, DWORD), false)
HW_NOT_YET(MATERIAL *, oapiMeshMaterial, (MESHHANDLE, DWORD), nullptr)
HW_NOT_YET(DWORD, oapiAddMaterial, (MESHHANDLE, MATERIAL *), (DWORD)-1)
HW_NOT_YET(bool, oapiDeleteMaterial, (MESHHANDLE, DWORD), false)
HW_NOT_YET(LAUNCHPADITEM_HANDLE, oapiRegisterLaunchpadItem, (LaunchpadItem *, LAUNCHPADITEM_HANDLE),
           nullptr)
HW_NOT_YET(bool, oapiUnregisterLaunchpadItem, (LaunchpadItem *), false)
HW_NOT_YET(LAUNCHPADITEM_HANDLE, oapiFindLaunchpadItem, (const char *, LAUNCHPADITEM_HANDLE),
           nullptr)
