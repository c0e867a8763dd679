// The actions of a key script done in the host world, frame by frame.
#ifndef HWSIM_KEY_APPLY_H
#define HWSIM_KEY_APPLY_H

#include <string>
#include <vector>

#include "run_keys.h"

namespace hwsim {

// The script's actions of frame `frame`: before it (before is true) or after
// it, where a press is released. An action that cannot be done ends the run:
// false, with the error at its line of `script`, the script's name.
bool apply_keys(const std::vector<KeyAction> &actions, const std::string &script, long frame,
                bool before, std::string &error);

}  // namespace hwsim

#endif  // HWSIM_KEY_APPLY_H
