// hwsim lint's view of one parse: it watches the reader's parse of a
// definition (trel::ParseObserver), turns what the reader dropped or bent
// into findings at their lines, and keeps the lines where elements began
// for the checks made on the delivered records afterwards.
#ifndef HWSIM_LINT_WATCH_H
#define HWSIM_LINT_WATCH_H

#include <map>
#include <string>
#include <vector>

#include "lint_findings.h"
#include "observer.h"

namespace hwsim {

// Where a delivered element came from.
struct ComponentSource {
    int line;             // its header
    std::string section;  // "[ANIM_COMP_3]"
    int id;
    int seq;
    int index;  // within its sequence's components
};

struct KeyUse {
    int line;
    std::string section;
    std::string value;  // value 1, trimmed
};

class DefinitionWatch : public trel::ParseObserver {
  public:
    // `raw_lines`: the file's lines as stored (line feeds removed), for what
    // the reader's cut lines no longer show.
    DefinitionWatch(const std::vector<std::string> &raw_lines, Findings &findings);

    void on_line(const char *text, int length) override;
    void on_header(const char *section_name, int kind) override;
    void on_key(const char *key, const trel::LineText &text, bool known) override;
    void on_note(trel::Note note, int32_t value) override;
    // After the parse: what only the whole file shows.
    void finish();

    std::vector<ComponentSource> components;
    std::vector<int> joint_lines;
    std::map<std::string, KeyUse> last_use;   // "family.key" -> its last line
    std::vector<KeyUse> mesh_names;           // meshname lines
    std::vector<KeyUse> tips;                 // tip_N lines, by N - 1
    std::map<std::string, int> header_lines;  // section name -> its first header line

  private:
    struct Section {
        int line = 0;
        std::string name;  // lower-cased, as the reader holds it
        int kind = -1;
        std::string family;
        std::map<std::string, int> keys;  // key -> its first line
    };
    void check_value(const std::string &key, const trel::LineText &text);
    void check_header_line();
    std::string label() const { return label_of(section_.name); }
    static std::string label_of(const std::string &name);

    const std::vector<std::string> &raw_;
    Findings &findings_;
    int line_ = 0;
    std::string text_;  // the current line as the reader cut it
    Section section_;
    std::map<std::string, int> section_lines_;               // name -> first header line
    std::map<int, int> sequence_lines_;                      // number -> header line, for sequences
    std::vector<std::pair<int, ComponentSource>> homeless_;  // seq, component
    std::map<int, int> dropped_sequences_;                   // number -> header line
    bool seq_given_ = false;
    int seq_value_ = 0;
    std::string type_text_ = "rotation";
    int parent_points_ = 0;
};

}  // namespace hwsim

#endif  // HWSIM_LINT_WATCH_H
