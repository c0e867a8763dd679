// A vessel module as the simulator's samples write them: only the SDK's
// names, its headers included in the letter case a Windows author may use.
// It calls what a headless host keeps (meshes by name, the dock, exhaust
// and particle streams, beacons, lights, two-state animations in its
// scenario lines), what it cannot show (surfaces, drawing, panels, MFDs,
// the camera) and what it does not support yet (scripts), each more than once.
#define STRICT
#define ORBITER_MODULE
#include <cstdio>
#include <cstring>
#include <vector>

#include "DrawAPI.h"
#include "MFDAPI.h"
#include "ModuleAPI.h"
#include "OrbiterAPI.h"
#include "VesselAPI.h"
#include "orbiterSDK.h"

namespace {

// An MFD mode of the module's own, as MFD-mode add-ons write them.
class ProbeMfd : public MFD2 {
  public:
    ProbeMfd(DWORD w, DWORD h, VESSEL *v) : MFD2(w, h, v) {}
    bool Update(oapi::Sketchpad *skp) override {
        Title(skp, "Probe");
        skp->SetPen(GetDefaultPen(0));
        skp->Line(0, 0, static_cast<int>(GetWidth()), static_cast<int>(GetHeight()));
        return true;
    }
    char *ButtonLabel(int bt) override { return bt == 0 ? (char *)"RST" : nullptr; }
};

// A graph MFD mode: the range of its plot as the host works it out.
class ProbeGraphs : public GraphMFD {
  public:
    ProbeGraphs(VESSEL *v) : GraphMFD(256, 256, v) {
        int g = AddGraph();
        AddPlot(g, absc, data, 3, 0);
        SetAxisTitle(g, 1, (char *)"alt");
        SetAutoRange(g, 1);
    }
    void Update(HDC hDC) override { Plot(hDC, 0, 0, 128, "probe"); }
    float low() const { return graph[0].data_min; }
    float high() const { return graph[0].data_max; }
    float absc[3] = {0, 1, 2}, data[3] = {5, -2, 9};
};

class Probe final : public VESSEL4 {
  public:
    Probe(OBJHANDLE hVessel, int flightmodel) : VESSEL4(hVessel, flightmodel) {
        door.Set(AnimState::CLOSED, 0.0);
    }

    void clbkSetClassCaps(FILEHANDLE cfg) override {
        double size = 0;
        if (oapiReadItem_float(cfg, (char *)"Size", size)) SetSize(size);
        SetEmptyMass(1000.0);
        AddMesh("testbox");
        // A mesh of one triangle made in code, changed through both ways a
        // module has, then added.
        static NTVERTEX vtx[3] = {
            {0, 0, 0, 0, 0, -1, 0, 0}, {1, 0, 0, 0, 0, -1, 1, 0}, {0, 1, 0, 0, 0, -1, 0, 1}};
        static WORD idx[3] = {0, 1, 2};
        MESHGROUP triangle = {vtx, idx, 3, 3, 0, 0, 0, 0, 0};
        MESHHANDLE made = oapiCreateMesh(1, &triangle);
        NTVERTEX moved = {0.5f, 0, 0, 0, 0, 0, 0, 0};
        WORD which = 0;
        GROUPEDITSPEC edit = {GRPEDIT_VTXCRDADDX | GRPEDIT_SETUSERFLAG, 7, &moved, 1, &which};
        oapiEditMeshGroup(made, 0, &edit);
        if (MESHGROUP *g = oapiMeshGroup(made, 0)) g->Vtx[2].y = 2.0f;
        AddMesh(made);
        SetDockParams(_V(0, 1.5, 0), _V(0, 1, 0), _V(0, 0, 1));
        PROPELLANT_HANDLE tank = CreatePropellantResource(100.0);
        THRUSTER_HANDLE main = CreateThruster(_V(0, 0, -2), _V(0, 0, 1), 1e3, tank, 3e3);
        CreateThrusterGroup(&main, 1, THGROUP_MAIN);
        AddExhaust(main, 4.0, 0.5, 1.0);
        PARTICLESTREAMSPEC plume = {0,
                                    1.0,
                                    10,
                                    50,
                                    0.1,
                                    2.0,
                                    3,
                                    1.0,
                                    PARTICLESTREAMSPEC::EMISSIVE,
                                    PARTICLESTREAMSPEC::LVL_SQRT,
                                    0,
                                    1,
                                    PARTICLESTREAMSPEC::ATM_PLOG,
                                    1e-5,
                                    0.1,
                                    nullptr};
        AddExhaustStream(main, _V(0, 0, -4), &plume);
        AddParticleStream(&plume, _V(1, 0, 0), _V(0, -1, 0), &vent_level);
        static VECTOR3 beacon_pos = {{0, 2, 0}}, beacon_col = {{1, 0, 0}};
        beacon.shape = BEACONSHAPE_STAR;
        beacon.pos = &beacon_pos;
        beacon.col = &beacon_col;
        beacon.size = 0.3;
        beacon.falloff = 0.5;
        beacon.period = 1.0;
        beacon.duration = 0.1;
        beacon.tofs = 0;
        beacon.active = true;
        AddBeacon(&beacon);
        COLOUR4 white = {1, 1, 1, 1}, none = {0, 0, 0, 0};
        LightEmitter *spot = AddSpotLight(_V(0, 0, 2), _V(0, 0, 1), 100, 1, 0, 0.01, 20 * RAD,
                                          30 * RAD, white, white, none);
        spot->Activate(false);
        SetCameraDefaultDirection(_V(0, 0, 1), 10 * RAD);
        InitNavRadios(2);
        interpreter = oapiCreateInterpreter();  // not supported yet
        surface = oapiCreateSurface(256, 256);  // none: nothing is shown
        font = oapiCreateFont(12, true, (char *)"Arial");
    }

    void clbkPostCreation() override {
        oapi::Sketchpad *skp = oapiGetSketchpad(surface);
        if (skp) {
            skp->SetFont(font);
            skp->Rectangle(0, 0, 10, 10);
            skp->Text(0, 0, "probe", 5);
            oapiReleaseSketchpad(skp);
        }
        oapiBlt(surface, surface, 0, 0, 0, 0, 16, 16);
        // Drawing on a panel's device context in the older way (GDI).
        HDC hDC = oapiGetDC(surface);
        HGDIOBJ old = SelectObject(hDC, GetStockObject(BLACK_PEN));
        SetBkMode(hDC, TRANSPARENT);
        SetTextAlign(hDC, TA_CENTER);
        TextOut(hDC, 10, 10, "probe", 5);
        MoveToEx(hDC, 0, 0, nullptr);
        LineTo(hDC, 5, 5);
        SelectObject(hDC, old);
        oapiReleaseDC(surface, hDC);
        ProbeMfd mfd(256, 256, this);
        oapi::Sketchpad blank(nullptr);
        mfd_drew = mfd.Update(&blank) && mfd.ButtonLabel(0) != nullptr;
        oapiRegisterPanelBackground(nullptr);
        oapiSetHUDMode(HUD_ORBIT);
        oapiOpenMFD(MFD_ORBIT, MFD_LEFT);
        oapiCameraSetCockpitDir(0, 0);
        if (!oapiCameraInternal()) oapiCreateInterpreter();  // still not supported: no new line
        ask_about_the_world();
    }

    // The body, focus and older vessel calls; what they answer goes to the
    // log, where the tests read it.
    void ask_about_the_world() {
        OBJHANDLE earth = GetSurfaceRef();
        OBJHANDLE sun = oapiGetGbodyParent(earth), moon = oapiGetGbodyChild(earth, 0);
        VECTOR3 ground = oapiGetGroundVector(earth, 0.0, 0.0);
        double wind = -1;
        VECTOR3 air = oapiGetWindVector(earth, 0.0, 0.0, 1e3, 2, &wind);
        VECTOR3 glob, loc, bary, nml;
        oapiEquToGlobal(earth, 30 * RAD, 10 * RAD, 7e6, &glob);
        double lng, lat, rad;
        oapiGlobalToEqu(earth, glob, &lng, &lat, &rad);
        oapiEquToLocal(earth, lng, lat, rad, &loc);
        oapiLocalToEqu(earth, loc, &lng, &lat, &rad);
        oapiGetBarycentre(earth, &bary);
        int lvl = -1;
        std::vector<ElevationTile> *cache = InitTileCache(2);
        double elev = oapiSurfaceElevation(earth, lng, lat) +
                      oapiSurfaceElevationEx(earth, lng, lat, 0, cache, &nml, &lvl);
        ReleaseTileCache(cache);
        VECTOR3 airspeed;
        BOOL has_airspeed = oapiGetAirspeedVector(GetHandle(), &airspeed);
        oapiWriteLogV(
            "probe: parent %s child %s air %d/%d J %u %g elev %g %s ground %.1f wind "
            "%.1f %.1f equ %.4f %.4f %.0f airspeed %d",
            sun ? "yes" : "no", moon ? "yes" : "no", oapiPlanetHasAtmosphere(earth),
            oapiPlanetHasAtmosphere(moon), oapiGetPlanetJCoeffCount(earth),
            oapiGetPlanetJCoeff(earth, 0), elev, oapiElevationManager(earth) ? "elev" : "none",
            ground.z, air.z, wind, lng * DEG, lat * DEG, rad, has_airspeed ? 1 : 0);
        oapiWriteLogError("probe: %s", "an error line");
        // The attitude modes through the focus, and the HUD: each change
        // reaches the callbacks below.
        oapiSetFocusAttitudeMode(RCS_ROT);
        oapiToggleFocusAttitudeMode();
        oapiWriteLogV("probe: focus attitude mode %d", oapiGetFocusAttitudeMode());
        SetADCtrlMode(5);  // elevator and rudder
        ActivateNavmode(NAVMODE_KILLROT);
        ActivateNavmode(NAVMODE_PROGRADE);
        ActivateNavmode(NAVMODE_RETROGRADE);
        oapiSetHUDMode(HUD_SURFACE);
        oapiWriteLogV("probe: HUD %d module version %d", oapiGetHUDMode(),
                      oapiGetModuleVersion() > 0 ? 1 : 0);
        // The older vessel forms.
        static double drag = 0.5;
        CreateVariableDragElement(&drag, 1.0, _V(0, 0, -1));
        SetCOG_elev(1.0);
        if (GetMainThrustModPtr()) drag = 0;
        // A camera mode set up as a module hands it over; nothing takes it.
        CameraMode_Track track;
        track.SetTarget(GetHandle());
        track.SetTrackMode(CameraMode_Track::TM_TARGETTOREF, earth);
        track.SetPosition(3.0, 0.1, 0.2);
        double rd = 0;
        track.GetPosition(&rd, nullptr, nullptr);
        CameraMode_Ground ground_view;
        ground_view.SetPosition(lng, lat, 10.0, earth);
        CameraMode_Cockpit cockpit;
        oapiWriteLogV("probe: camera %s %.0f %d %d", oapiSetCameraMode(track) ? "set" : "none", rd,
                      oapiSetCameraMode(ground_view) ? 1 : 0,
                      cockpit.GetMode() == CameraMode::CM_COCKPIT ? 1 : 0);
        ProbeGraphs graphs(this);
        graphs.Update(nullptr);
        oapiWriteLogV("probe: graph %.0f .. %.0f", graphs.low(), graphs.high());
        if (oapiGetObjectParam(earth, OBJPRM_PLANET_HASCLOUDS) && OPTCAT_VESSEL == 0)
            oapiWriteLogV("probe: option ids out of order");
        if (LKEY_COUNT <= OAPI_LKEY_DlgOptions || OAPISURFACE_SHARED == OAPISURFACE_SYSMEM ||
            OAPI_KEY_PAUSE == OAPI_KEY_SYSRQ || OAPI_KEY_OEM_102 == 0)
            oapiWriteLogV("probe: key ids out of order");
    }

    void clbkPostStep(double simt, double, double) override {
        vent_level = simt > 0.1 ? 1.0 : 0.0;
        if (door.Closed() && simt > 0.1) door.Set(AnimState::OPENING, 0.0);
        door.Move(0.1);
        char line[64];
        std::snprintf(line, sizeof line, "door %.2f vent %.1f%s", door.pos, vent_level,
                      mfd_drew ? "" : " (no MFD)");
        std::strcpy(oapiDebugString(), line);
    }

    int clbkConsumeBufferedKey(DWORD key, bool down, char *kstate) override {
        if (down && key == OAPI_KEY_D && KEYMOD_SHIFT(kstate)) {
            door.Set(AnimState::CLOSING, door.pos);
            return 1;
        }
        return 0;
    }

    void clbkSaveState(FILEHANDLE scn) override {
        SaveDefaultState(scn);
        WriteScenario_state(scn, (char *)"DOOR", door);
    }

    void clbkLoadStateEx(FILEHANDLE scn, void *status) override {
        char *line;
        while (oapiReadScenario_nextline(scn, line)) {
            if (!std::strncmp(line, "DOOR", 4))
                sscan_state(line + 4, door);
            else
                ParseScenarioLineEx(line, status);
        }
    }

    // The callbacks of the later interface versions, which the host has no
    // occasion to call for a headless vessel.
    void clbkVisualCreated(VISHANDLE, int) override {}
    void clbkVisualDestroyed(VISHANDLE, int) override {}
    bool clbkLoadPanel2D(int, PANELHANDLE hPanel, DWORD, DWORD) override {
        SetPanelBackground(hPanel, nullptr, 0, nullptr, 1280, 400);
        RECT area = _R(0, 0, 64, 64);
        RegisterPanelArea(hPanel, 1, area, PANEL_REDRAW_USER, PANEL_MOUSE_LBDOWN);
        return true;
    }
    bool clbkPanelRedrawEvent(int, int, SURFHANDLE, void *) override { return false; }
    bool clbkPanelMouseEvent(int, int, int, int, void *) override { return false; }
    int clbkGeneric(int msgid, int, void *) override { return msgid == VMSG_USER ? 1 : 0; }
    void clbkNavMode(int mode, bool active) override {
        oapiWriteLogV("probe: clbkNavMode %d %s", mode, active ? "on" : "off");
    }
    void clbkRCSMode(int mode) override { oapiWriteLogV("probe: clbkRCSMode %d", mode); }
    void clbkADCtrlMode(DWORD mode) override {
        oapiWriteLogV("probe: clbkADCtrlMode %u", static_cast<unsigned>(mode));
    }
    void clbkHUDMode(int mode) override { oapiWriteLogV("probe: clbkHUDMode %d", mode); }
    void clbkMFDMode(int, int) override {}
    void clbkDockEvent(int, OBJHANDLE) override {}
    void clbkAnimate(double) override {}
    void clbkFocusChanged(bool getfocus, OBJHANDLE hNewVessel, OBJHANDLE hOldVessel) override {
        char now[32] = "", before[32] = "";
        if (hNewVessel) oapiGetObjectName(hNewVessel, now, sizeof now);
        if (hOldVessel) oapiGetObjectName(hOldVessel, before, sizeof before);
        std::snprintf(oapiDebugString(), 256, "%s focus: %s after %s", getfocus ? "got" : "lost",
                      now, before);
    }
    bool clbkPlaybackEvent(double, double, const char *, const char *) override { return false; }
    bool clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp) override {
        return VESSEL3::clbkDrawHUD(mode, hps, skp);
    }
    int clbkNavProcess(int mode) override { return mode; }

    BEACONLIGHTSPEC beacon;
    AnimState door;
    double vent_level = 0;
    bool mfd_drew = false;
    INTERPRETERHANDLE interpreter = nullptr;
    SURFHANDLE surface = nullptr;
    oapi::Font *font = nullptr;
};

// A plug-in object, as an add-on module registers one.
class ProbeModule : public oapi::Module {
  public:
    explicit ProbeModule(HINSTANCE h) : oapi::Module(h) {}
};
ProbeModule *plugin = nullptr;

}  // namespace

DLLCLBK void InitModule(HINSTANCE hModule) {
    plugin = new ProbeModule(hModule);
    oapiRegisterModule(plugin);  // not supported yet
}

DLLCLBK void ExitModule(HINSTANCE) {
    delete plugin;
    plugin = nullptr;
}

DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel) {
    return new Probe(hvessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL *vessel) {
    Probe *p = static_cast<Probe *>(vessel);
    if (p) oapiReleaseFont(p->font);
    delete p;
}
