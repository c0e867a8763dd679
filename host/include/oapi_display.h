// What the simulator shows: surfaces and textures, drawing tools, the HUD,
// MFDs, panels, the virtual cockpit, the camera and annotations. A headless
// host shows none of it: the calls are accepted and answer the simulator's
// "nothing" value (null handles, false, 0), and cost nothing else.
#ifndef HW_OAPI_DISPLAY_H
#define HW_OAPI_DISPLAY_H

#include "oapi_constants.h"
#include "oapi_export.h"
#include "oapi_records.h"
#include "oapi_sketchpad.h"
#include "oapi_types.h"

class ExternMFD;
class LaunchpadItem;

// ---- Surfaces and textures
OAPIFUNC SURFHANDLE oapiCreateSurface(int width, int height);
OAPIFUNC SURFHANDLE oapiCreateSurface(HBITMAP hBmp, bool release_bmp = true);
OAPIFUNC SURFHANDLE oapiCreateSurfaceEx(int width, int height, DWORD attrib);
OAPIFUNC SURFHANDLE oapiCreateTextureSurface(int width, int height);
OAPIFUNC SURFHANDLE oapiLoadSurfaceEx(const char *fname, DWORD attrib, bool bPath = false);
OAPIFUNC bool oapiSaveSurface(const char *fname, SURFHANDLE hSrf, oapi::ImageFileFormat fmt,
                              float quality = 0.7f);
OAPIFUNC bool oapiGetSurfaceSize(SURFHANDLE hSrf, int *width, int *height);
OAPIFUNC void oapiDestroySurface(SURFHANDLE surf);
OAPIFUNC void oapiClearSurface(SURFHANDLE surf, DWORD col = 0);
OAPIFUNC void oapiSetSurfaceColourKey(SURFHANDLE surf, DWORD ck);
OAPIFUNC void oapiClearSurfaceColourKey(SURFHANDLE surf);
OAPIFUNC void oapiBlt(SURFHANDLE tgt, SURFHANDLE src, int tgtx, int tgty, int srcx, int srcy, int w,
                      int h, DWORD ck = SURF_NO_CK);
OAPIFUNC void oapiBlt(SURFHANDLE tgt, SURFHANDLE src, RECT *tgtr, RECT *srcr, DWORD ck = SURF_NO_CK,
                      DWORD rotate = SURF_NO_ROTATION);
OAPIFUNC int oapiBeginBltGroup(SURFHANDLE tgt);
OAPIFUNC int oapiEndBltGroup();
OAPIFUNC void oapiColourFill(SURFHANDLE tgt, DWORD fillcolor, int tgtx = 0, int tgty = 0, int w = 0,
                             int h = 0);
OAPIFUNC SURFHANDLE oapiLoadTexture(const char *fname, bool dynamic = false);
OAPIFUNC void oapiReleaseTexture(SURFHANDLE hTex);
OAPIFUNC SURFHANDLE oapiRegisterExhaustTexture(char *name);
OAPIFUNC SURFHANDLE oapiRegisterReentryTexture(char *name);
OAPIFUNC SURFHANDLE oapiRegisterParticleTexture(char *name);
OAPIFUNC void oapiParticleSetLevelRef(PSTREAM_HANDLE ph, double *lvl);
OAPIFUNC HDC oapiGetDC(SURFHANDLE surf);
OAPIFUNC void oapiReleaseDC(SURFHANDLE surf, HDC hDC);

// ---- Drawing tools. The sketchpad of a surface is null: a module that asks
// for one draws nothing. Fonts, pens and brushes are real objects, released
// by the calls that release them.
OAPIFUNC oapi::Sketchpad *oapiGetSketchpad(SURFHANDLE surf);
OAPIFUNC void oapiReleaseSketchpad(oapi::Sketchpad *skp);
OAPIFUNC oapi::Font *oapiCreateFont(int height, bool prop, char *face,
                                    FontStyle style = FONT_NORMAL);
OAPIFUNC oapi::Font *oapiCreateFont(int height, bool prop, const char *face, FontStyle style,
                                    int orientation);
OAPIFUNC oapi::Font *oapiCreateFontEx(int height, char *face, int width = 0, int weight = 400,
                                      FontStyle style = FONT_NORMAL, float spacing = 0.0f);
OAPIFUNC void oapiReleaseFont(oapi::Font *font);
OAPIFUNC oapi::Pen *oapiCreatePen(int style, int width, DWORD col);
OAPIFUNC void oapiReleasePen(oapi::Pen *pen);
OAPIFUNC oapi::Brush *oapiCreateBrush(DWORD col);
OAPIFUNC void oapiReleaseBrush(oapi::Brush *brush);

// ---- HUD
OAPIFUNC bool oapiSetHUDMode(int mode);
OAPIFUNC bool oapiSetHUDMode(int mode, const HUDPARAM *prm);
OAPIFUNC int oapiGetHUDMode();
OAPIFUNC int oapiGetHUDMode(HUDPARAM *prm);
OAPIFUNC void oapiToggleHUDColour();
OAPIFUNC double oapiGetHUDIntensity();
OAPIFUNC void oapiSetHUDIntensity(double val);
OAPIFUNC void oapiIncHUDIntensity();
OAPIFUNC void oapiDecHUDIntensity();
OAPIFUNC void oapiRenderHUD(MESHHANDLE hMesh, SURFHANDLE *hTex);

// ---- MFDs
OAPIFUNC void oapiOpenMFD(int mode, int mfd);
OAPIFUNC void oapiToggleMFD_on(int mfd);
OAPIFUNC int oapiGetMFDMode(int mfd);
OAPIFUNC double oapiSetMFDRefreshIntervalMultiplier(int mfd, double multiplier = 1.0);
OAPIFUNC int oapiBroadcastMFDMessage(int mode, int msg, void *data);
OAPIFUNC int oapiSendMFDKey(int mfd, DWORD key);
OAPIFUNC void oapiRefreshMFDButtons(int mfd, OBJHANDLE hVessel = 0);
OAPIFUNC bool oapiProcessMFDButton(int mfd, int bt, int event);
OAPIFUNC const char *oapiMFDButtonLabel(int mfd, int bt);
OAPIFUNC void oapiRegisterMFD(int mfd, const MFDSPEC &mfdspec);
OAPIFUNC void oapiRegisterMFD(int mfd, const EXTMFDSPEC *mfdspec);
OAPIFUNC void oapiRegisterExternMFD(ExternMFD *emfd, const MFDSPEC &mfdspec);
OAPIFUNC bool oapiUnregisterExternMFD(ExternMFD *emfd);
OAPIFUNC int oapiRegisterMFDMode(MFDMODESPEC &modespec);
OAPIFUNC int oapiRegisterMFDMode(MFDMODESPECEX &modespec);
OAPIFUNC bool oapiUnregisterMFDMode(int mode);
OAPIFUNC void oapiDisableMFDMode(int mode);
OAPIFUNC int oapiGetMFDModeSpec(char *name, MFDMODESPEC **modespec = 0);
OAPIFUNC int oapiGetMFDModeSpecEx(char *name, MFDMODESPECEX **modespec = 0);

// ---- Two-dimensional panels
OAPIFUNC void oapiRegisterPanelBackground(HBITMAP hBmp,
                                          DWORD flag = PANEL_ATTACH_BOTTOM | PANEL_MOVEOUT_BOTTOM,
                                          DWORD ck = (DWORD)-1);
OAPIFUNC void oapiRegisterPanelArea(int id, const RECT &pos, int draw_event = PANEL_REDRAW_NEVER,
                                    int mouse_event = PANEL_MOUSE_IGNORE,
                                    int bkmode = PANEL_MAP_NONE);
OAPIFUNC void oapiSetPanelNeighbours(int left, int right, int top, int bottom);
OAPIFUNC void oapiTriggerPanelRedrawArea(int panel_id, int area_id);
OAPIFUNC void oapiTriggerRedrawArea(int panel_id, int vc_id, int area_id);
OAPIFUNC bool oapiBltPanelAreaBackground(int area_id, SURFHANDLE surf);
OAPIFUNC void oapiSetDefNavDisplay(int mode);
OAPIFUNC void oapiSetDefRCSDisplay(int mode);
OAPIFUNC int oapiSwitchPanel(int direction);
OAPIFUNC int oapiSetPanel(int panel_id);
OAPIFUNC double oapiGetPanelScale();
OAPIFUNC double oapiGetPanel2DScale();
OAPIFUNC void oapiSetPanelBlink(VECTOR3 v[4]);

// ---- Virtual cockpit areas
OAPIFUNC void oapiVCRegisterArea(int id, const RECT &tgtrect, int draw_event, int mouse_event,
                                 int bkmode, SURFHANDLE tgt);
OAPIFUNC void oapiVCRegisterArea(int id, int draw_event, int mouse_event);
OAPIFUNC void oapiVCSetAreaClickmode_Spherical(int id, const VECTOR3 &cnt, double rad);
OAPIFUNC void oapiVCSetAreaClickmode_Quadrilateral(int id, const VECTOR3 &p1, const VECTOR3 &p2,
                                                   const VECTOR3 &p3, const VECTOR3 &p4);
OAPIFUNC void oapiVCTriggerRedrawArea(int vc_id, int area_id);

// ---- Camera. A headless run has no camera: it looks from outside at the
// focus vessel, which these report; the moves do nothing.
OAPIFUNC bool oapiCameraInternal();
OAPIFUNC int oapiCameraMode();
OAPIFUNC int oapiCockpitMode();
OAPIFUNC OBJHANDLE oapiCameraTarget();
OAPIFUNC int oapiVCPosition();
OAPIFUNC OBJHANDLE oapiCameraProxyGbody();
OAPIFUNC void oapiCameraGlobalPos(VECTOR3 *gpos);
OAPIFUNC void oapiCameraGlobalDir(VECTOR3 *gdir);
OAPIFUNC void oapiCameraRotationMatrix(MATRIX3 *rmat);
OAPIFUNC double oapiCameraTargetDist();
OAPIFUNC double oapiCameraAzimuth();
OAPIFUNC double oapiCameraPolar();
OAPIFUNC double oapiCameraAperture();
OAPIFUNC void oapiCameraSetAperture(double aperture);
OAPIFUNC void oapiCameraScaleDist(double dscale);
OAPIFUNC void oapiCameraRotAzimuth(double dazimuth);
OAPIFUNC void oapiCameraRotPolar(double dpolar);
OAPIFUNC void oapiCameraSetCockpitDir(double polar, double azimuth, bool transition = false);
OAPIFUNC void oapiCameraAttach(OBJHANDLE hObj, int mode);
OAPIFUNC bool oapiMoveGroundCamera(double forward, double right = 0, double up = 0);
OAPIFUNC void oapiSetShowGrapplePoints(bool show);
OAPIFUNC bool oapiGetShowGrapplePoints();
OAPIFUNC VISHANDLE *oapiObjectVisualPtr(OBJHANDLE hObject);

// ---- Annotations and the launchpad
OAPIFUNC NOTEHANDLE oapiCreateAnnotation(bool exclusive, double size, const VECTOR3 &col);
OAPIFUNC bool oapiDelAnnotation(NOTEHANDLE hNote);
OAPIFUNC void oapiAnnotationSetPos(NOTEHANDLE hNote, double x1, double y1, double x2, double y2);
OAPIFUNC void oapiAnnotationSetSize(NOTEHANDLE hNote, double size);
OAPIFUNC void oapiAnnotationSetColour(NOTEHANDLE hNote, const VECTOR3 &col);
OAPIFUNC void oapiAnnotationSetText(NOTEHANDLE hNote, char *note);
OAPIFUNC LAUNCHPADITEM_HANDLE oapiRegisterLaunchpadItem(LaunchpadItem *item,
                                                        LAUNCHPADITEM_HANDLE parent = 0);
OAPIFUNC bool oapiUnregisterLaunchpadItem(LaunchpadItem *item);
OAPIFUNC LAUNCHPADITEM_HANDLE oapiFindLaunchpadItem(const char *name = 0,
                                                    LAUNCHPADITEM_HANDLE parent = 0);

// ---- Meshes beyond loading
typedef void (*LoadMeshClbkFunc)(MESHHANDLE hMesh, bool firstload);
OAPIFUNC MESHHANDLE oapiLoadMesh(const char *fname);
OAPIFUNC MESHHANDLE oapiLoadMeshGlobal(const char *fname, LoadMeshClbkFunc fClbk);
OAPIFUNC const char *oapiGetMeshFilename(MESHHANDLE hMesh);
OAPIFUNC MESHHANDLE oapiCreateMesh(DWORD ngrp, MESHGROUP *grp);
OAPIFUNC void oapiDeleteMesh(MESHHANDLE hMesh);
OAPIFUNC DWORD oapiGetMeshFlags(MESHHANDLE hMesh);
OAPIFUNC MESHGROUP *oapiMeshGroup(MESHHANDLE hMesh, DWORD idx);
OAPIFUNC MESHGROUP *oapiMeshGroup(DEVMESHHANDLE hMesh, DWORD idx);
OAPIFUNC MESHGROUPEX *oapiMeshGroupEx(MESHHANDLE hMesh, DWORD idx);
OAPIFUNC DWORD oapiAddMeshGroup(MESHHANDLE hMesh, MESHGROUP *grp);
OAPIFUNC bool oapiAddMeshGroupBlock(MESHHANDLE hMesh, DWORD grpidx, const NTVERTEX *vtx, DWORD nvtx,
                                    const WORD *idx, DWORD nidx);
OAPIFUNC int oapiGetMeshGroup(DEVMESHHANDLE hMesh, DWORD grpidx, GROUPREQUESTSPEC *grs);
OAPIFUNC int oapiEditMeshGroup(MESHHANDLE hMesh, DWORD grpidx, GROUPEDITSPEC *ges);
OAPIFUNC int oapiEditMeshGroup(DEVMESHHANDLE hMesh, DWORD grpidx, GROUPEDITSPEC *ges);
OAPIFUNC DWORD oapiMeshTextureCount(MESHHANDLE hMesh);
OAPIFUNC SURFHANDLE oapiGetTextureHandle(MESHHANDLE hMesh, DWORD texidx);
OAPIFUNC bool oapiSetTexture(MESHHANDLE hMesh, DWORD texidx, SURFHANDLE tex);
OAPIFUNC bool oapiSetTexture(DEVMESHHANDLE hMesh, DWORD texidx, SURFHANDLE tex);
OAPIFUNC DWORD oapiMeshMaterialCount(MESHHANDLE hMesh);
OAPIFUNC MATERIAL *oapiMeshMaterial(MESHHANDLE hMesh, DWORD idx);
OAPIFUNC int oapiMeshMaterial(DEVMESHHANDLE hMesh, DWORD idx, MATERIAL *mat);
OAPIFUNC DWORD oapiAddMaterial(MESHHANDLE hMesh, MATERIAL *mat);
OAPIFUNC bool oapiDeleteMaterial(MESHHANDLE hMesh, DWORD idx);
OAPIFUNC int oapiSetMaterial(DEVMESHHANDLE hMesh, DWORD matidx, const MATERIAL *mat);
OAPIFUNC int oapiMeshMaterialEx(DEVMESHHANDLE hMesh, DWORD idx, MatProp prp, oapi::FVECTOR4 *out);
OAPIFUNC int oapiSetMaterialEx(DEVMESHHANDLE hMesh, DWORD matidx, MatProp prp,
                               const oapi::FVECTOR4 *in);
OAPIFUNC bool oapiSetMeshProperty(MESHHANDLE hMesh, DWORD property, DWORD value);
OAPIFUNC bool oapiSetMeshProperty(DEVMESHHANDLE hMesh, DWORD property, DWORD value);

#endif  // HW_OAPI_DISPLAY_H
