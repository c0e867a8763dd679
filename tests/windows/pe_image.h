// What a Windows image file says about itself: its machine, the names it
// exports and the DLLs it imports, read from the file's own tables (not
// through the loader), so that the check sees exactly what ships.
#ifndef HW_TESTS_WINDOWS_PE_IMAGE_H
#define HW_TESTS_WINDOWS_PE_IMAGE_H

#include <cstdint>
#include <string>
#include <vector>

namespace hw_test {

struct PeImage {
    bool valid = false;                 // a readable PE32 image
    std::string error;                  // why not, when not valid
    uint16_t machine = 0;               // 0x14c: i386
    std::vector<std::string> exports;   // names of the export table, in table order
    uint32_t export_functions = 0;      // entries of the export address table
    std::vector<std::string> imports;   // DLL names of the import table
    uint32_t coff_symbols = 0;          // entries of the COFF symbol table (0: stripped)
    std::vector<std::string> sections;  // section names as the headers hold them ("/4":
                                        // a long name such as .debug_info)
};

PeImage read_pe_image(const std::string &path);

}  // namespace hw_test

#endif  // HW_TESTS_WINDOWS_PE_IMAGE_H
