// The drawing surface clbkDrawHUD (and panel or MFD drawing) receives, and
// the drawing tools it takes. The host supplies the objects; a module only
// calls their operations. A headless host shows no drawing: apart from the
// text the HUD records, the operations draw nothing and answer the
// simulator's "nothing" values.
#ifndef HW_OAPI_SKETCHPAD_H
#define HW_OAPI_SKETCHPAD_H

#include "oapi_export.h"
#include "oapi_records.h"
#include "oapi_types.h"
#include "oapi_win_types.h"

namespace oapi {

union IVECTOR2 {
    long data[2];
    struct {
        long x, y;
    };
};

// Four floats: a colour (r, g, b, a) or a point (x, y, z, w).
union FVECTOR4 {
    FVECTOR4() : x(0), y(0), z(0), w(0) {}
    FVECTOR4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit FVECTOR4(const COLOUR4 &c) : x(c.r), y(c.g), z(c.b), w(c.a) {}
    float data[4];
    struct {
        float x, y, z, w;
    };
    struct {
        float r, g, b, a;
    };
};

class OAPIFUNC DrawingTool {
  public:
    DrawingTool() {}
    virtual ~DrawingTool() {}
};

class OAPIFUNC Font : public DrawingTool {
  public:
    Font(int, bool, const char *, FontStyle = FONT_NORMAL, int = 0) {}
    Font(int, const char *, int = 0, int = 400, FontStyle = FONT_NORMAL, float = 0.0f) {}
    virtual ~Font() {}
    virtual HFONT GetGDIFont() const { return nullptr; }
};

class OAPIFUNC Pen : public DrawingTool {
  public:
    Pen(int, int, DWORD) {}
    virtual ~Pen() {}
};

class OAPIFUNC Brush : public DrawingTool {
  public:
    explicit Brush(DWORD) {}
    virtual ~Brush() {}
};

class OAPIFUNC Sketchpad {
  public:
    explicit Sketchpad(SURFHANDLE s = nullptr) : surf(s) {}
    virtual ~Sketchpad();

    // Tools: each returns the one it replaces (null: none).
    virtual Font *SetFont(Font *) { return nullptr; }
    virtual Pen *SetPen(Pen *) { return nullptr; }
    virtual Brush *SetBrush(Brush *) { return nullptr; }
    virtual void QuickPen(DWORD, float = 1.0f, DWORD = 1) {}
    virtual void QuickBrush(DWORD) {}

    enum TAlign_horizontal { LEFT, CENTER, RIGHT };
    enum TAlign_vertical { TOP, BASELINE, BOTTOM };
    virtual void SetTextAlign(TAlign_horizontal = LEFT, TAlign_vertical = TOP) {}
    // Colour as 0x00BBGGRR; returns the previous colour.
    virtual DWORD SetTextColor(DWORD col);
    virtual DWORD SetBackgroundColor(DWORD) { return 0; }
    enum BkgMode { BK_TRANSPARENT, BK_OPAQUE };
    virtual void SetBackgroundMode(BkgMode) {}
    // Height of a character and width of an average one, packed as (width << 16) | height.
    virtual DWORD GetCharSize();
    virtual DWORD GetTextWidth(const char *str, int len = 0) {
        DWORD n = 0;
        while (str && (len > 0 ? n < (DWORD)len : str[n] != '\0')) ++n;
        return n * (GetCharSize() >> 16);
    }
    virtual void SetOrigin(int x, int y) { ox = x, oy = y; }
    virtual void GetOrigin(int *x, int *y) const { *x = ox, *y = oy; }

    // Writes len characters of str (not necessarily NUL-terminated) at pixel (x, y).
    virtual bool Text(int x, int y, const char *str, int len);
    virtual bool TextBox(int, int, int, int, const char *, int) { return false; }
    virtual void Pixel(int, int, DWORD) {}
    virtual void MoveTo(int, int) {}
    virtual void LineTo(int, int) {}
    virtual void Line(int, int, int, int) {}
    virtual void Rectangle(int, int, int, int) {}
    virtual void Ellipse(int, int, int, int) {}
    virtual void Polygon(const IVECTOR2 *, int) {}
    virtual void Polyline(const IVECTOR2 *, int) {}
    virtual void PolyPolygon(const IVECTOR2 *, const int *, const int) {}
    virtual void PolyPolyline(const IVECTOR2 *, const int *, const int) {}
    virtual void ColorFill(DWORD, const LPRECT) {}
    virtual void CopyRect(const SURFHANDLE, const LPRECT, int, int) {}
    virtual void StretchRect(const SURFHANDLE, const LPRECT = nullptr, const LPRECT = nullptr) {}
    virtual void ClipRect(const LPRECT = nullptr) {}
    virtual HDC GetDC() { return nullptr; }
    virtual int GetVersion() { return 1; }
    SURFHANDLE GetSurface() const { return surf; }

  protected:
    SURFHANDLE surf;
    int ox = 0, oy = 0;
};

}  // namespace oapi

#endif  // HW_OAPI_SKETCHPAD_H
