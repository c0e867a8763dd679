// A library in the reader's place that lacks make_vessel (an installation of
// mixed versions).
#include "kx_var.h"

extern "C" __attribute__((visibility("default"))) void KX_CALL make_hull(kxhdll_general *,
                                                                         kxhdll_data *,
                                                                         const char *,
                                                                         const char *) {}
