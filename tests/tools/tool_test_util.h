// Helpers of the tool tests: running hwsim, scratch folders, and SVG sheets
// parsed with a real XML parser (libxml2) into the elements tests look at.
#ifndef TOOLS_TESTS_TOOL_TEST_UTIL_H
#define TOOLS_TESTS_TOOL_TEST_UTIL_H

#include <map>
#include <string>
#include <vector>

struct Point {
    double x, y;
};

struct Outcome {
    int code;
    std::string out, err;
};

// A fresh folder for one test, removed with the object.
class Scratch {
  public:
    Scratch();
    ~Scratch();
    const std::string &Path() const { return path_; }
    std::string operator/(const std::string &name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string Slurp(const std::string &path);
// Runs hwsim with args (quoted by the caller) in folder cwd.
Outcome RunHwsim(const std::string &args, const std::string &cwd);
// The sample root of the repository.
std::string Examples();

// An element of a sheet: its name, attributes and the text of its <title>.
struct Element {
    std::string name;
    std::map<std::string, std::string> attrs;
    std::string title;
    std::string Attr(const std::string &a) const {
        auto it = attrs.find(a);
        return it == attrs.end() ? "" : it->second;
    }
};

struct Sheet {
    bool well_formed = false;
    std::string error;                     // the parser's message when not
    std::map<std::string, Element> by_id;  // every element with an id
    std::vector<Element> all;              // in document order
    double width = 0, height = 0;
    std::vector<const Element *> OfClass(const std::string &cls) const;
};

Sheet ParseSheet(const std::string &path);
// Two numbers of an attribute such as data-at="12.5 40".
bool TwoNumbers(const std::string &text, double &a, double &b);

#endif  // TOOLS_TESTS_TOOL_TEST_UTIL_H
