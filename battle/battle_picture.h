// Everything of the battle picture above the stage's background.
#ifndef KELMARIS_BATTLE_BATTLE_PICTURE_H
#define KELMARIS_BATTLE_BATTLE_PICTURE_H

// frame: BattleFrame, or 0 for the intro and the held final picture; only
// frame mod 20 counts (the warning boxes' blink). Returns with no blending
// and the default font at size 12.
void DrawBattle(int frame);

// The stage's background and DrawBattle(frame): one whole battle picture.
void DrawBattlePicture(int frame);

// The status box of the enemy in an occupied row; expects font size 10.
void DrawEnemyStatus(int row);

#endif
