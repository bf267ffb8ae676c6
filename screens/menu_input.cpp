/*
 * Looks at the next queued character, cut to its low byte.
 */
#include "screens/menu_input.h"

#include "platform/platform.h"

int PeekChar(void)
{
    return GetCharInput(0) & 0xFF;
}
