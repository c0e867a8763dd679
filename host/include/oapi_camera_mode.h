// The camera modes a module may hand to oapiSetCameraMode: a cockpit view, a
// view tracking an object and one from the ground. A headless run keeps what
// they are set to and has no camera to move.
#ifndef HW_OAPI_CAMERA_MODE_H
#define HW_OAPI_CAMERA_MODE_H

#include "oapi_export.h"
#include "oapi_types.h"

class OAPIFUNC CameraMode {
  public:
    CameraMode();
    virtual ~CameraMode() {}
    static CameraMode *Create(char *str);
    virtual void Init(char *str) = 0;
    virtual void Store(char *str) = 0;
    enum Mode { CM_COCKPIT, CM_TRACK, CM_GROUND };
    OBJHANDLE GetTarget() const { return target; }
    virtual Mode GetMode() const = 0;
    virtual void GetDescr(char *str, int len) = 0;
    void SetTarget(OBJHANDLE hTgt);
    void SetFOV(double FOV);
    double GetFOV() const { return fov; }

  protected:
    OBJHANDLE target;
    double fov;  // deg
};

class OAPIFUNC CameraMode_Cockpit : public CameraMode {
  public:
    CameraMode_Cockpit();
    void Init(char *str = 0);
    void Store(char *str);
    Mode GetMode() const { return CM_COCKPIT; }
    void GetDescr(char *str, int len);
    enum CockpitMode { CM_CURRENT, CM_GENERIC, CM_PANEL2D, CM_VC };
    CockpitMode GetCockpitMode() const { return cmode; }
    int GetPosition() const { return pos; }
    int GetLeaning() const { return lean; }
    bool GetLeaningSmooth() const { return lean_smooth; }

  protected:
    CockpitMode cmode;
    int pos;
    int lean;
    bool lean_smooth;
};

class OAPIFUNC CameraMode_Track : public CameraMode {
  public:
    CameraMode_Track();
    void Init(char *str);
    void Store(char *str);
    Mode GetMode() const { return CM_TRACK; }
    void GetDescr(char *str, int len);
    enum TrackMode {
        TM_CURRENT,
        TM_RELATIVE,
        TM_ABSDIR,
        TM_GLOBAL,
        TM_TARGETTOREF,
        TM_TARGETFROMREF
    };
    TrackMode GetTrackMode() const { return tmode; }
    void SetTrackMode(TrackMode trackmode, OBJHANDLE refobj = 0);
    OBJHANDLE GetRef() const { return ref; }
    void SetPosition(double rd, double ph, double th);
    void GetPosition(double *rd, double *ph, double *th) const;

  protected:
    TrackMode tmode;
    double reldist;     // in units of the target's size
    double phi, theta;  // rad
    OBJHANDLE ref;      // for TM_TARGETTOREF and TM_TARGETFROMREF
};

class OAPIFUNC CameraMode_Ground : public CameraMode {
  public:
    CameraMode_Ground();
    void Init(char *str);
    void Store(char *str);
    Mode GetMode() const { return CM_GROUND; }
    void GetDescr(char *str, int len);
    void SetPosition(double longitude, double latitude, double altitude, OBJHANDLE hRef = 0);
    void GetPosition(double *longitude, double *latitude, double *altitude, OBJHANDLE *hRef) const;
    void SetOrientation(double ph, double th);
    void GetOrientation(double *ph, double *th) const;
    bool GetTgtLock() const { return tgtlock; }
    bool GetAltMode() const { return alt_above_ground; }
    OBJHANDLE GetRef() const { return ref; }

  protected:
    OBJHANDLE ref;
    double lng, lat;    // rad
    double alt;         // m
    double phi, theta;  // the free direction, rad
    bool alt_above_ground;
    bool tgtlock;
};

OAPIFUNC bool oapiSetCameraMode(const CameraMode &mode);

#endif  // HW_OAPI_CAMERA_MODE_H
