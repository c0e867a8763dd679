// The vessel interface. The host creates a vessel object through the module's
// ovcInit (usually an object of a class derived from VESSEL3) and sees it
// through VESSEL; the members below act on the host's vessel behind the handle.
#ifndef HW_OAPI_VESSEL_H
#define HW_OAPI_VESSEL_H

#include "oapi_export.h"
#include "oapi_flight_types.h"
#include "oapi_lights.h"
#include "oapi_records.h"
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

    // Physical set-up (values are taken over during the call)
    void EnableTransponder(bool enable) const;
    void InitNavRadios(DWORD nnav) const;
    void SetCameraOffset(const VECTOR3 &co) const;
    void SetCameraDefaultDirection(const VECTOR3 &cd) const;
    void SetCameraShiftRange(const VECTOR3 &fwd, const VECTOR3 &lean_left,
                             const VECTOR3 &lean_right) const;
    void SetVisibilityLimit(double vislimit, double spotlimit = -1.0) const;
    void SetAlbedoRGB(const VECTOR3 &albedo) const;

    // Exhaust flames; the result is the exhaust's id.
    unsigned int AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale,
                            SURFHANDLE tex = nullptr) const;
    unsigned int AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, const VECTOR3 &pos,
                            const VECTOR3 &dir, SURFHANDLE tex = nullptr) const;
    bool DelExhaust(unsigned int idx) const;

    // Meshes; AddMesh returns the vessel's mesh index.
    unsigned int AddMesh(MESHHANDLE hMesh, const VECTOR3 *ofs = nullptr) const;
    bool DelMesh(unsigned int idx, bool retain_anim = false) const;
    void SetMeshVisibilityMode(unsigned int idx, WORD mode) const;

    // Attachment points
    ATTACHMENTHANDLE CreateAttachment(bool toparent, const VECTOR3 &pos, const VECTOR3 &dir,
                                      const VECTOR3 &rot, const char *id, bool loose = false) const;
    bool DelAttachment(ATTACHMENTHANDLE attachment) const;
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
    DOCKHANDLE CreateDock(const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot) const;
    UINT DockCount() const;
    void ClearDockDefinitions() const;

    // Animations; CreateAnimation returns the animation's id.
    unsigned int CreateAnimation(double initial_state) const;
    // state0..state1: the part of the animation's range over which trans acts.
    ANIMATIONCOMPONENT_HANDLE AddAnimationComponent(
        unsigned int anim, double state0, double state1, MGROUP_TRANSFORM *trans,
        ANIMATIONCOMPONENT_HANDLE parent = nullptr) const;
    bool SetAnimation(unsigned int anim, double state) const;
    double GetAnimation(unsigned int anim) const;
    bool DelAnimation(unsigned int anim) const;

    // ---- Flight: the host's flight model answers these from the vessel's state.
    // Size, mass and inertia
    double GetSize() const;
    void SetSize(double size) const;
    double GetEmptyMass() const;
    void SetEmptyMass(double m) const;
    double GetMass() const;  // empty mass plus propellant, as of the last frame
    void GetPMI(VECTOR3 &pmi) const;
    void SetPMI(const VECTOR3 &pmi) const;  // per unit mass, m^2
    void GetCrossSections(VECTOR3 &cs) const;
    void SetCrossSections(const VECTOR3 &cs) const;
    void GetRotDrag(VECTOR3 &rd) const;
    void SetRotDrag(const VECTOR3 &rd) const;
    void GetCW(double &cw_z_pos, double &cw_z_neg, double &cw_x, double &cw_y) const;
    void SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const;
    double GetGravityGradientDamping() const;
    bool SetGravityGradientDamping(double damp) const;
    double GetCOG_elev() const;

    // Ground contact
    bool GetTouchdownPoint(TOUCHDOWNVTX &tdvtx, DWORD idx) const;
    void SetTouchdownPoints(const TOUCHDOWNVTX *tdvtx, DWORD ntdvtx) const;
    DWORD GetTouchdownPointCount() const;
    void SetTouchdownPoints(const VECTOR3 &pt1, const VECTOR3 &pt2, const VECTOR3 &pt3) const;
    void GetTouchdownPoints(VECTOR3 &pt1, VECTOR3 &pt2, VECTOR3 &pt3) const;
    void SetSurfaceFrictionCoeff(double mu_lng, double mu_lat) const;
    void SetMaxWheelbrakeForce(double f) const;
    // which: 0 both, 1 left, 2 right; not permanent: for the next frame only.
    void SetWheelbrakeLevel(double level, int which = 0, bool permanent = true) const;
    double GetWheelbrakeLevel(int which) const;
    bool GroundContact() const;
    DWORD GetFlightStatus() const;  // bit 0: landed

    // Propellant resources (mass -1 = full)
    PROPELLANT_HANDLE CreatePropellantResource(double maxmass, double mass = -1.0,
                                               double efficiency = 1.0) const;
    // Deletes the resource and sets the caller's handle to null.
    void DelPropellantResource(PROPELLANT_HANDLE &ph) const;
    void ClearPropellantResources() const;
    DWORD GetPropellantCount() const;
    PROPELLANT_HANDLE GetPropellantHandleByIndex(DWORD idx) const;
    double GetPropellantMaxMass(PROPELLANT_HANDLE ph) const;
    void SetPropellantMaxMass(PROPELLANT_HANDLE ph, double maxmass) const;
    double GetPropellantMass(PROPELLANT_HANDLE ph) const;
    void SetPropellantMass(PROPELLANT_HANDLE ph, double mass) const;
    double GetTotalPropellantMass() const;
    double GetPropellantEfficiency(PROPELLANT_HANDLE ph) const;
    void SetPropellantEfficiency(PROPELLANT_HANDLE ph, double efficiency) const;
    double GetPropellantFlowrate(PROPELLANT_HANDLE ph) const;  // kg/s in the last frame
    double GetTotalPropellantFlowrate() const;
    void SetDefaultPropellantResource(PROPELLANT_HANDLE ph) const;
    PROPELLANT_HANDLE GetDefaultPropellantResource() const;
    double GetMaxFuelMass() const;  // of the default resource
    void SetMaxFuelMass(double mass) const;
    double GetFuelMass() const;
    void SetFuelMass(double mass) const;
    double GetFuelRate() const;

    // Thrusters (Isp as exhaust velocity, m/s; 0 = the vessel's default)
    THRUSTER_HANDLE CreateThruster(const VECTOR3 &pos, const VECTOR3 &dir, double maxth0,
                                   PROPELLANT_HANDLE hp = nullptr, double isp0 = 0.0,
                                   double isp_ref = 0.0, double p_ref = 101.4e3) const;
    // Deletes the thruster (and takes it out of its groups); sets the handle to null.
    bool DelThruster(THRUSTER_HANDLE &th) const;
    void ClearThrusterDefinitions() const;
    DWORD GetThrusterCount() const;
    THRUSTER_HANDLE GetThrusterHandleByIndex(DWORD idx) const;
    PROPELLANT_HANDLE GetThrusterResource(THRUSTER_HANDLE th) const;
    void SetThrusterResource(THRUSTER_HANDLE th, PROPELLANT_HANDLE ph) const;
    void GetThrusterRef(THRUSTER_HANDLE th, VECTOR3 &pos) const;
    void SetThrusterRef(THRUSTER_HANDLE th, const VECTOR3 &pos) const;
    void GetThrusterDir(THRUSTER_HANDLE th, VECTOR3 &dir) const;
    void SetThrusterDir(THRUSTER_HANDLE th, const VECTOR3 &dir) const;
    double GetThrusterMax0(THRUSTER_HANDLE th) const;
    void SetThrusterMax0(THRUSTER_HANDLE th, double maxth0) const;
    double GetThrusterMax(THRUSTER_HANDLE th) const;  // at the ambient pressure
    double GetThrusterMax(THRUSTER_HANDLE th, double p_ref) const;
    double GetThrusterIsp0(THRUSTER_HANDLE th) const;
    double GetThrusterIsp(THRUSTER_HANDLE th) const;  // at the ambient pressure
    double GetThrusterIsp(THRUSTER_HANDLE th, double p_ref) const;
    void SetThrusterIsp(THRUSTER_HANDLE th, double isp) const;
    void SetThrusterIsp(THRUSTER_HANDLE th, double isp0, double isp_ref,
                        double p_ref = 101.4e3) const;
    double GetThrusterLevel(THRUSTER_HANDLE th) const;  // the level acting now
    void SetThrusterLevel(THRUSTER_HANDLE th, double level) const;
    void IncThrusterLevel(THRUSTER_HANDLE th, double dlevel) const;
    // For the next frame only, on top of the permanent level.
    void SetThrusterLevel_SingleStep(THRUSTER_HANDLE th, double level) const;
    void IncThrusterLevel_SingleStep(THRUSTER_HANDLE th, double dlevel) const;
    // Force and torque (vessel frame) at the thruster's present level.
    void GetThrusterMoment(THRUSTER_HANDLE th, VECTOR3 &F, VECTOR3 &T) const;
    double GetISP() const;
    void SetISP(double isp) const;

    // Thruster groups
    THGROUP_HANDLE CreateThrusterGroup(THRUSTER_HANDLE *th, int nth, THGROUP_TYPE thgt) const;
    // delth: delete the group's thrusters as well; otherwise they stay.
    bool DelThrusterGroup(THGROUP_HANDLE thg, bool delth = false) const;
    bool DelThrusterGroup(THGROUP_TYPE thgt, bool delth = false) const;
    bool DelThrusterGroup(THGROUP_HANDLE &thg, THGROUP_TYPE thgt, bool delth = false) const;
    THGROUP_HANDLE GetThrusterGroupHandle(THGROUP_TYPE thgt) const;
    THGROUP_HANDLE GetUserThrusterGroupHandleByIndex(DWORD idx) const;
    DWORD GetGroupThrusterCount(THGROUP_HANDLE thg) const;
    DWORD GetGroupThrusterCount(THGROUP_TYPE thgt) const;
    THRUSTER_HANDLE GetGroupThruster(THGROUP_HANDLE thg, DWORD idx) const;
    THRUSTER_HANDLE GetGroupThruster(THGROUP_TYPE thgt, DWORD idx) const;
    DWORD GetUserThrusterGroupCount() const;
    bool ThrusterGroupDefined(THGROUP_TYPE thgt) const;
    void SetThrusterGroupLevel(THGROUP_HANDLE thg, double level) const;
    void SetThrusterGroupLevel(THGROUP_TYPE thgt, double level) const;
    void IncThrusterGroupLevel(THGROUP_HANDLE thg, double dlevel) const;
    void IncThrusterGroupLevel(THGROUP_TYPE thgt, double dlevel) const;
    void IncThrusterGroupLevel_SingleStep(THGROUP_HANDLE thg, double dlevel) const;
    void IncThrusterGroupLevel_SingleStep(THGROUP_TYPE thgt, double dlevel) const;
    double GetThrusterGroupLevel(THGROUP_HANDLE thg) const;  // mean of the members' levels
    double GetThrusterGroupLevel(THGROUP_TYPE thgt) const;
    double GetManualControlLevel(THGROUP_TYPE thgt, DWORD mode = MANCTRL_ATTMODE,
                                 DWORD device = MANCTRL_ANYDEVICE) const;
    // The older engine interface (main, retro, hover and attitude groups).
    void SetEngineLevel(ENGINETYPE eng, double level) const;
    void IncEngineLevel(ENGINETYPE eng, double dlevel) const;
    double GetMaxThrust(ENGINETYPE eng) const;
    void SetMaxThrust(ENGINETYPE eng, double th) const;
    double GetEngineLevel(ENGINETYPE eng) const;
    double *GetMainThrustModPtr() const;

    // Attitude control (RCS), aerodynamic control surfaces mode, autopilots
    int GetAttitudeMode() const;
    bool SetAttitudeMode(int mode) const;
    int ToggleAttitudeMode() const;
    void GetAttitudeRotLevel(VECTOR3 &th) const;
    void SetAttitudeRotLevel(const VECTOR3 &th) const;
    void SetAttitudeRotLevel(int axis, double th) const;
    void GetAttitudeLinLevel(VECTOR3 &th) const;
    void SetAttitudeLinLevel(const VECTOR3 &th) const;
    void SetAttitudeLinLevel(int axis, double th) const;
    DWORD GetADCtrlMode() const;
    void SetADCtrlMode(DWORD mode) const;
    bool ActivateNavmode(int mode);
    bool DeactivateNavmode(int mode);
    bool ToggleNavmode(int mode);
    bool GetNavmodeState(int mode);
    bool GetHoverHoldAltitude(double &alt, bool &terrainalt);
    void SetHoverHoldAltitude(double alt, bool terrainalt);

    // Airfoils, control surfaces, drag elements
    void CreateAirfoil(AIRFOIL_ORIENTATION align, const VECTOR3 &ref, AirfoilCoeffFunc cf, double c,
                       double S, double A) const;
    AIRFOILHANDLE CreateAirfoil2(AIRFOIL_ORIENTATION align, const VECTOR3 &ref, AirfoilCoeffFunc cf,
                                 double c, double S, double A) const;
    AIRFOILHANDLE CreateAirfoil3(AIRFOIL_ORIENTATION align, const VECTOR3 &ref,
                                 AirfoilCoeffFuncEx cf, void *context, double c, double S,
                                 double A) const;
    AIRFOILHANDLE CreateAirfoil4(const VECTOR3 &ref, AirfoilCoeffFuncEx2 cf, void *context,
                                 double c, double S, double A) const;
    // Null pointers are skipped. For a function of another form than
    // AirfoilCoeffFunc, cf gets it cast to that type, as the simulator does.
    bool GetAirfoilParam(AIRFOILHANDLE hAirfoil, VECTOR3 *ref, AirfoilCoeffFunc *cf, void **context,
                         double *c, double *S, double *A) const;
    // flag bits: 0x01 ref, 0x02 cf (of the airfoil's own form, cast), 0x04 c, 0x08 S, 0x10 A.
    void EditAirfoil(AIRFOILHANDLE hAirfoil, DWORD flag, const VECTOR3 &ref, AirfoilCoeffFunc cf,
                     double c, double S, double A) const;
    bool DelAirfoil(AIRFOILHANDLE hAirfoil) const;
    void ClearAirfoilDefinitions() const;
    void CreateControlSurface(AIRCTRL_TYPE type, double area, double dCl, const VECTOR3 &ref,
                              int axis = AIRCTRL_AXIS_AUTO, UINT anim = (UINT)-1) const;
    CTRLSURFHANDLE CreateControlSurface2(AIRCTRL_TYPE type, double area, double dCl,
                                         const VECTOR3 &ref, int axis = AIRCTRL_AXIS_AUTO,
                                         UINT anim = (UINT)-1) const;
    // delay: seconds from neutral to full deflection.
    CTRLSURFHANDLE CreateControlSurface3(AIRCTRL_TYPE type, double area, double dCl,
                                         const VECTOR3 &ref, int axis = AIRCTRL_AXIS_AUTO,
                                         double delay = 1.0, UINT anim = (UINT)-1) const;
    bool DelControlSurface(CTRLSURFHANDLE hCtrlSurf) const;
    void ClearControlSurfaceDefinitions() const;
    void SetControlSurfaceLevel(AIRCTRL_TYPE type, double level) const;
    // direct: the surface takes the level at once instead of moving there.
    void SetControlSurfaceLevel(AIRCTRL_TYPE type, double level, bool direct) const;
    double GetControlSurfaceLevel(AIRCTRL_TYPE type) const;
    // The host reads *drag (0..1, or null for none) every frame; the drag is factor * *drag.
    void CreateVariableDragElement(const double *drag, double factor, const VECTOR3 &ref) const;
    void CreateVariableDragElement(double *drag, double factor, const VECTOR3 &ref) const;
    void ClearVariableDragElements() const;
    double GetWingAspect() const;
    void SetWingAspect(double aspect) const;
    double GetWingEffectiveness() const;
    void SetWingEffectiveness(double eff) const;
    double GetPitchMomentScale() const;
    void SetPitchMomentScale(double scale) const;
    double GetYawMomentScale() const;
    void SetYawMomentScale(double scale) const;
    double GetBankMomentScale() const;  // the same scale as the yaw's
    void SetBankMomentScale(double scale) const;
    double GetTrimScale() const;
    void SetTrimScale(double scale) const;
    void SetLiftCoeffFunc(LiftCoeffFunc lcf) const;
    double GetLift() const;
    double GetDrag() const;
    double GetSideForce() const;

    // Forces of the last frame (vessel frame; false when there were none of the kind)
    bool GetWeightVector(VECTOR3 &G) const;
    bool GetThrustVector(VECTOR3 &T) const;
    bool GetLiftVector(VECTOR3 &L) const;
    bool GetDragVector(VECTOR3 &D) const;
    bool GetSideForceVector(VECTOR3 &SF) const;
    bool GetForceVector(VECTOR3 &F) const;
    bool GetTorqueVector(VECTOR3 &M) const;
    // A force F (N) at the vessel-frame point r for the next integration only.
    void AddForce(const VECTOR3 &F, const VECTOR3 &r) const;

    // Motion and flight state
    void GetRelativePos(OBJHANDLE hRef, VECTOR3 &pos) const;
    void GetRelativeVel(OBJHANDLE hRef, VECTOR3 &vel) const;
    void GetAngularVel(VECTOR3 &avel) const;  // rad/s, vessel frame
    void GetAngularAcc(VECTOR3 &aacc) const;
    void GetLinearMoment(VECTOR3 &F) const;
    void GetAngularMoment(VECTOR3 &amom) const;
    void SetAngularVel(const VECTOR3 &avel) const;
    bool OrbitStabilised() const;
    bool NonsphericalGravityEnabled() const;
    // (The SDK writes these three with a const on the returned handle, which
    // changes nothing: -Wignored-qualifiers would refuse it here.)
    OBJHANDLE GetGravityRef() const;
    OBJHANDLE GetElements(ELEMENTS &el, double &mjd_ref) const;
    bool GetElements(OBJHANDLE hRef, ELEMENTS &el, ORBITPARAM *prm = 0, double mjd_ref = 0,
                     int frame = FRAME_ECL) const;
    bool SetElements(OBJHANDLE hRef, const ELEMENTS &el, ORBITPARAM *prm = 0, double mjd_ref = 0,
                     int frame = FRAME_ECL) const;
    OBJHANDLE GetSMi(double &smi) const;
    OBJHANDLE GetArgPer(double &arg) const;
    OBJHANDLE GetPeDist(double &pedist) const;
    OBJHANDLE GetApDist(double &apdist) const;
    OBJHANDLE GetSurfaceRef() const;
    double GetAltitude() const;  // above the mean radius
    double GetAltitude(AltitudeMode mode, int *reslvl = 0);
    double GetPitch() const;
    double GetBank() const;
    double GetYaw() const;
    double GetSurfaceElevation() const;
    VECTOR3 GetSurfaceNormal() const;
    OBJHANDLE GetEquPos(double &longitude, double &latitude, double &radius) const;
    OBJHANDLE GetAtmRef() const;  // null outside any atmosphere
    double GetAtmTemperature() const;
    double GetAtmDensity() const;
    double GetAtmPressure() const;
    double GetDynPressure() const;
    double GetMachNumber() const;
    double GetGroundspeed() const;
    bool GetGroundspeedVector(REFFRAME frame, VECTOR3 &v) const;
    double GetAirspeed() const;
    bool GetAirspeedVector(REFFRAME frame, VECTOR3 &v) const;
    bool GetHorizonAirspeedVector(VECTOR3 &v) const;
    bool GetShipAirspeedVector(VECTOR3 &v) const;
    double GetAOA() const;
    double GetSlipAngle() const;
    // Vessel frame <-> local horizon frame (directions).
    void HorizonRot(const VECTOR3 &rloc, VECTOR3 &rhorizon) const;
    void HorizonInvRot(const VECTOR3 &rhorizon, VECTOR3 &rloc) const;

    // Scenario state: the host's default lines of the vessel.
    void SaveDefaultState(FILEHANDLE scn) const;
    // Offers a scenario line to the host's default parser (status: the VESSELSTATUS
    // pointer clbkLoadStateEx was given). Lines it does not know are kept and
    // written back by SaveDefaultState.
    void ParseScenarioLineEx(char *line, void *status) const;

    // ---- The rest of the simulator's vessel interface: identity, status,
    // meshes, docks, exhausts and streams, lights, radios, camera and panels.
    // A headless host keeps what a tool can use (meshes, docks, exhaust
    // streams, beacons, lights) and shows nothing; what it does not support
    // yet logs its name once and answers the simulator's "nothing" value.
    bool GetEditorModule(char *fname) const;
    int GetDamageModel() const;
    bool GetEnableFocus() const;
    void SetEnableFocus(bool enable) const;
    double GetClipRadius() const;
    void SetClipRadius(double rad) const;
    void GetStatus(VESSELSTATUS &status) const;
    void DefSetState(const VESSELSTATUS *status) const;
    void GetGlobalOrientation(VECTOR3 &arot) const;
    void SetGlobalOrientation(const VECTOR3 &arot) const;
    void SetRotationMatrix(const MATRIX3 &R) const;
    void Local2Rel(const VECTOR3 &local, VECTOR3 &rel) const;
    static OBJHANDLE Create(const char *name, const char *classname, const VESSELSTATUS &status);
    // Hands a key to the vessel's own clbkConsumeBufferedKey; its result.
    int SendBufferedKey(DWORD key, bool down = true, char *kstate = 0);

    // Meshes beyond AddMesh by handle
    UINT AddMesh(const char *meshname, const VECTOR3 *ofs = 0) const;
    UINT InsertMesh(const char *meshname, UINT idx, const VECTOR3 *ofs = 0) const;
    UINT InsertMesh(MESHHANDLE hMesh, UINT idx, const VECTOR3 *ofs = 0) const;
    void ClearMeshes() const;
    void ClearMeshes(bool retain_anim) const;
    bool ShiftMesh(UINT idx, const VECTOR3 &ofs) const;
    void ShiftMeshes(const VECTOR3 &ofs) const;
    bool GetMeshOffset(UINT idx, VECTOR3 &ofs) const;
    UINT GetMeshCount() const;
    MESHHANDLE GetMesh(VISHANDLE vis, UINT idx) const;
    DEVMESHHANDLE GetDevMesh(VISHANDLE vis, UINT idx) const;
    MESHHANDLE GetMeshTemplate(UINT idx) const;
    const char *GetMeshName(UINT idx) const;
    MESHHANDLE CopyMeshFromTemplate(UINT idx) const;
    WORD GetMeshVisibilityMode(UINT idx) const;
    void SetMeshVisibleInternal(UINT idx, bool visible) const;
    bool MeshgroupTransform(VISHANDLE vis, const MESHGROUP_TRANSFORM &mt) const;
    int MeshModified(MESHHANDLE hMesh, UINT grp, DWORD modflag);

    // Animations beyond the basic ones, and the obsolete sequence interface
    void RegisterAnimation() const;
    void UnregisterAnimation() const;
    bool DelAnimationComponent(UINT anim, ANIMATIONCOMPONENT_HANDLE hAC);
    UINT GetAnimPtr(ANIMATION **anim) const;
    UINT RegisterAnimSequence(double defmeshstate) const;
    bool AddAnimComp(UINT seq, ANIMCOMP *comp);
    bool SetAnimState(UINT seq, double state);

    // Composite vessels and the centre of mass
    SUPERVESSELHANDLE GetSupervessel() const;
    VECTOR3 GetSupervesselCG() const;
    bool GetSuperstructureCG(VECTOR3 &cg) const;
    void ShiftCentreOfMass(const VECTOR3 &shift);
    void ShiftCG(const VECTOR3 &shift);

    // Flight recorder
    bool Recording() const;
    bool Playback() const;
    void RecordEvent(const char *event_type, const char *event) const;

    // Docks: SetDockParams without a handle sets the first port, made when there is none.
    bool DelDock(DOCKHANDLE hDock) const;
    void SetDockParams(const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot) const;
    void SetDockParams(DOCKHANDLE hDock, const VECTOR3 &pos, const VECTOR3 &dir,
                       const VECTOR3 &rot) const;
    void GetDockParams(DOCKHANDLE hDock, VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot) const;
    DOCKHANDLE GetDockHandle(UINT n) const;
    OBJHANDLE GetDockStatus(DOCKHANDLE hDock) const;
    UINT DockingStatus(UINT port) const;
    void MoveDock(DOCKHANDLE hDock, const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot);
    DOCKHANDLE GetProxyDock(DOCKHANDLE hDock) const;
    int GetDockIndex(DOCKHANDLE hDock) const;
    bool GetTargetDockAlignment(DOCKHANDLE hDock, DOCKHANDLE hTgt, VECTOR3 *ref, VECTOR3 *dir,
                                VECTOR3 *rot, VECTOR3 *vel = nullptr) const;
    int Dock(OBJHANDLE target, UINT n, UINT tgtn, UINT mode) const;
    int Dock(DOCKHANDLE hSrc, DOCKHANDLE hTgt, DWORD mode) const;
    bool Undock(UINT n, const OBJHANDLE exclude = 0) const;
    void SetDockMode(int mode) const;

    // Attachments beyond the basic ones
    void ClearAttachments() const;
    DWORD GetAttachmentIndex(ATTACHMENTHANDLE attachment) const;

    // Exhausts beyond the basic ones, and particle streams (kept, not drawn)
    UINT AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, double lofs,
                    SURFHANDLE tex = 0) const;
    UINT AddExhaust(EXHAUSTSPEC *es);
    DWORD GetExhaustCount() const;
    bool GetExhaustSpec(UINT idx, double *lscale, double *wscale, VECTOR3 *pos, VECTOR3 *dir,
                        SURFHANDLE *tex) const;
    bool GetExhaustSpec(UINT idx, EXHAUSTSPEC *es);
    double GetExhaustLevel(UINT idx) const;
    void SetExhaustScales(EXHAUSTTYPE exh, WORD id, double lscale, double wscale) const;
    UINT AddExhaustRef(EXHAUSTTYPE exh, VECTOR3 &pos, double lscale = -1.0, double wscale = -1.0,
                       VECTOR3 *dir = 0) const;
    void DelExhaustRef(EXHAUSTTYPE exh, WORD id) const;
    void ClearExhaustRefs(void) const;
    UINT AddAttExhaustRef(const VECTOR3 &pos, const VECTOR3 &dir, double wscale = 1.0,
                          double lscale = 1.0) const;
    void AddAttExhaustMode(UINT idx, ATTITUDEMODE mode, int axis, int dir) const;
    void ClearAttExhaustRefs(void) const;
    void SetReentryTexture(SURFHANDLE tex, double plimit = 6e7, double lscale = 1.0,
                           double wscale = 1.0) const;
    // lvl: the module's level (0..1) the stream follows.
    PSTREAM_HANDLE AddParticleStream(PARTICLESTREAMSPEC *pss, const VECTOR3 &pos,
                                     const VECTOR3 &dir, double *lvl) const;
    // The stream follows the thruster's level, from its position or from pos.
    PSTREAM_HANDLE AddExhaustStream(THRUSTER_HANDLE th, PARTICLESTREAMSPEC *pss = 0) const;
    PSTREAM_HANDLE AddExhaustStream(THRUSTER_HANDLE th, const VECTOR3 &pos,
                                    PARTICLESTREAMSPEC *pss = 0) const;
    PSTREAM_HANDLE AddReentryStream(PARTICLESTREAMSPEC *pss) const;
    bool DelExhaustStream(PSTREAM_HANDLE ch) const;

    // Nose wheel, beacons and lights
    void SetNosewheelSteering(bool activate) const;
    bool GetNosewheelSteering() const;
    void ClearBeacons();
    const BEACONLIGHTSPEC *GetBeacon(DWORD idx) const;
    LightEmitter *AddPointLight(const VECTOR3 &pos, double range, double att0, double att1,
                                double att2, COLOUR4 diffuse, COLOUR4 specular,
                                COLOUR4 ambient) const;
    LightEmitter *AddSpotLight(const VECTOR3 &pos, const VECTOR3 &dir, double range, double att0,
                               double att1, double att2, double umbra, double penumbra,
                               COLOUR4 diffuse, COLOUR4 specular, COLOUR4 ambient) const;
    DWORD LightEmitterCount() const;
    const LightEmitter *GetLightEmitter(DWORD i) const;
    bool DelLightEmitter(LightEmitter *le) const;
    void ClearLightEmitters() const;

    // Navigation radios, transponder, docking approach transmitters
    DWORD GetNavCount() const;
    bool SetNavChannel(DWORD n, DWORD ch) const;
    DWORD GetNavChannel(DWORD n) const;
    bool SetNavRecv(DWORD n, DWORD ch) const;
    void SetCOG_elev(double h) const;
    DWORD GetNavRecv(DWORD n) const;
    float GetNavRecvFreq(DWORD n) const;
    bool SetTransponderChannel(DWORD ch) const;
    void EnableIDS(DOCKHANDLE hDock, bool bEnable) const;
    bool SetIDSChannel(DOCKHANDLE hDock, DWORD ch) const;
    NAVHANDLE GetTransponder() const;
    NAVHANDLE GetIDS(DOCKHANDLE hDock) const;
    NAVHANDLE GetNavSource(DWORD n) const;

    // Cockpit camera beyond the basic set-up
    void GetCameraOffset(VECTOR3 &co) const;
    void SetCameraDefaultDirection(const VECTOR3 &cd, double tilt) const;
    void GetCameraDefaultDirection(VECTOR3 &cd) const;
    void SetCameraCatchAngle(double cangle) const;
    void SetCameraRotationRange(double left, double right, double up, double down) const;
    void SetCameraMovement(const VECTOR3 &fpos, double fphi, double ftht, const VECTOR3 &lpos,
                           double lphi, double ltht, const VECTOR3 &rpos, double rphi,
                           double rtht) const;

    // Panels
    void TriggerPanelRedrawArea(int panel_id, int area_id);
    void TriggerRedrawArea(int panel_id, int vc_id, int area_id);

    // The first form of the scenario line parser.
    void ParseScenarioLine(char *line, VESSELSTATUS *status) const;

    // Callback table version: 0 VESSEL, 1 VESSEL2, 2 VESSEL3, 3 VESSEL4.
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

    // What a headless host has no occasion for (visuals, panels, the virtual
    // cockpit's mouse) it never calls; the defaults do nothing and answer false.
    virtual void clbkSetStateEx(const void *status);
    virtual void clbkFocusChanged(bool getfocus, OBJHANDLE hNewVessel, OBJHANDLE hOldVessel);
    virtual bool clbkPlaybackEvent(double simt, double event_t, const char *event_type,
                                   const char *event);
    virtual void clbkVisualCreated(VISHANDLE vis, int refcount);
    virtual void clbkVisualDestroyed(VISHANDLE vis, int refcount);
    virtual void clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, HDC hDC);
    virtual void clbkRCSMode(int mode);
    virtual void clbkADCtrlMode(DWORD mode);
    virtual void clbkHUDMode(int mode);
    virtual void clbkMFDMode(int mfd, int mode);
    virtual void clbkNavMode(int mode, bool active);
    virtual void clbkDockEvent(int dock, OBJHANDLE mate);
    virtual void clbkAnimate(double simt);
    virtual bool clbkLoadGenericCockpit();
    virtual bool clbkLoadPanel(int id);
    virtual bool clbkPanelMouseEvent(int id, int event, int mx, int my);
    virtual bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf);
    virtual bool clbkVCMouseEvent(int id, int event, VECTOR3 &p);
    virtual bool clbkVCRedrawEvent(int id, int event, SURFHANDLE surf);
};

class OAPIFUNC VESSEL3 : public VESSEL2 {
  public:
    VESSEL3(OBJHANDLE hVessel, int fmodel = 1);
    // The default draws the host's standard HUD text; returns true.
    virtual bool clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp);
    // The older form stays visible beside the one above.
    using VESSEL2::clbkDrawHUD;
    using VESSEL2::clbkPanelMouseEvent;
    using VESSEL2::clbkPanelRedrawEvent;

    // Two-dimensional panels: accepted, shown nowhere; each answers 0 (done).
    int SetPanelBackground(PANELHANDLE hPanel, SURFHANDLE *hSurf, DWORD nsurf, MESHHANDLE hMesh,
                           DWORD width, DWORD height, DWORD baseline = 0, DWORD scrollflag = 0);
    int SetPanelScaling(PANELHANDLE hPanel, double defscale, double extscale);
    int RegisterPanelMFDGeometry(PANELHANDLE hPanel, int MFD_id, int nmesh, int ngroup);
    int RegisterPanelArea(PANELHANDLE hPanel, int id, const RECT &pos, const RECT &texpos,
                          int draw_event, int mouse_event, int bkmode);
    int RegisterPanelArea(PANELHANDLE hPanel, int id, const RECT &pos, int draw_event,
                          int mouse_event, SURFHANDLE surf = NULL, void *context = NULL);

    virtual bool clbkPanelMouseEvent(int id, int event, int mx, int my, void *context);
    virtual bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf, void *context);
    virtual int clbkGeneric(int msgid = 0, int prm = 0, void *context = NULL);
    virtual bool clbkLoadPanel2D(int id, PANELHANDLE hPanel, DWORD viewW, DWORD viewH);
    virtual void clbkRenderHUD(int mode, const HUDPAINTSPEC *hps, SURFHANDLE hDefaultTex);
    virtual void clbkGetRadiationForce(const VECTOR3 &mflux, VECTOR3 &F, VECTOR3 &pos);
};

class OAPIFUNC VESSEL4 : public VESSEL3 {
  public:
    VESSEL4(OBJHANDLE hVessel, int fmodel = 1);
    using VESSEL3::RegisterPanelArea;
    int RegisterPanelArea(PANELHANDLE hPanel, int id, const RECT &pos, int texidx,
                          const RECT &texpos, int draw_event, int mouse_event, int bkmode);
    int RegisterMFDMode(const MFDMODESPECEX &modespec);
    bool UnregisterMFDMode(int mode);
    virtual int clbkNavProcess(int mode);
};

// The state of a simple two-way animation (a door, a gear) as modules keep it.
class AnimState {
  public:
    enum Action { STOPPED, CLOSED, OPEN, CLOSING, OPENING } action;
    double pos;
    void Set(Action a, double p) { action = a, pos = p; }
    // Moves by dp towards the end it is moving to; false when it is not moving.
    bool Move(double dp) {
        if (!Moving()) return false;
        if (Closing()) {
            pos -= dp;
            if (pos <= 0.0) pos = 0.0, action = CLOSED;
        } else {
            pos += dp;
            if (pos >= 1.0) pos = 1.0, action = OPEN;
        }
        return true;
    }
    bool Moving() const { return action >= CLOSING; }
    bool Static() const { return action < CLOSING; }
    bool Stopped() const { return action == STOPPED; }
    bool Closed() const { return action == CLOSED; }
    bool Open() const { return action == OPEN; }
    bool Closing() const { return action == CLOSING; }
    bool Opening() const { return action == OPENING; }
    // Scenario line "TAG ACTION POS" and its reading.
    friend OAPIFUNC void WriteScenario_state(FILEHANDLE f, char *tag, const AnimState &s);
    friend OAPIFUNC void sscan_state(char *str, AnimState &s);
};
OAPIFUNC void WriteScenario_state(FILEHANDLE f, char *tag, const AnimState &s);
OAPIFUNC void sscan_state(char *str, AnimState &s);

#endif  // HW_OAPI_VESSEL_H
