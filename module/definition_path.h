// Where a vessel's definition file is: by the vessel's name for the voidhull
// class family, otherwise by the class name under the host's configuration
// directory.
#ifndef HULLWRIGHT_DEFINITION_PATH_H
#define HULLWRIGHT_DEFINITION_PATH_H

#include <string>

// The class name as the definition lookup uses it: ASCII letters in lower
// case, every '/' turned into '\'.
std::string ClassNameCopy(const char *className);

// True for the class family "voidhull\voidhull..." (payloads released as
// vessels of their own default to it).
bool IsVoidhullFamily(const std::string &classCopy);

// ".\Config\Voidhull\<vessel name>.ini"
std::string VoidhullDefinitionPath(const char *vesselName);

// Candidate A "<configDir><class>.cfg" and candidate B
// "<configDir>Vessels\<class>.cfg", tried in this order.
std::string CandidateA(const char *configDir, const std::string &classCopy);
std::string CandidateB(const char *configDir, const std::string &classCopy);

// The host log line written before the process ends when neither exists.
std::string MissingDefinitionLine(const char *configDir, const std::string &classCopy);

// The host log line of a Rebuild that finds no readable definition file.
std::string RebuildUnreadableLine(const char *vesselName, const char *configDir,
                                  const std::string &classCopy);

// Copies text into a buffer of `size` bytes, cut to fit, always terminated.
void CopyBounded(char *out, size_t size, const char *text);

#endif
