// Mesh files on arbitrary bytes: the text is parsed in memory and, written
// to a file, read through the bounded reader; both give the same result (the
// same fault, or the same groups, materials and textures).
#include <string>

#include "fuzz_support.h"
#include "hwhost/mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = fuzz::scratch_dir() + "/fuzz.msh";
    fuzz::write_file(path, data, size);
    hwhost::MeshData in_memory, from_file;
    hwhost::MeshError memory_error, file_error;
    const bool parsed = hwhost::parse_mesh(reinterpret_cast<const char *>(data), size, path,
                                           in_memory, &memory_error);
    const bool read = hwhost::read_mesh(path, from_file, &file_error);
    if (parsed != read) fuzz::broken("the file and its bytes read differently");
    if (!parsed) {
        if (memory_error.text() != file_error.text())
            fuzz::broken("the file and its bytes give different faults");
        return 0;
    }
    if (in_memory.groups.size() != from_file.groups.size() ||
        in_memory.materials.size() != from_file.materials.size() ||
        in_memory.textures.size() != from_file.textures.size() ||
        in_memory.is_static != from_file.is_static)
        fuzz::broken("the file and its bytes give different meshes");
    for (size_t g = 0; g < in_memory.groups.size(); ++g)
        if (in_memory.groups[g].vertices.size() != from_file.groups[g].vertices.size())
            fuzz::broken("a group of the file and of its bytes differ");
    return 0;
}
