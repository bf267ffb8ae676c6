// Loading the sprite sheets and sound effects once at start-up.
#ifndef KELMARIS_DATA_ASSETS_H
#define KELMARIS_DATA_ASSETS_H

extern int LogoSprite;         // 320x60 title logo
extern int MapIconSprites[3];  // 16x16, by IconKind

// 0, or -1 when a sprite sheet or a sound effect could not be loaded.
int LoadAssets(void);

#endif
