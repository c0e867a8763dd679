// Text helpers of the host's readers of configuration, scenario and resource
// script lines: the platform's ASCII helpers under the readers' short names.
#ifndef HWHOST_TRIM_CASE_H
#define HWHOST_TRIM_CASE_H

#include <string>
#include <string_view>

#include "platform/ascii.h"

namespace hwhost {

// `s` without blanks (space, tab, CR, LF) at both ends.
inline std::string trim(std::string_view s) {
    return hw::ascii_trim(s);
}
inline std::string upper(std::string s) {
    return hw::ascii_uppered(std::move(s));
}
// Equal texts, ASCII letter case aside.
inline bool same_text(std::string_view a, std::string_view b) {
    return hw::ascii_same(a, b);
}

}  // namespace hwhost

#endif  // HWHOST_TRIM_CASE_H
