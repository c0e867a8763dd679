// The camera modes: a headless run keeps what a module sets in them; there
// is no camera to take them, so oapiSetCameraMode does nothing.
#include <cstdio>
#include <cstring>

#include "unsupported.h"

namespace {
void copy_text(char *str, int len, const char *text) {
    if (!str || len <= 0) return;
    std::snprintf(str, static_cast<size_t>(len), "%s", text);
}
}  // namespace

CameraMode::CameraMode() : target(nullptr), fov(40.0) {}
// A headless run has no camera lines to read: any mode made from one is the
// outside view the host reports.
CameraMode *CameraMode::Create(char *str) {
    CameraMode *m = new CameraMode_Track();
    m->Init(str);
    return m;
}
void CameraMode::SetTarget(OBJHANDLE hTgt) {
    target = hTgt;
}
void CameraMode::SetFOV(double FOV) {
    fov = FOV;
}

CameraMode_Cockpit::CameraMode_Cockpit() : cmode(CM_CURRENT), pos(0), lean(0), lean_smooth(false) {}
void CameraMode_Cockpit::Init(char *) {}
void CameraMode_Cockpit::Store(char *str) {
    if (str) std::strcpy(str, "Cockpit");
}
void CameraMode_Cockpit::GetDescr(char *str, int len) {
    copy_text(str, len, "Cockpit");
}

CameraMode_Track::CameraMode_Track()
    : tmode(TM_CURRENT), reldist(4.0), phi(0), theta(0), ref(nullptr) {}
void CameraMode_Track::Init(char *) {}
void CameraMode_Track::Store(char *str) {
    if (str) std::strcpy(str, "Track");
}
void CameraMode_Track::GetDescr(char *str, int len) {
    copy_text(str, len, "Track");
}
void CameraMode_Track::SetTrackMode(TrackMode trackmode, OBJHANDLE refobj) {
    tmode = trackmode;
    ref = refobj;
}
void CameraMode_Track::SetPosition(double rd, double ph, double th) {
    reldist = rd;
    phi = ph;
    theta = th;
}
void CameraMode_Track::GetPosition(double *rd, double *ph, double *th) const {
    if (rd) *rd = reldist;
    if (ph) *ph = phi;
    if (th) *th = theta;
}

CameraMode_Ground::CameraMode_Ground()
    : ref(nullptr),
      lng(0),
      lat(0),
      alt(0),
      phi(0),
      theta(0),
      alt_above_ground(true),
      tgtlock(true) {}
void CameraMode_Ground::Init(char *) {}
void CameraMode_Ground::Store(char *str) {
    if (str) std::strcpy(str, "Ground");
}
void CameraMode_Ground::GetDescr(char *str, int len) {
    copy_text(str, len, "Ground");
}
void CameraMode_Ground::SetPosition(double longitude, double latitude, double altitude,
                                    OBJHANDLE hRef) {
    lng = longitude;
    lat = latitude;
    alt = altitude;
    ref = hRef;
}
void CameraMode_Ground::GetPosition(double *longitude, double *latitude, double *altitude,
                                    OBJHANDLE *hRef) const {
    if (longitude) *longitude = lng;
    if (latitude) *latitude = lat;
    if (altitude) *altitude = alt;
    if (hRef) *hRef = ref;
}
void CameraMode_Ground::SetOrientation(double ph, double th) {
    phi = ph;
    theta = th;
    tgtlock = false;
}
void CameraMode_Ground::GetOrientation(double *ph, double *th) const {
    if (ph) *ph = phi;
    if (th) *th = theta;
}

HW_HEADLESS(bool, oapiSetCameraMode, (const CameraMode &), false)
