// hwsim run --meshes-at FRAME:OUT: every vessel's meshes as the host has
// posed them at the end of one frame, in JSON, to hold the replay page to.
#ifndef HWSIM_REPLAY_MESHES_H
#define HWSIM_REPLAY_MESHES_H

#include <string>

namespace hwsim {

// Reads "FRAME:OUT"; false when FRAME is no whole number or OUT is empty.
bool parse_meshes_at(const std::string &text, long &frame, std::string &path);

// Writes {"frame":F,"vessels":[{"name":N,"meshes":[{"index":I,"groups":[[x,y,z,...]]}]}]};
// false with the error when the file cannot be written.
bool write_posed_meshes(const std::string &path, long frame, std::string &error);

}  // namespace hwsim

#endif  // HWSIM_REPLAY_MESHES_H
