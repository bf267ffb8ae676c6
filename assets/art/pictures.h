// The full-screen pictures, each 320x240.
#pragma once

#include "assets/art/image.h"

namespace art {

Image DrawBackground(int number);  // battle backgrounds 1..8
Image DrawWorldMap();
Image DrawTitlePicture();
Image DrawVictoryPicture();  // the first ending
Image DrawPeacePicture();    // the last ending

}  // namespace art
