// The stage and mode chosen on the way to a battle.
#ifndef KELMARIS_DATA_SELECTION_H
#define KELMARIS_DATA_SELECTION_H

// BattleMode.
enum {
    MODE_NORMAL = 0,
    MODE_ENDURANCE = 1,
    MODE_CANCEL = 2,
};

extern int SelectedStage;  // 0..12, set by the map screen
extern int SelectedMode;   // BattleMode, set by the briefing

#endif
