// The result assembly.
#include "export.h"

#include <cstring>
#include <string>

#include "blocks.h"
#include "observer.h"
#include "scan.h"
#include "working_copy.h"

namespace trel {
namespace {

// True when every sequence's components follow each other in the order
// they were appended: then the block they were appended to holds every
// sequence's component block as it stands.
bool components_in_place(const WorkingCopy &w) {
    int32_t last = 0;
    for (const int32_t owner : w.comp_sequence) {
        if (owner == kGuardOwner) continue;
        if (owner < last) return false;
        last = owner;
    }
    return true;
}

// The bytes of the nested blocks place_nested takes from its region.
size_t nested_bytes(const WorkingCopy &w, bool comps_in_place) {
    size_t total = 0;
    for (int32_t i = 0; i < w.general.anim_count; ++i) {
        const kxhdll_animinfo &s = w.anim[size_t(i)];
        if (!comps_in_place) total += footprint(size_t(s.comp_count) * sizeof(kxhdll_animcomp));
        total += footprint(size_t(s.group_list_count) * sizeof(kxhdll_grouplist *));
    }
    for (int32_t i = 0; i < w.general.vc_count; ++i)
        total += footprint(size_t(w.vc[size_t(i)].mfd_count) * sizeof(kxhdll_vcmfd));
    return total;
}

// The nested blocks of every sequence and cockpit element, filled from the
// pending elements in the order they were appended.
void place_nested(WorkingCopy &w, Region &region, bool comps_in_place) {
    size_t next_comp = 0;
    for (int32_t i = 0; i < w.general.anim_count; ++i) {
        kxhdll_animinfo &s = w.anim[size_t(i)];
        if (comps_in_place) {
            s.comps = w.comps.first + next_comp;
            next_comp += size_t(s.comp_count);
            for (; next_comp < w.comp_sequence.size() && w.comp_sequence[next_comp] == kGuardOwner;
                 ++next_comp)
                guard(&w.comps.first[next_comp], sizeof(kxhdll_animcomp));
        } else {
            s.comps = static_cast<kxhdll_animcomp *>(
                region.take(size_t(s.comp_count) * sizeof(kxhdll_animcomp)));
        }
        s.group_lists = static_cast<kxhdll_grouplist **>(
            region.take(size_t(s.group_list_count) * sizeof(kxhdll_grouplist *)));
        // Counted up again as the pending elements are placed.
        if (!comps_in_place) s.comp_count = 0;
        s.group_list_count = 0;
    }
    if (!comps_in_place) {
        for (size_t i = 0; i < w.comp_sequence.size(); ++i) {
            if (w.comp_sequence[i] == kGuardOwner) continue;
            kxhdll_animinfo &s = w.anim[size_t(w.comp_sequence[i])];
            std::memcpy(static_cast<void *>(&s.comps[s.comp_count++]), &w.comps.first[i],
                        sizeof(kxhdll_animcomp));
        }
    }
    for (const PendingGroupList &p : w.group_lists) {
        kxhdll_animinfo &s = w.anim[size_t(p.sequence)];
        // n, then the n group numbers: (n + 1) * 4 bytes, written so as the
        // list was appended; its guard after them.
        int32_t *list = w.list_words.first + p.first;
        guard(list + list[0] + 1, kGuardWords * sizeof(int32_t));
        s.group_lists[s.group_list_count++] = reinterpret_cast<kxhdll_grouplist *>(list);
    }
    for (int32_t i = 0; i < w.general.vc_count; ++i) {
        kxhdll_vcinfo &c = w.vc[size_t(i)];
        c.mfds =
            static_cast<kxhdll_vcmfd *>(region.take(size_t(c.mfd_count) * sizeof(kxhdll_vcmfd)));
        c.mfd_count = 0;
    }
    for (const PendingMfd &p : w.mfds) {
        kxhdll_vcinfo &c = w.vc[size_t(p.cockpit)];
        c.mfds[c.mfd_count++] = p.mfd;
    }
    // The blocks written during the parse are the caller's now, or copied.
    if (comps_in_place) w.comps.hand_over();
    w.list_words.hand_over();
}

// The array as the caller receives it: where the parse wrote it, its room
// after the elements guarded.
template <typename T>
T *hand_over(Array<T> &array, int32_t count) {
    T *block = array.first;
    guard(block + count, size_t(array.capacity - count) * sizeof(T));
    if (array.own) keep_until_unload(array.first);
    // The library writes no more into what it handed out: a later append
    // without a new parse would move the array first.
    array.own = false;
    array.capacity = count;
    return block;
}

}  // namespace

void deliver_nothing(kxhdll_general &general, kxhdll_data &data) {
    std::memcpy(&general, &working().general, sizeof general);
#define TREL_CLEAR_COUNT(array, record, count) general.count = 0;
    KX_RECORD_ARRAYS(TREL_CLEAR_COUNT)
#undef TREL_CLEAR_COUNT
    general.thgroup_count = 0;
#define TREL_CLEAR_POINTER(array, record, count) data.array = nullptr;
    KX_RECORD_ARRAYS(TREL_CLEAR_POINTER)
#undef TREL_CLEAR_POINTER
}

void assemble_result(kxhdll_general &general, kxhdll_data &data) {
    WorkingCopy &w = working();
    const bool comps_in_place = components_in_place(w);
    Region region;
    region.open(nested_bytes(w, comps_in_place), w.allocations);
    // Handed over below without a chance to fail: an array of its own each,
    // the component and group list blocks.
    reserve_kept(13 + 2);
    place_nested(w, region, comps_in_place);
    kxhdll_data out;
#define TREL_HAND_OVER(array, record, count) out.array = hand_over(w.array, w.general.count);
    KX_RECORD_ARRAYS(TREL_HAND_OVER)
#undef TREL_HAND_OVER
    // Everything behind the blocks is the caller's from here on, released
    // only when the library is unloaded.
    reserve_kept(w.allocations.size());
    for (void *allocation : w.allocations) keep_until_unload(allocation);
    w.allocations.clear();
    std::memcpy(&general, &w.general, sizeof general);
    // Bytes from `caller` on belong to the caller.
#define TREL_COPY_POINTER(array, record, count) data.array = out.array;
    KX_RECORD_ARRAYS(TREL_COPY_POINTER)
#undef TREL_COPY_POINTER
}

}  // namespace trel

// No exception leaves the library: the caller is built separately and has
// no error channel. A file that cannot be read gives the start values.
void trel::read_definition_observed(kxhdll_general &general, kxhdll_data &data, const char *path,
                                    const char *vessel_name, ParseObserver *observer) {
    try {
        const std::string path_copy = path ? path : "";
        const std::string name_copy = vessel_name ? vessel_name : "";
        trel::read_definition(path_copy.c_str(), name_copy.c_str(), observer);
        trel::assemble_result(general, data);
    } catch (...) {
        try {
            trel::begin_definition(vessel_name);
            trel::assemble_result(general, data);
        } catch (...) {
            trel::deliver_nothing(general, data);
        }
    }
}
