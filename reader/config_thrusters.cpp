// The thrusters that a [CONFIG] commit creates: the main, retro and hover
// thrusters and the fourteen attitude thrusters, in the order the attitude
// flames of section_exhaust.cpp count on.
#include "scan.h"
#include "working_copy.h"

namespace trel {
namespace {

// The fourteen attitude thrusters; fixed positions and directions, whatever
// the vessel's size. Groups are the host's THGROUP_TYPE numbers.
struct AttitudeThruster {
    kx_vector pos;
    kx_vector dir;
    int32_t groups[2];
    int group_count;
    double thrust_factor;  // times the attitude thrust
};

const AttitudeThruster kAttitudeSet[kConfigThrusters - 3] = {
    {{-6, 0.7, -0.4}, {0, -1, 0}, {7}, 1, 1},  // bank left
    {{6, -0.7, -0.4}, {0, 1, 0}, {7}, 1, 1},   // bank left
    {{-6, -0.7, -0.4}, {0, 1, 0}, {8}, 1, 1},  // bank right
    {{6, 0.7, -0.4}, {0, -1, 0}, {8}, 1, 1},   // bank right
    {{0, 0, 15}, {0, 1, 0}, {3, 11}, 2, 1},    // pitch up, up
    {{0, 0, -15}, {0, -1, 0}, {3, 12}, 2, 1},  // pitch up, down
    {{0, 0, 15}, {0, -1, 0}, {4, 12}, 2, 1},   // pitch down, down
    {{0, 0, -15}, {0, 1, 0}, {4, 11}, 2, 1},   // pitch down, up
    {{0, 0, 15}, {1, 0, 0}, {6, 9}, 2, 1},     // yaw right, right
    {{0, 0, -15}, {-1, 0, 0}, {6, 10}, 2, 1},  // yaw right, left
    {{0, 0, 15}, {-1, 0, 0}, {5, 10}, 2, 1},   // yaw left, left
    {{0, 0, -15}, {1, 0, 0}, {5, 9}, 2, 1},    // yaw left, right
    {{0, 0, 0}, {0, 0, -1}, {14}, 1, 2},       // back
    {{0, 0, 0}, {0, 0, 1}, {13}, 1, 2},        // forward
};

}  // namespace

void create_thrusters(ParseState &state) {
    const SectionValues &v = state.section;
    const double isp = v.isp;
    const int32_t main_group = 0, retro_group = 1, hover_group = 2;
    if (v.main_thrust != 0.0)
        state.parse.main_thruster =
            append_thruster({0, 0, 0}, {0, 0, 1}, 0, &main_group, 1, v.main_thrust, isp);
    if (v.retro_thrust != 0.0)
        state.parse.retro_thruster =
            append_thruster({0, 0, 0}, {0, 0, -1}, 0, &retro_group, 1, v.retro_thrust, isp);
    if (v.hover_thrust != 0.0)
        state.parse.hover_thruster =
            append_thruster({0, 0, 0}, {0, 1, 0}, 0, &hover_group, 1, v.hover_thrust, isp);
    if (v.attitude_thrust != 0.0) {
        for (int k = 0; k < kConfigThrusters - 3; ++k) {
            const AttitudeThruster &a = kAttitudeSet[k];
            int32_t index = append_thruster(a.pos, a.dir, 0, a.groups, a.group_count,
                                            a.thrust_factor * v.attitude_thrust, isp);
            if (k == 0) state.parse.first_attitude = index;
        }
    }
}

}  // namespace trel
