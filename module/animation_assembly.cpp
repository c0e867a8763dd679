// The vessel's animations: its own copy of the sequence records (animTable),
// one host transform per component, one host animation per sequence, the
// components added in record order or, with anim_hierarchy, by id with their
// parents, and the initial run states.
#include <string.h>

#include <vector>

#include "hullwright.h"
#include "run_state.h"
#include "vector.h"

namespace {

// A group list of the definition (a count n, then n group numbers) copied
// as n + 1 integers into a block of the vessel's own.
kxhdll_grouplist *CopyGroupList(const kxhdll_grouplist &source) {
    const int32_t n = source.n > 0 ? source.n : 0;
    int32_t *block = new int32_t[size_t(n) + 1];
    block[0] = n;
    memcpy(block + 1, source.groups, sizeof(int32_t) * size_t(n));
    return reinterpret_cast<kxhdll_grouplist *>(block);
}

// The record with group lists and components of the vessel's own; the
// definition's records stay as the reader made them.
void CopySequence(const kxhdll_animinfo &source, AnimEntry &entry) {
    entry = source;
    entry.group_list_count = source.group_list_count > 0 ? source.group_list_count : 0;
    entry.comp_count = source.comp_count > 0 ? source.comp_count : 0;
    entry.group_lists = nullptr;
    entry.comps = nullptr;
    if (entry.group_list_count > 0) {
        entry.group_lists = new kxhdll_grouplist *[size_t(entry.group_list_count)];
        for (int g = 0; g < entry.group_list_count; ++g)
            entry.group_lists[g] = CopyGroupList(*source.group_lists[g]);
    }
    if (entry.comp_count > 0) {
        entry.comps = new kxhdll_animcomp[size_t(entry.comp_count)];
        memcpy(entry.comps, source.comps, sizeof(kxhdll_animcomp) * size_t(entry.comp_count));
    }
}

enum ComponentType { kRotation = 0, kTranslation = 1, kScaling = 2 };

// The component's transform, by the first row that matches: the grapple
// component turns the three grapple vectors, whatever it says otherwise;
// then by type. An unknown type has none.
MGROUP_TRANSFORM *MakeTransform(const AnimEntry &entry, const kxhdll_animcomp &c,
                                int32_t grappleComponent, VECTOR3 *grapplePoints) {
    const VECTOR3 ref = PackedVector(c, offsetof(kxhdll_animcomp, ref));
    const VECTOR3 transform = PackedVector(c, offsetof(kxhdll_animcomp, transform));
    // -1 is "no grapple component" (a vessel without arm), never an id to match.
    if (grappleComponent != -1 && c.id == grappleComponent)
        return new MGROUP_ROTATE(LOCALVERTEXLIST, MAKEGROUPARRAY(grapplePoints), 3, ref, transform,
                                 c.angle);
    // A group list the entry does not have is an empty one.
    UINT *groups = nullptr;
    UINT n = 0;
    if (c.group_list >= 0 && c.group_list < entry.group_list_count) {
        kxhdll_grouplist *list = entry.group_lists[c.group_list];
        groups = reinterpret_cast<UINT *>(list->groups);
        n = UINT(list->n);
    }
    const UINT mesh = UINT(c.mesh);
    switch (c.type) {
        case kRotation:
            return new MGROUP_ROTATE(mesh, groups, n, ref, transform, c.angle);
        case kTranslation:
            return new MGROUP_TRANSLATE(mesh, groups, n, transform);
        case kScaling:
            return new MGROUP_SCALE(mesh, groups, n, ref, transform);
        default:
            return nullptr;
    }
}

// Deleted as what it was made as: the host's transform base has no virtual
// destructor of its own to do that.
void DeleteTransform(void *pointer) {
    MGROUP_TRANSFORM *t = static_cast<MGROUP_TRANSFORM *>(pointer);
    if (!t) return;
    switch (t->Type()) {
        case MGROUP_TRANSFORM::ROTATE:
            delete static_cast<MGROUP_ROTATE *>(t);
            break;
        case MGROUP_TRANSFORM::TRANSLATE:
            delete static_cast<MGROUP_TRANSLATE *>(t);
            break;
        case MGROUP_TRANSFORM::SCALE:
            delete static_cast<MGROUP_SCALE *>(t);
            break;
        default:
            delete t;
            break;
    }
}

struct ComponentRef {
    int entry;
    int comp;
};

}  // namespace

void FreeAnimEntry(AnimEntry &entry) {
    for (int g = 0; g < entry.group_list_count; ++g)
        delete[] reinterpret_cast<int32_t *>(entry.group_lists[g]);
    delete[] entry.group_lists;
    for (int c = 0; c < entry.comp_count; ++c) DeleteTransform(entry.comps[c].transform_ptr);
    delete[] entry.comps;
    entry.group_lists = nullptr;
    entry.comps = nullptr;
    entry.group_list_count = entry.comp_count = 0;
}

void Hullwright::BuildAnimations() {
    const int n = data.general.anim_count > 0 ? data.general.anim_count : 0;
    animTable.Allocate(n);
    for (int i = 0; i < n; ++i) CopySequence(data.arrays.anim[i], animTable[i]);

    int total = 0;
    for (int i = 0; i < n; ++i) {
        AnimEntry &e = animTable[i];
        for (int c = 0; c < e.comp_count; ++c)
            e.comps[c].transform_ptr =
                MakeTransform(e, e.comps[c], grappleComponent, grapplePoints);
        e.handle = int32_t(CreateAnimation(e.init_pos));
        total += e.comp_count;
    }
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < animTable[i].comp_count; ++c)
            animTable[i].comps[c].comp_handle = nullptr;

    if (data.general.anim_hierarchy == 0) {
        for (int i = 0; i < n; ++i) {
            AnimEntry &e = animTable[i];
            for (int c = 0; c < e.comp_count; ++c) {
                kxhdll_animcomp &k = e.comps[c];
                k.comp_handle = AddAnimationComponent(
                    UINT(e.handle), k.range_from, k.range_to,
                    static_cast<MGROUP_TRANSFORM *>(k.transform_ptr), nullptr);
            }
        }
    } else {
        AddComponentsByHierarchy(total);
    }

    // Repeating sequences run from the start; the others rest at 0.
    for (int i = 0; i < n; ++i)
        animTable[i].state = animTable[i].repeat != 0 ? RunState::Rising : RunState::AtZero;
}

// Ids 0 to total - 1 in increasing order; per id, each entry's first
// component of that id, in table order. A parent is the last component, over
// all entries, of the parent id: its handle as it stands when the child is
// added (null while it has not been). Components are bucketed by id first, so
// the cost is linear in the number of components.
void Hullwright::AddComponentsByHierarchy(int total) {
    std::vector<std::vector<ComponentRef>> byId(size_t(total > 0 ? total : 0));
    for (int i = 0; i < animTable.Count(); ++i)
        for (int c = 0; c < animTable[i].comp_count; ++c) {
            const int32_t id = animTable[i].comps[c].id;
            if (id >= 0 && id < total) byId[size_t(id)].push_back(ComponentRef{i, c});
        }
    for (int k = 0; k < total; ++k) {
        int lastEntry = -1;
        for (const ComponentRef &r : byId[size_t(k)]) {
            if (r.entry == lastEntry) continue;  // only the entry's first of this id
            lastEntry = r.entry;
            AnimEntry &e = animTable[r.entry];
            kxhdll_animcomp &comp = e.comps[r.comp];
            const int32_t p = comp.parent;
            ANIMATIONCOMPONENT_HANDLE parent = nullptr;
            if (p >= 0 && p < total && !byId[size_t(p)].empty()) {
                const ComponentRef &last = byId[size_t(p)].back();
                parent = static_cast<ANIMATIONCOMPONENT_HANDLE>(
                    animTable[last.entry].comps[last.comp].comp_handle);
            }
            comp.comp_handle =
                AddAnimationComponent(UINT(e.handle), comp.range_from, comp.range_to,
                                      static_cast<MGROUP_TRANSFORM *>(comp.transform_ptr), parent);
        }
    }
}
