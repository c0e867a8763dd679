// The frame loop, in the simulator's order: pre-step of every vessel, motion,
// attached children, post-step of every vessel, the animated meshes, input
// (direct keys, then buffered key events), HUD.
// A frame in steady state allocates nothing (the journal aside): key events,
// HUD records and the vessel list keep their storage from frame to frame.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "flight/flight.h"
#include "flight/flight_keys.h"
#include "handles.h"

namespace hwhost {

namespace {

// The headless HUD: a 512 by 512 pixel area with its centre in the middle,
// 10 pixels a degree and markers of 12 pixels; texts start white.
const int kHudSize = 512;
const double kHudPixelsPerDegree = 10.0;
const int kHudMarkerSize = 12;
const DWORD kHudWhite = 0x00FFFFFF;

// The sketchpad handed to clbkDrawHUD: it records the texts it is given.
class RecordingSketchpad : public oapi::Sketchpad {
  public:
    bool Text(int x, int y, const char *str, int len) override {
        World &w = world();
        if (!str || len < 0) return false;
        size_t n = strnlen(str, static_cast<size_t>(len));
        if (count_ < w.hud_drawing.size()) {
            HudText &t = w.hud_drawing[count_];
            t.x = x;
            t.y = y;
            t.text.assign(str, n);
        } else {
            w.hud_drawing.push_back(HudText{x, y, std::string(str, n)});
        }
        ++count_;
        return true;
    }
    DWORD SetTextColor(DWORD col) override {
        DWORD old = color_;
        color_ = col;
        return old;
    }
    size_t count() const { return count_; }

  private:
    size_t count_ = 0;
    DWORD color_ = kHudWhite;
};

}  // namespace

VESSEL2 *callbacks(Vessel *v) {
    return v && v->iface && v->iface->Version() >= 1 ? static_cast<VESSEL2 *>(v->iface) : nullptr;
}

namespace {

// The simulator hands a vessel at most this many buffered key events a frame;
// the rest wait for the next frames, in order.
const size_t kKeyEventsPerFrame = 10;

// Input comes last in a frame: the held keys every frame, then the queued
// presses and releases. Handlers get copies of the key state, which they may change.
void deliver_keys(World &w) {
    VESSEL2 *f = callbacks(w.focus);
    char ks[256];
    if (f) {
        std::memcpy(ks, w.kstate, sizeof ks);
        int taken;
        {
            During d("clbkConsumeDirectKey");
            taken = f->clbkConsumeDirectKey(ks);
        }
        // The host's own bindings see the keys as the handler left them.
        if (!taken) apply_direct_flight_keys(*w.focus, ks, w.simdt);
    }
    size_t n = std::min(w.key_events.size(), kKeyEventsPerFrame);
    for (size_t i = 0; i < n && f; ++i) {
        std::memcpy(ks, w.kstate, sizeof ks);
        const DWORD key = w.key_events[i].first;
        const bool down = w.key_events[i].second;
        int taken;
        {
            During d("clbkConsumeBufferedKey");
            taken = f->clbkConsumeBufferedKey(key, down, ks);
        }
        if (!taken && w.focus) apply_buffered_flight_key(*w.focus, key, down, ks);
        f = callbacks(w.focus);  // a handler may hand the focus on
    }
    w.key_events.erase(w.key_events.begin(), w.key_events.begin() + static_cast<long>(n));
}

void draw_hud(World &w) {
    VESSEL2 *f = callbacks(w.focus);
    if (!f || w.focus->iface->Version() < 2 || w.hud_mode == HUD_NONE) return;
    HUDPAINTSPEC hps{kHudSize,      kHudSize, kHudSize / 2, kHudSize / 2, kHudPixelsPerDegree,
                     kHudMarkerSize};
    RecordingSketchpad skp;
    {
        During d("clbkDrawHUD");
        static_cast<VESSEL3 *>(f)->clbkDrawHUD(w.hud_mode, &hps, &skp);
    }
    w.hud_drawing.resize(skp.count());
    w.hud.swap(w.hud_drawing);  // both keep their storage
}

void refresh_stepping(World &w) {
    if (!w.stepping_stale) return;
    w.stepping = w.vessels;
    w.steps.clear();
    for (Vessel *v : w.vessels) w.steps.push_back(callbacks(v));
    w.stepping_stale = false;
}

}  // namespace

void step(double dt) {
    World &w = world();
    w.simdt = dt;
    // The vessels of the list as the frame begins: one created during the
    // frame (a released payload) joins at the next, and none leaves before
    // the frame's end.
    refresh_stepping(w);
    const std::vector<VESSEL2 *> &steps = w.steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (VESSEL2 *v = steps[i]) {
            During d("clbkPreStep");
            v->clbkPreStep(w.simt, dt, w.mjd);
        }
    }
    // The motion ends at the frame's end date: the bodies turn to it, landed
    // vessels ride to it.
    w.simt += dt;
    w.mjd += dt / 86400.0;
    for (Vessel *v : w.stepping) fly(*v, dt);
    place_children();
    ++w.frames;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (VESSEL2 *v = steps[i]) {
            During d("clbkPostStep");
            v->clbkPostStep(w.simt, dt, w.mjd);
        }
    }
    update_animations();
    deliver_keys(w);
    draw_hud(w);
    for (size_t i = w.vessels.size(); w.deletions && i-- > 0;)
        if (i < w.vessels.size() && w.vessels[i]->deleting) destroy_vessel(w.vessels[i]);
}

void key_event(DWORD key, bool down) {
    World &w = world();
    char &held = w.kstate[key & 0xFF];
    if ((held != 0) == down)
        return;  // a key held gives no second press, nor one up a second release
    w.key_events.emplace_back(key, down);
    held = down ? static_cast<char>(0x80) : 0;
}

void set_key_held(DWORD key, bool held) {
    world().kstate[key & 0xFF] = held ? static_cast<char>(0x80) : 0;
}

const char *key_state() {
    return world().kstate;
}

}  // namespace hwhost

using namespace hwhost;

OAPIFUNC double oapiGetSimTime() {
    HW_NOTE(nullptr, "oapiGetSimTime");
    return world().simt;
}
OAPIFUNC double oapiGetSimStep() {
    HW_NOTE(nullptr, "oapiGetSimStep");
    return world().simdt;
}
// Headless there is no wall clock of interest: system time runs with the frames.
OAPIFUNC double oapiGetSysTime() {
    HW_NOTE(nullptr, "oapiGetSysTime");
    return world().simt;
}
OAPIFUNC double oapiGetSimMJD() {
    HW_NOTE(nullptr, "oapiGetSimMJD");
    return world().mjd;
}
