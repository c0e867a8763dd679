// The reader's memory over its life: the blocks of every call stay valid,
// whatever later calls read, until the library is unloaded; unloading gives
// all of them back. A copy of the library of its own is loaded here, so that
// unloading it really ends it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "kx_var.h"
#include "platform/win.h"
#include "reader_test_util.h"

#if defined(TREL_TEST_ASAN)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using trel_test::scratch_dir;
using trel_test::write_file;

// Bytes the process holds from the allocator now; false where it cannot say.
bool allocated_bytes(size_t &bytes) {
#if defined(TREL_TEST_ASAN)
    bytes = __sanitizer_get_current_allocated_bytes();
    return true;
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    bytes = info.uordblks + info.hblkhd;  // heap chunks in use and mapped ones
    return true;
#else
    (void)bytes;
    return false;
#endif
}

// A definition of many sequences, components, docks and attachment points,
// components of two sequences taking turns (so that they are moved into
// place), and a cockpit with its displays.
std::string many_parts(int count) {
    std::string text = "[CONFIG]\nmeshname = Hull\n[VC]\nmfd_left = 1\nmfd_right = 2\n";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        text += "[ANIM_SEQ_" + n + "]\nduration = 2\n[DOCK_" + n + "]\npos = " + n +
                ", 0, 0\n[PARENT_ATTACH_" + n + "]\nid = P" + n + "\n";
    }
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        text +=
            "[ANIM_COMP_" + n + "]\nseq = " + std::to_string(i % 2) + "\ngroups = " + n + ", 7\n";
    }
    return text;
}

struct Result {
    kxhdll_general g;
    kxhdll_data d;
};

TEST(Unload, BlocksStayValidUntilUnloadAndAllComeBackThen) {
    size_t before = 0;
    if (!allocated_bytes(before)) GTEST_SKIP() << "the allocator tells no figures here";
    const std::string copy = scratch_dir() + "/trel_unload_copy" +
                             std::filesystem::path(TREL_MODULE).extension().string();
    std::filesystem::copy_file(TREL_MODULE, copy,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string first_path = write_file("unload_first.cfg", many_parts(400));
    const std::string later_path = write_file("unload_later.cfg", many_parts(50));
    ASSERT_TRUE(allocated_bytes(before));
    {
        HMODULE module = LoadLibraryA(copy.c_str());
        ASSERT_NE(module, nullptr);
        auto make = reinterpret_cast<make_vessel_fn>(
            reinterpret_cast<void (*)(void)>(GetProcAddress(module, "make_vessel")));
        ASSERT_NE(make, nullptr);
        Result first;
        make(&first.g, &first.d, first_path.c_str(), "First");
        ASSERT_EQ(first.g.anim_count, 400);
        ASSERT_EQ(first.g.attach_count, 400);
        // Later vessels come and go; the first one's blocks stay as they were.
        for (int i = 0; i < 5; ++i) {
            Result later;
            make(&later.g, &later.d, later_path.c_str(), "Later");
            ASSERT_EQ(later.g.anim_count, 50);
        }
        EXPECT_EQ(first.d.anim[0].comp_count, 200);
        EXPECT_EQ(first.d.anim[1].comp_count, 200);
        EXPECT_EQ(first.d.anim[2].comp_count, 0);
        EXPECT_EQ(+first.d.anim[1].comps[199].id, 399);  // in the order of the file
        EXPECT_EQ(first.d.anim[1].group_lists[199]->n, 2);
        EXPECT_EQ(first.d.anim[1].group_lists[199]->groups[0], 399);
        EXPECT_EQ(first.d.dock[399].pos.x, 399.0);
        EXPECT_STREQ(first.d.attach[399].id, "P399");
        ASSERT_EQ(first.d.vc[0].mfd_count, 2);
        EXPECT_EQ(first.d.vc[0].mfds[1].group, 2);
        FreeLibrary(module);
    }
    size_t after = 0;
    ASSERT_TRUE(allocated_bytes(after));
    // The results of six calls took well over a megabyte; what stays is the
    // loader's own bookkeeping at most.
    EXPECT_LT(after, before + 64 * 1024) << before << " bytes before, " << after << " after";
}

}  // namespace
