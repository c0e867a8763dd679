/*
 * Writes a plain text summary of a vessel as the host holds it. print_vessel_summary totals the
 * propellant, prints the heading lines and then calls one helper per section, so the order of its
 * calls is the order of the listing. Small helpers turn the simulator's constants into words, each
 * with a fallback for values it does not know. Nothing here changes the vessel.
 */
#include "vessel_summary.h"

#include <string>

#include "thruster_groups.h"
#include "vector_text.h"

namespace hwsim {

namespace {

std::string GroupName(THGROUP_TYPE t) {
    // The type is used directly as an index, so the table must keep the order of THGROUP_TYPE;
    // types outside its range, below 0 or from 15 up, count as user groups.
    if (t >= 0 && t < kThrusterGroupCount) return kThrusterGroups[t].words;
    return "user";
}

const char *Visibility(WORD mode) {
    // Compares the whole value, not single bits, so a combination of flags without a case of its
    // own prints as "other".
    switch (mode) {
        case MESHVIS_EXTERNAL:
            return "outside";
        case MESHVIS_ALWAYS:
            return "outside and cockpit";
        case MESHVIS_VC:
            return "virtual cockpit";
        case MESHVIS_NEVER:
            return "never";
        default:
            return "other";
    }
}

const char *ControlName(AIRCTRL_TYPE t) {
    switch (t) {
        case AIRCTRL_ELEVATOR:
            return "elevator";
        case AIRCTRL_RUDDER:
            return "rudder";
        case AIRCTRL_AILERON:
            return "aileron";
        case AIRCTRL_FLAP:
            return "flap";
        case AIRCTRL_ELEVATORTRIM:
            return "elevator trim";
        case AIRCTRL_RUDDERTRIM:
            return "rudder trim";
    }
    // Reached by values that match no case; the switch has no default of its own.
    return "other";
}

// Who is at an attachment point: free, the vessel it holds, or its parent.
std::string AttachmentState(const hwhost::Attachment &a) {
    if (!a.peer) return "free";
    // The point is recognized by its address: if it is the very one its owner keeps as
    // parent_point, the vessel sits on the peer's owner ("on X"), otherwise it carries that vessel
    // ("holds X").
    const bool by_parent = &a == a.owner->parent_point;
    return (by_parent ? "on " : "holds ") + a.peer->owner->name;
}

void print_groups(const hwhost::Vessel &v, std::FILE *out) {
    for (const auto &g : v.groups) {
        // Groups without thrusters are left out of the listing.
        if (g->thrusters.empty()) continue;
        double thrust = 0;
        // Adds up the maximum thrust of the members, not their present output. A thruster that
        // belongs to two groups counts in both, so the group figures need not add up to the
        // vessel's total.
        for (const hwhost::Thruster *t : g->thrusters) thrust += t->maxth;
        std::fprintf(out, "    %-11s %zu thruster(s), %g N\n", GroupName(g->type).c_str(),
                     g->thrusters.size(), thrust);
    }
}

void print_meshes(const hwhost::Vessel &v, std::FILE *out) {
    for (const hwhost::MeshSlot &m : v.meshes) {
        // The order of the tests matters: the null check protects the ones after it, and a missing
        // file is reported as such before any read error. Only a mesh that was found and read
        // shows its group count, taken from the slot's own geometry.
        std::string state = !m.mesh          ? ""
                            : !m.mesh->found ? " (file missing)"
                            : !m.mesh->error.empty()
                                ? " (unreadable: " + m.mesh->error + ")"
                                : " (" + std::to_string(m.geometry.groups.size()) + " groups)";
        std::fprintf(out, "    %u %s%s, %s\n", m.index, m.mesh ? m.mesh->name.c_str() : "(none)",
                     state.c_str(), Visibility(m.visibility));
    }
}

void print_docks_and_attachments(const hwhost::Vessel &v, std::FILE *out) {
    // The count is printed even when it is 0, so an empty section can be told from one that was
    // not listed; the same holds for the sections below.
    std::fprintf(out, "  docks: %zu\n", v.docks.size());
    for (const auto &d : v.docks)
        std::fprintf(out, "    at %s, approach %s\n", vector_text(d->pos).c_str(),
                     vector_text(d->dir).c_str());
    std::fprintf(out, "  attachments: %zu\n", v.attachments.size());
    for (const auto &a : v.attachments)
        std::fprintf(out, "    %-8s %s at %s%s, %s\n", a->name.c_str(),
                     a->toparent ? "to parent" : "for child", vector_text(a->pos).c_str(),
                     a->loose ? ", loose" : "", AttachmentState(*a).c_str());
}

void print_aerodynamics(const hwhost::Vessel &v, std::FILE *out) {
    std::fprintf(out, "  airfoils: %zu\n", v.airfoils.size());
    // An alignment other than LIFT_VERTICAL is shown as horizontal.
    for (const hwhost::Airfoil &a : v.airfoils)
        std::fprintf(out, "    %s lift at %s, chord %g m, area %g m^2, aspect %g\n",
                     a.align == LIFT_VERTICAL ? "vertical" : "horizontal",
                     vector_text(a.ref).c_str(), a.chord, a.area, a.aspect);
    std::fprintf(out, "  control surfaces: %zu\n", v.control_surfaces.size());
    for (const hwhost::ControlSurface &c : v.control_surfaces)
        std::fprintf(out, "    %s at %s, area %g m^2\n", ControlName(c.type),
                     vector_text(c.ref).c_str(), c.area);
    // Drag elements are only counted, without a line for each.
    std::fprintf(out, "  drag elements: %zu\n", v.drag_elements.size());
}

}  // namespace

// Gives other files the same words as the listing, since GroupName is local to this one.
std::string thruster_group_name(THGROUP_TYPE t) {
    return GroupName(t);
}

void print_vessel_summary(const hwhost::Vessel &v, std::FILE *out) {
    // Sums the mass in all tanks; a vessel without tanks shows 0 kg in 0 tanks. It is printed
    // beside the empty mass and not added to it.
    double fuel = 0;
    for (const auto &p : v.propellants) fuel += p->mass;
    std::fprintf(out, "vessel %s (class %s)\n", v.name.c_str(), v.class_name.c_str());
    std::fprintf(out, "  size %g m, empty mass %g kg, propellant %g kg in %zu tank(s)\n", v.size,
                 v.empty_mass, fuel, v.propellants.size());
    std::fprintf(out, "  thrusters: %zu\n", v.thrusters.size());
    print_groups(v, out);
    std::fprintf(out, "  exhausts: %zu\n", v.exhausts.size());
    std::fprintf(out, "  meshes: %zu\n", v.meshes.size());
    print_meshes(v, out);
    print_docks_and_attachments(v, out);
    print_aerodynamics(v, out);
}

}  // namespace hwsim
