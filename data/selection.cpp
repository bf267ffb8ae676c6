// The stage and mode chosen on the way to a battle; both 0 when the program
// starts, so the first map opens on stage 1.
#include "data/selection.h"

int SelectedStage = 0;
int SelectedMode = 0;
