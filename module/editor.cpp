// The editor dialog of the custom command "Hullwright editor": Reload strips
// the focus vessel of everything built from its definition, Rebuild strips it
// and assembles it again from its definition file as it is now (an author
// edits the file while the simulation runs), Close closes the dialog. The
// dialog belongs to the module, not to a vessel.
#include "hullwright.h"
#include "module_state.h"
#include "resource.h"

void OpenEditor(void *) {
    oapiOpenDialog(ModuleInstance(), IDD_EDITOR, EditorDialogProc, nullptr);
}

// The vessel that has the focus when the button is pressed, not the one that
// had it when the dialog opened.
static void ReloadFocusVessel() {
    Hullwright *vessel = OwnVessel(oapiGetVesselInterface(oapiGetFocusObject()));
    if (vessel) vessel->Reload();
}

static void RebuildFocusVessel() {
    Hullwright *vessel = OwnVessel(oapiGetVesselInterface(oapiGetFocusObject()));
    if (vessel) vessel->Rebuild();
}

// Messages the dialog takes (result 1): its creation and destruction, and
// the commands of its three buttons. Everything else, a command of another
// control too, goes to the host's default procedure.
INT_PTR CALLBACK EditorDialogProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_DESTROY:
        case WM_INITDIALOG:
            return 1;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_CLOSE:
                    oapiCloseDialog(hDlg);
                    return 1;
                case IDC_RELOAD:
                    ReloadFocusVessel();
                    return 1;
                case IDC_REBUILD:
                    RebuildFocusVessel();
                    return 1;
            }
            break;
    }
    return oapiDefDialogProc(hDlg, msg, wParam, lParam);
}
