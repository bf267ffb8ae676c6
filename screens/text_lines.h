// Printing Shift-JIS text on a grid of 16-pixel text lines, whole or one
// character at a time, for the briefing and the endings.
#ifndef KELMARIS_SCREENS_TEXT_LINES_H
#define KELMARIS_SCREENS_TEXT_LINES_H

// The line the next PrintLine or TypeLine writes; its top is 16 * line + 2.
extern int TextLine;

void SetTextLine(int line);
// Draws the whole text at x 0 and moves to the next line; ends no frame.
void PrintLine(const char* text);
// Draws the text one character at a time, 6 pixels per byte, holding delay
// frames after each character, then moves to the next line.
void TypeLine(const char* text, int delay);

#endif
