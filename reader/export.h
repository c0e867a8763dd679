// The result assembly: the working copy handed to the caller.
#ifndef TREL_EXPORT_H
#define TREL_EXPORT_H

#include "kx_var.h"

namespace trel {

// Fills the caller's records from the working copy: all 856 bytes of
// `general`, and the 13 array pointers of `data` (its trailing bytes belong
// to the caller and are not touched). The element arrays are handed over
// where the parse wrote them; the nested blocks are placed here. The caller
// holds the blocks until the library is unloaded, which releases them.
void assemble_result(kxhdll_general &general, kxhdll_data &data);

// Last resort when memory runs out: the general record as it stands, with
// no elements, so that the caller reads nothing through the pointers.
void deliver_nothing(kxhdll_general &general, kxhdll_data &data);

}  // namespace trel

#endif  // TREL_EXPORT_H
