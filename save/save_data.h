// The player's progress and best records, and "SaveData.dat".
#ifndef KELMARIS_SAVE_SAVE_DATA_H
#define KELMARIS_SAVE_SAVE_DATA_H

extern int Progress;  // stages cleared in order, 0..13
extern int SaveChecksum;
extern int BestTime[13][13];   // [stage][tank], ticks
extern int BestScore[13][13];  // [stage][tank]

int ReadSaveData(void);
int WriteSaveData(void);
int ResetSaveData(void);
int ComputeSaveChecksum(void);
int SumBytes(const void* block, int count);

#endif
