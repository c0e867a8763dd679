// hwsim draw: the sheets it writes. The views sheet shows the vessel from the
// side, the top and the front, to scale; the animation sheet its sequences,
// components and their parent links.
#ifndef HWSIM_DRAW_H
#define HWSIM_DRAW_H

#include <string>

#include "kx_var.h"
#include "vessel_pose.h"

namespace hwsim {

struct DrawInput {
    std::string title;  // the vessel and where it came from
    const kxhdll_general *general;
    const kxhdll_data *data;
    const PosedVessel *pose;
    // The views fit the meshes (marks beyond them at the edge, with their
    // distance), or with `fit_all` every element as well.
    bool fit_all;
};

std::string draw_views(const DrawInput &in);
std::string draw_anim_tree(const DrawInput &in);

}  // namespace hwsim

#endif  // HWSIM_DRAW_H
