// The player's progress and best records, kept in "SaveData.dat": 849 bytes,
// no header, little-endian, guarded by a 24-bit checksum.
#include "save/save_data.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int Progress = 0;
int SaveChecksum = 0;
int BestTime[13][13];
int BestScore[13][13];

enum {
    STAGES = 13,
    TANKS = 13,
    SAVE_FILE_SIZE = 849,
    RECORDS_OFFSET = 4,
    RECORD_SIZE = 5,  // 2 bytes of time, then 3 of score
    LAST_STAGE_COUNT = 13,
    CHECKSUM_BASE = 16777215,
};

static const char SaveFileName[] = "SaveData.dat";
// Written in full and synced before it replaces the save, so that a full disk
// or a crash in the middle of a write never costs the player the old save.
static const char SaveTempName[] = "SaveData.dat.tmp";

static unsigned char FileImage[SAVE_FILE_SIZE];

static int GetBytes(const unsigned char* at, int count)
{
    int value = 0;
    for (int i = count - 1; i >= 0; i--) {
        value = (value << 8) | at[i];
    }
    return value;
}

static void PutBytes(unsigned char* at, int value, int count)
{
    for (int i = 0; i < count; i++) {
        at[i] = (unsigned char)((unsigned int)value >> (8 * i));
    }
}

static void DecodeFileImage(void)
{
    Progress = GetBytes(&FileImage[0], 1);
    SaveChecksum = GetBytes(&FileImage[1], 3);
    for (int s = 0; s < STAGES; s++) {
        for (int t = 0; t < TANKS; t++) {
            const unsigned char* record =
                &FileImage[RECORDS_OFFSET + RECORD_SIZE * (TANKS * s + t)];
            BestTime[s][t] = GetBytes(record, 2);
            BestScore[s][t] = GetBytes(record + 2, 3);
        }
    }
}

static void EncodeFileImage(void)
{
    PutBytes(&FileImage[0], Progress, 1);
    PutBytes(&FileImage[1], SaveChecksum, 3);
    for (int s = 0; s < STAGES; s++) {
        for (int t = 0; t < TANKS; t++) {
            unsigned char* record = &FileImage[RECORDS_OFFSET + RECORD_SIZE * (TANKS * s + t)];
            PutBytes(record, BestTime[s][t], 2);
            PutBytes(record + 2, BestScore[s][t], 3);
        }
    }
}

int SumBytes(const void* block, int count)
{
    const unsigned char* bytes = (const unsigned char*)block;
    int sum = 0;
    for (int i = 0; i < count; i++) {
        sum += bytes[i];
    }
    return sum;
}

int ComputeSaveChecksum(void)
{
    unsigned char progressByte = (unsigned char)Progress;
    return CHECKSUM_BASE - (SumBytes(&progressByte, 1) + SumBytes(BestTime, sizeof BestTime) +
                            SumBytes(BestScore, sizeof BestScore));
}

int ReadSaveData(void)
{
    FILE* file = fopen(SaveFileName, "rb");
    if (file != NULL) {
        // A short file reads as if its missing bytes were zero; bytes past
        // the last record are ignored.
        for (int i = 0; i < SAVE_FILE_SIZE; i++) {
            FileImage[i] = 0;
        }
        size_t bytesRead = fread(FileImage, 1, SAVE_FILE_SIZE, file);
        (void)bytesRead;
        fclose(file);
        DecodeFileImage();
        if (SaveChecksum == ComputeSaveChecksum()) {
            // A hand-made file with a matching checksum can hold any byte;
            // the map marks stages below Progress, so it must not pass 13.
            if (Progress > LAST_STAGE_COUNT) {
                Progress = LAST_STAGE_COUNT;
            }
            return 0;
        }
    }
    return ResetSaveData();
}

// A save the player made read-only is never replaced, not even when the game
// runs with the rights to do so.
static int SaveFileIsReadOnly(void)
{
    struct stat info;
    if (stat(SaveFileName, &info) != 0) {
        return 0;
    }
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return 1;
    }
    return access(SaveFileName, W_OK) != 0;
}

static void KeepSaveFileMode(FILE* temp)
{
    struct stat info;
    if (stat(SaveFileName, &info) == 0) {
        fchmod(fileno(temp), info.st_mode & 07777);
    }
}

// Makes the rename itself survive a crash; the save is complete either way.
static void SyncWorkingDirectory(void)
{
    int directory = open(".", O_RDONLY | O_DIRECTORY);
    if (directory != -1) {
        fsync(directory);
        close(directory);
    }
}

// The new file image, every byte on the disk before the file is closed.
static int WriteFileImage(FILE* file)
{
    int written = (fwrite(FileImage, 1, SAVE_FILE_SIZE, file) == SAVE_FILE_SIZE);
    written = written && fflush(file) == 0;
    return written && fsync(fileno(file)) == 0;
}

// A folder the player may not write to (a save placed there by an
// installer) has no room for the whole new copy, but the player's own save
// in it can still be written over: the only way left not to lose progress.
static int WriteSaveInPlace(void)
{
    FILE* file = fopen(SaveFileName, "wb");
    if (file == NULL) {
        return -1;
    }
    SaveChecksum = ComputeSaveChecksum();
    EncodeFileImage();
    int written = WriteFileImage(file);
    int closed = (fclose(file) == 0);
    return written && closed ? 0 : -1;
}

int WriteSaveData(void)
{
    if (SaveFileIsReadOnly()) {
        return -1;
    }
    FILE* temp = fopen(SaveTempName, "wb");
    if (temp == NULL) {
        if (errno == EACCES || errno == EPERM) {
            return WriteSaveInPlace();
        }
        return -1;
    }
    SaveChecksum = ComputeSaveChecksum();
    EncodeFileImage();
    KeepSaveFileMode(temp);

    int written = WriteFileImage(temp);
    int closed = (fclose(temp) == 0);
    if (!written || !closed || rename(SaveTempName, SaveFileName) != 0) {
        remove(SaveTempName);
        return -1;
    }
    SyncWorkingDirectory();
    return 0;
}

int ResetSaveData(void)
{
    Progress = 0;
    for (int s = 0; s < STAGES; s++) {
        for (int t = 0; t < TANKS; t++) {
            BestTime[s][t] = 0;
            BestScore[s][t] = 0;
        }
    }
    return WriteSaveData();
}
