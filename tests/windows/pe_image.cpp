/*
 * Loads an image file into memory and follows its PE32 headers to the section table, then to the
 * export and import directories. The directories hold addresses relative to the image base, so the
 * sections must be collected first for file_offset to turn these into places in the file. Reads
 * beyond the end yield zero or end the text instead of failing. A failed header check returns
 * early with error set, and valid becomes true only at the end.
 */
#include "pe_image.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace hw_test {
namespace {

// Offsets of the PE32 format.
constexpr size_t kDosNewHeader = 0x3c;  // file offset of "PE\0\0"
constexpr size_t kCoffMachine = 4;      // from "PE\0\0"
constexpr size_t kCoffSections = 6;
constexpr size_t kCoffSymbols = 16;
constexpr size_t kCoffOptionalSize = 20;
constexpr size_t kOptional = 24;  // optional header, from "PE\0\0"
constexpr uint16_t kPe32Magic = 0x10b;
constexpr size_t kOptionalDirCount = 92;
constexpr size_t kOptionalDirs = 96;
constexpr size_t kSectionBytes = 40;
constexpr uint32_t kExportDir = 0;
constexpr uint32_t kImportDir = 1;

class Reader {
  public:
    explicit Reader(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    bool has(size_t off, size_t n) const {
        // Written as a subtraction because off + n could wrap around for a huge offset taken from
        // the file.
        return off <= bytes_.size() && n <= bytes_.size() - off;
    }

    template <typename T>
    T at(size_t off) const {
        T v{};
        // Copies the bytes as they lie, so the file's little-endian fields need a little-endian
        // host; alignment does not matter.
        if (has(off, sizeof v)) std::memcpy(&v, bytes_.data() + off, sizeof v);
        return v;
    }

    std::string text_at(size_t off) const {
        std::string s;
        while (has(off, 1) && bytes_[off]) s += char(bytes_[off++]);
        return s;
    }

    size_t size() const { return bytes_.size(); }

  private:
    std::vector<unsigned char> bytes_;
};

struct Section {
    uint32_t rva, virtual_size, raw_offset, raw_size;
};

// File offset of an address relative to the image base; 0 when no section
// holds it (offset 0 is the DOS header, never the target of an RVA).
size_t file_offset(const std::vector<Section> &sections, uint32_t rva) {
    for (const Section &s : sections) {
        // Either size can be the larger: raw data is padded to the file alignment, while
        // zero-filled data takes no room in the file.
        const uint32_t span = s.virtual_size > s.raw_size ? s.virtual_size : s.raw_size;
        // With a section at RVA 0x2000 and raw offset 0x600, RVA 0x2010 gives 0x610.
        if (rva >= s.rva && rva - s.rva < span) return s.raw_offset + (rva - s.rva);
    }
    return 0;
}

}  // namespace

PeImage read_pe_image(const std::string &path) {
    PeImage image;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        image.error = "cannot open " + path;
        return image;
    }
    const Reader r(std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {}));
    if (r.at<uint16_t>(0) != 0x5a4d) {
        image.error = "no MZ header";
        return image;
    }
    const size_t pe = r.at<uint32_t>(kDosNewHeader);
    if (!r.has(pe, kOptional) || r.at<uint32_t>(pe) != 0x00004550) {
        image.error = "no PE header";
        return image;
    }
    image.machine = r.at<uint16_t>(pe + kCoffMachine);
    image.coff_symbols = r.at<uint32_t>(pe + kCoffSymbols);
    const size_t optional = pe + kOptional;
    if (r.at<uint16_t>(optional) != kPe32Magic) {
        image.error = "not a PE32 (32-bit) image";
        return image;
    }
    const uint32_t dir_count = r.at<uint32_t>(optional + kOptionalDirCount);
    auto dir_rva = [&](uint32_t dir) {
        // A directory entry is 8 bytes with the RVA first; an index beyond the count reads as 0,
        // meaning absent.
        return dir < dir_count ? r.at<uint32_t>(optional + kOptionalDirs + 8 * dir) : 0u;
    };

    std::vector<Section> sections;
    // The section table follows the optional header, whose size the COFF header states.
    const size_t first = optional + r.at<uint16_t>(pe + kCoffOptionalSize);
    for (uint16_t i = 0; i < r.at<uint16_t>(pe + kCoffSections); ++i) {
        const size_t s = first + i * kSectionBytes;
        sections.push_back({r.at<uint32_t>(s + 12), r.at<uint32_t>(s + 8), r.at<uint32_t>(s + 20),
                            r.at<uint32_t>(s + 16)});
        std::string name;
        // A name of exactly eight characters has no NUL, so the length limit ends it.
        for (size_t c = 0; c < 8 && r.has(s + c, 1) && r.at<char>(s + c); ++c)
            name += r.at<char>(s + c);
        image.sections.push_back(name);
    }

    if (const uint32_t rva = dir_rva(kExportDir)) {
        const size_t dir = file_offset(sections, rva);
        // Counts functions, not names: one exported by ordinal alone raises this number but adds
        // nothing to exports.
        image.export_functions = r.at<uint32_t>(dir + 20);
        const uint32_t names = r.at<uint32_t>(dir + 24);
        const size_t name_table = file_offset(sections, r.at<uint32_t>(dir + 32));
        for (uint32_t i = 0; i < names && name_table; ++i)
            image.exports.push_back(
                r.text_at(file_offset(sections, r.at<uint32_t>(name_table + 4 * i))));
    }
    if (const uint32_t rva = dir_rva(kImportDir)) {
        // Descriptors of 20 bytes, the DLL name's RVA at 12, ended by a zero one.
        for (size_t d = file_offset(sections, rva); d && r.has(d, 20); d += 20) {
            const uint32_t name = r.at<uint32_t>(d + 12);
            if (!name) break;
            image.imports.push_back(r.text_at(file_offset(sections, name)));
        }
    }
    image.valid = true;
    return image;
}

}  // namespace hw_test
