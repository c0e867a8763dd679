// hwsim lint: reads definition files with the definition reader's own parse,
// watched (the reader's objects are linked in; the trel library exports only
// make_vessel and never installs a watcher), and says with file and line
// what the reader dropped or bent, what the meshes do not have, and what the
// sections the module reads itself get wrong.
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands.h"
#include "lint_file.h"
#include "lint_keys.h"
#include "options.h"

namespace hwsim {

namespace {

using Json = nlohmann::ordered_json;
constexpr const char *kCommand = "lint";

struct Options {
    std::vector<std::string> files;
    bool json = false;
    bool balance = false;
    bool reference = false;
};

// One table feeds both parse_options and lint_usage, so an option added here is parsed and listed
// in the help together. The lambdas ignore their text and error arguments: each assigns a flag and
// returns the assigned value, true.
const Option<Options> kLintOptions[] = {
    {"--json", nullptr, "one JSON document with every file's findings",
     [](Options &o, const char *, std::string &) { return o.json = true; }},
    {"--balance", nullptr,
     "also each thruster group's net force and torque about the\n"
     "centre of mass, and the main and hover thrust against the weight",
     [](Options &o, const char *, std::string &) { return o.balance = true; }},
    {"--reference", nullptr, "print the key lists of the author's reference (Markdown)",
     [](Options &o, const char *, std::string &) { return o.reference = true; }},
};

// Returns false only after it has reported the reason, so lint_main just turns that into exit code
// 2.
bool parse_options(int argc, char **argv, Options &o) {
    std::string error;
    if (!read_options(kLintOptions, argc, argv, o, o.files, error)) {
        report(kCommand, error);
        return false;
    }
    // A run without files is accepted only with --reference, which has output of its own.
    if (o.files.empty() && !o.reference) {
        report(kCommand, "no definition file given (see hwsim lint --help)");
        return false;
    }
    return true;
}

const char *severity_name(Severity s) {
    return s == Severity::error ? "error" : "warning";
}

// The finding's text, led by its section unless the text names it already.
std::string text_with_section(const Finding &f) {
    // A finding with section "[A]" and text "key x" reads "[A] key x", while a text that already
    // contains "[A]" stays as it is.
    if (f.section.empty() || f.text.find(f.section) != std::string_view::npos)
        return std::string(f.text);
    return std::string(f.section).append(" ").append(f.text);
}

// Takes r non-const because sorted() reorders the findings in place.
void print_text(FileResult &r) {
    for (const Finding &f : r.findings.sorted()) {
        // Findings that belong to no line carry a number of 0 or less and are printed without one.
        if (f.line > 0)
            std::printf("%s:%d: %s: %s\n", r.file.c_str(), f.line, severity_name(f.severity),
                        text_with_section(f).c_str());
        else
            std::printf("%s: %s: %s\n", r.file.c_str(), severity_name(f.severity),
                        text_with_section(f).c_str());
    }
    // lint_file fills balance and sets balanced together. Without the flag, mass and weight hold
    // no set value and must not be read.
    if (r.balanced) {
        std::printf("%s: thruster balance\n", r.file.c_str());
        print_balance(r.balance, stdout);
    }
}

Json file_json(FileResult &r) {
    Json j;
    j["file"] = r.file;
    // An unreadable file yields just its name and the reason, without a findings key, even if some
    // findings were gathered before reading failed.
    if (!r.unreadable.empty()) {
        j["unreadable"] = r.unreadable;
        return j;
    }
    Json list = Json::array();
    // The section and text are views into r.findings, so they are copied into strings: the JSON
    // outlives r, which lint_main destroys after each file.
    for (const Finding &f : r.findings.sorted())
        list.push_back(Json{{"line", f.line},
                            {"severity", severity_name(f.severity)},
                            {"section", std::string(f.section)},
                            {"text", std::string(f.text)}});
    j["findings"] = list;
    if (r.balanced) j["balance"] = balance_json(r.balance);
    return j;
}

}  // namespace

void lint_usage(std::FILE *out) {
    print_usage(out, "usage: hwsim lint FILE...", kLintOptions,
                "Reads each definition file FILE, in order, as the definition reader does and\n"
                "prints one line per finding, \"FILE:LINE: warning: TEXT\" or \"FILE:LINE: error:\n"
                "TEXT\": unknown sections and keys (with the closest known name), values that\n"
                "are not what the key takes, what the reader drops (sequences out of order,\n"
                "components without their sequence, flames without a thruster ...), mesh group\n"
                "numbers beyond the mesh, flames along their thrust, touchdown points that\n"
                "make no plane, sequence keys the module or the host also takes, and the\n"
                "[PAYLOAD_n] and [UMMU] sections. Meshes are looked up under Meshes\\ of the\n"
                "current folder (the simulator root).\n",
                "hwsim lint --reference prints the reference's key lists alone.\n"
                "Exit codes: 0 clean, 1 warnings only, 2 errors (or bad arguments), 3 a file\n"
                "cannot be read.\n");
}

int lint_main(int argc, char **argv) {
    Options options;
    if (!parse_options(argc, argv, options)) return 2;
    // With files given as well, the lists come first and the run goes on to lint; otherwise it
    // ends here with 0.
    if (options.reference) {
        std::fputs(reference_key_lists().c_str(), stdout);
        if (options.files.empty()) return 0;
    }
    // The exit code only rises, so it tells of the worst file. A file with warnings, then an
    // unreadable one, then one with errors gives 1, 3 and still 3.
    int code = 0;
    // Filled only for --json, where one document is printed after the last file; text output is
    // printed file by file.
    Json files = Json::array();
    size_t warnings = 0, errors = 0;
    for (const std::string &file : options.files) {
        FileResult r;
        lint_file(file, options.balance, r);
        // Findings of an unreadable file are not counted in the totals.
        if (!r.unreadable.empty()) {
            report(kCommand, r.unreadable);
            code = 3;
        } else {
            // The conditional picks one of the two counters itself, and the increment applies to
            // that one.
            for (const Finding &f : r.findings.sorted())
                ++(f.severity == Severity::error ? errors : warnings);
            // Errors are tested first: a file with both kinds sets 2 here, and the next test then
            // leaves it alone.
            if (code < 3 && r.findings.has(Severity::error)) code = 2;
            if (code < 2 && r.findings.has(Severity::warning)) code = 1;
        }
        if (options.json)
            files.push_back(file_json(r));
        else
            print_text(r);
    }
    if (options.json)
        std::printf(
            "%s\n",
            Json{{"files", files}, {"warnings", warnings}, {"errors", errors}}.dump(2).c_str());
    return code;
}

}  // namespace hwsim
