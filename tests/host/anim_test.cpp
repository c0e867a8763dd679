// Animations moving a vessel's own mesh copies and vertex lists once per
// frame; every expected vertex is worked out by hand.
#include <array>
#include <cmath>

#include "host_fixture.h"

using namespace hwhost;

namespace {

const float kQuarter = static_cast<float>(M_PI / 2);  // rad

struct Tri {
    VECTOR3 p;       // the vertex the tests follow; two more sit beside it
    VECTOR3 normal;  // of all three
};

class AnimTest : public PlainVesselTest {
  protected:
    // Writes Meshes/<name>.msh with one triangle per group and adds it to vessel v.
    unsigned add_mesh(const std::vector<Tri> &groups, const std::string &name = "m",
                      Vessel *v = nullptr) {
        std::string text = "MSHX1\nGROUPS " + std::to_string(groups.size()) + "\n";
        for (const Tri &t : groups) {
            text += "GEOM 3 1\n";
            VECTOR3 pts[3] = {t.p, t.p + _V(0.5, 0, 0), t.p + _V(0, 0.5, 0)};
            for (const VECTOR3 &q : pts)
                text += std::to_string(q.x) + " " + std::to_string(q.y) + " " +
                        std::to_string(q.z) + " " + std::to_string(t.normal.x) + " " +
                        std::to_string(t.normal.y) + " " + std::to_string(t.normal.z) + "\n";
            text += "0 1 2\n";
        }
        write("Meshes/" + name + ".msh", text);
        return (v ? v : v_)->iface->AddMesh(oapiLoadMeshGlobal(name.c_str()));
    }
    const MeshVertex &vertex(size_t group, Vessel *v = nullptr) {
        return (v ? v : v_)->meshes[0].geometry.groups[group].vertices[0];
    }
    void set(unsigned anim, double state) {
        ASSERT_TRUE(vi_->SetAnimation(anim, state));
        step(0.0);
    }
};

void expect_at(const MeshVertex &v, double x, double y, double z) {
    EXPECT_NEAR(v.x, x, 1e-5);
    EXPECT_NEAR(v.y, y, 1e-5);
    EXPECT_NEAR(v.z, z, 1e-5);
}
void expect_normal(const MeshVertex &v, double x, double y, double z) {
    EXPECT_NEAR(v.nx, x, 1e-5);
    EXPECT_NEAR(v.ny, y, 1e-5);
    EXPECT_NEAR(v.nz, z, 1e-5);
}
void expect_at(const VECTOR3 &v, double x, double y, double z) {  // angles are float
    EXPECT_NEAR(v.x, x, 1e-6);
    EXPECT_NEAR(v.y, y, 1e-6);
    EXPECT_NEAR(v.z, z, 1e-6);
}

TEST_F(AnimTest, RotationTurnsBySenseAboutTheAxisAsGiven) {
    struct {
        VECTOR3 axis, ref, p, n;
        VECTOR3 p_out, n_out;
    } rows[] = {
        // about +x: +y goes to +z
        {_V(1, 0, 0), _V(0, 1, 0), _V(0, 2, 0), _V(0, 1, 0), _V(0, 1, 1), _V(0, 0, 1)},
        // about +y: +z goes to +x
        {_V(0, 1, 0), _V(0, 0, 0), _V(0, 0, 1), _V(0, 0, 1), _V(1, 0, 0), _V(1, 0, 0)},
        // about +z: +x goes to +y, about a point off the axis
        {_V(0, 0, 1), _V(1, 0, 0), _V(2, 0, 0), _V(1, 0, 0), _V(1, 1, 0), _V(0, 1, 0)},
        // an axis of length 2 is not made a unit: (1,0,0) goes to (0,2,0), the normal
        // (1,0,0) to (0,2,0) and back to length 1
        {_V(0, 0, 2), _V(0, 0, 0), _V(1, 0, 0), _V(1, 0, 0), _V(0, 2, 0), _V(0, 1, 0)},
    };
    std::vector<Tri> groups;
    for (const auto &r : rows) groups.push_back(Tri{r.p, r.n});
    add_mesh(groups);
    std::vector<std::array<UINT, 1>> numbers(groups.size());
    std::vector<std::unique_ptr<MGROUP_ROTATE>> rots;
    for (UINT g = 0; g < groups.size(); ++g) {
        numbers[g] = {g};
        rots.push_back(std::make_unique<MGROUP_ROTATE>(0, numbers[g].data(), 1, rows[g].ref,
                                                       rows[g].axis, kQuarter));
        unsigned a = vi_->CreateAnimation(0.0);
        ASSERT_EQ(a, g);
        vi_->AddAnimationComponent(a, 0.0, 1.0, rots[g].get());
        EXPECT_TRUE(vi_->SetAnimation(a, 1.0));
    }
    expect_at(vertex(0), 0, 2, 0);  // stored only: nothing moves before the frame
    step(0.0);
    for (size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(g);
        expect_at(vertex(g), rows[g].p_out.x, rows[g].p_out.y, rows[g].p_out.z);
        expect_normal(vertex(g), rows[g].n_out.x, rows[g].n_out.y, rows[g].n_out.z);
    }
}

TEST_F(AnimTest, TranslationAndScaleCoverTheirFractionOfTheRange) {
    add_mesh({{_V(0, 0, 0), _V(0, 1, 0)}, {_V(2, 1, 0), _V(M_SQRT1_2, M_SQRT1_2, 0)}});
    UINT g0[] = {0}, g1[] = {1};
    MGROUP_TRANSLATE shift(0, g0, 1, _V(1, 2, 3));
    MGROUP_SCALE grow(0, g1, 1, _V(0, 1, 0), _V(3, 1, 1));
    unsigned t = vi_->CreateAnimation(0.0), s = vi_->CreateAnimation(0.0);
    vi_->AddAnimationComponent(t, 0.2, 0.6, &shift);
    vi_->AddAnimationComponent(s, 0.0, 1.0, &grow);
    set(t, 0.4);  // half the range
    expect_at(vertex(0), 0.5, 1, 1.5);
    set(t, 5.0);  // stored as it is; the component clamps it
    EXPECT_DOUBLE_EQ(vi_->GetAnimation(t), 5.0);
    expect_at(vertex(0), 1, 2, 3);
    set(t, -1.0);
    expect_at(vertex(0), 0, 0, 0);
    set(s, 0.5);  // factor 2 in x about x = 0
    expect_at(vertex(1), 4, 1, 0);
    expect_normal(vertex(1), 2 / std::sqrt(5.0), 1 / std::sqrt(5.0), 0);
    set(s, 1.0);  // factor 3
    expect_at(vertex(1), 6, 1, 0);
    expect_normal(vertex(1), 3 / std::sqrt(10.0), 1 / std::sqrt(10.0), 0);
    set(s, 0.0);
    expect_at(vertex(1), 2, 1, 0);
    expect_normal(vertex(1), M_SQRT1_2, M_SQRT1_2, 0);
}

TEST_F(AnimTest, AReversedRangeIsAStepAndAnEmptyOneNeverMoves) {
    add_mesh({{_V(0, 0, 0), _V(0, 1, 0)}, {_V(0, 0, 0), _V(0, 1, 0)}});
    UINT g0[] = {0}, g1[] = {1};
    MGROUP_TRANSLATE step_x(0, g0, 1, _V(1, 0, 0)), still_y(0, g1, 1, _V(0, 1, 0));
    unsigned a = vi_->CreateAnimation(0.0), b = vi_->CreateAnimation(0.0);
    vi_->AddAnimationComponent(a, 0.6, 0.2, &step_x);
    vi_->AddAnimationComponent(b, 0.5, 0.5, &still_y);
    struct {
        double state, x;
    } steps[] = {{0.5, 0}, {0.6, 1}, {0.9, 1}, {0.59, 0}, {2.0, 1}, {0.0, 0}};
    for (const auto &r : steps) {
        set(a, r.state);
        set(b, r.state);
        EXPECT_NEAR(vertex(0).x, r.x, 1e-6) << r.state;
        EXPECT_NEAR(vertex(1).y, 0.0, 1e-6) << r.state;
    }
}

TEST_F(AnimTest, ARisingStateAppliesInInsertionOrderAFallingOneInReverse) {
    add_mesh({{_V(1, 0, 0), _V(0, 1, 0)}});
    UINT g[] = {0};
    MGROUP_ROTATE turn(0, g, 1, _V(0, 0, 0), _V(0, 0, 1), kQuarter);
    MGROUP_TRANSLATE shift(0, g, 1, _V(1, 0, 0));
    unsigned a = vi_->CreateAnimation(0.0);
    vi_->AddAnimationComponent(a, 0.0, 1.0, &turn);
    vi_->AddAnimationComponent(a, 0.0, 1.0, &shift);
    set(a, 1.0);  // turned to (0,1,0), then shifted
    expect_at(vertex(0), 1, 1, 0);
    set(a, 0.0);  // the shift is undone first, then the turn
    expect_at(vertex(0), 1, 0, 0);
    // Each step applies its own change: the second half of the turn turns the
    // point the first half shifted. Half of each: (cos 45 + 0.5, sin 45, 0).
    set(a, 0.5);
    expect_at(vertex(0), M_SQRT1_2 + 0.5, M_SQRT1_2, 0);
    set(a, 1.0);  // turned by 45 more, then shifted by 0.5 more
    expect_at(vertex(0), 0.5 * M_SQRT1_2 + 0.5, 1 + 0.5 * M_SQRT1_2, 0);
}

TEST_F(AnimTest, AChildRotatesWithItsParent) {
    // The parent turns about +y at the origin; the child about +x at (0,0,2);
    // a vertex list rides on the child.
    add_mesh({{_V(0, 0, 1), _V(0, 1, 0)}, {_V(0, 1, 2), _V(0, 1, 0)}});
    UINT g0[] = {0}, g1[] = {1};
    VECTOR3 tip = _V(0, 1, 3);
    MGROUP_ROTATE shoulder(0, g0, 1, _V(0, 0, 0), _V(0, 1, 0), kQuarter);
    MGROUP_ROTATE elbow(0, g1, 1, _V(0, 0, 2), _V(1, 0, 0), kQuarter);
    MGROUP_TRANSLATE grip(LOCALVERTEXLIST, MAKEGROUPARRAY(&tip), 1, _V(0, 0, 0));
    unsigned p = vi_->CreateAnimation(0.0), c = vi_->CreateAnimation(0.0),
             h = vi_->CreateAnimation(0.0);
    ANIMATIONCOMPONENT_HANDLE parent = vi_->AddAnimationComponent(p, 0, 1, &shoulder);
    ANIMATIONCOMPONENT_HANDLE child = vi_->AddAnimationComponent(c, 0, 1, &elbow, parent);
    vi_->AddAnimationComponent(h, 0, 1, &grip, child);
    set(c, 1.0);  // the elbow alone: (0,1,2) to (0,0,3), the tip to (0,-1,3)
    expect_at(vertex(1), 0, 0, 3);
    expect_at(tip, 0, -1, 3);
    set(p, 1.0);  // the shoulder carries all: z goes to x
    expect_at(vertex(0), 1, 0, 0);
    expect_at(vertex(1), 3, 0, 0);
    expect_at(tip, 3, -1, 0);
    // The elbow now turns about (0,0,-1) at (2,0,0): undone, what is left is
    // the shoulder's turn of the file's points.
    set(c, 0.0);
    expect_at(vertex(1), 2, 1, 0);
    expect_at(tip, 3, 1, 0);
}

TEST_F(AnimTest, AParentTurnsItsChildrensShiftAndScaleCentre) {
    add_mesh({{_V(0, 0, 0), _V(0, 1, 0)}, {_V(2, 0, 0), _V(0, 1, 0)}});
    UINT g0[] = {0}, g1[] = {1};
    MGROUP_ROTATE turn(0, g0, 0, _V(0, 0, 0), _V(0, 0, 1), kQuarter);  // moves no group itself
    MGROUP_TRANSLATE shift(0, g0, 1, _V(1, 0, 0));
    MGROUP_SCALE grow(0, g1, 1, _V(1, 0, 0), _V(2, 2, 2));
    unsigned p = vi_->CreateAnimation(0.0), c = vi_->CreateAnimation(0.0);
    ANIMATIONCOMPONENT_HANDLE parent = vi_->AddAnimationComponent(p, 0, 1, &turn);
    vi_->AddAnimationComponent(c, 0, 1, &shift, parent);
    vi_->AddAnimationComponent(c, 0, 1, &grow, parent);
    set(p,
        1.0);  // x goes to y: the second vertex to (0,2,0), the shift to +y, the centre to (0,1,0)
    expect_at(vertex(1), 0, 2, 0);
    set(c, 1.0);
    expect_at(vertex(0), 0, 1, 0);
    expect_at(vertex(1), 0, 3, 0);
}

TEST_F(AnimTest, AComponentOnNoMeshIsSkippedWithItsChildren) {
    add_mesh({{_V(1, 0, 0), _V(0, 1, 0)}});
    UINT g0[] = {0}, g9[] = {9};
    MGROUP_ROTATE ghost(5, g0, 1, _V(0, 0, 0), _V(0, 0, 1), kQuarter);  // mesh 5: none
    MGROUP_TRANSLATE up(0, g0, 1, _V(0, 1, 0));
    MGROUP_TRANSLATE beyond(0, g9, 1, _V(0, 0, 1));  // group 9 of a mesh of one
    unsigned a = vi_->CreateAnimation(0.0), b = vi_->CreateAnimation(0.0);
    ANIMATIONCOMPONENT_HANDLE parent = vi_->AddAnimationComponent(a, 0, 1, &ghost);
    vi_->AddAnimationComponent(b, 0, 1, &up, parent);
    vi_->AddAnimationComponent(b, 0, 1, &beyond);
    set(a, 1.0);
    expect_at(vertex(0), 1, 0, 0);
    set(b, 1.0);  // its shift was not turned
    expect_at(vertex(0), 1, 1, 0);
}

TEST_F(AnimTest, EachVesselMovesItsOwnCopyFromTheFilesDefaultState) {
    Vessel *q = create_vessel("Q", "Plain");
    add_mesh({{_V(0, 0, 0), _V(0, 1, 0)}});
    add_mesh({{_V(0, 0, 0), _V(0, 1, 0)}}, "m", q);
    UINT g[] = {0};
    MGROUP_TRANSLATE shift(0, g, 1, _V(1, 0, 0));
    // The file shows state 1: nothing moves until the state leaves it.
    unsigned a = vi_->CreateAnimation(1.0);
    vi_->AddAnimationComponent(a, 0, 1, &shift);
    step(0.0);
    expect_at(vertex(0), 0, 0, 0);
    set(a, 0.0);
    expect_at(vertex(0), -1, 0, 0);
    expect_at(vertex(0, q), 0, 0, 0);
    EXPECT_FLOAT_EQ(find_mesh("m")->data.groups[0].vertices[0].x, 0.0f);
}

TEST_F(AnimTest, SetAnimationRefusesAnUnknownIdAndANaNStateMovesNothing) {
    add_mesh({{_V(0, 0, 0), _V(0, 1, 0)}});
    UINT g[] = {0};
    MGROUP_TRANSLATE shift(0, g, 1, _V(1, 0, 0));
    unsigned a = vi_->CreateAnimation(0.0);
    vi_->AddAnimationComponent(a, 0, 1, &shift);
    EXPECT_FALSE(vi_->SetAnimation(a + 1, 1.0));
    set(a, 0.5);
    set(a, std::nan(""));
    expect_at(vertex(0), 0.5, 0, 0);
    set(a, 1.0);  // on from where the mesh stands
    expect_at(vertex(0), 1, 0, 0);
}

}  // namespace
