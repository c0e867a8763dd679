#include "definition_values.h"

#include <stdio.h>

#include "platform/win.h"

std::string DefinitionValue(const char *section, const char *key, const char *fallback,
                            const char *path) {
    char buffer[4096];
    const DWORD n = GetPrivateProfileStringA(section, key, fallback ? fallback : "", buffer,
                                             sizeof buffer, path);
    return std::string(buffer, n < sizeof buffer ? n : sizeof buffer - 1);
}

VECTOR3 VectorValue(const char *text) {
    double x = 0, y = 0, z = 0;
    // A piece that holds fewer than three numbers keeps the rest at 0.
    sscanf(text, "(%lf,%lf,%lf)", &x, &y, &z);
    return VECTOR3{x, y, z};
}
