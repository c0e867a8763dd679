// Constants of the simulator's interface: mathematical and physical ones,
// object types, camera, cockpit, MFD and panel identifiers, surface and
// dialog flags, message numbers.
#ifndef HW_OAPI_CONSTANTS_H
#define HW_OAPI_CONSTANTS_H

#include "platform/win.h"

const double PI = 3.14159265358979323846;
const double PI05 = PI / 2.0;
const double PI2 = PI * 2.0;
const double RAD = PI / 180.0;      // degrees -> radians
const double DEG = 180.0 / PI;      // radians -> degrees
const double C0 = 299792458.0;      // speed of light, m/s
const double TAUA = 499.004783806;  // light time of one AU, s
const double AU = C0 * TAUA;        // m
const double G = 9.81;              // m/s^2 at the Earth's mean radius
const double ATMP = 101.4e3;        // Pa at the Earth's sea level
const double ATMD = 1.293;          // kg/m^3 at the Earth's sea level

const UINT ALLDOCKS = (UINT)-1;

// Object types (oapiGetObjectType)
#define OBJTP_INVALID 0
#define OBJTP_GENERIC 1
#define OBJTP_CBODY 2
#define OBJTP_STAR 3
#define OBJTP_PLANET 4
#define OBJTP_VESSEL 10
#define OBJTP_SURFBASE 20

// Vessel events of visuals (clbkGeneric of graphics clients)
#define EVENT_VESSEL_INSMESH 0
#define EVENT_VESSEL_DELMESH 1
#define EVENT_VESSEL_MESHVISMODE 2
#define EVENT_VESSEL_RESETANIM 3
#define EVENT_VESSEL_CLEARANIM 4
#define EVENT_VESSEL_DELANIM 5
#define EVENT_VESSEL_NEWANIM 6
#define EVENT_VESSEL_MESHOFS 7
#define EVENT_VESSEL_MODMESHGROUP 8

// Cockpit and camera modes
#define COCKPIT_GENERIC 1
#define COCKPIT_PANELS 2
#define COCKPIT_VIRTUAL 3
#define CAM_COCKPIT 0
#define CAM_TARGETRELATIVE 1
#define CAM_ABSDIRECTION 2
#define CAM_GLOBALFRAME 3
#define CAM_TARGETTOOBJECT 4
#define CAM_TARGETFROMOBJECT 5
#define CAM_GROUNDOBSERVER 6

// Propagation modes
#define PROP_ORBITAL 0x0F
#define PROP_ORBITAL_ELEMENTS 0x00
#define PROP_ORBITAL_FIXEDSTATE 0x01
#define PROP_ORBITAL_FIXEDSURF 0x02
#define PROP_SORBITAL 0xF0
#define PROP_SORBITAL_ELEMENTS (0x0 << 4)
#define PROP_SORBITAL_FIXEDSTATE (0x1 << 4)
#define PROP_SORBITAL_FIXEDSURF (0x2 << 4)
#define PROP_SORBITAL_DESTROY (0x3 << 4)

// MFD modes and displays
#define MFD_REFRESHBUTTONS -1
#define MFD_NONE 0
#define MFD_ORBIT 1
#define MFD_SURFACE 2
#define MFD_MAP 3
#define MFD_HSI 4
#define MFD_LANDING 5
#define MFD_DOCKING 6
#define MFD_OPLANEALIGN 7
#define MFD_OSYNC 8
#define MFD_TRANSFER 9
#define MFD_COMMS 10
#define MFD_USERTYPE 64
#define BUILTIN_MFD_MODES 10
#define MAXMFD 12
#define MFD_LEFT 0
#define MFD_RIGHT 1
#define MFD_USER1 2
#define MFD_USER2 3
#define MFD_USER3 4
#define MFD_USER4 5
#define MFD_USER5 6
#define MFD_USER6 7
#define MFD_USER7 8
#define MFD_USER8 9
#define MFD_USER9 10
#define MFD_USER10 11
#define MFD_SHOWMODELABELS 0x0001
#define MFD_TRANSPARENT_WHEN_OFF 0x0002
#define OAPI_MSG_MFD_OPENED 1
#define OAPI_MSG_MFD_CLOSED 2
#define OAPI_MSG_MFD_UPDATE 3
#define OAPI_MSG_MFD_OPENEDEX 4

// Panels: neighbours, redraw and mouse events, background mapping, attachment
#define PANEL_LEFT 0
#define PANEL_RIGHT 1
#define PANEL_UP 2
#define PANEL_DOWN 3
#define PANEL_REDRAW_NEVER 0x0000
#define PANEL_REDRAW_ALWAYS 0x0001
#define PANEL_REDRAW_MOUSE 0x0002
#define PANEL_REDRAW_INIT 0x0003
#define PANEL_REDRAW_USER 0x0004
#define PANEL_REDRAW_GDI 0x1000
#define PANEL_REDRAW_SKETCHPAD 0x2000
#define PANEL_MOUSE_IGNORE 0x00
#define PANEL_MOUSE_LBDOWN 0x01
#define PANEL_MOUSE_RBDOWN 0x02
#define PANEL_MOUSE_LBUP 0x04
#define PANEL_MOUSE_RBUP 0x08
#define PANEL_MOUSE_LBPRESSED 0x10
#define PANEL_MOUSE_RBPRESSED 0x20
#define PANEL_MOUSE_DOWN 0x03
#define PANEL_MOUSE_UP 0x0C
#define PANEL_MOUSE_PRESSED 0x30
#define PANEL_MOUSE_ONREPLAY 0x40
#define PANEL_MAP_NONE 0x00
#define PANEL_MAP_BACKGROUND 0x01
#define PANEL_MAP_CURRENT 0x02
#define PANEL_MAP_BGONREQUEST 0x03
#define PANEL_MAP_DIRECT 0x04
#define PANEL_ATTACH_BOTTOM 0x0001
#define PANEL_ATTACH_TOP 0x0002
#define PANEL_ATTACH_LEFT 0x0004
#define PANEL_ATTACH_RIGHT 0x0008
#define PANEL_MOVEOUT_BOTTOM 0x0010
#define PANEL_MOVEOUT_TOP 0x0020
#define PANEL_MOVEOUT_LEFT 0x0040
#define PANEL_MOVEOUT_RIGHT 0x0080

// Surfaces: colour keys, blit rotations, creation attributes
#define SURF_NO_CK 0xFFFFFFFF
#define SURF_PREDEF_CK 0xFFFFFFFE
#define SURF_NO_ROTATION ((DWORD)-1)
#define SURF_HMIRROR ((DWORD)-2)
#define SURF_VMIRROR ((DWORD)-3)
#define SURF_ROTATE_90 ((DWORD)-4)
#define SURF_ROTATE_180 ((DWORD)-5)
#define SURF_ROTATE_270 ((DWORD)-6)
#define OAPISURFACE_TEXTURE 0x0001
#define OAPISURFACE_RENDERTARGET 0x0002
#define OAPISURFACE_GDI 0x0004
#define OAPISURFACE_SKETCHPAD 0x0008
#define OAPISURFACE_MIPMAPS 0x0010
#define OAPISURFACE_NOMIPMAPS 0x0020
#define OAPISURFACE_ALPHA 0x0040
#define OAPISURFACE_NOALPHA 0x0080
#define OAPISURFACE_UNCOMPRESS 0x0100
#define OAPISURFACE_SYSMEM 0x0200
#define OAPISURFACE_RENDER3D 0x0400
#define OAPISURFACE_ANTIALIAS 0x0800
#define OAPISURFACE_SHARED 0x1000
#define RENDERTGT_NONE ((SURFHANDLE)-1)
#define RENDERTGT_MAINWINDOW 0

// Dialogs and notifications
#define DLG_ALLOWMULTI 0x1
#define DLG_CAPTIONCLOSE 0x2
#define DLG_CAPTIONHELP 0x4
#define DLG_CB_TWOSTATE 0x1
#define OAPINOTIF_SUCCESS 0
#define OAPINOTIF_WARNING 1
#define OAPINOTIF_ERROR 2
#define OAPINOTIF_INFO 3
#define USRINPUT_NEEDANSWER 1

// Selection lists
#define LISTENTRY_SUBITEM 0x01
#define LISTENTRY_INACTIVE 0x02
#define LISTENTRY_SEPARATOR 0x04
#define LIST_UPENTRY 0x01
#define LISTCLBK_CANCEL 0x00
#define LISTCLBK_SELECT 0x01
#define LISTCLBK_SUBITEM 0x02
#define LISTCLBK_UPLIST 0x03

// clbkGeneric messages
#define VMSG_LUAINTERPRETER 0x0001
#define VMSG_LUAINSTANCE 0x0002
#define VMSG_USER 0x1000

#endif  // HW_OAPI_CONSTANTS_H
