// The graphic handles: each names a rectangle of a shared picture.
#ifndef KELMARIS_PLATFORM_GRAPHICS_GRAPHIC_TABLE_H
#define KELMARIS_PLATFORM_GRAPHICS_GRAPHIC_TABLE_H

#include <memory>

#include "platform/graphics/picture.h"

namespace kel::graphics {

struct Graphic {
    std::shared_ptr<Picture> picture;
    SDL_Rect area;  // inside the picture
};

// Null for a handle that names no graphic.
Graphic* FindGraphic(int handle);
// A new handle, never one given out before.
int AddGraphic(Graphic graphic);
bool RemoveGraphic(int handle);
void RemoveAllGraphics();

}  // namespace kel::graphics

#endif
