// Stand-ins for the screens and the sound service: these tests are about
// the library's start-up, the clock, the input and the window, not about
// drawing or mixing, and a child that ends without EndLibrary must not
// depend on how those services tear down. Weak, so that a program which
// also links the real services for other reasons gets those.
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
