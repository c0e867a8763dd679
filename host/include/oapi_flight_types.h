// Records, enumerations and constants of the flight interface: touchdown
// vertices, orbital elements, atmosphere records, frames of reference and
// the modes of the attitude control and the autopilots.
#ifndef HW_OAPI_FLIGHT_TYPES_H
#define HW_OAPI_FLIGHT_TYPES_H

#include "oapi_math.h"

class VESSEL;

const double GGRAV = 6.67259e-11;  // gravitational constant, m^3 kg^-1 s^-2

// A contact point of the ground model: the first three are the gear (nose,
// left, right), further ones are hull points.
typedef struct {
    VECTOR3 pos;       // vessel frame
    double stiffness;  // N/m
    double damping;    // N s/m
    double mu;         // lateral (and for hull points isotropic) friction
    double mu_lng;     // longitudinal friction of the first three points
} TOUCHDOWNVTX;

// Keplerian elements on the ecliptic axes.
typedef struct {
    double a;       // semi-major axis, m
    double e;       // eccentricity
    double i;       // inclination, rad
    double theta;   // longitude of the ascending node, rad
    double omegab;  // longitude of periapsis, rad
    double L;       // mean longitude at epoch, rad
} ELEMENTS;

typedef struct {
    double SMi;  // semi-minor axis, m
    double PeD;  // periapsis distance, m
    double ApD;  // apoapsis distance, m
    double MnA;  // mean anomaly, rad
    double TrA;  // true anomaly, rad
    double MnL;  // mean longitude, rad
    double TrL;  // true longitude, rad
    double EcA;  // eccentric anomaly, rad
    double Lec;  // linear eccentricity, m
    double T;    // period, s
    double PeT;  // time to the next periapsis, s
    double ApT;  // time to the next apoapsis, s
} ORBITPARAM;

#define FRAME_ECL 0
#define FRAME_EQU 1

typedef struct {
    double p0;          // pressure at the mean radius, Pa
    double rho0;        // density at the mean radius, kg/m^3
    double R;           // specific gas constant, J/(K kg)
    double gamma;       // ratio of specific heats
    double C;           // exponent of the pressure equation
    double O2pp;        // partial pressure of oxygen
    double altlimit;    // altitude limit of the atmosphere, m
    double radlimit;    // altlimit + mean radius, m
    double horizonalt;  // horizon rendering altitude, m
    VECTOR3 color0;     // sky colour at sea level by day
} ATMCONST;

typedef struct {
    double T;    // K
    double p;    // Pa
    double rho;  // kg/m^3
} ATMPARAM;

typedef enum {
    FRAME_GLOBAL,    // global (ecliptic)
    FRAME_LOCAL,     // the vessel's own
    FRAME_REFLOCAL,  // the reference body's own (rotating)
    FRAME_HORIZON    // local horizon: x east, y up, z north
} REFFRAME;

enum AltitudeMode {
    ALTMODE_MEANRAD,  // above the mean radius
    ALTMODE_GROUND    // above the ground
};

// Thruster groups of the older interface.
typedef enum { ENGINE_MAIN, ENGINE_RETRO, ENGINE_HOVER, ENGINE_ATTITUDE } ENGINETYPE;

typedef enum {
    ATTMODE_DISABLED,
    ATTMODE_ROT,
    ATTMODE_LIN,
} ATTITUDEMODE;

typedef double (*LiftCoeffFunc)(double aoa);  // obsolete

typedef void (*AirfoilCoeffFunc)(double aoa, double M, double Re, double *cl, double *cm,
                                 double *cd);

// Force-and-moment airfoil: flow direction, angles of attack, slip and roll,
// Mach and Reynolds numbers in; axial, normal and side force coefficients and
// the roll, pitch and yaw moment coefficients out.
typedef void (*AirfoilCoeffFuncEx2)(VESSEL *v, VECTOR3 WindDir, double alpha, double beta,
                                    double gamma, double M, double Re, void *context, double *CA,
                                    double *CN, double *CY, double *Cl, double *Cm, double *Cn);

// Autopilots (navigation modes)
#define NAVMODE_KILLROT 1
#define NAVMODE_HLEVEL 2
#define NAVMODE_PROGRADE 3
#define NAVMODE_RETROGRADE 4
#define NAVMODE_NORMAL 5
#define NAVMODE_ANTINORMAL 6
#define NAVMODE_HOLDALT 7

#define NAVBIT_KILLROT 0x01
#define NAVBIT_HLEVEL 0x02
#define NAVBIT_PROGRADE 0x04
#define NAVBIT_RETROGRADE 0x08
#define NAVBIT_NORMAL 0x10
#define NAVBIT_ANTINORMAL 0x20
#define NAVBIT_HOLDALT 0x40

// GetManualControlLevel: which mode and which device
#define MANCTRL_ATTMODE 0
#define MANCTRL_REVMODE 1
#define MANCTRL_ROTMODE 2
#define MANCTRL_LINMODE 3
#define MANCTRL_ANYMODE 4
#define MANCTRL_KEYBOARD 0
#define MANCTRL_JOYSTICK 1
#define MANCTRL_ANYDEVICE 2

// Attitude (RCS) modes
#define RCS_NONE 0
#define RCS_ROT 1
#define RCS_LIN 2

#endif  // HW_OAPI_FLIGHT_TYPES_H
