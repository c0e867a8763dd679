// The editor's Rebuild: the focus vessel is stripped as by Reload and built
// again from its definition file as it is now on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "test_root.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(HW_TEST_SOURCE_DIR) / ".." / ".." / "examples";

std::string ReadText(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Part handles and mesh and exhaust numbers count on per vessel (a rebuilt
// vessel's thruster is th40 where a fresh one's is th0): each is renumbered
// in the order it first appears, so that equal builds read the same.
std::vector<std::string> Normalised(const std::vector<std::string> &calls) {
    static const std::regex part("\\b(ph|th|grp|att|dock|comp)([0-9]+)\\b");
    static const std::regex numbered("^(AddMesh|AddExhaust)\\((.*) -> ([0-9]+)\\)$");
    static const std::regex mesh_use("^(SetMeshVisibilityMode)\\(([0-9]+),(.*)$");
    std::map<std::string, int> seen;
    auto rename = [&](const std::string &kind, const std::string &n) {
        auto it = seen.emplace(kind + n, 0).first;
        if (it->second == 0) {
            int count = 0;
            for (const auto &e : seen)
                if (e.first.rfind(kind, 0) == 0 && e.second) ++count;
            it->second = count + 1;
        }
        return kind + std::to_string(it->second - 1);
    };
    std::vector<std::string> out;
    for (const std::string &c : calls) {
        std::string text, rest = c;
        std::smatch m;
        while (std::regex_search(rest, m, part)) {
            text += m.prefix().str() + rename(m[1].str(), m[2].str());
            rest = m.suffix().str();
        }
        text += rest;
        if (std::regex_match(text, m, numbered))
            text = m[1].str() + "(" + m[2].str() + " -> " +
                   rename(m[1].str() == "AddMesh" ? "mesh" : "exh", m[3].str()) + ")";
        else if (std::regex_match(text, m, mesh_use))
            text = m[1].str() + "(" + rename("mesh", m[2].str()) + "," + m[3].str();
        out.push_back(text);
    }
    return out;
}

class Rebuild : public ::testing::Test {
  protected:
    Rebuild() {
        const fs::path root_path(root.Path());
        fs::create_directories(root_path / "Meshes");
        fs::copy(kExamples / "Meshes" / "Tug", root_path / "Meshes" / "Tug",
                 fs::copy_options::recursive);
        // The first draft: a hull and its mass.
        root.Write(kDefinition,
                   "ClassName = Tug\nModule = hullwright\n[CONFIG]\nmeshname = Tug\\Hull\n"
                   "size = 3\nempty_mass = 900\n");
    }
    hwhost::Dialog *Open() {
        EXPECT_TRUE(hwhost::invoke_command("Hullwright editor"));
        auto dialogs = hwhost::open_dialogs();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    const std::string kDefinition = "Config/Vessels/Tug.cfg";
    TestRoot root{Reader::Real};
};

TEST_F(Rebuild, ARebuiltVesselEqualsAFreshOneOfTheEditedFile) {
    hwhost::Vessel *a = hwhost::create_vessel("A", "Tug");
    ASSERT_NE(a, nullptr) << LogText();
    ASSERT_EQ(a->empty_mass, 900);
    ASSERT_TRUE(a->thrusters.empty());
    hwhost::Dialog *d = Open();
    ASSERT_NE(d, nullptr);
    root.Write(kDefinition, ReadText(kExamples / "Config" / "Vessels" / "Tug.cfg"));

    hwhost::clear_journal();
    EXPECT_EQ(hwhost::press_control(d->hwnd, 1004), 1);
    std::vector<std::string> rebuilt;
    bool building = false;  // the teardown comes first: Del... and Clear... calls
    for (const std::string &c : CallsOf("A")) {
        building = building || (c.rfind("Del", 0) != 0 && c.rfind("Clear", 0) != 0);
        if (building) rebuilt.push_back(c);
    }
    hwhost::clear_journal();
    hwhost::Vessel *b = hwhost::create_vessel("B", "Tug");
    ASSERT_NE(b, nullptr);
    const std::vector<std::string> fresh = CallsOf("B", "clbkSetClassCaps");
    ASSERT_GT(fresh.size(), 40u);
    EXPECT_EQ(Normalised(rebuilt), Normalised(fresh));

    // And the world holds the same vessel twice.
    EXPECT_EQ(a->empty_mass, 4200 + 350 + 300);  // the hull and its two payloads
    EXPECT_EQ(b->empty_mass, a->empty_mass);
    EXPECT_EQ(a->thrusters.size(), b->thrusters.size());
    for (size_t i = 0; i < a->thrusters.size() && i < b->thrusters.size(); ++i) {
        EXPECT_EQ(a->thrusters[i]->pos.z, b->thrusters[i]->pos.z) << i;
        EXPECT_EQ(a->thrusters[i]->maxth, b->thrusters[i]->maxth) << i;
    }
    EXPECT_EQ(a->exhausts.size(), b->exhausts.size());
    EXPECT_EQ(a->meshes.size(), 5u);  // hull, cockpit and the payloads' three
    EXPECT_EQ(b->meshes.size(), 5u);
    EXPECT_EQ(a->docks.size(), 1u);  // the old docks went with the teardown
    EXPECT_EQ(a->attachments.size(), 3u);
    EXPECT_EQ(a->airfoils.size(), b->airfoils.size());
    EXPECT_EQ(a->control_surfaces.size(), b->control_surfaces.size());
    EXPECT_EQ(a->drag_elements.size(), b->drag_elements.size());
    EXPECT_EQ(a->touchdown[0].y, -1.6);
    EXPECT_TRUE(d->open);
}

// An author's editor may remove the file while saving, or it may stop being
// a file: the vessel gets the reader's start values and the run goes on.
TEST_F(Rebuild, AfterTheFileBecameUnreadableTheVesselHasStartValues) {
    root.Write(kDefinition, ReadText(kExamples / "Config" / "Vessels" / "Tug.cfg"));
    const struct {
        const char *what;
        void (*spoil)(const fs::path &);
    } cases[] = {
        {"removed", [](const fs::path &p) { fs::remove(p); }},
        {"a folder now",
         [](const fs::path &p) {
             fs::remove(p);
             fs::create_directory(p);
         }},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        root.Write(kDefinition, ReadText(kExamples / "Config" / "Vessels" / "Tug.cfg"));
        const std::string name = "T" + std::to_string(n++);
        hwhost::Vessel *v = hwhost::create_vessel(name, "Tug");
        ASSERT_NE(v, nullptr);
        hwhost::set_focus(v);
        ASSERT_FALSE(v->thrusters.empty());
        hwhost::Dialog *d = Open();
        ASSERT_NE(d, nullptr);
        const fs::path file = fs::path(root.Path()) / kDefinition;
        c.spoil(file);
        size_t log_before = hwhost::log_lines().size();
        EXPECT_EQ(hwhost::press_control(d->hwnd, 1004), 1);
        EXPECT_TRUE(v->thrusters.empty());
        EXPECT_TRUE(v->propellants.empty());
        EXPECT_TRUE(v->meshes.empty());
        EXPECT_TRUE(v->docks.empty());
        EXPECT_TRUE(v->attachments.empty());
        EXPECT_TRUE(v->airfoils.empty());
        EXPECT_EQ(v->empty_mass, 1000);   // the reader's start value
        EXPECT_EQ(v->touchdown[0].z, 1);  // the start touchdown set (0, 0, 1) ...
        EXPECT_EQ(v->touchdown[1].x, -1);
        ASSERT_EQ(hwhost::log_lines().size(), log_before + 1);
        EXPECT_NE(hwhost::log_lines().back().find("Rebuild of " + name), std::string::npos)
            << hwhost::log_lines().back();
        // The vessel runs on.
        hwhost::step(0.1);
        EXPECT_EQ(hwhost::find_vessel(name), v);
        hwhost::press_control(d->hwnd, 2);
        fs::remove_all(file);
    }
}

}  // namespace
