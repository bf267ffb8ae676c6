// Stand-ins for the screens, weak so that the real ones win wherever they
// are linked: these tests start the library only to hear its sound.
#include "platform/graphics/screens.h"

namespace kel::graphics {
__attribute__((weak)) bool InitScreens(int width, int height) { return width > 0 && height > 0; }
__attribute__((weak)) void ShutdownScreens() {}
}  // namespace kel::graphics
