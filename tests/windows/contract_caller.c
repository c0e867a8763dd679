/* A caller of trel.dll built apart from it, as the vessel module is: it loads
 * "modules\trel.dll", binds "make_vessel" by name, calls it with the stdcall
 * convention and reads what it delivers at the byte offsets of the 32-bit
 * contract. The records are read as raw bytes, never through the structs of
 * kx_var.h, so a field that moved in the header cannot hide a moved byte.
 *
 * Usage: contract_caller DEFINITION_FILE, a path relative to the folder that
 * holds modules\ (the working folder), with / or \ between its parts; it is
 * handed over with backslashes, as the module composes its paths. Exit code
 * 0 when every check holds. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "kx_var.h"

#define GENERAL_BYTES 856
#define DATA_BYTES 60
/* Bytes 0 to 51 of kxhdll_data are 4-byte slots, the last one read here being the joints' pointer
   at 48. From 52 on the bytes belong to the caller, and the callee must leave them as they were. */
#define CALLER_BYTES_AT 52
/* A nonzero fill tells a zero that the callee wrote from a byte it skipped. An int32 left
   untouched reads as -1414812757, which no check expects. */
#define FILL 0xAB

static int failures;

/* Counts the failure and returns, so that one run reports the other broken fields too; main turns
   the count into the exit code. */
static void fail(const char *what, size_t offset, const char *detail) {
    ++failures;
    printf("FAIL %s (offset %u): %s\n", what, (unsigned)offset, detail);
}

/* Raw reads at a byte offset. */
static int32_t i32_at(const unsigned char *p, size_t off) {
    int32_t v;
    /* memcpy reads at any alignment, which the packed records need: joints lie 355 bytes apart, so
       in an aligned block the doubles of the second joint are not aligned. */
    memcpy(&v, p + off, sizeof v);
    return v;
}

static double f64_at(const unsigned char *p, size_t off) {
    double v;
    memcpy(&v, p + off, sizeof v);
    return v;
}

static float f32_at(const unsigned char *p, size_t off) {
    float v;
    memcpy(&v, p + off, sizeof v);
    return v;
}

/* A pointer field is a 32-bit address. */
static const unsigned char *ptr_at(const unsigned char *p, size_t off) {
    uint32_t v;
    memcpy(&v, p + off, sizeof v);
    return (const unsigned char *)(uintptr_t)v;
}

static void expect_i32(const char *what, const unsigned char *p, size_t off, int32_t expected) {
    char detail[96];
    int32_t got = i32_at(p, off);
    if (got == expected) return;
    snprintf(detail, sizeof detail, "got %ld, expected %ld", (long)got, (long)expected);
    fail(what, off, detail);
}

static void expect_f64(const char *what, const unsigned char *p, size_t off, double expected) {
    char detail[96];
    double got = f64_at(p, off);
    /* The comparison is exact, without a tolerance: the callee has to deliver the very double that
       the literal here gives. A NaN fails as well, since it equals nothing. The message prints 17
       significant digits, enough to tell any two different doubles apart. */
    if (got == expected) return;
    snprintf(detail, sizeof detail, "got %.17g, expected %.17g", got, expected);
    fail(what, off, detail);
}

static void expect_vector(const char *what, const unsigned char *p, size_t off, double x, double y,
                          double z) {
    /* A vector is three doubles in a row. Each is checked at its own offset, so the offset in a
       message shows which component is wrong: for "pmi" at 536, a failure at 544 is the y value. */
    expect_f64(what, p, off, x);
    expect_f64(what, p, off + 8, y);
    expect_f64(what, p, off + 16, z);
}

static void expect_text(const char *what, const unsigned char *p, size_t off, size_t width,
                        const char *expected) {
    char detail[600];
    const char *got = (const char *)p + off;
    /* The terminator is looked for inside the field first. Without it strcmp and the %s below
       would run on into the neighbouring fields. */
    if (memchr(got, 0, width) == NULL) {
        fail(what, off, "no NUL inside the field");
    } else if (strcmp(got, expected) != 0) {
        snprintf(detail, sizeof detail, "got \"%s\", expected \"%s\"", got, expected);
        fail(what, off, detail);
    }
}

static void expect_zero_bytes(const char *what, const unsigned char *p, size_t off, size_t n) {
    size_t i;
    for (i = 0; i < n; ++i) {
        if (p[off + i] != 0) {
            /* Only the first bad byte is reported, with its own offset, so that a gap left at the
               fill value gives one message rather than one for each byte. */
            fail(what, off + i, "gap byte not zero");
            return;
        }
    }
}

/* True when the count at `off` is `n`; a wrong count is a failure, and the
 * elements behind it are not read (the pointer may be anything). */
static int count_is(const char *what, const unsigned char *p, size_t off, int32_t n) {
    /* expect_i32 returns nothing, so a change in the failure count is what tells whether the
       number matched. */
    int before = failures;
    expect_i32(what, p, off, n);
    return failures == before;
}

/* Element k of a delivered array: its pointer sits at `slot` of kxhdll_data. */
static const unsigned char *element(const unsigned char *data, size_t slot, size_t stride, int k) {
    /* Two steps: the slot is read for the block's address, then k strides are added. For slot 24,
       stride 72 and k = 1 the result is 72 bytes into the block whose address lies at byte 24.
       Call it only after the count has been checked. */
    return ptr_at(data, slot) + (size_t)k * stride;
}

/* Calls the entry as a stdcall caller does: the four arguments pushed right
 * to left, nothing removed after the call. Returns the bytes of arguments
 * still on the stack afterwards: 0 when the callee removed all 16 itself,
 * 16 when it is a cdecl function. */
static int call_stdcall4(FARPROC entry, void *a1, void *a2, const char *a3, const char *a4) {
    /* The entry and its arguments lie in one array because the assembly reaches them all through a
       single register. With 4-byte pointers the entry is at offset 0 and the arguments are at 4,
       8, 12 and 16. */
    void *frame[5];
    int left;
    frame[0] = (void *)entry;
    frame[1] = a1;
    frame[2] = a2;
    frame[3] = (void *)a3;
    frame[4] = (void *)a4;
    /* ESI keeps the stack pointer from before the pushes; the callee must preserve it, as it must
       EDI. Four pushes lower ESP by 16. A callee that returns with "ret 16" brings it back, so ESI
       - ESP is 0, while a plain "ret" leaves 16. ESP is then restored from ESI, so the program can
       go on after either result. EAX carries the difference, hence the callee's own return value
       is dropped. The "memory" clobber makes the compiler store frame before the call and reread
       the records after it. */
    __asm__ volatile(
        "movl %%esp, %%esi\n\t"
        "pushl 16(%%edi)\n\t"
        "pushl 12(%%edi)\n\t"
        "pushl 8(%%edi)\n\t"
        "pushl 4(%%edi)\n\t"
        "call *(%%edi)\n\t"
        "movl %%esi, %%eax\n\t"
        "subl %%esp, %%eax\n\t"
        "movl %%esi, %%esp\n\t"
        : "=a"(left)
        : "D"(frame)
        : "esi", "ecx", "edx", "memory", "cc");
    return left;
}

static void check_general(const unsigned char *g) {
    /* The expected values belong to one particular definition file and to the name "Contract-1"
       that main passes; a change in that file has to be repeated in these checks. */
    expect_i32("reserved", g, 0, 0);
    expect_text("title", g, 4, 255, "Contract-1");
    expect_text("name", g, 259, 255, "Contract-1");
    /* The name ends at 259 + 255 = 514 and the next double starts at the multiple of 8 after it,
       520. The six bytes between must have been cleared by the callee, since main filled them with
       a nonzero value. */
    expect_zero_bytes("gap after name", g, 514, 6);
    expect_f64("size", g, 520, 3.5);
    expect_f64("empty_mass", g, 528, 2500.0);
    expect_vector("pmi", g, 536, 2.5, 3.5, 1.5);
    expect_vector("cross_section", g, 560, 4.0, 5.0, 6.0);
    expect_vector("rot_drag", g, 584, 0.0, 0.0, 0.0);
    expect_i32("gear_anim", g, 608, -1);
    expect_zero_bytes("gap after gear_anim", g, 612, 4);
    expect_vector("camera", g, 616, 0.0, 1.2, 3.0);
    expect_f64("friction_lng", g, 640, 0.07);
    expect_f64("friction_lat", g, 648, 0.3);
    expect_f64("cw_z_pos", g, 656, 0.09);
    expect_f64("cw_z_neg", g, 664, 0.09);
    expect_f64("cw_x", g, 672, 1.25);
    expect_f64("cw_y", g, 680, 1.4);
    expect_f64("pitch_moment_scale", g, 688, 1e-5);
    expect_f64("bank_moment_scale", g, 696, 2e-5);
    expect_i32("transponder", g, 704, 1);
    expect_i32("nav_radios", g, 708, 4);
    expect_i32("anim_hierarchy", g, 716, 1);
    expect_zero_bytes("gap after reserved_720", g, 724, 4);
    if (memcmp(g + 736, "\xff\xff\xff\xff", 4) != 0) fail("albedo", 736, "not 255, 255, 255, 255");
    expect_zero_bytes("gap after albedo", g, 740, 4);
    expect_f64("max_wheelbrake_force", g, 768, 200000.0);
    expect_f64("vis_limit", g, 776, 0.00075);
    expect_f64("spot_limit", g, 784, 0.0015);
    expect_i32("vc_defined", g, 792, 1);
    expect_i32("thgroup_count", g, 804, 1);
    expect_i32("beac_count", g, 828, 0);
    expect_i32("air_count", g, 840, 0);
    expect_zero_bytes("gap at the end", g, 852, 4);
}

static void check_thrust(const unsigned char *g, const unsigned char *d) {
    /* The single | is deliberate here and in the checks below: unlike ||, it evaluates all
       operands, so each wrong count is reported before the function gives up on the arrays. */
    if (!count_is("prop_count", g, 796, 1) | !count_is("th_count", g, 800, 1) |
        !count_is("exh_count", g, 808, 1))
        return;
    const unsigned char *prop = element(d, 0, 8, 0);
    const unsigned char *th = element(d, 4, 120, 0);
    const unsigned char *exh = element(d, 8, 80, 0);
    size_t slot;
    expect_f64("propellant max_mass", prop, 0, 900.0);
    expect_vector("thruster pos", th, 0, 0.0, 0.0, 0.0);
    expect_vector("thruster dir", th, 24, 0.0, 0.0, 1.0);
    expect_f64("thruster max_thrust", th, 48, 15000.0);
    expect_f64("thruster isp", th, 56, 3000.0);
    expect_f64("thruster isp_ref", th, 64, 0.0);
    expect_f64("thruster p_ref", th, 72, 101400.0);
    expect_i32("thruster prop_index", th, 80, 0);
    expect_i32("thruster group slot 0 (main)", th, 84, 0);
    /* The group slots are eight int32 from offset 84. Slot 0 holds group 0, and the others, at 88
       to 112, must hold the marker 9999 rather than 0, which would read as group 0 again. */
    for (slot = 1; slot < 8; ++slot)
        expect_i32("thruster empty group slot", th, 84 + 4 * slot, 9999);
    expect_i32("thruster reserved", th, 116, 0);
    expect_i32("exhaust th_index", exh, 0, 0);
    expect_i32("exhaust form", exh, 8, 1);
    expect_f64("exhaust length", exh, 16, 5.0);
    expect_f64("exhaust width", exh, 24, 0.5);
    expect_vector("exhaust off", exh, 32, 0.0, 0.0, -2.0);
    expect_vector("exhaust dir", exh, 56, 0.0, 0.0, 1.0);
}

static void check_meshes_and_cockpit(const unsigned char *g, const unsigned char *d) {
    if (!count_is("msh_count", g, 812, 2) | !count_is("vc_count", g, 820, 1)) return;
    const unsigned char *hull = element(d, 12, 296, 0);
    const unsigned char *pit = element(d, 12, 296, 1);
    const unsigned char *vc = element(d, 20, 184, 0);
    /* The cockpit record has an array of its own: the count at 176 and the address at 180. The
       address is only picked up here and is followed after the count of 2 has been confirmed. */
    const unsigned char *mfds = ptr_at(vc, 180);
    expect_text("mesh 0 meshname", hull, 0, 256, "Contract\\Hull");
    expect_i32("mesh 0 no_load", hull, 256, 0);
    expect_i32("mesh 0 visibility", hull, 264, 3);
    expect_vector("mesh 0 offset", hull, 272, 0.0, 0.0, 0.0);
    expect_text("mesh 1 meshname", pit, 0, 256, "Contract\\Cockpit");
    expect_i32("mesh 1 visibility", pit, 264, 4);
    expect_vector("cockpit cam_offset", vc, 0, 0.0, 1.2, 3.0);
    expect_vector("cockpit cam_dir", vc, 24, 0.0, 0.0, 1.0);
    expect_vector("cockpit shift_fwd", vc, 48, 0.0, 0.0, 0.1);
    expect_vector("cockpit shift_left", vc, 72, -0.2, 0.0, 0.0);
    expect_vector("cockpit shift_right", vc, 96, 0.2, 0.0, 0.0);
    expect_i32("cockpit neighbour_left", vc, 120, -1);
    expect_i32("cockpit neighbour_bottom", vc, 132, -1);
    expect_i32("cockpit hud_mesh", vc, 136, 1);
    expect_i32("cockpit hud_group", vc, 140, 7);
    expect_vector("cockpit hud_center", vc, 144, 0.0, 1.5, 4.0);
    expect_f64("cockpit hud_size", vc, 168, 0.2);
    if (!count_is("cockpit mfd_count", vc, 176, 2)) return;
    /* An MFD entry is three int32, 12 bytes, so the second entry starts at offset 12 of the block. */
    expect_i32("mfd 0 mesh", mfds, 0, 1);
    expect_i32("mfd 0 group", mfds, 4, 5);
    expect_i32("mfd 0 mfd_id", mfds, 8, 0);
    expect_i32("mfd 1 mesh", mfds, 12, 1);
    expect_i32("mfd 1 group", mfds, 16, 6);
    expect_i32("mfd 1 mfd_id", mfds, 20, 1);
}

static void check_sequence(const unsigned char *g, const unsigned char *d) {
    if (!count_is("anim_count", g, 816, 1)) return;
    const unsigned char *seq = element(d, 16, 64, 0);
    /* The angle is delivered as a float32, so pi/2 is rounded to float before the exact
       comparison. The unrounded double 1.5707963267948966 would not equal it. */
    const float right_angle = (float)(3.14159265358979323846 / 2.0);
    expect_i32("sequence handle", seq, 0, 0);
    expect_i32("sequence no_key", seq, 4, 0);
    expect_i32("sequence repeat", seq, 8, 0);
    expect_i32("sequence pause", seq, 12, 0);
    expect_i32("sequence key (G)", seq, 16, 34);
    expect_i32("sequence state", seq, 20, 1);
    expect_f64("sequence speed", seq, 24, 0.25);
    expect_f64("sequence position", seq, 32, 0.0);
    expect_f64("sequence init_pos", seq, 40, 0.0);
    if (!count_is("sequence group_list_count", seq, 48, 2) |
        !count_is("sequence comp_count", seq, 52, 2))
        return;
    /* This slot leads to a table of 4-byte pointers, one for each group list, so there is one more
       step than for the other arrays. A list is its count followed by that many int32: with four
       groups the first is at offset 4 and the last at 16. */
    const unsigned char *lists = ptr_at(seq, 56);
    const unsigned char *list0 = ptr_at(lists, 0);
    const unsigned char *list1 = ptr_at(lists, 4);
    const unsigned char *rot = ptr_at(seq, 60);
    /* The components lie in one block, 96 bytes apart, so the translation's offsets below count
       from its own start. */
    const unsigned char *shift = rot + 96;
    expect_i32("group list 0 n", list0, 0, 4);
    expect_i32("group list 0 first", list0, 4, 3);
    expect_i32("group list 0 last", list0, 16, 13);
    expect_i32("group list 1 n", list1, 0, 0);
    expect_i32("rotation mesh", rot, 0, 0);
    expect_i32("rotation id", rot, 4, 7);
    expect_i32("rotation type", rot, 8, 0);
    expect_i32("rotation group_list", rot, 12, 0);
    expect_i32("rotation parent", rot, 16, -1);
    expect_vector("rotation ref", rot, 20, 1.0, 2.0, 3.0);
    expect_vector("rotation transform", rot, 44, 0.0, 0.0, 1.0);
    if (f32_at(rot, 68) != right_angle)
        fail("rotation angle", 68, "not the float32 nearest to pi/2");
    expect_f64("rotation range_from", rot, 72, 0.25);
    expect_f64("rotation range_to", rot, 80, 0.75);
    expect_i32("rotation transform_ptr", rot, 88, 0);
    expect_i32("rotation comp_handle", rot, 92, 0);
    expect_i32("translation id", shift, 4, 8);
    expect_i32("translation type", shift, 8, 1);
    expect_i32("translation group_list", shift, 12, 1);
    /* A parent is named by the id of a component, not by its place in the array: the rotation has
       index 0 but id 7, and 7 is expected here. The rotation itself has no parent and carries -1. */
    expect_i32("translation parent", shift, 16, 7);
    expect_vector("translation ref", shift, 20, 0.0, 0.0, 0.0);
    expect_vector("translation transform", shift, 44, 0.0, -0.5, 0.0);
    if (f32_at(shift, 68) != 0.0f) fail("translation angle", 68, "not 0");
    expect_f64("translation range_to", shift, 80, 1.0);
}

static void check_connections(const unsigned char *g, const unsigned char *d) {
    if (!count_is("td_count", g, 824, 2) | !count_is("dock_count", g, 832, 1) |
        !count_is("crew_count", g, 836, 1) | !count_is("attach_count", g, 844, 2) |
        !count_is("arm_count", g, 848, 2))
        return;
    const unsigned char *td0 = element(d, 24, 72, 0);
    const unsigned char *td1 = element(d, 24, 72, 1);
    const unsigned char *dock = element(d, 32, 72, 0);
    const unsigned char *crew = element(d, 36, 76, 0);
    /* The attachments are packed, with no padding after the texts: the name at 88 ends at 343,
       where the id starts, and the id ends at 598, where the next record begins. Joints end the
       same way, at 100 + 255 = 355. A compiler's default alignment would round both strides up. */
    const unsigned char *cargo = element(d, 44, 598, 0);
    const unsigned char *stand = element(d, 44, 598, 1);
    const unsigned char *boom = element(d, 48, 355, 0);
    const unsigned char *wrist = element(d, 48, 355, 1);
    expect_vector("touchdown 0 pt1", td0, 0, 0.0, -1.5, 1.0);
    expect_vector("touchdown 0 pt3", td0, 48, 1.0, -1.5, -1.0);
    expect_vector("touchdown 1 pt1", td1, 0, 0.0, 0.0, 1.0);
    expect_vector("touchdown 1 pt2", td1, 24, -1.0, 0.0, -1.0);
    expect_vector("dock pos", dock, 0, 0.0, 0.0, 4.0);
    expect_vector("dock dir", dock, 24, 0.0, 0.0, 1.0);
    expect_vector("dock rot", dock, 48, 0.0, 1.0, 0.0);
    expect_vector("crew vec0", crew, 0, 0.0, 0.0, 0.0);
    expect_vector("crew vec1", crew, 24, 1.0, 0.0, 0.0);
    expect_vector("crew vec2", crew, 48, 1.0, 1.0, 1.0);
    expect_i32("crew tail", crew, 72, 0);
    expect_i32("attachment 0 toparent", cargo, 0, 0);
    expect_i32("attachment 0 loose", cargo, 4, 1);
    expect_f64("attachment 0 range", cargo, 8, 0.5);
    expect_vector("attachment 0 pos", cargo, 16, 0.0, 1.0, 0.0);
    expect_vector("attachment 0 dir", cargo, 40, 0.0, 1.0, 0.0);
    expect_vector("attachment 0 rot", cargo, 64, 0.0, 0.0, 1.0);
    expect_text("attachment 0 name", cargo, 88, 255, "Cargo bay");
    expect_text("attachment 0 id", cargo, 343, 255, "CARGO");
    expect_i32("attachment 1 toparent", stand, 0, 1);
    expect_vector("attachment 1 rot", stand, 64, 1.0, 0.0, 0.0);
    expect_text("attachment 1 id", stand, 343, 255, "STAND");
    expect_f64("joint 0 range_min", boom, 0, -30.0);
    expect_f64("joint 0 range_max", boom, 8, 60.0);
    expect_i32("joint 0 seq", boom, 16, 0);
    expect_i32("joint 0 grap_seq", boom, 20, 8);
    expect_i32("joint 0 grap_attach", boom, 24, 0);
    expect_text("joint 0 name", boom, 100, 255, "Boom");
    expect_f64("joint 1 range_min", wrist, 0, 0.0);
    expect_f64("joint 1 range_max", wrist, 8, 180.0);
    expect_text("joint 1 name", wrist, 100, 255, "Wrist");
}

int main(int argc, char **argv) {
    /* The records as plain bytes of the caller, with room to see overruns. */
    static unsigned char general[GENERAL_BYTES + 16] __attribute__((aligned(8)));
    static unsigned char data[DATA_BYTES + 16] __attribute__((aligned(8)));
    HMODULE trel;
    FARPROC entry;
    int left;
    char path[MAX_PATH];
    char *p;

    if (argc != 2) {
        printf("usage: contract_caller DEFINITION_FILE\n");
        /* Exit code 2 marks wrong usage; 1 stands for a library that did not load, an export not
           found or a check that failed. */
        return 2;
    }
    trel = LoadLibraryA("modules\\trel.dll");
    if (!trel) {
        printf("FAIL LoadLibraryA(\"modules\\trel.dll\"): error %lu\n", GetLastError());
        return 1;
    }
    /* The plain name has to be exported. A library that offers only the decorated stdcall name,
       "_make_vessel@16", stops here. */
    entry = GetProcAddress(trel, "make_vessel");
    if (!entry) {
        printf("FAIL GetProcAddress(\"make_vessel\"): error %lu\n", GetLastError());
        return 1;
    }

    snprintf(path, sizeof path, "%s", argv[1]);
    for (p = path; *p; ++p)
        if (*p == '/') *p = '\\';

    /* The fill must come before the call: the overrun checks compare against it, and the gap
       checks rely on it being nonzero. */
    memset(general, FILL, sizeof general);
    memset(data, FILL, sizeof data);
    left = call_stdcall4(entry, general, data, path, "Contract-1");
    /* A wrong convention is recorded without ending the run, because call_stdcall4 has already put
       the stack pointer back. */
    if (left != 0) {
        char detail[64];
        snprintf(detail, sizeof detail, "%d bytes of arguments left on the stack", left);
        fail("stdcall: the callee removes its 16 bytes of arguments", 0, detail);
    }
    {
        /* The bytes looked at are 856 to 871 of the general record and 52 to 75 of the data
           record, which covers the caller's own bytes and the 16 spare ones. */
        size_t i;
        for (i = GENERAL_BYTES; i < sizeof general; ++i)
            if (general[i] != FILL) fail("past kxhdll_general", i, "written");
        for (i = CALLER_BYTES_AT; i < sizeof data; ++i)
            if (data[i] != FILL) fail("the caller's bytes of kxhdll_data and beyond", i, "written");
    }
    check_general(general);
    check_thrust(general, data);
    check_meshes_and_cockpit(general, data);
    check_sequence(general, data);
    check_connections(general, data);

    /* The blocks belong to the caller: a later call (here through the
     * module's pointer type, on a missing file) leaves them as they are. */
    {
        make_vessel_fn make = (make_vessel_fn)(void (*)(void))entry;
        static unsigned char again[GENERAL_BYTES] __attribute__((aligned(8)));
        static unsigned char again_data[DATA_BYTES] __attribute__((aligned(8)));
        /* Taken from the first call's record, so the later comparison looks at the old block and
           not at anything the second call delivers. */
        const unsigned char *first_mesh = ptr_at(data, 12);
        memset(again, FILL, sizeof again);
        make((kxhdll_general *)(void *)again, (kxhdll_data *)(void *)again_data,
             "no\\such\\file.cfg", NULL);
        /* A missing file is expected to give no meshes but still two touchdown entries, and a null
           name an empty title in place of the fill bytes. */
        expect_i32("second call: msh_count", again, 812, 0);
        expect_i32("second call: td_count", again, 824, 2);
        expect_text("second call: title of a null name", again, 4, 255, "");
        /* With no mesh delivered the pointer may be anything, so it is followed only when the
           first call reported at least one. */
        if (i32_at(general, 812) > 0)
            expect_text("first call's mesh block after a second call", first_mesh, 0, 256,
                        "Contract\\Hull");
        /* Repeating this check follows the nested pointers again, to the group lists and
           components, so an inner block that was freed or reused by the second call can show up
           too. */
        check_sequence(general, data);
    }

    /* Unloading comes after the last read of the delivered blocks. */
    if (!FreeLibrary(trel)) fail("FreeLibrary", 0, "refused");
    if (failures) {
        printf("%d contract checks failed\n", failures);
        return 1;
    }
    printf("contract holds: 32-bit offsets, stdcall, undecorated export\n");
    return 0;
}
