// Handles <-> part records. A handle is the address of the part's record; a
// handle given back by a module is looked up among the vessel's parts before
// it is used, so a stale or foreign handle is refused instead of followed.
#ifndef HWHOST_HANDLES_H
#define HWHOST_HANDLES_H

#include <string>

#include "world.h"

namespace hwhost {

template <class H, class T>
H to_handle(T *p) {
    return reinterpret_cast<H>(p);
}

// The record in parts whose handle is h, or null.
template <class T, class H>
T *find_part(const std::vector<std::unique_ptr<T>> &parts, H h) {
    if (!h) return nullptr;
    for (const auto &p : parts)
        if (reinterpret_cast<H>(p.get()) == h) return p.get();
    return nullptr;
}

// Takes the part out of parts; its record moves to retired (see Vessel::retired).
template <class T, class H>
void erase_part(std::vector<std::unique_ptr<T>> &parts, H h,
                std::vector<std::shared_ptr<void>> &retired) {
    for (auto it = parts.begin(); it != parts.end(); ++it)
        if (reinterpret_cast<H>(it->get()) == h) {
            retired.push_back(std::shared_ptr<T>(std::move(*it)));
            parts.erase(it);
            return;
        }
}

// Journal names of parts: kind letter(s) and the part's id, "null" for none.
inline std::string part_name(const char *kind, const void *p, int id) {
    return p ? std::string(kind) + std::to_string(id) : std::string("null");
}

// Journal names of propellant resources, thrusters and groups.
inline std::string prop_name(const Propellant *p) {
    return part_name("ph", p, p ? p->id : 0);
}
inline std::string th_name(const Thruster *t) {
    return part_name("th", t, t ? t->id : 0);
}
inline std::string grp_name(const ThrusterGroup *g) {
    return part_name("grp", g, g ? g->id : 0);
}

// The record behind a vessel interface's own handle: the host made it, so it is trusted.
inline Vessel *rec(OBJHANDLE h) {
    return reinterpret_cast<Vessel *>(h);
}

// The vessel's VESSEL2 callbacks; null for none or a module of the first
// interface version (frame.cpp).
VESSEL2 *callbacks(Vessel *v);

}  // namespace hwhost

// The vessel record behind an interface, without a journal entry.
struct hw_vessel_access {
    static hwhost::Vessel *record(const VESSEL *v) { return hwhost::rec(v->hw_handle_); }
};

namespace hwhost {}  // namespace hwhost

#endif  // HWHOST_HANDLES_H
