// Definition records for the fake reader, built by the reader's own start
// values and append operations (so that every element is what the reader
// makes of it), then changed where a test needs a case the reader never
// produces from text; Install hands them to the fake reader for the next
// vessel.
#ifndef MODULE_TESTS_DEFINITION_H
#define MODULE_TESTS_DEFINITION_H

#include <initializer_list>
#include <vector>

#include "kx_arrays.h"

struct Definition {
    Definition();  // the reader's start values (two touchdown sets, one crew element)

    kxhdll_general general;
#define MODULE_TESTS_ARRAY(array, record, count) std::vector<record> array;
    KX_RECORD_ARRAYS(MODULE_TESTS_ARRAY)
#undef MODULE_TESTS_ARRAY
    std::vector<std::vector<kxhdll_vcmfd>> mfds;  // one list per cockpit element
    // Animation sequences with the group lists and components of each; Records
    // makes `anim` of them, and keeps a copy of it in `animInfo`.
    struct Sequence {
        kxhdll_animinfo info;
        std::vector<std::vector<int32_t>> lists;  // each n, then n group numbers
        std::vector<kxhdll_grouplist *> listPointers;
        std::vector<kxhdll_animcomp> comps;
    };
    std::vector<Sequence> sequences;
    std::vector<kxhdll_animinfo> animInfo;

    // Counts from the vectors (thgroup_count as the reader counts the
    // thrusters' groups), then the fake reader delivers these records. The
    // vectors must outlive the vessel.
    void Install();
    // The same counts and arrays, for a vessel object a test drives itself.
    void Records(kxhdll_general &out, kxhdll_data &data);

    void AddThruster(kx_vector pos, kx_vector dir, int prop_index,
                     std::initializer_list<int> groups, double max_thrust = 1000,
                     double isp = 3000);
    void AddExhaust(int th_index, int form, double length, double width, kx_vector off = {0, 0, 0},
                    kx_vector dir = {0, 0, -1});
    void AddMesh(const char *name, int visibility, int no_load = 0, kx_vector offset = {0, 0, 0});
    void AddSurface(int kind, int sequence, int subtype, double factor, double area, double aspect,
                    kx_vector attack);
    void AddAttachment(int toparent, const char *id, kx_vector pos, kx_vector dir, kx_vector rot,
                       int loose = 0);
    void AddJoint(int grap_seq, int grap_attach, kx_vector tip1, kx_vector tip2, kx_vector tip3);
    // A sequence (key: scan code, modifier in bits 8-15); returns its number.
    int AddSequence(int key, int repeat, int pause, double speed, double init_pos = 0);
    // A component of sequence seq with a group list of its own.
    void AddComponent(int seq, int id, int type, int parent, std::initializer_list<int> groups,
                      kx_vector ref, kx_vector transform, float angle = 0, double from = 0,
                      double to = 1);
    void AddCockpit(kx_vector cam_offset, kx_vector cam_dir, int hud_mesh, int hud_group,
                    std::initializer_list<kxhdll_vcmfd> displays);
};

#endif
