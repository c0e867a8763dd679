// The free functions about the bodies: their family, their air, the ground's
// speed and the equatorial coordinates of a body's and a vessel's frames.
#include <cmath>

#include "host_fixture.h"

using namespace hwhost;

namespace {

class BodyQueries : public HostTest {
  protected:
    OBJHANDLE body(const char *name) { return oapiGetGbodyByName(const_cast<char *>(name)); }
};

TEST_F(BodyQueries, FamilyAndAir) {
    struct Case {
        const char *body, *parent, *first_child;
        bool air;
    } cases[] = {
        {"Sun", nullptr, "Earth", false},
        {"Earth", "Sun", "Moon", true},
        {"Moon", "Earth", nullptr, false},
        {"Mars", "Sun", nullptr, true},
    };
    for (const Case &c : cases) {
        OBJHANDLE b = body(c.body);
        ASSERT_NE(b, nullptr) << c.body;
        EXPECT_EQ(oapiGetGbodyParent(b), c.parent ? body(c.parent) : nullptr) << c.body;
        EXPECT_EQ(oapiGetGbodyChild(b, 0), c.first_child ? body(c.first_child) : nullptr) << c.body;
        EXPECT_EQ(oapiPlanetHasAtmosphere(b), c.air) << c.body;
    }
    EXPECT_EQ(oapiGetGbodyChild(body("Sun"), 1), body("Mars"));
    EXPECT_EQ(oapiGetGbodyChild(body("Sun"), 2), nullptr);
    EXPECT_EQ(oapiGetGbodyParent(nullptr), nullptr);
    EXPECT_FALSE(oapiPlanetHasAtmosphere(nullptr));
}

// The ground turns east at 2 pi R / T cos(lat); it stands still in the
// surface's own frames (0, 1); the global frame (3) has the same speed.
TEST_F(BodyQueries, GroundVectorByFrame) {
    OBJHANDLE earth = body("Earth");
    const double pi = 3.14159265358979323846, lat = 60 * pi / 180, lng = 90 * pi / 180;
    const double speed = 2 * pi * oapiGetSize(earth) / oapiGetPlanetPeriod(earth) * 0.5;
    for (int frame : {0, 1}) EXPECT_EQ(length(oapiGetGroundVector(earth, lng, lat, frame)), 0.0);
    VECTOR3 v = oapiGetGroundVector(earth, lng, lat);
    EXPECT_NEAR(v.x, -speed, 1e-9);
    EXPECT_NEAR(v.y, 0, 1e-9);
    EXPECT_NEAR(v.z, 0, 1e-9);
    EXPECT_NEAR(length(oapiGetGroundVector(earth, lng, lat, 3)), speed, 1e-9);
    EXPECT_EQ(length(oapiGetWindVector(earth, lng, lat, 1000)), 0.0) << "no wind over the ground";
}

// Equatorial coordinates to a frame and back, for a body (its planet-fixed
// frame turned to the date) and a vessel (its axes about its position).
TEST_F(BodyQueries, EquatorialRoundTrips) {
    load_text(
        "BEGIN_SHIPS\nA:TestVessel\n  STATUS Orbiting Earth\n  RPOS 7000000 0 0\n"
        "  RVEL 0 0 7546\n  AROT 10 20 30\nEND\nEND_SHIPS\n");
    Vessel *a = find_vessel("A");
    ASSERT_NE(a, nullptr);
    const double d = 3.14159265358979323846 / 180;
    struct Case {
        OBJHANDLE obj;
        double lng, lat, rad;
    } cases[] = {
        {body("Earth"), 30 * d, 10 * d, 7e6},
        {body("Moon"), -120 * d, -45 * d, 1.8e6},
        {a->iface->GetHandle(), 170 * d, 80 * d, 12},
    };
    for (const Case &c : cases) {
        VECTOR3 loc, glob;
        oapiEquToLocal(c.obj, c.lng, c.lat, c.rad, &loc);
        EXPECT_NEAR(loc.y, c.rad * std::sin(c.lat), 1e-6);
        oapiEquToGlobal(c.obj, c.lng, c.lat, c.rad, &glob);
        double lng, lat, rad;
        oapiGlobalToEqu(c.obj, glob, &lng, &lat, &rad);
        EXPECT_NEAR(lng, c.lng, 1e-9);
        EXPECT_NEAR(lat, c.lat, 1e-9);
        EXPECT_NEAR(rad, c.rad, 1e-6);
        oapiLocalToEqu(c.obj, loc, &lng, &lat, &rad);
        EXPECT_NEAR(lng, c.lng, 1e-12);
        EXPECT_NEAR(lat, c.lat, 1e-12);
    }
    // A vessel's own frame is centred on it.
    VECTOR3 centre;
    oapiEquToGlobal(a->iface->GetHandle(), 0, 0, 0, &centre);
    EXPECT_NEAR(length(centre - a->pos), 0.0, 1e-9);
    // Earth's rotation at the date moves the global point off the fixed one.
    VECTOR3 loc, glob;
    oapiEquToLocal(body("Earth"), 0, 0, 7e6, &loc);
    oapiEquToGlobal(body("Earth"), 0, 0, 7e6, &glob);
    MATRIX3 rot;
    oapiGetRotationMatrix(body("Earth"), &rot);
    EXPECT_NEAR(length(mul(rot, loc) - glob), 0.0, 1e-6);
}

}  // namespace
