// The working copy: the reader's one instance of the definition data, filled
// by one parse at a time. The section parsers write general fields directly
// and add elements only through the append operations below; each returns
// the zero-based index of the new element and raises the matching count in
// `general`.
//
// The elements are written straight into the blocks the caller receives:
// the parse begins by taking one region sized for what the file can hold
// (an upper bound from its section headers), and the element arrays live in
// it. The nested elements of sequences and cockpits are collected in file
// order: group lists are written as the blocks they become, components too
// when each sequence's components follow each other (they are moved into
// place after the parse otherwise), display entries are placed after it.
// Guards (blocks.h) stand after every group list and between the components
// of different sequences.
#ifndef TREL_WORKING_COPY_H
#define TREL_WORKING_COPY_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "blocks.h"
#include "kx_arrays.h"

namespace trel {

// One element array. Its length is the count field in `general`; it holds
// room for `capacity` elements and grows into a block of its own when a
// file holds more than its region was sized for.
template <typename T>
struct Array {
    T *first = nullptr;
    int32_t capacity = 0;
    bool own = false;     // a block of its own rather than a part of the region
    bool zeroed = false;  // the elements not appended yet read 0 already (the region's)
    T &operator[](size_t i) { return first[i]; }
    const T &operator[](size_t i) const { return first[i]; }
};

// Room for the elements of one parse, by array, and for the nested ones.
struct Capacity {
#define TREL_CAPACITY(array, record, count) int32_t array = 0;
    KX_RECORD_ARRAYS(TREL_CAPACITY)
#undef TREL_CAPACITY
    int32_t components = 0;  // and as many group lists
    int32_t mfds = 0;
};

// Elements in the order they were appended, in a block of their own that
// grows as needed; it can be handed to the caller as it stands.
template <typename T>
struct Pool {
    T *first = nullptr;
    size_t size = 0;
    size_t capacity = 0;

    void reserve(size_t n) {
        if (n <= capacity) return;
        first = static_cast<T *>(reallocate(first, n * sizeof(T)));
        capacity = n;
    }
    T *append(size_t n) {
        if (size + n > capacity) reserve(capacity * 2 > size + n ? capacity * 2 : size + n + 16);
        T *added = first + size;
        size += n;
        return added;
    }
    // The block now belongs to the caller's blocks; its room after the
    // elements is guarded.
    void hand_over() {
        if (!first) return;
        guard(first + size, (capacity - size) * sizeof(T));
        keep_until_unload(first);
        *this = Pool{};
    }
    void release_block() {
        release(first);
        *this = Pool{};
    }
};

struct PendingGroupList {
    int32_t sequence;
    size_t first;  // into WorkingCopy::list_words: n, the n numbers, then kGuardWords
};
constexpr size_t kGuardWords = kGuardBytes / sizeof(int32_t);
// The owner of a guard element in WorkingCopy::comps, and the guard elements
// put between the components of different sequences.
constexpr int32_t kGuardOwner = -1;
constexpr size_t kGuardComponents = kGuardBytes ? 1 : 0;
struct PendingMfd {
    int32_t cockpit;
    kxhdll_vcmfd mfd;
};

struct WorkingCopy {
    ~WorkingCopy();  // at unload: what was not handed out goes back
    kxhdll_general general;
#define TREL_ARRAY(array, record, count) Array<record> array;
    KX_RECORD_ARRAYS(TREL_ARRAY)
#undef TREL_ARRAY
    Pool<kxhdll_animcomp> comps;
    std::vector<int32_t> comp_sequence;  // the owner of each of `comps` (kGuardOwner: a guard)
    Pool<int32_t> list_words;            // every group list as its block holds it
    std::vector<PendingGroupList> group_lists;
    std::vector<PendingMfd> mfds;
    // The allocations of this parse that are not handed out yet.
    std::vector<void *> allocations;
};

// The module-level working copy (one parse at a time, no lock).
WorkingCopy &working();

// Copies `text` (null counts as empty) into a field of `size` bytes: at most
// size - 1 characters, always NUL-terminated; a longer text is cut to fit.
// A field whose bytes behind its NUL are 0 keeps them so: what is left of a
// longer earlier text is cleared.
void copy_text(char *field, size_t size, const char *text);
void copy_text(char *field, size_t size, const char *text, size_t length);

void reset_definition(const Capacity &room = Capacity{});
void begin_definition(const char *vessel_name, const Capacity &room = Capacity{});

// Component `index` of `sequence` as appended so far.
kxhdll_animcomp &component(int32_t sequence, int32_t index);

int32_t append_propellant(double max_mass);
int32_t append_thruster(kx_vector pos, kx_vector dir, int32_t prop_index, const int32_t *groups,
                        int group_count, double max_thrust, double isp);
int32_t append_exhaust(int32_t th_index, kx_vector off, kx_vector dir, double length, double width);
int32_t append_mesh(const char *meshname, int32_t visibility, kx_vector offset);
int32_t append_sequence(int32_t key, int32_t no_key, double speed, double init_pos);
int32_t append_group_list(int32_t sequence, const int32_t *groups, int group_count);
int32_t append_component(int32_t sequence, int32_t type, int32_t group_list, int32_t parent,
                         kx_vector ref, kx_vector transform, double angle, double range_from,
                         double range_to, int32_t mesh);
int32_t append_cockpit(kx_vector cam_offset, kx_vector cam_dir, kx_vector shift_fwd,
                       kx_vector shift_left, kx_vector shift_right, int32_t neighbour_left,
                       int32_t neighbour_right, int32_t neighbour_top, int32_t neighbour_bottom,
                       int32_t hud_mesh, int32_t hud_group, kx_vector hud_center, double hud_size);
int32_t append_cockpit_mfd(int32_t cockpit, int32_t mfd_id, int32_t mesh, int32_t group);
int32_t append_touchdown_set(kx_vector pt1, kx_vector pt2, kx_vector pt3);
int32_t append_dock(kx_vector pos, kx_vector dir, kx_vector rot);
int32_t append_surface(int32_t kind, int32_t anim, int32_t subtype, int32_t axis, double factor,
                       double area, double aspect, kx_vector attack);
// A null name or id leaves its field empty.
int32_t append_attachment(int32_t toparent, int32_t loose, double range, kx_vector pos,
                          kx_vector dir, kx_vector rot, const char *name, const char *id);
int32_t append_joint(double range_min, double range_max, int32_t seq, int32_t grap_seq,
                     int32_t grap_attach);

}  // namespace trel

#endif  // TREL_WORKING_COPY_H
