/*
 * Keeps one colour key for the whole program, as a plain global without locking.
 */
#include "platform/graphics/transparent_colour.h"

#include "platform/library/forced_failures.h"
#include "platform/platform.h"

namespace kel::graphics {
namespace {

uint32_t g_transparentColour = 0;

}  // namespace

uint32_t TransparentColour() { return g_transparentColour; }

void ResetTransparentColour() { g_transparentColour = 0; }

}  // namespace kel::graphics

int SetTransparentColor(int r, int g, int b) {
    // A forced failure returns before the assignment, so the previous key stays.
    if (kel::library::FailureForced("SetTransparentColor")) return -1;
    kel::graphics::g_transparentColour = GetColorValue(r, g, b);
    return 0;
}
