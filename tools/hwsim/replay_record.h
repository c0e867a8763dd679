// hwsim run --replay: what the replay page shows, gathered frame by frame
// from the host world: each vessel's meshes as the host's animations pose
// them (a group's pose only in the frames where it changes), its place and
// orientation, thruster levels, touchdown points, docks, attachment points
// and their links, and the cockpit camera; the focus, the key presses and the
// run's CSV rows.
#ifndef HWSIM_REPLAY_RECORD_H
#define HWSIM_REPLAY_RECORD_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hwhost/state.h"

namespace hwsim {

class ReplayRecord {
  public:
    ReplayRecord();
    ~ReplayRecord();
    // The world as it is now is frame `frame` (0: as loaded), with the key
    // presses of that frame ("" when none).
    void look(long frame, double time, const std::string &keys);
    // The page's data: one JSON object. `title` names the run, `csv` is
    // its CSV text ("" when none).
    std::string json(const std::string &title, const std::string &csv) const;

    struct Track;

  private:
    Track &track_of(hwhost::Vessel &v, long frame);
    std::vector<std::unique_ptr<Track>> tracks_;  // in the order first seen
    std::map<const hwhost::Vessel *, size_t> live_;
    std::vector<double> times_;
    std::vector<std::pair<long, std::string>> keys_;
    std::vector<std::pair<long, int>> focus_;  // changes only
};

// The JSON text of `text`, with "</" written "<\/" so that it can stand
// inside a script element of a page.
std::string json_string(const std::string &text);

}  // namespace hwsim

#endif  // HWSIM_REPLAY_RECORD_H
