// Text helpers of the host's readers of configuration, scenario and resource
// script lines.
#ifndef HWHOST_TEXT_H
#define HWHOST_TEXT_H

#include <string>

namespace hwhost {

// `s` without blanks (space, tab, CR, LF) at both ends.
std::string trim(const std::string &s);
std::string upper(std::string s);
// Equal texts, letter case aside.
bool same_text(const std::string &a, const std::string &b);

}  // namespace hwhost

#endif  // HWHOST_TEXT_H
