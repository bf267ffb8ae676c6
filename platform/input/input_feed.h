// What the backends feed into the input service: key changes by PC scan
// code and typed characters.
#ifndef KELMARIS_PLATFORM_INPUT_INPUT_FEED_H
#define KELMARIS_PLATFORM_INPUT_INPUT_FEED_H

namespace kel::input {

// Scan codes of set 1; extended keys are 0x80 | code.
enum ScanCode : int {
    kScanEsc = 0x01,
    kScanEnter = 0x1C,
    kScanZ = 0x2C,
    kScanX = 0x2D,
    kScanC = 0x2E,
    kScanKeypadEnter = 0x9C,
    kScanUp = 0xC8,
    kScanLeft = 0xCB,
    kScanRight = 0xCD,
    kScanDown = 0xD0,
};

// Character codes of the keys that type no text.
enum CharCode : int {
    kCharEnter = 13,
    kCharRight = 0x1C,
    kCharLeft = 0x1D,
    kCharUp = 0x1E,
    kCharDown = 0x1F,
};

// Codes outside 0..255 are ignored.
void SetKeyDown(int scanCode, bool down);
// For a window that loses the keyboard: no key stays down behind its back.
void ReleaseAllKeys();

// Queues one typed character; when the queue is full the newest is dropped.
void QueueChar(int code);
void DiscardChars();

// How many characters the queue holds at most.
constexpr int kCharQueueCapacity = 256;

}  // namespace kel::input

#endif
