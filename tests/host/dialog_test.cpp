// Custom commands and dialogs from a module's resource script; message boxes.
#include "host_fixture.h"

using namespace hwhost;

namespace {

// Every test starts with one TestVessel named A, whose module supplies the command, the dialog
// procedure and the key handler that the tests drive. A fatal failure in SetUp keeps the test body
// from running.
class DialogTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        ASSERT_NE(create_vessel("A", "TestVessel"), nullptr);
    }
};

TEST_F(DialogTest, CommandOpensTheTemplateAndControlsReachTheProcedure) {
    ASSERT_EQ(commands().size(), 1u);
    EXPECT_EQ(commands()[0].label, "Test dialog");
    EXPECT_FALSE(invoke_command("No such command"));
    ASSERT_TRUE(invoke_command("Test dialog"));
    ASSERT_EQ(open_dialogs().size(), 1u);
    Dialog *d = open_dialogs()[0];
    EXPECT_EQ(d->tmpl.caption, "Test dialog");
    EXPECT_EQ(d->tmpl.w, 120);
    EXPECT_EQ(d->tmpl.font, "MS Sans Serif");
    EXPECT_EQ(d->tmpl.font_size, 8);
    // Stops the test here on a wrong count, so the indexes 0 to 2 below stay in range.
    ASSERT_EQ(d->tmpl.controls.size(), 3u);
    EXPECT_EQ(d->tmpl.controls[0].id, 1001);
    EXPECT_EQ(d->tmpl.controls[0].text, "Ping");
    EXPECT_EQ(d->tmpl.controls[1].id, IDCANCEL);
    EXPECT_EQ(d->tmpl.controls[1].x, 63);
    EXPECT_EQ(d->tmpl.controls[2].id, -1);
    EXPECT_EQ(log_lines().back(), "testvessel: dialog open");  // WM_INITDIALOG

    // The presses below go through this copy of the handle, not through d, because the last one
    // comes after the dialog has closed.
    HWND h = d->hwnd;
    EXPECT_EQ(press_control(h, 1001), 1);
    EXPECT_EQ(debug_line(), "ping");
    // No control of the template has the id 4242, so the module's procedure leaves it to the
    // default one, which gives 0.
    EXPECT_EQ(press_control(h, 4242), 0);  // passed to oapiDefDialogProc
    EXPECT_EQ(press_control(h, IDCANCEL), 1);
    EXPECT_TRUE(open_dialogs().empty());
    EXPECT_EQ(log_lines().back(), "testvessel: dialog closed");  // WM_DESTROY
    EXPECT_EQ(press_control(h, 1001), 0);                        // closed: nothing happens
}

TEST_F(DialogTest, UnknownTemplateGivesNoDialog) {
    EXPECT_EQ(oapiOpenDialog(nullptr, 999, nullptr, nullptr), nullptr);
    EXPECT_NE(log_lines().back().find("dialog template 999 not found"), std::string::npos);
}

// The key event only waits in a queue until step delivers it. That step returns without an answer
// to the box shows that nothing blocks.
TEST_F(DialogTest, MessageBoxIsRecordedAndDoesNotBlock) {
    key_event(OAPI_KEY_M, true);
    step(0.1);
    ASSERT_EQ(message_boxes().size(), 1u);
    EXPECT_EQ(message_boxes()[0].text, "test message");
    EXPECT_EQ(message_boxes()[0].caption, "Test");
}

}  // namespace
