// Simulator roots made for one test: Config/, Meshes/ and modules/ in a
// fresh temporary folder, with the built modules linked into modules/.
#ifndef MODULE_TESTS_TEST_ROOT_H
#define MODULE_TESTS_TEST_ROOT_H

#include <string>
#include <vector>

#include "hwhost/control.h"
#include "kx_var.h"

// What stands in modules/ as "trel": nothing, the real reader, the fake
// reader of fake_trel.cpp, or a library without make_vessel.
enum class Reader { None, Real, Fake, WithoutExport };

class TestRoot {
  public:
    explicit TestRoot(Reader reader);
    ~TestRoot();  // ends the host's run and removes the folder
    TestRoot(const TestRoot &) = delete;
    TestRoot &operator=(const TestRoot &) = delete;

    // Writes a file below the root (folders made as needed).
    void Write(const std::string &relative, const std::string &text) const;
    // A class configuration Config/Vessels/<cls>.cfg naming this module.
    void AddClass(const std::string &cls, const std::string &extra = "") const;
    // The crew add-on in modules/ and the class configuration of its walking
    // crew member.
    // `file`: the built add-on to stand in its place (ummu_old: version 1.50).
    void AddCrewAddon(const std::string &file = "UMmu") const;
    const std::string &Path() const { return path; }

  private:
    std::string path;
    std::string previousDir;
};

// The fake reader's controls (fake_trel.cpp), reached in the same loaded
// library the module binds.
struct FakeReader {
    static void Set(const kxhdll_general *general, const kxhdll_data *data);
    static std::string LastPath();
    static std::string LastName();
    static int Calls();
};

// "Call(args)" of each journal entry made through vessel `name` while
// callback `during` ran (any callback when empty).
std::vector<std::string> CallsOf(const std::string &name, const std::string &during = "");
// Only the entries whose call is one of `calls`.
std::vector<std::string> Only(const std::vector<std::string> &entries,
                              const std::vector<std::string> &calls);
int CountCalls(const std::string &call);
// Ends the vessel through the host (ovcExit at the end of a frame).
void Destroy(hwhost::Vessel *v);
// The host log, one line each, for failure messages.
std::string LogText();

#endif
