/*
 * Keeps the state of the logged-in role in one wide record that the client reads directly, next to
 * constant tables of attribute ids and career coefficients. The login message fills it through
 * SetValues, the fighter sync then changes single attributes by numeric key, and the update
 * methods apply smaller messages and differences. Public fields can be written without going
 * through a method, so a value that depends on another, such as max_exp_ on the level, is only as
 * fresh as the last code that set it. The inline methods of the record pass through a named hook
 * before they touch a field.
 */
#pragma once
// The main player's role record: every number the client knows about the logged-in role, in one
// object the whole client reads. Fields keep the game's names and widths (scripts reach them by
// name, see hasOwnProperty), in the game's declaration order; the ones no code of this client
// sets stay plain fields.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "features/role/RoleRecords.h"
#include "features/task/rmis_fin.h"
#include "hotfix/Hook.h"
#include "world/entity/BaseAttrInfo.h"

namespace Com::Message {
// Forward declarations are enough because the record takes these messages by const reference only.
// A source file that reads a message's fields has to include its full definition itself.
class PlayerPropertyMsg;
class PlayerFighterPropertyMsg;
class PlayerDailyDataMsg;
class S_SYN_FIGHTER_PROPERTY;
class S_SYN_PROPERTY_NEW;
class S_TRANSFER_FIRST;
class S_TRANSFER_LEVEL;
class IntIntStringMsg;
}  // namespace Com::Message

// Money types of OnMoneyChange.
enum class MoneyType : int32_t { gold = 1, yb = 2, bndyb = 3, redyb = 7 };

// Key/value pair as the role keeps lists of pair records (the protocol's two-int map record).
struct IntIntPair {
    int32_t Key = 0;
    int32_t Value = 0;
    // Compares both members, so {3, 1} and {3, 2} are different. A search for an entry by Key
    // alone has to compare Key itself and not use this operator.
    bool operator==(const IntIntPair&) const = default;
};

// Careers, sexes, attribute id lists and language groups of the role.
struct RoleInfoConst {
    // Careers count from 1 while sexes count from 0. A field left at 0 therefore names none of the
    // four careers, but reads as SEX_MAN.
    static constexpr int32_t CAREER_SWORD = 1, CAREER_KNIFE = 2, CAREER_CLOWN = 3, CAREER_MASTER = 4;
    static constexpr int32_t SEX_MAN = 0, SEX_WOMAN = 1;
    static constexpr std::string_view CARR_SPRITE = "Carr_";
    // The coefficients are fractional, so the order of rounding matters: 10 points at 0.92 give
    // 9.2, which becomes 9 if cast to an integer at once, while rounding each point first would
    // give 0 for all ten. The careers do not have the same set of coefficients: luck appears for
    // the sword career only.
    static constexpr double SWORD_EACH_STR_ADD_ATK_COEFFCIENT = 0.92, SWORD_EACH_AGL_ADD_ATK_RATE_COEFFCIENT = 1.0,
                            SWORD_EACH_AGL_ADD_CROT_COEFFCIENT = 0.4, SWORD_EACH_VIT_ADD_HP_COEFFCIENT = 60.0,
                            SWORD_EACH_VIT_ADD_DEF_COEFFCIENT = 0.66, SWORD_EACH_LUC_ADD_MISS_RATE_COEFFCIENT = 1.0;
    static constexpr double KNIFE_EACH_STR_ADD_ATK_COEFFCIENT = 0.86, KNIFE_EACH_AGL_ADD_ATK_RATE_COEFFCIENT = 1.0,
                            KNIFE_EACH_AGL_ADD_CROT_COEFFCIENT = 0.2, KNIFE_EACH_VIT_ADD_HP_COEFFCIENT = 45.0,
                            KNIFE_EACH_VIT_ADD_DEF_COEFFCIENT = 0.8;
    static constexpr double MASTER_EACH_INT_ADD_MG_ATK_COEFFCIENT = 1.2, MASTER_EACH_VIT_ADD_HP_COEFFCIENT = 40.0,
                            MASTER_EACH_VIT_ADD_DEF_COEFFCIENT = 0.56, MASTER_EACH_SP_ADD_MP_COEFFCIENT = 30.0;
    // This career has the longest set, and agility feeds attack, attack rate and crit here, where
    // the sword and knife sets have no coefficient from agility to attack.
    static constexpr double CLOWN_EACH_STR_ADD_ATK_COEFFCIENT = 0.9, CLOWN_EACH_AGL_ADD_ATK_COEFFCIENT = 0.5,
                            CLOWN_EACH_AGL_ADD_ATK_RATE_COEFFCIENT = 1.0, CLOWN_EACH_AGL_ADD_CROT_COEFFCIENT = 0.2,
                            CLOWN_EACH_INT_ADD_MG_ATK_COEFFCIENT = 0.9, CLOWN_EACH_VIT_ADD_HP_COEFFCIENT = 40.0,
                            CLOWN_EACH_VIT_ADD_DEF_COEFFCIENT = 0.6, CLOWN_EACH_SP_ADD_MP_COEFFCIENT = 12.0;
    // 127 here, unlike the record's own crit-defence constant 23.
    static constexpr int32_t PROPERTY_INT_EXT_DMG = 18, PROPERTY_INT_CRIT_DEF = 127;
    static constexpr std::string_view ATT_NAME_GROUP = "AttName";
    // Strength, constitution, spirit, luck, intelligence, agility.
    static constexpr int32_t BASE_ATT[] = {62, 61, 60, 79, 113, 63};
    // The ids are not in ascending order, so a binary search would miss entries. Crit defence is
    // listed as 23, the id the record uses, and not as the 127 defined in this struct.
    static constexpr int32_t SECOND_BASE_ATT[] = {1,  3,   4,   7,   8,   122, 23,  85,  86,  5,   6,   106, 107, 17, 18,
                                                  19, 20,  184, 185, 186, 224, 225, 64,  145, 146, 147, 148, 149, 150};
    // Ids 1, 3 and 4 are health, attack and defence; 2, the mana id, is not in the list.
    static constexpr int32_t MOUNT_CAN_ADD_ATT[] = {1, 3, 4};
    // These numbers are shared with RoleInfo under partly different names: 7 is ATK_RATE here and
    // HIT there, 8 is MISS_RATE here and DODGE there. A changed number has to change in both
    // places.
    static constexpr int32_t PROPERTY_INT_HP = 1, PROPERTY_INT_MP = 2, PROPERTY_INT_ATK = 3, PROPERTY_INT_DEF = 4,
                             PROPERTY_INT_ATK_RATE = 7, PROPERTY_INT_MISS_RATE = 8;
    // RoleInfo has the same ids 60, 61, 62 and 63 as PROPERTY_INT_YQ, TZ, LD and SF, and 79 as
    // PROPERTY_INT_LUCKY, so a text search for one name does not find the uses of the other.
    static constexpr int32_t PROPERTY_INT_SP = 60, PROPERTY_INT_VIT = 61, PROPERTY_INT_STR = 62, PROPERTY_INT_AGL = 63,
                             PROPERTY_INT_MOVE_SPEED = 64, PROPERTY_INT_LUC = 79;
    static constexpr int32_t PROPERTY_INT_CRIT_ONE = 111, PROPERTY_INT_CRIT = 122, PROPERTY_INT_MAGIC_ATK = 112,
                             PROPERTY_INT_INT = 113, PROPERTY_INT_ATK_SPEED = 114;
    // Repeats the six ids named just below as literals, so a new or changed id must be entered in
    // both the list and the names.
    static constexpr int32_t MOUNT_SPECIAL_ATT[] = {237, 238, 239, 240, 241, 242};
    // The ALL variant of an id lies 3 above the plain one: 237 pairs with 240, 238 with 241 and
    // 239 with 242.
    static constexpr int32_t PROPERTY_INT_MOUNT_CHANGE_LEVEL = 237, PROPERTY_INT_MOUNT_CHANGE_BASE_PRO = 238,
                             PROPERTY_INT_MOUNT_CHANGE_RECPRO = 239, PROPERTY_INT_MOUNT_CHANGE_ALL_LEVEL = 240,
                             PROPERTY_INT_MOUNT_CHANGE_ALL_BASE_PRO = 241, PROPERTY_INT_MOUNT_CHANGE_ALL_RECPRO = 242;
    static constexpr std::string_view CHARACTER_GROUP = "character";
    // Settings-store key prefix of the automatic add-point switch; the role id is appended.
    static constexpr std::string_view AUTO_ADD_POINT_PREFAB = "AutoAddPointPrefab";
};

// The fields every world object keeps (identity, health, speed, clan, ...) come from BaseAttrInfo.
class RoleInfo : public BaseAttrInfo {
public:
    RoleInfo();
    // The copy is a full RoleInfo behind a base pointer, so nothing of the derived part is sliced
    // off. To read role fields from the result, a caller has to cast it back.
    std::shared_ptr<BaseAttrInfo> Clone() const override {
        // The hook comes before any work of the method and receives the return type, a delegate
        // name, the object and any arguments. Keep it as the first statement and keep its type
        // list in step when a signature changes.
        CORV_HOTFIX_HOOK(std::shared_ptr<BaseAttrInfo>, "__RoleInfo__Clone_BaseAttrInfo__Delegate", this);
        // Uses the implicit copy constructor, so the lists, the strings and even the private name
        // cache are copied as values. The result is a snapshot: later updates of this record do
        // not reach it.
        return std::make_shared<RoleInfo>(*this);
    }

    bool isFirstInit = false;
    int32_t meirileichong = 0;  // the day's flag word of the daily data
    int32_t CostDiamond = 0;
    int32_t CreateRoleTime = 0;
    int32_t vipfigs = 0;  // the VIP flag word taken at login
    int32_t wuxun = 0;
    uint32_t tcyb_lott = 0, tcyb_lott_cost = 0, room = 0, uid = 0;
    int32_t UserId = 0;
    // The balances behind MoneyType (gold, yb, bndyb, redyb) are 64-bit, but OnMoneyChange takes a
    // 32-bit number, so one call can carry at most 2147483647.
    int64_t gold = 0;
    int64_t yb = 0;
    uint32_t ybpt = 0;
    int32_t totalPayDiamond = 0;
    int32_t totalCostDiamond = 0;
    int32_t ActivityPayDiamond = 0;
    int32_t TodayPayDiamond = 0;
    int32_t RevivalTime = 0;
    int32_t viplvl = 0;
    int32_t vipGoldBuy = 0;
    int64_t bndyb = 0;
    int32_t guildBossNum = 0;
    int64_t redyb = 0;
    uint32_t batpt = 0, nobpt = 0;
    int32_t fhpt = 0;
    uint32_t congcnt = 0, congexp = 0, cexp_get = 0;
    int64_t exp = 0;
    uint32_t resetlvl = 0, meriv = 0;
    int32_t Merit = 0;
    uint32_t skilv = 0, noblv = 0;
    // One of the few fields that do not start at zero, with clanawd and FightType below. Code that
    // clears a record by zeroing it would not give the same state as a new object.
    bool nobshow = true;
    uint32_t pet_breeder_lvl = 0;
    int32_t pet_breeder_pt = 0;
    uint32_t achpt = 0;
    int32_t floaterNum = 0, floaterState = 0;
    int32_t pk_v = 0;
    uint32_t rednm = 0, adult = 0, freelot = 0, gm = 0, platid = 0, guid_gm = 0, line = 0;
    bool in_pczone = false;
    int64_t vipEndTime = 0;
    // A record that has not been filled yet also holds 0, so it looks like one whose gift is still
    // unclaimed. Read it only after the login data has been applied.
    int32_t vipFlag = 0;  // 0: the first-VIP gift has not been claimed
    // The end second itself no longer counts: with an end of 1000, isSuperVip holds at server
    // second 999 and fails at 1000.
    int64_t superVipEndTime = 0;  // seconds since 1970
    // A value of 5 has bits 0 and 2 set, so the rewards of days 0 and 2 are taken and that of day
    // 1 is not.
    int32_t superVipFlag = 0;     // bit i: the super-VIP reward of day i is taken
    uint32_t pvip = 0, ypvip = 0, platvip = 0, platyvip = 0, supervip = 0;
    std::string pf;
    std::vector<msg_pvipinfo> pvipinfo;
    uint32_t prizelvl = 0, crttm = 0;
    int32_t useOffineTm = 0;
    int32_t LoginDay = 0;
    uint32_t mlmisid = 0, mline_awd = 0;
    bool carrchief = false, fjoin = false;
    uint32_t free_frgcnt = 0, resetlvl_cnt = 0;
    uint32_t worldlvl = 0;
    uint32_t marryid = 0;
    int32_t soulpt = 0, shoppt = 0, lotexpt = 0, hexp = 0;
    uint32_t total_cost_yb = 0;
    int32_t cdol_tm = 0;  // the day's online time, behind setOnlineTime
    uint32_t vip_grow_val = 0;
    // ResetDailyTasks has to know each count that ends with the day. A day-bound count added here
    // but not there would carry yesterday's total into the new day.
    int32_t dailyExpTask = 0, dailyLiLianTask = 0, dailyRunTask = 0, weekRunTask = 0, weekRunDayTask = 0;
    int32_t dailyEntrustTask = 0, dailyRepeatEntrustTask = 0;
    int32_t employCount = 0;
    int32_t slzdTime = 0;
    int32_t shanghuaTimes = 0, jiaohuaTimes = 0;
    int32_t pvp2v2MultiplayerTimes = 0, pvp4v4MultiplayerTimes = 0, pvp4v4ChangeMultiplayerTimes = 0;
    // Zero is also the start value, so before the daily data arrives the divination looks
    // available.
    int32_t divinationState = 0;  // 0: the divination can be done today
    int32_t dailyCampWarTask = 0, dailyWabaoTask = 0, DigongKillCount = 0;
    uint32_t cltechcnt = 0, cltecdtm = 0;
    uint32_t clanawd = 1;
    // The optional separates a list that was never set from one that is set and empty, a
    // difference the plain vectors of this record cannot show. Test it before dereferencing, since
    // dereferencing an empty optional is undefined behaviour.
    std::optional<std::vector<msg_clanstat>> clanstat;
    std::optional<std::vector<msg_clanskill>> clanskill;
    std::optional<std::vector<msg_merge_rate>> merge_rate;
    std::optional<msg_olawd> olawd;
    uint32_t maxdmis = 0, mergstnlvl = 0, autofinlvl = 0;
    // task
    std::optional<std::vector<::rmis_fin>> rmis_fin;
    std::optional<std::vector<msg_lvlshare>> lvlshare;
    uint32_t eqp_flvl_total_lvl = 0, eqp_stone_total_lvl = 0, eqp_talent_total_lvl = 0, eqp_fh_total_lvl = 0;
    // Fight attributes 18, 22, 17, 14, 15, 19, 21, 5, 6 (unsigned: they keep the bit pattern sent).
    uint32_t extra_add_all_atk_val = 0, direct_sub_def = 0, direct_add_all_atk = 0, mexatk = 0, mexper_add = 0,
             direct_sub_all_atk_bak = 0, direct_sub_atker_atk = 0, matk = 0, mdef = 0;
    uint32_t phoneverify = 0;
    int32_t lvlsideid = 0;
    int32_t FightType = 1;
    int32_t face = 0;
    std::vector<int32_t> achs;  // the role's title ids
    int32_t PetFoodNum = 0;
    bool HaveCustomHead = false;
    int32_t OfflineTime = 0;
    // Guild escort.
    int32_t yabiaoEndTime = 0, yabiaoPathID = 0, yabiaoNum = 0, biaoCheDeadNum = 0;
    int32_t biaoCheSafety = 0;  // 1: the cart cannot be robbed
    int32_t jieBiaoNum = 0, jieBiaoHuoBi = 0, jieBiaoState = 0, saveBiaoCheId = 0, refreshYabiaoNum = 0;
    bool OfflineSellEqp = false;
    int32_t UseBedId = 0;
    int32_t add_atker_atk = 0, add_def = 0;
    int32_t atk_add = 0, atk_max = 0, atk_min = 0;
    int32_t atk_mul = 0;
    int32_t ATK_RATE = 0;
    int32_t atk_rate_mul = 0;
    int32_t DEF = 0;
    int32_t def_add = 0;
    int32_t def_mul = 0;
    int32_t exatk = 0;
    int32_t exdmg = 0;
    int32_t exper_add = 0;
    int32_t hp_add = 0;
    int32_t hp_mul = 0;
    int32_t matk_max = 0, matk_min = 0, mdef_add = 0;
    int32_t mdef_mul = 0;
    int32_t miss_rate_mul = 0, strpt = 0, conpt = 0, intept = 0, agipt = 0, wispt = 0, hexpt = 0;
    int32_t skexp = 0;
    int32_t SkillPoint = 0;
    int32_t ZzSkillPoint = 0;
    int32_t dp = 0, max_dp = 0, km = 0, kp = 0, cur_hexp = 0, cur_kp = 0, str = 0;
    int32_t VIT = 0;
    int32_t agi = 0, wis = 0, stra = 0, cona = 0, intea = 0, agia = 0, wisa = 0, act_v = 0, atktp = 0;
    int32_t ATK = 0;
    int32_t criatk = 0, cridmg = 0, dobrate = 0;
    int32_t MISS_RATE = 0;
    int32_t matk_rate = 0, mmiss_rate = 0, pkatkrate = 0, pkmisrate = 0, sub_mdef = 0;
    int32_t matk_mul = 0;
    int32_t matk_add = 0, atk_min_mul = 0, atk_min_add = 0, atk_max_mul = 0, atk_max_add = 0, matk_rate_mul = 0,
            mmiss_rate_mul = 0, matk_rate_add = 0, mmiss_rate_add = 0, atk_rate_add = 0, miss_rate_add = 0,
            atkcdtm = 0, att_pt = 0, rev = 0;
    int32_t combpt = 0;  // battle value (fight power)
    int32_t wingbpt = 0, mntbpt = 0, meribpt = 0, petbpt = 0, eqp_cloak_bpt = 0, tol_tm = 0;
    int32_t LUC = 0, ATK_SPEED = 0, DEATH_BLOW = 0, MAG_ATK = 0, INT = 0;
    int32_t lightAtk = 0, darkAtk = 0, phantasmAtk = 0, lightDef = 0, darkDef = 0, phantasmDef = 0;
    int32_t yuansuDmgDer = 0, jinguDef = 0, xuanyunDef = 0, jiansuDef = 0, jinliaoDef = 0, chenmoDef = 0;
    int32_t critDmgAdd = 0, critDmgDer = 0, partnerDmgDer = 0, bossDmgAdd = 0, bossDmgDer = 0, mcritDmgDer = 0,
            statusDef = 0, yuansuDmgAdd = 0, lightDmgAdd = 0, darkDmgAdd = 0, phantasmDmgAdd = 0;
    int32_t transformAtk = 0, transformDef = 0;
    int32_t jdsb = 0, zmyj = 0, wjsc = 0, ctkx = 0, hxyj = 0;
    int32_t zdhjz = 0, hjz = 0, hjfy = 0, hjhf = 0, hjsh = 0, hjxr = 0, hjxs = 0;
    int32_t mjt = 0, mg = 0, mf = 0, mgjc = 0, mfjc = 0, mshzq = 0, mshjm = 0, jmf = 0;
    int32_t XpValue = 0, Anger = 0;
    // Only the lowest bit counts: a flag of 3 gives true and a flag of 2 gives false.
    bool prepo = false;  // bit 0 of the warehouse flag
    int32_t clang = 0;
    int32_t respawn_tms = 0;
    int32_t clana = 0;
    int32_t cur_clang = 0;
    uint32_t pk_state = 0;  // the PK mode the server granted
    int32_t cur_clanagld = 0, cur_clanayb = 0, clan_pt = 0, OpenPlayerShopState = 0;
    std::string PlayerShopName;
    int32_t MyShelfItemNum = 0;
    // Total points, including those already placed. GetLeftAddPoint subtracts the placed ones: 10
    // points with 7 placed leave 3, and 10 with 12 placed give 0 and not -2, so a result of 0 does
    // not prove that the totals agree.
    int32_t AttributePoint = 0;
    // A vector of pairs keeps the order of insertion and does not prevent two entries with the
    // same Key, unlike a map. Code that adds a pair has to look for an existing Key itself.
    std::vector<IntIntPair> AttributePointConf;
    int32_t AttributePointType = 0;
    int32_t ComposeEnergyBuy = 0, ComposeExp = 0, composeLevel = 0;
    int32_t WingEnergy = 0;
    int32_t DigongBossKillLimitNum = 0;
    std::vector<IntIntPair> ZzPointConf;
    std::vector<IntIntPair> PetExpeditionCnt;
    int32_t PetExpeditionFreeCnt = 0, PetVipCompleteExpeditionCnt = 0, MarryCopyBuyCnt = 0;
    int64_t exp_pool = 0;
    int64_t Online_Exp = 0;  // experience of the current stretch of auto-fighting

private:
    // Private so that outside code must use the setter, which also offers a treasure map when the
    // switch goes off. Setting the field directly inside the class skips that offer.
    bool _autoTreasure = false;

public:
    // IsInCross looks at the first two flags only. Being in the third kind of copy does not make
    // it true.
    bool IsInCrossBossCopy = false, IsInCrossSingleCopy = false, IsInFuyinJindiCopy = false;
    bool LevelChanged = false;
    uint32_t map_id = 0;
    int32_t clothing = 0;
    int32_t foot = 0, glove = 0, trousers = 0, hair = 0, defaultSkillID = 0;
    std::string tribe;
    int32_t tribeId = 0, tribeJob = 0, tribeLevel = 0;
    // Only 16 bits wide: a larger number assigned to it wraps, so 40000 would be stored as -25536.
    int16_t pkValue = 0;
    int32_t state = 0, spirit = 0, maxSpirit = 0;
    std::string worldTitle;
    int32_t joblvl = 0;
    int64_t max_exp_ = 0;  // experience the next level needs
    uint32_t pet_level_ = 0;
    int32_t pet_exp_ = 0, pet = 0, devil = 0, teamStatus = 0, animationIndex = 0;
    int32_t cur_mission_id = 0;  // current main task
    int32_t cur_mission_step = 0, player_monster_type = 0;
    std::optional<std::vector<uint32_t>> tech_list_;
    std::vector<msg_data_lst> undo_data_;
    uint32_t _ybcharge = 0;
    bool isEduCloth = false, isEduWeapon = false;

private:
    // Being members, these lists are shared by all calls on one record, so overlapping calls of
    // HaveReceiveReward would disturb each other's contents. Nothing in them should be relied on
    // after a call.
    std::vector<int32_t> tempFlagList, list;  // work lists of HaveReceiveReward
    // The name cache of hasOwnProperty (looked up by view, without making a string).
    struct NameHash {
        using is_transparent = void;
        // The standard guarantees that a string and a string_view with the same text hash alike,
        // which is what lets a lookup by view find a key stored as a string.
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    // Lookup by view needs both the transparent hash and std::equal_to<>. With the default
    // comparison, find would no longer accept a string_view.
    std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>> cacheProperty;

public:
    int32_t prestige = 0;
    int32_t xunshou = 0, xunshouId = 0;
    int32_t wuxunId = 0, wuxunExp = 0;
    int32_t zslevel = 0;
    int32_t clanPower = 0;
    std::vector<IntIntPair> BedList;
    std::vector<StepLvData> advancedData;
    int32_t PetHomeId = 0;
    std::vector<IntIntPair> HandBookMap;
    int32_t PetUseId = 0, HomePetNum = 0;
    std::vector<IntIntPair> PetSkillMap;
    int32_t PetSkillNum = 0;
    int32_t Honor_Gold = 0, Sacred_Gold = 0, RankSacred_Gold = 0;
    int32_t QuestionDoubleCnt = 0;
    int32_t Energy = 0, GemEnergy = 0, XinFaEnergy = 0;
    int32_t BloodPool = 0;
    int32_t MarryUpStage = 0, MarryUpLevel = 0, MarryUpExp = 0;
    int32_t BianshenCD = 0;
    // AGL is a separate field from agi above, and a write to one leaves the other unchanged. Check
    // which of them a reader uses before setting either.
    int32_t SP = 0, AGL = 0;
    int32_t mHit = 0, mDodge = 0, extDmgDer = 0, criDef = 0, comboDef = 0, mCritDef = 0;
    std::optional<std::vector<IntIntPair>> careermsg;
    int32_t angryTime = 0, comboOdds = 0, extMCritDmg = 0;
    // battleValue is stored apart from combpt, which also holds a battle value. Assigning one does
    // not update the other.
    int32_t battleValue = 0, fashionBattleValue = 0;
    int32_t crit = 0;

    // Property ids: the keys of the fighter sync, the argument of GetAttByName and the attribute
    // ids of the attribute pages.
    static constexpr int32_t PROPERTY_INT_HP = 1, PROPERTY_INT_MP = 2, PROPERTY_INT_ATK = 3, PROPERTY_INT_DEF = 4,
        PROPERTY_INT_MIN_ATK = 1115, PROPERTY_INT_MAX_ATK = 1116, PROPERTY_INT_MATK = 5, PROPERTY_INT_MDEF = 6,
        PROPERTY_INT_HIT = 7, PROPERTY_INT_DODGE = 8, PROPERTY_INT_MHIT = 9, PROPERTY_INT_MDODOGE = 10,
        PROPERTY_INT_COMBO_ODDS = 11, PROPERTY_INT_CRIT_ODDS = 12, PROPERTY_INT_CRIT_DMG = 13,
        PROPERTY_INT_MCRIT_ODDS = 14, PROPERTY_INT_MCRIT_DMG = 15, PROPERTY_INT_EXT_MCRIT_DMG = 16,
        PROPERTY_INT_DMG_ADD = 17, PROPERTY_INT_DMG_DER = 19, PROPERTY_INT_EXT_DMG = 18, PROPERTY_INT_EXT_DMG_DER = 20,
        PROPERTY_INT_TARGET_ATK_DER = 21, PROPERTY_INT_TARGET_DEF_DER = 22, PROPERTY_INT_CRIT_DEF = 23,
        PROPERTY_INT_COMBO_DEF = 24, PROPERTY_INT_MCRIT_DEF = 25, PROPERTY_INT_ANGRY_TIME = 26,
        PROPERTY_INT_ATK_ADD = 27, PROPERTY_INT_DEF_ADD = 28, PROPERTY_INT_MATK_ADD = 29, PROPERTY_INT_MDEF_ADD = 30,
        PROPERTY_INT_HP_ADD = 31, PROPERTY_INT_HIT_ADD = 32, PROPERTY_INT_DODGE_ADD = 33, PROPERTY_INT_MHIT_ADD = 34,
        PROPERTY_INT_MDODGE_ADD = 35, PROPERTY_INT_REBOUND_RATE = 36, PROPERTY_INT_REBOUND_DMG = 37,
        PROPERTY_INT_ZWJJ = 38, PROPERTY_INT_AYJS_ODDS = 39, PROPERTY_INT_BQPJ_ODDS = 40, PROPERTY_INT_DCNJ = 41,
        PROPERTY_INT_QTML = 42, PROPERTY_INT_KB_ODDS = 43, PROPERTY_INT_HS_ODDS = 44, PROPERTY_INT_WJ_ODDS = 45,
        PROPERTY_INT_XX_ODDS = 46, PROPERTY_INT_XX_VALUE = 47, PROPERTY_INT_CGYN_ODDS = 48,
        PROPERTY_INT_ZGWS_ODDS = 49, PROPERTY_INT_YQLS_ODDS = 50, PROPERTY_INT_KSJS = 51, PROPERTY_INT_MRKW_ONE = 52,
        PROPERTY_INT_MRKW_TWO = 53, PROPERTY_INT_PJCH = 54, PROPERTY_INT_MSHC = 55, PROPERTY_INT_KYHT = 56,
        PROPERTY_INT_WZSY = 57, PROPERTY_INT_JTZQ = 58, PROPERTY_INT_XXDF = 59, PROPERTY_INT_YQ = 60,
        PROPERTY_INT_TZ = 61, PROPERTY_INT_LD = 62, PROPERTY_INT_SF = 63, PROPERTY_INT_SPEED = 64,
        PROPERTY_INT_ADD_50PERCENT = 65, PROPERTY_INT_LIGHTATK = 66, PROPERTY_INT_DARKATK = 68,
        PROPERTY_INT_PHANTATK = 70, PROPERTY_INT_LIGHTDEF = 67, PROPERTY_INT_DARKEDF = 69, PROPERTY_INT_PHANTDEF = 71,
        PROPERTY_INT_LIGHTATK_ADD = 72, PROPERTY_INT_DARKATK_ADD = 74, PROPERTY_INT_PHANTATK_ADD = 76,
        PROPERTY_INT_LIGHTDEF_ADD = 73, PROPERTY_INT_DARKEDF_ADD = 75, PROPERTY_INT_PHANTDEF_ADD = 77,
        PROPERTY_INT_YUANSUDER = 78, PROPERTY_INT_LUCKY = 79, PROPERTY_INT_JINGUDEF = 80,
        PROPERTY_INT_XUANYUNDEF = 81, PROPERTY_INT_JIANSUDEF = 82, PROPERTY_INT_JINLIAODEF = 83,
        PROPERTY_INT_CHENMODEF = 84, PROPERTY_INT_CRITDMGADD = 85, PROPERTY_INT_CRITDMGDER = 86,
        PROPERTY_INT_PARTNERDMGDER = 87, PROPERTY_INT_BOSS_DMG_ADD = 88, PROPERTY_INT_BOSS_DMG_DER = 89,
        PROPERTY_INT_MCRIT_DMG_DER = 103, PROPERTY_INT_STATUS_DEF = 104, PROPERTY_INT_YUANSU_DMG_ADD = 105,
        PROPERTY_INT_LIGHT_DMG_ADD = 108, PROPERTY_INT_DARK_DMG_ADD = 109, PROPERTY_INT_PHANTASM_DMG_ADD = 110,
        PROPERTY_INT_CRIT_ONE = 111, PROPERTY_INT_CRIT = 122, PROPERTY_INT_MAGIC_ATK = 112, PROPERTY_INT_INT = 113,
        PROPERTY_INT_BATTLE_VALUE = 99, PROPERTY_INT_ATK_SPEED = 114, PROPERTY_INT_MINUSSPEED = 119,
        PROPERTY_INT_BLOOD_CD = 222, PROPERTY_INT_TRANSFORM_ATK = 106, PROPERTY_INT_TRANSFORM_DEF = 107,
        PROPERTY_INT_JDSB = 184, PROPERTY_INT_ZMYJ = 185, PROPERTY_INT_WJSC = 186, PROPERTY_INT_CTKX = 224,
        PROPERTY_INT_HXYJ = 225, PROPERTY_INT_ZDHJZ = 145, PROPERTY_INT_HJFY = 146, PROPERTY_INT_HJHF = 147,
        PROPERTY_INT_HJSH = 148, PROPERTY_INT_HJXR = 149, PROPERTY_INT_HJXS = 150, PROPERTY_INT_MJT = 154,
        PROPERTY_INT_MG = 138, PROPERTY_INT_MF = 139, PROPERTY_INT_MGJC = 140, PROPERTY_INT_MFJC = 141,
        PROPERTY_INT_MSHZQ = 142, PROPERTY_INT_MSHJM = 143, PROPERTY_INT_JMF = 144;

    int32_t StorageSize = 0;
    int32_t ExtFlag = 0;  // bit 4 (16): the first-recharge reward has been taken
    // Battle type of the current map (the values of BattleType).
    int32_t PlayerBattleType = 0;
    int32_t OpenServiceDays = 0;
    int32_t MenuAuthorityValue = 0;
    int32_t MergeServerDate = 0;
    int32_t ExitBattleType = 0;

    // Client bookkeeping of the login data (not script-visible fields of the record): the task
    // the login data names and the recharge tiers bought (later pairs overwrite).
    int32_t GameTaskID = 0;
    std::vector<IntIntPair> rechargeCounts;

    // Properties.
    uint32_t level_() const {
        CORV_HOTFIX_HOOK(uint32_t, "__RoleInfo__get_level__UInt32__Delegate", this);
        return level;
    }
    // Stores the number and nothing more: max_exp_ and LevelChanged keep their old values. The
    // parameter is unsigned, so a negative level such as -1 would arrive as 4294967295.
    void level_(uint32_t v) {
        CORV_HOTFIX_HOOK(void, "__RoleInfo__level__UInt32_Void__Delegate", this, v);
        level = v;
    }
    uint32_t ClanId() const {
        CORV_HOTFIX_HOOK(uint32_t, "__RoleInfo__get_ClanId_UInt32__Delegate", this);
        return clanid;
    }
    // Changes the clan id only; the other clan fields, such as clanstat and clan_pt, still
    // describe the previous clan until they are set too.
    void ClanId(uint32_t v) {
        CORV_HOTFIX_HOOK(void, "__RoleInfo__set_ClanId_UInt32_Void__Delegate", this, v);
        clanid = v;
    }
    // Despite its name this overload is the getter. The argument decides: without one the call
    // reads cdol_tm, with one it writes it.
    int32_t setOnlineTime() const {
        CORV_HOTFIX_HOOK(int32_t, "__RoleInfo__get_setOnlineTime_Int32__Delegate", this);
        return cdol_tm;
    }
    void setOnlineTime(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__RoleInfo__set_setOnlineTime_Int32_Void__Delegate", this, v);
        cdol_tm = v;
    }
    // Goes by the VIP level alone and does not compare vipEndTime with the clock, so it stays true
    // until viplvl itself is set to 0 or lower.
    bool isVip() const {
        CORV_HOTFIX_HOOK(bool, "__RoleInfo__get_isVip_Boolean__Delegate", this);
        return viplvl > 0;
    }
    bool isRedVip() const;
    // Expired when the end equals the current server second.
    bool isSuperVip() const;
    bool IsInCross() const {
        CORV_HOTFIX_HOOK(bool, "__RoleInfo__get_IsInCross_Boolean__Delegate", this);
        return IsInCrossBossCopy || IsInCrossSingleCopy;
    }
    bool IsInCrossServer() const;
    // Bit 4 of ExtFlag; a negative ExtFlag counts as no bits set.
    bool HaveReceiveChargeReward() const {
        CORV_HOTFIX_HOOK(bool, "__RoleInfo__get_HaveReceiveChargeReward_Boolean__Delegate", this);
        // The sign test is needed because a negative number has its high bits set: -1 & 16 is 16
        // and would count as taken. With it, 16 and 20 give true, 15 and -1 give false.
        return ExtFlag >= 0 && (ExtFlag & 16) != 0;
    }
    bool AutoUseTreasureMap() const {
        CORV_HOTFIX_HOOK(bool, "__RoleInfo__get_AutoUseTreasureMap_Boolean__Delegate", this);
        return _autoTreasure;
    }
    // Switching off offers the first treasure map of the bag in the quick-use tip.
    void AutoUseTreasureMap(bool v);

    // Queries.
    float GetAttByName(int32_t name) const;
    // Free attribute points: AttributePoint minus the points placed, never below 0.
    int32_t GetLeftAddPoint() const;
    // Scripts reach fields through their names, so renaming a field changes what this answers for
    // them. It is not const because it works with the name cache, so it cannot be called on a
    // const record.
    bool hasOwnProperty(std::string_view name);
    // Not const, as it uses the work lists of the record. Callers that hold only a const reference
    // cannot ask this.
    bool HaveReceiveReward(int32_t flag, int32_t nowDay);
    bool haveReceive();
    std::string GetCarrName(uint32_t _camp, uint32_t _carr, uint32_t _carrlvl) const;
    // Returns nothing in spite of its name, so the call cannot be used as an expression.
    void GetValueByPosition(int32_t value_, int32_t pos_);
    void UpdateEqp();

    // Login fill and fighter sync.
    void SetValues(const Com::Message::PlayerPropertyMsg& msg);
    // Takes a whole fighter property message, whereas the UpDataFighterProperty overloads below
    // serve the later sync, either as a message or as one key and value.
    void SetFighterPropertyMsg(const Com::Message::PlayerFighterPropertyMsg& msg);
    // Values arrive as signed numbers, but some attributes, matk and mdef among them, are unsigned
    // fields. A value of -1 is held there as 4294967295, so convert back to int32_t before
    // comparing or showing it.
    void UpDataFighterProperty(const Com::Message::S_SYN_FIGHTER_PROPERTY& msg);
    // One entry of the fighter sync; false for a key without an action.
    bool UpDataFighterProperty(int32_t key, int32_t value, int32_t type);

    // Updates.
    void OnMoneyChange(uint8_t type_, int32_t num_);
    void OnMoneyChange(MoneyType type, int32_t num) {
        CORV_HOTFIX_HOOK(void, "__RoleInfo__OnMoneyChange_MoneyType_Int32_Void__Delegate", this, type, num);
        // The cast selects the uint8_t overload; passing type unchanged would match this same
        // method and recurse without end. The enum's values up to 7 fit in a byte, but a value of
        // 256 or more would be cut, so 257 would act as 1, gold.
        OnMoneyChange(uint8_t(type), num);
    }
    void OnExpChange(int64_t num_, bool fromMonsger);
    // A call with one argument always lands here, since the other overload has no default for its
    // bool. A 64-bit amount is then narrowed: 3000000000 would arrive as -1294967296. Pass large
    // amounts with the second argument.
    void OnExpChange(int32_t num_);
    // Takes no argument, so any state it works from has to be in place before the call.
    void SetMaxExp();
    // The level is signed here but unsigned in level_, so a negative number must not be passed on
    // to that setter.
    void SetPlayerLevel(int32_t level_);
    void SetMenuAuthority();
    void OnTransferFirst(const Com::Message::S_TRANSFER_FIRST& msg);
    void OnTransferLevel(const Com::Message::S_TRANSFER_LEVEL& msg);
    void OnSetHunliValue(int32_t value_);
    void SetPlayerAttPoint(int32_t attPoint);
    void SetStorageInfo(int32_t zise_, int32_t flag_);
    void UpdateWingEnergy(int32_t num, int32_t type);
    void UpdateDigongBossKillNum(int32_t num, int32_t type);
    void SetZzPointConf(const std::string& value);
    void UpDatePetExpeditionCnt(const std::string& value);
    void UpdateSynPropertyNew(const Com::Message::S_SYN_PROPERTY_NEW& msg);
    void BaseUpdateSynOnePropertyNew(const Com::Message::IntIntStringMsg& data, int32_t type);
    // Differs from BaseUpdateSynOnePropertyNew in returning a bool; the base variant takes the
    // same arguments but gives its caller no result to test.
    bool UpdateSynOnePropertyNew(const Com::Message::IntIntStringMsg& data, int32_t type);

    // The role's part of the daily data.
    void ApplyDailyData(const Com::Message::PlayerDailyDataMsg& msg);
    // Zeroes the day-bound task counts on the server's daily reset.
    void ResetDailyTasks();
};
