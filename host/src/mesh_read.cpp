// The reader of the simulator's text mesh format. The rules, as the simulator
// reads its files:
//  1. The first line is exactly "MSHX1".
//  2. Lines before "GROUPS n" are skipped; "STATICMESH" among them marks the mesh static.
//  3. A group's header lines come in any order, keyword first, any letter case;
//     unknown lines (comments among them) are ignored. MATERIAL and TEXTURE
//     carry over from the previous group when a group does not give them.
//  4. "GEOM nv nt" ends the header; text after the two numbers is a comment.
//  5. nv vertex lines "x y z [nx ny nz] [u v]" ("x y z u v" under NONORMAL);
//     missing values are 0. Normals left (near) zero are computed from the
//     angle-weighted normals of the faces around the vertex.
//  6. nt triangle lines of three 0-based indices into the group's vertices.
//  7. A group without vertices or triangles is dropped, and the numbers of the
//     groups after it shift down.
//  8. "MATERIALS m": m names, then m blocks of a header line and four colour
//     lines (diffuse, ambient, specular [power], emissive); then "TEXTURES t":
//     t lines "name [D]".
// The whole file is read at once and walked line by line without copying; a
// 1.2 MB mesh takes a few milliseconds.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "hwhost/mesh.h"
#include "platform/ascii.h"
#include "platform/paths.h"
#include "platform/read_file.h"

namespace hwhost {

namespace {

struct Fault {
    int line;
    std::string message;
};

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// A line of the buffer, [b, e), without its line end.
struct Line {
    const char *b, *e;
};

class Cursor {
  public:
    Cursor(const char *text, size_t size) : p_(text), end_(text + size) {}

    bool next(Line &l) {
        if (p_ >= end_) return false;
        l.b = p_;
        const char *nl = static_cast<const char *>(std::memchr(p_, '\n', end_ - p_));
        l.e = nl ? nl : end_;
        p_ = nl ? nl + 1 : end_;
        if (l.e > l.b && l.e[-1] == '\r') --l.e;
        ++line_;
        return true;
    }
    // The next line, which the file must have: what says what was expected.
    Line need(const char *what) {
        Line l;
        if (!next(l)) throw Fault{line_, "the file ends where " + std::string(what) + " should be"};
        return l;
    }
    int line() const { return line_; }
    // At most how many more lines the file can hold (each is at least its line end).
    size_t lines_left() const { return static_cast<size_t>(end_ - p_) / 2 + 1; }

  private:
    const char *p_, *end_;
    int line_ = 0;
};

// The line's first word is kw (letter case aside); rest points past it.
bool keyword(const Line &l, const char *kw, const char **rest = nullptr) {
    const char *p = l.b;
    for (; *kw; ++kw, ++p)
        if (p == l.e || hw::ascii_lower(*p) != hw::ascii_lower(*kw)) return false;
    if (p != l.e && !is_blank(*p)) return false;
    if (rest) *rest = p;
    return true;
}

template <class T>
bool scan(const char *&p, const char *e, T &out) {
    while (p < e && is_blank(*p)) ++p;
    if (p < e && *p == '+') ++p;
    auto r = std::from_chars(p, e, out);
    if (r.ec != std::errc()) return false;
    p = r.ptr;
    return p == e || is_blank(*p) || *p == ';';  // "1.5x" is no number
}

// The form nearly every number of a mesh has, [-]digits[.digits] with at most
// 18 digits, converts in one pass; anything else (exponents, long digit
// strings) is left to from_chars, which takes most of the reader's time otherwise.
bool quick_decimal(const char *&p, const char *e, float &out) {
    static const double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    const char *q = p;
    bool negative = q < e && *q == '-';
    if (negative) ++q;
    uint64_t m = 0;
    int digits = 0, fraction = 0;
    for (; q < e && *q >= '0' && *q <= '9'; ++q, ++digits) m = m * 10 + uint64_t(*q - '0');
    if (q < e && *q == '.')
        for (++q; q < e && *q >= '0' && *q <= '9'; ++q, ++digits, ++fraction)
            m = m * 10 + uint64_t(*q - '0');
    if (digits == 0 || digits > 18 || (q < e && (*q == 'e' || *q == 'E'))) return false;
    double v = static_cast<double>(m) / kPow10[fraction];  // exact below 2^53
    out = static_cast<float>(negative ? -v : v);
    p = q;
    return true;
}

bool scan_float(const char *&p, const char *e, float &out) {
    while (p < e && is_blank(*p)) ++p;
    if (p < e && *p == '+') ++p;
    if (!quick_decimal(p, e, out)) return scan(p, e, out);
    return p == e || is_blank(*p) || *p == ';';
}

// Up to n numbers from p; the count read.
int scan_floats(const char *p, const char *e, float *out, int n) {
    int k = 0;
    while (k < n && scan_float(p, e, out[k])) ++k;
    return k;
}

long scan_count(const Line &l, const char *p, const char *what, int line) {
    long n = 0;
    if (!scan(p, l.e, n) || n < 0)
        throw Fault{line, std::string(what) + " is not a count (a whole number from 0 up)"};
    return n;
}

// n lines of items are to come: the rest of the file must be able to hold them
// before any storage is taken for them.
size_t check_fits(const Cursor &c, long n, const char *items) {
    if (static_cast<size_t>(n) > c.lines_left())
        throw Fault{c.line(), "the file is too short for " + std::to_string(n) + " " + items};
    return static_cast<size_t>(n);
}

std::string text_of(const char *b, const char *e) {
    return std::string(hw::trim_view(std::string_view(b, static_cast<size_t>(e - b)), is_blank));
}

std::string group_name(size_t file_number) {
    return "group " + std::to_string(file_number);
}

// The group header lines before GEOM: each sets a field of the group from the
// rest of its line.
void read_flag(int line, const Line &l, const char *rest, MeshGroup &g) {
    const char *p = rest;
    while (p < l.e && is_blank(*p)) ++p;
    if (l.e - p > 1 && p[0] == '0' && hw::ascii_lower(p[1]) == 'x') p += 2;
    unsigned flags = 0;
    auto r = std::from_chars(p, l.e, flags, 16);
    if (r.ec != std::errc()) throw Fault{line, "FLAG is not a hexadecimal number"};
    g.flags = flags;
}

void read_texwrap(int, const Line &l, const char *rest, MeshGroup &g) {
    g.texwrap = 0;
    for (char ch : text_of(rest, l.e)) {
        const char c = hw::ascii_lower(ch);
        g.texwrap |= c == 'u' ? 1u : c == 'v' ? 2u : 0u;
    }
}

void read_zbias(int line, const Line &l, const char *rest, MeshGroup &g) {
    const char *p = rest;
    long n = 0;
    if (!scan(p, l.e, n)) throw Fault{line, "ZBIAS is not a number"};
    g.zbias = static_cast<int>(n);
}

const struct {
    const char *keyword;
    void (*read)(int line, const Line &l, const char *rest, MeshGroup &g);
} kGroupHeaderLines[] = {
    {"LABEL",
     [](int, const Line &l, const char *rest, MeshGroup &g) { g.label = text_of(rest, l.e); }},
    {"MATERIAL",
     [](int line, const Line &l, const char *rest, MeshGroup &g) {
         g.material = static_cast<int>(scan_count(l, rest, "MATERIAL", line));
     }},
    {"TEXTURE",
     [](int line, const Line &l, const char *rest, MeshGroup &g) {
         g.texture = static_cast<int>(scan_count(l, rest, "TEXTURE", line));
     }},
    {"FLAG", read_flag},
    {"TEXWRAP", read_texwrap},
    {"ZBIAS", read_zbias},
    {"NONORMAL", [](int, const Line &, const char *, MeshGroup &g) { g.nonormal = true; }},
    {"FLIP", [](int, const Line &, const char *, MeshGroup &g) { g.flip = true; }},
};

// The GEOM line: nv and nt.
void read_geom(const Cursor &c, const Line &l, const char *rest, size_t number, long &nv,
               long &nt) {
    const char *p = rest;
    if (!scan(p, l.e, nv) || !scan(p, l.e, nt) || nv < 0 || nt < 0)
        throw Fault{c.line(), "GEOM needs a vertex and a triangle count"};
    if (nv > 65536)
        throw Fault{c.line(), group_name(number) + " has " + std::to_string(nv) +
                                  " vertices; 16-bit indices reach 65536"};
}

// The header of a group, up to and including its GEOM line; nv and nt from it.
// STATIC, DYNAMIC and any unknown line: nothing the host keeps.
void read_group_header(Cursor &c, MeshGroup &g, size_t number, long &nv, long &nt) {
    for (;;) {
        Line l = c.need(("GEOM of " + group_name(number)).c_str());
        const char *rest;
        if (keyword(l, "GEOM", &rest)) {
            g.line = c.line();
            read_geom(c, l, rest, number, nv, nt);
            return;
        }
        for (const auto &h : kGroupHeaderLines)
            if (keyword(l, h.keyword, &rest)) {
                h.read(c.line(), l, rest, g);
                break;
            }
    }
}

void read_vertices(Cursor &c, MeshGroup &g, long nv, bool &need_normals) {
    g.vertices.resize(check_fits(c, nv, "vertices"));
    for (MeshVertex &v : g.vertices) {
        Line l = c.need("a vertex line");
        float f[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        int k = scan_floats(l.b, l.e, f, g.nonormal ? 5 : 8);
        if (k < 3) throw Fault{c.line(), "a vertex line needs x y z"};
        v = g.nonormal ? MeshVertex{f[0], f[1], f[2], 0, 0, 0, f[3], f[4]}
                       : MeshVertex{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
        if (g.nonormal || k < 6) need_normals = true;
    }
}

void read_triangles(Cursor &c, MeshGroup &g, long nt) {
    g.indices.resize(check_fits(c, nt, "triangles") * 3);
    for (long t = 0; t < nt; ++t) {
        Line l = c.need("a triangle line");
        const char *p = l.b;
        long ix[3];
        for (long &i : ix)
            if (!scan(p, l.e, i)) throw Fault{c.line(), "a triangle line needs three indices"};
        for (long i : ix)
            if (i < 0 || static_cast<size_t>(i) >= g.vertices.size())
                throw Fault{c.line(), "index " + std::to_string(i) + " is not one of the group's " +
                                          std::to_string(g.vertices.size()) + " vertices"};
        uint16_t *out = &g.indices[static_cast<size_t>(t) * 3];
        out[0] = static_cast<uint16_t>(ix[0]);
        out[1] = static_cast<uint16_t>(g.flip ? ix[2] : ix[1]);
        out[2] = static_cast<uint16_t>(g.flip ? ix[1] : ix[2]);
    }
}

struct V3 {
    double x, y, z;
};
V3 operator-(const V3 &a, const V3 &b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 cross(const V3 &a, const V3 &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const V3 &a, const V3 &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V3 pos(const MeshVertex &v) {
    return {v.x, v.y, v.z};
}

// The vertices whose normal is (near) zero get the sum of the normals of the
// faces around them, each weighted by the face's angle at that vertex.
void compute_normals(MeshGroup &g) {
    const double kZero = 1e-12;  // squared length below which a normal is missing
    std::vector<V3> sum(g.vertices.size(), V3{0, 0, 0});
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        const uint16_t *ix = &g.indices[t];
        V3 p[3] = {pos(g.vertices[ix[0]]), pos(g.vertices[ix[1]]), pos(g.vertices[ix[2]])};
        V3 n = cross(p[1] - p[0], p[2] - p[0]);
        double len = std::sqrt(dot(n, n));
        if (len == 0) continue;  // a degenerate face has no side
        for (int k = 0; k < 3; ++k) {
            V3 a = p[(k + 1) % 3] - p[k], b = p[(k + 2) % 3] - p[k];
            double la = std::sqrt(dot(a, a)), lb = std::sqrt(dot(b, b));
            if (la == 0 || lb == 0) continue;
            double cosw = dot(a, b) / (la * lb);
            double w = std::acos(cosw > 1 ? 1 : cosw < -1 ? -1 : cosw) / len;
            V3 &s = sum[ix[k]];
            s = {s.x + n.x * w, s.y + n.y * w, s.z + n.z * w};
        }
    }
    for (size_t i = 0; i < g.vertices.size(); ++i) {
        MeshVertex &v = g.vertices[i];
        if (double(v.nx) * v.nx + double(v.ny) * v.ny + double(v.nz) * v.nz > kZero) continue;
        double len = std::sqrt(dot(sum[i], sum[i]));
        if (len == 0) continue;
        v.nx = static_cast<float>(sum[i].x / len);
        v.ny = static_cast<float>(sum[i].y / len);
        v.nz = static_cast<float>(sum[i].z / len);
    }
}

void read_colour(Cursor &c, float rgba[4], float *power) {
    Line l = c.need("a material colour line");
    float f[5] = {0, 0, 0, 0, 0};
    if (scan_floats(l.b, l.e, f, 5) < 4)
        throw Fault{c.line(), "a material colour line needs four numbers (R G B A)"};
    std::memcpy(rgba, f, 4 * sizeof(float));
    if (power) *power = f[4];
}

void read_materials(Cursor &c, const Line &head, const char *rest, MeshData &m) {
    long n = scan_count(head, rest, "MATERIALS", c.line());
    m.materials.resize(check_fits(c, n, "materials"));
    for (MeshMaterial &mat : m.materials) {
        Line l = c.need("a material name");
        mat.name = text_of(l.b, l.e);
    }
    for (MeshMaterial &mat : m.materials) {
        c.need(("the block of material \"" + mat.name + "\"").c_str());
        read_colour(c, mat.diffuse, nullptr);
        read_colour(c, mat.ambient, nullptr);
        read_colour(c, mat.specular, &mat.power);
        read_colour(c, mat.emissive, nullptr);
    }
}

void read_textures(Cursor &c, const Line &head, const char *rest, MeshData &m) {
    long n = scan_count(head, rest, "TEXTURES", c.line());
    m.textures.resize(check_fits(c, n, "textures"));
    for (MeshTexture &t : m.textures) {
        Line l = c.need("a texture name");
        const char *b = l.b;
        while (b < l.e && is_blank(*b)) ++b;
        const char *e = b;
        while (e < l.e && !is_blank(*e)) ++e;
        t.name.assign(b, e);
        std::string flag = text_of(e, l.e);
        t.uncompressed = flag == "D" || flag == "d";
    }
}

void parse(Cursor &c, MeshData &m) {
    Line l;
    if (!c.next(l) || std::string(l.b, l.e) != "MSHX1")
        throw Fault{1, "not a mesh file: the first line must be MSHX1"};
    const char *rest = nullptr;
    for (;;) {
        if (!c.next(l)) throw Fault{c.line(), "no GROUPS line"};
        if (keyword(l, "STATICMESH")) m.is_static = true;
        if (keyword(l, "GROUPS", &rest)) break;
    }
    long ngroups = scan_count(l, rest, "GROUPS", c.line());
    int material = 0, texture = 0;  // carried over from group to group
    for (long i = 0; i < ngroups; ++i) {
        MeshGroup g;
        g.material = material;
        g.texture = texture;
        long nv = 0, nt = 0;
        read_group_header(c, g, static_cast<size_t>(i), nv, nt);
        bool need_normals = false;
        read_vertices(c, g, nv, need_normals);
        read_triangles(c, g, nt);
        material = g.material;
        texture = g.texture;
        if (nv == 0 || nt == 0) {
            m.dropped.push_back(DroppedGroup{static_cast<int>(i), g.line, g.label});
            continue;
        }
        if (need_normals) compute_normals(g);
        m.groups.push_back(std::move(g));
    }
    while (c.next(l)) {
        if (keyword(l, "MATERIALS", &rest))
            read_materials(c, l, rest, m);
        else if (keyword(l, "TEXTURES", &rest))
            read_textures(c, l, rest, m);
    }
}

}  // namespace

std::string MeshError::text() const {
    return line ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

bool parse_mesh(const char *text, size_t size, const std::string &name, MeshData &out,
                MeshError *err) {
    out = MeshData();
    Cursor c(text, size);
    try {
        parse(c, out);
        return true;
    } catch (const Fault &f) {
        if (err) *err = MeshError{name, f.line, f.message};
        return false;
    }
}

bool read_mesh(const std::string &path, MeshData &out, MeshError *err) {
    std::string text;
    const hw::ReadResult r = hw::read_bounded(path.c_str(), text);
    if (r != hw::ReadResult::ok) {
        if (err)
            *err = MeshError{path, 0,
                             r == hw::ReadResult::cannot_open
                                 ? std::string("cannot open or read the file")
                                 : "the file " + hw::read_problem_text(r)};
        return false;
    }
    return parse_mesh(text.data(), text.size(), path, out, err);
}

}  // namespace hwhost
