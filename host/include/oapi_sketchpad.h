// The drawing surface clbkDrawHUD receives. The host supplies the object; a
// module only calls its operations.
#ifndef HW_OAPI_SKETCHPAD_H
#define HW_OAPI_SKETCHPAD_H

#include "oapi_export.h"
#include "platform/win.h"

namespace oapi {

class OAPIFUNC Sketchpad {
  public:
    virtual ~Sketchpad();
    // Writes len characters of str (not necessarily NUL-terminated) at pixel (x, y).
    virtual bool Text(int x, int y, const char *str, int len);
    // Colour as 0x00BBGGRR; returns the previous colour.
    virtual DWORD SetTextColor(DWORD col);
    // Height of a character and width of an average one, packed as (width << 16) | height.
    virtual DWORD GetCharSize();
};

}  // namespace oapi

#endif  // HW_OAPI_SKETCHPAD_H
