// Paths as Windows finds them. Definition files and module names are written
// on Windows: backslashes, and any letter case. On POSIX each path is mapped
// (backslash to slash) and every component that does not exist under its exact
// name is looked up without regard to ASCII letter case. On Windows paths are
// used unchanged.
#ifndef HW_PLATFORM_PATHS_H
#define HW_PLATFORM_PATHS_H

#include <cstdio>
#include <string>

namespace hw {

// The path of the existing file system entry that `path` names, or, when no
// entry matches, the mapped text (backslashes turned into slashes, with every
// component that could be resolved in its real letter case).
std::string resolve_path(const char *path);

// A definition path without its leading "/" ("/Config/x.ini" is
// "Config/x.ini"): on Windows always; on POSIX, where "/" also begins the
// absolute paths our tools hand over, only when the relative form names a
// file. A pointer into `path` (null stays null).
const char *strip_leading_slash(const char *path);

// True when `name`, taken relative to a folder, names something inside that
// folder: it is not absolute (no leading "/" or "\", no drive "C:") and no
// ".." climbs above its start. Names of vessel classes and modules that leave
// their folders are refused with this.
bool stays_inside(const std::string &name);

// True when `path` names an existing entry (of any kind).
bool path_exists(const char *path);

// True when `path` names an existing directory.
bool is_directory(const char *path);

// True when `path` names an existing entry that is not a directory (one look
// at the entry, where path_exists and is_directory would take two).
bool is_file(const char *path);

// True when `path` names an existing regular file (not a folder, device,
// pipe or socket).
bool is_regular_file(const char *path);

// Opens the file that `path` names for reading, in binary mode; null when it
// cannot be opened (missing, no permission) or is not a regular file (a
// folder, a device such as /dev/zero, a pipe: none of them is ever waited on).
std::FILE *open_for_reading(const char *path);

}  // namespace hw

#endif  // HW_PLATFORM_PATHS_H
