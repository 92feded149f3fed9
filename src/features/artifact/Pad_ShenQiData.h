#pragma once
// The artifact data object (_shenQiData): the player's one artifact record, its login reward,
// the day's purchases of forging attempts, and the artifact's red-dot rule.
#include <cstdint>
#include <memory>

#include "ui/PadData_base.h"

struct T_base_login_reward;
namespace Com::Message {
class S_INIT_ARTIFACT;
}

// What both artifact parts share: the value an attempt sends when the slider stops in the
// red (centre), orange or yellow zone.
class ShenQiBaseInfo {
public:
    int32_t redNum = 0;
    int32_t orangeNum = 0;
    int32_t yellowNum = 0;
};

// The unsealing part: daily attempts and the attributes it grants come from the common constants.
class JFBaseInfo : public ShenQiBaseInfo {
public:
    JFBaseInfo();
    int32_t dailyNum = 0;
    int32_t JC_residue = 0;  // attempts left today
    int32_t perfectNum = 0;  // perfection, complete above 99
    float hp = 0, attack = 0, escape = 0;  // per-mille constants as fractions
};

// The strengthening part.
class JLBaseInfo : public ShenQiBaseInfo {
public:
    JLBaseInfo();
    int32_t dailyNum = 0;
    int32_t JL_residue = 0;  // attempts left today
    int32_t layerNum = 1;
};

class ShenQiInfo {
public:
    int32_t shenQiID = 0;  // 1 or more: the player owns an artifact
    int32_t use = 0;       // 1: shown on the player's model
    JFBaseInfo JFInfo;
    JLBaseInfo JLInfo;
};

class Pad_ShenQiData : public PadData_base {
public:
    Pad_ShenQiData(std::string padName, std::string padMemu);

    // The registered object; null only when the registry has no such field.
    static Pad_ShenQiData* Current();

    // The record, made on first use and kept, updated in place.
    ShenQiInfo& GetShenQiData();
    JFBaseInfo& GetJFBaseInfo();
    JLBaseInfo& GetJLBaseInfo();
    // The server's artifact state: the owned id and whether it is shown; both parts start anew.
    void InitAratifact(const Com::Message::S_INIT_ARTIFACT& msg);

    bool IsHasShenQi();
    // Owned, unsealing complete or attempts left, and strengthening attempts left.
    bool CheckSingleRed() override;

    // The login reward that gives the artifact, none when no row names it.
    const T_base_login_reward* ShenQi = nullptr;
    // The artifact forging purchases of the day (numbered properties 243 and 244).
    int32_t BuyJFCnt = 0, BuyJLCnt = 0;

private:
    std::unique_ptr<ShenQiInfo> info_;
};
