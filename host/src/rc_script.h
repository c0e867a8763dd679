// The dialog templates of a module's resource script (<module>.rc): the small
// part of the DIALOG / DIALOGEX statement the host needs to show a dialog
// headless (caption, size, font, style, controls with ids, texts and places).
#ifndef HWHOST_RC_SCRIPT_H
#define HWHOST_RC_SCRIPT_H

#include <string>

#include "hwhost/state.h"

namespace hwhost {

// Finds dialog template id in the script's text; symbolic ids are taken from
// "#define NAME value" lines of the text (IDOK, IDCANCEL and IDC_STATIC are known).
bool find_dialog_template(const std::string &script, int id, DialogTemplate &out);

}  // namespace hwhost

#endif  // HWHOST_RC_SCRIPT_H
