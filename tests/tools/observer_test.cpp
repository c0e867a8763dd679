// The reader's observer watches and changes nothing: every definition of the
// repository (examples/ and the tests' own) parses to the same bytes with a
// watcher installed as through make_vessel, which installs none.
#include "observer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kx_arrays.h"

extern "C" void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data, const char *path,
                                    const char *vessel_name);

namespace {

// Counts what it is told, nothing more.
struct Tally : trel::ParseObserver {
    int lines = 0, headers = 0, keys = 0, notes = 0;
    void on_line(const char *, int) override { ++lines; }
    void on_header(const char *, int) override { ++headers; }
    void on_key(const char *, const trel::LineText &, int) override { ++keys; }
    void on_note(trel::Note, int32_t) override { ++notes; }
};

template <typename T>
void append(std::string &out, const T &record) {
    out.append(reinterpret_cast<const char *>(&record), sizeof record);
}

// Every delivered byte, the nested blocks in place of the pointers to them
// (pointers differ from one delivery to the next).
std::string delivery(const kxhdll_general &g, const kxhdll_data &d) {
    std::string out;
    append(out, g);
    for (int32_t i = 0; i < g.anim_count; ++i) {
        kxhdll_animinfo a;
        std::memcpy(&a, &d.anim[i], sizeof a);
        a.group_lists = nullptr;
        a.comps = nullptr;
        append(out, a);
        for (int32_t k = 0; k < d.anim[i].group_list_count; ++k) {
            const int32_t *list = reinterpret_cast<const int32_t *>(d.anim[i].group_lists[k]);
            out.append(reinterpret_cast<const char *>(list), size_t(list[0] + 1) * sizeof(int32_t));
        }
        for (int32_t k = 0; k < d.anim[i].comp_count; ++k) append(out, d.anim[i].comps[k]);
    }
    for (int32_t i = 0; i < g.vc_count; ++i) {
        kxhdll_vcinfo v;
        std::memcpy(&v, &d.vc[i], sizeof v);
        v.mfds = nullptr;
        append(out, v);
        for (int32_t k = 0; k < d.vc[i].mfd_count; ++k) append(out, d.vc[i].mfds[k]);
    }
#define APPEND_PLAIN(array, record, count)                                  \
    if (std::strcmp(#array, "anim") != 0 && std::strcmp(#array, "vc") != 0) \
        out.append(reinterpret_cast<const char *>(d.array), size_t(g.count) * sizeof(record));
    KX_RECORD_ARRAYS(APPEND_PLAIN)
#undef APPEND_PLAIN
    return out;
}

std::vector<std::string> definitions() {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const char *root : {EXAMPLES, TESTS})
        for (const auto &entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            // Relative to the current folder: the reader on Windows drops the
            // "/" that begins an absolute POSIX path.
            if (entry.is_regular_file() && (ext == ".cfg" || ext == ".ini"))
                files.push_back(fs::relative(entry.path()).string());
        }
    return files;
}

TEST(Observer, RecordsAreTheSameWithAndWithoutIt) {
    const std::vector<std::string> files = definitions();
    ASSERT_GE(files.size(), 8u);
    size_t watched_keys = 0;
    for (const std::string &file : files) {
        kxhdll_general g1, g2;
        kxhdll_data d1, d2;
        std::memset(&g1, 0, sizeof g1);
        std::memset(&d1, 0, sizeof d1);
        std::memset(&g2, 0, sizeof g2);
        std::memset(&d2, 0, sizeof d2);
        make_vessel(&g1, &d1, file.c_str(), "Same");
        const std::string plain = delivery(g1, d1);
        Tally tally;
        trel::read_definition_observed(g2, d2, file.c_str(), "Same", &tally);
        EXPECT_EQ(plain, delivery(g2, d2)) << file;
        EXPECT_GT(tally.lines, 0) << file;
        watched_keys += size_t(tally.keys);
    }
    EXPECT_GT(watched_keys, 100u);
}

}  // namespace
