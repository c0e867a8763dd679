/*
 * Prints a vessel's camera and touchdown points, and separately the host's registered cockpit
 * displays, as indented text lines. Both functions only read the host's state and write to the
 * given stream, with vectors formatted by vector_text.
 */
#include "vessel_extras.h"

#include <string>

#include "vector_text.h"

namespace hwsim {

void print_vessel_extras(const hwhost::Vessel &v, std::FILE *out) {
    std::fprintf(out, "  camera at %s, looking %s\n", vector_text(v.camera.offset).c_str(),
                 vector_text(v.camera.direction).c_str());
    std::fprintf(out, "  touchdown points %s %s %s\n", vector_text(v.touchdown[0]).c_str(),
                 vector_text(v.touchdown[1]).c_str(), vector_text(v.touchdown[2]).c_str());
}

void print_cockpit(const hwhost::Cockpit &c, std::FILE *out) {
    // With neither a HUD nor an MFD the heading is left out too, so a run without a virtual
    // cockpit prints nothing here.
    if (!c.hud.registered && c.mfds.empty()) return;
    std::fprintf(out, "cockpit:\n");
    if (c.hud.registered)
        std::fprintf(out, "  HUD on mesh %lu group %lu, centre %s, size %g m\n",
                     static_cast<unsigned long>(c.hud.desc.nmesh),
                     static_cast<unsigned long>(c.hud.desc.ngroup),
                     vector_text(c.hud.desc.hudcnt).c_str(), c.hud.desc.size);
    // The number shown is the key under which the display is held, not its place in the listing.
    for (const auto &m : c.mfds)
        std::fprintf(out, "  MFD %d on mesh %lu group %lu\n", m.first,
                     static_cast<unsigned long>(m.second.nmesh),
                     static_cast<unsigned long>(m.second.ngroup));
}

}  // namespace hwsim
