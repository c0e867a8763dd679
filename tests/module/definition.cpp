/*
 * Builds definition records for the module tests by running the reader's own append functions on
 * one element at a time and copying the result into vectors. The Add functions share the reader's
 * single working copy, restart it on every call and keep just the finished record. Records then
 * links the vectors together with counts and pointers, and Install hands the outcome to the fake
 * reader. Tests may edit the stored records in between, but must do so before Install.
 */
#include "definition.h"

#include <string.h>

#include "export.h"
#include "test_root.h"
#include "working_copy.h"

namespace {

// The reader's working copy, started afresh for one element.
trel::WorkingCopy &fresh() {
    // Wipes whatever the previous caller appended, so a new element sits at index 0, and a record
    // must be copied out before the next call.
    trel::begin_definition(nullptr);
    return trel::working();
}

std::vector<int32_t> group_numbers(const kxhdll_thinfo &t) {
    std::vector<int32_t> numbers;
    for (int32_t g : t.groups)
        if (g != KX_NO_GROUP) numbers.push_back(g);
    return numbers;
}

}  // namespace

Definition::Definition() {
    // What the reader delivers for a file it cannot read.
    trel::begin_definition(nullptr);
    kxhdll_data data;
    trel::assemble_result(general, data);
// Expanded once per record array: copies the reader's initial records into the vector of the same
// name, so later restarts of the working copy leave them alone.
#define MODULE_TESTS_START(array, record, count) \
    array.assign(data.array, data.array + general.count);
    KX_RECORD_ARRAYS(MODULE_TESTS_START)
#undef MODULE_TESTS_START
}

void Definition::Install() {
    kxhdll_data data;
    Records(general, data);
    FakeReader::Set(&general, &data);
}

// Derives every count and pointer anew on each call, since vectors may have moved their storage as
// elements were added. The pointers lead into this object, which must therefore outlive their use
// and not grow meanwhile.
void Definition::Records(kxhdll_general &out, kxhdll_data &data) {
    anim.clear();
    for (Sequence &q : sequences) {
        q.listPointers.clear();
        for (std::vector<int32_t> &l : q.lists)
            q.listPointers.push_back(reinterpret_cast<kxhdll_grouplist *>(l.data()));
        q.info.group_list_count = int32_t(q.lists.size());
        q.info.comp_count = int32_t(q.comps.size());
        q.info.group_lists = q.listPointers.empty() ? nullptr : q.listPointers.data();
        q.info.comps = q.comps.empty() ? nullptr : q.comps.data();
        anim.push_back(q.info);
    }
    animInfo = anim;
#define MODULE_TESTS_COUNT(array, record, count) general.count = int32_t(array.size());
    KX_RECORD_ARRAYS(MODULE_TESTS_COUNT)
#undef MODULE_TESTS_COUNT
    trel::WorkingCopy &w = fresh();
    // Each AddThruster started from an empty working copy, so no group total has built up.
    // Appending all thrusters in one run lets the reader work out thgroup_count.
    for (const kxhdll_thinfo &t : th) {
        const std::vector<int32_t> numbers = group_numbers(t);
        trel::append_thruster(t.pos, t.dir, t.prop_index, numbers.data(), int(numbers.size()),
                              t.max_thrust, t.isp);
    }
    general.thgroup_count = w.general.thgroup_count;
    // Entries of vc and mfds pair up by index: a cockpit pushed into vc without its display list
    // would make mfds[i] run past the end.
    for (size_t i = 0; i < vc.size(); ++i) {
        vc[i].mfd_count = int32_t(mfds[i].size());
        vc[i].mfds = mfds[i].empty() ? nullptr : mfds[i].data();
    }
    memset(&data, 0, sizeof data);
#define MODULE_TESTS_POINTER(array, record, count) data.array = array.data();
    KX_RECORD_ARRAYS(MODULE_TESTS_POINTER)
#undef MODULE_TESTS_POINTER
    out = general;
}

// Returns the index that AddComponent takes as `seq`. Repeat and pause are written straight into
// the record, as append_sequence is not given them.
int Definition::AddSequence(int key, int repeat, int pause, double speed, double init_pos) {
    trel::WorkingCopy &w = fresh();
    trel::append_sequence(key, 0, speed, init_pos);
    Sequence q;
    q.info = w.anim[0];
    q.info.repeat = repeat;
    q.info.pause = pause;
    sequences.push_back(q);
    return int(sequences.size()) - 1;
}

void Definition::AddComponent(int seq, int id, int type, int parent,
                              std::initializer_list<int> groups, kx_vector ref, kx_vector transform,
                              float angle, double from, double to) {
    // The group list and the component as the reader makes them, in a
    // sequence of their own; the component then names its own list.
    const std::vector<int32_t> numbers(groups.begin(), groups.end());
    trel::WorkingCopy &w = fresh();
    trel::append_sequence(0, 0, 1.0, 0.0);
    trel::append_group_list(0, numbers.data(), int(numbers.size()));
    trel::append_component(0, type, 0, parent, ref, transform, angle, from, to, 0);
    Sequence &q = sequences[size_t(seq)];
    const int32_t *list = w.list_words.first;
    // The first word tells how many follow, so one more than that is copied: a first word of 2
    // means 3 words.
    q.lists.emplace_back(list, list + list[0] + 1);
    kxhdll_animcomp c = trel::component(0, 0);
    c.id = id;
    // Every component brings its own list, just pushed, so the third component of a sequence
    // refers to list 2.
    c.group_list = int32_t(q.lists.size()) - 1;
    q.comps.push_back(c);
}

void Definition::AddThruster(kx_vector pos, kx_vector dir, int prop_index,
                             std::initializer_list<int> groups, double max_thrust, double isp) {
    const std::vector<int32_t> numbers(groups.begin(), groups.end());
    trel::WorkingCopy &w = fresh();
    trel::append_thruster(pos, dir, prop_index, numbers.data(), int(numbers.size()), max_thrust,
                          isp);
    th.push_back(w.th[0]);
}

void Definition::AddExhaust(int th_index, int form, double length, double width, kx_vector off,
                            kx_vector dir) {
    trel::WorkingCopy &w = fresh();
    trel::append_exhaust(th_index, off, dir, length, width);
    exh.push_back(w.exh[0]);
    exh.back().form = form;  // the reader always writes 1
}

void Definition::AddMesh(const char *name, int visibility, int no_load, kx_vector offset) {
    trel::WorkingCopy &w = fresh();
    trel::append_mesh(name, visibility, offset);
    msh.push_back(w.msh[0]);
    msh.back().no_load = no_load;  // the reader always writes 0
}

void Definition::AddSurface(int kind, int sequence, int subtype, double factor, double area,
                            double aspect, kx_vector attack) {
    trel::WorkingCopy &w = fresh();
    trel::append_surface(kind, sequence, subtype, 0, factor, area, aspect, attack);
    air.push_back(w.air[0]);
}

void Definition::AddAttachment(int toparent, const char *id, kx_vector pos, kx_vector dir,
                               kx_vector rot, int loose) {
    trel::WorkingCopy &w = fresh();
    // The id serves as the name too; a test that needs them to differ overwrites attach[i].name
    // before building, as AttachmentLine does with "Cargo bay".
    trel::append_attachment(toparent, loose, 1.0, pos, dir, rot, id, id);
    attach.push_back(w.attach[0]);
}

void Definition::AddJoint(int grap_seq, int grap_attach, kx_vector tip1, kx_vector tip2,
                          kx_vector tip3) {
    trel::WorkingCopy &w = fresh();
    trel::append_joint(0.0, 1.0, 0, grap_seq, grap_attach);
    kxhdll_arminfo j = w.arm[0];
    // append_joint takes no tip positions, so they are set on the copy.
    j.tip1 = tip1;
    j.tip2 = tip2;
    j.tip3 = tip3;
    arm.push_back(j);
}

void Definition::AddCockpit(kx_vector cam_offset, kx_vector cam_dir, int hud_mesh, int hud_group,
                            std::initializer_list<kxhdll_vcmfd> displays) {
    trel::WorkingCopy &w = fresh();
    trel::append_cockpit(cam_offset, cam_dir, {0, 0, 0.1}, {-0.2, 0, 0}, {0.2, 0, 0}, -1, -1, -1,
                         -1, hud_mesh, hud_group, {0, 1, 2}, 0.15);
    vc.push_back(w.vc[0]);
    // Pushed together with vc to keep the indices paired; Records fills in the display count and
    // pointer later.
    mfds.emplace_back(displays);
    general.vc_defined = 1;
}
