// Stand-ins for the screens and the sound service, weak so that the real
// ones win wherever they are linked: these tests are about the library's
// start-up order, the clock and the input, not about drawing or mixing.
#include "platform/graphics/screens.h"
#include "platform/sound/sound_service.h"

namespace kel::graphics {
__attribute__((weak)) bool InitScreens(int width, int height) { return width > 0 && height > 0; }
__attribute__((weak)) void ShutdownScreens() {}
}  // namespace kel::graphics

namespace kel::sound {
__attribute__((weak)) void Init() {}
__attribute__((weak)) void Shutdown() {}
}  // namespace kel::sound
