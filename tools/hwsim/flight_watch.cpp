#include "flight_watch.h"

#include <cmath>

#include "hwhost/control.h"

namespace hwsim {

namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;

// The module's view of its flight is read through the same calls a module
// makes; they are hwsim's questions, not the module's, so the journal is
// paused for them.
class QuietJournal {
  public:
    QuietJournal() : was_(hwhost::journal_enabled()) { hwhost::set_journal_enabled(false); }
    ~QuietJournal() { hwhost::set_journal_enabled(was_); }
    QuietJournal(const QuietJournal &) = delete;
    QuietJournal &operator=(const QuietJournal &) = delete;

  private:
    bool was_;
};

std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// The vessel's STATUS line as its scenario block would hold it now.
std::string status_line(hwhost::Vessel &v) {
    for (const std::string &line : hwhost::saved_state_lines(&v))
        if (line.rfind("STATUS", 0) == 0) return line;
    return "";
}

const char *rcs_mode_name(int mode) {
    switch (mode) {
        case RCS_NONE:
            return "off";
        case RCS_ROT:
            return "rotation";
        case RCS_LIN:
            return "translation";
        default:
            return "?";
    }
}

}  // namespace

const char *const kFlightColumns[] = {"mass", "alt", "airspeed", "mach",  "dynp",  "aoa",   "wx",
                                      "wy",   "wz",  "main",     "retro", "hover", "landed"};
const size_t kFlightColumnCount = sizeof kFlightColumns / sizeof kFlightColumns[0];

FlightReading read_flight(hwhost::Vessel &v) {
    FlightReading r;
    if (!v.iface) return r;
    QuietJournal quiet;
    const VESSEL &f = *v.iface;
    r.known = true;
    r.mass = f.GetMass();
    r.alt = f.GetAltitude();
    r.airspeed = f.GetAirspeed();
    r.groundspeed = f.GetGroundspeed();
    r.mach = f.GetMachNumber();
    r.dynp = f.GetDynPressure();
    r.aoa = f.GetAOA() * kDeg;
    VECTOR3 w{0, 0, 0};
    f.GetAngularVel(w);
    r.w[0] = w.x * kDeg, r.w[1] = w.y * kDeg, r.w[2] = w.z * kDeg;
    r.main = f.GetThrusterGroupLevel(THGROUP_MAIN);
    r.retro = f.GetThrusterGroupLevel(THGROUP_RETRO);
    r.hover = f.GetThrusterGroupLevel(THGROUP_HOVER);
    r.landed = (f.GetFlightStatus() & 1) != 0;
    r.contact = f.GroundContact();
    return r;
}

std::string flight_cells(const FlightReading &r) {
    if (!r.known) return std::string(kFlightColumnCount, ',');
    std::string cells;
    for (double d : {r.mass, r.alt, r.airspeed, r.mach, r.dynp, r.aoa, r.w[0], r.w[1], r.w[2],
                     r.main, r.retro, r.hover})
        cells += "," + number(d);
    return cells + (r.landed ? ",1" : ",0");
}

void FlightWatch::look(const char *when, std::FILE *out) {
    for (hwhost::Vessel *v : hwhost::vessels()) {
        Seen now;
        now.flight = read_flight(*v);
        for (const auto &p : v->propellants) now.tanks.push_back(p->mass);
        auto it = seen_.find(v->name);
        if (it != seen_.end() && now.flight.known) {
            const Seen &before = it->second;
            const char *name = v->name.c_str();
            if (now.flight.contact && !before.flight.contact)
                std::fprintf(out, "%s %s touchdown at %.1f m/s\n", when, name,
                             before.flight.groundspeed);
            if (now.flight.landed && !before.flight.landed)
                std::fprintf(out, "%s %s landed\n", when, name);
            if (!now.flight.contact && before.flight.contact)
                std::fprintf(out, "%s %s lifted off\n", when, name);
            for (size_t i = 0; i < now.tanks.size() && i < before.tanks.size(); ++i)
                if (now.tanks[i] <= 0 && before.tanks[i] > 0)
                    std::fprintf(out, "%s %s tank %zu empty\n", when, name, i);
        }
        seen_[v->name] = std::move(now);
    }
}

void print_flight_state(hwhost::Vessel &v, std::FILE *out) {
    const FlightReading r = read_flight(v);
    if (!r.known) return;
    std::string status = status_line(v);
    int rcs = RCS_NONE;
    DWORD afc = 0;
    {
        QuietJournal quiet;
        rcs = v.iface->GetAttitudeMode();
        afc = v.iface->GetADCtrlMode();
    }
    std::fprintf(out, "  flight: %s%s, mass %.1f kg, altitude %.2f m%s\n",
                 status.empty() ? "no status" : status.c_str(),
                 r.contact ? ", in ground contact" : "", r.mass, r.alt, r.landed ? ", landed" : "");
    std::fprintf(out,
                 "    airspeed %.2f m/s, ground speed %.2f m/s, Mach %.3f, dynamic pressure %.1f "
                 "Pa, angle of attack %.2f deg\n",
                 r.airspeed, r.groundspeed, r.mach, r.dynp, r.aoa);
    std::fprintf(out, "    angular velocity (%.3f, %.3f, %.3f) deg/s\n", r.w[0], r.w[1], r.w[2]);
    std::fprintf(out, "    main %.3f, retro %.3f, hover %.3f; RCS %s, surfaces on keys %lu\n",
                 r.main, r.retro, r.hover, rcs_mode_name(rcs), static_cast<unsigned long>(afc));
}

}  // namespace hwsim
