// The 32-frame pulse of the menu cursors and of the title logo.
#include "screens/menu_pulse.h"

int MenuPulse(int c)
{
    if (c < 16) {
        return 8 * c + 135;
    }
    return 8 * (31 - c) + 127;
}

int NextPulse(int c)
{
    c += 1;
    if (c >= PULSE_PERIOD) {
        c = 0;
    }
    return c;
}
