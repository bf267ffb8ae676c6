#include "frame/typed_chars.h"

#include "platform/platform.h"

// Only the low byte of a queued character is its code.
int PeekChar(void)
{
    return GetCharInput(0) & 0xFF;
}

int TakeChar(void)
{
    return GetCharInput(1) & 0xFF;
}
