// The module's attach and detach steps in the build for the simulator
// (cmake/Simulator.cmake), which does not link the SDK's Orbitersdk.lib: that
// library brings a DllMain and a GetModuleVersion of its own, and the module
// has its own GetModuleVersion. So the module does here what that library's
// DllMain does: the simulator's InitLib at attach, the module's ExitModule at
// detach. Our host calls both itself; its builds leave this file out.
#include "orbiter_api.h"
#include "platform/win.h"
#include "simulator_exports.h"

DLLCLBK void ExitModule(HINSTANCE hModule);  // entry.cpp

BOOL WINAPI DllMain(HINSTANCE hModule, DWORD reason, LPVOID) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            InitLib(hModule);
            break;
        case DLL_PROCESS_DETACH:
            ExitModule(hModule);
            break;
    }
    return TRUE;
}
