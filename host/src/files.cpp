// oapiOpenFile and the item reading of configuration files.
#include <cstdio>
#include <cstring>

#include "handles.h"
#include "platform/ascii.h"
#include "platform/paths.h"
#include "platform/read_file.h"
#include "platform/write_file.h"
#include "trim_case.h"

namespace hwhost {

namespace {

// Folders of the PathRoot values, below the simulator root.
const char *const kRootFolders[] = {
    "", "Config\\", "Scenarios\\", "Textures\\", "Textures2\\", "Meshes\\", "Modules\\"};

// The value of "item = value" in a configuration file, or null when absent.
const std::string *find_item(HostFile *f, const char *item, std::string &value) {
    if (!f || !item) return nullptr;
    // The first matching line wins, so a later duplicate of an item is ignored. Lines without "="
    // are skipped.
    for (const std::string &line : f->lines) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (same_text(trim(line.substr(0, eq)), item)) {
            // The split is at the first "=", so "Name = a=b" gives the value "a=b". The result
            // points to the caller's string and lives as long as that does.
            value = trim(line.substr(eq + 1));
            return &value;
        }
    }
    return nullptr;
}

}  // namespace

bool read_lines(const std::string &path, std::vector<std::string> &lines, hw::ReadResult *why) {
    std::string text;
    hw::ReadResult r = hw::read_bounded(path.c_str(), text);
    if (why) *why = r;
    if (r != hw::ReadResult::ok) return false;
    // A UTF-8 byte order mark (an editor's, not the file's text) is skipped.
    size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (pos < text.size()) lines.emplace_back(hw::next_text_line(text, pos));
    return true;
}

// Touches nothing on disk: it only adds a record, which the world's list owns. The pointer serves
// until close_host_file takes the record out of that list.
HostFile *open_host_file(HostFile::Kind kind, const std::string &path) {
    auto f = std::make_unique<HostFile>();
    f->kind = kind;
    f->path = path;
    world().files.push_back(std::move(f));
    return world().files.back().get();
}

HostFile *host_file(FILEHANDLE h) {
    return find_part(world().files, h);
}

void close_host_file(HostFile *f) {
    if (f && f->kind == HostFile::PLAIN_OUT) {
        std::string error;
        if (!hw::write_whole_file(f->path, f->text, error)) write_log(error);
    }
    erase_part(world().files, file_handle(f), world().retired);
}

}  // namespace hwhost

using namespace hwhost;

OAPIFUNC FILEHANDLE oapiOpenFile(const char *fname, FileAccessMode mode, PathRoot root) {
    // A root outside the range falls back to ROOT, the empty folder name, so the index stays
    // inside kRootFolders. The table must keep the order of the PathRoot values.
    int r = root >= ROOT && root <= MODULES ? root : ROOT;
    std::string path =
        hw::resolve_path((std::string(kRootFolders[r]) + (fname ? fname : "")).c_str());
    HostFile *f = nullptr;
    if (mode == FILE_OUT || mode == FILE_APP) {
        f = open_host_file(HostFile::PLAIN_OUT, path);
        // Closing rewrites the whole file, so appending has to load the old text first. Each old
        // line gets a newline, so that new items start on a line of their own even if the file
        // ended without one. A file that cannot be read starts empty.
        if (mode == FILE_APP) {
            std::vector<std::string> old;
            if (read_lines(path, old))
                for (const std::string &l : old) f->text += l + "\n";
        }
    } else {
        // Every other mode reads. The file is loaded whole before a record is made, so a failed
        // read returns null and leaves no record behind, while the output modes get a record
        // without the file having to exist.
        std::vector<std::string> lines;
        if (read_lines(path, lines)) {
            f = open_host_file(HostFile::CONFIG_IN, path);
            f->lines = std::move(lines);
        }
    }
    HW_NOTE(nullptr, "oapiOpenFile", "\"%s\", %d, %d -> %s", fname ? fname : "",
            static_cast<int>(mode), static_cast<int>(root), f ? "file" : "null");
    return file_handle(f);
}

OAPIFUNC void oapiCloseFile(FILEHANDLE f, FileAccessMode mode) {
    HostFile *hf = host_file(f);
    HW_NOTE(nullptr, "oapiCloseFile", "%s, %d", hf ? "file" : "unknown", static_cast<int>(mode));
    // Only the kinds that oapiOpenFile creates are closed here; a scenario handle passed in stays
    // open. The mode is just noted in the journal, as the record's kind decides what closing does.
    if (hf && (hf->kind == HostFile::CONFIG_IN || hf->kind == HostFile::PLAIN_OUT))
        close_host_file(hf);
}

// The call has no size argument: the value is cut to 255 characters, the
// length of the host's item lines, so that no caller's buffer of that size overflows.
OAPIFUNC bool oapiReadItem_string(FILEHANDLE f, char *item, char *string) {
    std::string value;
    bool found = string && find_item(host_file(f), item, value);
    HW_NOTE(nullptr, "oapiReadItem_string", "\"%s\" -> %s", item ? item : "",
            found ? ("\"" + value + "\"").c_str() : "absent");
    if (!found) return false;
    // With the terminator this fills at most 256 bytes: a value of 300 characters is copied up to
    // index 254 and the zero goes to index 255.
    size_t n = value.size() < 255 ? value.size() : 255;
    std::memcpy(string, value.data(), n);
    string[n] = '\0';
    return true;
}

OAPIFUNC bool oapiReadItem_float(FILEHANDLE f, char *item, double &d) {
    std::string value;
    // The number is taken from the start of the value and what follows is ignored, so "12.5 m"
    // reads as 12.5. If the item is absent or does not start with a number, d keeps the caller's
    // value.
    bool found = find_item(host_file(f), item, value) && std::sscanf(value.c_str(), "%lf", &d) == 1;
    HW_NOTE(nullptr, "oapiReadItem_float", "\"%s\" -> %s", item ? item : "",
            found ? "found" : "absent");
    return found;
}

OAPIFUNC bool oapiReadItem_int(FILEHANDLE f, char *item, int &i) {
    std::string value;
    // Reading stops at the first character that is not a decimal digit, so "3.7" gives 3 and still
    // counts as found.
    bool found = find_item(host_file(f), item, value) && std::sscanf(value.c_str(), "%d", &i) == 1;
    HW_NOTE(nullptr, "oapiReadItem_int", "\"%s\" -> %s", item ? item : "",
            found ? "found" : "absent");
    return found;
}

OAPIFUNC void oapiWriteItem_string(FILEHANDLE f, char *item, char *string) {
    HostFile *hf = host_file(f);
    HW_NOTE(nullptr, "oapiWriteItem_string", "\"%s\", \"%s\"", item ? item : "",
            string ? string : "");
    // Adds to the text held in memory, which close_host_file writes out. Files of other kinds are
    // left alone, and a null item or string is written as empty text.
    if (hf && hf->kind == HostFile::PLAIN_OUT)
        hf->text += std::string(item ? item : "") + " = " + (string ? string : "") + "\n";
}
