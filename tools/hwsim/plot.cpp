// hwsim plot: columns of a run's CSV against time in SVG, the sequence
// positions by default, with the key presses of the run marked.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "commands.h"
#include "options.h"
#include "platform/ascii.h"
#include "platform/read_file.h"
#include "platform/write_file.h"
#include "run_csv.h"
#include "svg.h"

namespace hwsim {

namespace {

// Turns a CSV table into an SVG line chart: the file is read whole as text, columns are chosen by
// their header, and cells become numbers only while drawing. Reading refuses a row whose field
// count differs from the header's, which lets the drawing index every row with a column number
// found in the header. A first pass over the rows fixes the ranges, and both coordinate mappings
// rest on them. The output is opened only once the table and columns are accepted, so an earlier
// error leaves an existing file as it was.
constexpr const char *kCommand = "plot";

const char *const kColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd",
                                "#8c564b", "#e377c2", "#17becf", "#7f7f7f", "#bcbd22"};

struct Table {
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> rows;
};

bool read_table(const std::string &path, Table &t, std::string &error) {
    std::string text;
    const hw::ReadResult r = hw::read_bounded(path.c_str(), text);
    if (r != hw::ReadResult::ok) {
        error = "'" + path + "' " + hw::read_problem_text(r);
        return false;
    }
    size_t pos = 0;
    if (text.empty()) {
        error = path + ": empty file, no header row";
        return false;
    }
    t.head = csv_split(std::string(hw::next_text_line(text, pos)));
    for (int n = 2; pos < text.size(); ++n) {
        const std::string_view line = hw::next_text_line(text, pos);
        if (line.empty()) continue;
        t.rows.push_back(csv_split(std::string(line)));
        if (t.rows.back().size() != t.head.size()) {
            error = path + ":" + std::to_string(n) + ": " + std::to_string(t.rows.back().size()) +
                    " fields where the header has " + std::to_string(t.head.size());
            return false;
        }
    }
    return true;
}

// Exact match; the first of equal headers wins, and -1 means absent.
int column(const Table &t, const std::string &name) {
    for (size_t i = 0; i < t.head.size(); ++i)
        if (t.head[i] == name) return int(i);
    return -1;
}

// True only when the whole cell is one finite number: "", "1.5x", "nan" and "inf" all fail. `out`
// may have been written even then, so use it only after a true result.
bool value(const std::string &cell, double &out) {
    if (cell.empty()) return false;
    char *end = nullptr;
    out = std::strtod(cell.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

// About `count` steps of 1, 2 or 5 times a power of ten over span.
double tick_step(double span, int count) {
    // The span must be above zero for the logarithm. Span 10 with count 8 gives raw 1.25 and p 1,
    // so the step is 2; a raw step of 7 passes 5 and ends at 10.
    double raw = span / count, p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double s : {1.0, 2.0, 5.0})
        if (s * p >= raw) return s * p;
    return 10 * p;
}

// The tick values of lo to hi at `step`, at most 50 and each above the one
// before: where the times lie closer than a double's resolution allows (1e17
// and 1e17 + 16), adding the step no longer moves the value.
std::vector<double> ticks(double lo, double hi, double step) {
    std::vector<double> out;
    const double first = std::ceil(lo / step);
    for (int i = 0; i < 50; ++i) {
        const double v = (first + i) * step;
        if (v > hi + step * 1e-9) break;
        if (out.empty() || v > out.back()) out.push_back(v);
    }
    return out;
}

std::string draw_plot(const std::string &title, const Table &t, int time_col, int keys_col,
                      const std::vector<int> &cols) {
    double t0 = 1e300, t1 = -1e300, v0 = 1e300, v1 = -1e300, d;
    for (const auto &r : t.rows) {
        if (!value(r[size_t(time_col)], d)) continue;
        t0 = std::min(t0, d), t1 = std::max(t1, d);
        for (int c : cols)
            if (value(r[size_t(c)], d)) v0 = std::min(v0, d), v1 = std::max(v1, d);
    }
    if (t0 > t1) t0 = 0, t1 = 1;
    if (v0 > v1) v0 = 0, v1 = 1;
    if (v0 >= 0 && v1 <= 1) v0 = 0, v1 = 1;  // positions: always the whole range
    if (t1 == t0) t1 = t0 + 1;
    if (v1 == v0) v0 -= 1, v1 += 1;
    const double x0 = 70, y0 = 50, w = 760, h = 380;
    auto X = [&](double tv) { return x0 + (tv - t0) / (t1 - t0) * w; };
    auto Y = [&](double vv) { return y0 + h - (vv - v0) / (v1 - v0) * h; };
    double legend_h = 30 + 18.0 * double(cols.size());
    Svg svg(x0 + w + 300, std::max(y0 + h + 60, y0 + legend_h));
    svg.text({x0, 28}, title, "font-size:16px;font-weight:bold;fill:#111111");
    svg.open_group("axes", "axes", "time in seconds against the values");
    svg.rect(x0, y0, w, h, "fill:none;stroke:#888888;stroke-width:1");
    const std::string label = "font-size:11px;fill:#333333";
    double ts = tick_step(t1 - t0, 8), vs = tick_step(v1 - v0, 6);
    for (double tv : ticks(t0, t1, ts)) {
        svg.line({X(tv), y0 + h}, {X(tv), y0 + h + 5}, "stroke:#888888");
        svg.text({X(tv) - 8, y0 + h + 18}, svg_num(tv), label);
    }
    for (double vv : ticks(v0, v1, vs)) {
        svg.line({x0, Y(vv)}, {x0 + w, Y(vv)}, "stroke:#eeeeee");
        svg.text({x0 - 40, Y(vv) + 4}, svg_num(vv), label);
    }
    svg.text({x0 + w / 2 - 20, y0 + h + 38}, "time (s)", "font-size:12px;fill:#222222");
    svg.close_group();
    int marks = 0;
    if (keys_col >= 0)
        for (const auto &r : t.rows) {
            const std::string &keys = r[size_t(keys_col)];
            if (keys.empty() || !value(r[size_t(time_col)], d)) continue;
            svg.open_group("", "key-mark", keys + " pressed at " + svg_num(d) + " s",
                           "data-time=\"" + svg_num(d) + "\"");
            svg.line({X(d), y0}, {X(d), y0 + h},
                     "stroke:#aa3377;stroke-width:1;stroke-dasharray:4 3");
            // Four rows of labels, so that presses close in time stay readable.
            svg.text({X(d) + 3, y0 + 12 + 12.0 * (marks++ % 4)}, keys,
                     "font-size:10px;fill:#aa3377");
            svg.close_group();
        }
    for (size_t k = 0; k < cols.size(); ++k) {
        const std::string colour = kColours[k % (sizeof kColours / sizeof kColours[0])];
        const std::string &name = t.head[size_t(cols[k])];
        std::string path;
        for (const auto &r : t.rows) {
            double tv, vv;
            if (!value(r[size_t(time_col)], tv) || !value(r[size_t(cols[k])], vv)) continue;
            path += (path.empty() ? "M" : "L") + svg_num(X(tv)) + " " + svg_num(Y(vv));
        }
        svg.open_group("series-" + std::to_string(k), "series", name);
        if (!path.empty()) svg.path(path, "fill:none;stroke-width:1.8;stroke:" + colour);
        double ly = y0 + 10 + 18.0 * double(k);
        svg.line({x0 + w + 20, ly}, {x0 + w + 44, ly}, "stroke-width:2.5;stroke:" + colour);
        svg.text({x0 + w + 50, ly + 4}, name, "font-size:12px;fill:#222222");
        svg.close_group();
    }
    return svg.finish();
}

}  // namespace

namespace {

struct PlotOptions {
    std::string out;
    std::vector<std::string> wanted;  // --col, in order
    bool only = false;                // --only: the --col columns without the positions
};

const Option<PlotOptions> kPlotOptions[] = {
    {"--svg", "OUT", "the plot",
     [](PlotOptions &o, const char *v, std::string &) {
         o.out = v;
         return true;
     }},
    {"--col", "NAME", "also draws the column of that header (e.g. Tug1.vz); may be repeated",
     [](PlotOptions &o, const char *v, std::string &) {
         o.wanted.push_back(v);
         return true;
     }},
    {"--only", nullptr, "draws the --col columns alone, without the sequence positions",
     [](PlotOptions &o, const char *, std::string &) { return o.only = true; }},
};

}  // namespace

void plot_usage(std::FILE *out) {
    print_usage(out, "usage: hwsim plot RUN.csv", kPlotOptions,
                "Draws columns of a CSV written by hwsim run --csv against its time column: every\n"
                "sequence position (columns NAME.seqN.pos) and each column named with --col, with\n"
                "a vertical mark and the key names wherever the run pressed keys.\n",
                "");
}

int plot_main(int argc, char **argv) {
    PlotOptions o;
    std::vector<std::string> operands;
    std::string error;
    if (!read_options(kPlotOptions, argc, argv, o, operands, error) || operands.size() != 1 ||
        o.out.empty()) {
        report(kCommand, !error.empty() ? error
                         : operands.size() > 1
                             ? "unexpected argument \"" + operands[1] + "\" (one CSV file only)"
                         : operands.empty() ? std::string("no CSV file given")
                                            : std::string("no output given (--svg OUT)"));
        plot_usage(stderr);
        return 2;
    }
    if (o.only && o.wanted.empty()) {
        report(kCommand, "--only draws the --col columns, and none is given");
        plot_usage(stderr);
        return 2;
    }
    const std::string &csv = operands[0], &out = o.out;
    const std::vector<std::string> &wanted = o.wanted;
    Table t;
    if (!read_table(csv, t, error)) {
        report(kCommand, error);
        return 1;
    }
    int time_col = column(t, "time");
    if (time_col < 0) {
        report(kCommand, csv + ": no column \"time\" (is it a CSV of hwsim run --csv?)");
        return 1;
    }
    std::vector<int> cols;
    for (size_t i = 0; i < t.head.size(); ++i) {
        const std::string &h = t.head[i];
        if (!o.only && h.size() > 4 && h.compare(h.size() - 4, 4, ".pos") == 0)
            cols.push_back(int(i));
    }
    for (const std::string &name : wanted) {
        int c = column(t, name);
        if (c < 0) {
            report(kCommand, csv + ": no column \"" + name + "\"");
            return 1;
        }
        if (std::find(cols.begin(), cols.end(), c) == cols.end()) cols.push_back(c);
    }
    if (!hw::write_whole_file(out, draw_plot(csv, t, time_col, column(t, "keys"), cols), error)) {
        report(kCommand, error);
        return 1;
    }
    return 0;
}

}  // namespace hwsim
