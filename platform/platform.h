// The game library and the small part of the Win32 user interface that the
// game calls. The game includes this header and nothing else of the layer;
// no SDL, GTK, FreeType or codec type appears here.
//
// Conventions shared by every operation:
// - Handles are plain ints; -1 means "none" or "failed".
// - Text is Shift-JIS (CP932), NUL-terminated.
// - Colours are codes made by GetColorValue; rectangles exclude their right
//   and bottom edges.
// - Functions that can fail return -1, and 0 on success.
#ifndef KELMARIS_PLATFORM_PLATFORM_H
#define KELMARIS_PLATFORM_PLATFORM_H

#include <stdint.h>

// ---------------------------------------------------------------------------
// Library start and end, and the settings made around it
// ---------------------------------------------------------------------------

// Screens for SetDrawScreen.
enum {
    SCREEN_BACK = -2,   // the picture the game draws into and FlipScreen shows
    SCREEN_FRONT = -4,  // the visible screen itself
};

// Before InitLibrary these only record the request.
int ChangeWindowMode(int windowed);  // windowed 1: a window
int SetScreenMode(int width, int height, int colourBits, int refreshRate);
int SetMainWindowText(const char* text);  // caption, Shift-JIS

// Starts the library: opens the main window or the full screen, the audio
// device, empties "AppLog.txt". 0, or -1 on failure. A second running copy
// of the game makes this end the process with exit code 0.
int InitLibrary(void);
int EndLibrary(void);

int SetUse3DDrawFlag(int flag);
int SetUseHardwareScreenFlag(int flag);
int SetUseVideoMemoryGraphFlag(int flag);
int SetFlipVSyncFlag(int flag);

// The colour that draws with the transparency flag skip, for pictures loaded
// from now on. -1 on failure.
int SetTransparentColor(int r, int g, int b);

// ---------------------------------------------------------------------------
// Graphics
// ---------------------------------------------------------------------------

// Decodes a PNG or JPEG file by content, whatever its name; accepts the
// Windows-style relative paths the game uses (".\dat\GRmap.dat").
int LoadGraphFile(const char* path);
// A graphic showing a rectangle of src, sharing its pixels.
int DeriveGraph(int x, int y, int width, int height, int src);
// A drawable graphic (also a draw target for SetDrawScreen), black.
int CreateBlankGraph(int width, int height);
// Frees a graphic; an invalid handle does nothing.
int DeleteGraph(int handle, int logOnly);

// ---------------------------------------------------------------------------
// Drawing, draw state and presenting
// ---------------------------------------------------------------------------

enum {
    BLEND_NONE = 0,
    BLEND_ALPHA = 1,
};
enum {
    FILTER_NEAREST = 0,
    FILTER_BILINEAR = 1,
};

unsigned int GetColorValue(int r, int g, int b);

int DrawGraph(int x, int y, int handle, int transFlag);
int DrawStretchGraph(int x1, int y1, int x2, int y2, int handle, int transFlag);
// Scales by scale and turns by angle radians (positive: clockwise on screen)
// about the graphic's centre, which is placed at (cx, cy).
int DrawRotatedGraph(int cx, int cy, double scale, double angle, int handle, int transFlag,
                     int turnFlag);
int DrawLine(int x1, int y1, int x2, int y2, unsigned int colour);
int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fillFlag);

// Text in the default font (SetDefaultFont...).
int DrawString(int x, int y, const char* text, unsigned int colour, unsigned int edgeColour);
int DrawFormatString(int x, int y, unsigned int colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Text in a font made by CreateFontToHandle.
int DrawStringToHandle(int x, int y, const char* text, unsigned int colour, int fontHandle,
                       unsigned int edgeColour, int verticalFlag);

// (0, 255): no blending; (1, alpha): alpha blending, alpha clamped to 0..255.
// Applies to every later draw until changed.
int SetDrawBlendMode(int blendMode, int param);
// Multiplies every later draw by r/255, g/255, b/255.
int SetDrawBrightness(int red, int green, int blue);
int SetDrawFilterMode(int mode);
// SCREEN_BACK, SCREEN_FRONT or a graphic made by CreateBlankGraph.
int SetDrawScreen(int screen);
// Shows the back screen; the back screen keeps its content.
int FlipScreen(void);

// ---------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------

enum {
    FONTTYPE_NORMAL = 0,
};
enum {
    CHARSET_DEFAULT = 0,
    CHARSET_SHIFTJIS = 1,
};

// face NULL: the library's default face. -1 when the face cannot be had.
int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet,
                       int edgeSize, int italic);
int SetDefaultFontFace(const char* face, int charSet);
int SetDefaultFontSize(int size);
int SetDefaultFontThickness(int thickness);
int SetDefaultFontType(int fontType);

// ---------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------

// Fills 256 bytes indexed by PC keyboard scan code: 1 down, 0 up.
int GetKeyStateTable(char* keyStateTable);
// The next typed character: 0 looks without removing it, 1 takes it.
// 0 when none is queued. Enter is 13; cursor keys 0x1C right, 0x1D left,
// 0x1E up, 0x1F down.
int GetCharInput(int take);
// Processes pending window messages, then discards every queued character.
int ClearCharInput(void);

// ---------------------------------------------------------------------------
// Services
// ---------------------------------------------------------------------------

// 0, or -1 once the main window has been closed. Does not return while the
// main window is inactive.
int PumpWindowMessages(void);
// Milliseconds since the library started, 32 bits, wrapping.
int GetNowMilliseconds(int useHighResolution);

struct LocalDateTime {
    int Year;
    int Month;  // 1..12
    int Day;
    int Hour;
    int Minute;
    int Second;
};
int GetLocalDateTime(LocalDateTime* reading);

// A uniform random integer from 0 to max inclusive.
int GetRandomUpTo(int max);

// Sleeps the thread, to the millisecond.
void Sleep(unsigned int milliseconds);

// ---------------------------------------------------------------------------
// Sound effects and music
// ---------------------------------------------------------------------------

enum {
    PLAY_WAIT = 0,        // play and wait for the end
    PLAY_BACKGROUND = 1,  // play in the background
    PLAY_LOOP = 3,        // play in the background, repeating without end
};

// Decodes a whole effect (Ogg Vorbis or RIFF WAVE, by content) into memory
// with one voice. A sound handle, or -1.
int LoadSoundFile(const char* path);
// Plays the effect from its beginning, restarting it when it still plays.
int PlaySoundHandle(int soundHandle, int playType, int topPositionFlag);
// Stops the music playing, then plays the file: a standard MIDI file through
// the synthesizer, else a streamed Ogg Vorbis or WAVE file. PLAY_WAIT
// returns when the piece has ended (or the main window was closed);
// PLAY_LOOP returns at once and repeats the piece until stopped.
int PlayMusicFile(const char* path, int playType);
int StopMusicPlayback(void);

// ---------------------------------------------------------------------------
// The Win32-shaped user interface of the settings window and message boxes
// ---------------------------------------------------------------------------

typedef struct WinObject* HWND;
typedef struct WinInstance* HINSTANCE;
typedef struct WinIcon* HICON;
typedef struct WinCursor* HCURSOR;
typedef struct WinBrush* HBRUSH;
typedef struct WinFont* HFONT;
typedef struct WinMenu* HMENU;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef unsigned int UINT;
typedef unsigned long DWORD;
typedef unsigned short ATOM;
typedef int BOOL;
typedef unsigned char BYTE;
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

struct POINT {
    int x;
    int y;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    const char* lpszMenuName;
    const char* lpszClassName;
};

// Window messages.
enum : UINT {
    WM_CLOSE = 0x0010,
    WM_SETFONT = 0x0030,
    WM_COMMAND = 0x0111,
    WM_APP = 0x8000,
};
// Control messages.
enum : UINT {
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,
    CB_ADDSTRING = 0x0143,
    CB_GETCURSEL = 0x0147,
    CB_SETCURSEL = 0x014E,
};
// Window styles.
enum : DWORD {
    WS_OVERLAPPED = 0x00000000UL,
    WS_CAPTION = 0x00C00000UL,
    WS_SYSMENU = 0x00080000UL,
    WS_MINIMIZEBOX = 0x00020000UL,
    WS_CHILD = 0x40000000UL,
    WS_VISIBLE = 0x10000000UL,
    SS_CENTER = 0x00000001UL,
    BS_PUSHBUTTON = 0x00000000UL,
    BS_AUTOCHECKBOX = 0x00000003UL,
    CBS_DROPDOWNLIST = 0x00000003UL,
};
enum : int {
    CW_USEDEFAULT = (int)0x80000000,
    SW_SHOW = 5,
    COLOR_BTNFACE = 15,
    BST_UNCHECKED = 0,
    BST_CHECKED = 1,
};
// Message box styles.
enum : UINT {
    MB_OK = 0x00000000U,
    MB_ICONWARNING = 0x00000030U,
};
// Font creation.
enum : DWORD {
    FW_NORMAL = 400,
    SHIFTJIS_CHARSET = 128,
    OUT_DEFAULT_PRECIS = 0,
    CLIP_DEFAULT_PRECIS = 0,
    DEFAULT_QUALITY = 0,
    FIXED_PITCH = 1,
    FF_SWISS = 0x20,
};

// Resource names given as small integers (the standard arrow cursor).
#define MAKEINTRESOURCEA(i) ((const char*)(uintptr_t)(i))
#define IDC_ARROW MAKEINTRESOURCEA(32512)

#define LOWORD(v) ((unsigned short)((uintptr_t)(v)&0xFFFF))

HICON LoadIconA(HINSTANCE instance, const char* name);
HCURSOR LoadCursorA(HINSTANCE instance, const char* name);
DWORD GetSysColor(int index);
HBRUSH CreateSolidBrush(DWORD colour);
ATOM RegisterClassA(const WNDCLASSA* windowClass);
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU menu,
                     HINSTANCE instance, void* param);
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, const char* face);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ShowWindow(HWND window, int showCommand);
BOOL GetMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
LRESULT DispatchMessageA(const MSG* msg);
BOOL DestroyWindow(HWND window);
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Waits until the player closes the box. With no display the caption and
// text go to standard error.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT style);

// The game's entry, called by the layer's process entry with the process's
// instance handle; its result is the process exit code.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, char* commandLine, int showCommand);

#endif
