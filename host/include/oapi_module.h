// Plug-in modules (ModuleAPI.h of the simulator): a module that is no vessel
// module derives from oapi::Module and registers an object with
// oapiRegisterModule. The defaults do nothing.
#ifndef HW_OAPI_MODULE_H
#define HW_OAPI_MODULE_H

#include "oapi_export.h"
#include "oapi_types.h"

OAPIFUNC double oapiGetSimTime();
OAPIFUNC double oapiGetSimStep();
OAPIFUNC double oapiGetSimMJD();

namespace oapi {

class ModuleNV {
  public:
    explicit ModuleNV(HINSTANCE hDLL) : version(1), hModule(hDLL) {}
    int Version() const { return version; }
    HINSTANCE GetModule() const { return hModule; }
    double GetSimTime() const { return oapiGetSimTime(); }
    double GetSimStep() const { return oapiGetSimStep(); }
    double GetSimMJD() const { return oapiGetSimMJD(); }

  protected:
    int version;
    HINSTANCE hModule;
};

class Module : public ModuleNV {
  public:
    explicit Module(HINSTANCE hDLL) : ModuleNV(hDLL) {}
    virtual ~Module() {}
    enum RenderMode { RENDER_NONE, RENDER_FULLSCREEN, RENDER_WINDOW };
    virtual void clbkSimulationStart(RenderMode) {}
    virtual void clbkSimulationEnd() {}
    virtual void clbkPreStep(double, double, double) {}
    virtual void clbkPostStep(double, double, double) {}
    virtual void clbkTimeJump(double, double, double) {}
    virtual void clbkFocusChanged(OBJHANDLE, OBJHANDLE) {}
    virtual void clbkTimeAccChanged(double, double) {}
    virtual void clbkNewVessel(OBJHANDLE) {}
    virtual void clbkDeleteVessel(OBJHANDLE) {}
    virtual void clbkVesselJump(OBJHANDLE) {}
    virtual void clbkPause(bool) {}
    virtual bool clbkProcessMouse(UINT, DWORD, DWORD, DWORD) { return false; }
    virtual bool clbkProcessKeyboardImmediate(char[256], bool) { return false; }
    virtual bool clbkProcessKeyboardBuffered(DWORD, char[256], bool) { return false; }
};

}  // namespace oapi

#endif  // HW_OAPI_MODULE_H
