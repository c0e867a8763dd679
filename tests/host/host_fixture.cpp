#include "host_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/loader.h"
#include "test_files.h"

namespace fs = std::filesystem;

void HostTest::SetUp() {
    static bool searched = false;
    if (!searched) {
        hw_platform_add_search_dir(HW_BUILD_DIR);  // <build>/modules/hwtestvessel.so
        searched = true;
    }
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char &c : name)
        if (c == '/') c = '_';
    root_ = (fs::temp_directory_path() / ("hwhost-" + std::to_string(::getpid())) / name).string();
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(HW_TEST_ROOT, root_, fs::copy_options::recursive);
    previous_dir_ = fs::current_path().string();
    hwhost::reset();
    ASSERT_TRUE(hwhost::set_root(root_));
    hwhost::set_journal_enabled(true);
}

void HostTest::TearDown() {
    hwhost::reset();
    hwhost::set_root(previous_dir_);
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::string HostTest::write(const std::string &relative, const std::string &text) {
    fs::path p = fs::path(root_) / relative;
    hw_test::write_file(p, text);
    return p.string();
}

std::string HostTest::read(const std::string &relative) {
    return hw_test::read_file(fs::path(root_) / relative);
}

void HostTest::load_text(const std::string &text, const std::string &name) {
    write("Scenarios/" + name, text);
    hwhost::ScenarioError err;
    ASSERT_TRUE(hwhost::load_scenario("Scenarios/" + name, &err)) << err.text();
}

std::vector<std::string> HostTest::log_since(size_t first) {
    const auto &log = hwhost::log_lines();
    return std::vector<std::string>(log.begin() + static_cast<long>(first), log.end());
}
