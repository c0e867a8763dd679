// The editor dialog of the custom command "Hullwright editor": Reload strips
// the focus vessel of everything built from its definition, Close closes the
// dialog. The dialog belongs to the module, not to a vessel.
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

namespace {

struct CommandHandler {
    WORD control;
    void (*run)(HWND hDlg);
};

const CommandHandler kCommands[] = {
    {IDC_CLOSE, [](HWND hDlg) { oapiCloseDialog(hDlg); }},
    {IDC_RELOAD, [](HWND) { ReloadFocusVessel(); }},
};

// True when the message was taken.
bool TakeCommand(HWND hDlg, WPARAM wParam) {
    for (const CommandHandler &c : kCommands)
        if (c.control == LOWORD(wParam)) {
            c.run(hDlg);
            return true;
        }
    return false;
}

bool Take(HWND, WPARAM) {
    return true;
}

// Messages the dialog takes (result 1); everything else, and a command of
// another control, goes to the host's default procedure.
struct MessageHandler {
    UINT msg;
    bool (*take)(HWND hDlg, WPARAM wParam);
};

const MessageHandler kMessages[] = {
    {WM_DESTROY, Take},
    {WM_INITDIALOG, Take},
    {WM_COMMAND, TakeCommand},
};

}  // namespace

INT_PTR CALLBACK EditorDialogProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    for (const MessageHandler &m : kMessages)
        if (m.msg == msg && m.take(hDlg, wParam)) return 1;
    return oapiDefDialogProc(hDlg, msg, wParam, lParam);
}
