// Custom commands and Date2Int.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "handles.h"
#include "hwhost/exports.h"

namespace hwhost {

bool invoke_command(const std::string &label) {
    for (const Command &c : world().commands)
        if (c.label == label) {
            Command copy = c;  // the callback may unregister it
            During d("custom command");
            if (copy.func) copy.func(copy.context);
            return true;
        }
    return false;
}

}  // namespace hwhost

using namespace hwhost;

OAPIFUNC DWORD oapiRegisterCustomCmd(char *label, char *desc, CustomFunc func, void *context) {
    World &w = world();
    DWORD id = w.next_command_id++;
    w.commands.push_back(
        Command{id, label ? label : "", desc ? desc : "", func, context, w.initialising});
    note(nullptr, "oapiRegisterCustomCmd", "\"%s\", \"%s\", %s, %s -> %u", label ? label : "",
         desc ? desc : "", func ? "func" : "null", context ? "context" : "null",
         static_cast<unsigned>(id));
    return id;
}

OAPIFUNC bool oapiUnregisterCustomCmd(int cmdId) {
    note(nullptr, "oapiUnregisterCustomCmd", "%d", cmdId);
    auto &cs = world().commands;
    for (auto it = cs.begin(); it != cs.end(); ++it)
        if (static_cast<int>(it->id) == cmdId) {
            cs.erase(it);
            return true;
        }
    return false;
}

OAPIFUNC int Date2Int(char *date) {
    note(nullptr, "Date2Int", "\"%s\"", date ? date : "");
    static const char *const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    char mon[4] = {};
    int day = 0, year = 0;
    if (!date || std::sscanf(date, "%3s %d %d", mon, &day, &year) != 3) return 0;
    for (char &c : mon) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int m = 0; m < 12; ++m)
        if (std::strcmp(mon, kMonths[m]) == 0 && day >= 1 && day <= 31 && year >= 0)
            return (year % 100) * 10000 + (m + 1) * 100 + day;
    return 0;
}
