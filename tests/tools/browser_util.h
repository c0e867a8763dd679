// Helpers of the tests that open pages in headless Chromium: finding the
// browser and reading its screenshots.
#ifndef TOOLS_TESTS_BROWSER_UTIL_H
#define TOOLS_TESTS_BROWSER_UTIL_H

#include <string>
#include <vector>

// The Chromium command on PATH, or "" when there is none.
std::string Chromium();

struct Picture {
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // The pixel nearest (x, y), or null outside the picture.
    const unsigned char *At(double x, double y) const;
};

bool ReadPng(const std::string &path, Picture &p);

#endif  // TOOLS_TESTS_BROWSER_UTIL_H
