#include "browser_util.h"

#include <png.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

std::string Chromium() {
    for (const char *name : {"chromium", "chromium-browser"}) {
        std::string probe = std::string("command -v ") + name + " >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return name;
    }
    return "";
}

const unsigned char *Picture::At(double x, double y) const {
    unsigned px = unsigned(std::lround(x)), py = unsigned(std::lround(y));
    if (px >= width || py >= height) return nullptr;
    return &rgba[(size_t(py) * width + px) * 4];
}

bool ReadPng(const std::string &path, Picture &p) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    p.width = image.width;
    p.height = image.height;
    p.rgba.resize(PNG_IMAGE_SIZE(image));
    bool ok = png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}
