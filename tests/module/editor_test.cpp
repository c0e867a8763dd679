// The editor dialog: its template, the dialog procedure's messages, and
// Reload acting on the vessel that has the focus when it is pressed.
#include <gtest/gtest.h>

#include "definition.h"
#include "platform/win.h"
#include "test_root.h"

namespace {

// Drives the editor dialog as a user would: a vessel is created, the menu command opens the
// dialog, and messages or button presses go to its window. The fixture's definition has one tank
// and one thruster, so a vessel's thruster count shows whether Reload touched it. Each test
// creates its vessel before calling Open, and several clear the journal just before the step whose
// host calls they count.
class Editor : public ::testing::Test {
  protected:
    Editor() {
        root.AddClass("Rig");
        def.prop = {{100}};
        def.AddThruster({0, 0, 0}, {0, 0, 1}, 0, {0});
        def.Install();
    }
    // Returns null when no dialog is open, so callers must check the result. The checks here are
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    hwhost::Dialog *Open() {
        EXPECT_TRUE(hwhost::invoke_command("Hullwright editor"));
        auto dialogs = hwhost::open_dialogs();
        EXPECT_EQ(dialogs.size(), 1u) << LogText();
        return dialogs.empty() ? nullptr : dialogs[0];
    }
    Definition def;  // outlives the vessels the root's run holds
    TestRoot root{Reader::Fake};
};

TEST_F(Editor, TemplateFromTheResourceScript) {
    ASSERT_NE(hwhost::create_vessel("R1", "Rig"), nullptr);
    hwhost::Dialog *d = Open();
    ASSERT_NE(d, nullptr);
    const hwhost::DialogTemplate &t = d->tmpl;
    EXPECT_EQ(t.id, 101);
    EXPECT_EQ(t.caption, "Hullwright editor");
    EXPECT_EQ(t.w, 314);
    EXPECT_EQ(t.h, 198);
    EXPECT_EQ(t.font, "MS Sans Serif");
    EXPECT_EQ(t.font_size, 8);
    // Each flag is searched for in the style text, so their order and any further flags do not
    // matter.
    for (const char *style : {"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "DS_MODALFRAME"})
        EXPECT_NE(t.style.find(style), std::string::npos) << style;
    // Must stop the test on a mismatch, since the loop below indexes four controls. Rows are
    // matched by position, so reordering the controls in the template fails too.
    ASSERT_EQ(t.controls.size(), 4u);
    const struct {
        int id;
        const char *kind, *text;
        int x, y, w, h;
    } rows[] = {
        {1002, "EDITTEXT", "", 7, 7, 300, 164},
        {1003, "PUSHBUTTON", "Reload", 7, 178, 55, 13},
        {1004, "PUSHBUTTON", "Rebuild", 68, 178, 55, 13},
        {2, "PUSHBUTTON", "Close", 257, 177, 50, 14},
    };
    for (size_t i = 0; i < 4; ++i) {
        const hwhost::DialogControl &c = t.controls[i];
        EXPECT_EQ(c.id, rows[i].id);
        EXPECT_EQ(c.kind, rows[i].kind);
        EXPECT_EQ(c.text, rows[i].text);
        EXPECT_EQ(c.x, rows[i].x);
        EXPECT_EQ(c.y, rows[i].y);
        EXPECT_EQ(c.w, rows[i].w);
        EXPECT_EQ(c.h, rows[i].h);
    }
    // The dialog is opened without a context, so it carries no vessel; Reload goes by the focus
    // instead.
    EXPECT_EQ(d->context, nullptr);
}

// Taken messages answer 1; every other message and any other control goes to
// the host's default procedure with all four arguments.
TEST_F(Editor, DialogProcedureMessages) {
    ASSERT_NE(hwhost::create_vessel("R1", "Rig"), nullptr);
    hwhost::Dialog *d = Open();
    ASSERT_NE(d, nullptr);
    // MAKEWPARAM puts the control's id in the low word. 1002 is the edit box, which has no action
    // of its own, and 1 is not the id of a control in the template.
    const struct {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
        INT_PTR result;
        bool toDefault;
    } rows[] = {
        {WM_INITDIALOG, 0, 0, 1, false},
        {WM_DESTROY, 0, 0, 1, false},
        {WM_COMMAND, MAKEWPARAM(1002, 0), 5, 0, true},
        {WM_COMMAND, MAKEWPARAM(1, 0), 0, 0, true},
        {0x0200, 3, 4, 0, true},
    };
    for (const auto &r : rows) {
        // Cleared for each row, so that the count below belongs to this message alone.
        hwhost::clear_journal();
        EXPECT_EQ(hwhost::send_message(d->hwnd, r.msg, r.wp, r.lp), r.result) << r.msg;
        EXPECT_EQ(CountCalls("oapiDefDialogProc"), r.toDefault ? 1 : 0) << r.msg;
    }
    // WM_DESTROY was only delivered to the procedure; answering it does not close the dialog.
    EXPECT_TRUE(d->open);
}

TEST_F(Editor, CloseClosesTheDialog) {
    ASSERT_NE(hwhost::create_vessel("R1", "Rig"), nullptr);
    hwhost::Dialog *d = Open();
    ASSERT_NE(d, nullptr);
    hwhost::clear_journal();
    // Control 2 is the Close button, and the 1 is the procedure's answer for a message it took.
    EXPECT_EQ(hwhost::press_control(d->hwnd, 2), 1);
    EXPECT_EQ(CountCalls("oapiCloseDialog"), 1);
    EXPECT_TRUE(hwhost::open_dialogs().empty());
}

TEST_F(Editor, ReloadActsOnTheFocusAtThePress) {
    hwhost::Vessel *a = hwhost::create_vessel("A", "Rig");
    // Installed again so that B is built from the same one-thruster definition as A.
    def.Install();
    hwhost::Vessel *b = hwhost::create_vessel("B", "Rig");
    ASSERT_TRUE(a && b);
    hwhost::set_focus(a);
    hwhost::Dialog *d = Open();
    ASSERT_NE(d, nullptr);
    // The focus moves after the dialog has opened. A Reload that remembered the focus from opening
    // would empty A instead of B.
    hwhost::set_focus(b);
    EXPECT_EQ(hwhost::press_control(d->hwnd, 1003), 1);
    EXPECT_EQ(a->thrusters.size(), 1u);
    EXPECT_TRUE(b->thrusters.empty());
    EXPECT_TRUE(d->open);
}

TEST_F(Editor, ReloadWithoutFocusOrOnAnotherModulesVesselChangesNothing) {
    hwhost::Vessel *a = hwhost::create_vessel("A", "Rig");
    ASSERT_NE(a, nullptr);
    // The class has no Module line, so its vessel is not one of this module's.
    root.Write("Config/Vessels/Plain.cfg", "ClassName = Plain\n");
    hwhost::Vessel *plain = hwhost::create_vessel("P", "Plain");
    hwhost::Dialog *d = Open();
    ASSERT_NE(d, nullptr);
    // The cast gives both list elements the same type, without which the loop's list would not
    // compile.
    for (hwhost::Vessel *focus : {static_cast<hwhost::Vessel *>(nullptr), plain}) {
        hwhost::set_focus(focus);
        hwhost::clear_journal();
        // The press still counts as taken, even though there is nothing to reload.
        EXPECT_EQ(hwhost::press_control(d->hwnd, 1003), 1);
        EXPECT_TRUE(CallsOf("A").empty());
        EXPECT_EQ(a->thrusters.size(), 1u);
    }
}

}  // namespace
