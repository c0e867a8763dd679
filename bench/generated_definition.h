// The generated definition of about 5 MB the benchmarks share: thousands of
// blocks of sections of every kind, each with a sequence and a component of
// its own, meshes of the sample tug.
#ifndef BENCH_GENERATED_DEFINITION_H
#define BENCH_GENERATED_DEFINITION_H

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

// One block of sections of every kind, [CONFIG] (with its seventeen
// thrusters) included; `n` numbers the sequences and components.
inline std::string definition_block(int n) {
    const std::string s = std::to_string(n);
    return "; block " + s +
           "\n"
           "[CONFIG]\n"
           "meshname = Tug\\Hull\nsize = 6.5\nempty_mass = 4200 ; kg\nfuel_mass = 1800\n"
           "isp = 3100\nmain_thrust = 24000\nretro_thrust = 8000\nhover_thrust = 12000\n"
           "attitude_thrust = 400\npmi = (4.1, 4.6, 2.2)\ncross_section = (11.2, 12.8, 6.4)\n"
           "camera = (0, 0.9, 2.6)\nlaunch_pt1 = (0, -1.6, 2.4)\nland_pt1 = (0, -2.1, 2.4)\n"
           "[EX_MAIN_1]\noff = (0, 0, -3.4)\ndir = (0, 0, 1)\nlength = 6\nwidth = 0.8\n"
           "[EX_ATT_1]\noff = (0, -0.6, 3.2)\ndir = (0, 1, 0)\nlength = 0.6\nwidth = 0.1\n"
           "rot_axis = x\nrot_cw = 0\n"
           "[AERODYNAMICS]\nvairfoil_attack = (0, 0, -0.5)\nvairfoil_chord = 3.5\n"
           "aileron_attack = (2.4, 0, -2.8)\nelevator_area = 1.2\nspeedbrake_drag = 1.5\n"
           "[ANIM_SEQ_" +
           s +
           "]\nkey = K\nduration = 8\ninit_pos = 0\npause = 1\n"
           "[ANIM_COMP_" +
           s + "]\nseq = " + s +
           "\ntype = rotation\ngroups = 4, 5, 6, 7\nrot_pnt = (1.2, 1.1, 0)\n"
           "rot_axis = (0, 0, 1)\nangle = 150\nrange = (0, 0.7)\n"
           "[DOCK_1]\npos = (0, 0, 3.3)\ndir = (0, 0, 1)\nrot = (0, 1, 0)\n"
           "[PARENT_ATTACH_1]\npos = (0, 0.4, -0.8)\ndir = (0, 1, 0)\nrot = (0, 0, 1)\n"
           "id = 'CARGO'\nname = 'Cargo bay'\nrange = 0.5\n"
           "[ROBOTIC_ARM]\njoint_0_name = Shoulder\njoint_0_seq = 0\njoint_0_range = (-60, 60)\n"
           "grap_attach = 0\n"
           "[VC]\nmeshname = Tug\\Cockpit\nmfd_left = 3\nmfd_right = 4\nhud = 5\n"
           "hud_center = (0, 1.0, 3.0)\n\n";
}

// The definition written to a temporary file, removed at the end.
struct GeneratedDefinition {
    std::string path;
    size_t bytes = 0;
    GeneratedDefinition() {
        std::string text;
        for (int n = 0; text.size() < 5u * 1024 * 1024; ++n) text += definition_block(n);
        path = (std::filesystem::temp_directory_path() /
                ("hw_generated_" + std::to_string(getpid()) + ".cfg"))
                   .string();
        std::FILE *f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) std::abort();
        std::fclose(f);
        bytes = text.size();
    }
    ~GeneratedDefinition() { std::remove(path.c_str()); }
};

}  // namespace bench

#endif  // BENCH_GENERATED_DEFINITION_H
