// Free functions of the flight interface: the celestial bodies, their
// rotation and atmospheres, and the flight state of a vessel or of the focus
// vessel. Signatures as the simulator's own (`char *` where it takes one).
#ifndef HW_OAPI_FLIGHT_H
#define HW_OAPI_FLIGHT_H

#include <vector>

#include "oapi_export.h"
#include "oapi_flight_types.h"
#include "oapi_records.h"
#include "oapi_types.h"

class VESSEL;

// What the older engine interface reports of a vessel.
typedef struct {
    double main;   // -1 (full retro) .. +1 (full main)
    double hover;  // 0 .. 1
    int attmode;   // 0 rotation, 1 translation
} ENGINESTATUS;

// ---- Bodies: the Sun, Earth, Moon and Mars (any letter case for a name)
OAPIFUNC OBJHANDLE oapiGetGbodyByName(char *name);
OAPIFUNC OBJHANDLE oapiGetGbodyByIndex(int index);
OAPIFUNC DWORD oapiGetGbodyCount();
// The body a body orbits (null for the Sun), and the bodies that orbit it.
OAPIFUNC OBJHANDLE oapiGetGbodyParent(OBJHANDLE hBody);
OAPIFUNC OBJHANDLE oapiGetGbodyChild(OBJHANDLE hBody, DWORD index);
OAPIFUNC void oapiGetBarycentre(OBJHANDLE hObj, VECTOR3 *bary);
// A body's or a vessel's mean radius / size (m) and mass (kg).
OAPIFUNC double oapiGetSize(OBJHANDLE hObj);
OAPIFUNC double oapiGetMass(OBJHANDLE hObj);
OAPIFUNC double oapiGetPlanetPeriod(OBJHANDLE hPlanet);     // sidereal, s
OAPIFUNC double oapiGetPlanetObliquity(OBJHANDLE hPlanet);  // of the axis to the ecliptic, rad
OAPIFUNC double oapiGetPlanetTheta(OBJHANDLE hPlanet);      // longitude of the axis' node, rad
OAPIFUNC void oapiGetPlanetObliquityMatrix(OBJHANDLE hPlanet, MATRIX3 *mat);
OAPIFUNC double oapiGetPlanetCurrentRotation(OBJHANDLE hPlanet);  // rad, 0 .. 2 pi
// A body's planet-fixed -> global rotation, or a vessel's vessel -> global.
OAPIFUNC void oapiGetRotationMatrix(OBJHANDLE hObj, MATRIX3 *mat);
OAPIFUNC void oapiGetPlanetAtmParams(OBJHANDLE hPlanet, double rad, ATMPARAM *prm);
OAPIFUNC void oapiGetPlanetAtmParams(OBJHANDLE hPlanet, double alt, double lng, double lat,
                                     ATMPARAM *prm);
// Null for a body without atmosphere.
OAPIFUNC const ATMCONST *oapiGetPlanetAtmConstants(OBJHANDLE hPlanet);
OAPIFUNC bool oapiPlanetHasAtmosphere(OBJHANDLE hPlanet);
// The velocity of the ground, and of the wind, at a point of a body's surface.
OAPIFUNC VECTOR3 oapiGetGroundVector(OBJHANDLE hPlanet, double lng, double lat, int frame = 2);
OAPIFUNC VECTOR3 oapiGetWindVector(OBJHANDLE hPlanet, double lng, double lat, double alt,
                                   int frame = 0, double *windspeed = NULL);
OAPIFUNC DWORD oapiGetPlanetJCoeffCount(OBJHANDLE hPlanet);
OAPIFUNC double oapiGetPlanetJCoeff(OBJHANDLE hPlanet, DWORD n);
OAPIFUNC ELEVHANDLE oapiElevationManager(OBJHANDLE hPlanet);
OAPIFUNC double oapiSurfaceElevation(OBJHANDLE hPlanet, double lng, double lat);
struct ElevationTile;
OAPIFUNC double oapiSurfaceElevationEx(OBJHANDLE hPlanet, double lng, double lat, int tgtlvl = 0,
                                       std::vector<ElevationTile> *tilecache = 0, VECTOR3 *nml = 0,
                                       int *lvl = 0);
OAPIFUNC std::vector<ElevationTile> *InitTileCache(int size = 2);
OAPIFUNC void ReleaseTileCache(std::vector<ElevationTile> *tilecache);
// Equatorial (longitude, latitude, radius) <-> a body's local or global frame.
OAPIFUNC void oapiEquToLocal(OBJHANDLE hObj, double lng, double lat, double rad, VECTOR3 *loc);
OAPIFUNC void oapiLocalToEqu(OBJHANDLE hObj, const VECTOR3 &loc, double *lng, double *lat,
                             double *rad);
OAPIFUNC void oapiEquToGlobal(OBJHANDLE hObj, double lng, double lat, double rad, VECTOR3 *glob);
OAPIFUNC void oapiGlobalToEqu(OBJHANDLE hObj, const VECTOR3 &glob, double *lng, double *lat,
                              double *rad);
OAPIFUNC double oapiGetInducedDrag(double cl, double A, double e);
OAPIFUNC double oapiGetWaveDrag(double M, double M1, double M2, double M3, double cmax);

// ---- A vessel's flight state (FALSE / false for no vessel)
OAPIFUNC void oapiGetRelativePos(OBJHANDLE hObj, OBJHANDLE hRef, VECTOR3 *pos);
OAPIFUNC void oapiGetRelativeVel(OBJHANDLE hObj, OBJHANDLE hRef, VECTOR3 *vel);
OAPIFUNC double oapiGetFuelMass(OBJHANDLE hVessel);
OAPIFUNC double oapiGetMaxFuelMass(OBJHANDLE hVessel);
OAPIFUNC PROPELLANT_HANDLE oapiGetPropellantHandle(OBJHANDLE hVessel, DWORD idx);
OAPIFUNC double oapiGetPropellantMass(PROPELLANT_HANDLE ph);
OAPIFUNC double oapiGetPropellantMaxMass(PROPELLANT_HANDLE ph);
OAPIFUNC BOOL oapiGetAltitude(OBJHANDLE hVessel, double *alt);
OAPIFUNC BOOL oapiGetAltitude(OBJHANDLE hVessel, AltitudeMode mode, double *alt);
OAPIFUNC BOOL oapiGetPitch(OBJHANDLE hVessel, double *pitch);
OAPIFUNC BOOL oapiGetBank(OBJHANDLE hVessel, double *bank);
OAPIFUNC BOOL oapiGetHeading(OBJHANDLE hVessel, double *heading);
OAPIFUNC BOOL oapiGetGroundspeed(OBJHANDLE hVessel, double *groundspeed);
OAPIFUNC bool oapiGetGroundspeedVector(OBJHANDLE hVessel, REFFRAME frame, VECTOR3 *vel);
OAPIFUNC BOOL oapiGetAirspeed(OBJHANDLE hVessel, double *airspeed);
OAPIFUNC bool oapiGetAirspeedVector(OBJHANDLE hVessel, REFFRAME frame, VECTOR3 *v);
OAPIFUNC BOOL oapiGetShipAirspeedVector(OBJHANDLE hVessel, VECTOR3 *speedvec);
OAPIFUNC BOOL oapiGetEquPos(OBJHANDLE hVessel, double *longitude, double *latitude, double *radius);
OAPIFUNC void oapiGetAtm(OBJHANDLE hVessel, ATMPARAM *prm, OBJHANDLE *hAtmRef = 0);
OAPIFUNC void oapiGetAtmPressureDensity(OBJHANDLE hVessel, double *pressure, double *density);
OAPIFUNC void oapiGetEngineStatus(OBJHANDLE hVessel, ENGINESTATUS *es);
OAPIFUNC void oapiSetEngineLevel(OBJHANDLE hVessel, ENGINETYPE engine, double level);
OAPIFUNC int oapiGetAttitudeMode(OBJHANDLE hVessel);
OAPIFUNC int oapiToggleAttitudeMode(OBJHANDLE hVessel);
OAPIFUNC bool oapiSetAttitudeMode(OBJHANDLE hVessel, int mode);

// ---- The same of the focus vessel
OAPIFUNC void oapiGetFocusGlobalPos(VECTOR3 *pos);
OAPIFUNC void oapiGetFocusGlobalVel(VECTOR3 *vel);
OAPIFUNC void oapiGetFocusRelativePos(OBJHANDLE hRef, VECTOR3 *pos);
OAPIFUNC void oapiGetFocusRelativeVel(OBJHANDLE hRef, VECTOR3 *vel);
OAPIFUNC BOOL oapiGetFocusAltitude(double *alt);
OAPIFUNC BOOL oapiGetFocusPitch(double *pitch);
OAPIFUNC BOOL oapiGetFocusBank(double *bank);
OAPIFUNC BOOL oapiGetFocusHeading(double *heading);
OAPIFUNC BOOL oapiGetFocusEquPos(double *longitude, double *latitude, double *radius);
OAPIFUNC BOOL oapiGetFocusAirspeed(double *airspeed);
OAPIFUNC BOOL oapiGetFocusAirspeedVector(VECTOR3 *speedvec);
OAPIFUNC BOOL oapiGetFocusShipAirspeedVector(VECTOR3 *speedvec);
OAPIFUNC void oapiGetFocusAtmPressureDensity(double *pressure, double *density);
OAPIFUNC void oapiGetFocusEngineStatus(ENGINESTATUS *es);
OAPIFUNC int oapiGetFocusAttitudeMode();
OAPIFUNC int oapiToggleFocusAttitudeMode();
OAPIFUNC bool oapiSetFocusAttitudeMode(int mode);
// The older form, in the horizon frame.
OAPIFUNC BOOL oapiGetAirspeedVector(OBJHANDLE hVessel, VECTOR3 *speedvec);

#endif  // HW_OAPI_FLIGHT_H
