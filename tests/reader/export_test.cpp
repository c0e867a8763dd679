// The export contract, checked on the built module itself (loaded as the
// vessel module loads it): the export table, fresh caller-owned blocks, the
// caller's bytes, and the 32-bit byte offsets read without the struct.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "kx_var.h"
#include "platform/win.h"
#include "reader_test_util.h"

#if defined(TREL_TEST_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using trel_test::write_file;

// Calls make_vessel in the built module, so that exports, block sizes, ownership and layout are
// checked as a caller meets them. The module is loaded once for the suite and shared through
// static members; the helpers write a text to a file and pass its path along with two records to
// fill. The first tests look at the export table and the delivered blocks, the later ones at
// unusual arguments. The last reads the same data by byte offset alone, so a changed struct
// declaration cannot hide a changed layout.
class Export : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        module_ = LoadLibraryA(TREL_MODULE);
        ASSERT_NE(module_, nullptr) << TREL_MODULE;
        // The step through void (*)(void) keeps GCC from warning about a cast between unlike
        // function types.
        make_vessel_ = reinterpret_cast<make_vessel_fn>(
            reinterpret_cast<void (*)(void)>(GetProcAddress(module_, "make_vessel")));
        ASSERT_NE(make_vessel_, nullptr);
    }
    // The module stays loaded: the delivered blocks are valid only while it is.

    struct Result {
        // Copying a Result copies the pointers in d, not the blocks behind them. Nothing in these
        // tests frees those blocks.
        kxhdll_general g;
        kxhdll_data d;
    };
    static Result call(const char *path, const char *name = "Vessel") {
        Result r;
        // Anything make_vessel leaves unwritten reads as zero. A test that must tell unwritten
        // bytes from written zeros fills the record itself.
        std::memset(&r, 0, sizeof r);
        make_vessel_(&r.g, &r.d, path, name);
        return r;
    }
    static Result call_text(const std::string &text, const char *name = "Vessel") {
        // The counter gives every text its own file name, so no call overwrites the file of an
        // earlier one.
        static int serial = 0;
        std::string path = write_file("export" + std::to_string(++serial) + ".cfg", text);
        return call(path.c_str(), name);
    }

    static HMODULE module_;
    static make_vessel_fn make_vessel_;
};

HMODULE Export::module_ = nullptr;
make_vessel_fn Export::make_vessel_ = nullptr;

// The bytes of a block: the sanitizer build may touch all of them and not
// the byte after them (the reader guards it), so that a read past the block
// is caught. Elsewhere nothing tells where a block ends.
void expect_block_size(const void *block, size_t bytes) {
#if defined(TREL_TEST_ASAN)
    EXPECT_EQ(__asan_region_is_poisoned(const_cast<void *>(block), bytes), nullptr);
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<const char *>(block) + bytes));
#else
    (void)block;
    (void)bytes;
#endif
}

#ifndef _WIN32
// On Windows the export table of trel.dll is checked by windows_image_tests.
TEST_F(Export, TheOnlyExportedSymbolIsMakeVessel) {
    std::string command = std::string("nm -D --defined-only '") + TREL_MODULE + "' 2>/dev/null";
    std::FILE *nm = popen(command.c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::set<std::string> defined;
    char line[512];
    while (std::fgets(line, sizeof line, nm)) {
        char address[64], type[8], name[400];
        if (std::sscanf(line, "%63s %7s %399s", address, type, name) == 3) defined.insert(name);
    }
    ASSERT_EQ(pclose(nm), 0) << "nm failed";
    EXPECT_EQ(defined, std::set<std::string>{"make_vessel"});
}
#endif

// Four component sections give three components, because the type "spin" is not accepted. The
// empty "groups =" still gives a list, one with no entries.
const char *kNested =
    "[ANIM_SEQ_0]\n"
    "[ANIM_COMP_1]\ngroups = 1,2,3,4\n"
    "[ANIM_COMP_2]\ngroups =\n"
    "[ANIM_COMP_3]\ntype = spin\n"  // no component, no group list
    "[ANIM_COMP_4]\ntype = scale\ngroups = 9\n"
    "[VC]\nmeshname = Pit\nmfd_left = 1\nmfd_right = 2\n";

TEST_F(Export, NestedBlocksHaveTheirExactSizes) {
    Result r = call_text(kNested);
    ASSERT_EQ(r.g.anim_count, 1);
    const kxhdll_animinfo &a = r.d.anim[0];
    // The counts are asserted before the nested pointers are followed.
    ASSERT_EQ(a.comp_count, 3);
    ASSERT_EQ(a.group_list_count, 3);
    expect_block_size(a.comps, 3 * sizeof(kxhdll_animcomp));
    expect_block_size(a.group_lists, 3 * sizeof(kxhdll_grouplist *));
    // A list is a 32-bit count followed by its 32-bit entries: 4 + 4 * 4 = 20 bytes, and 4 bytes
    // for the empty one.
    expect_block_size(a.group_lists[0], 20);
    expect_block_size(a.group_lists[1], 4);
    EXPECT_EQ(a.group_lists[0]->n, 4);
    EXPECT_EQ(a.group_lists[1]->n, 0);
    ASSERT_EQ(r.g.vc_count, 1);
    ASSERT_EQ(r.d.vc[0].mfd_count, 2);
    // Two entries of 12 bytes each.
    expect_block_size(r.d.vc[0].mfds, 24);
    expect_block_size(r.d.td, 2 * sizeof(kxhdll_tdinfo));
    expect_block_size(r.d.crew, sizeof(kxhdll_crewinfo));
}

// Components of the sequences in turn are delivered where they were
// written, one sequence's after the other's: each block still ends where
// its components do.
TEST_F(Export, ComponentBlocksWrittenInPlaceEndWithTheirSequence) {
    Result r = call_text(
        "[ANIM_SEQ_0]\n[ANIM_SEQ_1]\n[ANIM_SEQ_2]\n"
        "[ANIM_COMP_0]\nseq = 0\ngroups = 1\n[ANIM_COMP_1]\nseq = 0\ngroups = 2, 3\n"
        "[ANIM_COMP_2]\nseq = 2\ngroups = 4\n");
    ASSERT_EQ(r.g.anim_count, 3);
    ASSERT_EQ(r.d.anim[0].comp_count, 2);
    ASSERT_EQ(r.d.anim[2].comp_count, 1);
    EXPECT_EQ(r.d.anim[2].comps[0].group_list, 0);
    EXPECT_EQ(r.d.anim[0].group_lists[1]->groups[1], 3);
    expect_block_size(r.d.anim[0].comps, 2 * sizeof(kxhdll_animcomp));
    expect_block_size(r.d.anim[2].comps, sizeof(kxhdll_animcomp));
    expect_block_size(r.d.anim[0].group_lists[1], 12);
}

TEST_F(Export, EveryCallDeliversFreshBlocks) {
    Result first = call_text(kNested);
    // These copies are taken by value before the next call, to compare the old blocks with
    // afterwards.
    const kxhdll_animinfo seq_before = first.d.anim[0];
    const kxhdll_vcmfd mfd_before = first.d.vc[0].mfds[1];
    const int32_t groups_before = first.d.anim[0].group_lists[0]->groups[3];

    // The same caller records again: new pointers, the old blocks unchanged.
    Result second = first;
    make_vessel_(&second.g, &second.d,
                 write_file("other.cfg", "[ANIM_SEQ_0]\nduration = 9\n").c_str(), "Other");
    EXPECT_NE(second.d.anim, first.d.anim);
    EXPECT_NE(second.d.td, first.d.td);
    EXPECT_NE(second.d.crew, first.d.crew);
    // Compares the whole record, including its pointers to the component and group list blocks.
    EXPECT_EQ(std::memcmp(&first.d.anim[0], &seq_before, sizeof seq_before), 0);
    EXPECT_EQ(first.d.vc[0].mfds[1].group, mfd_before.group);
    EXPECT_EQ(first.d.anim[0].group_lists[0]->groups[3], groups_before);

    // Nothing of the first file is in the second result.
    EXPECT_EQ(second.g.vc_count, 0);
    EXPECT_EQ(second.g.vc_defined, 0);
    EXPECT_EQ(second.g.msh_count, 0);
    ASSERT_EQ(second.g.anim_count, 1);
    EXPECT_EQ(second.d.anim[0].comp_count, 0);
    // The speed is the inverse of the duration, here 9.
    EXPECT_EQ(second.d.anim[0].speed, 1.0 / 9);
    EXPECT_STREQ(second.g.name, "Other");

    // Writing into a delivered block changes no later result.
    first.d.vc[0].mfds[0].group = 99;
    first.d.anim[0].comps[0].type = 77;
    Result third = call_text(kNested);
    EXPECT_EQ(third.d.vc[0].mfds[0].group, 1);
    EXPECT_EQ(+third.d.anim[0].comps[0].type, 0);
    // The first blocks are still allocated, so an equal address could only mean a shared block.
    EXPECT_NE(third.d.vc[0].mfds, first.d.vc[0].mfds);
    EXPECT_NE(third.d.anim[0].comps, first.d.anim[0].comps);
    EXPECT_NE(third.d.anim[0].group_lists[0], first.d.anim[0].group_lists[0]);
}

TEST_F(Export, TheCallersTrailingBytesAreUntouched) {
    Result r;
    // A nonzero pattern makes an untouched byte differ from one set to zero, which the zeroed
    // record of call() could not show.
    std::memset(&r, 0xA5, sizeof r);
    make_vessel_(&r.g, &r.d, write_file("caller.cfg", "[DOCK_1]\n").c_str(), "V");
    for (unsigned char b : r.d.caller) EXPECT_EQ(b, 0xA5);
    EXPECT_EQ(r.g.dock_count, 1);
    EXPECT_EQ(r.g.reserved, 0);  // the general record is written completely
}

TEST_F(Export, NullNameNullPathMissingFileAndDirectory) {
    // A null name gives empty texts, and the file is still read.
    Result null_name = call_text("[CONFIG]\nsize = 2\n", nullptr);
    EXPECT_STREQ(null_name.g.title, "");
    EXPECT_STREQ(null_name.g.name, "");
    EXPECT_EQ(null_name.g.size, 2.0);

    const char *paths[] = {nullptr, "", "/no/such/file.cfg", "no_such_relative.cfg",
                           trel_test::scratch_dir().c_str()};
    for (const char *path : paths) {
        // A path that cannot be read as a file still gives a complete default result: the start
        // name, two touchdown sets and one crew record, but no mesh.
        Result r = call(path, "Start");
        EXPECT_STREQ(r.g.title, "Start") << (path ? path : "(null)");
        EXPECT_EQ(r.g.td_count, 2);
        EXPECT_EQ(r.g.crew_count, 1);
        EXPECT_EQ(r.g.msh_count, 0);
        EXPECT_EQ(r.g.anim_hierarchy, 1);
        // All thirteen pointers are set, also those of the empty arrays.
        const void *pointers[] = {r.d.prop, r.d.th,   r.d.exh,  r.d.msh, r.d.anim,   r.d.vc, r.d.td,
                                  r.d.beac, r.d.dock, r.d.crew, r.d.air, r.d.attach, r.d.arm};
        for (const void *p : pointers) ASSERT_NE(p, nullptr);
        // Reads through two of the pointers to show that the defaults really lie behind them.
        EXPECT_EQ(r.d.td[1].pt3.x, 1.0);
        EXPECT_EQ(+r.d.crew[0].vec2.z, 1.0);
    }
}

// --------------------------------------------------------------------------
// The 32-bit contract read byte by byte, without the struct declarations.

template <typename T>
T at(const void *base, size_t offset) {
    // memcpy accepts any offset, also an unaligned one such as 355 + 24 in the arm records.
    T value;
    std::memcpy(&value, static_cast<const unsigned char *>(base) + offset, sizeof value);
    return value;
}

const void *pointer_at(const void *base, size_t offset) {
    // Reads the pointer as a 32-bit number, which is right only where pointers have four bytes.
    // The test below skips other builds for that reason.
    return reinterpret_cast<const void *>(uintptr_t(at<uint32_t>(base, offset)));
}

TEST_F(Export, RawOffsetsOfThe32BitTables) {
    if (sizeof(void *) != 4) GTEST_SKIP() << "the 32-bit tables apply to the 32-bit build";
    // The text uses mostly different values, so that reading a neighbouring field is likely to
    // show.
    Result r = call_text(
        "[CONFIG]\nmeshname = Hull\nsize = 4.5\nfuel_mass = 10\nisp = 20\nmain_thrust = 30\n"
        "[EX_MAIN_1]\nlength = 6\n"
        "[ANIM_SEQ_0]\nkey = K\nduration = 2\n"
        "[ANIM_COMP_5]\ngroups = 7, 8\nangle = 90\nrange = 0.25, 0.5\n"
        "[VC]\nmeshname = Pit\nmfd_right = 6\n"
        "[DOCK_1]\npos = 1, 2, 3\n"
        "[PARENT_ATTACH_1]\nname = Bay\nid = BAY\nrange = 1.5\n"
        "[ROBOTIC_ARM]\njoint_1_name = Elbow\ngrap_attach = 0\n",
        "Raw");
    const void *g = &r.g;
    const void *d = &r.d;
    EXPECT_STREQ(static_cast<const char *>(g) + 4, "Raw");
    // The second text starts 255 bytes after the first: 4 + 255 = 259.
    EXPECT_STREQ(static_cast<const char *>(g) + 259, "Raw");
    EXPECT_EQ(at<double>(g, 520), 4.5);
    EXPECT_EQ(at<double>(g, 528), 1000.0);
    EXPECT_EQ(at<int32_t>(g, 608), -1);
    EXPECT_EQ(at<double>(g, 656), 0.09);
    EXPECT_EQ(at<int32_t>(g, 708), 4);
    EXPECT_EQ(at<int32_t>(g, 716), 1);
    EXPECT_EQ(at<uint8_t>(g, 736), 255);
    EXPECT_EQ(at<double>(g, 768), 200000.0);
    // Two meshes come from Hull and Pit, two touchdown sets are the default, and joint_1 creates
    // two joints.
    EXPECT_EQ(at<int32_t>(g, 792), 1);
    // prop, th, thgroup, exh, msh, anim, vc, td, beac, dock, crew, air, attach, arm
    const int32_t counts[14] = {1, 1, 1, 1, 2, 1, 1, 2, 0, 1, 1, 0, 1, 2};
    for (size_t i = 0; i < 14; ++i)
        EXPECT_EQ(at<int32_t>(g, 796 + 4 * i), counts[i]) << "count at " << 796 + 4 * i;

    // The pointers in d follow the order of the counts, four bytes apart, but thgroup has no
    // array. From exh on they are therefore one place behind: exh is the fourth count and the
    // third pointer, at 8.
    const void *prop = pointer_at(d, 0);
    EXPECT_EQ(at<double>(prop, 0), 10.0);
    const void *th = pointer_at(d, 4);
    EXPECT_EQ(at<double>(th, 48), 30.0);
    EXPECT_EQ(at<double>(th, 56), 20.0);
    EXPECT_EQ(at<double>(th, 72), 101400.0);
    EXPECT_EQ(at<int32_t>(th, 84), 0);
    EXPECT_EQ(at<int32_t>(th, 88), 9999);
    const void *exh = pointer_at(d, 8);
    EXPECT_EQ(at<int32_t>(exh, 8), 1);
    EXPECT_EQ(at<double>(exh, 16), 6.0);
    const void *msh = pointer_at(d, 12);
    EXPECT_STREQ(static_cast<const char *>(msh), "Hull");
    EXPECT_EQ(at<int32_t>(msh, 264), 1);
    EXPECT_STREQ(static_cast<const char *>(msh) + 296, "Pit");
    // A mesh record takes 296 bytes, so this is the second mesh's field at 264.
    EXPECT_EQ(at<int32_t>(msh, 296 + 264), 4);

    const void *anim = pointer_at(d, 16);
    EXPECT_EQ(at<int32_t>(anim, 16), 37);
    EXPECT_EQ(at<int32_t>(anim, 20), -2);
    EXPECT_EQ(at<double>(anim, 24), 0.5);
    EXPECT_EQ(at<int32_t>(anim, 48), 1);
    EXPECT_EQ(at<int32_t>(anim, 52), 1);
    // Two pointers are followed here, first to the array of list pointers and then to the list
    // itself.
    const void *lists = pointer_at(anim, 56);
    const void *list0 = pointer_at(lists, 0);
    EXPECT_EQ(at<int32_t>(list0, 0), 2);
    EXPECT_EQ(at<int32_t>(list0, 4), 7);
    EXPECT_EQ(at<int32_t>(list0, 8), 8);
    const void *comp = pointer_at(anim, 60);
    EXPECT_EQ(at<int32_t>(comp, 4), 5);
    EXPECT_EQ(at<int32_t>(comp, 16), -1);
    // The angle of 90 degrees is stored in radians as a float, so the literal is pi / 2 rounded to
    // single precision.
    EXPECT_EQ(at<float>(comp, 68), 1.5707963705062866f);
    EXPECT_EQ(at<double>(comp, 72), 0.25);
    EXPECT_EQ(at<double>(comp, 80), 0.5);
    EXPECT_EQ(at<int32_t>(comp, 88), 0);
    EXPECT_EQ(at<int32_t>(comp, 92), 0);

    const void *vc = pointer_at(d, 20);
    EXPECT_EQ(at<double>(vc, 24 + 16), 1.0);  // cam_dir.z
    EXPECT_EQ(at<int32_t>(vc, 120), -1);
    EXPECT_EQ(at<int32_t>(vc, 136), 1);
    EXPECT_EQ(at<int32_t>(vc, 176), 1);
    const void *mfd = pointer_at(vc, 180);
    EXPECT_EQ(at<int32_t>(mfd, 0), 1);
    EXPECT_EQ(at<int32_t>(mfd, 4), 6);
    EXPECT_EQ(at<int32_t>(mfd, 8), 1);

    const void *td = pointer_at(d, 24);
    // A touchdown set is three points of three doubles, 3 * 3 * 8 = 72 bytes.
    EXPECT_EQ(at<double>(td, 72 + 16), 1.0);  // set 1, pt1.z
    const void *dock = pointer_at(d, 32);
    EXPECT_EQ(at<double>(dock, 16), 3.0);
    const void *crew = pointer_at(d, 36);
    EXPECT_EQ(at<double>(crew, 24), 1.0);
    EXPECT_EQ(at<int32_t>(crew, 72), 0);
    const void *attach = pointer_at(d, 44);
    EXPECT_EQ(at<int32_t>(attach, 0), 0);
    EXPECT_EQ(at<double>(attach, 8), 1.5);
    EXPECT_STREQ(static_cast<const char *>(attach) + 88, "Bay");
    EXPECT_STREQ(static_cast<const char *>(attach) + 343, "BAY");
    const void *arm = pointer_at(d, 48);
    EXPECT_EQ(at<double>(arm, 8), 180.0);
    EXPECT_EQ(at<int32_t>(arm, 20), -1);
    // The grapple key lands on the first joint, although the text names only joint 1. The second
    // joint keeps its -1.
    EXPECT_EQ(at<int32_t>(arm, 24), 0);
    // Joint records follow each other every 355 bytes with no padding, which puts this 32-bit
    // field at the unaligned offset 379.
    EXPECT_EQ(at<int32_t>(arm, 355 + 24), -1);
    EXPECT_STREQ(static_cast<const char *>(arm) + 355 + 100, "Elbow");
}

}  // namespace
