#include "replay_record.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "group_pose.h"
#include "hwhost/control.h"

namespace hwsim {

namespace {

// A group whose vertices move further than this from where one map would
// put them is stored vertex by vertex: the page must show them as the host has them.
const double kPoseTolerance = 1e-5;  // m

std::string num(double v, const char *form = "%.9g") {
    if (!std::isfinite(v)) return "0";
    char buf[40];
    std::snprintf(buf, sizeof buf, form, v);
    return buf;
}

void put_vector(std::string &out, const VECTOR3 &v) {
    out += "[" + num(v.x) + "," + num(v.y) + "," + num(v.z) + "]";
}

// Little-endian bytes in base64: the page reads them as typed arrays.
std::string base64(const void *data, size_t size) {
    static const char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const unsigned char *p = static_cast<const unsigned char *>(data);
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3) {
        unsigned n = unsigned(p[i]) << 16;
        if (i + 1 < size) n |= unsigned(p[i + 1]) << 8;
        if (i + 2 < size) n |= p[i + 2];
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < size ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < size ? kDigits[n & 63] : '=';
    }
    return out;
}

template <class T>
std::string base64_of(const std::vector<T> &v) {
    static_assert(sizeof(float) == 4 && sizeof(uint16_t) == 2,
                  "the page reads 4- and 2-byte values");
    return "\"" + base64(v.data(), v.size() * sizeof(T)) + "\"";
}

bool same_vertices(const std::vector<hwhost::MeshVertex> &a,
                   const std::vector<hwhost::MeshVertex> &b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}

std::string colour_of(const hwhost::MeshData &data, const hwhost::MeshGroup &g) {
    if (g.material < 1 || g.material > int(data.materials.size())) return "[1,1,1]";
    const float *d = data.materials[size_t(g.material) - 1].diffuse;
    return "[" + num(d[0], "%.3g") + "," + num(d[1], "%.3g") + "," + num(d[2], "%.3g") + "]";
}

}  // namespace

// One vessel through the run.
struct ReplayRecord::Track {
    struct Slot {
        long from;
        unsigned index;
        VECTOR3 ofs;
        unsigned visibility;
        std::string groups;  // the JSON of the rest geometry
        std::vector<std::vector<hwhost::MeshVertex>> rest, last;
    };
    struct Point {  // an attachment point as last stored
        bool stored = false;
        VECTOR3 pos, dir;
        int peer_vessel = -1, peer_point = -1;
    };
    using Live = std::map<const hwhost::Vessel *, size_t>;  // vessel -> track

    // What frame `frame` adds for the vessel, part by part.
    void place(const hwhost::Vessel &v);
    void meshes(const hwhost::Vessel &v, long frame);
    void parts(const hwhost::Vessel &v);
    void thruster_levels(const hwhost::Vessel &v, long frame);
    void touchdown_and_camera(const hwhost::Vessel &v, long frame);
    void attachment_points(const hwhost::Vessel &v, long frame, const Live &live);

    std::string name, class_name;
    long from = 0, to = 0;
    std::string places;  // per frame: x y z and the rotation's nine entries
    std::vector<Slot> slots;
    std::string poses;  // [frame, slot, group, map or positions], ...
    std::vector<double> levels;
    std::string thrusters, level_changes;
    std::string touchdown, last_touchdown;
    std::string camera, last_camera;
    std::string docks;
    std::vector<Point> points;
    std::string point_changes;
    bool seen_parts = false;
};

ReplayRecord::ReplayRecord() = default;
ReplayRecord::~ReplayRecord() = default;

namespace {

std::string frame_list(long frame, const std::string &rest) {
    return "[" + std::to_string(frame) + "," + rest + "]";
}

void append(std::string &list, const std::string &item) {
    if (!list.empty()) list += ",";
    list += item;
}

std::string slot_groups(const hwhost::MeshSlot &s) {
    std::string out;
    for (const hwhost::MeshGroup &g : s.geometry.groups) {
        std::vector<float> pos;
        pos.reserve(g.vertices.size() * 3);
        for (const hwhost::MeshVertex &p : g.vertices) pos.insert(pos.end(), {p.x, p.y, p.z});
        std::string item = "{\"label\":" + json_string(g.label) +
                           ",\"colour\":" + colour_of(s.geometry, g) +
                           ",\"hidden\":" + ((g.flags & hwhost::MESHGRP_HIDDEN) ? "1" : "0") +
                           ",\"pos\":" + base64_of(pos) + ",\"idx\":" + base64_of(g.indices) + "}";
        append(out, item);
    }
    return out;
}

std::string pose_json(const GroupPose &p) {
    if (!p.is_map) return "{\"v\":" + base64_of(p.positions) + "}";
    std::string out = "{\"m\":[";
    for (int i = 0; i < 12; ++i) out += (i ? "," : "") + num(p.map[i], "%.10g");
    return out + "]}";
}

}  // namespace

ReplayRecord::Track &ReplayRecord::track_of(hwhost::Vessel &v, long frame) {
    auto it = live_.find(&v);
    if (it != live_.end() && tracks_[it->second]->name == v.name) return *tracks_[it->second];
    tracks_.push_back(std::make_unique<Track>());
    Track &t = *tracks_.back();
    t.name = v.name;
    t.class_name = v.class_name;
    t.from = frame;
    live_[&v] = tracks_.size() - 1;
    return t;
}

void ReplayRecord::look(long frame, double time, const std::string &keys) {
    times_.push_back(time);
    if (!keys.empty()) keys_.emplace_back(frame, keys);
    // A vessel that went is dropped from the live list: its address may come again.
    std::map<const hwhost::Vessel *, size_t> still;
    for (hwhost::Vessel *v : hwhost::vessels()) {
        track_of(*v, frame);
        still[v] = live_[v];
    }
    live_.swap(still);
    int focus = -1;
    for (auto &[vessel, index] : live_)
        if (vessel == hwhost::focus()) focus = int(index);
    if (focus_.empty() || focus_.back().second != focus) focus_.emplace_back(frame, focus);

    for (auto &[vessel, index] : live_) {
        Track &t = *tracks_[index];
        t.to = frame;
        t.place(*vessel);
        t.meshes(*vessel, frame);
        t.parts(*vessel);
        t.thruster_levels(*vessel, frame);
        t.touchdown_and_camera(*vessel, frame);
        t.attachment_points(*vessel, frame, live_);
    }
}

// Its place and orientation, every frame. Places far from the world's
// origin (an orbit's radius) keep hundredths of a millimetre.
void ReplayRecord::Track::place(const hwhost::Vessel &v) {
    std::string item;
    for (double d : {v.pos.x, v.pos.y, v.pos.z})
        item += (item.empty() ? "" : ",") + num(d, "%.12g");
    const MATRIX3 &r = v.rot;
    for (double d : {r.m11, r.m12, r.m13, r.m21, r.m22, r.m23, r.m31, r.m32, r.m33})
        item += "," + num(d, "%.7g");
    append(places, "[" + item + "]");
}

// A mesh is taken as it is when first seen; later, each group that moved
// gets its pose in this frame.
void ReplayRecord::Track::meshes(const hwhost::Vessel &v, long frame) {
    for (const hwhost::MeshSlot &s : v.meshes) {
        size_t k = 0;
        while (k < slots.size() && slots[k].index != s.index) ++k;
        if (k == slots.size()) {
            Slot slot{frame, s.index, s.ofs, s.visibility, slot_groups(s), {}, {}};
            for (const hwhost::MeshGroup &g : s.geometry.groups) slot.rest.push_back(g.vertices);
            slot.last = slot.rest;
            slots.push_back(std::move(slot));
            continue;
        }
        Slot &slot = slots[k];
        for (size_t g = 0; g < s.geometry.groups.size() && g < slot.rest.size(); ++g) {
            const std::vector<hwhost::MeshVertex> &now = s.geometry.groups[g].vertices;
            if (same_vertices(now, slot.last[g])) continue;
            slot.last[g] = now;
            GroupPose pose = fit_group_pose(slot.rest[g], now, kPoseTolerance);
            append(poses, frame_list(frame, std::to_string(k) + "," + std::to_string(g) + "," +
                                                pose_json(pose)));
        }
    }
}

// Thrusters and docks where they are when the vessel is first seen.
void ReplayRecord::Track::parts(const hwhost::Vessel &v) {
    if (seen_parts) return;
    seen_parts = true;
    for (const auto &th : v.thrusters) {
        std::string item = "{\"pos\":";
        put_vector(item, th->pos);
        item += ",\"dir\":";
        put_vector(item, th->dir);
        item += ",\"max\":" + num(th->maxth) + "}";
        append(thrusters, item);
    }
    levels.assign(v.thrusters.size(), 0);
    for (const auto &d : v.docks) {
        std::string item = "{\"pos\":";
        put_vector(item, d->pos);
        item += ",\"dir\":";
        put_vector(item, d->dir);
        append(docks, item + "}");
    }
}

void ReplayRecord::Track::thruster_levels(const hwhost::Vessel &v, long frame) {
    for (size_t i = 0; i < v.thrusters.size() && i < levels.size(); ++i) {
        double level = v.thrusters[i]->level;
        if (level == levels[i]) continue;
        levels[i] = level;
        append(level_changes, frame_list(frame, std::to_string(i) + "," + num(level, "%.4g")));
    }
}

// The touchdown points (the gear sequence switches them) and the cockpit
// camera, when they change.
void ReplayRecord::Track::touchdown_and_camera(const hwhost::Vessel &v, long frame) {
    std::string td;
    for (const VECTOR3 &p : v.touchdown) {
        if (!td.empty()) td += ",";
        put_vector(td, p);
    }
    if (td != last_touchdown) append(touchdown, frame_list(frame, "[" + td + "]"));
    last_touchdown = td;
    std::string cam;
    put_vector(cam, v.camera.offset);
    cam += ",";
    put_vector(cam, v.camera.direction);
    if (cam != last_camera) append(camera, frame_list(frame, cam));
    last_camera = cam;
}

// Attachment points: a change of place or of link.
void ReplayRecord::Track::attachment_points(const hwhost::Vessel &v, long frame, const Live &live) {
    points.resize(std::max(points.size(), v.attachments.size()));
    for (size_t i = 0; i < v.attachments.size(); ++i) {
        const hwhost::Attachment &a = *v.attachments[i];
        Point now{true, a.pos, a.dir, -1, -1};
        auto peer = a.peer ? live.find(a.peer->owner) : live.end();
        if (peer != live.end()) {
            now.peer_vessel = int(peer->second);
            const auto &list = a.peer->owner->attachments;
            for (size_t j = 0; j < list.size(); ++j)
                if (list[j].get() == a.peer) now.peer_point = int(j);
        }
        Point &was = points[i];
        bool same = was.stored && std::memcmp(&now.pos, &was.pos, sizeof now.pos) == 0 &&
                    std::memcmp(&now.dir, &was.dir, sizeof now.dir) == 0 &&
                    now.peer_vessel == was.peer_vessel && now.peer_point == was.peer_point;
        if (same) continue;
        was = now;
        std::string item =
            std::to_string(i) + "," + json_string(a.name) + "," + (a.toparent ? "1" : "0") + ",";
        put_vector(item, a.pos);
        item += ",";
        put_vector(item, a.dir);
        item += "," + std::to_string(now.peer_vessel) + "," + std::to_string(now.peer_point);
        append(point_changes, frame_list(frame, item));
    }
}

std::string json_string(const std::string &text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '/' && i > 0 && text[i - 1] == '<') {
            out += "\\/";
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::string ReplayRecord::json(const std::string &title, const std::string &csv) const {
    std::string out = "{\"title\":" + json_string(title) + ",\"times\":[";
    for (size_t i = 0; i < times_.size(); ++i) out += (i ? "," : "") + num(times_[i], "%.10g");
    out += "],\"keys\":[";
    for (size_t i = 0; i < keys_.size(); ++i)
        out += (i ? "," : "") + frame_list(keys_[i].first, json_string(keys_[i].second));
    out += "],\"focus\":[";
    for (size_t i = 0; i < focus_.size(); ++i)
        out += (i ? "," : "") + frame_list(focus_[i].first, std::to_string(focus_[i].second));
    out += "],\"csv\":" + json_string(csv) + ",\"vessels\":[";
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const Track &t = *tracks_[i];
        out += i ? "," : "";
        out += "{\"name\":" + json_string(t.name) + ",\"class\":" + json_string(t.class_name) +
               ",\"from\":" + std::to_string(t.from) + ",\"to\":" + std::to_string(t.to) +
               ",\"places\":[" + t.places + "],\"meshes\":[";
        for (size_t k = 0; k < t.slots.size(); ++k) {
            const Track::Slot &s = t.slots[k];
            out += k ? "," : "";
            out += "{\"index\":" + std::to_string(s.index) + ",\"from\":" + std::to_string(s.from) +
                   ",\"vis\":" + std::to_string(s.visibility) + ",\"ofs\":";
            put_vector(out, s.ofs);
            out += ",\"groups\":[" + s.groups + "]}";
        }
        out += "],\"poses\":[" + t.poses + "],\"thrusters\":[" + t.thrusters + "],\"levels\":[" +
               t.level_changes + "],\"touchdown\":[" + t.touchdown + "],\"camera\":[" + t.camera +
               "],\"docks\":[" + t.docks + "],\"points\":[" + t.point_changes + "]}";
    }
    return out + "]}";
}

}  // namespace hwsim
