#include "test_root.h"

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

const char *ModuleFileOf(Reader reader) {
    switch (reader) {
        case Reader::Real:
            return "trel.so";
        case Reader::Fake:
            return "fake_trel.so";
        case Reader::WithoutExport:
            return "trel_without_export.so";
        case Reader::None:
            break;
    }
    return nullptr;
}

void Link(const std::string &built, const std::string &as) {
    fs::create_symlink(fs::path(HW_TEST_MODULE_DIR) / built, as);
}

void *FakeLibrary() {
    static void *lib = [] {
        const std::string file = std::string(HW_TEST_MODULE_DIR) + "/fake_trel.so";
        void *h = dlopen(file.c_str(), RTLD_NOW);
        if (!h) throw std::runtime_error(dlerror());
        return h;
    }();
    return lib;
}

template <typename F>
F FakeFunction(const char *name) {
    return reinterpret_cast<F>(dlsym(FakeLibrary(), name));
}

}  // namespace

TestRoot::TestRoot(Reader reader) {
    previousDir = fs::current_path().string();
    std::string templ = (fs::temp_directory_path() / "hullwright-root-XXXXXX").string();
    if (!mkdtemp(&templ[0])) throw std::runtime_error("mkdtemp");
    path = templ;
    for (const char *dir : {"Config/Vessels", "Meshes", "modules"})
        fs::create_directories(fs::path(path) / dir);
    const std::string modules = path + "/modules/";
    Link("hullwright.so", modules + "hullwright.so");
    Link("hullwright.rc", modules + "hullwright.rc");
    if (const char *file = ModuleFileOf(reader)) Link(file, modules + "trel.so");
    if (reader == Reader::Fake) FakeReader::Set(nullptr, nullptr);
    hwhost::set_root(path);
}

TestRoot::~TestRoot() {
    hwhost::reset();
    std::error_code ec;
    fs::current_path(previousDir, ec);
    fs::remove_all(path, ec);
}

void TestRoot::Write(const std::string &relative, const std::string &text) const {
    const fs::path file = fs::path(path) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void TestRoot::AddClass(const std::string &cls, const std::string &extra) const {
    Write("Config/Vessels/" + cls + ".cfg",
          "ClassName = " + cls + "\nModule = hullwright\n" + extra);
}

void FakeReader::Set(const kxhdll_general *general, const kxhdll_data *data) {
    FakeFunction<void (*)(const kxhdll_general *, const kxhdll_data *)>("fake_trel_set")(general,
                                                                                         data);
}
std::string FakeReader::LastPath() {
    return FakeFunction<const char *(*)()>("fake_trel_last_path")();
}
std::string FakeReader::LastName() {
    return FakeFunction<const char *(*)()>("fake_trel_last_name")();
}
int FakeReader::Calls() {
    return FakeFunction<int (*)()>("fake_trel_calls")();
}

std::vector<std::string> CallsOf(const std::string &name, const std::string &during) {
    std::vector<std::string> out;
    for (const hwhost::JournalEntry &e : hwhost::journal())
        if (e.vessel == name && (during.empty() || e.during == during))
            out.push_back(e.call + "(" + e.args + ")");
    return out;
}

std::vector<std::string> Only(const std::vector<std::string> &entries,
                              const std::vector<std::string> &calls) {
    std::vector<std::string> out;
    for (const std::string &e : entries)
        for (const std::string &c : calls)
            if (e.compare(0, c.size() + 1, c + "(") == 0) out.push_back(e);
    return out;
}

int CountCalls(const std::string &call) {
    return static_cast<int>(hwhost::calls_named(call).size());
}

std::string LogText() {
    std::string text;
    for (const std::string &line : hwhost::log_lines()) text += line + "\n";
    return text;
}

void Destroy(hwhost::Vessel *v) {
    oapiDeleteVessel(v->iface->GetHandle());
    hwhost::step(0.0);
}
