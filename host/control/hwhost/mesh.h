// Meshes in the simulator's text format ("MSHX1"), as the host, hwsim and its
// tools read them: one reader, one in-memory form.
#ifndef HWHOST_MESH_H
#define HWHOST_MESH_H

#include <cstdint>
#include <string>
#include <vector>

#include "orbiter_api.h"

namespace hwhost {

// A vertex as the simulator's graphics keep it: position, normal, texture coordinates.
struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

// Group flags of the FLAG line.
enum MeshGroupFlag : unsigned {
    MESHGRP_NOSHADOW = 0x01,
    MESHGRP_HIDDEN = 0x02,
    MESHGRP_UNLIT = 0x04,
    MESHGRP_ADDITIVE = 0x08,
    MESHGRP_TEXALPHA = 0x10,
    MESHGRP_OIT = 0x20,
};

struct MeshGroup {
    std::string label;     // LABEL text, "" when none
    int material = 0;      // 1-based into materials, 0 the default white
    int texture = 0;       // 1-based into textures, 0 none
    unsigned flags = 0;    // MeshGroupFlag bits
    unsigned texwrap = 0;  // 1 U, 2 V
    int zbias = 0;
    bool nonormal = false;  // the file gave no normals (they were computed)
    bool flip = false;      // the file's triangles were turned (FLIP)
    int line = 0;           // the group's GEOM line
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  // three per triangle, visible side clockwise
};

// A group of the file that the simulator drops (no vertices or no triangles),
// which shifts the numbers of the groups after it.
struct DroppedGroup {
    int file_number;  // counted from 0 over every group of the file
    int line;         // its GEOM line
    std::string label;
};

struct MeshMaterial {
    std::string name;
    float diffuse[4], ambient[4], specular[4], emissive[4];  // RGBA
    float power;                                             // specular power
};

struct MeshTexture {
    std::string name;
    bool uncompressed;  // "D"
};

struct MeshData {
    bool is_static = false;         // a STATICMESH line before GROUPS
    std::vector<MeshGroup> groups;  // numbered as the simulator numbers them
    std::vector<DroppedGroup> dropped;
    std::vector<MeshMaterial> materials;
    std::vector<MeshTexture> textures;
};

struct OAPIFUNC MeshError {
    std::string file;
    int line = 0;  // 0: not tied to a line (the file cannot be read)
    std::string message;
    std::string text() const;  // "file:line: message"
};

// Reads a mesh from text; name is the file name the error carries. On a fault
// returns false, err (when given) says where and why, and out is unspecified.
OAPIFUNC bool parse_mesh(const char *text, size_t size, const std::string &name, MeshData &out,
                         MeshError *err);
// Reads a mesh file (a path as the platform layer resolves it).
OAPIFUNC bool read_mesh(const std::string &path, MeshData &out, MeshError *err);

}  // namespace hwhost

#endif  // HWHOST_MESH_H
