// A small SVG writer of our own: shapes with inline styles, groups that carry
// a <title> (a browser shows it on hover), text escaped for XML.
#ifndef HWSIM_SVG_H
#define HWSIM_SVG_H

#include <string>
#include <vector>

namespace hwsim {

struct Point2 {
    double x, y;
};

// A number as SVG wants it: at most two decimals, no trailing zeros.
std::string svg_num(double v);
// Text with &, <, >, " and ' escaped, and bytes that XML 1.0 forbids dropped.
std::string xml_escape(const std::string &text);

class Svg {
  public:
    Svg(double width, double height);
    // The sheet's size may grow while drawing (a legend's length is known last).
    void set_size(double width, double height);
    // <g id=... class=...><title>title</title> ... until close_group.
    void open_group(const std::string &id, const std::string &cls, const std::string &title,
                    const std::string &attrs = "");
    void close_group();
    void line(Point2 a, Point2 b, const std::string &style);
    void circle(Point2 c, double r, const std::string &style);
    void rect(double x, double y, double w, double h, const std::string &style);
    void polygon(const std::vector<Point2> &points, const std::string &style);
    // A clip region of one rectangle, for a group's clip-path="url(#id)".
    void clip_rect(const std::string &id, double x, double y, double w, double h);
    // d is a path text of the caller (numbers made with svg_num).
    void path(const std::string &d, const std::string &style);
    void text(Point2 at, const std::string &text, const std::string &style);
    // An arrow from a to b with a head of the given length.
    void arrow(Point2 a, Point2 b, double head, const std::string &style);
    // The whole document.
    std::string finish();

  private:
    std::string out_;
    double width_, height_;
    int depth_ = 0;
};

}  // namespace hwsim

#endif  // HWSIM_SVG_H
