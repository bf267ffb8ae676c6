// The game's constant tables: tanks, weapons, enemies, stages, music and
// sound effects. Only the sprite and sound handles change at run time (filled
// in by LoadAssets), and the stages' IconKind (set by the map screen).
#ifndef KELMARIS_DATA_GAME_DATA_H
#define KELMARIS_DATA_GAME_DATA_H

enum {
    TANK_COUNT = 13,
    PLAYER_WEAPON_COUNT = 20,
    ENEMY_WEAPON_COUNT = 27,
    ENEMY_TYPE_COUNT = 28,
    STAGE_COUNT = 13,
    MUSIC_COUNT = 11,
    SOUND_COUNT = 20,
    SPRITE_HEIGHT = 40,  // every tank and enemy sprite
};

// WeaponKind.
enum {
    WEAPON_LIGHT = 0,
    WEAPON_HEAVY = 1,
    WEAPON_PIERCING = 2,
    WEAPON_TRIPLE = 3,
    WEAPON_QUINTUPLE = 4,
};

struct WeaponMount {
    int Weapon;  // row of PlayerWeaponTable; -1 (special weapon only) for none
    int Power;
    int ShotSpeed;  // field units per frame in the near zone
    int Reload;     // frames
    int Rounds;
};

struct TankSpec {
    int UnlockStage;
    char Name[16];
    int CellX, CellY;
    int Width;
    int MainMuzzle, SubMuzzle, SpecialMuzzle;
    int Hp;
    int Armour;
    int Mobility;
    WeaponMount Main;
    WeaponMount Sub;
    WeaponMount Special;
    int Sprite;  // -1 until LoadAssets
};

struct WeaponSpec {
    char Name[16];
    int CellX, CellY;
    int Width, Height;
    int Kind;       // WeaponKind
    int FireSound;  // sound key, low byte
    int Sprite;     // -1 until LoadAssets
};

struct EnemySpec {
    char Name[16];
    int RightCellX, RightCellY;
    int LeftCellX, LeftCellY;
    int Width;
    int RightMuzzle;
    int LeftMuzzle;
    int Hp;
    int Armour;
    int Speed;
    int Weapon;  // row of EnemyWeaponTable
    int Power;
    int ShotSpeed;
    int Reload;
    int DeathWeapon;  // row of EnemyWeaponTable, -1 none
    int DeathPower;
    int DeathShotSpeed;
    int Points;
    int RightSprite;  // -1 until LoadAssets
    int LeftSprite;
};

struct StageSpec {
    char Name[20];
    int MapX, MapY;
    int TargetScore;
    int TimeLimit;   // ticks of 5 frames
    int IconKind;    // 0 cleared, 1 or 2 not yet cleared
    int Background;  // n of ".\dat\GRback%1d.dat"
    int Music;       // music key, low byte
    int GroundCount;
    int AirCount;
    int GroundEnemies[12];
    int AirEnemies[4];
};

struct MusicEntry {
    char File[13];
    unsigned char Key;
    int Handle;  // -1, unused: music plays from its file each time
};

struct SoundEntry {
    char File[13];
    unsigned char Key;
    int Handle;  // -1 until LoadAssets
};

extern TankSpec TankTable[TANK_COUNT];
extern WeaponSpec PlayerWeaponTable[PLAYER_WEAPON_COUNT];
extern WeaponSpec EnemyWeaponTable[ENEMY_WEAPON_COUNT];
extern EnemySpec EnemyTable[ENEMY_TYPE_COUNT];
extern StageSpec StageTable[STAGE_COUNT];
extern MusicEntry MusicTable[MUSIC_COUNT];
extern SoundEntry SoundTable[SOUND_COUNT];

#endif
