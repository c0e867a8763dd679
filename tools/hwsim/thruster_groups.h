// The host's standard thruster groups, THGROUP_TYPE 0 to 14 in order: the
// name the simulator's interface gives each, and the words hwsim shows.
#ifndef HWSIM_THRUSTER_GROUPS_H
#define HWSIM_THRUSTER_GROUPS_H

namespace hwsim {

struct ThrusterGroupName {
    const char *code;   // "ATT_PITCHUP"
    const char *words;  // "pitch up"
};

inline constexpr ThrusterGroupName kThrusterGroups[] = {
    {"MAIN", "main"},
    {"RETRO", "retro"},
    {"HOVER", "hover"},
    {"ATT_PITCHUP", "pitch up"},
    {"ATT_PITCHDOWN", "pitch down"},
    {"ATT_YAWLEFT", "yaw left"},
    {"ATT_YAWRIGHT", "yaw right"},
    {"ATT_BANKLEFT", "bank left"},
    {"ATT_BANKRIGHT", "bank right"},
    {"ATT_RIGHT", "right"},
    {"ATT_LEFT", "left"},
    {"ATT_UP", "up"},
    {"ATT_DOWN", "down"},
    {"ATT_FORWARD", "forward"},
    {"ATT_BACK", "back"},
};
inline constexpr int kThrusterGroupCount = int(sizeof kThrusterGroups / sizeof kThrusterGroups[0]);

}  // namespace hwsim

#endif  // HWSIM_THRUSTER_GROUPS_H
