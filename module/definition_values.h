// Values of the definition file's [PAYLOAD_n] and [UMMU] sections, which the
// module reads itself through the platform's profile-string call (the reader
// does not know these sections).
#ifndef HULLWRIGHT_DEFINITION_VALUES_H
#define HULLWRIGHT_DEFINITION_VALUES_H

#include <string>

#include "orbiter_api.h"
#include "platform/profile.h"

// The definition file, read once for all the values that one LoadDefinition
// asks for (the call would read the whole file again for each of them).
class DefinitionFile {
  public:
    explicit DefinitionFile(const char *path) : profile(hw_profile_open(path)) {}
    ~DefinitionFile() { hw_profile_close(profile); }
    DefinitionFile(const DefinitionFile &) = delete;
    DefinitionFile &operator=(const DefinitionFile &) = delete;

    // The value text of key in section, or fallback when the key or the
    // section is absent (null fallback: empty); at most 4095 characters, as
    // the call's 4096-byte buffer holds.
    std::string Value(const char *section, const char *key, const char *fallback) const;

  private:
    hw_profile *profile;
};

// A vector written "(x,y,z)"; numbers that cannot be read stay 0.
VECTOR3 VectorValue(const std::string &text);

#endif
