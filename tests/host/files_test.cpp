// Configuration files through oapiOpenFile, and cockpit registrations.
#include <cstring>

#include "host_fixture.h"

using namespace hwhost;

namespace {

class FilesTest : public HostTest {};

TEST_F(FilesTest, ItemsAreFoundInAnyCaseAndAbsentOnesLeaveTheBuffer) {
    // Covers a comment line, blanks around the equals sign and after the value, and an item
    // without blanks: "Some thing" keeps its inner space but loses the two at the end.
    write("Config/Extra.cfg", "; comment\nName = Some thing  \nCount=12\n");
    FILEHANDLE f = oapiOpenFile("Orbiter.cfg", FILE_IN, ROOT);
    ASSERT_NE(f, nullptr);
    char value[256] = "unchanged";
    // Items are `char *` as in the simulator: arrays, not literals.
    char configdir[] = "configdir", missing[] = "Missing", name[] = "NAME", cnt[] = "count";
    EXPECT_TRUE(oapiReadItem_string(f, configdir, value));
    EXPECT_STREQ(value, ".\\Config\\");
    oapiCloseFile(f, FILE_IN);

    FILEHANDLE g = oapiOpenFile("extra.CFG", FILE_IN, CONFIG);  // found in any letter case
    ASSERT_NE(g, nullptr);
    // The buffer still holds the path read from Orbiter.cfg, so it is filled again to show that a
    // failed read writes nothing.
    std::strcpy(value, "unchanged");
    EXPECT_FALSE(oapiReadItem_string(g, missing, value));
    EXPECT_STREQ(value, "unchanged");
    EXPECT_TRUE(oapiReadItem_string(g, name, value));
    EXPECT_STREQ(value, "Some thing");
    int count = 0;
    EXPECT_TRUE(oapiReadItem_int(g, cnt, count));
    EXPECT_EQ(count, 12);
    oapiCloseFile(g, FILE_IN);
    EXPECT_EQ(oapiOpenFile("Nothing.cfg", FILE_IN, CONFIG), nullptr);
}

// The buffer is larger than the 256 bytes that a cut value needs, and filled with X beforehand. Of
// the 400 characters 255 arrive, the terminator lands at index 255, and the X at index 256 shows
// that the write stopped there.
TEST_F(FilesTest, ALongItemIsCutTo255Characters) {
    write("Config/Long.cfg", "Key = " + std::string(400, 'v') + "\n");
    FILEHANDLE f = oapiOpenFile("Long.cfg", FILE_IN, CONFIG);
    char value[300];
    std::memset(value, 'X', sizeof value);
    char key[] = "Key";
    EXPECT_TRUE(oapiReadItem_string(f, key, value));
    EXPECT_EQ(std::strlen(value), 255u);
    EXPECT_EQ(value[256], 'X');
    oapiCloseFile(f, FILE_IN);
}

TEST_F(FilesTest, CockpitPositionRegistersItsHudAndCamera) {
    Vessel *v = create_vessel("A", "TestVessel");
    ASSERT_NE(v, nullptr);
    // The refused position has to come first: once position 0 is loaded the HUD is registered, and
    // the check that a refusal registers none would fail.
    EXPECT_FALSE(load_vc(1));
    EXPECT_FALSE(cockpit().hud.registered);
    EXPECT_TRUE(load_vc(0));
    EXPECT_TRUE(cockpit().hud.registered);
    EXPECT_EQ(cockpit().hud.desc.ngroup, 2u);
    EXPECT_DOUBLE_EQ(cockpit().hud.desc.size, 0.2);
    EXPECT_DOUBLE_EQ(v->camera.offset.y, 1.0);
    // The journal notes which callback was running at each call, so this ties the registration to
    // the loading of the cockpit.
    EXPECT_EQ(calls_named("oapiVCRegisterHUD")[0].during, "clbkLoadVC");
}

}  // namespace
