#include "working_copy.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "blocks.h"

namespace trel {
namespace {

// The region the element arrays of the current parse live in.
Region &region() {
    static Region r;
    return r;
}

template <typename T>
void zero(T &value) {
    // Clears sizeof(T) bytes, padding included, so T has to be a plain record. Passing a pointer
    // variable would clear the pointer, not what it points to.
    std::memset(static_cast<void *>(&value), 0, sizeof value);
}

// A file with more elements than its region holds: the array moves into a
// block of its own, twice as large.
template <typename T>
void grow(Array<T> &array, int32_t count) {
    // A capacity below 4 becomes 8, so an array that was given no room does not stay at 0 when
    // doubled; 10 becomes 20.
    const int32_t capacity = array.capacity < 4 ? 8 : array.capacity * 2;
    T *block = static_cast<T *>(allocate(size_t(capacity) * sizeof(T)));
    // An empty array may have a null `first`, which must not reach memcpy.
    if (count) std::memcpy(static_cast<void *>(block), array.first, size_t(count) * sizeof(T));
    // Only a separate block is released, and only after its elements are copied; a part of the
    // region is simply left behind.
    if (array.own) release(array.first);
    array.first = block;
    array.capacity = capacity;
    array.own = true;
    // The new block is not known to read 0, so append_zeroed now clears each element itself and
    // stops asking `pages`, which tracks the old region part.
    array.zeroed = false;
}

// A new element is zero-filled before its operation writes it: fields that an
// operation does not set, gaps and reserved fields included, read 0.
template <typename T>
T &append_zeroed(Array<T> &array, int32_t &count, int32_t *index) {
    if (count >= array.capacity) grow(array, count);
    T &element = array.first[count];
    if (!array.zeroed) zero(element);
    *index = count++;
    return element;
}

// A text into a field of a new element, which is zero-filled already.
void put_text(char *field, size_t size, const char *text) {
    if (!text) return;
    // Leaves the last byte alone, so the zero fill supplies the NUL: a 255-byte name takes at most
    // 254 characters. No terminator is written here, so a field that already holds a text needs
    // copy_text instead.
    const size_t n = strnlen(text, size - 1);
    std::memcpy(field, text, n);
}

template <typename T>
void release_array(Array<T> &array) {
    if (array.own) release(array.first);
    // Back to defaults, with `own` false and `first` null, so releasing the same array again does
    // nothing.
    array = Array<T>{};
}

void write_general_defaults(kxhdll_general &g) {
    // This also sets every element count to 0, which empties the arrays, and gives copy_text the
    // zero-filled fields it relies on. Fields not set below stay 0.
    zero(g);
    copy_text(g.title, sizeof g.title, "The vessel");
    copy_text(g.name, sizeof g.name, "vessel");
    g.size = 1.0;
    g.empty_mass = 1000.0;
    g.pmi = {1.0, 1.0, 1.0};
    // 0 would name the first sequence, so "none" has to be written explicitly.
    g.gear_anim = -1;
    g.friction_lng = 0.07;
    g.friction_lat = 0.3;
    g.cw_z_pos = 0.09;
    g.cw_z_neg = 0.09;
    g.cw_x = 2.0;
    g.cw_y = 1.4;
    g.pitch_moment_scale = 1e-5;
    g.bank_moment_scale = 2e-5;
    g.transponder = 1;
    g.nav_radios = 4;
    for (uint8_t &b : g.albedo) b = 255;
    g.max_wheelbrake_force = 200000.0;
    g.vis_limit = 0.00075;
    g.spot_limit = 0.0015;
}

// Elements every parse has whatever its file: the two touchdown sets and the
// crew element.
constexpr int32_t kStartTouchdownSets = 2;
constexpr int32_t kCrewElements = 1;
// Group numbers a component usually names; more only grow the room.
constexpr size_t kUsualGroups = 8;

}  // namespace

WorkingCopy::~WorkingCopy() {
#define TREL_RELEASE(array, record, count) release_array(array);
    KX_RECORD_ARRAYS(TREL_RELEASE)
#undef TREL_RELEASE
    for (void *allocation : allocations) release(allocation);
    // The pools have no destructor of their own, so their blocks are released by hand; the vectors
    // free themselves.
    comps.release_block();
    list_words.release_block();
}

WorkingCopy &working() {
    // Constructed on the first call. The defaults in `general` come only from reset_definition, so
    // that has to run before any append.
    static WorkingCopy copy;
    return copy;
}

void copy_text(char *field, size_t size, const char *text, size_t n) {
    if (size == 0) return;
    if (n > size - 1) n = size - 1;
    // Written before anything of the field is read: a fresh page of the
    // result is then faulted in once, for writing, rather than first mapped
    // as zeros for the read and then copied for the write.
    if (n) std::memcpy(field, text, n);
    // What is left of a longer earlier text behind the new one is cleared.
    // The bytes behind a text's NUL are 0 already (fields start zero-filled
    // and take texts only this way), so field[n] is 0 when there is nothing
    // left, and the rest of a fresh element's text field stays untouched.
    if (field[n]) std::memset(field + n, 0, strnlen(field + n, size - n));
}

void copy_text(char *field, size_t size, const char *text) {
    copy_text(field, size, text, text ? std::strlen(text) : 0);
}

void reset_definition(const Capacity &room) {
    WorkingCopy &w = working();
    write_general_defaults(w.general);
    // What the last parse took and did not hand out goes back; the pending
    // nested elements keep their capacity for the next parse.
#define TREL_RELEASE(array, record, count) release_array(w.array);
    KX_RECORD_ARRAYS(TREL_RELEASE)
#undef TREL_RELEASE
    for (void *allocation : w.allocations) release(allocation);
    w.allocations.clear();
    w.comps.size = 0;
    w.comp_sequence.clear();
    w.list_words.size = 0;
    w.group_lists.clear();
    w.mfds.clear();
    // Room kept from earlier parses is used again.
    w.comps.reserve(size_t(room.components));
    w.comp_sequence.reserve(size_t(room.components));
    w.list_words.reserve(size_t(room.components) * (1 + kUsualGroups));
    w.group_lists.reserve(size_t(room.components));
    w.mfds.reserve(size_t(room.mfds));

    Capacity c = room;
    if (c.td < kStartTouchdownSets) c.td = kStartTouchdownSets;
    if (c.crew < kCrewElements) c.crew = kCrewElements;
    size_t total = 0;
#define TREL_SIZE(array, record, count) total += footprint(size_t(c.array) * sizeof(record));
    KX_RECORD_ARRAYS(TREL_SIZE)
#undef TREL_SIZE
    region().open(total, w.allocations);
#define TREL_PLACE(array, record, count)                                                         \
    w.array.first =                                                                              \
        static_cast<record *>(region().take(size_t(c.array) * sizeof(record), &w.array.zeroed)); \
    w.array.capacity = c.array;
    KX_RECORD_ARRAYS(TREL_PLACE)
#undef TREL_PLACE

    int32_t index;
    kxhdll_crewinfo &crew = append_zeroed(w.crew, w.general.crew_count, &index);
    crew.vec1 = {1.0, 0.0, 0.0};
    crew.vec2 = {1.0, 1.0, 1.0};
}

void begin_definition(const char *vessel_name, const Capacity &room) {
    // Must come first: it overwrites all of `general`, including the fields set below.
    reset_definition(room);
    kxhdll_general &g = working().general;
    g.anim_hierarchy = 1;
    // Both sets start out identical and take indices 0 and 1, so the next set appended gets index
    // 2.
    for (int i = 0; i < kStartTouchdownSets; ++i)
        append_touchdown_set({0.0, 0.0, 1.0}, {-1.0, 0.0, -1.0}, {1.0, 0.0, -1.0});
    copy_text(g.title, sizeof g.title, vessel_name);
    copy_text(g.name, sizeof g.name, vessel_name);
}

kxhdll_animcomp &component(int32_t sequence, int32_t index) {
    // From the back: the commit step asks for the component just appended.
    WorkingCopy &w = working();
    // Counts down through the sequence's components. With owners 0, 1, 0, component(0, 0) starts
    // at 2, drops to 1 at the last entry, skips the middle one and reaches 0 at the first. An
    // index that is negative or not yet appended never matches and ends in the throw. `sequence`
    // itself must be valid, and the returned reference lasts only until the next append_component,
    // which may move the pool.
    int32_t position = w.anim[size_t(sequence)].comp_count;
    for (size_t i = w.comp_sequence.size(); i-- > 0;)
        if (w.comp_sequence[i] == sequence && --position == index) return w.comps.first[i];
    throw std::out_of_range("no such component");
}

int32_t append_propellant(double max_mass) {
    WorkingCopy &w = working();
    int32_t index;
    append_zeroed(w.prop, w.general.prop_count, &index).max_mass = max_mass;
    return index;
}

int32_t append_thruster(kx_vector pos, kx_vector dir, int32_t prop_index, const int32_t *groups,
                        int group_count, double max_thrust, double isp) {
    WorkingCopy &w = working();
    int32_t index;
    kxhdll_thinfo &e = append_zeroed(w.th, w.general.th_count, &index);
    e.pos = pos;
    e.dir = dir;
    e.prop_index = prop_index;
    e.max_thrust = max_thrust;
    e.isp = isp;
    e.isp_ref = 0.0;
    e.p_ref = 101400.0;
    // Group 0 is a real group number, so a zero-filled slot would not read as empty.
    for (int32_t &slot : e.groups) slot = KX_NO_GROUP;
    // Numbers beyond the eighth are dropped and do not raise thgroup_count.
    for (int i = 0; i < group_count && i < KX_GROUP_SLOTS; ++i) {
        e.groups[i] = groups[i];
        // The count only rises: groups 2 and 14 take it from 0 to 3, then to 15.
        if (int64_t(groups[i]) + 1 > w.general.thgroup_count)
            w.general.thgroup_count = int32_t(int64_t(groups[i]) + 1);
    }
    return index;
}

int32_t append_exhaust(int32_t th_index, kx_vector off, kx_vector dir, double length,
                       double width) {
    WorkingCopy &w = working();
    int32_t index;
    kxhdll_exhinfo &e = append_zeroed(w.exh, w.general.exh_count, &index);
    e.th_index = th_index;
    // Goes with the `off` and `dir` stored below; the zero fill would have meant an exhaust that
    // follows its thruster.
    e.form = 1;
    e.off = off;
    e.dir = dir;
    e.length = length;
    e.width = width;
    return index;
}

int32_t append_mesh(const char *meshname, int32_t visibility, kx_vector offset) {
    WorkingCopy &w = working();
    int32_t index;
    kxhdll_mshinfo &e = append_zeroed(w.msh, w.general.msh_count, &index);
    // The name is cut to 255 characters. no_load stays 0, so the module loads the mesh.
    put_text(e.meshname, sizeof e.meshname, meshname);
    e.visibility = visibility;
    e.offset = offset;
    return index;
}

int32_t append_sequence(int32_t key, int32_t no_key, double speed, double init_pos) {
    WorkingCopy &w = working();
    int32_t index;
    kxhdll_animinfo &e = append_zeroed(w.anim, w.general.anim_count, &index);
    e.key = key;
    e.no_key = no_key;
    e.speed = speed;
    // The sequence starts at its initial position. Its nested counts start at 0 and are raised by
    // append_group_list and append_component, while the nested pointers stay null here.
    e.position = init_pos;
    e.init_pos = init_pos;
    e.state = -2;
    return index;
}

int32_t append_group_list(int32_t sequence, const int32_t *groups, int group_count) {
    WorkingCopy &w = working();
    if (sequence < 0 || sequence >= w.general.anim_count) return -1;
    w.group_lists.push_back(PendingGroupList{sequence, w.list_words.size});
    int32_t *list = w.list_words.append(size_t(group_count) + 1 + kGuardWords);
    list[0] = group_count;
    if (group_count) std::memcpy(list + 1, groups, size_t(group_count) * sizeof(int32_t));
    return w.anim[size_t(sequence)].group_list_count++;
}

int32_t append_component(int32_t sequence, int32_t type, int32_t group_list, int32_t parent,
                         kx_vector ref, kx_vector transform, double angle, double range_from,
                         double range_to, int32_t mesh) {
    WorkingCopy &w = working();
    if (sequence < 0 || sequence >= w.general.anim_count) return -1;
    if (kGuardComponents && !w.comp_sequence.empty() && w.comp_sequence.back() != sequence) {
        w.comps.append(kGuardComponents);
        w.comp_sequence.insert(w.comp_sequence.end(), kGuardComponents, kGuardOwner);
    }
    w.comp_sequence.push_back(sequence);
    kxhdll_animcomp &c = *w.comps.append(1);
    zero(c);
    int32_t index = w.anim[size_t(sequence)].comp_count++;
    c.mesh = mesh;
    c.id = index;
    c.type = type;
    c.group_list = group_list;
    c.parent = parent;
    c.ref = ref;
    c.transform = transform;
    // Rounded to float32; an angle beyond its range is held at the largest
    // float rather than converted out of range.
    c.angle = static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, angle)));
    c.range_from = range_from;
    c.range_to = range_to;
    return index;
}

int32_t append_cockpit(kx_vector cam_offset, kx_vector cam_dir, kx_vector shift_fwd,
                       kx_vector shift_left, kx_vector shift_right, int32_t neighbour_left,
                       int32_t neighbour_right, int32_t neighbour_top, int32_t neighbour_bottom,
                       int32_t hud_mesh, int32_t hud_group, kx_vector hud_center, double hud_size) {
    WorkingCopy &w = working();
    int32_t index;
    kxhdll_vcinfo &e = append_zeroed(w.vc, w.general.vc_count, &index);
    e.cam_offset = cam_offset;
    e.cam_dir = cam_dir;
    e.shift_fwd = shift_fwd;
    e.shift_left = shift_left;
    e.shift_right = shift_right;
    // 0 is a valid cockpit index, so a caller without a neighbour has to pass -1 rather than leave
    // it 0.
    e.neighbour_left = neighbour_left;
    e.neighbour_right = neighbour_right;
    e.neighbour_top = neighbour_top;
    e.neighbour_bottom = neighbour_bottom;
    e.hud_mesh = hud_mesh;
    e.hud_group = hud_group;
    e.hud_center = hud_center;
    e.hud_size = hud_size;
    return index;
}

int32_t append_cockpit_mfd(int32_t cockpit, int32_t mfd_id, int32_t mesh, int32_t group) {
    WorkingCopy &w = working();
    if (cockpit < 0 || cockpit >= w.general.vc_count) return -1;
    // The record's order is mesh, group, mfd_id, unlike the parameter order.
    w.mfds.push_back(PendingMfd{cockpit, kxhdll_vcmfd{mesh, group, mfd_id}});
    return w.vc[size_t(cockpit)].mfd_count++;
}

int32_t append_touchdown_set(kx_vector pt1, kx_vector pt2, kx_vector pt3) {
    WorkingCopy &w = working();
    int32_t index;
    kxhdll_tdinfo &e = append_zeroed(w.td, w.general.td_count, &index);
    e.pt1 = pt1;
    e.pt2 = pt2;
    e.pt3 = pt3;
    return index;
}

int32_t append_dock(kx_vector pos, kx_vector dir, kx_vector rot) {
    WorkingCopy &w = working();
    int32_t index;
    kxhdll_dockinfo &e = append_zeroed(w.dock, w.general.dock_count, &index);
    e.pos = pos;
    e.dir = dir;
    e.rot = rot;
    return index;
}

int32_t append_surface(int32_t kind, int32_t anim, int32_t subtype, int32_t axis, double factor,
                       double area, double aspect, kx_vector attack) {
    WorkingCopy &w = working();
    int32_t index;
    kxhdll_airinfo &e = append_zeroed(w.air, w.general.air_count, &index);
    e.kind = kind;
    e.anim = anim;
    e.subtype = subtype;
    e.axis = axis;
    e.factor = factor;
    e.area = area;
    e.aspect = aspect;
    e.attack = attack;
    return index;
}

int32_t append_attachment(int32_t toparent, int32_t loose, double range, kx_vector pos,
                          kx_vector dir, kx_vector rot, const char *name, const char *id) {
    WorkingCopy &w = working();
    int32_t index;
    // The record is packed to 598 bytes, so from the second element on its doubles can be
    // misaligned: `range` of element 1 lies at byte 606. Access them through the record, not
    // through a plain double pointer.
    kxhdll_attachinfo &e = append_zeroed(w.attach, w.general.attach_count, &index);
    e.toparent = toparent;
    e.loose = loose;
    e.range = range;
    e.pos = pos;
    e.dir = dir;
    e.rot = rot;
    put_text(e.name, sizeof e.name, name);
    put_text(e.id, sizeof e.id, id);
    return index;
}

int32_t append_joint(double range_min, double range_max, int32_t seq, int32_t grap_seq,
                     int32_t grap_attach) {
    WorkingCopy &w = working();
    int32_t index;
    // The tip vectors and the name are not set here and read 0 until something else writes them.
    kxhdll_arminfo &e = append_zeroed(w.arm, w.general.arm_count, &index);
    e.range_min = range_min;
    e.range_max = range_max;
    e.seq = seq;
    e.grap_seq = grap_seq;
    e.grap_attach = grap_attach;
    return index;
}

}  // namespace trel
