#include "test_root.h"

#include "test_files.h"

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// Module files as the system names them.
#define HW_MODULE_EXT ".dll"
#else
#define HW_MODULE_EXT ".so"
#endif

// Removes a folder and what it holds as far as it can, and always ends:
// every entry is listed once (at most a bounded number of them), then removed
// deepest first, and whatever cannot go (a module file still loaded) stays.
// Several test processes may sweep the same folder at once.
void RemoveTree(const fs::path &root) {
    constexpr size_t kMostEntries = 100000;
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end;
         !ec && it != end && entries.size() < kMostEntries; it.increment(ec))
        entries.push_back(it->path());
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) fs::remove(*e, ec);
    fs::remove(root, ec);
}

const char *ModuleFileOf(Reader reader) {
    switch (reader) {
        case Reader::Real:
            return "trel" HW_MODULE_EXT;
        case Reader::Fake:
            return "fake_trel" HW_MODULE_EXT;
        case Reader::WithoutExport:
            return "trel_without_export" HW_MODULE_EXT;
        case Reader::None:
            break;
    }
    return nullptr;
}

#ifdef _WIN32
// Hard links, not symbolic ones (which need rights on Windows and which Wine
// lacks): the loader still knows a linked module file as the built one.
// The resource script is copied: a hard link shares one file among all the
// roots of the tests running at once, and a link being made or removed there
// can make another process's read of it fail for a moment.
void Link(const std::string &built, const std::string &as) {
    if (fs::exists(as)) return;
    const fs::path from = fs::path(HW_TEST_MODULE_DIR) / built;
    if (from.extension() == ".rc")
        fs::copy_file(from, as);
    else
        fs::create_hard_link(from, as);
}

// Loaded while a root uses it: Windows keeps the file of a loaded module (and
// so its links in the root) from being deleted.
HMODULE fakeLibrary = nullptr;

HMODULE FakeLibrary() {
    if (!fakeLibrary) {
        const std::string file = std::string(HW_TEST_MODULE_DIR) + "/fake_trel.dll";
        fakeLibrary = LoadLibraryA(file.c_str());
        if (!fakeLibrary) throw std::runtime_error("cannot load " + file);
    }
    return fakeLibrary;
}

void ReleaseFakeLibrary() {
    if (fakeLibrary) FreeLibrary(fakeLibrary);
    fakeLibrary = nullptr;
}

template <typename F>
F FakeFunction(const char *name) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(FakeLibrary(), name)));
}

// Roots on the build tree's drive: the hard links need the same file system,
// and the absolute paths the tests are built with name that drive.
fs::path RootsFolder() {
    return fs::current_path();
}

// The module files of a root cannot be deleted while the host keeps the
// module loaded, so a root may outlive its test; a later test removes the
// roots left over from earlier runs (no test runs for ten minutes).
void RemoveOldRoots() {
    const std::string prefix = "hullwright-root-";
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    std::vector<fs::path> found;  // listed first: nothing is removed while listing
    std::error_code ec;
    for (fs::directory_iterator it(RootsFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code time_ec;
        if (name.compare(0, prefix.size(), prefix) == 0 &&
            fs::last_write_time(it->path(), time_ec) < old && !time_ec)
            found.push_back(it->path());
    }
    // A root is claimed by renaming it before it is removed, so that two
    // processes sweeping at the same time never remove the same tree.
    for (const fs::path &root : found) {
        fs::path claimed = root;
        claimed += "-gone-" + std::to_string(GetCurrentProcessId());
        fs::rename(root, claimed, ec);
        if (!ec) RemoveTree(claimed);
    }
}

// A death test runs its statement in a new process, which builds the fixture
// again: that process takes over the root its parent made (named in the
// environment), so that both see the same files (the host's log above all).
std::string NewRoot() {
    const char *parent = std::getenv("HW_TEST_ROOT");
    if (parent && std::strstr(GetCommandLineA(), "--gtest_internal_run_death_test")) return parent;
    RemoveOldRoots();
    // Never the name of an earlier root (process ids come round again quickly
    // under Wine): a sweeper that listed an old root must not find a new one
    // under its name.
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string root =
            (RootsFolder() / ("hullwright-root-" + std::to_string(GetCurrentProcessId()) + "-" +
                              std::to_string(now) + "-" + std::to_string(attempt)))
                .string();
        if (_mkdir(root.c_str()) == 0) {
            _putenv_s("HW_TEST_ROOT", root.c_str());
            return root;
        }
    }
    throw std::runtime_error("cannot make a test root");
}
#else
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

void ReleaseFakeLibrary() {}  // the one loaded copy serves every root

std::string NewRoot() {
    std::string templ = (fs::temp_directory_path() / "hullwright-root-XXXXXX").string();
    if (!mkdtemp(&templ[0])) throw std::runtime_error("mkdtemp");
    return templ;
}
#endif

}  // namespace

TestRoot::TestRoot(Reader reader) {
    previousDir = fs::current_path().string();
    path = NewRoot();
    for (const char *dir : {"Config/Vessels", "Meshes", "modules"})
        fs::create_directories(fs::path(path) / dir);
    const std::string modules = path + "/modules/";
    Link("hullwright" HW_MODULE_EXT, modules + "hullwright" HW_MODULE_EXT);
    Link("hullwright.rc", modules + "hullwright.rc");
    if (const char *file = ModuleFileOf(reader)) Link(file, modules + "trel" HW_MODULE_EXT);
    if (reader == Reader::Fake) FakeReader::Set(nullptr, nullptr);
    hwhost::set_root(path);
}

TestRoot::~TestRoot() {
    hwhost::reset();
    ReleaseFakeLibrary();
    std::error_code ec;
    fs::current_path(previousDir, ec);
    RemoveTree(path);
}

void TestRoot::Write(const std::string &relative, const std::string &text) const {
    hw_test::write_file(fs::path(path) / relative, text);
}

void TestRoot::AddClass(const std::string &cls, const std::string &extra) const {
    Write("Config/Vessels/" + cls + ".cfg",
          "ClassName = " + cls + "\nModule = hullwright\n" + extra);
}

void TestRoot::AddCrewAddon(const std::string &file) const {
    Link(file + HW_MODULE_EXT, path + "/modules/UMmu" HW_MODULE_EXT);
    Write("Config/Vessels/UMmuCrew.cfg", "ClassName = UMmuCrew\nModule = UMmu\n");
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
