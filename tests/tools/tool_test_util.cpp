/*
 * Starts hwsim through the shell with both output streams sent to files in a temporary folder,
 * then reads them back as strings. SVG sheets go through libxml2, and the tree is walked depth
 * first into a flat list plus an index by id, so tests handle no libxml2 types. OfClass returns
 * pointers into that list, so the Sheet must outlive them and its list must not change meanwhile.
 */
#include "tool_test_util.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

Scratch::Scratch() {
    // The process id separates test programs that run at once, the counter separates folders
    // within one process.
    static std::atomic<int> count{0};
    path_ = (fs::temp_directory_path() /
             ("hw_tools_" + std::to_string(getpid()) + "_" + std::to_string(count++)))
                .string();
    fs::remove_all(path_);
    fs::create_directories(path_);
}

Scratch::~Scratch() {
    // With an error_code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string Slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Outcome RunHwsim(const std::string &args, const std::string &cwd) {
    Scratch logs;
    const std::string out = logs / "out.txt", err = logs / "err.txt";
    std::string command =
        "cd '" + cwd + "' && '" HWSIM "' " + args + " >'" + out + "' 2>'" + err + "'";
    int status = std::system(command.c_str());
    Outcome r;
    // std::system returns a wait status, from which the exit code must be extracted; a shell ended
    // by a signal gives -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}

std::string Examples() {
    return HW_SOURCE_DIR "/examples";
}

std::vector<const Element *> Sheet::OfClass(const std::string &cls) const {
    std::vector<const Element *> out;
    for (const Element &e : all)
        if (e.Attr("class") == cls) out.push_back(&e);
    return out;
}

namespace {

std::string text_of(const xmlChar *t) {
    return t ? reinterpret_cast<const char *>(t) : "";
}

void walk(xmlNode *node, Sheet &s) {
    for (xmlNode *n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        Element e;
        e.name = text_of(n->name);
        for (xmlAttr *a = n->properties; a; a = a->next) {
            // libxml2 allocates this string, so it is copied and then released with xmlFree.
            xmlChar *v = xmlNodeListGetString(n->doc, a->children, 1);
            e.attrs[text_of(a->name)] = text_of(v);
            xmlFree(v);
        }
        for (xmlNode *k = n->children; k; k = k->next)
            if (k->type == XML_ELEMENT_NODE && text_of(k->name) == "title") {
                xmlChar *v = xmlNodeGetContent(k);
                e.title = text_of(v);
                xmlFree(v);
                break;
            }
        s.all.push_back(e);
        // Added before its children, so all[0] is the root; a repeated id keeps the later element.
        if (!e.Attr("id").empty()) s.by_id[e.Attr("id")] = e;
        walk(n->children, s);
    }
}

}  // namespace

Sheet ParseSheet(const std::string &path) {
    Sheet s;
    xmlDoc *doc = xmlReadFile(path.c_str(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        const xmlError *e = xmlGetLastError();
        s.error = e && e->message ? e->message : "not XML";
        return s;
    }
    s.well_formed = true;
    walk(xmlDocGetRootElement(doc), s);
    if (!s.all.empty()) {
        // atof stops at a unit: "210mm" gives 210.
        s.width = std::atof(s.all[0].Attr("width").c_str());
        s.height = std::atof(s.all[0].Attr("height").c_str());
    }
    xmlFreeDoc(doc);
    return s;
}

bool TwoNumbers(const std::string &text, double &a, double &b) {
    return std::sscanf(text.c_str(), "%lf %lf", &a, &b) == 2;
}
