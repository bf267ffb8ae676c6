#include "tests/support/battle_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "battle/geometry.h"
#include "battle/shot_pool.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "platform/backend/headless/headless.h"
#include "save/save_data.h"

namespace testsupport {
namespace {

constexpr int kBandTop = 191;     // an enemy shot's bottom edge hits from this row
constexpr int kBandBottom = 216;  // ...up to the row before this one
constexpr int kPlayerShotBottom = 1960;
constexpr int kDefenceHorizon = 140;  // frames of enemy shot flight foreseen
constexpr int kOffenceHorizon = 220;  // frames of player shot flight foreseen
// How much a shot an enemy may fire counts against one already on its way.
constexpr double kThreatWeight = 1.0;

// ---- the battle's geometry and flight, on copies ---------------------------

const WeaponSpec& SpecOf(int weapon, int side)
{
    return side == SIDE_PLAYER ? PlayerWeaponTable[weapon] : EnemyWeaponTable[weapon];
}

int ByZone(int value, DepthZone zone)
{
    return zone == ZONE_FAR ? value / 2 : zone == ZONE_MIDDLE ? 3 * value / 4 : value;
}

struct SimShot {
    int weapon = -1;
    int side = 0;
    int power = 0;
    int speed = 0;
    int x = 0;
    int y = 0;
    int spread = SPREAD_STRAIGHT;
};

struct PixelBox {
    int left, top, width, height;  // pixels
    int leftField, topField;       // field units
};

PixelBox BoxOf(const SimShot& shot)
{
    const WeaponSpec& spec = SpecOf(shot.weapon, shot.side);
    DepthZone zone = ZoneOfY(shot.y);
    int w = ByZone(spec.Width, zone);
    int h = ByZone(spec.Height, zone);
    int left = shot.x + (spec.Width - w) * 10 / 2;
    int top = shot.side == SIDE_PLAYER ? shot.y : shot.y + (spec.Height - h) * 10;
    return PixelBox{left / 10, top / 10, w, h, left, top};
}

// One frame of flight; false when the shot has left the field.
bool Fly(SimShot& shot)
{
    DepthZone zone = ZoneOfY(shot.y);
    int v = ByZone(shot.speed, zone);
    shot.y += shot.side == SIDE_PLAYER ? -v : v;
    int wide = zone == ZONE_FAR ? shot.speed / 4 : zone == ZONE_MIDDLE ? 3 * shot.speed / 8 : shot.speed / 2;
    int narrow = zone == ZONE_FAR ? shot.speed / 6 : zone == ZONE_MIDDLE ? 3 * shot.speed / 12 : shot.speed / 3;
    switch (shot.spread) {
    case SPREAD_WIDE_RIGHT: shot.x += wide; break;
    case SPREAD_NARROW_RIGHT: shot.x += narrow; break;
    case SPREAD_NARROW_LEFT: shot.x -= narrow; break;
    case SPREAD_WIDE_LEFT: shot.x -= wide; break;
    default: break;
    }
    PixelBox box = BoxOf(shot);
    return !(box.leftField <= -10 * box.width || box.topField <= -10 * box.height || box.leftField >= FIELD_WIDTH ||
             box.topField >= STATUS_BAR_TOP * 10);
}

int ShotsPerFiring(int kind)
{
    return kind == WEAPON_TRIPLE ? 3 : kind == WEAPON_QUINTUPLE ? 5 : 1;
}

const int kSpreadOrder[5] = {SPREAD_STRAIGHT, SPREAD_NARROW_RIGHT, SPREAD_NARROW_LEFT, SPREAD_WIDE_RIGHT,
                             SPREAD_WIDE_LEFT};

void AddFiring(std::vector<SimShot>& shots, int weapon, int side, int power, int speed, int x, int y)
{
    int count = ShotsPerFiring(SpecOf(weapon, side).Kind);
    for (int n = 0; n < count; n++) shots.push_back(SimShot{weapon, side, power, speed, x, y, kSpreadOrder[n]});
}

struct SimEnemy {
    int type = -1;
    int hp = 0;
    int reload = 0;
    int x = 0;
    int dir = 0;
    int anim = ANIM_NONE;
};

int EnemyWidth(int type, int k)
{
    return ScaleByRow(EnemyTable[type].Width, k);
}

int EnemyStep(const SimEnemy& enemy, int k)
{
    int step = ScaleByRow(EnemyTable[enemy.type].Speed, k);
    return enemy.dir == DIR_RIGHT ? step : -step;
}

// One frame of an enemy's drive, leaving the field at either edge.
void MoveEnemy(SimEnemy& enemy, int k)
{
    if (enemy.type == -1 || enemy.anim >= DESTRUCTION_START) return;
    enemy.x += EnemyStep(enemy, k);
    if ((enemy.dir == DIR_RIGHT && enemy.x >= FIELD_WIDTH) ||
        (enemy.dir == DIR_LEFT && enemy.x <= -EnemyWidth(enemy.type, k) * 10)) {
        enemy.type = -1;
    }
}

// One frame of an enemy's hit flash or destruction.
void AnimateEnemy(SimEnemy& enemy)
{
    if (enemy.anim == ANIM_NONE) return;
    enemy.anim++;
    if (enemy.anim < DESTRUCTION_START) {
        if ((enemy.anim & 255) >= HIT_FLASH_LENGTH) enemy.anim = ANIM_NONE;
    } else if ((enemy.anim & 255) >= DESTRUCTION_LENGTH) {
        enemy.anim = ANIM_NONE;
        enemy.type = -1;
    }
}

bool HitsEnemy(const PixelBox& box, const SimEnemy& enemy, int k)
{
    int ex = enemy.x / 10;
    int ew = EnemyWidth(enemy.type, k);
    int g = GroundLinePixel(k);
    return box.left >= ex - box.width && box.top >= g - EnemyDrawHeight(k) / 2 && box.left < ex + ew && box.top < g;
}

std::array<SimEnemy, ENEMY_ROW_COUNT> CurrentEnemies()
{
    std::array<SimEnemy, ENEMY_ROW_COUNT> enemies;
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        const EnemySlot& slot = EnemySlots[k];
        enemies[k] = SimEnemy{slot.Type, slot.Hp, slot.Reload, slot.X, slot.Dir, slot.Anim};
    }
    return enemies;
}

// ---- offence: what the player's shots in flight will do ---------------------

struct Kill {
    int row;
    int frame;  // frames from now
    SimEnemy enemy;
};

struct Offence {
    long value = 0;
    std::array<int, ENEMY_ROW_COUNT> damage{};  // by row
    std::vector<Kill> kills;
};

// Flies the player's shots against the moving enemies as the battle does:
// the hits, the damage, the flashes and the destructions.
Offence FlyPlayerShots(std::vector<SimShot> shots, std::array<SimEnemy, ENEMY_ROW_COUNT> enemies)
{
    Offence result;
    std::vector<bool> live(shots.size(), true);
    for (int t = 1; t <= kOffenceHorizon; t++) {
        bool any = false;
        for (int k = 0; k < ENEMY_ROW_COUNT; k++) MoveEnemy(enemies[k], k);
        for (size_t i = 0; i < shots.size(); i++) {
            if (live[i] && !Fly(shots[i])) live[i] = false;
        }
        for (size_t i = 0; i < shots.size(); i++) {
            if (!live[i]) continue;
            any = true;
            PixelBox box = BoxOf(shots[i]);
            int kind = SpecOf(shots[i].weapon, shots[i].side).Kind;
            for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
                SimEnemy& enemy = enemies[k];
                if (enemy.type == -1 || enemy.anim != ANIM_NONE || !HitsEnemy(box, enemy, k)) continue;
                const EnemySpec& type = EnemyTable[enemy.type];
                int damage = std::min(std::max(shots[i].power - type.Armour, 0), enemy.hp);
                enemy.hp -= damage;
                result.damage[k] += damage;
                result.value += damage;
                if (enemy.hp == 0) {
                    enemy.anim = DESTRUCTION_START;
                    result.value += 2 * type.Points + type.Hp;
                    result.kills.push_back(Kill{k, t, enemy});
                } else {
                    enemy.anim = 0;
                }
                if (kind != WEAPON_PIERCING) {
                    live[i] = false;
                    break;
                }
            }
        }
        for (SimEnemy& enemy : enemies) AnimateEnemy(enemy);
        if (!any) break;
    }
    return result;
}

std::vector<SimShot> PlayerShotsInFlight()
{
    std::vector<SimShot> shots;
    for (const Shot& shot : ShotPool) {
        if (shot.Weapon != -1 && shot.Side == SIDE_PLAYER) {
            shots.push_back(SimShot{shot.Weapon, shot.Side, shot.Power, shot.Speed, shot.X, shot.Y, shot.Spread});
        }
    }
    return shots;
}

// ---- defence: where enemy shots will hit the tank ----------------------------

// At frame t (from now) a tank whose left pixel column lies in [low, high]
// is hit by shot `id`.
struct Danger {
    int frame;
    int low, high;
    int damage;
    int id;
};

int TankWidth()
{
    return TankTable[PlayerTank].Width;
}

int DamageToTank(int power)
{
    return std::max(power - TankTable[PlayerTank].Armour, 0);
}

// Every frame at which the shot stands in the tank's band, as dangers.
void ForeseeEnemyShot(SimShot shot, int startFrame, int horizon, int id, int weight, std::vector<Danger>& out)
{
    int tw = TankWidth();
    int damage = std::max(DamageToTank(shot.power), 1) * weight;
    for (int t = startFrame + 1; t <= horizon; t++) {
        if (!Fly(shot)) return;
        PixelBox box = BoxOf(shot);
        if (box.top >= kBandTop - box.height && box.top < kBandBottom - box.height) {
            out.push_back(Danger{t, box.left - tw + 1, box.left + box.width, damage, id});
        }
    }
}

// Left pixel column of the tank at each frame from now, driving towards
// goal (field units) at the tank's mobility and then standing.
std::vector<int> PathTo(int goal, int frames)
{
    const TankSpec& tank = TankTable[PlayerTank];
    std::vector<int> path(frames + 1);
    int x = PlayerX;
    path[0] = x / 10;
    for (int t = 1; t <= frames; t++) {
        if (!PlayerDown) {
            if (goal > x + tank.Mobility / 2) {
                x = std::min(x + tank.Mobility, FIELD_WIDTH - tank.Width * 10);
            } else if (goal < x - tank.Mobility / 2) {
                x = std::max(x - tank.Mobility, 0);
            }
        }
        path[t] = x / 10;
    }
    return path;
}

// The damage the path takes from the foreseen shots, each shot counted once.
long PathDamage(const std::vector<int>& path, const std::vector<Danger>& dangers)
{
    long total = 0;
    std::vector<int> counted;
    for (const Danger& danger : dangers) {
        if (danger.frame >= static_cast<int>(path.size())) continue;
        int p = path[danger.frame];
        if (p < danger.low || p > danger.high) continue;
        if (std::find(counted.begin(), counted.end(), danger.id) != counted.end()) continue;
        counted.push_back(danger.id);
        // Sooner hits weigh more: later ones leave time to change the plan.
        total += danger.damage * (3 * kDefenceHorizon - danger.frame) / kDefenceHorizon;
    }
    return total;
}

// Shots the enemies could fire (or drop as they die) soon, as dangers the
// tank must be able to get out of in time: a danger the tank at the path's
// place at the moment of firing could not leave before the shot arrives
// counts; one it can leave does not.
long InescapableThreat(const std::vector<int>& path, const std::vector<std::vector<Danger>>& threats,
                       const std::vector<int>& fireFrames)
{
    const TankSpec& tank = TankTable[PlayerTank];
    long total = 0;
    for (size_t n = 0; n < threats.size(); n++) {
        int fire = std::min(fireFrames[n], static_cast<int>(path.size()) - 1);
        int p = path[fire];
        long worst = 0;
        for (const Danger& danger : threats[n]) {
            if (p < danger.low || p > danger.high) continue;
            int out = std::min(p - danger.low + 1, danger.high - p + 1);
            // Also blocked by the field's edges.
            if (danger.low <= 0) out = danger.high - p + 1;
            if (danger.high >= 320 - tank.Width) out = std::min(out, p - danger.low + 1);
            int need = (out * 10 + tank.Mobility - 1) / tank.Mobility;
            if (need >= danger.frame - fire - 1) worst = std::max<long>(worst, danger.damage);
        }
        total += worst;
    }
    return total;
}

// The shots a destroyed enemy drops as its death weapon, as a threat.
void AddDeathWeaponThreat(const Kill& kill, int& id, std::vector<std::vector<Danger>>& threats,
                          std::vector<int>& fireFrames)
{
    const EnemySpec& type = EnemyTable[kill.enemy.type];
    if (type.DeathWeapon == -1) return;
    int k = kill.row;
    int muzzle = ScaleByRow(kill.enemy.dir == DIR_RIGHT ? type.RightMuzzle : type.LeftMuzzle, k);
    const WeaponSpec& spec = EnemyWeaponTable[type.DeathWeapon];
    std::vector<SimShot> shots;
    AddFiring(shots, type.DeathWeapon, SIDE_ENEMY, type.DeathPower, type.DeathShotSpeed,
              kill.enemy.x + (muzzle - spec.Width / 2) * 10, GroundLineField(k) - spec.Height * 10);
    std::vector<Danger> threat;
    for (const SimShot& shot : shots) ForeseeEnemyShot(shot, kill.frame, kill.frame + kDefenceHorizon, id++, 1, threat);
    threats.push_back(threat);
    fireFrames.push_back(kill.frame);
}

// ---- aiming -----------------------------------------------------------------

// Frames a shot of the mount needs from the muzzle up into row k's band.
int ClimbFrames(const WeaponMount& mount, int k)
{
    SimShot shot{mount.Weapon,    SIDE_PLAYER, mount.Power,
                 mount.ShotSpeed, 0,           kPlayerShotBottom - PlayerWeaponTable[mount.Weapon].Height * 10,
                 SPREAD_STRAIGHT};
    int g = GroundLinePixel(k);
    int top = g - EnemyDrawHeight(k) / 4;
    for (int t = 1; t < 400; t++) {
        Fly(shot);
        if (BoxOf(shot).top < top) return t;
    }
    return 400;
}

struct MountInfo {
    const WeaponMount* mount;
    int muzzle;
    int reload;  // counter now
    int rounds;
};

std::array<MountInfo, 3> Mounts()
{
    const TankSpec& tank = TankTable[PlayerTank];
    return {MountInfo{&tank.Main, tank.MainMuzzle, MainReload, MainRounds},
            MountInfo{&tank.Sub, tank.SubMuzzle, SubReload, SubRounds},
            MountInfo{&tank.Special, tank.SpecialMuzzle, SpecialReload, SpecialRounds}};
}

bool Usable(const MountInfo& m)
{
    return m.mount->Weapon != -1 && m.rounds > 0;
}

int ReadyIn(const MountInfo& m)
{
    return std::max(m.mount->Reload - m.reload, 0);
}

// ---- the decision -------------------------------------------------------------

struct Goal {
    int x;  // field units
    double value;
};

// The tank's field position from which a shot of the mount, fired after
// `wait` frames, meets the enemy of row k.
int AimFor(const MountInfo& m, const SimEnemy& enemy, int k, int wait)
{
    const WeaponSpec& spec = PlayerWeaponTable[m.mount->Weapon];
    int arrive = wait + 1 + ClimbFrames(*m.mount, k);
    int centre = enemy.x + EnemyStep(enemy, k) * arrive + EnemyWidth(enemy.type, k) * 5;
    // The shot's column is centred on the muzzle (to within w / 2).
    int x = centre - (m.muzzle - spec.Width / 2) * 10 - spec.Width * 5;
    return std::clamp(x, 0, FIELD_WIDTH - TankWidth() * 10);
}

HeldKeys Decide()
{
    HeldKeys keys;
    const TankSpec& tank = TankTable[PlayerTank];
    std::array<SimEnemy, ENEMY_ROW_COUNT> enemies = CurrentEnemies();
    std::vector<SimShot> ours = PlayerShotsInFlight();
    Offence planned = FlyPlayerShots(ours, enemies);

    // Enemy shots in flight.
    std::vector<Danger> dangers;
    int id = 0;
    for (const Shot& shot : ShotPool) {
        if (shot.Weapon == -1 || shot.Side == SIDE_PLAYER) continue;
        ForeseeEnemyShot(SimShot{shot.Weapon, shot.Side, shot.Power, shot.Speed, shot.X, shot.Y, shot.Spread}, 0,
                         kDefenceHorizon, id++, 1, dangers);
    }

    // Shots the enemies may fire soon, and the death weapons of the enemies
    // our shots in flight will destroy.
    std::vector<std::vector<Danger>> threats;
    std::vector<int> fireFrames;
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        SimEnemy enemy = enemies[k];
        if (enemy.type == -1 || enemy.anim >= DESTRUCTION_START) continue;
        const EnemySpec& type = EnemyTable[enemy.type];
        int wait = std::max(type.Reload - enemy.reload, 0);
        for (int extra : {0, 20, 40}) {
            int fire = wait + extra;
            if (fire > 60) break;
            SimEnemy then = enemy;
            bool gone = false;
            for (int t = 0; t < fire && !gone; t++) {
                MoveEnemy(then, k);
                gone = then.type == -1;
            }
            if (gone) break;
            int ew = EnemyWidth(then.type, k);
            if (then.x < 0 || then.x > FIELD_WIDTH - ew * 10) continue;
            int muzzle = ScaleByRow(then.dir == DIR_RIGHT ? type.RightMuzzle : type.LeftMuzzle, k);
            const WeaponSpec& spec = EnemyWeaponTable[type.Weapon];
            std::vector<SimShot> shots;
            AddFiring(shots, type.Weapon, SIDE_ENEMY, type.Power, type.ShotSpeed,
                      then.x + (muzzle - spec.Width / 2) * 10, GroundLineField(k) - spec.Height * 10);
            std::vector<Danger> threat;
            for (const SimShot& shot : shots) ForeseeEnemyShot(shot, fire, fire + kDefenceHorizon, id++, 1, threat);
            threats.push_back(threat);
            fireFrames.push_back(fire);
        }
    }
    for (const Kill& kill : planned.kills) AddDeathWeaponThreat(kill, id, threats, fireFrames);

    // Goals: where each usable mount's next shot meets each enemy still
    // worth shooting at, and a row of plain places to stand.
    std::vector<Goal> goals;
    std::array<MountInfo, 3> mounts = Mounts();
    const StageSpec& stage = StageTable[SelectedStage];
    double target = SelectedMode == MODE_NORMAL ? stage.TargetScore : 10000.0;
    // Behind time, shots weigh more against the risk.
    double pressure = 1.0;
    if (SelectedMode == MODE_NORMAL) {
        double leftShare = static_cast<double>(Score) / stage.TargetScore;
        double timeShare = std::max(static_cast<double>(TimeLeft) / stage.TimeLimit, 0.05);
        pressure = std::clamp(leftShare / timeShare, 0.3, 5.0);
    }
    if (!PlayerDown && !StageCleared) {
        for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
            const SimEnemy& enemy = enemies[k];
            if (enemy.type == -1 || enemy.anim >= DESTRUCTION_START) continue;
            const EnemySpec& type = EnemyTable[enemy.type];
            int left = enemy.hp - planned.damage[k];
            if (left <= 0) continue;
            for (const MountInfo& m : mounts) {
                if (!Usable(m)) continue;
                int damage = std::max(m.mount->Power - type.Armour, 0);
                if (damage == 0) continue;
                int wait = ReadyIn(m);
                int x = AimFor(m, enemy, k, wait);
                int travel = std::abs(x - PlayerX) / tank.Mobility;
                if (travel > wait) x = AimFor(m, enemy, k, travel);
                travel = std::abs(x - PlayerX) / tank.Mobility;
                int when = std::max(wait, travel);
                if (when > 160) continue;
                // Points this shot brings nearer, in thousandths of the
                // stage's target, less for a shot that has long to wait.
                double points = damage >= left ? type.Points : 0.5 * type.Points * damage / type.Hp;
                double gain = points * 1000.0 / target / (1.0 + when / 50.0);
                goals.push_back(Goal{x, gain * pressure});
            }
        }
    }
    for (int x = 0; x <= FIELD_WIDTH - tank.Width * 10; x += 60) goals.push_back(Goal{x, 0});
    goals.push_back(Goal{FIELD_WIDTH - tank.Width * 10, 0});
    goals.push_back(Goal{PlayerX, 0.5});

    double best = 0;
    int bestGoal = PlayerX;
    // Damage counts by the share of the HP left that it takes.
    double hurt = 1000.0 / std::max(PlayerHp, 1);
    bool first = true;
    for (const Goal& goal : goals) {
        std::vector<int> path = PathTo(goal.x, kDefenceHorizon);
        double cost = (PathDamage(path, dangers) + kThreatWeight * InescapableThreat(path, threats, fireFrames)) * hurt;
        // A little pull to the middle: the edges leave one way out.
        int centre = path[std::min<int>(60, kDefenceHorizon)] + tank.Width / 2;
        cost += std::abs(centre - 160) / 32.0;
        double value = goal.value - cost;
        if (first || value > best) {
            best = value;
            bestGoal = goal.x;
            first = false;
        }
    }
    if (bestGoal > PlayerX + tank.Mobility / 2) keys.right = true;
    if (bestGoal < PlayerX - tank.Mobility / 2) keys.left = true;

    // Fire a ready mount when that adds damage to what is already on its way.
    if (!PlayerDown && !StageCleared) {
        int nextX = PlayerX;
        if (keys.right) nextX = std::min(nextX + tank.Mobility, FIELD_WIDTH - tank.Width * 10);
        if (keys.left) nextX = std::max(nextX - tank.Mobility, 0);
        long value = planned.value;
        bool* pressed[3] = {&keys.main, &keys.sub, &keys.special};
        for (int n = 0; n < 3; n++) {
            const MountInfo& m = mounts[n];
            if (!Usable(m) || m.reload != m.mount->Reload) continue;
            const WeaponSpec& spec = PlayerWeaponTable[m.mount->Weapon];
            std::vector<SimShot> with = ours;
            AddFiring(with, m.mount->Weapon, SIDE_PLAYER, m.mount->Power, m.mount->ShotSpeed,
                      nextX + (m.muzzle - spec.Width / 2) * 10, kPlayerShotBottom - spec.Height * 10);
            Offence outcome = FlyPlayerShots(with, enemies);
            // A kill whose death weapon lands where the tank cannot get
            // away in time is not worth it unless time is short.
            std::vector<std::vector<Danger>> deathThreats;
            std::vector<int> deathFrames;
            for (const Kill& kill : outcome.kills) AddDeathWeaponThreat(kill, id, deathThreats, deathFrames);
            bool fatal = InescapableThreat(PathTo(nextX, kDefenceHorizon), deathThreats, deathFrames) > 0;
            if (outcome.value > value && (!fatal || pressure > 2.5)) {
                *pressed[n] = true;
                ours = std::move(with);
                value = outcome.value;
            }
        }
    }
    return keys;
}

}  // namespace

HeldKeys DecideBattleKeys()
{
    return Decide();
}

void HoldKeys(int frame, const HeldKeys& keys)
{
    const int codes[] = {KEY_LEFT, KEY_RIGHT, KEY_Z, KEY_X, KEY_C};
    const bool down[] = {keys.left, keys.right, keys.main, keys.sub, keys.special};
    for (int n = 0; n < 5; n++) {
        if (down[n]) {
            headless::PressKey(frame, codes[n]);
        } else {
            headless::ReleaseKey(frame, codes[n]);
        }
    }
}

std::vector<int> TanksByStrength(int stage)
{
    const StageSpec& spec = StageTable[stage];
    std::vector<int> types;
    for (int n = 0; n < spec.GroundCount; n++) types.push_back(spec.GroundEnemies[n]);
    for (int n = 0; n < spec.AirCount; n++) types.push_back(spec.AirEnemies[n]);
    const double battleFrames = spec.TimeLimit * 5.0;

    std::vector<std::pair<double, int>> rated;
    for (int t = 0; t < TANK_COUNT; t++) {
        const TankSpec& tank = TankTable[t];
        // A tank comes with the stage it unlocks at, counted from 1.
        if (tank.UnlockStage > Progress + 1) continue;
        double firepower = 0;  // share of an enemy's HP per 50 frames, summed over the types
        double taken = 0;      // damage of one enemy shot
        double shotWidth = 0;
        for (int type : types) {
            const EnemySpec& enemy = EnemyTable[type];
            for (const WeaponMount* mount : {&tank.Main, &tank.Sub, &tank.Special}) {
                if (mount->Weapon == -1 || mount->Reload <= 0) continue;
                double damage = std::min(std::max(mount->Power - enemy.Armour, 0), enemy.Hp);
                // A mount fires at most once per reload and no more than its rounds.
                double rate = std::min(1.0 / mount->Reload, mount->Rounds / battleFrames);
                firepower += damage / enemy.Hp * 50.0 * rate;
            }
            taken += std::max(enemy.Power - tank.Armour, 1);
            shotWidth += EnemyWeaponTable[enemy.Weapon].Width;
        }
        taken /= types.size();
        shotWidth /= types.size();
        double lasting = tank.Hp / taken;
        // How fast the tank gets its width out from under a typical shot.
        double dodging = static_cast<double>(tank.Mobility) / (tank.Width + shotWidth);
        rated.push_back({firepower * std::sqrt(lasting) * std::pow(dodging, 1.5), t});
    }
    std::stable_sort(rated.begin(), rated.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<int> order;
    for (auto& [rating, t] : rated) order.push_back(t);
    return order;
}

}  // namespace testsupport
