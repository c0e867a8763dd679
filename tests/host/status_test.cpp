// Vessel status records as the simulator takes and gives them: orientation
// angles, GetStatusEx, GlobalRot, DefSetStateEx, and oapiCreateVesselEx.
#include <cmath>
#include <cstring>

#include "host_fixture.h"

using namespace hwhost;

namespace {

// Clearing the record first gives the fields not passed in, such as status, a defined value of
// zero. Version 2 is the one the host accepts, so tests that want another set it afterwards.
// Angles are in radians here, unlike the degrees of a scenario file.
VESSELSTATUS2 Status(VECTOR3 rpos, VECTOR3 rvel, VECTOR3 arot, VECTOR3 vrot) {
    VESSELSTATUS2 vs;
    std::memset(&vs, 0, sizeof vs);
    vs.version = 2;
    vs.rpos = rpos;
    vs.rvel = rvel;
    vs.arot = arot;
    vs.vrot = vrot;
    return vs;
}

// Compares each component with an absolute tolerance, since angles that pass through a rotation
// matrix and back pick up rounding errors.
void ExpectNear(const VECTOR3 &got, const VECTOR3 &want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
}

class StatusTest : public HostTest {};

// arot (0.3, -0.5, 1.1) is R = X(0.3) Y(-0.5) Z(1.1) with
// X = [1 0 0; 0 cos sin; 0 -sin cos], Y = [cos 0 -sin; 0 1 0; sin 0 cos],
// Z = [cos sin 0; -sin cos 0; 0 0 1]: vessel frame to global.
TEST_F(StatusTest, CreatedVesselTakesTheStatusAndGivesItBack) {
    VESSELSTATUS2 vs = Status(_V(10, 20, 30), _V(1, 2, 3), _V(0.3, -0.5, 1.1), _V(0.1, 0, 0));
    OBJHANDLE h = oapiCreateVesselEx("P1", "Plain", &vs);
    Vessel *v = vessel_of(h);
    ASSERT_NE(v, nullptr);
    // These entries follow from the product above: m11 is cos(-0.5) * cos(1.1) = 0.8776 * 0.4536 =
    // 0.3981, and m13 is -sin(-0.5) = 0.4794. A wrong sign or order of the three turns shows up
    // here.
    EXPECT_NEAR(v->rot.m11, 0.398068046304, 1e-9);
    EXPECT_NEAR(v->rot.m12, 0.782108038218, 1e-9);
    EXPECT_NEAR(v->rot.m13, 0.479425538604, 1e-9);
    EXPECT_NEAR(v->rot.m21, -0.915668379102, 1e-9);
    EXPECT_NEAR(v->rot.m32, -0.542231118453, 1e-9);
    EXPECT_NEAR(v->rot.m33, 0.838386643594, 1e-9);
    VECTOR3 g;
    // GlobalRot turns the vector without adding the vessel's position: x is 0.3981 * 1 + 0.7821 *
    // 2 + 0.4794 * 3 = 3.4006, with no trace of the 10 in rpos.
    v->iface->GlobalRot(_V(1, 2, 3), g);
    ExpectNear(g, _V(3.400560738553, 0.476503212954, 1.486314687896));

    VESSELSTATUS2 back = Status(_V(0, 0, 0), _V(0, 0, 0), _V(0, 0, 0), _V(0, 0, 0));
    v->iface->GetStatusEx(&back);
    ExpectNear(back.rpos, _V(10, 20, 30));
    ExpectNear(back.rvel, _V(1, 2, 3));
    ExpectNear(back.arot, _V(0.3, -0.5, 1.1));
    ExpectNear(back.vrot, _V(0.1, 0, 0));
    EXPECT_EQ(back.status, 0);
}

// With the second angle at 90 degrees the matrix depends only on the first angle minus the third,
// so (0.4, 90 degrees, 0) and (0.5, 90 degrees, 0.1) are the same rotation. The test holds the
// host to the answer whose third angle is zero.
TEST_F(StatusTest, AnglesAtGimbalLockGiveTheSameRotationBack) {
    const double half_pi = std::acos(0.0);
    VESSELSTATUS2 vs = Status(_V(0, 0, 0), _V(0, 0, 0), _V(0.4, half_pi, 0), _V(0, 0, 0));
    Vessel *v = vessel_of(oapiCreateVesselEx("P1", "Plain", &vs));
    ASSERT_NE(v, nullptr);
    VESSELSTATUS2 back = Status(_V(0, 0, 0), _V(0, 0, 0), _V(0, 0, 0), _V(0, 0, 0));
    v->iface->GetStatusEx(&back);
    ExpectNear(back.arot, _V(0.4, half_pi, 0));
}

// A record of another version does not stop the vessel from being made; its contents are ignored
// and the vessel starts at zero. DefSetStateEx keeps the same rule on an existing vessel, and the
// same record is taken over once its version is 2.
TEST_F(StatusTest, OnlyVersionTwoIsTakenOver) {
    VESSELSTATUS2 vs = Status(_V(10, 20, 30), _V(1, 2, 3), _V(0.3, 0, 0), _V(0, 0, 0));
    vs.version = 1;
    Vessel *v = vessel_of(oapiCreateVesselEx("P1", "Plain", &vs));
    ASSERT_NE(v, nullptr);
    ExpectNear(v->pos, _V(0, 0, 0));
    ExpectNear(v->vel, _V(0, 0, 0));
    v->iface->DefSetStateEx(&vs);
    ExpectNear(v->pos, _V(0, 0, 0));
    vs.version = 2;
    v->iface->DefSetStateEx(&vs);
    ExpectNear(v->pos, _V(10, 20, 30));
    ExpectNear(v->vel, _V(1, 2, 3));
}

// Set as the fatal handler, this turns any fatal error of the host into a test failure, which
// shows that the missing class is only logged.
void FailOnFatal(const std::string &message) {
    ADD_FAILURE() << "fatal: " << message;
}

// The simulator ends on a class without configuration; a module's call here
// is logged and creates nothing, and the run goes on.
TEST_F(StatusTest, ClassWithoutConfigurationIsReportedAndNothingIsMade) {
    set_fatal_handler(FailOnFatal);
    VESSELSTATUS2 vs = Status(_V(0, 0, 0), _V(0, 0, 0), _V(0, 0, 0), _V(0, 0, 0));
    EXPECT_EQ(oapiCreateVesselEx("Lost", "Nowhere", &vs), nullptr);
    EXPECT_TRUE(vessels().empty());
    // Calling back() on an empty list is undefined, so the test must stop here if nothing was
    // logged.
    ASSERT_FALSE(log_lines().empty());
    EXPECT_EQ(log_lines().back(),
              "critical error: vessel class \"Nowhere\" of vessel \"Lost\" has no class "
              "configuration file (Config\\Nowhere.cfg or Config\\Vessels\\Nowhere.cfg)");
    set_fatal_handler(nullptr);
}

}  // namespace
