// make_vessel, the library's one export, and the result assembly.
#include "export.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "result_blocks.h"
#include "scan.h"
#include "working_copy.h"

#if defined(_MSC_VER)
#define TREL_EXPORT  // exported by its plain name through cmake/sdk/trel.def
#elif defined(_WIN32)
#define TREL_EXPORT __declspec(dllexport)
#else
#define TREL_EXPORT __attribute__((visibility("default")))
#endif

namespace trel {
namespace {

template <typename T>
T *copy_block(ResultBlocks &blocks, const T *first, size_t count) {
    T *block = static_cast<T *>(blocks.take(count * sizeof(T)));
    if (count) std::memcpy(static_cast<void *>(block), first, count * sizeof(T));
    return block;
}

template <typename T>
T *copy_array(ResultBlocks &blocks, const std::vector<T> &array) {
    return copy_block(blocks, array.data(), array.size());
}

template <typename T>
size_t array_bytes(const std::vector<T> &array) {
    return ResultBlocks::footprint(array.size() * sizeof(T));
}

// The bytes of every block assemble_result takes, in the same order.
size_t result_bytes(const WorkingCopy &w) {
    size_t total =
        array_bytes(w.prop) + array_bytes(w.th) + array_bytes(w.exh) + array_bytes(w.msh) +
        ResultBlocks::footprint(w.anim.size() * sizeof(kxhdll_animinfo)) +
        ResultBlocks::footprint(w.vc.size() * sizeof(kxhdll_vcinfo)) + array_bytes(w.td) +
        array_bytes(w.beac) + array_bytes(w.dock) + array_bytes(w.crew) + array_bytes(w.air) +
        array_bytes(w.attach) + array_bytes(w.arm);
    for (const Sequence &s : w.anim) {
        total += array_bytes(s.comps);
        total += ResultBlocks::footprint(s.group_lists.size() * sizeof(kxhdll_grouplist *));
        for (const std::vector<int32_t> &groups : s.group_lists)
            total += ResultBlocks::footprint((groups.size() + 1) * 4);
    }
    for (const Cockpit &c : w.vc) total += array_bytes(c.mfds);
    return total;
}

kxhdll_animinfo *copy_sequences(ResultBlocks &blocks, const std::vector<Sequence> &sequences) {
    auto *block =
        static_cast<kxhdll_animinfo *>(blocks.take(sequences.size() * sizeof(kxhdll_animinfo)));
    for (size_t i = 0; i < sequences.size(); ++i) {
        const Sequence &s = sequences[i];
        kxhdll_animinfo &e = block[i];
        std::memcpy(static_cast<void *>(&e), &s.info, sizeof e);
        e.comps = copy_array(blocks, s.comps);
        e.group_lists = static_cast<kxhdll_grouplist **>(
            blocks.take(s.group_lists.size() * sizeof(kxhdll_grouplist *)));
        for (size_t k = 0; k < s.group_lists.size(); ++k) {
            const std::vector<int32_t> &groups = s.group_lists[k];
            // n, then the n group numbers: (n + 1) * 4 bytes.
            auto *list = static_cast<int32_t *>(blocks.take((groups.size() + 1) * 4));
            list[0] = int32_t(groups.size());
            if (!groups.empty()) std::memcpy(list + 1, groups.data(), groups.size() * 4);
            e.group_lists[k] = reinterpret_cast<kxhdll_grouplist *>(list);
        }
    }
    return block;
}

kxhdll_vcinfo *copy_cockpits(ResultBlocks &blocks, const std::vector<Cockpit> &cockpits) {
    auto *block =
        static_cast<kxhdll_vcinfo *>(blocks.take(cockpits.size() * sizeof(kxhdll_vcinfo)));
    for (size_t i = 0; i < cockpits.size(); ++i) {
        std::memcpy(static_cast<void *>(&block[i]), &cockpits[i].info, sizeof block[i]);
        block[i].mfds = copy_array(blocks, cockpits[i].mfds);
    }
    return block;
}

// Last resort when memory runs out: the general record as it stands, with
// no elements, so that the caller reads nothing through the pointers.
void deliver_nothing(kxhdll_general &general, kxhdll_data &data) {
    std::memcpy(&general, &working().general, sizeof general);
    int32_t *counts = &general.prop_count;
    for (int i = 0; i <= &general.arm_count - &general.prop_count; ++i) counts[i] = 0;
    kxhdll_data cleared;
    std::memset(&cleared, 0, sizeof cleared);
    std::memcpy(&data, &cleared, offsetof(kxhdll_data, caller));
}

}  // namespace

void assemble_result(kxhdll_general &general, kxhdll_data &data) {
    const WorkingCopy &w = working();
    ResultBlocks blocks(result_bytes(w));
    // Build every block first, then write the caller's records.
    kxhdll_data out;
    std::memset(&out, 0, sizeof out);
    out.prop = copy_array(blocks, w.prop);
    out.th = copy_array(blocks, w.th);
    out.exh = copy_array(blocks, w.exh);
    out.msh = copy_array(blocks, w.msh);
    out.anim = copy_sequences(blocks, w.anim);
    out.vc = copy_cockpits(blocks, w.vc);
    out.td = copy_array(blocks, w.td);
    out.beac = copy_array(blocks, w.beac);
    out.dock = copy_array(blocks, w.dock);
    out.crew = copy_array(blocks, w.crew);
    out.air = copy_array(blocks, w.air);
    out.attach = copy_array(blocks, w.attach);
    out.arm = copy_array(blocks, w.arm);
    std::memcpy(&general, &w.general, sizeof general);
    // Bytes from `caller` on belong to the caller.
    std::memcpy(&data, &out, offsetof(kxhdll_data, caller));
}

}  // namespace trel

// No exception leaves the library: the caller is built separately and has
// no error channel. A file that cannot be read gives the start values.
extern "C" TREL_EXPORT void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data,
                                                const char *path, const char *vessel_name) {
    if (!general || !data) return;
    try {
        const std::string path_copy = path ? path : "";
        const std::string name_copy = vessel_name ? vessel_name : "";
        trel::read_definition(path_copy.c_str(), name_copy.c_str());
        trel::assemble_result(*general, *data);
    } catch (...) {
        try {
            trel::begin_definition(vessel_name);
            trel::assemble_result(*general, *data);
        } catch (...) {
            trel::deliver_nothing(*general, *data);
        }
    }
}
