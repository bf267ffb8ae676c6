// The 32-frame pulse of the menu cursors and of the title logo.
#ifndef KELMARIS_SCREENS_MENU_PULSE_H
#define KELMARIS_SCREENS_MENU_PULSE_H

enum {
    PULSE_PERIOD = 32,  // frames of one pulse; the counter runs 0..31
};

// The pulsing colour component for counter c (0..31): 135 up to 255 over
// the first half, 247 down to 127 over the second.
int MenuPulse(int c);

// The counter after one more frame, wrapping from 31 to 0.
int NextPulse(int c);

#endif
