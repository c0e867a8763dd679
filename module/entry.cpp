// The module's entry points: binding the definition reader, creating and
// destroying vessels, the editor command, the module's date and version.
#include <algorithm>
#include <vector>

#include "hullwright.h"
#include "hw_version.h"
#include "kx_var.h"
#include "module_state.h"
#include "orbiter_api.h"
#include "platform/win.h"
#include "simulator_exports.h"

namespace {

// Set by InitModule and ExitModule only.
HMODULE readerLibrary = nullptr;
make_vessel_fn readerEntry = nullptr;
bool readerBound = false;
HINSTANCE moduleInstance = nullptr;
DWORD editorCommand = 0;
// The vessels this module created and has not destroyed (the editor's Reload
// acts only on these).
std::vector<Hullwright *> ownVessels;

const char kReaderLibrary[] = "modules\\trel.dll";
const char kReaderExport[] = "make_vessel";
// The simulator takes these texts as `char *`: they are arrays of their own.
char kEditorLabel[] = "Hullwright editor";
char kVersionDate[] = "Aug 30 2010";
// The release, in the log: which build a pilot's log came from.
char kVersionLine[] = "Hullwright module " HW_VERSION;

void BindReader() {
    readerBound = false;
    readerEntry = nullptr;
    readerLibrary = LoadLibraryA(kReaderLibrary);
    if (readerLibrary) {
        readerEntry = reinterpret_cast<make_vessel_fn>(
            reinterpret_cast<void *>(GetProcAddress(readerLibrary, kReaderExport)));
        if (!readerEntry)
            MessageBoxA(nullptr, "trel interface error. Check installation for version mix-up.",
                        "Error!", MB_OK);
    }
    readerBound = readerEntry != nullptr;
}

}  // namespace

HINSTANCE ModuleInstance() {
    return moduleInstance;
}

Hullwright *OwnVessel(VESSEL *vessel) {
    for (Hullwright *h : ownVessels)
        if (static_cast<VESSEL *>(h) == vessel) return h;
    return nullptr;
}

DLLCLBK void InitModule(HINSTANCE hModule) {
    BindReader();
    moduleInstance = hModule;
    editorCommand = oapiRegisterCustomCmd(kEditorLabel, kEditorLabel, OpenEditor, nullptr);
    oapiWriteLog(kVersionLine);
}

DLLCLBK void ExitModule(HINSTANCE) {
    if (readerLibrary) FreeLibrary(readerLibrary);
    readerLibrary = nullptr;
    readerEntry = nullptr;
    oapiUnregisterCustomCmd(static_cast<int>(editorCommand));
}

DLLCLBK VESSEL *ovcInit(OBJHANDLE handle, int fmodel) {
    if (!readerBound) return nullptr;
    Hullwright *vessel = new Hullwright(handle, fmodel, readerEntry);
    ownVessels.push_back(vessel);
    return vessel;
}

DLLCLBK void ovcExit(VESSEL *vessel) {
    if (!vessel) return;
    Hullwright *own = OwnVessel(vessel);
    if (!own) return;  // not one of ours: nothing of this module to destroy
    ownVessels.erase(std::find(ownVessels.begin(), ownVessels.end(), own));
    delete own;
}

DLLCLBK const char *ModuleDate() {
    return "May 19 2013";
}

DLLCLBK int GetModuleVersion() {
    static const int version = Date2Int(kVersionDate);
    return version;
}
