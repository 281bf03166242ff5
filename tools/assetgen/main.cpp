// varno-assetgen <folder>: draws the pictures, composes the clips and writes the cursor and
// icon that the resource script includes.
#include <cstdio>
#include <exception>

#include "AssetCatalogue.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        AssetCatalogue(argv[1]).WriteAll();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varno-assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
