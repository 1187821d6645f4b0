// Lays pictures out on texture pages.
#pragma once

#include "picture.h"

namespace atlas {

// Of a picture's top left pixel.
struct Place {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Atlas {
    std::vector<Bitmap> pages;
    std::vector<Place> places; // in the pictures' order
};

// Pages are at most 2048 pixels square and cropped to what is used; a large picture gets one of its own.
// Each picture's edge pixels are repeated twice all round, so that filtering never shows a seam.
Atlas pack(const std::vector<Picture>& pictures);

} // namespace atlas
