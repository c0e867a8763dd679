// The thirteen element arrays of a definition, in the order of their
// pointers in kxhdll_data and of their counts in kxhdll_general. One list
// drives every place that must name all of them (the reader's working copy,
// its sizing and delivery, the tests' definitions):
//   X(array, element record, count field of kxhdll_general)
#ifndef KX_ARRAYS_H
#define KX_ARRAYS_H

#include "kx_var.h"

#define KX_RECORD_ARRAYS(X)                    \
    X(prop, kxhdll_propinfo, prop_count)       \
    X(th, kxhdll_thinfo, th_count)             \
    X(exh, kxhdll_exhinfo, exh_count)          \
    X(msh, kxhdll_mshinfo, msh_count)          \
    X(anim, kxhdll_animinfo, anim_count)       \
    X(vc, kxhdll_vcinfo, vc_count)             \
    X(td, kxhdll_tdinfo, td_count)             \
    X(beac, kxhdll_beacinfo, beac_count)       \
    X(dock, kxhdll_dockinfo, dock_count)       \
    X(crew, kxhdll_crewinfo, crew_count)       \
    X(air, kxhdll_airinfo, air_count)          \
    X(attach, kxhdll_attachinfo, attach_count) \
    X(arm, kxhdll_arminfo, arm_count)

#endif  // KX_ARRAYS_H
