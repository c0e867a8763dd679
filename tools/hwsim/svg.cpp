#include "svg.h"

#include <cmath>
#include <cstdio>

namespace hwsim {

// Written by hand: a sheet holds hundreds of thousands of numbers, and
// printf's general float formatting took most of the drawing's time.
std::string svg_num(double v) {
    if (!std::isfinite(v)) return "0";
    // Works in whole hundredths from here on: 12.3 becomes 1230 and prints "12.3", 2.05 becomes
    // 205 and prints "2.05", and 3 becomes 300 and prints without a point.
    double hundredths = std::round(v * 100);
    // Above this limit the value is printed as a whole number, which keeps the cast below well
    // inside the range of long long.
    if (std::fabs(hundredths) > 9e15) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    long long n = static_cast<long long>(hundredths);
    // The sign is written separately because the integer part can lose it: -0.5 gives n = -50, and
    // n / 100 is 0. Testing n rather than v also makes -0.001 print as "0", not "-0".
    std::string s = n < 0 ? "-" : "";
    if (n < 0) n = -n;
    s += std::to_string(n / 100);
    int frac = int(n % 100);
    if (frac) {
        s += '.';
        s += char('0' + frac / 10);
        if (frac % 10) s += char('0' + frac % 10);
    }
    return s;
}

std::string xml_escape(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    // Each source character is looked at once, so the ampersand of an entity just written is never
    // escaped again.
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                // Control characters other than tab and line ends are no XML;
                // bytes above 127 are kept (names in UTF-8 stay readable).
                if (c >= 32 || c == '\t' || c == '\n' || c == '\r') out += ch;
        }
    }
    return out;
}

Svg::Svg(double width, double height) : width_(width), height_(height) {}

void Svg::set_size(double width, double height) {
    width_ = width;
    height_ = height;
}

static std::string header(double width, double height) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "width=\"" +
           svg_num(width) + "\" height=\"" + svg_num(height) + "\" viewBox=\"0 0 " +
           svg_num(width) + " " + svg_num(height) +
           "\" font-family=\"sans-serif\">\n<rect x=\"0\" y=\"0\" width=\"" + svg_num(width) +
           "\" height=\"" + svg_num(height) + "\" fill=\"#ffffff\"/>\n";
}

// Empty id, class, attrs and title are left out altogether. attrs is written as it stands, so the
// caller passes complete, already escaped attributes. The title comes directly after the opening
// tag, as the group's first child.
void Svg::open_group(const std::string &id, const std::string &cls, const std::string &title,
                     const std::string &attrs) {
    out_ += "<g";
    if (!id.empty()) out_ += " id=\"" + xml_escape(id) + "\"";
    if (!cls.empty()) out_ += " class=\"" + xml_escape(cls) + "\"";
    if (!attrs.empty()) out_ += " " + attrs;
    out_ += ">";
    if (!title.empty()) out_ += "<title>" + xml_escape(title) + "</title>";
    out_ += "\n";
    ++depth_;
}

void Svg::close_group() {
    // A surplus call is ignored, so the output never gets a closing tag without its group.
    if (depth_ == 0) return;
    --depth_;
    out_ += "</g>\n";
}

void Svg::line(Point2 a, Point2 b, const std::string &style) {
    out_ += "<line x1=\"" + svg_num(a.x) + "\" y1=\"" + svg_num(a.y) + "\" x2=\"" + svg_num(b.x) +
            "\" y2=\"" + svg_num(b.y) + "\" style=\"" + style + "\"/>\n";
}

void Svg::circle(Point2 c, double r, const std::string &style) {
    out_ += "<circle cx=\"" + svg_num(c.x) + "\" cy=\"" + svg_num(c.y) + "\" r=\"" + svg_num(r) +
            "\" style=\"" + style + "\"/>\n";
}

void Svg::rect(double x, double y, double w, double h, const std::string &style) {
    out_ += "<rect x=\"" + svg_num(x) + "\" y=\"" + svg_num(y) + "\" width=\"" + svg_num(w) +
            "\" height=\"" + svg_num(h) + "\" style=\"" + style + "\"/>\n";
}

void Svg::clip_rect(const std::string &id, double x, double y, double w, double h) {
    out_ += "<clipPath id=\"" + xml_escape(id) + "\"><rect x=\"" + svg_num(x) + "\" y=\"" +
            svg_num(y) + "\" width=\"" + svg_num(w) + "\" height=\"" + svg_num(h) +
            "\"/></clipPath>\n";
}

// No points gives an empty list; the last point is not repeated because a polygon closes itself.
void Svg::polygon(const std::vector<Point2> &points, const std::string &style) {
    out_ += "<polygon points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) out_ += ' ';
        out_ += svg_num(points[i].x) + "," + svg_num(points[i].y);
    }
    out_ += "\" style=\"" + style + "\"/>\n";
}

void Svg::path(const std::string &d, const std::string &style) {
    out_ += "<path d=\"" + d + "\" style=\"" + style + "\"/>\n";
}

void Svg::text(Point2 at, const std::string &text, const std::string &style) {
    out_ += "<text x=\"" + svg_num(at.x) + "\" y=\"" + svg_num(at.y) + "\" style=\"" + style +
            "\">" + xml_escape(text) + "</text>\n";
}

void Svg::arrow(Point2 a, Point2 b, double head, const std::string &style) {
    line(a, b, style);
    double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // With a and b at the same place there is no direction to normalize, so only the shaft is
    // drawn and the division by zero is avoided.
    if (len <= 0) return;
    dx /= len, dy /= len;
    // Two strokes at 25 degrees either side of the shaft.
    const double c = 0.906, s = 0.423;
    // From (0, 0) to (10, 0) with head 2 the strokes end at (8.188, -0.846) and (8.188, 0.846),
    // written as 8.19 and -0.85 or 0.85.
    Point2 l{b.x - head * (dx * c - dy * s), b.y - head * (dy * c + dx * s)};
    Point2 r{b.x - head * (dx * c + dy * s), b.y - head * (dy * c - dx * s)};
    line(b, l, style);
    line(b, r, style);
}

// Groups still open are closed first, so the document is well formed whatever the caller left
// open; those closing tags stay in the body.
std::string Svg::finish() {
    while (depth_ > 0) close_group();
    return header(width_, height_) + out_ + "</svg>\n";
}

}  // namespace hwsim
