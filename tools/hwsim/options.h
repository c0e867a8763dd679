// The options of a hwsim command: one table per command, from which the
// command both reads its arguments and prints the options of its usage, so
// that an option is named once.
#ifndef HWSIM_OPTIONS_H
#define HWSIM_OPTIONS_H

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace hwsim {

template <class O>
struct Option {
    const char *name;   // "--frames"
    const char *value;  // the value's name in the usage ("N"); null for a flag
    const char *help;   // "\n" starts a line of its own; null: accepted, not shown
    // Stores the option; `value` is null for a flag. On a bad value returns
    // false with the error.
    bool (*take)(O &o, const char *value, std::string &error);
};

// A whole number from `least` to `most` written in decimal digits alone (no
// blank, sign or fraction: "", " 5", "+5", "5x" and "99999999999999999999"
// are refused rather than read as something else).
inline bool whole_number(const char *text, long least, long most, long &out) {
    if (!text || !*text) return false;
    long v = 0;
    for (const char *c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
        const long digit = *c - '0';
        if (v > (most - digit) / 10) return false;  // past `most`, before it could overflow
        v = v * 10 + digit;
    }
    if (v < least) return false;
    out = v;
    return true;
}

// Reads the arguments: options by the table, anything not starting with "--"
// into `operands`. On a fault returns false with the error: an unknown
// option, an option without its value, or what the option says of its value.
template <class O, size_t N>
bool read_options(const Option<O> (&table)[N], int argc, char **argv, O &o,
                  std::vector<std::string> &operands, std::string &error) {
    for (int i = 0; i < argc; ++i) {
        const char *a = argv[i];
        if (std::strncmp(a, "--", 2) != 0) {
            operands.push_back(a);
            continue;
        }
        const Option<O> *row = nullptr;
        for (const Option<O> &r : table)
            if (std::strcmp(a, r.name) == 0) row = &r;
        if (!row) {
            error = std::string("unknown option '") + a + "'";
            return false;
        }
        if (row->value && i + 1 >= argc) {
            error = std::string(a) + " needs a value (" + row->value + ")";
            return false;
        }
        if (!row->take(o, row->value ? argv[++i] : nullptr, error)) return false;
    }
    return true;
}

// The usage line: `command` ("usage: hwsim inspect FILE") and the shown
// options, "[--name VESSEL] [--json]", broken into lines under the first.
template <class O, size_t N>
void print_synopsis(const char *command, const Option<O> (&table)[N], std::FILE *out) {
    const size_t width = 88;
    std::string line = command;
    const size_t indent = line.size();
    for (const Option<O> &r : table) {
        if (!r.help) continue;
        std::string item =
            std::string(" [") + r.name + (r.value ? " " : "") + (r.value ? r.value : "") + "]";
        if (line.size() + item.size() > width) {
            std::fprintf(out, "%s\n", line.c_str());
            line.assign(indent, ' ');
        }
        line += item;
    }
    std::fprintf(out, "%s\n", line.c_str());
}

// The options with their help, one column for the help texts.
template <class O, size_t N>
void print_option_help(const Option<O> (&table)[N], std::FILE *out) {
    size_t column = 0;
    for (const Option<O> &r : table)
        if (r.help)
            column =
                std::max(column, std::strlen(r.name) + (r.value ? std::strlen(r.value) + 1 : 0));
    for (const Option<O> &r : table) {
        if (!r.help) continue;
        std::string head = std::string(r.name) + (r.value ? " " : "") + (r.value ? r.value : "");
        std::fprintf(out, "  %-*s  ", static_cast<int>(column), head.c_str());
        for (const char *p = r.help; *p; ++p) {
            std::fputc(*p, out);
            if (*p == '\n') std::fprintf(out, "  %-*s  ", static_cast<int>(column), "");
        }
        std::fputc('\n', out);
    }
}

// A command's whole usage: the usage line, what the command does, its
// options and what else there is to know.
template <class O, size_t N>
void print_usage(std::FILE *out, const char *command, const Option<O> (&table)[N],
                 const char *about, const char *notes) {
    print_synopsis(command, table, out);
    std::fprintf(out, "\n%s\n", about);
    print_option_help(table, out);
    std::fprintf(out, "\n%s", notes);
}

}  // namespace hwsim

#endif  // HWSIM_OPTIONS_H
