// What the editor needs of the module-wide state kept by the entry points.
#ifndef HULLWRIGHT_MODULE_STATE_H
#define HULLWRIGHT_MODULE_STATE_H

#include "orbiter_api.h"

class Hullwright;

// The instance handle InitModule received (the dialog template's module).
HINSTANCE ModuleInstance();
// The Hullwright behind a vessel interface, when this module created it and
// it has not been destroyed; otherwise null.
Hullwright *OwnVessel(VESSEL *vessel);

// The editor's command callback and its dialog procedure (editor.cpp).
void OpenEditor(void *context);
INT_PTR CALLBACK EditorDialogProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

#endif
