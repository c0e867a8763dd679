// Free functions of the simulator's interface beyond the basic ones that the
// host acts on: objects, time, file items, keys, drawing tools, the camera's
// target, plain helpers.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "handles.h"
#include "platform/ascii.h"

using namespace hwhost;

// ---- host and session

// The edition of the simulator whose interface the host offers, as its
// version number (a build date, YYMMDD).
OAPIFUNC int oapiGetOrbiterVersion() {
    return 160828;
}
OAPIFUNC int oapiGetModuleVersion() {
    return oapiGetOrbiterVersion();
}

// There is no window: a module that lays out by the viewport gets a common
// size rather than a zero it might divide by.
OAPIFUNC void oapiGetViewportSize(DWORD *w, DWORD *h, DWORD *bpp) {
    if (w) *w = 1280;
    if (h) *h = 800;
    if (bpp) *bpp = 32;
}

OAPIFUNC void oapiDebugString(const char *str) {
    char *line = oapiDebugString();
    std::snprintf(line, 256, "%s", str ? str : "");
}

// A value in at most `precision` significant digits with the SI prefix that
// keeps it below 1000 (k, M, G, T).
OAPIFUNC void FormatValue(char *cbuf, int n, double f, int precision) {
    if (!cbuf || n <= 0) return;
    static const char kPrefix[] = " kMGT";
    int p = 0;
    double a = std::fabs(f);
    while (a >= 1000.0 && p < 4) a /= 1000.0, f /= 1000.0, ++p;
    if (p == 0)
        std::snprintf(cbuf, static_cast<size_t>(n), "%.*g", precision, f);
    else
        std::snprintf(cbuf, static_cast<size_t>(n), "%.*g%c", precision, f, kPrefix[p]);
}

// ---- objects (the vessels are the host's only objects)

OAPIFUNC OBJHANDLE oapiGetObjectByName(char *name) {
    return oapiGetVesselByName(name);
}

OAPIFUNC OBJHANDLE oapiGetObjectByIndex(int index) {
    return oapiGetVesselByIndex(index);
}

OAPIFUNC DWORD oapiGetObjectCount() {
    return oapiGetVesselCount();
}

OAPIFUNC int oapiGetObjectType(OBJHANDLE hObj) {
    return vessel_from(hObj) ? OBJTP_VESSEL : OBJTP_INVALID;
}

OAPIFUNC bool oapiIsVessel(OBJHANDLE hVessel) {
    return vessel_from(hVessel) != nullptr;
}

OAPIFUNC VESSEL *oapiGetFocusInterface() {
    return oapiGetVesselInterface(oapiGetFocusObject());
}

OAPIFUNC void oapiGlobalToLocal(OBJHANDLE hObj, const VECTOR3 *glob, VECTOR3 *loc) {
    Vessel *v = vessel_from(hObj);
    if (v && glob && loc) *loc = tmul(v->rot, *glob - v->pos);
}

OAPIFUNC void oapiLocalToGlobal(OBJHANDLE hObj, const VECTOR3 *loc, VECTOR3 *glob) {
    Vessel *v = vessel_from(hObj);
    if (v && glob && loc) *glob = mul(v->rot, *loc) + v->pos;
}

OAPIFUNC double oapiOrthodome(double lng1, double lat1, double lng2, double lat2) {
    double c =
        std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lng2 - lng1);
    return std::acos(c > 1.0 ? 1.0 : c < -1.0 ? -1.0 : c);
}

// ---- time: a headless run steps at the simulated rate, never paused

OAPIFUNC double oapiGetSysStep() {
    return world().simdt;
}

OAPIFUNC double oapiGetSysMJD() {
    return world().mjd;
}

OAPIFUNC double oapiTime2MJD(double simt) {
    const World &w = world();
    return w.mjd + (simt - w.simt) / 86400.0;
}

OAPIFUNC double oapiGetTimeAcceleration() {
    return 1.0;
}

OAPIFUNC double oapiGetFrameRate() {
    double dt = world().simdt;
    return dt > 0 ? 1.0 / dt : 0.0;
}

OAPIFUNC bool oapiGetPause() {
    return false;
}

// ---- files and log

OAPIFUNC void oapiWriteLine(FILEHANDLE file, char *line) {
    HostFile *f = host_file(file);
    if (!f) return;
    std::string text = std::string(line ? line : "") + "\n";
    if (f->kind == HostFile::PLAIN_OUT) f->text += text;
    if (f->kind == HostFile::SCENARIO_OUT && f->out) *f->out += text;
}

OAPIFUNC void oapiWriteLogV(const char *format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format ? format : "", args);
    va_end(args);
    write_log(line);
}
OAPIFUNC void __writeLogError(const char *func, const char *file, int line, const char *format,
                              ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    char out[1400];
    std::snprintf(out, sizeof out, "ERROR: %s [%s | %s:%d]", text, func ? func : "?",
                  file ? file : "?", line);
    write_log(out);
}

// Values as the simulator writes and reads them: "TRUE"/"FALSE" and "x y z".
OAPIFUNC bool oapiReadItem_bool(FILEHANDLE f, char *item, bool &b) {
    char value[256];
    if (!oapiReadItem_string(f, item, value)) return false;
    if (hw::ascii_same(value, "true")) return b = true, true;
    if (hw::ascii_same(value, "false")) return b = false, true;
    return false;
}

OAPIFUNC bool oapiReadItem_vec(FILEHANDLE f, char *item, VECTOR3 &vec) {
    char value[256];
    if (!oapiReadItem_string(f, item, value)) return false;
    VECTOR3 v;
    if (std::sscanf(value, "%lf%lf%lf", &v.x, &v.y, &v.z) != 3) return false;
    vec = v;
    return true;
}

OAPIFUNC void oapiWriteItem_float(FILEHANDLE f, char *item, double d) {
    char value[64];
    std::snprintf(value, sizeof value, "%f", d);
    oapiWriteItem_string(f, item, value);
}

OAPIFUNC void oapiWriteItem_int(FILEHANDLE f, char *item, int i) {
    char value[32];
    std::snprintf(value, sizeof value, "%d", i);
    oapiWriteItem_string(f, item, value);
}

OAPIFUNC void oapiWriteItem_bool(FILEHANDLE f, char *item, bool b) {
    char value[8];
    std::snprintf(value, sizeof value, "%s", b ? "TRUE" : "FALSE");
    oapiWriteItem_string(f, item, value);
}

OAPIFUNC void oapiWriteItem_vec(FILEHANDLE f, char *item, const VECTOR3 &vec) {
    char value[128];
    std::snprintf(value, sizeof value, "%f %f %f", vec.x, vec.y, vec.z);
    oapiWriteItem_string(f, item, value);
}

// A two-state animation's line: "TAG ACTION POS".
OAPIFUNC void WriteScenario_state(FILEHANDLE f, char *tag, const AnimState &s) {
    char value[64];
    std::snprintf(value, sizeof value, "%d %0.4f", static_cast<int>(s.action), s.pos);
    oapiWriteScenario_string(f, tag, value);
}

OAPIFUNC void sscan_state(char *str, AnimState &s) {
    int action = 0;
    double pos = 0;
    if (str && std::sscanf(str, "%d%lf", &action, &pos) == 2 && action >= AnimState::STOPPED &&
        action <= AnimState::OPENING)
        s.Set(static_cast<AnimState::Action>(action), pos);
}

// ---- keys and dialogs

// The key reaches the focus vessel with the next frame's buffered keys.
OAPIFUNC bool oapiSimulateBufferedKey(DWORD key, DWORD *, DWORD, bool) {
    HW_NOTE(nullptr, "oapiSimulateBufferedKey", "%u", static_cast<unsigned>(key));
    world().key_events.emplace_back(key, true);
    return true;
}

OAPIFUNC const char *oapiGetKeyState() {
    return world().kstate;
}

OAPIFUNC HWND oapiOpenDialogEx(HINSTANCE hDLLInst, int resourceId, DLGPROC msgProc, DWORD,
                               void *context) {
    return oapiOpenDialog(hDLLInst, resourceId, msgProc, context);
}

// ---- plain helpers

// The same sequence in every run, so that runs repeat.
OAPIFUNC double oapiRand() {
    uint32_t &x = world().rand_state;
    x = x * 1664525u + 1013904223u;
    return (x >> 8) / 16777215.0;
}

OAPIFUNC DWORD oapiGetColour(DWORD red, DWORD green, DWORD blue) {
    return (red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16);
}

// ---- drawing tools: real objects that draw nothing

OAPIFUNC oapi::Sketchpad *oapiGetSketchpad(SURFHANDLE surf) {
    return new oapi::Sketchpad(surf);
}

OAPIFUNC void oapiReleaseSketchpad(oapi::Sketchpad *skp) {
    delete skp;
}

OAPIFUNC oapi::Font *oapiCreateFont(int height, bool prop, char *face, FontStyle style) {
    return new oapi::Font(height, prop, face, style);
}

OAPIFUNC oapi::Font *oapiCreateFont(int height, bool prop, const char *face, FontStyle style,
                                    int orientation) {
    return new oapi::Font(height, prop, face, style, orientation);
}

OAPIFUNC oapi::Font *oapiCreateFontEx(int height, char *face, int width, int weight,
                                      FontStyle style, float spacing) {
    return new oapi::Font(height, face, width, weight, style, spacing);
}

OAPIFUNC void oapiReleaseFont(oapi::Font *font) {
    delete font;
}

OAPIFUNC oapi::Pen *oapiCreatePen(int style, int width, DWORD col) {
    return new oapi::Pen(style, width, col);
}

OAPIFUNC void oapiReleasePen(oapi::Pen *pen) {
    delete pen;
}

OAPIFUNC oapi::Brush *oapiCreateBrush(DWORD col) {
    return new oapi::Brush(col);
}

OAPIFUNC void oapiReleaseBrush(oapi::Brush *brush) {
    delete brush;
}

// ---- the camera: outside the focus vessel, looking along its forward axis

OAPIFUNC OBJHANDLE oapiCameraTarget() {
    return oapiGetFocusObject();
}

OAPIFUNC void oapiCameraGlobalPos(VECTOR3 *gpos) {
    Vessel *v = vessel_from(oapiGetFocusObject());
    if (gpos) *gpos = v ? v->pos : _V(0, 0, 0);
}

OAPIFUNC void oapiCameraGlobalDir(VECTOR3 *gdir) {
    Vessel *v = vessel_from(oapiGetFocusObject());
    if (gdir) *gdir = v ? mul(v->rot, _V(0, 0, 1)) : _V(0, 0, 1);
}

OAPIFUNC void oapiCameraRotationMatrix(MATRIX3 *rmat) {
    Vessel *v = vessel_from(oapiGetFocusObject());
    if (rmat) *rmat = v ? v->rot : identity();
}

// ---- meshes

OAPIFUNC MESHHANDLE oapiLoadMeshGlobal(const char *fname, LoadMeshClbkFunc fClbk) {
    size_t before = world().meshes.size();
    MESHHANDLE h = oapiLoadMeshGlobal(fname);
    if (fClbk) fClbk(h, world().meshes.size() > before);
    return h;
}

OAPIFUNC const char *oapiGetMeshFilename(MESHHANDLE hMesh) {
    const Mesh *m = mesh_of(hMesh);
    return m ? m->name.c_str() : nullptr;
}

OAPIFUNC DWORD oapiGetMeshFlags(MESHHANDLE) {
    return 0;
}

OAPIFUNC DWORD oapiMeshMaterialCount(MESHHANDLE hMesh) {
    const Mesh *m = mesh_of(hMesh);
    return m ? static_cast<DWORD>(m->data.materials.size()) : 0;
}
