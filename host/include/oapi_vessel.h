// The vessel interface. The host creates a vessel object through the module's
// ovcInit (usually an object of a class derived from VESSEL3) and sees it
// through VESSEL; the members below act on the host's vessel behind the handle.
#ifndef HW_OAPI_VESSEL_H
#define HW_OAPI_VESSEL_H

#include "oapi_export.h"
#include "oapi_sketchpad.h"
#include "oapi_transform.h"
#include "oapi_types.h"

class OAPIFUNC VESSEL {
  public:
    // No virtual destructor, as in the simulator: a module deletes its vessel
    // object as its own class (ovcExit), never through VESSEL.
    VESSEL(OBJHANDLE hVessel, int fmodel = 1);
    VESSEL(const VESSEL &) = delete;
    VESSEL &operator=(const VESSEL &) = delete;

    // Identity and state
    OBJHANDLE GetHandle() const;
    char *GetName() const;
    char *GetClassNameA() const;
#ifndef GetClassName  // <windows.h> maps GetClassName to GetClassNameA already
    char *GetClassName() const {
        return GetClassNameA();
    }
#endif
    int GetFlightModel() const;
    // Fills a VESSELSTATUS2 whose version field is 2.
    void GetStatusEx(void *status) const;
    // Takes over a VESSELSTATUS2 (version 2; any other sets nothing).
    void DefSetStateEx(const void *status) const;
    void GetGlobalPos(VECTOR3 &pos) const;
    void GetGlobalVel(VECTOR3 &vel) const;
    void GetRotationMatrix(MATRIX3 &R) const;
    // Vessel frame point -> global position.
    void Local2Global(const VECTOR3 &local, VECTOR3 &global) const;
    // Global position -> vessel frame point.
    void Global2Local(const VECTOR3 &global, VECTOR3 &local) const;
    // Rotates a vessel-frame direction into the global frame (no translation).
    void GlobalRot(const VECTOR3 &rloc, VECTOR3 &rglob) const;
    double GetSize() const;
    double GetEmptyMass() const;
    double GetMass() const;  // empty mass plus propellant

    // Physical set-up (values are taken over during the call)
    void SetSize(double size);
    void SetEmptyMass(double m);
    void SetPMI(const VECTOR3 &pmi);
    void SetCrossSections(const VECTOR3 &cs);
    void SetRotDrag(const VECTOR3 &rd);
    void SetTouchdownPoints(const VECTOR3 &pt1, const VECTOR3 &pt2, const VECTOR3 &pt3);
    void SetSurfaceFrictionCoeff(double mu_lng, double mu_lat);
    void SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y);
    void EnableTransponder(bool enable);
    void InitNavRadios(DWORD nnav);
    void SetCameraOffset(const VECTOR3 &co);
    void SetCameraDefaultDirection(const VECTOR3 &cd);
    void SetCameraShiftRange(const VECTOR3 &fwd, const VECTOR3 &lean_left,
                             const VECTOR3 &lean_right);
    void SetVisibilityLimit(double vislimit, double spotlimit = -1.0);
    void SetAlbedoRGB(const VECTOR3 &albedo);
    bool SetGravityGradientDamping(double damp);
    void SetWingAspect(double aspect);
    void SetWingEffectiveness(double eff);
    void SetMaxWheelbrakeForce(double f);
    void SetBankMomentScale(double scale);
    void SetPitchMomentScale(double scale);

    // Propellant (mass -1 = full)
    PROPELLANT_HANDLE CreatePropellantResource(double maxmass, double mass = -1.0,
                                               double efficiency = 1.0);
    // Deletes the resource and sets the caller's handle to null.
    void DelPropellantResource(PROPELLANT_HANDLE &ph);
    double GetPropellantMass(PROPELLANT_HANDLE ph) const;
    DWORD GetPropellantCount() const;

    // Thrusters and groups
    THRUSTER_HANDLE CreateThruster(const VECTOR3 &pos, const VECTOR3 &dir, double maxth0,
                                   PROPELLANT_HANDLE hp = nullptr, double isp0 = 0.0,
                                   double isp_ref = 0.0, double p_ref = 101.4e3);
    // Deletes the thruster (and takes it out of its groups); sets the handle to null.
    bool DelThruster(THRUSTER_HANDLE &th);
    THGROUP_HANDLE CreateThrusterGroup(THRUSTER_HANDLE *th, int nth, THGROUP_TYPE thgt);
    // delth: delete the group's thrusters as well; otherwise they stay.
    bool DelThrusterGroup(THGROUP_HANDLE thg, bool delth = false);
    THGROUP_HANDLE GetThrusterGroupHandle(THGROUP_TYPE thgt) const;
    DWORD GetThrusterCount() const;

    // Exhaust flames; the result is the exhaust's id.
    unsigned int AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale,
                            SURFHANDLE tex = nullptr);
    unsigned int AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, const VECTOR3 &pos,
                            const VECTOR3 &dir, SURFHANDLE tex = nullptr);
    bool DelExhaust(unsigned int idx);

    // Meshes; AddMesh returns the vessel's mesh index.
    unsigned int AddMesh(MESHHANDLE hMesh, const VECTOR3 *ofs = nullptr);
    bool DelMesh(unsigned int idx, bool retain_anim = false);
    void SetMeshVisibilityMode(unsigned int idx, WORD mode);

    // Attachment points
    ATTACHMENTHANDLE CreateAttachment(bool toparent, const VECTOR3 &pos, const VECTOR3 &dir,
                                      const VECTOR3 &rot, const char *id, bool loose = false);
    bool DelAttachment(ATTACHMENTHANDLE attachment);
    // Moves the point; a child attached there follows.
    void SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3 &pos, const VECTOR3 &dir,
                             const VECTOR3 &rot) const;
    void GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3 &pos, VECTOR3 &dir,
                             VECTOR3 &rot) const;
    const char *GetAttachmentId(ATTACHMENTHANDLE attachment) const;
    // The vessel attached at the point, or null.
    OBJHANDLE GetAttachmentStatus(ATTACHMENTHANDLE attachment) const;
    DWORD AttachmentCount(bool toparent) const;
    ATTACHMENTHANDLE GetAttachmentHandle(bool toparent, DWORD i) const;
    // Makes child a child of this vessel: the child's point child_attachment
    // meets this vessel's point attachment. Any parent link the child had is cut first.
    bool AttachChild(OBJHANDLE child, ATTACHMENTHANDLE attachment,
                     ATTACHMENTHANDLE child_attachment) const;
    // Releases the child at the point; it leaves with speed vel (m/s) along the point's dir.
    bool DetachChild(ATTACHMENTHANDLE attachment, double vel = 0.0) const;

    // Beacons and docks
    void AddBeacon(BEACONLIGHTSPEC *bs);
    bool DelBeacon(BEACONLIGHTSPEC *bs);
    DOCKHANDLE CreateDock(const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot);
    UINT DockCount() const;
    void ClearDockDefinitions() const;

    // Animations; CreateAnimation returns the animation's id.
    unsigned int CreateAnimation(double initial_state);
    // state0..state1: the part of the animation's range over which trans acts.
    ANIMATIONCOMPONENT_HANDLE AddAnimationComponent(unsigned int anim, double state0, double state1,
                                                    MGROUP_TRANSFORM *trans,
                                                    ANIMATIONCOMPONENT_HANDLE parent = nullptr);
    bool SetAnimation(unsigned int anim, double state);
    double GetAnimation(unsigned int anim) const;
    bool DelAnimation(unsigned int anim);

    // Aerodynamics
    AIRFOILHANDLE CreateAirfoil3(AIRFOIL_ORIENTATION align, const VECTOR3 &ref,
                                 AirfoilCoeffFuncEx cf, void *context, double c, double S,
                                 double A);
    CTRLSURFHANDLE CreateControlSurface2(AIRCTRL_TYPE type, double area, double dCl,
                                         const VECTOR3 &ref, int axis = AIRCTRL_AXIS_AUTO,
                                         UINT anim = (UINT)-1);
    // The host reads *drag (0..1, or null for none) every frame; the drag is factor * *drag.
    void CreateVariableDragElement(const double *drag, double factor, const VECTOR3 &ref);
    void ClearAirfoilDefinitions();
    void ClearControlSurfaceDefinitions();
    void ClearVariableDragElements();

    // Scenario state: the host's default lines of the vessel.
    void SaveDefaultState(FILEHANDLE scn) const;
    // Offers a scenario line to the host's default parser (status: the VESSELSTATUS
    // pointer clbkLoadStateEx was given). Lines it does not know are kept and
    // written back by SaveDefaultState.
    void ParseScenarioLineEx(char *line, void *status) const;

    // Callback table version: 0 VESSEL, 1 VESSEL2, 2 VESSEL3.
    int Version() const {
        return hw_version_;
    }

  protected:
    int hw_version_;

  private:
    friend struct hw_vessel_access;
    OBJHANDLE hw_handle_;
    int hw_fmodel_;
};

// The callbacks of the host. The defaults: clbkSaveState writes the default
// state, clbkLoadStateEx passes every line to ParseScenarioLineEx, the rest do nothing.
class OAPIFUNC VESSEL2 : public VESSEL {
  public:
    VESSEL2(OBJHANDLE hVessel, int fmodel = 1);
    virtual void clbkSetClassCaps(FILEHANDLE cfg);
    virtual void clbkSaveState(FILEHANDLE scn);
    virtual void clbkLoadStateEx(FILEHANDLE scn, void *status);
    virtual void clbkPostCreation();
    virtual void clbkPreStep(double simt, double simdt, double mjd);
    virtual void clbkPostStep(double simt, double simdt, double mjd);
    // kstate: 256 bytes by scan code, bit 7 = held. A nonzero result hides keys from the host.
    virtual int clbkConsumeDirectKey(char *kstate);
    virtual int clbkConsumeBufferedKey(DWORD key, bool down, char *kstate);
    virtual bool clbkLoadVC(int id);
};

class OAPIFUNC VESSEL3 : public VESSEL2 {
  public:
    VESSEL3(OBJHANDLE hVessel, int fmodel = 1);
    // The default draws the host's standard HUD text; returns true.
    virtual bool clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp);
};

#endif  // HW_OAPI_VESSEL_H
