#include "definition_path.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "hullwright.h"
#include "platform/paths.h"
#include "text_format.h"

namespace {
const char kVoidhullPrefix[] = "voidhull\\voidhull";
// The trailing backslash is needed: the candidates join directory and class name with no separator
// of their own.
const char kDefaultConfigDir[] = ".\\Config\\";
// Texts the simulator takes as `char *` are arrays of their own.
char kConfigDirItem[] = "ConfigDir";
}  // namespace

std::string ClassNameCopy(const char *className) {
    // A null name becomes an empty string, because std::string must not be built from a null
    // pointer.
    std::string copy(className ? className : "");
    for (char &c : copy) c = c == '/' ? '\\' : hw::ascii_lower(c);
    return copy;
}

bool IsVoidhullFamily(const std::string &classCopy) {
    // sizeof counts the terminating null, so 17 characters are compared: "voidhull\voidhull3"
    // matches, while a shorter name such as "voidhull" does not.
    return classCopy.compare(0, sizeof kVoidhullPrefix - 1, kVoidhullPrefix) == 0;
}

std::string VoidhullDefinitionPath(const char *vesselName) {
    return FormatText(".\\Config\\Voidhull\\%s.ini", vesselName);
}

std::string CandidateA(const char *configDir, const std::string &classCopy) {
    return FormatText("%s%s.cfg", configDir, classCopy.c_str());
}

std::string CandidateB(const char *configDir, const std::string &classCopy) {
    return FormatText("%sVessels\\%s.cfg", configDir, classCopy.c_str());
}

std::string MissingDefinitionLine(const char *configDir, const std::string &classCopy) {
    return "abort: neither vessel configuration \"" + CandidateA(configDir, classCopy) +
           "\" nor \"" + CandidateB(configDir, classCopy) + "\" was found!";
}

std::string RebuildUnreadableLine(const char *vesselName, const char *configDir,
                                  const std::string &classCopy) {
    return std::string("Rebuild of ") + vesselName + ": neither vessel configuration \"" +
           CandidateA(configDir, classCopy) + "\" nor \"" + CandidateB(configDir, classCopy) +
           "\" can be read; the vessel has the definition's start values";
}

void CopyBounded(char *out, size_t size, const char *text) {
    if (size == 0) return;
    snprintf(out, size, "%s", text);
}

namespace {

bool CanOpen(const std::string &path) {
    // A file that exists but cannot be opened for reading counts as missing.
    FILE *f = hw::open_for_reading(path.c_str());
    if (!f) return false;
    fclose(f);
    return true;
}

}  // namespace

void Hullwright::LocateDefinition(std::string &path) {
    const std::string classCopy = ClassNameCopy(GetClassNameA());
    const char *vesselName = GetName();
    if (IsVoidhullFamily(classCopy)) {
        path = VoidhullDefinitionPath(vesselName);
        return;
    }
    // The host cuts an item's value to 255 characters, well inside configDir.
    FILEHANDLE cfg = oapiOpenFile("Orbiter.cfg", FILE_IN, ROOT);
    // The default covers both an unopened Orbiter.cfg and one without the item.
    if (!cfg || !oapiReadItem_string(cfg, kConfigDirItem, configDir))
        CopyBounded(configDir, sizeof configDir, kDefaultConfigDir);
    if (cfg) oapiCloseFile(cfg, FILE_IN);

    // Candidate A wins when both files exist.
    for (const std::string &candidate :
         {CandidateA(configDir, classCopy), CandidateB(configDir, classCopy)}) {
        if (CanOpen(candidate)) {
            // Remembered in definitionPath so that a later Rebuild still has a path to pass on if
            // the file has vanished.
            path = definitionPath = candidate;
            return;
        }
    }
    if (rebuilding) {
        // The reader finds nothing there either and delivers its start values.
        path = definitionPath;
        std::string line = RebuildUnreadableLine(vesselName, configDir, classCopy);
        oapiWriteLog(&line[0]);
        return;
    }
    std::string line = MissingDefinitionLine(configDir, classCopy);
    oapiWriteLog(&line[0]);
    exit(-1);
}
