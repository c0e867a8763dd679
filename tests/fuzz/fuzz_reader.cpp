// The definition reader on arbitrary bytes. Every delivered block is read
// whole (AddressSanitizer sees an element the reader did not deliver); two
// calls on the same bytes give the same records, and another file read in
// between changes nothing.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "kx_var.h"

extern "C" void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data, const char *path,
                                    const char *vessel_name);

namespace {

// Copies the block's bytes into `out`, which reads each counted element in full and keeps it for
// the later comparison.
template <typename T>
void append(std::string &out, const T *first, int32_t count) {
    // Must come before the cast to size_t, which would turn a negative count into a huge length. A
    // null block is accepted only with a count of 0.
    if (count < 0) fuzz::broken("a negative element count");
    if (count > 0 && !first) fuzz::broken("elements counted but no block");
    out.append(reinterpret_cast<const char *>(first), size_t(count) * sizeof(T));
}

// Every byte the records deliver, the blocks' addresses left out.
std::string delivered(const char *path) {
    kxhdll_general g;
    kxhdll_data d;
    // Both records start from zero bytes, since `g` is compared as raw memory: stack leftovers in
    // bytes the reader does not set would make equal results differ.
    std::memset(&g, 0, sizeof g);
    std::memset(&d, 0, sizeof d);
    make_vessel(&g, &d, path, "Fuzz");
    std::string out(reinterpret_cast<const char *>(&g), sizeof g);
    append(out, d.prop, g.prop_count);
    append(out, d.th, g.th_count);
    append(out, d.exh, g.exh_count);
    append(out, d.msh, g.msh_count);
    append(out, d.td, g.td_count);
    append(out, d.beac, g.beac_count);
    append(out, d.dock, g.dock_count);
    append(out, d.crew, g.crew_count);
    append(out, d.air, g.air_count);
    append(out, d.attach, g.attach_count);
    append(out, d.arm, g.arm_count);
    if (g.anim_count < 0) fuzz::broken("a negative sequence count");
    for (int32_t i = 0; i < g.anim_count; ++i) {
        // A copy, so that clearing the pointers below leaves the reader's own record as it was.
        kxhdll_animinfo a = d.anim[i];
        append(out, a.comps, a.comp_count);
        if (a.group_list_count < 0) fuzz::broken("a negative group list count");
        for (int32_t k = 0; k < a.group_list_count; ++k) {
            const int32_t *list = reinterpret_cast<const int32_t *>(a.group_lists[k]);
            // A group list starts with its length: {2, 5, 7} holds groups 5 and 7. Appending the
            // first element on its own also stops on a null list before list[0] is read below.
            append(out, list, 1);
            append(out, list + 1, list[0]);
        }
        // Addresses may differ between two calls that deliver the same content, so they are
        // cleared before the record's bytes are added.
        a.comps = nullptr;
        a.group_lists = nullptr;
        append(out, &a, 1);
    }
    if (g.vc_count < 0) fuzz::broken("a negative cockpit count");
    for (int32_t i = 0; i < g.vc_count; ++i) {
        kxhdll_vcinfo v = d.vc[i];
        append(out, v.mfds, v.mfd_count);
        v.mfds = nullptr;
        append(out, &v, 1);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = fuzz::scratch_dir() + "/input.cfg";
    fuzz::write_file(path, data, size);
    const std::string first = delivered(path.c_str());
    // The result is dropped; the call is here so that anything the reader keeps from one file to
    // the next would show in the second read.
    delivered(HW_EXAMPLES "/Config/Vessels/Tug.cfg");
    if (delivered(path.c_str()) != first)
        fuzz::broken("the same bytes gave other records after another file");
    return 0;
}
