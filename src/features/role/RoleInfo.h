#pragma once
// The main player's role data. Partial: holds the fields that the login data, the keyed
// property updates and the daily data write; the role feature completes it.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"
#include "world/entity/BaseAttrInfo.h"

namespace Com::Message {
class PlayerPropertyMsg;
class PlayerFighterPropertyMsg;
class PlayerDailyDataMsg;
}  // namespace Com::Message

// Money types of OnMoneyChange.
enum class MoneyType : int32_t { gold = 1, yb = 2, bndyb = 3, redyb = 7 };

// Key/value pair as the role keeps lists of pair records.
struct IntIntPair {
    int32_t Key = 0;
    int32_t Value = 0;
    bool operator==(const IntIntPair&) const = default;
};

// The fields every world object keeps (identity, health, speed, clan, ...) come from BaseAttrInfo.
class RoleInfo : public BaseAttrInfo {
public:
    // Identity and map.
    int32_t map_id = 0;
    int32_t UserId = 0;

    // Growth and currencies.
    int64_t exp = 0;
    int64_t max_exp = 0;
    int64_t exp_pool = 0;
    int64_t gold = 0;
    int64_t yb = 0;
    int64_t bndyb = 0;
    int64_t redyb = 0;
    int32_t skexp = 0;
    int32_t prestige = 0;
    int32_t wuxun = 0;
    int32_t xunshou = 0;
    int32_t xunshouId = 0;
    int32_t wuxunId = 0;
    int32_t wuxunExp = 0;
    int32_t cur_mission_id = 0;  // current main mission
    int32_t zslevel = 0;
    int32_t clanPower = 0;
    int32_t fhpt = 0;
    int32_t BloodPool = 0;
    int32_t AttributePoint = 0;
    int32_t AttributePointType = 0;
    std::vector<IntIntPair> AttributePointConf;
    std::vector<IntIntPair> BedList;
    std::vector<IntIntPair> HandBookMap;
    std::vector<IntIntPair> PetSkillMap;
    int32_t PetHomeId = 0;
    int32_t PetUseId = 0;
    int32_t HomePetNum = 0;
    int32_t PetSkillNum = 0;
    int32_t Honor_Gold = 0;
    int32_t Energy = 0;
    int32_t GemEnergy = 0;
    int32_t XinFaEnergy = 0;
    int32_t Sacred_Gold = 0;
    int32_t RankSacred_Gold = 0;
    int32_t SkillPoint = 0;
    int32_t ZzSkillPoint = 0;
    int32_t UseBedId = 0;
    int32_t MarryUpStage = 0;
    int32_t MarryUpLevel = 0;
    int32_t MarryUpExp = 0;
    int32_t BianshenCD = 0;
    std::vector<int32_t> achs;  // worn titles
    int32_t ComposeEnergyBuy = 0;
    int32_t ComposeExp = 0;
    int32_t composeLevel = 0;
    int32_t ExitBattleType = 0;
    int32_t GameTaskID = 0;
    int32_t PlayerBattleType = 0;
    // Set by the cross-server features while the player is in such a copy.
    bool IsInCrossBossCopy = false;
    bool IsInCrossSingleCopy = false;
    // In the rune forbidden-ground instance (head titles stay hidden there).
    bool IsInFuyinJindiCopy = false;
    // The first-charge reward is taken (its entry then goes).
    bool HaveReceiveChargeReward = false;
    // The PK mode the server granted (PKStateType); unsigned as the game keeps it.
    uint32_t pk_state = 0;

    // Fight attributes (BaseAttrInfo). STR and MOVE_SPEED are floats and the five
    // unsigned ones take the bit pattern of the value.
    int32_t SP = 0, VIT = 0, AGL = 0, LUC = 0, INT = 0;
    int32_t ATK = 0, DEF = 0, ATK_RATE = 0, MISS_RATE = 0, mHit = 0, mDodge = 0, comboOdds = 0;
    uint32_t matk = 0, mdef = 0, direct_add_all_atk = 0, extra_add_all_atk_val = 0, direct_sub_all_atk_bak = 0;
    int32_t exatk = 0, exper_add = 0, mexatk = 0, mexper_add = 0, extMCritDmg = 0, extDmgDer = 0;
    int32_t direct_sub_atker_atk = 0, direct_sub_def = 0, criDef = 0, comboDef = 0, mCritDef = 0, angryTime = 0;
    int32_t atk_add = 0, def_mul = 0, matk_mul = 0, mdef_mul = 0, hp_mul = 0;
    int32_t lightAtk = 0, lightDef = 0, darkAtk = 0, darkDef = 0, phantasmAtk = 0, phantasmDef = 0;
    int32_t yuansuDmgDer = 0, jinguDef = 0, xuanyunDef = 0, jiansuDef = 0, jinliaoDef = 0, chenmoDef = 0;
    int32_t critDmgAdd = 0, critDmgDer = 0, partnerDmgDer = 0, bossDmgAdd = 0, bossDmgDer = 0;
    int32_t combpt = 0;
    int32_t mcritDmgDer = 0, statusDef = 0, yuansuDmgAdd = 0, transformAtk = 0, transformDef = 0;
    int32_t lightDmgAdd = 0, darkDmgAdd = 0, phantasmDmgAdd = 0, DEATH_BLOW = 0, MAG_ATK = 0, ATK_SPEED = 0;
    int32_t crit = 0, mg = 0, mf = 0, mgjc = 0, mfjc = 0, mshzq = 0, mshjm = 0, jmf = 0;
    int32_t zdhjz = 0, hjz = 0, hjfy = 0, hjhf = 0, hjsh = 0, hjxr = 0, hjxs = 0, mjt = 0;
    int32_t jdsb = 0, zmyj = 0, wjsc = 0, ctkx = 0, hxyj = 0, atk_min = 0, atk_max = 0;

    // Text-capable properties of S_SYN_PROPERTY_NEW kept on the role.
    int32_t useOffineTm = 0;
    int32_t yabiaoEndTime = 0, yabiaoPathID = 0, saveBiaoCheId = 0, yabiaoNum = 0, refreshYabiaoNum = 0;
    int32_t jieBiaoHuoBi = 0, jieBiaoNum = 0, jieBiaoState = 0, biaoCheDeadNum = 0;
    int32_t biaoCheSafety = 0;   // 1: the cart cannot be robbed
    int32_t divinationState = 0;  // 0: the divination can be done today
    int32_t DigongBossKillNum = 0, ActivityPayDiamond = 0, Merit = 0, PetExpeditionFreeCnt = 0;
    int32_t totalCostDiamond = 0, PetVipCompleteExpeditionCnt = 0, MarryCopyBuyCnt = 0;
    int32_t WingEnergy = 0;
    std::vector<IntIntPair> ZzPointConf;
    std::vector<IntIntPair> PetExpeditionCnt;

    // Daily counters.
    int32_t DailyOnlineTime = 0, dailyExpTask = 0, weekRunTask = 0, weekRunDayTask = 0, FloaterNum = 0;
    int32_t FloaterState = 0, dailyRunTask = 0, dailyLiLianTask = 0, dailyCampWarTask = 0, dailyWabaoTask = 0;
    int32_t DigongKillCount = 0, ContinueTime = 0, EmployCount = 0, ShanghuaNum = 0, JiaohuaNum = 0;
    int32_t HundunBattleNum = 0, HzjjBattleNum = 0, RyjjBattleNum = 0, DivinationState = 0;
    int32_t RevivalTimes = 0, CostDiamond = 0, BuyMoneyCount = 0, GuildBossNum = 0;
    int32_t PetFoodNum = 0, AnswerTime = 0, dayTotalPayFlag = 0;

    // Wealth.
    int32_t totalPayDiamond = 0, TodayPayDiamond = 0;

    // Server, VIP and extension data of the login data.
    int32_t worldlvl = 0;
    int32_t CreateRoleTime = 0;
    int32_t OpenServiceDays = 0;
    int32_t MergeServerDate = 0;
    int64_t VipEndTime = 0;
    int32_t VipFlag = 0;
    int32_t VipLevel = 0;
    std::vector<IntIntPair> rechargeCounts;  // tier -> times bought, later pairs overwrite
    int32_t ExtFlag = 0;
    int32_t Playloginday = 0;
    int32_t Charm = 0;
    int32_t OfflineTime = 0;
    bool OfflineSellEqp = false;
    bool HaveCustomHead = false;
    // Use the treasure map on its own (cleared by every skill release request).
    bool AutoUseTreasureMap = false;
    // The super VIP's end (server seconds) and the bits of its 30 daily rewards.
    int64_t SuperVipEndTime = 0;
    int32_t SuperVipFlag = 0;
    std::vector<bool> superVipRewards;
    // The VIP flags as the login data gives them.
    int32_t vipfigs = 0;
    // The super VIP lasts beyond the current server time.
    bool isSuperVip() const;
    // Rebuilds the 30 daily reward bits from SuperVipFlag; whether today's (30 - remaining
    // days) is taken.
    bool haveReceive();

    // Warehouse.
    int32_t StorageSize = 0;
    bool storageFlag = false;
    // The warehouse size and bit 0 of the ext flag (the warehouse flag).
    void SetStorageInfo(int32_t size, int32_t flag) {
        StorageSize = size;
        storageFlag = (flag & 1) != 0;
    }

    // Told of a money change: type, old and new balance (gain tips, event points).
    std::function<void(MoneyType, int64_t, int64_t)> onMoneyChanged;
    // Told of an experience change: old, new, earned from monsters.
    std::function<void(int64_t, int64_t, bool)> onExpChanged;

    // Copies the role property record of the login data, then runs onValuesSet.
    void SetValues(const Com::Message::PlayerPropertyMsg& msg);
    // The experience the next level needs, from the player table row of level and career (or
    // of level and career 0); unchanged, with an error logged, when neither row exists.
    void SetMaxExp();
    int64_t max_exp_ = 0;
    // Installed by the game constants (they keep the role's settings key); unset without them.
    static inline std::function<void()> onValuesSet;
    // Copies the fight attribute record of the login data.
    void SetFighterPropertyMsg(const Com::Message::PlayerFighterPropertyMsg& msg);
    // One keyed fight attribute update; false for an id the role does not keep.
    bool UpDataFighterProperty(int32_t key, int32_t value, int32_t type);
    // One keyed role property update of S_SYN_PROPERTY; false for an unknown number.
    bool SetProperty(int32_t key, int64_t value, bool expFromMonster);
    // The role's part of the daily data.
    void ApplyDailyData(const Com::Message::PlayerDailyDataMsg& msg);
    // Zeroes the day-bound task counts on the server's daily reset.
    void ResetDailyTasks();

    void OnMoneyChange(MoneyType type, int64_t value);
    void OnExpChange(int64_t value, bool fromMonster);
    void OnSetHunliValue(int32_t value) { fhpt = value; }
    // Stores the level and tells onLevelSet (the skills learn what the new level opens).
    void SetPlayerLevel(int32_t value) {
        level = value;
        if (onLevelSet) onLevelSet();
    }
    // Installed at start-up by the skill feature; unset, a level change tells no one.
    static inline std::function<void()> onLevelSet;
    // The menu-authority step reached (the login data sets where it starts) and the job
    // transfer level its rows may ask for.
    int32_t MenuAuthorityValue = 0;
    int32_t ZzLevel = 0;
    // Advances MenuAuthorityValue along the menu-authority table, in file order, as far as the
    // level, the job-transfer level, the current main task and the open days allow.
    void SetMenuAuthority();
    void SetPlayerAttPoint(int32_t value) { AttributePoint = value; }
    // Free attribute points: |AttributePoint - sum of the assigned points|.
    int32_t FreeAttributePoints() const;

    // daily records
    // GetValueByPosition(int value_, int pos_): the warehouse flag (prepo, here storageFlag)
    // takes bit pos_ - 1 of value_; bit 31 and positions outside 1..31 give false.
    void GetValueByPosition(int32_t value_, int32_t pos_) {
        CORV_HOTFIX_HOOK(void, "__RoleInfo__GetValueByPosition_Int32_Int32_Void__Delegate", this, value_, pos_);
        const int32_t bit = pos_ - 1;
        storageFlag = bit >= 0 && bit < 31 && ((uint32_t(value_) >> bit) & 1u) != 0;
    }
};
