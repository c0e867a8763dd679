// [AERODYNAMICS]: up to eight surfaces of fixed roles. A surface's element is
// created when a key of its slot is first read; later keys write into it.
#include <cstring>

#include "key_index.h"
#include "scan.h"
#include "working_copy.h"

namespace trel {
namespace {

struct Slot {
    int32_t kind;     // 0 airfoil, 1 control surface, 2 variable drag element
    int32_t subtype;  // AIRFOIL_ORIENTATION or AIRCTRL_TYPE
};

// ORDER: slot numbers as used by kAeroKeys.
const Slot kSlots[kSurfaceSlots] = {
    {0, 0},  // 0 vertical-lift airfoil
    {0, 1},  // 1 horizontal-lift airfoil
    {1, 2},  // 2 left aileron
    {1, 2},  // 3 right aileron
    {1, 0},  // 4 elevator
    {1, 1},  // 5 rudder
    {2, 0},  // 6 speed brake
    {1, 4},  // 7 elevator trim
};

enum class Field { attack, factor, area, aspect, anim };

// A key writes one field of one slot, or of slots 2 and 3 (both ailerons;
// the right one mirrored in x for the attack point).
struct AeroKey {
    const char *key;
    int slot;
    bool both_ailerons;
    Field field;
};

const AeroKey kAeroKeys[] = {
    {"vairfoil_attack", 0, false, Field::attack},
    {"vairfoil_chord", 0, false, Field::factor},
    {"vairfoil_area", 0, false, Field::area},
    {"vairfoil_aspect", 0, false, Field::aspect},
    {"hairfoil_attack", 1, false, Field::attack},
    {"hairfoil_chord", 1, false, Field::factor},
    {"hairfoil_area", 1, false, Field::area},
    {"hairfoil_aspect", 1, false, Field::aspect},
    {"aileron_area", 2, true, Field::area},
    {"aileron_lift", 2, true, Field::factor},
    {"aileron_attack", 2, true, Field::attack},
    {"aileron_left_anim", 2, false, Field::anim},
    {"aileron_right_anim", 3, false, Field::anim},
    {"elevator_area", 4, false, Field::area},
    {"elevator_lift", 4, false, Field::factor},
    {"elevator_attack", 4, false, Field::attack},
    {"elevator_anim", 4, false, Field::anim},
    {"rudder_area", 5, false, Field::area},
    {"rudder_lift", 5, false, Field::factor},
    {"rudder_attack", 5, false, Field::attack},
    {"rudder_anim", 5, false, Field::anim},
    {"speedbrake_drag", 6, false, Field::factor},
    {"speedbrake_attack", 6, false, Field::attack},
    {"speedbrake_anim", 6, false, Field::anim},
    {"elevator_trim_area", 7, false, Field::area},
    {"elevator_trim_lift", 7, false, Field::factor},
    {"elevator_trim_attack", 7, false, Field::attack},
    {"elevator_trim_anim", 7, false, Field::anim},
};

kxhdll_airinfo &surface(ParseState &state, int slot) {
    int32_t &index = state.parse.surface_slots[slot];
    if (index == -1)
        index = append_surface(kSlots[slot].kind, -1, kSlots[slot].subtype, 0, 0.0, 0.0, 0.0,
                               {0, 0, 0});
    return working().air[size_t(index)];
}

void write(kxhdll_airinfo &e, Field field, const LineText &text, bool mirrored) {
    switch (field) {
        case Field::attack: {
            kx_vector v = value_vector(text);
            if (mirrored) v.x = -v.x;
            e.attack = v;
            break;
        }
        case Field::factor:
            e.factor = value_number(text, 1);
            break;
        case Field::area:
            e.area = value_number(text, 1);
            break;
        case Field::aspect:
            e.aspect = value_number(text, 1);
            break;
        case Field::anim:
            e.anim = value_int(text, 1);
            break;
    }
}

const KeyIndex kAeroIndex(kAeroKeys);

}  // namespace

void aero_key_names(KeyNames &out) {
    add_key_names(kAeroKeys, out);
}

int aero_key(ParseState &state, const char *key) {
    const AeroKey *entry = kAeroIndex.find(key, state.text.key_hash);
    if (!entry) return -1;
    // Slot 2 first: when such a key comes first the left aileron precedes
    // the right one in the array.
    write(surface(state, entry->slot), entry->field, state.text, false);
    if (entry->both_ailerons) write(surface(state, 3), entry->field, state.text, true);
    return int(entry - kAeroKeys);
}

}  // namespace trel
