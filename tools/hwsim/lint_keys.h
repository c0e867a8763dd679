// What each key of the definition format takes: its value form, unit,
// default and meaning. The keys themselves come from the reader's own
// tables (trel::section_kind_keys); this table describes them, and a test
// holds the two together.
#ifndef HWSIM_LINT_KEYS_H
#define HWSIM_LINT_KEYS_H

#include <string>

namespace hwsim {

enum class ValueForm {
    number,   // one decimal number
    integer,  // one whole number
    vector,   // three numbers, "(x, y, z)"
    range,    // two numbers
    list,     // whole numbers, one or more
    text,     // a text (blanks kept)
    axis,     // x, y or z
    key,      // a key name of the key table
    type,     // a component type
};

// The forms whose values are numbers.
inline bool is_numeric(ValueForm form) {
    return form == ValueForm::number || form == ValueForm::integer || form == ValueForm::vector ||
           form == ValueForm::range || form == ValueForm::list;
}

// The values a form takes: 1, 3 for a vector, 2 for a range, 0 for the
// others (a list takes any number).
inline size_t expected_values(ValueForm form) {
    switch (form) {
        case ValueForm::number:
        case ValueForm::integer:
            return 1;
        case ValueForm::vector:
            return 3;
        case ValueForm::range:
            return 2;
        default:
            return 0;
    }
}

// The sign a key's numbers must have.
enum class ValueSign { any, positive, not_negative };

struct KeyInfo {
    const char *family;  // a section kind family (kind_family)
    const char *key;     // as the reader's tables give it ("N": one digit)
    ValueForm form;
    const char *unit;   // "" none
    const char *start;  // the value when the key is absent
    const char *meaning;
};

// The family of a section kind of the reader's table: the four exhaust
// kinds share "exhaust", the two attachment kinds "attach".
std::string kind_family(const std::string &kind_name);

// The row of `key` in `family`, null when the table has none.
const KeyInfo *find_key_info(const std::string &family, const std::string &key);
const KeyInfo *key_info_rows(size_t &count);
ValueSign value_sign(const std::string &family, const std::string &key);

const char *form_name(ValueForm form);

// "[CONFIG]", "[DOCK_n]": a row of the reader's section kind table as an
// author writes its header.
std::string kind_label(int kind);

// The key lists of the author's reference, as Markdown, generated from the
// reader's tables and the rows above.
std::string reference_key_lists();

}  // namespace hwsim

#endif  // HWSIM_LINT_KEYS_H
