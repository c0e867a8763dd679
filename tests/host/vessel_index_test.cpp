// The world's vessel index: lookups by name, by name in any letter case and
// by handle follow creation and deletion.
#include "host_fixture.h"
#include "orbiter_api.h"

using namespace hwhost;

namespace {

class VesselIndexTest : public HostTest {};

TEST_F(VesselIndexTest, LookupsFollowCreationAndDeletion) {
    Vessel *upper = create_vessel("Tug", "Plain");
    Vessel *lower = create_vessel("tug", "Plain");
    Vessel *other = create_vessel("Crate", "Plain");
    ASSERT_TRUE(upper && lower && other);
    EXPECT_EQ(find_vessel("tug"), lower);  // exact names
    EXPECT_EQ(find_vessel("TUG"), nullptr);
    char any_case[] = "TUG", exact_lower[] = "tug";  // the simulator's call takes char *
    EXPECT_EQ(oapiGetVesselByName(any_case), handle_of(upper));  // any case: the first made
    const OBJHANDLE gone = handle_of(upper);
    ASSERT_TRUE(oapiDeleteVessel(gone));
    step(0.1);
    EXPECT_EQ(oapiGetVesselByName(any_case), handle_of(lower));
    EXPECT_EQ(find_vessel("Tug"), nullptr);
    EXPECT_EQ(vessel_of(gone), nullptr);  // a stale handle names nothing
    EXPECT_EQ(oapiGetSize(gone), 0.0);
    EXPECT_EQ(vessel_of(handle_of(other)), other);
    Vessel *again = create_vessel("Tug", "Plain");  // the name is free again
    ASSERT_NE(again, nullptr);
    EXPECT_NE(handle_of(again), gone);  // a new record, never the old address
    EXPECT_EQ(oapiGetVesselByName(exact_lower), handle_of(lower));
    EXPECT_EQ(oapiGetVesselCount(), 3u);
}

}  // namespace
