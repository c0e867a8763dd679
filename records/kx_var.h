// The definition records: the one data model shared by the reader (trel) and
// the vessel module (hullwright). They cross between two separately built
// libraries as raw memory, so every offset, width, gap and stride below is a
// binary contract. The offsets in the comments are those of a 32-bit build;
// a 64-bit build widens only the pointers (and the module's handle fields
// transform_ptr and comp_handle), which moves the offsets after them. Both
// layouts are checked at compile time at the end of this file.
#ifndef KX_VAR_H
#define KX_VAR_H

#include <stddef.h>
#include <stdint.h>

// make_vessel uses the stdcall convention of 32-bit Windows; elsewhere the
// platform's C convention. Both libraries use this one macro, so the module's
// pointer type always matches the export.
#if defined(_WIN32) && !defined(_WIN64)
#define KX_CALL __stdcall
#else
#define KX_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct kx_vector {
    double x, y, z;
} kx_vector;

// Element counts live here; the arrays themselves are behind kxhdll_data.
typedef struct kxhdll_general {
    int32_t reserved;                  // 0
    char title[255];                   // 4: vessel name handed to make_vessel
    char name[255];                    // 259: vessel name handed to make_vessel
    char gap_514[6];                   // 514
    double size;                       // 520: mean radius, m
    double empty_mass;                 // 528: dry mass, kg
    kx_vector pmi;                     // 536: principal moments of inertia per unit mass, m^2
    kx_vector cross_section;           // 560: cross sections along x, y, z, m^2
    kx_vector rot_drag;                // 584: rotational drag factors
    int32_t gear_anim;                 // 608: sequence that switches touchdown sets, -1 none
    char gap_612[4];                   // 612
    kx_vector camera;                  // 616: cockpit camera offset, m
    double friction_lng;               // 640: longitudinal surface friction coefficient
    double friction_lat;               // 648: lateral surface friction coefficient
    double cw_z_pos;                   // 656: drag coefficient, +z
    double cw_z_neg;                   // 664: drag coefficient, -z
    double cw_x;                       // 672: drag coefficient, x
    double cw_y;                       // 680: drag coefficient, y
    double pitch_moment_scale;         // 688
    double bank_moment_scale;          // 696
    int32_t transponder;               // 704: nonzero enables the transponder
    int32_t nav_radios;                // 708: number of navigation radios
    int32_t reserved_712;              // 712
    int32_t anim_hierarchy;            // 716: nonzero: components added by id with parents
    int32_t reserved_720;              // 720
    char gap_724[4];                   // 724
    double reserved_728;               // 728
    uint8_t albedo[4];                 // 736: red, green, blue, alpha
    char gap_740[4];                   // 740
    double gravity_gradient_damping;   // 744
    double wing_aspect;                // 752
    double wingeffectiveness;          // 760
    double max_wheelbrake_force;       // 768: N
    double vis_limit;                  // 776
    double spot_limit;                 // 784
    int32_t vc_defined;                // 792: 1 once a [VC] section was committed
    int32_t prop_count;                // 796
    int32_t th_count;                  // 800
    int32_t thgroup_count;             // 804: 1 + highest thruster group number stored
    int32_t exh_count;                 // 808
    int32_t msh_count;                 // 812
    int32_t anim_count;                // 816
    int32_t vc_count;                  // 820
    int32_t td_count;                  // 824
    int32_t beac_count;                // 828: never raised by the reader
    int32_t dock_count;                // 832
    int32_t crew_count;                // 836: always 1
    int32_t air_count;                 // 840
    int32_t attach_count;              // 844
    int32_t arm_count;                 // 848
    char gap_852[4];                   // 852
} kxhdll_general;

typedef struct kxhdll_propinfo {
    double max_mass;  // 0: propellant capacity, kg
} kxhdll_propinfo;

// Group numbers are the host's THGROUP_TYPE numbers; 9999 marks an empty slot.
#define KX_NO_GROUP 9999
#define KX_GROUP_SLOTS 8

typedef struct kxhdll_thinfo {
    kx_vector pos;                   // 0: thrust application point
    kx_vector dir;                   // 24: thrust direction
    double max_thrust;               // 48: N
    double isp;                      // 56: m/s
    double isp_ref;                  // 64: always 0.0
    double p_ref;                    // 72: Pa, always 101400.0
    int32_t prop_index;              // 80: index into the propellant array
    int32_t groups[KX_GROUP_SLOTS];  // 84
    int32_t reserved;                // 116
} kxhdll_thinfo;

typedef struct kxhdll_exhinfo {
    int32_t th_index;    // 0: index into the thruster array
    int32_t reserved_4;  // 4
    int32_t form;        // 8: 1 own position and direction, 0 follows the thruster
    int32_t reserved_12; // 12
    double length;       // 16
    double width;        // 24
    kx_vector off;       // 32
    kx_vector dir;       // 56
} kxhdll_exhinfo;

typedef struct kxhdll_mshinfo {
    char meshname[256];    // 0
    int32_t no_load;       // 256: nonzero: the module neither loads nor adds the mesh
    int32_t reserved_260;  // 260
    int32_t visibility;    // 264: host mesh visibility mode (low 16 bits used)
    int32_t reserved_268;  // 268
    kx_vector offset;      // 272
} kxhdll_mshinfo;

// A group list block: n, then n mesh group numbers ((n + 1) * 4 bytes).
typedef struct kxhdll_grouplist {
    int32_t n;
    int32_t groups[1];  // n entries; the block is allocated to its real length
} kxhdll_grouplist;

// The vector at offset 20 sits on a 4-byte boundary in the contract.
#pragma pack(push, 4)
typedef struct kxhdll_animcomp {
    int32_t mesh;           // 0: always 0 from the reader
    int32_t id;             // 4: N of the section ANIM_COMP_N
    int32_t type;           // 8: 0 rotation, 1 translation, 2 scaling
    int32_t group_list;     // 12: index into the sequence's group_lists
    int32_t parent;         // 16: id of the parent component, -1 none
    kx_vector ref;          // 20: pivot (rotation) or reference point (scaling)
    kx_vector transform;    // 44: axis, shift or scale factors
    float angle;            // 68: radians
    double range_from;      // 72
    double range_to;        // 80
    void *transform_ptr;    // 88: 0 from the reader; the module's transform object
    void *comp_handle;      // 92: 0 from the reader; the host's component handle
} kxhdll_animcomp;
#pragma pack(pop)

typedef struct kxhdll_animinfo {
    int32_t handle;            // 0: 0 from the reader; the module's host animation id
    int32_t no_key;            // 4: always 0 from the reader
    int32_t repeat;            // 8: 0 one-shot, 1 wrap around (2 back and forth)
    int32_t pause;             // 12: nonzero: a key press stops the moving sequence
    int32_t key;               // 16: scan code in bits 0-7, modifier in bits 8-15
    int32_t state;             // 20: run state
    double speed;              // 24: change of position per second
    double position;           // 32: 0 to 1
    double init_pos;           // 40: 0 to 1
    int32_t group_list_count;  // 48
    int32_t comp_count;        // 52
    kxhdll_grouplist **group_lists;  // 56: group_list_count pointers
    kxhdll_animcomp *comps;    // 60: comp_count records
} kxhdll_animinfo;

typedef struct kxhdll_vcmfd {
    int32_t mesh;    // 0: mesh index
    int32_t group;   // 4: mesh group that shows the display
    int32_t mfd_id;  // 8: 0 left, 1 right
} kxhdll_vcmfd;

typedef struct kxhdll_vcinfo {
    kx_vector cam_offset;      // 0
    kx_vector cam_dir;         // 24
    kx_vector shift_fwd;       // 48
    kx_vector shift_left;      // 72
    kx_vector shift_right;     // 96
    int32_t neighbour_left;    // 120: -1 none
    int32_t neighbour_right;   // 124
    int32_t neighbour_top;     // 128
    int32_t neighbour_bottom;  // 132
    int32_t hud_mesh;          // 136: mesh index of the head-up display
    int32_t hud_group;         // 140: -1 none
    kx_vector hud_center;      // 144
    double hud_size;           // 168
    int32_t mfd_count;         // 176
    kxhdll_vcmfd *mfds;        // 180: mfd_count records (64-bit: at 184, naturally aligned)
} kxhdll_vcinfo;

typedef struct kxhdll_tdinfo {
    kx_vector pt1;  // 0
    kx_vector pt2;  // 24
    kx_vector pt3;  // 48
} kxhdll_tdinfo;

// Beacon storage handed to the host's AddBeacon; the reader never fills one,
// only the 112-byte stride is fixed.
typedef struct kxhdll_beacinfo {
    unsigned char bytes[112];
} kxhdll_beacinfo;

typedef struct kxhdll_dockinfo {
    kx_vector pos;  // 0
    kx_vector dir;  // 24: approach direction
    kx_vector rot;  // 48: longitudinal alignment
} kxhdll_dockinfo;

// 76 bytes: the stride must not be rounded up to 8 on 64-bit builds.
#pragma pack(push, 4)
typedef struct kxhdll_crewinfo {
    kx_vector vec0;  // 0
    kx_vector vec1;  // 24
    kx_vector vec2;  // 48
    int32_t tail;    // 72
} kxhdll_crewinfo;
#pragma pack(pop)

typedef struct kxhdll_airinfo {
    int32_t kind;      // 0: 0 airfoil, 1 control surface, 2 variable drag element
    int32_t anim;      // 4: sequence index, -1 none
    int32_t subtype;   // 8: AIRFOIL_ORIENTATION or AIRCTRL_TYPE
    int32_t axis;      // 12: control surface axis, always 0 from the reader
    double factor;     // 16: chord (m), lift coefficient change, or drag factor
    double area;       // 24: m^2
    double aspect;     // 32: wing aspect ratio
    kx_vector attack;  // 40: point where the force acts
} kxhdll_airinfo;

// Strides of 598 and 355 bytes: no alignment at all.
#pragma pack(push, 1)
typedef struct kxhdll_attachinfo {
    int32_t toparent;  // 0: 1 attaches this vessel to a parent, 0 holds a child
    int32_t loose;     // 4
    double range;      // 8: capture range, m
    kx_vector pos;     // 16
    kx_vector dir;     // 40
    kx_vector rot;     // 64
    char name[255];    // 88: display name
    char id[255];      // 343: identifier handed to CreateAttachment
} kxhdll_attachinfo;

typedef struct kxhdll_arminfo {
    double range_min;     // 0: joint value at sequence position 0
    double range_max;     // 8: joint value at sequence position 1
    int32_t seq;          // 16: sequence that moves the joint
    int32_t grap_seq;     // 20: element 0: component id carrying the grapple point, -1 none
    int32_t grap_attach;  // 24: element 0: attachment index of the grapple, -1 none
    kx_vector tip1;       // 28: element 0: grapple point
    kx_vector tip2;       // 52: element 0: a point along the grapple direction
    kx_vector tip3;       // 76: element 0: a point along the grapple rotation reference
    char name[255];       // 100
} kxhdll_arminfo;
#pragma pack(pop)

// Thirteen array pointers, then bytes that belong to the caller: the reader
// never reads or writes them.
typedef struct kxhdll_data {
    kxhdll_propinfo *prop;      // 0
    kxhdll_thinfo *th;          // 4
    kxhdll_exhinfo *exh;        // 8
    kxhdll_mshinfo *msh;        // 12
    kxhdll_animinfo *anim;      // 16
    kxhdll_vcinfo *vc;          // 20
    kxhdll_tdinfo *td;          // 24
    kxhdll_beacinfo *beac;      // 28
    kxhdll_dockinfo *dock;      // 32
    kxhdll_crewinfo *crew;      // 36
    kxhdll_airinfo *air;        // 40
    kxhdll_attachinfo *attach;  // 44
    kxhdll_arminfo *arm;        // 48
    unsigned char caller[8];    // 52: the caller's own bytes
} kxhdll_data;

// The reader's one export.
typedef void(KX_CALL *make_vessel_fn)(kxhdll_general *general, kxhdll_data *data,
                                      const char *path, const char *vessel_name);

#ifdef __cplusplus
}
#endif

// ---------------------------------------------------------------------------
// Layout checks. KX_P(a, b): a in the 32-bit layout, b in the widened one.
#if defined(__cplusplus)
#define KX_STATIC_ASSERT(c, m) static_assert(c, m)
#else
#define KX_STATIC_ASSERT(c, m) _Static_assert(c, m)
#endif

#if UINTPTR_MAX == 0xFFFFFFFFu
#define KX_P(a, b) (a)
#else
#define KX_P(a, b) (b)
#endif

#define KX_OFF(T, f, o) KX_STATIC_ASSERT(offsetof(T, f) == (o), #T "." #f " offset")
#define KX_SIZE(T, s) KX_STATIC_ASSERT(sizeof(T) == (s), #T " size")

KX_SIZE(kx_vector, 24);

KX_OFF(kxhdll_general, reserved, 0);
KX_OFF(kxhdll_general, title, 4);
KX_OFF(kxhdll_general, name, 259);
KX_OFF(kxhdll_general, size, 520);
KX_OFF(kxhdll_general, empty_mass, 528);
KX_OFF(kxhdll_general, pmi, 536);
KX_OFF(kxhdll_general, cross_section, 560);
KX_OFF(kxhdll_general, rot_drag, 584);
KX_OFF(kxhdll_general, gear_anim, 608);
KX_OFF(kxhdll_general, camera, 616);
KX_OFF(kxhdll_general, friction_lng, 640);
KX_OFF(kxhdll_general, friction_lat, 648);
KX_OFF(kxhdll_general, cw_z_pos, 656);
KX_OFF(kxhdll_general, cw_z_neg, 664);
KX_OFF(kxhdll_general, cw_x, 672);
KX_OFF(kxhdll_general, cw_y, 680);
KX_OFF(kxhdll_general, pitch_moment_scale, 688);
KX_OFF(kxhdll_general, bank_moment_scale, 696);
KX_OFF(kxhdll_general, transponder, 704);
KX_OFF(kxhdll_general, nav_radios, 708);
KX_OFF(kxhdll_general, reserved_712, 712);
KX_OFF(kxhdll_general, anim_hierarchy, 716);
KX_OFF(kxhdll_general, reserved_720, 720);
KX_OFF(kxhdll_general, reserved_728, 728);
KX_OFF(kxhdll_general, albedo, 736);
KX_OFF(kxhdll_general, gravity_gradient_damping, 744);
KX_OFF(kxhdll_general, wing_aspect, 752);
KX_OFF(kxhdll_general, wingeffectiveness, 760);
KX_OFF(kxhdll_general, max_wheelbrake_force, 768);
KX_OFF(kxhdll_general, vis_limit, 776);
KX_OFF(kxhdll_general, spot_limit, 784);
KX_OFF(kxhdll_general, vc_defined, 792);
KX_OFF(kxhdll_general, prop_count, 796);
KX_OFF(kxhdll_general, th_count, 800);
KX_OFF(kxhdll_general, thgroup_count, 804);
KX_OFF(kxhdll_general, exh_count, 808);
KX_OFF(kxhdll_general, msh_count, 812);
KX_OFF(kxhdll_general, anim_count, 816);
KX_OFF(kxhdll_general, vc_count, 820);
KX_OFF(kxhdll_general, td_count, 824);
KX_OFF(kxhdll_general, beac_count, 828);
KX_OFF(kxhdll_general, dock_count, 832);
KX_OFF(kxhdll_general, crew_count, 836);
KX_OFF(kxhdll_general, air_count, 840);
KX_OFF(kxhdll_general, attach_count, 844);
KX_OFF(kxhdll_general, arm_count, 848);
KX_SIZE(kxhdll_general, 856);

KX_SIZE(kxhdll_propinfo, 8);

KX_OFF(kxhdll_thinfo, dir, 24);
KX_OFF(kxhdll_thinfo, max_thrust, 48);
KX_OFF(kxhdll_thinfo, isp, 56);
KX_OFF(kxhdll_thinfo, isp_ref, 64);
KX_OFF(kxhdll_thinfo, p_ref, 72);
KX_OFF(kxhdll_thinfo, prop_index, 80);
KX_OFF(kxhdll_thinfo, groups, 84);
KX_OFF(kxhdll_thinfo, reserved, 116);
KX_SIZE(kxhdll_thinfo, 120);

KX_OFF(kxhdll_exhinfo, th_index, 0);
KX_OFF(kxhdll_exhinfo, form, 8);
KX_OFF(kxhdll_exhinfo, length, 16);
KX_OFF(kxhdll_exhinfo, width, 24);
KX_OFF(kxhdll_exhinfo, off, 32);
KX_OFF(kxhdll_exhinfo, dir, 56);
KX_SIZE(kxhdll_exhinfo, 80);

KX_OFF(kxhdll_mshinfo, no_load, 256);
KX_OFF(kxhdll_mshinfo, visibility, 264);
KX_OFF(kxhdll_mshinfo, offset, 272);
KX_SIZE(kxhdll_mshinfo, 296);

KX_OFF(kxhdll_animinfo, no_key, 4);
KX_OFF(kxhdll_animinfo, repeat, 8);
KX_OFF(kxhdll_animinfo, pause, 12);
KX_OFF(kxhdll_animinfo, key, 16);
KX_OFF(kxhdll_animinfo, state, 20);
KX_OFF(kxhdll_animinfo, speed, 24);
KX_OFF(kxhdll_animinfo, position, 32);
KX_OFF(kxhdll_animinfo, init_pos, 40);
KX_OFF(kxhdll_animinfo, group_list_count, 48);
KX_OFF(kxhdll_animinfo, comp_count, 52);
KX_OFF(kxhdll_animinfo, group_lists, 56);
KX_OFF(kxhdll_animinfo, comps, KX_P(60, 64));
KX_SIZE(kxhdll_animinfo, KX_P(64, 72));

KX_OFF(kxhdll_grouplist, groups, 4);

KX_OFF(kxhdll_animcomp, id, 4);
KX_OFF(kxhdll_animcomp, type, 8);
KX_OFF(kxhdll_animcomp, group_list, 12);
KX_OFF(kxhdll_animcomp, parent, 16);
KX_OFF(kxhdll_animcomp, ref, 20);
KX_OFF(kxhdll_animcomp, transform, 44);
KX_OFF(kxhdll_animcomp, angle, 68);
KX_OFF(kxhdll_animcomp, range_from, 72);
KX_OFF(kxhdll_animcomp, range_to, 80);
KX_OFF(kxhdll_animcomp, transform_ptr, 88);
KX_OFF(kxhdll_animcomp, comp_handle, KX_P(92, 96));
KX_SIZE(kxhdll_animcomp, KX_P(96, 104));

KX_OFF(kxhdll_vcinfo, cam_dir, 24);
KX_OFF(kxhdll_vcinfo, shift_fwd, 48);
KX_OFF(kxhdll_vcinfo, shift_left, 72);
KX_OFF(kxhdll_vcinfo, shift_right, 96);
KX_OFF(kxhdll_vcinfo, neighbour_left, 120);
KX_OFF(kxhdll_vcinfo, neighbour_right, 124);
KX_OFF(kxhdll_vcinfo, neighbour_top, 128);
KX_OFF(kxhdll_vcinfo, neighbour_bottom, 132);
KX_OFF(kxhdll_vcinfo, hud_mesh, 136);
KX_OFF(kxhdll_vcinfo, hud_group, 140);
KX_OFF(kxhdll_vcinfo, hud_center, 144);
KX_OFF(kxhdll_vcinfo, hud_size, 168);
KX_OFF(kxhdll_vcinfo, mfd_count, 176);
KX_OFF(kxhdll_vcinfo, mfds, KX_P(180, 184));
KX_SIZE(kxhdll_vcinfo, KX_P(184, 192));

KX_OFF(kxhdll_vcmfd, group, 4);
KX_OFF(kxhdll_vcmfd, mfd_id, 8);
KX_SIZE(kxhdll_vcmfd, 12);

KX_OFF(kxhdll_tdinfo, pt2, 24);
KX_OFF(kxhdll_tdinfo, pt3, 48);
KX_SIZE(kxhdll_tdinfo, 72);

KX_SIZE(kxhdll_beacinfo, 112);

KX_OFF(kxhdll_dockinfo, dir, 24);
KX_OFF(kxhdll_dockinfo, rot, 48);
KX_SIZE(kxhdll_dockinfo, 72);

KX_OFF(kxhdll_crewinfo, vec1, 24);
KX_OFF(kxhdll_crewinfo, vec2, 48);
KX_OFF(kxhdll_crewinfo, tail, 72);
KX_SIZE(kxhdll_crewinfo, 76);

KX_OFF(kxhdll_airinfo, anim, 4);
KX_OFF(kxhdll_airinfo, subtype, 8);
KX_OFF(kxhdll_airinfo, axis, 12);
KX_OFF(kxhdll_airinfo, factor, 16);
KX_OFF(kxhdll_airinfo, area, 24);
KX_OFF(kxhdll_airinfo, aspect, 32);
KX_OFF(kxhdll_airinfo, attack, 40);
KX_SIZE(kxhdll_airinfo, 64);

KX_OFF(kxhdll_attachinfo, loose, 4);
KX_OFF(kxhdll_attachinfo, range, 8);
KX_OFF(kxhdll_attachinfo, pos, 16);
KX_OFF(kxhdll_attachinfo, dir, 40);
KX_OFF(kxhdll_attachinfo, rot, 64);
KX_OFF(kxhdll_attachinfo, name, 88);
KX_OFF(kxhdll_attachinfo, id, 343);
KX_SIZE(kxhdll_attachinfo, 598);

KX_OFF(kxhdll_arminfo, range_max, 8);
KX_OFF(kxhdll_arminfo, seq, 16);
KX_OFF(kxhdll_arminfo, grap_seq, 20);
KX_OFF(kxhdll_arminfo, grap_attach, 24);
KX_OFF(kxhdll_arminfo, tip1, 28);
KX_OFF(kxhdll_arminfo, tip2, 52);
KX_OFF(kxhdll_arminfo, tip3, 76);
KX_OFF(kxhdll_arminfo, name, 100);
KX_SIZE(kxhdll_arminfo, 355);

KX_OFF(kxhdll_data, th, KX_P(4, 8));
KX_OFF(kxhdll_data, exh, KX_P(8, 16));
KX_OFF(kxhdll_data, msh, KX_P(12, 24));
KX_OFF(kxhdll_data, anim, KX_P(16, 32));
KX_OFF(kxhdll_data, vc, KX_P(20, 40));
KX_OFF(kxhdll_data, td, KX_P(24, 48));
KX_OFF(kxhdll_data, beac, KX_P(28, 56));
KX_OFF(kxhdll_data, dock, KX_P(32, 64));
KX_OFF(kxhdll_data, crew, KX_P(36, 72));
KX_OFF(kxhdll_data, air, KX_P(40, 80));
KX_OFF(kxhdll_data, attach, KX_P(44, 88));
KX_OFF(kxhdll_data, arm, KX_P(48, 96));
KX_OFF(kxhdll_data, caller, KX_P(52, 104));
KX_SIZE(kxhdll_data, KX_P(60, 112));

#undef KX_OFF
#undef KX_SIZE

#endif  // KX_VAR_H
