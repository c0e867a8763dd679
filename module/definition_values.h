// Values of the definition file's [PAYLOAD_n] and [UMMU] sections, which the
// module reads itself through the platform's profile-string call (the reader
// does not know these sections).
#ifndef HULLWRIGHT_DEFINITION_VALUES_H
#define HULLWRIGHT_DEFINITION_VALUES_H

#include <string>

#include "orbiter_api.h"

// The value text of key in section of the file at path, or fallback when the
// key or the section is absent (null fallback: empty); at most 4095
// characters, as the call's 4096-byte buffer holds.
std::string DefinitionValue(const char *section, const char *key, const char *fallback,
                            const char *path);

// A vector written "(x,y,z)"; numbers that cannot be read stay 0.
VECTOR3 VectorValue(const char *text);

#endif
