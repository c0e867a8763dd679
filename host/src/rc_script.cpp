// A reader for the dialog statements of resource scripts. Statements it does
// not know (menus, string tables, icons) are passed over.
#include "rc_script.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "trim_case.h"

namespace hwhost {

namespace {

// Splits at top-level commas; quoted texts keep their commas ("" is a quote).
std::vector<std::string> fields(const std::string &s) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            if (quoted && i + 1 < s.size() && s[i + 1] == '"') {
                out.back() += "\"\"";
                ++i;
                continue;
            }
            quoted = !quoted;
        }
        if (c == ',' && !quoted)
            out.emplace_back();
        else
            out.back() += c;
    }
    for (std::string &f : out) f = trim(f);
    return out;
}

std::string unquote(const std::string &s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return s;
    std::string out;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        out += s[i];
        if (s[i] == '"' && s[i + 1] == '"') ++i;
    }
    return out;
}

struct Symbols {
    std::map<std::string, int> values{{"IDOK", 1}, {"IDCANCEL", 2}, {"IDC_STATIC", -1}};
    int value(const std::string &text) const {
        auto it = values.find(text);
        if (it != values.end()) return it->second;
        return static_cast<int>(std::strtol(text.c_str(), nullptr, 0));
    }
};

// The first word of s and the rest after it.
// (rest may be s itself: the word is taken before rest is written.)
std::string first_word(const std::string &s, std::string &rest) {
    size_t e = s.find_first_of(" \t");
    std::string word = s.substr(0, e);
    rest = e == std::string::npos ? "" : trim(s.substr(e));
    return word;
}

bool is_number(const std::string &s, const Symbols &sym) {
    return !s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || sym.values.count(s));
}

// Control statements with their text first: KIND "text", id, x, y, w, h [, style]
const char *const kTextControls[] = {"PUSHBUTTON",  "DEFPUSHBUTTON",   "LTEXT",    "RTEXT",
                                     "CTEXT",       "GROUPBOX",        "CHECKBOX", "AUTOCHECKBOX",
                                     "RADIOBUTTON", "AUTORADIOBUTTON", "STATE3",   "AUTO3STATE"};
// Without text: KIND id, x, y, w, h [, style]
const char *const kPlainControls[] = {"EDITTEXT", "LISTBOX", "COMBOBOX", "SCROLLBAR"};

// Where a control statement holds its values: the field of its text (-1:
// none), of its id and of x (y, w and h follow), and how many fields it needs.
struct ControlLayout {
    int text, id, place;
    size_t fields;
};
const ControlLayout kTextLayout{0, 1, 2, 6};
const ControlLayout kPlainLayout{-1, 0, 1, 5};
const ControlLayout kControlLayout{0, 1, 4, 8};  // CONTROL "text", id, class, style, x, y, w, h

const ControlLayout *layout_of(const std::string &kind) {
    if (kind == "CONTROL") return &kControlLayout;
    for (const char *k : kTextControls)
        if (kind == k) return &kTextLayout;
    for (const char *k : kPlainControls)
        if (kind == k) return &kPlainLayout;
    return nullptr;
}

bool read_control(const std::string &kind, const std::string &rest, const Symbols &sym,
                  DialogControl &c) {
    const ControlLayout *layout = layout_of(kind);
    std::vector<std::string> f = fields(rest);
    if (!layout || f.size() < layout->fields) return false;
    auto num = [&](int i) { return sym.value(f[static_cast<size_t>(i)]); };
    c.kind = kind;
    if (layout->text >= 0) c.text = unquote(f[static_cast<size_t>(layout->text)]);
    c.id = num(layout->id);
    c.x = num(layout->place);
    c.y = num(layout->place + 1);
    c.w = num(layout->place + 2);
    c.h = num(layout->place + 3);
    return true;
}

// The script's lines without "//" comments and without blanks at the ends.
std::vector<std::string> script_lines(const std::string &script) {
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string l; std::getline(in, l);) {
        size_t comment = l.find("//");
        lines.push_back(trim(comment == std::string::npos ? l : l.substr(0, comment)));
    }
    return lines;
}

// The "#define NAME value" lines, added to the known symbols.
Symbols read_symbols(const std::vector<std::string> &lines) {
    Symbols sym;
    for (const std::string &l : lines) {
        std::string rest, w = first_word(l, rest);
        if (w == "#define") {
            std::string value, name = first_word(rest, value);
            sym.values[name] = static_cast<int>(std::strtol(value.c_str(), nullptr, 0));
        }
    }
    return sym;
}

// True when the line starts the DIALOG or DIALOGEX statement of template id;
// `rest` is then its place and size.
bool starts_dialog(const std::string &line, int id, const Symbols &sym, std::string &rest) {
    std::string name = first_word(line, rest);
    std::string kind = upper(first_word(rest, rest));
    return (kind == "DIALOG" || kind == "DIALOGEX") && is_number(name, sym) &&
           sym.value(name) == id;
}

void read_place(const std::string &rest, const Symbols &sym, DialogTemplate &t) {
    std::vector<std::string> size = fields(rest);
    if (size.size() >= 4) {
        t.x = sym.value(size[0]), t.y = sym.value(size[1]);
        t.w = sym.value(size[2]), t.h = sym.value(size[3]);
    }
}

// The option lines (CAPTION, STYLE, FONT) from line j up to BEGIN; returns
// the index of the BEGIN line (or the end).
size_t read_options(const std::vector<std::string> &lines, size_t j, const Symbols &sym,
                    DialogTemplate &t) {
    for (; j < lines.size(); ++j) {
        std::string value, opt = upper(first_word(lines[j], value));
        if (opt == "BEGIN" || opt == "{") break;
        if (opt == "CAPTION") t.caption = unquote(value);
        if (opt == "STYLE") t.style = value;
        if (opt == "FONT") {
            std::vector<std::string> f = fields(value);
            t.font_size = f.empty() ? 0 : sym.value(f[0]);
            t.font = f.size() > 1 ? unquote(f[1]) : "";
        }
    }
    return j;
}

// The control statements from line j up to END.
void read_controls(const std::vector<std::string> &lines, size_t j, const Symbols &sym,
                   DialogTemplate &t) {
    for (; j < lines.size(); ++j) {
        std::string crest, ckind = upper(first_word(lines[j], crest));
        if (ckind == "END" || ckind == "}") break;
        DialogControl c{};
        if (read_control(ckind, crest, sym, c)) t.controls.push_back(c);
    }
}

}  // namespace

bool find_dialog_template(const std::string &script, int id, DialogTemplate &out) {
    const std::vector<std::string> lines = script_lines(script);
    const Symbols sym = read_symbols(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string rest;
        if (!starts_dialog(lines[i], id, sym, rest)) continue;
        DialogTemplate t;
        t.id = id;
        read_place(rest, sym, t);
        size_t begin = read_options(lines, i + 1, sym, t);
        read_controls(lines, begin + 1, sym, t);
        out = t;
        return true;
    }
    return false;
}

}  // namespace hwhost
