#pragma once
// The artifact data object (_shenQiData): the role's one artifact, grown in two stages the game
// server owns -- unsealing (perfection 0 to 100, JF) and strengthening (layers of three gains,
// JL) -- with the day's attempts, the login reward that gives it, its fight value and red dot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

struct T_base_login_reward;
class StrongShengqi;
namespace Com::Message {
class S_INIT_ARTIFACT;
class S_PUT_ARTIFACT;
class S_DO_ARTIFACT;
class S_BUY_ARTIFACT_NUM;
}  // namespace Com::Message

// What both records share: the value an attempt asks for when the pointer stops in the red
// (centre), orange or yellow zone.
class ShenQiBaseInfo {
public:
    int32_t redNum = 0;
    int32_t orangeNum = 0;
    int32_t yellowNum = 0;
};

// Unsealing: the daily attempts and the gains of one perfection point come from constants
// 1803 and 1805-1810 (read at construction; a missing one reads 0, logged).
class JFBaseInfo : public ShenQiBaseInfo {
public:
    JFBaseInfo();
    int32_t JC_times = 0;  // free attempts a day
    int32_t hp = 0;        // per perfection point
    int32_t att = 0;
    float escape = 0;
    int32_t perfectNum = 0;  // 100 or more: unsealed
    int32_t JC_residue = 0;  // attempts left today
    int32_t JC_UseNum = 0;   // attempts used today
    int32_t JC_hpNum = 0;    // the bonuses of the current perfection
    int32_t JC_attkNum = 0;
    float JC_escape = 0;

    int32_t GetJC_HP() const {
        CORV_HOTFIX_HOOK(int32_t, "__JFBaseInfo__GetJC_HP_Int32__Delegate", this);
        return JC_hpNum;
    }
    int32_t GetJC_Attk() const {
        CORV_HOTFIX_HOOK(int32_t, "__JFBaseInfo__GetJC_Attk_Int32__Delegate", this);
        return JC_attkNum;
    }
    float GetJC_Escape() const {
        CORV_HOTFIX_HOOK(float, "__JFBaseInfo__GetJC_Escape_Single__Delegate", this);
        return JC_escape;
    }
    int32_t GetJC_times() const {
        CORV_HOTFIX_HOOK(int32_t, "__JFBaseInfo__GetJC_times_Int32__Delegate", this);
        return JC_times;
    }
    // The bonuses of the perfection and the attempts left; none left posts the login-gift advance.
    void SetAttribute();
    // The attempts left, from the free ones, the ones bought today and the ones used.
    void CheckVip();
    int32_t GetJC_Compt() const;
};

// Strengthening: the daily attempts come from constant 1804, the zone values from 1811-1813.
class JLBaseInfo : public ShenQiBaseInfo {
public:
    JLBaseInfo();
    int32_t JL_times = 0;  // free attempts a day
    int32_t choice = 0;    // the attribute of the last strengthen: 1 hp, 2 attack, 3 defence
    int32_t random = 0;    // the gain the server holds for the next strengthen (1 or more: waiting)
    int32_t JL_hpNum = 0;  // gains of the current layer
    int32_t JL_attkNum = 0;
    int32_t JL_defense = 0;
    int32_t JL_UseNum = 0;
    int32_t JL_residue = 0;
    int32_t layerNum = 1;

    int32_t GetJC_Compt() const;
};

class ShenQiInfo {
public:
    int32_t shenQiID = 0;  // above 0: owned; also the artifact's fashion row
    int32_t use = 0;       // 1: shown on the character model
    JFBaseInfo JFInfo;
    JLBaseInfo JLInfo;
};

class Pad_ShenQiData : public PadData_base {
public:
    Pad_ShenQiData(std::string padName, std::string padMemu);
    ~Pad_ShenQiData() override;

    // The registered object; null only when the registry has no such field.
    static Pad_ShenQiData* Current();

    // The state, made on first use (records fresh from the constants) and kept.
    ShenQiInfo& GetShenQiData();
    JFBaseInfo& GetJFBaseInfo();
    JLBaseInfo& GetJLBaseInfo();
    void UpdateJFInfo(const JFBaseInfo& jf);
    void UpdateJLInfo(const JLBaseInfo& jl);
    // The state when one exists (never makes it).
    const ShenQiInfo* State() const {
        CORV_HOTFIX_HOOK(const ShenQiInfo*, "__Pad_ShenQiData__State_Object__Delegate", this);
        return info_.get();
    }
    // Owned (never makes the state).
    bool IsHasShenQi() const;
    // The two records' fight values; 0 without a state (never makes it).
    int32_t GetFightValue() const;

    // The replies: the whole state; someone showed or hid an artifact; an artifact action
    // (unseal, strengthen, receive, store a roll); a purchase of attempts.
    void InitAratifact(const Com::Message::S_INIT_ARTIFACT& msg);
    void UpdatePutShenQi(const Com::Message::S_PUT_ARTIFACT& msg);
    void SetShenQiInfo(const Com::Message::S_DO_ARTIFACT& msg);
    void ShenQiJieFengHandle(const Com::Message::S_DO_ARTIFACT& msg);
    void ShenQiIntensifyHandle(const Com::Message::S_DO_ARTIFACT& msg);
    void ShenQiReceiveHandle(const Com::Message::S_DO_ARTIFACT& msg);
    void ShenQiSetRandomHandle(const Com::Message::S_DO_ARTIFACT& msg);
    void ShenQiBuyHandle(const Com::Message::S_BUY_ARTIFACT_NUM& msg);

    // Owned, (unsealed or unseal attempts left) and strengthen attempts left; also fills the
    // growth-guide source and hands it to the role's list.
    bool CheckSingleRed() override;

    // The login reward that gives the artifact; none until the login-gift data sets it.
    const T_base_login_reward* ShenQi = nullptr;
    // Attempts bought today (the purchase replies and numbered properties 243 and 244).
    int32_t BuyJFCnt = 0, BuyJLCnt = 0;

    // The world's side of a shown or hidden artifact, set by the world objects: whether the main
    // player has that fighter id and its parts are set up; the main player's look refresh; and
    // another player's artifact put into its look (false when no such player with a look is known).
    static inline std::function<bool(const std::string& fighterId)> MainPlayerReady;
    static inline std::function<void()> RefreshMainPlayerLook;
    static inline std::function<bool(const std::string& fighterId, int32_t artifactId)> PutOnRemotePlayer;

private:
    std::unique_ptr<ShenQiInfo> info_;
    std::shared_ptr<StrongShengqi> _strong;
};
