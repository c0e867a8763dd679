#include "run_csv.h"

#include "flight_watch.h"
#include "hwhost/control.h"
#include "sequence_watch.h"

namespace hwsim {

namespace {

// Ten significant digits: 7000123.4567 becomes 7000123.457.
std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

}  // namespace

std::string csv_field(const std::string &text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    // A quote inside the text is doubled, so a"b,c is written as "a""b,c".
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::vector<std::string> csv_split(const std::string &line) {
    // Starting with one field makes an empty line yield one empty field; each comma outside quotes
    // then opens the next.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                fields.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r' && c != '\n') {
            fields.back() += c;
        }
    }
    return fields;
}

bool RunCsv::open(const std::string &path, std::string &error, std::string *copy) {
    copy_ = copy;
    if (path.empty() && !copy) {
        error = "no file to write the rows to";
        return false;
    }
    if (!path.empty()) {
        if (!file_.open(path, error)) return false;
        out_ = file_.file();
    }
    std::string head = "time,keys";
    for (hwhost::Vessel *v : hwhost::vessels()) {
        const std::string n = v->name;
        for (const char *c : {"x", "y", "z", "vx", "vy", "vz", "empty_mass", "propellant"})
            head += "," + csv_field(n + "." + c);
        for (size_t i = 0; i < kFlightColumnCount; ++i)
            head += "," + csv_field(n + "." + kFlightColumns[i]);
        std::vector<SequenceState> seqs = sequence_states(hwhost::saved_state_lines(v));
        for (const SequenceState &s : seqs) {
            const std::string p = n + ".seq" + std::to_string(s.number);
            head += "," + csv_field(p + ".state") + "," + csv_field(p + ".pos");
        }
        for (size_t i = 0; i < v->attachments.size(); ++i)
            head +=
                "," + csv_field(n + ".attach" + std::to_string(i) + "." + v->attachments[i]->name);
        // A module that keeps no sequences (one written for the simulator)
        // shows its animations' states instead.
        size_t anims = seqs.empty() ? v->animations.size() : 0;
        for (size_t i = 0; i < anims; ++i) head += "," + csv_field(n + ".anim" + std::to_string(i));
        vessels_.push_back(n);
        sequences_.push_back(seqs.size());
        attachments_.push_back(v->attachments.size());
        animations_.push_back(anims);
    }
    put(head);
    return true;
}

void RunCsv::row(double time, const std::string &keys) {
    if (!out_ && !copy_) return;
    std::string line = number(time) + "," + csv_field(keys);
    for (size_t k = 0; k < vessels_.size(); ++k) {
        hwhost::Vessel *v = hwhost::find_vessel(vessels_[k]);
        size_t cells =
            8 + kFlightColumnCount + 2 * sequences_[k] + attachments_[k] + animations_[k];
        if (!v) {  // gone since the header: empty cells
            line += std::string(cells, ',');
            continue;
        }
        double fuel = 0;
        for (const auto &p : v->propellants) fuel += p->mass;
        for (double d :
             {v->pos.x, v->pos.y, v->pos.z, v->vel.x, v->vel.y, v->vel.z, v->empty_mass, fuel})
            line += "," + number(d);
        line += flight_cells(read_flight(*v));
        std::vector<SequenceState> seqs = sequence_states(hwhost::saved_state_lines(v));
        for (size_t i = 0; i < sequences_[k]; ++i) {
            if (i < seqs.size())
                line += "," + std::to_string(seqs[i].state) + "," + seqs[i].position;
            else
                line += ",,";
        }
        // 1: joined to another vessel's point, 0: free.
        for (size_t i = 0; i < attachments_[k]; ++i)
            line += i < v->attachments.size() && v->attachments[i]->peer ? ",1" : ",0";
        for (size_t i = 0; i < animations_[k]; ++i)
            line += i < v->animations.size() && !v->animations[i]->deleted
                        ? "," + number(v->animations[i]->state)
                        : std::string(",");
    }
    put(line);
}

void RunCsv::put(const std::string &line) {
    if (out_) std::fprintf(out_, "%s\n", line.c_str());
    if (copy_) *copy_ += line + "\n";
}

bool RunCsv::close(std::string &error) {
    if (!out_) return true;
    out_ = nullptr;
    return file_.commit(error);
}

void RunCsv::abandon() {
    out_ = nullptr;
    file_.abandon();
}

}  // namespace hwsim
