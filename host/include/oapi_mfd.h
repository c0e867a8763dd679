// Multifunction display modes a module defines (MFDAPI.h of the simulator).
// A headless host shows no MFD and makes none of these objects; a module's
// MFD classes compile and work on their own records. Drawing through them
// draws nothing.
#ifndef HW_OAPI_MFD_H
#define HW_OAPI_MFD_H

#include "oapi_records.h"
#include "oapi_sketchpad.h"
#include "oapi_types.h"
#include "oapi_win_types.h"

class VESSEL;

class MFD {
  public:
    // The standard font is taken as 8 by 16 pixels.
    MFD(DWORD w, DWORD h, VESSEL *vessel) : W(w), H(h), cw(8), ch(16), pV(vessel) {}
    virtual ~MFD() {}
    virtual void Update(HDC hDC) = 0;
    void InvalidateDisplay() {}
    void InvalidateButtons() {}
    void Title(HDC, const char *) const {}
    HPEN SelectDefaultPen(HDC, DWORD) const { return nullptr; }
    HFONT SelectDefaultFont(HDC, DWORD) const { return nullptr; }
    virtual bool ConsumeKeyBuffered(DWORD) { return false; }
    virtual bool ConsumeKeyImmediate(char *) { return false; }
    virtual bool ConsumeButton(int, int) { return false; }
    virtual char *ButtonLabel(int) { return nullptr; }
    virtual int ButtonMenu(const MFDBUTTONMENU **) const { return 0; }
    virtual void WriteStatus(FILEHANDLE) const {}
    virtual void ReadStatus(FILEHANDLE) {}
    virtual void StoreStatus() const {}
    virtual void RecallStatus() {}

  protected:
    DWORD W, H;    // display area, pixels
    DWORD cw, ch;  // character size of the standard font, pixels
    VESSEL *pV;
};

class MFD2 : public MFD {
  public:
    MFD2(DWORD w, DWORD h, VESSEL *vessel) : MFD(w, h, vessel) {}
    ~MFD2() {}
    DWORD GetWidth() const { return W; }
    DWORD GetHeight() const { return H; }
    void Update(HDC) override {}
    virtual bool Update(oapi::Sketchpad *) { return false; }
    void Title(oapi::Sketchpad *, const char *) const {}
    oapi::Pen *GetDefaultPen(DWORD, DWORD = 0, DWORD = 1) const { return nullptr; }
    oapi::Font *GetDefaultFont(DWORD) const { return nullptr; }
    // Green, as the simulator's default MFD colours start.
    DWORD GetDefaultColour(DWORD, DWORD = 0) const { return 0x0000FF00; }
};

// An MFD of plotted graphs. A headless host keeps the graphs and their
// ranges; it has no display to plot them on.
class OAPIFUNC GraphMFD : public MFD {
  public:
    GraphMFD(DWORD w, DWORD h, VESSEL *vessel);
    virtual ~GraphMFD();
    int AddGraph(void);
    void AddPlot(int g, float *absc, float *data, int ndata, int col, int *ofs = 0);
    void SetRange(int g, int axis, float rmin, float rmax);
    void SetAutoRange(int g, int axis, int p = -1);
    void SetAutoTicks(int g, int axis);
    void SetAxisTitle(int g, int axis, char *title);
    void Plot(HDC hDC, int g, int h0, int h1, const char *title = 0);
    void FindRange(float *d, int ndata, float &dmin, float &dmax) const;

  protected:
    int ngraph;
    struct GRAPH {
        int nplot;
        struct PLOT {
            float *absc;
            float *data;
            int ndata;
            int col;
            int *ofs;
        } * plot;
        float absc_min, absc_max;
        float data_min, data_max;
        float absc_dtick, absc_tickmin, absc_tickscale;
        float data_dtick, data_tickmin, data_tickscale;
        int absc_minortick, data_minortick;
        char absc_title[64], data_title[64];
    } * graph;
};

#endif  // HW_OAPI_MFD_H
