// A build-side overview of all the art for people to look at: the three
// sheets enlarged, and every picture with sprites placed as the game shows
// them (battle rows, the map's icons and list panel, the title logo).
#pragma once

#include <array>

#include "assets/art/image.h"

namespace art {

struct Artwork {
    Image characters;
    Image shots;
    Image objects;
    std::array<Image, 8> backgrounds;
    Image map;
    Image title;
    Image victory;
    Image peace;
};

Image DrawContactSheet(const Artwork& art);

}  // namespace art
