// Writes 32-bit x8r8g8b8 pixels as an RGB PNG file: the whole file, or, when that fails,
// none at all (false).
#pragma once

#include <cstdint>
#include <string>

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height, int strideBytes);
