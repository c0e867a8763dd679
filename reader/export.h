// The result assembly: the working copy into fresh blocks for the caller.
#ifndef TREL_EXPORT_H
#define TREL_EXPORT_H

#include "kx_var.h"

namespace trel {

// Copies the working copy into the caller's records: all 856 bytes of
// `general`, and the 13 array pointers of `data` (its trailing bytes belong
// to the caller and are not touched). Every block is new; the library never
// touches or releases it again.
void assemble_result(kxhdll_general &general, kxhdll_data &data);

}  // namespace trel

#endif  // TREL_EXPORT_H
