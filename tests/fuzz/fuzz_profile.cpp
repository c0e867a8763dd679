// The profile-string call on an arbitrary file, section and key, with every
// buffer size from 1 to 300: a small buffer gets the large buffer's answer
// cut to fit (a value to size - 1 characters; a list to size - 2 and two
// NULs), and nothing is written past the buffer.
#include <cstring>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "platform/win.h"

namespace {

// The input: a mode byte, then the section and key lines, then the file.
struct Call {
    bool section, key;
    std::string section_name, key_name, fallback;
};

std::string take_line(const uint8_t *&data, size_t &size) {
    const uint8_t *nl = static_cast<const uint8_t *>(std::memchr(data, '\n', size));
    size_t n = nl ? size_t(nl - data) : size;
    std::string line(reinterpret_cast<const char *>(data), n);
    size_t used = nl ? n + 1 : n;
    data += used;
    size -= used;
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    Call c;
    c.section = (data[0] & 1) != 0;
    c.key = (data[0] & 2) != 0;
    ++data, --size;
    c.section_name = take_line(data, size);
    c.key_name = take_line(data, size);
    c.fallback = take_line(data, size);
    const std::string path = fuzz::scratch_dir() + "/profile.ini";
    fuzz::write_file(path, data, size);

    const bool list = !c.section || !c.key;
    const DWORD large_size = 1 << 16;
    std::unique_ptr<char[]> large(new char[large_size]);
    auto ask = [&](char *out, DWORD n) {
        return GetPrivateProfileStringA(c.section ? c.section_name.c_str() : nullptr,
                                        c.key ? c.key_name.c_str() : nullptr, c.fallback.c_str(),
                                        out, n, path.c_str());
    };
    const DWORD whole = ask(large.get(), large_size);
    if (whole >= large_size - 2) return 0;  // an answer even the large buffer cuts
    for (DWORD n = 1; n <= 300; ++n) {
        std::unique_ptr<char[]> small(new char[n]);  // exact size: an overrun is seen
        DWORD got = ask(small.get(), n);
        DWORD fits = list ? (whole + 1 <= n ? whole : (n >= 2 ? n - 2 : 0))
                          : (whole < n - 1 ? whole : n - 1);
        if (got != fits) fuzz::broken("a small buffer's length is not the cut answer's");
        if (std::memcmp(small.get(), large.get(), got) != 0)
            fuzz::broken("a small buffer's text is not the large one's start");
        if (small[got] != '\0') fuzz::broken("the answer is not terminated");
        if (list && got != whole && n >= 2 && small[n - 1] != '\0')
            fuzz::broken("a cut list does not end in two NULs");
    }
    return 0;
}
