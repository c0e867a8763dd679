// Date2Int: a date written "Mon day year" as the number yymmdd.
#include <cstdio>
#include <cstring>

#include "handles.h"
#include "platform/ascii.h"

using namespace hwhost;

OAPIFUNC int Date2Int(char *date) {
    HW_NOTE(nullptr, "Date2Int", "\"%s\"", date ? date : "");
    static const char *const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    char mon[4] = {};
    int day = 0, year = 0;
    // %3s leaves room for the terminator in mon. "March 5 2004" yields 0, since %d then meets
    // "ch".
    if (!date || std::sscanf(date, "%3s %d %d", mon, &day, &year) != 3) return 0;
    for (char &c : mon) c = hw::ascii_lower(c);
    // "Mar 5 2004" gives 4 * 10000 + 3 * 100 + 5 = 40305; leading zeros of the year are lost.
    for (int m = 0; m < 12; ++m)
        if (std::strcmp(mon, kMonths[m]) == 0 && day >= 1 && day <= 31 && year >= 0)
            return (year % 100) * 10000 + (m + 1) * 100 + day;
    return 0;
}
