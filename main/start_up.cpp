/*
 * Takes the player's display choices to a running library with assets and a drawing target, one
 * step at a time, and stops at the first step that fails. Each failure shows one message box and
 * returns -1. Steps up to and including InitLibrary only warn; later ones go through a helper that
 * also ends the library. The window mode and screen size are therefore chosen before InitLibrary,
 * and the transparent colour before the images are loaded.
 */
#include "main/start_up.h"

#include <stddef.h>

#include "data/assets.h"
#include "frame/frame.h"
#include "platform/platform.h"
#include "save/save_data.h"

static const char* const GameTitle = "Kelmaris";

static const char* const SaveInitFailed =
    "セーブデータの初期化に失敗しました．\nファイルが「読み取り専用」になっていないかどうか確認して下さい．";
static const char* const WindowModeFailed =
    "ウィンドウモードで起動できませんでした．\nフルスクリーンモードで起動して下さい．";
static const char* const ScreenModeFailed =
    "解像度を320x240に変更できませんでした．\n「標準」ではなく「拡大」のものを選択して下さい．";
static const char* const LibraryStartFailed =
    "DirectXの初期化に失敗しました．\nDirectXのバージョンが古い可能性があります．";
static const char* const TransparentColourFailed =
    "透過色の変更に失敗しました．\n画面の色数が「256色」に設定されている可能性があります．";
static const char* const AssetLoadFailed = "画像データおよび効果音データの読み込みに失敗しました．";
static const char* const DisplaySetupFailed =
    "システム同期ルーチンの初期化に失敗しました．\nメモリ不足の可能性があります．";

// The box has no owner window, so it can also appear before the library has started.
static void WarnStartUpFailure(const char* message)
{
    MessageBoxA(NULL, message, GameTitle, MB_OK | MB_ICONWARNING);
}

// A failure after the library has started shuts it down before the exit.
static int FailAfterLibraryStart(const char* message)
{
    WarnStartUpFailure(message);
    EndLibrary();
    return -1;
}

static void SetDefaultFont(void)
{
    SetDefaultFontFace("ＭＳ ゴシック", CHARSET_SHIFTJIS);
    SetDefaultFontSize(12);
    SetDefaultFontThickness(4);
    SetDefaultFontType(FONTTYPE_NORMAL);
}

int StartGame(int windowed, int enlarged, int rateIndex, int overlay)
{
    SetMainWindowText(GameTitle);

    if (ReadSaveData() == -1) {
        WarnStartUpFailure(SaveInitFailed);
        return -1;
    }
    // The && keeps ChangeWindowMode from being called at all for a full-screen start.
    if (windowed && ChangeWindowMode(1) != 0) {
        WarnStartUpFailure(WindowModeFailed);
        return -1;
    }
    // The enlarged modes take the library's default 640x480 screen.
    if (!enlarged && SetScreenMode(320, 240, 16, -1) != 0) {
        WarnStartUpFailure(ScreenModeFailed);
        return -1;
    }
    if (InitLibrary() == -1) {
        WarnStartUpFailure(LibraryStartFailed);
        return -1;
    }

    // Software drawing into system memory, no vertical-blank wait: the game
    // paces its frames itself.
    SetUse3DDrawFlag(0);
    SetUseHardwareScreenFlag(0);
    SetUseVideoMemoryGraphFlag(0);
    SetFlipVSyncFlag(0);

    if (SetTransparentColor(0, 255, 255) == -1) {
        return FailAfterLibraryStart(TransparentColourFailed);
    }
    if (LoadAssets() == -1) {
        return FailAfterLibraryStart(AssetLoadFailed);
    }
    // Needs the started library, because the enlarged modes create a 320x240 work screen here.
    // Only that creation can give -1; an overlay font that cannot be made is not reported.
    if (SetupDisplay(enlarged, rateIndex, overlay) == -1) {
        return FailAfterLibraryStart(DisplaySetupFailed);
    }

    SetDefaultFont();
    return 0;
}
