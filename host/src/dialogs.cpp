// Dialogs without a window system: a dialog is its template (read from the
// module's resource script, "<module file without .so>.rc") and its
// procedure, to which the host and its controllers send messages.
#include <algorithm>

#include "handles.h"
#include "platform/loader.h"
#include "platform/paths.h"
#include "rc_script.h"

namespace hwhost {

namespace {

// The resource script beside a module file: trel.so -> trel.rc.
std::string script_path(HINSTANCE module) {
    const char *file = hw_platform_module_file(module);
    if (!file) return "";
    std::string path = file;
    // Only a dot after the last slash starts an extension: "Modules/v1.2/trel" has its last dot in
    // a folder name, so nothing is cut and the result is "Modules/v1.2/trel.rc".
    size_t dot = path.rfind('.');
    size_t slash = path.find_last_of("/\\");
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    return hw::resolve_path((path + ".rc").c_str());
}

// A closed dialog's record stays in the list until close_all_dialogs, so the open flag has to be
// tested along with the handle.
Dialog *find_open(HWND hwnd) {
    for (auto &d : world().dialogs)
        if (d->hwnd == hwnd && d->open) return d.get();
    return nullptr;
}

}  // namespace

std::vector<Dialog *> open_dialogs() {
    std::vector<Dialog *> out;
    for (auto &d : world().dialogs)
        if (d->open) out.push_back(d.get());
    return out;
}

Dialog *dialog(HWND hwnd) {
    return find_open(hwnd);
}

// Gives the procedure's own result, or 0 when the handle is unknown, the dialog is closed or it
// has no procedure; a caller cannot tell these from a procedure that returned 0.
INT_PTR send_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Dialog *d = find_open(hwnd);
    if (!d || !d->proc) return 0;
    DLGPROC proc = d->proc;  // the procedure may close (and so remove) its dialog
    During during("dialog procedure");
    return proc(hwnd, msg, wp, lp);
}

INT_PTR press_control(HWND hwnd, int id) {
    const WORD kClicked = 0;  // BN_CLICKED
    // MAKEWPARAM puts the control's id in the low 16 bits and the notification code in the high
    // 16, so a click on control 5 arrives as wParam 5.
    return send_message(hwnd, WM_COMMAND, MAKEWPARAM(id, kClicked), 0);
}

void close_all_dialogs() {
    // Closing only clears a record's open flag, so the pointers in this snapshot stay valid
    // through the loop; the records themselves go in the clear below.
    for (Dialog *d : open_dialogs()) oapiCloseDialog(d->hwnd);
    world().dialogs.clear();
}

}  // namespace hwhost

using namespace hwhost;

OAPIFUNC HWND oapiOpenDialog(HINSTANCE hDLLInst, int resourceId, DLGPROC msgProc, void *context) {
    World &w = world();
    std::string path = script_path(hDLLInst);
    std::vector<std::string> lines;
    DialogTemplate t;
    std::string text;
    // An empty path or an unreadable script leaves the text empty, and the template search is then
    // skipped.
    bool found = !path.empty() && read_lines(path, lines);
    for (const std::string &l : lines) text += l + "\n";
    found = found && find_dialog_template(text, resourceId, t);
    if (!found) {
        HW_NOTE(nullptr, "oapiOpenDialog", "module, %d, %s, %s -> null", resourceId,
                msgProc ? "proc" : "null", context ? "context" : "null");
        write_log("dialog template " + std::to_string(resourceId) + " not found in \"" +
                  (path.empty() ? std::string("(no resource script)") : path) + "\"");
        return nullptr;
    }
    auto d = std::make_unique<Dialog>();
    d->hwnd = reinterpret_cast<HWND>(w.next_dialog++);
    d->module = hDLLInst;
    d->proc = msgProc;
    d->context = context;
    d->tmpl = t;
    d->open = true;
    // The handle is copied out because d is empty once it has moved into the list.
    HWND hwnd = d->hwnd;
    w.dialogs.push_back(std::move(d));
    HW_NOTE(nullptr, "oapiOpenDialog", "module, %d, %s, %s -> dialog \"%s\"", resourceId,
            msgProc ? "proc" : "null", context ? "context" : "null", t.caption.c_str());
    // Sent only after the record is in the list, since send_message looks the dialog up there. The
    // handle is returned whatever the procedure answers, even if it closed the dialog during this
    // message.
    send_message(hwnd, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(context));
    return hwnd;
}

OAPIFUNC void oapiCloseDialog(HWND hDlg) {
    Dialog *d = find_open(hDlg);
    HW_NOTE(nullptr, "oapiCloseDialog", "%s", d ? "dialog" : "unknown");
    if (!d) return;
    d->open = false;  // closed first, so that the procedure cannot close it twice
    if (d->proc) {
        // The procedure is called directly: send_message finds open dialogs only and would drop
        // WM_DESTROY now that the flag is cleared.
        During during("dialog procedure");
        d->proc(hDlg, WM_DESTROY, 0, 0);
    }
}

OAPIFUNC INT_PTR oapiDefDialogProc(HWND, UINT uMsg, WPARAM wParam, LPARAM) {
    HW_NOTE(nullptr, "oapiDefDialogProc", "0x%x, %u", uMsg, static_cast<unsigned>(wParam));
    return 0;
}

OAPIFUNC void *oapiGetDialogContext(HWND hDlg) {
    Dialog *d = find_open(hDlg);
    HW_NOTE(nullptr, "oapiGetDialogContext", "%s", d ? "dialog" : "unknown");
    // Null can mean an unknown or closed dialog, or one that was opened with a null context.
    return d ? d->context : nullptr;
}
