// The role record's fields, queries and login fill.
#include "features/role/RoleInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <charconv>
#include <string>

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/WrapInt.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_player.h"
#include "engine/Log.h"
#include "features/mainui/ToolTimeTips.h"
#include "features/role/RoleLinks.h"
#include "features/role/RolePosts.h"
#include "features/role/RoleUiEvents.h"
#include "features/trial/Pad_WarLetterData.h"
#include "hotfix/Hook.h"
#include "protocol/BattleType.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "engine/object/GameObject.h"

namespace {

using namespace Com::Message;

// Works on a repeated protobuf field whose entries have key() and value(). Order and duplicate
// keys are kept as sent, and an empty field gives an empty vector. Callers assign the result over
// the old list, so entries from an earlier fill don't linger.
template <class Pairs>
std::vector<IntIntPair> CopyPairs(const Pairs& list) {
    std::vector<IntIntPair> out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back({e.key(), e.value()});
    return out;
}


// Property id -> the field GetAttByName reads; int fields convert as signed values, uint fields
// as unsigned ones, MOVE_SPEED is returned as it is.
struct AttField {
    // Numeric property id, the same numbering as the keys of the fighter sync further down.
    int32_t id;
    // A plain function pointer: the table's lambdas capture nothing, so they convert to it and the
    // whole table can be constexpr.
    float (*read)(const RoleInfo&);
};
// The cast to float is exact for integers up to 16777216; above that the value read may be
// rounded, so 16777217 reads as 16777216.
#define CORV_A(id, field) {id, [](const RoleInfo& r) { return static_cast<float>(r.field); }}
// Id 1 reads Max_HP, not the current life. This table is for reading and kFighterKeys is for
// storing, and neither is built from the other: a new property that must be both synced and
// readable by id needs an entry in each, or a case of its own on the storing side as 1 and 145
// have.
constexpr AttField kAttFields[] = {
    CORV_A(1, Max_HP),   CORV_A(3, ATK),      CORV_A(4, DEF),
    CORV_A(5, matk),     CORV_A(6, mdef),     CORV_A(7, ATK_RATE),
    CORV_A(8, MISS_RATE), CORV_A(17, direct_add_all_atk), CORV_A(18, extra_add_all_atk_val),
    CORV_A(19, direct_sub_all_atk_bak), CORV_A(20, extDmgDer), CORV_A(23, criDef),
    CORV_A(64, MOVE_SPEED), CORV_A(85, critDmgAdd), CORV_A(86, critDmgDer),
    CORV_A(106, transformAtk), CORV_A(107, transformDef), CORV_A(122, crit),
    CORV_A(138, mg),     CORV_A(139, mf),     CORV_A(140, mgjc),
    CORV_A(141, mfjc),   CORV_A(142, mshzq),  CORV_A(143, mshjm),
    CORV_A(144, jmf),    CORV_A(145, zdhjz),  CORV_A(146, hjfy),
    CORV_A(147, hjhf),   CORV_A(148, hjsh),   CORV_A(149, hjxr),
    CORV_A(150, hjxs),   CORV_A(154, mjt),    CORV_A(184, jdsb),
    CORV_A(185, zmyj),   CORV_A(186, wjsc),   CORV_A(224, ctkx),
    CORV_A(225, hxyj),
};
#undef CORV_A

// Every public field and constant name the scripts can ask about: the record's own fields and
// property-id constants, then the fields inherited from BaseAttrInfo.
constexpr std::string_view kPublicNames[] = {
    // RoleInfo fields.
    "isFirstInit", "meirileichong", "CostDiamond", "CreateRoleTime", "vipfigs", "wuxun", "tcyb_lott",
    "tcyb_lott_cost", "room", "uid", "UserId", "gold", "yb", "ybpt", "totalPayDiamond", "totalCostDiamond",
    "ActivityPayDiamond", "TodayPayDiamond", "RevivalTime", "viplvl", "vipGoldBuy", "bndyb", "guildBossNum",
    "redyb", "batpt", "nobpt", "fhpt", "congcnt", "congexp", "cexp_get", "exp", "resetlvl", "meriv", "Merit",
    "skilv", "noblv", "nobshow", "pet_breeder_lvl", "pet_breeder_pt", "achpt", "floaterNum", "floaterState",
    "pk_v", "rednm", "adult", "freelot", "gm", "platid", "guid_gm", "line", "in_pczone", "vipEndTime", "vipFlag",
    "superVipEndTime", "superVipFlag", "pvip", "ypvip", "platvip", "platyvip", "supervip", "pf", "pvipinfo",
    "prizelvl", "crttm", "useOffineTm", "LoginDay", "mlmisid", "mline_awd", "carrchief", "fjoin", "free_frgcnt",
    "resetlvl_cnt", "worldlvl", "marryid", "soulpt", "shoppt", "lotexpt", "hexp", "total_cost_yb", "cdol_tm",
    "vip_grow_val", "dailyExpTask", "dailyLiLianTask", "dailyRunTask", "weekRunTask", "weekRunDayTask",
    "dailyEntrustTask", "dailyRepeatEntrustTask", "employCount", "slzdTime", "shanghuaTimes", "jiaohuaTimes",
    "pvp2v2MultiplayerTimes", "pvp4v4MultiplayerTimes", "pvp4v4ChangeMultiplayerTimes", "divinationState",
    "dailyCampWarTask", "dailyWabaoTask", "DigongKillCount", "cltechcnt", "cltecdtm", "clanawd", "clanstat",
    "clanskill", "merge_rate", "olawd", "maxdmis", "mergstnlvl", "autofinlvl", "rmis_fin", "lvlshare",
    "eqp_flvl_total_lvl", "eqp_stone_total_lvl", "eqp_talent_total_lvl", "eqp_fh_total_lvl",
    "extra_add_all_atk_val", "direct_sub_def", "direct_add_all_atk", "mexatk", "mexper_add",
    "direct_sub_all_atk_bak", "direct_sub_atker_atk", "matk", "mdef", "phoneverify", "lvlsideid", "FightType",
    "face", "achs", "PetFoodNum", "HaveCustomHead", "OfflineTime", "yabiaoEndTime", "yabiaoPathID", "yabiaoNum",
    "biaoCheDeadNum", "biaoCheSafety", "jieBiaoNum", "jieBiaoHuoBi", "jieBiaoState", "saveBiaoCheId",
    "refreshYabiaoNum", "OfflineSellEqp", "UseBedId", "add_atker_atk", "add_def", "atk_add", "atk_max", "atk_min",
    "atk_mul", "ATK_RATE", "atk_rate_mul", "DEF", "def_add", "def_mul", "exatk", "exdmg", "exper_add", "hp_add",
    "hp_mul", "matk_max", "matk_min", "mdef_add", "mdef_mul", "miss_rate_mul", "strpt", "conpt", "intept",
    "agipt", "wispt", "hexpt", "skexp", "SkillPoint", "ZzSkillPoint", "dp", "max_dp", "km", "kp", "cur_hexp",
    "cur_kp", "str", "VIT", "agi", "wis", "stra", "cona", "intea", "agia", "wisa", "act_v", "atktp", "ATK",
    "criatk", "cridmg", "dobrate", "MISS_RATE", "matk_rate", "mmiss_rate", "pkatkrate", "pkmisrate", "sub_mdef",
    "matk_mul", "matk_add", "atk_min_mul", "atk_min_add", "atk_max_mul", "atk_max_add", "matk_rate_mul",
    "mmiss_rate_mul", "matk_rate_add", "mmiss_rate_add", "atk_rate_add", "miss_rate_add", "atkcdtm", "att_pt",
    "rev", "combpt", "wingbpt", "mntbpt", "meribpt", "petbpt", "eqp_cloak_bpt", "tol_tm", "LUC", "ATK_SPEED",
    "DEATH_BLOW", "MAG_ATK", "INT", "lightAtk", "darkAtk", "phantasmAtk", "lightDef", "darkDef", "phantasmDef",
    "yuansuDmgDer", "jinguDef", "xuanyunDef", "jiansuDef", "jinliaoDef", "chenmoDef", "critDmgAdd", "critDmgDer",
    "partnerDmgDer", "bossDmgAdd", "bossDmgDer", "mcritDmgDer", "statusDef", "yuansuDmgAdd", "lightDmgAdd",
    "darkDmgAdd", "phantasmDmgAdd", "transformAtk", "transformDef", "jdsb", "zmyj", "wjsc", "ctkx", "hxyj",
    "zdhjz", "hjz", "hjfy", "hjhf", "hjsh", "hjxr", "hjxs", "mjt", "mg", "mf", "mgjc", "mfjc", "mshzq", "mshjm",
    "jmf", "XpValue", "Anger", "prepo", "clang", "respawn_tms", "clana", "cur_clang", "pk_state", "cur_clanagld",
    "cur_clanayb", "clan_pt", "OpenPlayerShopState", "PlayerShopName", "MyShelfItemNum", "AttributePoint",
    "AttributePointConf", "AttributePointType", "ComposeEnergyBuy", "ComposeExp", "composeLevel", "WingEnergy",
    "DigongBossKillLimitNum", "ZzPointConf", "PetExpeditionCnt", "PetExpeditionFreeCnt",
    "PetVipCompleteExpeditionCnt", "MarryCopyBuyCnt", "exp_pool", "Online_Exp", "IsInCrossBossCopy",
    "IsInCrossSingleCopy", "IsInFuyinJindiCopy", "LevelChanged", "map_id", "clothing", "foot", "glove",
    "trousers", "hair", "defaultSkillID", "tribe", "tribeId", "tribeJob", "tribeLevel", "pkValue", "state",
    "spirit", "maxSpirit", "worldTitle", "joblvl", "max_exp_", "pet_level_", "pet_exp_", "pet", "devil",
    "teamStatus", "animationIndex", "cur_mission_id", "cur_mission_step", "player_monster_type", "tech_list_",
    "undo_data_", "_ybcharge", "isEduCloth", "isEduWeapon", "prestige", "xunshou", "xunshouId", "wuxunId",
    "wuxunExp", "zslevel", "clanPower", "BedList", "advancedData", "PetHomeId", "HandBookMap", "PetUseId",
    "HomePetNum", "PetSkillMap", "PetSkillNum", "Honor_Gold", "Sacred_Gold", "RankSacred_Gold",
    "QuestionDoubleCnt", "Energy", "GemEnergy", "XinFaEnergy", "BloodPool", "MarryUpStage", "MarryUpLevel",
    "MarryUpExp", "BianshenCD", "SP", "AGL", "mHit", "mDodge", "extDmgDer", "criDef", "comboDef", "mCritDef",
    "careermsg", "angryTime", "comboOdds", "extMCritDmg", "battleValue", "fashionBattleValue", "crit",
    "StorageSize", "ExtFlag", "PlayerBattleType", "OpenServiceDays", "MenuAuthorityValue", "MergeServerDate",
    "ExitBattleType",
    // RoleInfo property-id constants.
    "PROPERTY_INT_HP", "PROPERTY_INT_MP", "PROPERTY_INT_ATK", "PROPERTY_INT_DEF", "PROPERTY_INT_MIN_ATK",
    "PROPERTY_INT_MAX_ATK", "PROPERTY_INT_MATK", "PROPERTY_INT_MDEF", "PROPERTY_INT_HIT", "PROPERTY_INT_DODGE",
    "PROPERTY_INT_MHIT", "PROPERTY_INT_MDODOGE", "PROPERTY_INT_COMBO_ODDS", "PROPERTY_INT_CRIT_ODDS",
    "PROPERTY_INT_CRIT_DMG", "PROPERTY_INT_MCRIT_ODDS", "PROPERTY_INT_MCRIT_DMG", "PROPERTY_INT_EXT_MCRIT_DMG",
    "PROPERTY_INT_DMG_ADD", "PROPERTY_INT_DMG_DER", "PROPERTY_INT_EXT_DMG", "PROPERTY_INT_EXT_DMG_DER",
    "PROPERTY_INT_TARGET_ATK_DER", "PROPERTY_INT_TARGET_DEF_DER", "PROPERTY_INT_CRIT_DEF",
    "PROPERTY_INT_COMBO_DEF", "PROPERTY_INT_MCRIT_DEF", "PROPERTY_INT_ANGRY_TIME", "PROPERTY_INT_ATK_ADD",
    "PROPERTY_INT_DEF_ADD", "PROPERTY_INT_MATK_ADD", "PROPERTY_INT_MDEF_ADD", "PROPERTY_INT_HP_ADD",
    "PROPERTY_INT_HIT_ADD", "PROPERTY_INT_DODGE_ADD", "PROPERTY_INT_MHIT_ADD", "PROPERTY_INT_MDODGE_ADD",
    "PROPERTY_INT_REBOUND_RATE", "PROPERTY_INT_REBOUND_DMG", "PROPERTY_INT_ZWJJ", "PROPERTY_INT_AYJS_ODDS",
    "PROPERTY_INT_BQPJ_ODDS", "PROPERTY_INT_DCNJ", "PROPERTY_INT_QTML", "PROPERTY_INT_KB_ODDS",
    "PROPERTY_INT_HS_ODDS", "PROPERTY_INT_WJ_ODDS", "PROPERTY_INT_XX_ODDS", "PROPERTY_INT_XX_VALUE",
    "PROPERTY_INT_CGYN_ODDS", "PROPERTY_INT_ZGWS_ODDS", "PROPERTY_INT_YQLS_ODDS", "PROPERTY_INT_KSJS",
    "PROPERTY_INT_MRKW_ONE", "PROPERTY_INT_MRKW_TWO", "PROPERTY_INT_PJCH", "PROPERTY_INT_MSHC",
    "PROPERTY_INT_KYHT", "PROPERTY_INT_WZSY", "PROPERTY_INT_JTZQ", "PROPERTY_INT_XXDF", "PROPERTY_INT_YQ",
    "PROPERTY_INT_TZ", "PROPERTY_INT_LD", "PROPERTY_INT_SF", "PROPERTY_INT_SPEED", "PROPERTY_INT_ADD_50PERCENT",
    "PROPERTY_INT_LIGHTATK", "PROPERTY_INT_DARKATK", "PROPERTY_INT_PHANTATK", "PROPERTY_INT_LIGHTDEF",
    "PROPERTY_INT_DARKEDF", "PROPERTY_INT_PHANTDEF", "PROPERTY_INT_LIGHTATK_ADD", "PROPERTY_INT_DARKATK_ADD",
    "PROPERTY_INT_PHANTATK_ADD", "PROPERTY_INT_LIGHTDEF_ADD", "PROPERTY_INT_DARKEDF_ADD",
    "PROPERTY_INT_PHANTDEF_ADD", "PROPERTY_INT_YUANSUDER", "PROPERTY_INT_LUCKY", "PROPERTY_INT_JINGUDEF",
    "PROPERTY_INT_XUANYUNDEF", "PROPERTY_INT_JIANSUDEF", "PROPERTY_INT_JINLIAODEF", "PROPERTY_INT_CHENMODEF",
    "PROPERTY_INT_CRITDMGADD", "PROPERTY_INT_CRITDMGDER", "PROPERTY_INT_PARTNERDMGDER",
    "PROPERTY_INT_BOSS_DMG_ADD", "PROPERTY_INT_BOSS_DMG_DER", "PROPERTY_INT_MCRIT_DMG_DER",
    "PROPERTY_INT_STATUS_DEF", "PROPERTY_INT_YUANSU_DMG_ADD", "PROPERTY_INT_LIGHT_DMG_ADD",
    "PROPERTY_INT_DARK_DMG_ADD", "PROPERTY_INT_PHANTASM_DMG_ADD", "PROPERTY_INT_CRIT_ONE", "PROPERTY_INT_CRIT",
    "PROPERTY_INT_MAGIC_ATK", "PROPERTY_INT_INT", "PROPERTY_INT_BATTLE_VALUE", "PROPERTY_INT_ATK_SPEED",
    "PROPERTY_INT_MINUSSPEED", "PROPERTY_INT_BLOOD_CD", "PROPERTY_INT_TRANSFORM_ATK", "PROPERTY_INT_TRANSFORM_DEF",
    "PROPERTY_INT_JDSB", "PROPERTY_INT_ZMYJ", "PROPERTY_INT_WJSC", "PROPERTY_INT_CTKX", "PROPERTY_INT_HXYJ",
    "PROPERTY_INT_ZDHJZ", "PROPERTY_INT_HJFY", "PROPERTY_INT_HJHF", "PROPERTY_INT_HJSH", "PROPERTY_INT_HJXR",
    "PROPERTY_INT_HJXS", "PROPERTY_INT_MJT", "PROPERTY_INT_MG", "PROPERTY_INT_MF", "PROPERTY_INT_MGJC",
    "PROPERTY_INT_MFJC", "PROPERTY_INT_MSHZQ", "PROPERTY_INT_MSHJM", "PROPERTY_INT_JMF",
    // BaseAttrInfo fields.
    "MP", "HP", "Max_HP", "Max_MP", "Armor", "ArmorMax", "dirction", "CAREER", "ZzLevel", "ZzCAREER", "level",
    "charm", "pos", "name", "MOVE_SPEED", "sex", "clanid", "clanName", "camp", "opt", "pvproomid",
    "addSpeed", "SumExitTime", "ownerid", "cid", "fighterId", "AcceptExpState", "ActionState", "FishingState",
    "weapon_left_", "weapon_right_", "playerid", "baseAttack", "attack", "STR", "con", "dex", "inte",
    "baseAttackSpeed", "attackSpeed", "baseDefence", "defence", "baseAttackSuccRate", "attackSuccRate",
    "baseDefenceSuccRate", "defenceSuccRate", "critical", "excellentHit", "doubleDamage", "fightvalue", "teamid",
    "hd", "max_hd", "_selfStates", "magic_info", "attrs", "mountState", "BodyRadius", "UseMountId",
    "UseMountChangeId", "BloodCd", "BloodCdNew", "ExpAdd", "RedNameValue",
};

}  // namespace

RoleInfo::RoleInfo() = default;

// Decided from PlayerBattleType alone, whose raw number is cast to the enum. A value outside the
// listed cases, including one the enum has no name for, falls to default and counts as not
// cross-server. A new cross-server battle type therefore has to be added to this list.
bool RoleInfo::IsInCrossServer() const {
    CORV_HOTFIX_HOOK(bool, "__RoleInfo__get_IsInCrossServer_Boolean__Delegate", this);
    switch (BattleType(PlayerBattleType)) {
        case BattleType::BATTLE_TYPE_PVP1V1:
        case BattleType::BATTLE_TYPE_PVP3V3:
        case BattleType::BATTLE_TYPE_PVP3V3TRANS:
        case BattleType::BATLE_TYPE_CROSS_BOSS:
        case BattleType::BATLE_TYPE_CROSS_SINGLE:
            return true;
        default:
            return false;
    }
}

// The end time is in seconds while the server clock is in milliseconds, hence the division. The
// comparison is strict: with an end time of 1000, a clock of 999999 ms gives 999 and true, and
// 1000000 ms gives 1000 and false.
bool RoleInfo::isSuperVip() const {
    CORV_HOTFIX_HOOK(bool, "__RoleInfo__get_isSuperVip_Boolean__Delegate", this);
    return superVipEndTime > TimerManager::Main().GetServerMilliseconds() / 1000;
}

// Despite its name the argument is a numeric property id, looked up by a linear scan of
// kAttFields. An id without an entry gives 0, which a caller can't tell from a property whose
// value is 0.
float RoleInfo::GetAttByName(int32_t name) const {
    CORV_HOTFIX_HOOK(float, "__RoleInfo__GetAttByName_Int32_Single__Delegate", this, name);
    for (const AttField& f : kAttFields)
        if (f.id == name) return f.read(*this);
    return 0;
}

// Granted points minus the sum of the points placed per attribute. With 10 granted and pairs
// holding 3 and 4, the sum is 7 and 3 are left; with 12 placed the difference is -2, which is
// logged and returned as 0. AttributePoint and AttributePointConf must come from the same state of
// the role, as SetValues fills them together.
int32_t RoleInfo::GetLeftAddPoint() const {
    CORV_HOTFIX_HOOK(int32_t, "__RoleInfo__GetLeftAddPoint_Int32__Delegate", this);
    // Summed in 64 bits so that adding up 32-bit values can't overflow before the comparison.
    int64_t placed = 0;
    for (const IntIntPair& p : AttributePointConf) placed += p.Value;
    const int64_t left = int64_t(AttributePoint) - placed;
    // More placed than granted leaves nothing to place (the difference is no point anyone owns).
    if (left < 0) {
        // The record itself isn't corrected here, so the warning repeats on further calls until
        // the two fields agree again.
        engine::LogWarningF("attribute points: {} placed of {} granted; none left", placed, AttributePoint);
        return 0;
    }
    return int32_t(left);
}

// Answers from the hand-written kPublicNames list, since C++ can't look up members by name at run
// time. A field added to the class stays unknown here until its name is added to that list.
// Matching is exact and case-sensitive: "str" and "STR" are separate entries.
bool RoleInfo::hasOwnProperty(std::string_view name) {
    CORV_HOTFIX_HOOK(bool, "__RoleInfo__hasOwnProperty_String_Boolean__Delegate", this, std::string(name));
    // An empty cache means it hasn't been built yet, so the first call pays for the fill and later
    // ones go straight to the lookup. This is why the method isn't const.
    if (cacheProperty.empty()) {
        cacheProperty.reserve(std::size(kPublicNames));
        // Presence of the key is what counts; the 0 stored with it is a filler.
        for (std::string_view n : kPublicNames) cacheProperty.emplace(std::string(n), 0);
    }
    return cacheProperty.find(name) != cacheProperty.end();
}

// Tells whether bit nowDay of flag is set, with day 0 as the lowest bit. Flag 5 is binary 101 and
// unpacks to 1, 0, 1, so days 0 and 2 give true and day 1 gives false. The unpacking goes through
// the members tempFlagList and list, which each run of this body overwrites, so their contents
// don't outlive the next call.
bool RoleInfo::HaveReceiveReward(int32_t flag, int32_t nowDay) {
    CORV_HOTFIX_HOOK(bool, "__RoleInfo__HaveReceiveReward_Int32_Int32_Boolean__Delegate", this, flag, nowDay);
    constexpr int kDays = 30;
    tempFlagList.clear();
    // Values 0 and 1 are their own single bit. Negative flags also take this branch: -1 is stored
    // as -1, which is not equal to 1, so it reads as not received on every day.
    if (flag < 2) {
        tempFlagList.push_back(flag);
    } else {
        // Peels off the lowest bit first, so the list index equals the day index. The loop stops
        // after the highest set bit, so the list may be shorter than 30 entries, or 31 long when
        // bit 30 is set.
        for (uint32_t v = uint32_t(flag); v != 0; v >>= 1) tempFlagList.push_back(int32_t(v & 1u));
    }
    // Resetting to 30 zeros makes days above the highest set bit read as not received, and clears
    // what the previous call left.
    list.assign(kDays, 0);
    // Bounded by both lengths: a short bit list leaves the remaining days at 0, and a bit beyond
    // the thirtieth day is dropped.
    for (int i = 0; i < kDays && i < int(tempFlagList.size()); ++i) list[size_t(i)] = tempFlagList[size_t(i)];
    // The range test has to come before the index; a negative day or one from 30 up gives false
    // instead of reading outside the list.
    return nowDay >= 0 && nowDay < kDays && list[size_t(nowDay)] == 1;
}

// Turns the time left into a day number within a 30-day period and asks HaveReceiveReward about
// that day in superVipFlag. With 2592000 seconds left, 30 days remain and the index is 0; with
// 2505600 left, 29 remain and the index is 1.
bool RoleInfo::haveReceive() {
    CORV_HOTFIX_HOOK(bool, "__RoleInfo__haveReceive_Boolean__Delegate", this);
    const int64_t now = TimerManager::Main().GetServerMilliseconds() / 1000;
    const float days = static_cast<float>(superVipEndTime - now) / 86400.0f;
    // Rounding up keeps the index steady through a started day: 29.5 days left still counts as 30,
    // so the index stays 0 until a full day has passed.
    const int32_t daysLeft = common::WrapInt::CastToInt32(std::ceil(days));
    // Times outside the period end as false through the range test there: an expired period gives
    // 30 or more, and 45 days left gives -15.
    return HaveReceiveReward(superVipFlag, common::WrapInt::Sub(30, daysLeft));
}

// Builds a text key and looks it up in the "carr" texts. With _camp 0 the level plays no part:
// career 3 gives "carr_3". Otherwise all three numbers go in, so camp 1, career 3, level 2 gives
// "carr_1_3_2", and the texts need an entry for that combination.
std::string RoleInfo::GetCarrName(uint32_t _camp, uint32_t _carr, uint32_t _carrlvl) const {
    CORV_HOTFIX_HOOK(std::string, "__RoleInfo__GetCarrName_UInt32_UInt32_UInt32_String__Delegate", this, _camp, _carr,
                     _carrlvl);
    const std::string key = _camp == 0 ? fmt::format("carr_{}", _carr) : fmt::format("carr_{}_{}_{}", _camp, _carr, _carrlvl);
    return common::GameTexts::Language("carr", key);
}

// Returns nothing, whatever the name suggests: the answer is left in prepo and holds until the
// next write to it. Positions count from 1 at the lowest bit, so value 4 (binary 100) with
// position 3 tests bit 2 and sets prepo to true.
void RoleInfo::GetValueByPosition(int32_t value_, int32_t pos_) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__GetValueByPosition_Int32_Int32_Void__Delegate", this, value_, pos_);
    const int32_t bit = common::WrapInt::Sub(pos_, 1);
    // The range is tested before the shift because shifting by a negative or too large count is
    // undefined. Position 0 and positions from 32 up give false, so the sign bit is not readable
    // this way.
    prepo = bit >= 0 && bit < 31 && ((uint32_t(value_) >> bit) & 1u) != 0;
}

// The body holds nothing but the hook, so the native side changes no field here.
void RoleInfo::UpdateEqp() { CORV_HOTFIX_HOOK(void, "__RoleInfo__UpdateEqp_Void__Delegate", this); }

// Overwrites the base record from the login message, then announces it. Several fields have other
// names than their source, such as skexp from lilian, prestige from wuxun and fhpt from hunli, so
// match them by this list and not by name. Fighter values like attack and life are not touched
// here; SetFighterPropertyMsg fills those.
void RoleInfo::SetValues(const PlayerPropertyMsg& m) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__SetValues_PlayerPropertyMsg_Void__Delegate", this, m);
    fighterId = m.fighterid();
    sex = static_cast<uint32_t>(m.gender());
    cid = m.playerid();
    name = m.name();
    CAREER = m.career();
    map_id = static_cast<uint32_t>(m.mapid());
    // Cleared and not read from the message, so a camp set before this call is lost; code that
    // knows the camp has to set it afterwards.
    camp = 0;
    exp = m.exp();
    gold = m.money();
    level = static_cast<uint32_t>(m.level());
    skexp = m.lilian();
    prestige = m.wuxun();
    Energy = m.energy();
    GemEnergy = m.stoneenergy();
    XinFaEnergy = m.xinfaenergy();
    BloodPool = m.bloodpool();
    wuxunId = m.wuxunid();
    wuxunExp = m.realmexp();
    ZzLevel = m.zzlevel();
    ZzCAREER = m.zzcareer();
    clanid = static_cast<uint32_t>(m.guildid());
    clanName = m.guildname();
    fhpt = m.hunli();
    bndyb = m.binddiamond();
    redyb = m.hongli();
    zslevel = m.zslevel();
    mountState = m.mountstate();
    clanPower = m.position();
    UseMountId = m.usemountid();
    AttributePoint = m.attributepoint();
    // Replaces the whole list along with the granted total above; appending instead would make
    // GetLeftAddPoint count placed points twice after a second fill.
    AttributePointConf = CopyPairs(m.attributepointconf());
    // assign drops the titles held before, so a title missing from the message is gone from the
    // record.
    achs.assign(m.titleidlist().begin(), m.titleidlist().end());
    BedList = CopyPairs(m.bedidmap());
    PetHomeId = m.homeid();
    HandBookMap = CopyPairs(m.handbookmap());
    PetUseId = m.petuseid();
    HomePetNum = m.homepetnum();
    PetSkillMap = CopyPairs(m.petskillmap());
    PetSkillNum = m.petskillnum();
    AttributePointType = m.attributepointtype();
    Honor_Gold = m.honor();
    Sacred_Gold = m.sacredgold();
    RankSacred_Gold = m.totalsacredgold();
    UseBedId = m.usebedid();
    MarryUpStage = m.marryupstage();
    MarryUpLevel = m.marryuplevel();
    MarryUpExp = m.marryupexp();
    BianshenCD = m.bianshencd();
    ComposeEnergyBuy = m.composeenergybuy();
    ComposeExp = m.composeexp();
    composeLevel = m.composelevel();
    // A message without a career leaves 0 here, which is replaced by 1 before SetMaxExp and the
    // posts, so none of the listeners notified below finds career 0.
    if (CAREER == 0) CAREER = 1;
    // Every field is in before the panels hear of the change.
    SetMaxExp();
    PostUi(RoleUiEvents::SetCharacterInfo);
    PostUi(RoleUiEvents::UpDataReserveHp);
    // The link is optional; when nothing has been installed the step is skipped. It comes after
    // the posts and before the war letter data is filled, so a callback can't count on the
    // finished ids of this message.
    if (const auto& done = RoleLinks::links().onValuesSet) done();
    // The challenge map isn't kept in the role record but handed straight to the war letter data.
    // If that object isn't there at this moment, the map is dropped.
    if (auto* letters = PadDataManager::Get<Pad_WarLetterData>("WarLetterData")) letters->InitFinishIds(m.challengemap());
}

// Sets the whole group of fighter values at once, where UpDataFighterProperty changes them key by
// key. Life and its maximum are taken as sent, without the clamp applied to key 1, and one event
// is posted after the last field is in.
void RoleInfo::SetFighterPropertyMsg(const PlayerFighterPropertyMsg& m) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__SetFighterPropertyMsg_PlayerFighterPropertyMsg_Void__Delegate", this, m);
    SP = m.yq();
    VIT = m.tz();
    STR = static_cast<float>(m.ld());
    AGL = m.sf();
    HP = m.hp();
    Max_HP = m.maxhp();
    MP = m.mp();
    Max_MP = m.maxmp();
    ATK = m.atk();
    DEF = m.def();
    ATK_RATE = m.hit();
    MISS_RATE = m.dodge();
    ArmorMax = m.armorvaluemax();
    Armor = m.armorvalue();
    // The message's critodds goes to exatk, the field that sync key 12 also writes; crit below is
    // a separate value with key 122.
    exatk = m.critodds();
    crit = m.crit();
    criDef = m.critdef();
    // Stored without any power-change effect. It becomes the baseline from which a later key 99
    // works out its rise or fall.
    combpt = m.battlevalue();
    MOVE_SPEED = static_cast<float>(m.movespeed());
    LUC = m.lucky();
    ATK_SPEED = m.atkspeed();
    DEATH_BLOW = m.deathblow();
    INT = m.zl();
    critDmgAdd = m.critdmgadd();
    critDmgDer = m.critdmgder();
    matk = static_cast<uint32_t>(m.matk());
    mdef = static_cast<uint32_t>(m.mdef());
    direct_add_all_atk = static_cast<uint32_t>(m.dmgadd());
    extra_add_all_atk_val = static_cast<uint32_t>(m.extdmg());
    direct_sub_all_atk_bak = static_cast<uint32_t>(m.dmgder());
    extDmgDer = m.extdmgder();
    jdsb = m.absolutedodge();
    zmyj = m.strikeblow();
    wjsc = m.toycollection();
    // The armour value and its maximum are stored twice, as Armor and ArmorMax above and as hjz
    // and zdhjz here. GetAttByName reads the maximum from zdhjz.
    hjz = m.armorvalue();
    zdhjz = m.armorvaluemax();
    hjfy = m.armordef();
    hjhf = m.armorrecovery();
    hjsh = m.armordamaged();
    hjxr = m.armorweak();
    hjxs = m.armorabsorb();
    mjt = m.woodlevel();
    mg = m.woodatk();
    mf = m.wooddef();
    transformAtk = m.jijiaatk();
    transformDef = m.jijiadef();
    ctkx = m.targetdefderdef();
    hxyj = m.heartblow();
    PostUi(RoleUiEvents::SetCharacterInfo);
}

// Copies the day's counters from the message. Unlike SetValues it posts no event, so a caller that
// needs open panels to follow has to notify them itself.
void RoleInfo::ApplyDailyData(const PlayerDailyDataMsg& d) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__ApplyDailyData_Object_Void__Delegate", this, &d);
    setOnlineTime(d.dailyonlinetime());
    dailyExpTask = d.dailyexptask();
    // Two separate counters despite the similar names: ResetDailyTasks clears weekRunDayTask but
    // leaves weekRunTask, which has to outlast the day.
    weekRunTask = d.weektaskcount();
    weekRunDayTask = d.weektasknum();
    floaterNum = d.floaternum();
    floaterState = d.floaterstate();
    dailyRunTask = d.paohuantask();
    dailyLiLianTask = d.dailyliliantask();
    dailyCampWarTask = d.campactivitytask();
    dailyWabaoTask = d.wabaotask();
    DigongKillCount = d.digongkillcount();
    slzdTime = d.continuetime();
    employCount = d.employcount();
    shanghuaTimes = d.shanghuanum();
    jiaohuaTimes = d.jiaohuanum();
    pvp2v2MultiplayerTimes = d.hundunbattlenum();
    pvp4v4MultiplayerTimes = d.hzjjbattlenum();
    pvp4v4ChangeMultiplayerTimes = d.ryjjbattlenum();
    divinationState = d.divinationstate();
    RevivalTime = d.revivaltimes();
    CostDiamond = d.costdiamond();
    vipGoldBuy = d.buymoneycount();
    guildBossNum = d.guildbossnum();
    meirileichong = d.flag();
    PetFoodNum = d.petfoodnum();
    QuestionDoubleCnt = d.answertime();
}

// Clears a chosen set of counters, not everything ApplyDailyData fills: floaterNum, employCount
// and vipGoldBuy, for example, keep their values. In turn yabiaoNum, MarryCopyBuyCnt and
// PetExpeditionCnt are cleared here though ApplyDailyData doesn't set them. No event is posted.
void RoleInfo::ResetDailyTasks() {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__ResetDailyTasks_Void__Delegate", this);
    dailyExpTask = 0;
    dailyLiLianTask = 0;
    dailyRunTask = 0;
    weekRunDayTask = 0;
    dailyCampWarTask = 0;
    dailyWabaoTask = 0;
    DigongKillCount = 0;
    yabiaoNum = 0;
    MarryCopyBuyCnt = 0;
    // The entries are removed, not set to 0, so readers must treat a missing entry as no count.
    PetExpeditionCnt.clear();
}

namespace {

// Fighter-sync key -> the field it stores. Keys with a rule of their own (1, 2, 99, 119, 145,
// 222) are in UpDataFighterProperty; a key in neither is skipped.
struct FighterKey {
    // Has to lie from 0 to below kFighterKeyLimit, as it is used directly as an array index.
    int32_t id;
    // Takes the record as a parameter because a captureless lambda has no this.
    void (*set)(RoleInfo&, int32_t);
};
// The three macros differ in the conversion alone, so pick the one that fits the field's type:
// plain for signed fields, CORV_U for unsigned ones, CORV_F for float ones such as STR and
// MOVE_SPEED. Through CORV_U a value of -1 is stored as 4294967295.
#define CORV_I(id, field) {id, [](RoleInfo& r, int32_t v) { r.field = v; }}
#define CORV_U(id, field) {id, [](RoleInfo& r, int32_t v) { r.field = static_cast<uint32_t>(v); }}
#define CORV_F(id, field) {id, [](RoleInfo& r, int32_t v) { r.field = static_cast<float>(v); }}
// The order of entries has no effect, as lookups go through the index built below. Should an id
// appear twice, the later entry wins without a message. An id handled in the switch of
// UpDataFighterProperty would have no effect here, because the switch returns first.
constexpr FighterKey kFighterKeys[] = {
    CORV_I(3, ATK), CORV_I(4, DEF), CORV_U(5, matk), CORV_U(6, mdef), CORV_I(7, ATK_RATE), CORV_I(8, MISS_RATE),
    CORV_I(9, mHit), CORV_I(10, mDodge), CORV_I(11, comboOdds), CORV_I(12, exatk), CORV_I(13, exper_add),
    CORV_U(14, mexatk), CORV_U(15, mexper_add), CORV_I(16, extMCritDmg), CORV_U(17, direct_add_all_atk),
    CORV_U(18, extra_add_all_atk_val), CORV_U(19, direct_sub_all_atk_bak), CORV_I(20, extDmgDer),
    CORV_U(21, direct_sub_atker_atk), CORV_U(22, direct_sub_def), CORV_I(23, criDef), CORV_I(24, comboDef),
    CORV_I(25, mCritDef), CORV_I(26, angryTime), CORV_I(27, atk_add), CORV_I(28, def_mul), CORV_I(29, matk_mul),
    CORV_I(30, mdef_mul), CORV_I(31, hp_mul),
    CORV_I(60, SP), CORV_I(61, VIT), CORV_F(62, STR), CORV_I(63, AGL), CORV_F(64, MOVE_SPEED), CORV_I(65, ExpAdd),
    CORV_I(66, lightAtk), CORV_I(67, lightDef), CORV_I(68, darkAtk), CORV_I(69, darkDef), CORV_I(70, phantasmAtk),
    CORV_I(71, phantasmDef),
    CORV_I(78, yuansuDmgDer), CORV_I(79, LUC), CORV_I(80, jinguDef), CORV_I(81, xuanyunDef), CORV_I(82, jiansuDef),
    CORV_I(83, jinliaoDef), CORV_I(84, chenmoDef), CORV_I(85, critDmgAdd), CORV_I(86, critDmgDer),
    CORV_I(87, partnerDmgDer), CORV_I(88, bossDmgAdd), CORV_I(89, bossDmgDer),
    CORV_I(103, mcritDmgDer), CORV_I(104, statusDef), CORV_I(105, yuansuDmgAdd), CORV_I(106, transformAtk),
    CORV_I(107, transformDef), CORV_I(108, lightDmgAdd), CORV_I(109, darkDmgAdd), CORV_I(110, phantasmDmgAdd),
    CORV_I(111, DEATH_BLOW), CORV_I(112, MAG_ATK), CORV_I(113, INT), CORV_I(114, ATK_SPEED),
    CORV_I(122, crit), CORV_I(138, mg), CORV_I(139, mf), CORV_I(140, mgjc), CORV_I(141, mfjc), CORV_I(142, mshzq),
    CORV_I(143, mshjm), CORV_I(144, jmf), CORV_I(146, hjfy), CORV_I(147, hjhf), CORV_I(148, hjsh), CORV_I(149, hjxr),
    CORV_I(150, hjxs), CORV_I(154, mjt), CORV_I(184, jdsb), CORV_I(185, zmyj), CORV_I(186, wjsc),
    CORV_I(224, ctkx), CORV_I(225, hxyj), CORV_I(1115, atk_min), CORV_I(1116, atk_max),
};
#undef CORV_I
#undef CORV_U
#undef CORV_F

// Direct index by key (all keys are below 1117): one load per entry of the sync.
constexpr int32_t kFighterKeyLimit = 1117;
// Built at compile time. The empty braces start every slot as null, and a null slot is what marks
// a key as unknown: slot 3 holds the setter of ATK, slot 2 stays null. An id at or above the limit
// would index past the array and fail the build, so raise the limit along with a higher key.
constexpr auto kFighterIndex = [] {
    std::array<void (*)(RoleInfo&, int32_t), kFighterKeyLimit> index{};
    for (const FighterKey& k : kFighterKeys) index[size_t(k.id)] = k.set;
    return index;
}();

// The fight-power rise shown again a second later on the pet-gain tip's time strip, when that
// tip is shown then.
void ShowPowerOnPetTip(int32_t offset) {
    // Looked up when the timer fires and not captured beforehand, since the tip may have been
    // closed or replaced during the second in between.
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->TooltipGetPet) return;
    const auto go = tips->TooltipGetPet->gameObject();
    // An existing but hidden tip is skipped as well, so the strip isn't asked to show a rise on a
    // tip nobody sees.
    if (!go || !go->activeInHierarchy()) return;
    if (ToolTimeTips* strip = ToolTimeTips::Instance()) strip->ShowPower(offset);
}

}  // namespace

// Applies one property. Keys with side effects are dealt with in the switch, the rest by a plain
// store through kFighterIndex. The result tells whether the key was known, not whether the value
// changed: true also comes back for a power value that is deliberately skipped.
bool RoleInfo::UpDataFighterProperty(int32_t key, int32_t value, int32_t type) {
    CORV_HOTFIX_HOOK(bool, "__RoleInfo__UpDataFighterProperty_Int32_Int32_Int32_Boolean__Delegate", this, key, value,
                     type);
    switch (key) {
        case 1:
            Max_HP = value;
            // With life 900 a new maximum of 800 brings it to 800; with life 500 it stays 500.
            if (HP >= value) HP = value;  // life is clamped, never raised
            return true;
        case 2:
            Max_MP = value;
            // Unlike life, mana is set to the new maximum, whatever it was before.
            MP = value;
            return true;
        case 99: {
            // With this type the power value is left out completely: combpt keeps its old value
            // and nothing is posted. The next accepted value is compared with that older one:
            // 1000, then a skipped 1200, then 1300 shows a rise of 300.
            if (type == 3) return true;
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
                // Must be taken before combpt is overwritten below. Going from 1000 to 1250 gives
                // 250, and an equal value gives 0, which shows no effect but is still stored and
                // posted.
                const int32_t offset = common::WrapInt::Sub(value, combpt);
                if (offset > 0) {
                    // The callback runs after this method has returned, so it holds its own copy
                    // of offset and no pointer to the record. Just a rise gets this second
                    // showing; a fall is shown once.
                    TimerManager::Main().doOnce(1000, common::Action([offset] { ShowPowerOnPetTip(offset); }));
                    tips->ShowPowerChangeEff(offset);
                } else if (offset < 0) {
                    tips->ShowPowerChangeEff(offset);
                }
            }
            // Stored outside the tip branch, so the record stays right when there is no tip
            // manager, and before the posts, so listeners read the new value.
            combpt = value;
            PostUi(RoleUiEvents::SetFightValue, std::to_string(combpt));
            PostUi(RoleUiEvents::CheckWarLetter);
            return true;
        }
        case 119: {
            // Cleared before speed() is called, so an earlier reduction can't enter the new
            // calculation and repeated syncs don't build on one another. A value of 0 thereby
            // lifts the reduction.
            addSpeed = 0;
            // Taken in single precision throughout, as the speed itself is.
            const float s = speed() * static_cast<float>(value) * 0.001f;
            // The value counts in thousandths of the speed: speed 5 and value 200 give 1, stored
            // as -1. Skipping zero keeps addSpeed at plain 0 instead of a negative zero.
            if (s != 0) addSpeed = -s;
            return true;
        }
        case 145:
            // Refills the armour along with its maximum, as key 2 does for mana.
            zdhjz = value;
            hjz = value;
            return true;
        case 222:
            // Stored as the remainder from 20: a value of 5 gives 15.
            BloodCd = 20 - value;
            return true;
        default:
            break;
    }
    // The range is tested before the slot is read, as the key comes straight from the message. A
    // key outside the range or with an empty slot leaves the record unchanged.
    if (key < 0 || key >= kFighterKeyLimit || !kFighterIndex[size_t(key)]) return false;
    kFighterIndex[size_t(key)](*this, value);
    return true;
}

// Applies the entries in message order, so the last one wins if a key is repeated, and the
// message's one type goes with each entry. Unknown keys are passed over silently, as the result of
// the single-key call isn't used. Key 99 posts its own events during the walk, before the entries
// after it are stored.
void RoleInfo::UpDataFighterProperty(const S_SYN_FIGHTER_PROPERTY& msg) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__UpDataFighterProperty_S_SYN_FIGHTER_PROPERTY_Void__Delegate", this, msg);
    for (const IntIntMapMsg& e : msg.mapmsg()) UpDataFighterProperty(e.key(), e.value(), msg.type());
    // Runs once after the whole walk, so the optional refresh works with the full set of new
    // values and not once per key; the panel event follows it.
    if (const auto& refresh = RoleLinks::links().refreshPlayerAttributes) refresh();
    PostUi(RoleUiEvents::SetCharacterInfo);
}
