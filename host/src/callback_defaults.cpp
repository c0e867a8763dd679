// The defaults of the callbacks a headless host has no occasion to call
// (visuals, panels, MFDs, playback, the virtual cockpit's mouse) and of the
// mode callbacks: each does nothing and answers "not taken".
#include "handles.h"

void VESSEL2::clbkSetStateEx(const void *status) {
    DefSetStateEx(status);
}
void VESSEL2::clbkFocusChanged(bool, OBJHANDLE, OBJHANDLE) {}
bool VESSEL2::clbkPlaybackEvent(double, double, const char *, const char *) {
    return false;
}
void VESSEL2::clbkVisualCreated(VISHANDLE, int) {}
void VESSEL2::clbkVisualDestroyed(VISHANDLE, int) {}
void VESSEL2::clbkDrawHUD(int, const HUDPAINTSPEC *, HDC) {}
void VESSEL2::clbkRCSMode(int) {}
void VESSEL2::clbkADCtrlMode(DWORD) {}
void VESSEL2::clbkHUDMode(int) {}
void VESSEL2::clbkMFDMode(int, int) {}
void VESSEL2::clbkNavMode(int, bool) {}
void VESSEL2::clbkDockEvent(int, OBJHANDLE) {}
void VESSEL2::clbkAnimate(double) {}
// Every vessel has the generic cockpit unless its module says otherwise.
bool VESSEL2::clbkLoadGenericCockpit() {
    return true;
}
bool VESSEL2::clbkLoadPanel(int) {
    return false;
}
bool VESSEL2::clbkPanelMouseEvent(int, int, int, int) {
    return false;
}
bool VESSEL2::clbkPanelRedrawEvent(int, int, SURFHANDLE) {
    return false;
}
bool VESSEL2::clbkVCMouseEvent(int, int, VECTOR3 &) {
    return false;
}
bool VESSEL2::clbkVCRedrawEvent(int, int, SURFHANDLE) {
    return false;
}

bool VESSEL3::clbkPanelMouseEvent(int, int, int, int, void *) {
    return false;
}
bool VESSEL3::clbkPanelRedrawEvent(int, int, SURFHANDLE, void *) {
    return false;
}
int VESSEL3::clbkGeneric(int, int, void *) {
    return 0;
}
bool VESSEL3::clbkLoadPanel2D(int, PANELHANDLE, DWORD, DWORD) {
    return false;
}
void VESSEL3::clbkRenderHUD(int, const HUDPAINTSPEC *, SURFHANDLE) {}
// Nothing shines on a vessel here.
void VESSEL3::clbkGetRadiationForce(const VECTOR3 &, VECTOR3 &F, VECTOR3 &pos) {
    F = _V(0, 0, 0);
    pos = _V(0, 0, 0);
}

VESSEL4::VESSEL4(OBJHANDLE hVessel, int fmodel) : VESSEL3(hVessel, fmodel) {
    hw_version_ = 3;
}
// The autopilots the module leaves to the host: all of them.
int VESSEL4::clbkNavProcess(int mode) {
    return mode;
}
