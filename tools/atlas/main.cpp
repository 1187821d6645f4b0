// Turns a folder's SVG pictures into texture pages and their index. See docs/authoring-assets.md.
#include "output.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) try {
    if (argc < 3) {
        std::fputs("Usage: swordward-atlas PICTURE.svg... OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    std::vector<atlas::Picture> pictures;
    for (int i = 1; i < argc - 1; ++i)
        pictures.push_back(atlas::loadPicture(argv[i]));
    atlas::write(pictures, atlas::pack(pictures), argv[argc - 1]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
