#pragma once
// The kinds of floating head words and the queued word record shared by the head text manager
// and the word renderer.
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

enum class eHeadWordsUsage : int32_t {
    PlayerDropBlood = 0,
    OtherDropBlooad = 1,
    RecoverLife = 2,
    Criticle = 3,
    SuperCriticle = 4,
    Shield = 5,
    AntiDamage = 6,
    FireDamage = 7,
    PoisonDamage = 8,
    PlayerMiss = 9,
    OtherMiss = 10,
    BitMapWords = 11,
};
inline constexpr int kHeadWordsUsageCount = 12;

enum class eAttackType : int32_t {
    Normal = 0, Crit = 1, Miss = 2, MCrit = 3, MMiss = 4, Light = 5, Dark = 6, Phantom = 7, Ignition = 8,
    Shield = 9, AntiDamage = 10, FinishCombo = 11, SuperCrit = 12,
};

enum class ePassiveSkillType : int32_t { None = 0, Thump = 1, Guard = 2, Chase = 3, BloodBoil = 4, Rampage = 5 };

// One word waiting for the renderer; records are pooled (40 at first, 10 more when empty).
struct HudTextInfo {
    std::string fightID;
    std::string HeadTextStr;
    eHeadWordsUsage usage = eHeadWordsUsage::PlayerDropBlood;
    float delay = 0;
    float hudtextstaytime = 1;
    int curveflag = 0;
    engine::Vector3 startPos{};

    static HudTextInfo* Allocate(const std::string& fighterID, const std::string& headstr, eHeadWordsUsage usg,
                                 float dely, float stay, int curveIndex, engine::Vector3 pos);
    static void Release(HudTextInfo* info);
    // Records now idle in the pool (tests).
    static size_t PoolCount();
};
