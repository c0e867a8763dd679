// A tiny vessel module for the host's own tests and the sample root. It uses
// a little of every kind of host call and reports what happens to it through
// the host's log (only when a vessel's scenario block says TRACE 1, so that a
// benchmark of many vessels measures the loop and not the log).
//
// Keys (focus vessel): K starts/stops the arm animation, Space grapples the
// nearest free GRAB point of another vessel within 50 m or releases the child,
// J releases a pod (a new vessel), M shows a message box, Numpad 8 held writes
// the debug line. While Z is held it takes every key itself (its handlers
// return 1); while X is held it clears Numpad 0 from the key state, so that
// the host's own binding of that key does not act.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "orbiter_api.h"

namespace {

HINSTANCE g_module = nullptr;
DWORD g_command = 0;
const int kDialog = 200;
const int kPing = 1001;

// The host takes log lines and scenario items as `char *`, as the simulator
// does: texts of this module go through buffers of its own.
void Log(const char *text) {
    char line[128];
    std::snprintf(line, sizeof line, "%s", text);
    oapiWriteLog(line);
}

// Final: ovcExit deletes it as itself (VESSEL has no virtual destructor).
class TestVessel final : public VESSEL3 {
  public:
    TestVessel(OBJHANDLE hVessel, int flightmodel) : VESSEL3(hVessel, flightmodel) {}

    void clbkSetClassCaps(FILEHANDLE) override {
        SetSize(5.0);
        SetEmptyMass(1000.0);
        SetTouchdownPoints(_V(0, -1, 2), _V(-1, -1, -2), _V(1, -1, -2));
        tank_ = CreatePropellantResource(100.0);
        THRUSTER_HANDLE th = CreateThruster(_V(0, 0, -2), _V(0, 0, 1), 2000.0, tank_, 3000.0);
        CreateThrusterGroup(&th, 1, THGROUP_MAIN);
        AddExhaust(th, 2.0, 0.5);
        AddMesh(oapiLoadMeshGlobal("testbox"));
        payload_ = CreateAttachment(false, _V(0, 0, 5), _V(0, 0, 1), _V(0, 1, 0), "PAY");
        CreateAttachment(true, _V(0, 0, -2), _V(0, 0, -1), _V(0, 1, 0), "GRAB");
        // The arm: one joint turning the tip vector a quarter turn about y.
        arm_ = CreateAnimation(0.0);
        tip_ = _V(0, 0, 3);
        joint_ = new MGROUP_ROTATE(LOCALVERTEXLIST, MAKEGROUPARRAY(&tip_), 1, _V(0, 0, 0),
                                   _V(0, 1, 0), static_cast<float>(M_PI / 2));
        AddAnimationComponent(arm_, 0.0, 1.0, joint_);
        CreateVariableDragElement(&arm_state_, 2.0, _V(0, 0, -3));
    }
    ~TestVessel() { delete joint_; }

    void clbkLoadStateEx(FILEHANDLE scn, void *status) override {
        char *line;
        while (oapiReadScenario_nextline(scn, line)) {
            if (!std::strncmp(line, "TRACE ", 6))
                trace_ = line[6] == '1';
            else if (!std::strncmp(line, "ARM ", 4))
                std::sscanf(line + 4, "%d %lf", &arm_moving_, &arm_state_);
            else
                ParseScenarioLineEx(line, status);
        }
        SetAnimation(arm_, arm_state_);
    }

    void clbkSaveState(FILEHANDLE scn) override {
        SaveDefaultState(scn);
        char trace[] = "TRACE", one[] = "1", arm[] = "ARM";
        if (trace_) oapiWriteScenario_string(scn, trace, one);
        char value[64];
        std::snprintf(value, sizeof value, "%d %0.4f", arm_moving_, arm_state_);
        oapiWriteScenario_string(scn, arm, value);
    }

    void clbkPreStep(double, double, double) override { Trace("pre"); }

    void clbkPostStep(double, double simdt, double) override {
        Trace("post");
        if (arm_moving_) {
            arm_state_ += simdt * 0.5;
            if (arm_state_ >= 1.0) arm_state_ = 1.0, arm_moving_ = 0;
            SetAnimation(arm_, arm_state_);
        }
    }

    int clbkConsumeBufferedKey(DWORD key, bool down, char *kstate) override {
        if (trace_) {
            char line[96];
            std::snprintf(line, sizeof line, "%s key %u %s%s", GetName(),
                          static_cast<unsigned>(key), down ? "down" : "up",
                          KEYMOD_SHIFT(kstate) ? " shift" : "");
            oapiWriteLog(line);
        }
        if (KEYDOWN(kstate, OAPI_KEY_Z)) return 1;
        if (!down) return 0;
        switch (key) {
            case OAPI_KEY_K:
                arm_moving_ = !arm_moving_;
                break;
            case OAPI_KEY_SPACE:
                GrappleOrRelease();
                break;
            case OAPI_KEY_J:
                ReleasePod();
                break;
            case OAPI_KEY_M:
                MessageBoxA(nullptr, "test message", "Test", MB_OK);
                break;
            default:
                break;
        }
        return 0;
    }

    int clbkConsumeDirectKey(char *kstate) override {
        if (KEYDOWN(kstate, OAPI_KEY_NUMPAD8))
            std::snprintf(oapiDebugString(), 256, "%s", "numpad 8 held");
        if (KEYDOWN(kstate, OAPI_KEY_X)) RESETKEY(kstate, OAPI_KEY_NUMPAD0);
        return KEYDOWN(kstate, OAPI_KEY_Z) ? 1 : 0;
    }

    bool clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp) override {
        VESSEL3::clbkDrawHUD(mode, hps, skp);
        char line[64];
        int n = std::snprintf(line, sizeof line, "Arm %.2f", arm_state_);
        skp->Text(5, 150, line, n);
        return true;
    }

    bool clbkLoadVC(int id) override {
        if (id != 0) return false;
        SetCameraOffset(_V(0, 1, 1));
        VCHUDSPEC hud = {0, 2, _V(0, 1, 1.5), 0.2};
        oapiVCRegisterHUD(&hud);
        return true;
    }

  private:
    void Trace(const char *what) {
        if (!trace_) return;
        char line[96];
        std::snprintf(line, sizeof line, "%s %s", what, GetName());
        oapiWriteLog(line);
    }

    void GrappleOrRelease() {
        if (GetAttachmentStatus(payload_)) {
            DetachChild(payload_, 1.0);
            return;
        }
        VECTOR3 p;
        Local2Global(_V(0, 0, 5), p);
        double best = 50.0;
        OBJHANDLE pick = nullptr;
        ATTACHMENTHANDLE pick_att = nullptr;
        for (DWORD k = 0; k < oapiGetVesselCount(); ++k) {
            OBJHANDLE h = oapiGetVesselByIndex(static_cast<int>(k));
            VESSEL *v = oapiGetVesselInterface(h);
            if (h == GetHandle() || !v) continue;
            for (DWORD j = 0; j < v->AttachmentCount(true); ++j) {
                ATTACHMENTHANDLE a = v->GetAttachmentHandle(true, j);
                if (v->GetAttachmentStatus(a)) continue;
                VECTOR3 pos, dir, rot, g;
                v->GetAttachmentParams(a, pos, dir, rot);
                v->Local2Global(pos, g);
                if (dist(g, p) < best) best = dist(g, p), pick = h, pick_att = a;
            }
        }
        if (pick) AttachChild(pick, payload_, pick_att);
    }

    void ReleasePod() {
        VESSELSTATUS2 vs;
        std::memset(&vs, 0, sizeof vs);
        vs.version = 2;
        GetStatusEx(&vs);
        VECTOR3 ofs;
        GlobalRot(_V(0, 0, 10), ofs);
        vs.rpos += ofs;
        char name[256];
        std::snprintf(name, sizeof name, "%s-pod%d", GetName(), ++pods_);
        oapiCreateVesselEx(name, "TestVessel", &vs);
    }

    // What every frame reads (the steps, and the host through the drag
    // element) first, on the line of the object's start: with tens of
    // thousands of vessels each line of a module's object is a trip to memory.
    double arm_state_ = 0.0;
    int arm_moving_ = 0;
    bool trace_ = false;
    PROPELLANT_HANDLE tank_ = nullptr;
    ATTACHMENTHANDLE payload_ = nullptr;
    unsigned arm_ = 0;
    VECTOR3 tip_{0, 0, 0};
    MGROUP_ROTATE *joint_ = nullptr;
    int pods_ = 0;
};

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG:
            Log("testvessel: dialog open");
            return 1;
        case WM_DESTROY:
            Log("testvessel: dialog closed");
            return 1;
        case WM_COMMAND:
            if (LOWORD(wp) == kPing) {
                std::snprintf(oapiDebugString(), 256, "%s", "ping");
                return 1;
            }
            if (LOWORD(wp) == IDCANCEL) {
                oapiCloseDialog(hwnd);
                return 1;
            }
            break;
    }
    return oapiDefDialogProc(hwnd, msg, wp, lp);
}

void OpenDialog(void *) {
    oapiOpenDialog(g_module, kDialog, DialogProc, nullptr);
}

}  // namespace

DLLCLBK void InitModule(HINSTANCE hModule) {
    g_module = hModule;
    char label[] = "Test dialog", desc[] = "Opens the test vessel's dialog";
    g_command = oapiRegisterCustomCmd(label, desc, OpenDialog, nullptr);
    Log("testvessel: InitModule");
}

DLLCLBK void ExitModule(HINSTANCE) {
    oapiUnregisterCustomCmd(static_cast<int>(g_command));
    Log("testvessel: ExitModule");
}

// Vessels whose name begins with "Refused" are refused, as a module does that
// cannot build a vessel.
DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel) {
    VESSEL probe(hvessel, flightmodel);
    if (!std::strncmp(probe.GetName(), "Refused", 7)) return nullptr;
    return new TestVessel(hvessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL *vessel) {
    delete static_cast<TestVessel *>(vessel);
}
