// The mesh reader: what a file in the simulator's text format gives, the
// faults it names with their line, and the registry's handling of them.
#include <cmath>
#include <cstring>

#include "host_fixture.h"
#include "hwhost/mesh.h"

using namespace hwhost;

namespace {

bool parse(const std::string &text, MeshData &m, MeshError *err = nullptr) {
    return parse_mesh(text.data(), text.size(), "t.msh", m, err);
}

void expect_vertex(const MeshVertex &v, float x, float y, float z, float nx, float ny, float nz,
                   float tu, float tv) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_NEAR(v.nx, nx, 1e-6);
    EXPECT_NEAR(v.ny, ny, 1e-6);
    EXPECT_NEAR(v.nz, nz, 1e-6);
    EXPECT_FLOAT_EQ(v.u, tu);
    EXPECT_FLOAT_EQ(v.v, tv);
}

// Every feature of the format at once, written as real files write it.
const char kFull[] =
    "MSHX1\r\n"
    "; made by hand\r\n"
    "STATICMESH\r\n"
    "GROUPS 4\r\n"
    "label Wing ; any letter case\r\n"
    "MATERIAL 2\r\n"
    "TEXTURE 1\r\n"
    "FLAG 0x5\r\n"
    "TEXWRAP UV\r\n"
    "ZBIAS 2\r\n"
    "; a comment among the header lines\r\n"
    "GEOM 3 1 ; 00 Wing\r\n"
    "0 0 0 0 1 0 0.25 0.75\r\n"
    "1 0 0 0 1 0\r\n"
    "+2 -1.5e1 3.5\r\n"
    "0 1 2\r\n"
    "LABEL Empty\r\n"
    "GEOM 0 0\r\n"
    "NONORMAL\r\n"
    "FLIP\r\n"
    "GEOM 3 1\r\n"
    "0 0 0 0.5 0.5\r\n"
    "1 0 0 1 0\r\n"
    "0 1 0 0 1\r\n"
    "0 1 2\r\n"
    "MATERIAL 1\r\n"
    "GEOM 5 2\r\n"  // a corner: 90 degrees of one face, 45 of the other
    "0 0 0\r\n"
    "1 0 0\r\n"
    "0 1 0\r\n"
    "0 0 1\r\n"
    "0 1 1\r\n"
    "0 2 1\r\n"
    "0 3 4\r\n"
    "MATERIALS 2\r\n"
    "white\r\n"
    "gold\r\n"
    "MATERIAL white\r\n"
    "1 1 1 1\r\n"
    "0.5 0.5 0.5 1\r\n"
    "0.1 0.2 0.3 1 20\r\n"
    "0 0 0 1\r\n"
    "MATERIAL gold\r\n"
    "1 0.8 0 1\r\n"
    "1 0.8 0 1\r\n"
    "0 0 0 1\r\n"
    "0 0 0 0.5\r\n"
    "TEXTURES 1\r\n"
    "Tug\\hull.dds D\r\n";

TEST(MeshRead, ReadsEveryPartOfTheFormat) {
    MeshData m;
    MeshError err;
    ASSERT_TRUE(parse(kFull, m, &err)) << err.text();
    EXPECT_TRUE(m.is_static);
    ASSERT_EQ(m.groups.size(), 3u);   // the empty group is dropped ...
    ASSERT_EQ(m.dropped.size(), 1u);  // ... and noted, with its number in the file
    EXPECT_EQ(m.dropped[0].file_number, 1);
    EXPECT_EQ(m.dropped[0].line, 18);
    EXPECT_EQ(m.dropped[0].label, "Empty");

    const MeshGroup &wing = m.groups[0];
    EXPECT_EQ(wing.label, "Wing ; any letter case");
    EXPECT_EQ(wing.material, 2);
    EXPECT_EQ(wing.texture, 1);
    EXPECT_EQ(wing.flags, unsigned(MESHGRP_NOSHADOW | MESHGRP_UNLIT));
    EXPECT_EQ(wing.texwrap, 3u);
    EXPECT_EQ(wing.zbias, 2);
    EXPECT_EQ(wing.line, 12);
    ASSERT_EQ(wing.vertices.size(), 3u);
    expect_vertex(wing.vertices[0], 0, 0, 0, 0, 1, 0, 0.25f, 0.75f);
    expect_vertex(wing.vertices[1], 1, 0, 0, 0, 1, 0, 0, 0);
    // Only three numbers: the normal comes from the face, (1,0,0) x (2,-15,3.5).
    const MeshVertex &w2 = wing.vertices[2];
    EXPECT_FLOAT_EQ(w2.x, 2);
    EXPECT_FLOAT_EQ(w2.y, -15);
    EXPECT_NEAR(w2.ny, -3.5 / std::sqrt(3.5 * 3.5 + 225), 1e-6);
    EXPECT_NEAR(w2.nz, -15 / std::sqrt(3.5 * 3.5 + 225), 1e-6);
    EXPECT_EQ(wing.indices, (std::vector<uint16_t>{0, 1, 2}));

    // NONORMAL: x y z u v; FLIP turns the triangle; material and texture carry over.
    const MeshGroup &flat = m.groups[1];
    EXPECT_TRUE(flat.nonormal);
    EXPECT_EQ(flat.material, 2);
    EXPECT_EQ(flat.texture, 1);
    EXPECT_EQ(flat.flags, 0u);
    EXPECT_EQ(flat.indices, (std::vector<uint16_t>{0, 2, 1}));
    expect_vertex(flat.vertices[0], 0, 0, 0, 0, 0, -1, 0.5f, 0.5f);  // seen from -z after FLIP
    expect_vertex(flat.vertices[2], 0, 1, 0, 0, 0, -1, 0, 1);

    // Angle-weighted: the corner vertex sums 90 degrees of -z and 45 degrees of -x.
    const MeshGroup &corner = m.groups[2];
    EXPECT_EQ(corner.material, 1);
    expect_vertex(corner.vertices[0], 0, 0, 0, -1 / std::sqrt(5.0f), 0, -2 / std::sqrt(5.0f), 0, 0);
    expect_vertex(corner.vertices[1], 1, 0, 0, 0, 0, -1, 0, 0);
    expect_vertex(corner.vertices[3], 0, 0, 1, -1, 0, 0, 0, 0);

    ASSERT_EQ(m.materials.size(), 2u);
    EXPECT_EQ(m.materials[1].name, "gold");
    EXPECT_FLOAT_EQ(m.materials[0].specular[2], 0.3f);
    EXPECT_FLOAT_EQ(m.materials[0].power, 20);
    EXPECT_FLOAT_EQ(m.materials[1].diffuse[1], 0.8f);
    EXPECT_FLOAT_EQ(m.materials[1].emissive[3], 0.5f);
    ASSERT_EQ(m.textures.size(), 1u);
    EXPECT_EQ(m.textures[0].name, "Tug\\hull.dds");
    EXPECT_TRUE(m.textures[0].uncompressed);
}

TEST(MeshRead, FaultsNameTheirLine) {
    const std::string head = "MSHX1\nGROUPS 1\n";
    const std::string tri = head + "GEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n";
    struct {
        std::string text;
        int line;
        const char *message;
    } rows[] = {
        {"MSHX1 \n", 1, "the first line must be MSHX1"},
        {"mshx1\nGROUPS 0\n", 1, "the first line must be MSHX1"},
        {"", 1, "the first line must be MSHX1"},
        {"MSHX1\nGROUP 2\n", 2, "no GROUPS line"},
        {"MSHX1\nGROUPS -1\n", 2, "GROUPS is not a count"},
        {"MSHX1\nGROUPS two\n", 2, "GROUPS is not a count"},
        {"MSHX1\nGROUPS 2\nGEOM 0 0\nLABEL b\n", 4,
         "the file ends where GEOM of group 1 should be"},
        {head + "GEOM 3\n", 3, "GEOM needs a vertex and a triangle count"},
        {head + "GEOM 70000 0\n", 3, "has 70000 vertices; 16-bit indices reach 65536"},
        {head + "GEOM 2 0\n0 0 0\n1 0\n", 5, "a vertex line needs x y z"},
        {head + "GEOM 2 0\n0 0 0\n1 0 zero\n", 5, "a vertex line needs x y z"},
        {head + "GEOM 2 0\n0 0 0\n", 4, "the file ends where a vertex line should be"},
        {head + "GEOM 60000 0\n0 0 0\n", 3, "the file is too short for 60000 vertices"},
        {tri + "0 1 3\n", 7, "index 3 is not one of the group's 3 vertices"},
        {tri + "0 -1 2\n", 7, "index -1 is not one of the group's 3 vertices"},
        {tri + "0 1\n", 7, "a triangle line needs three indices"},
        {tri, 6, "the file ends where a triangle line should be"},
        {head + "GEOM 3 2000000000\n0 0 0\n1 0 0\n0 1 0\n", 6,
         "too short for 2000000000 triangles"},
        {head + "FLAG zz\nGEOM 0 0\n", 3, "FLAG is not a hexadecimal number"},
        {head + "MATERIAL x\nGEOM 0 0\n", 3, "MATERIAL is not a count"},
        {tri + "0 1 2\nMATERIALS 1\nm\nMATERIAL m\n1 1 1\n", 11, "needs four numbers"},
        {tri + "0 1 2\nMATERIALS 1\nm\n", 9, "the file ends where the block of material \"m\""},
        {tri + "0 1 2\nTEXTURES 2\na.dds\n", 9, "the file ends where a texture name should be"},
    };
    for (const auto &r : rows) {
        MeshData m;
        MeshError err;
        EXPECT_FALSE(parse(r.text, m, &err)) << r.text;
        EXPECT_EQ(err.file, "t.msh");
        EXPECT_EQ(err.line, r.line) << r.text;
        EXPECT_NE(err.message.find(r.message), std::string::npos) << err.text();
    }
    MeshError err{"Meshes/a.msh", 12, "a vertex line needs x y z"};
    EXPECT_EQ(err.text(), "Meshes/a.msh:12: a vertex line needs x y z");
}

class MeshStoreTest : public HostTest {};

TEST_F(MeshStoreTest, AnUnreadableMeshIsLoggedWithItsLineAndHasNoGroups) {
    write("Meshes/Bad.msh", "MSHX1\nGROUPS 1\nGEOM 1 0\n1 2\n");
    MESHHANDLE h = oapiLoadMeshGlobal("bad");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(oapiMeshGroupCount(h), 0u);
    const Mesh *m = find_mesh("bad");
    EXPECT_TRUE(m->found);
#ifdef _WIN32
    // Windows opens the name as the module asked for it, in any letter case.
    EXPECT_EQ(m->error, "Meshes\\bad.msh:4: a vertex line needs x y z");
#else
    EXPECT_EQ(m->error, "Meshes/Bad.msh:4: a vertex line needs x y z");  // the file's own name
#endif
    EXPECT_EQ(log_lines().back(), "mesh not loaded: " + m->error);
    MeshError err;
    MeshData d;
    EXPECT_FALSE(read_mesh(root_ + "/Meshes/none.msh", d, &err));
    EXPECT_EQ(err.line, 0);
    EXPECT_EQ(err.message, "cannot open or read the file");
}

// The sample's meshes carry the groups its definition animates.
TEST(MeshRead, TheSampleMeshesHaveTheGroupsTheTugAnimates) {
    struct {
        const char *file;
        size_t groups;
        size_t group;
        const char *label;
    } rows[] = {{"Hull", 23, 4, "Right door fore"},
                {"Hull", 23, 13, "Ground stand socket"},
                {"Hull", 23, 22, "End effector"},
                {"Cockpit", 6, 5, "HUD glass"}};
    for (const auto &r : rows) {
        MeshData m;
        MeshError err;
        ASSERT_TRUE(
            read_mesh(std::string(HW_EXAMPLES_DIR "/Meshes/Tug/") + r.file + ".msh", m, &err))
            << err.text();
        EXPECT_EQ(m.groups.size(), r.groups);
        EXPECT_TRUE(m.dropped.empty());
        EXPECT_EQ(m.groups[r.group].label, r.label);
    }
}

}  // namespace
