#include "definition_values.h"

#include <stdio.h>

std::string DefinitionFile::Value(const char *section, const char *key,
                                  const char *fallback) const {
    char buffer[4096];
    const DWORD n =
        hw_profile_string(profile, section, key, fallback ? fallback : "", buffer, sizeof buffer);
    return std::string(buffer, n < sizeof buffer ? n : sizeof buffer - 1);
}

VECTOR3 VectorValue(const std::string &text) {
    double x = 0, y = 0, z = 0;
    // A piece that holds fewer than three numbers keeps the rest at 0.
    sscanf(text.c_str(), "(%lf,%lf,%lf)", &x, &y, &z);
    return VECTOR3{x, y, z};
}
