// Lift, moment and drag coefficients of the vessel's airfoils: fixed
// piecewise-linear tables over the angle of attack plus a drag build-up from
// the host's wave-drag and induced-drag functions.
#ifndef HULLWRIGHT_AIRFOIL_H
#define HULLWRIGHT_AIRFOIL_H

#include "orbiter_api.h"

// Airfoils that lift vertically (wings).
void LiftVertical(VESSEL *v, double aoa, double M, double Re, void *context, double *cl, double *cm,
                  double *cd);
// Airfoils that lift horizontally (fins); cm is always 0.
void LiftHorizontal(VESSEL *v, double aoa, double M, double Re, void *context, double *cl,
                    double *cm, double *cd);

#endif
