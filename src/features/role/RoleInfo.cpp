#include "features/role/RoleInfo.h"

#include <charconv>
#include <cstdlib>
#include <span>

#include <fmt/format.h>

#include "common/CorvEventFrame/UIBase.h"
#include "common/SingleMsg.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_player.h"
#include "engine/Log.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/TitleShow.h"
#include "features/trial/Pad_WarLetterData.h"
#include "protocol/proto/role_records.pb.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"

namespace {

using namespace Com::Message;

// The main screen's "role data changed" message.
constexpr uint16_t kSetCharacterInfo = 39154;

template <class Pairs>
std::vector<IntIntPair> CopyPairs(const Pairs& list) {
    std::vector<IntIntPair> out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back({e.key(), e.value()});
    return out;
}

// Fight attribute id -> the field it sets. Ids with their own rule are in UpDataFighterProperty.
struct FighterKey {
    int32_t id;
    void (*set)(RoleInfo&, int32_t);
};

#define CORV_I(id, field) {id, [](RoleInfo& r, int32_t v) { r.field = v; }}
#define CORV_U(id, field) {id, [](RoleInfo& r, int32_t v) { r.field = static_cast<uint32_t>(v); }}
#define CORV_F(id, field) {id, [](RoleInfo& r, int32_t v) { r.field = static_cast<float>(v); }}
constexpr FighterKey kFighterKeys[] = {
    CORV_I(3, ATK), CORV_I(4, DEF), CORV_U(5, matk), CORV_U(6, mdef), CORV_I(7, ATK_RATE), CORV_I(8, MISS_RATE),
    CORV_I(9, mHit), CORV_I(10, mDodge), CORV_I(11, comboOdds), CORV_I(12, exatk), CORV_I(13, exper_add),
    CORV_I(14, mexatk), CORV_I(15, mexper_add), CORV_I(16, extMCritDmg), CORV_U(17, direct_add_all_atk),
    CORV_U(18, extra_add_all_atk_val), CORV_U(19, direct_sub_all_atk_bak), CORV_I(20, extDmgDer),
    CORV_I(21, direct_sub_atker_atk), CORV_I(22, direct_sub_def), CORV_I(23, criDef), CORV_I(24, comboDef),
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

// Role property number -> setter (S_SYN_PROPERTY). Keys 2, 24 and money keys have rules below.
struct PropertyKey {
    int32_t id;
    void (*set)(RoleInfo&, int64_t);
};
#define CORV_P(id, field) {id, [](RoleInfo& r, int64_t v) { r.field = static_cast<int32_t>(v); }}
constexpr PropertyKey kPropertyKeys[] = {
    CORV_P(7, wuxun),
    CORV_P(8, prestige),
    CORV_P(9, xunshou),
    {10, [](RoleInfo& r, int64_t v) { r.OnSetHunliValue(static_cast<int32_t>(v)); }},
    CORV_P(11, Energy),
    CORV_P(12, GemEnergy),
    CORV_P(13, XinFaEnergy),
    CORV_P(16, SkillPoint),
    CORV_P(18, Honor_Gold),
    CORV_P(19, Sacred_Gold),
    CORV_P(20, RankSacred_Gold),
    {21, [](RoleInfo& r, int64_t v) { r.SetPlayerLevel(static_cast<int32_t>(v)); }},
    {26, [](RoleInfo& r, int64_t v) { r.SetPlayerAttPoint(static_cast<int32_t>(v)); }},
    CORV_P(27, ZzSkillPoint),
    CORV_P(28, HomePetNum),
    CORV_P(31, BloodPool),
    {407, [](RoleInfo& r, int64_t v) { r.exp_pool = v; }},
};
#undef CORV_P

struct MoneyKey {
    int32_t id;
    MoneyType type;
};
constexpr MoneyKey kMoneyKeys[] = {{1, MoneyType::gold}, {14, MoneyType::bndyb}, {15, MoneyType::yb},
                                   {30, MoneyType::redyb}};

}  // namespace

void RoleInfo::SetValues(const PlayerPropertyMsg& m) {
    cid = m.playerid();
    playerid = m.playerid();
    name = m.name();
    sex = static_cast<uint32_t>(m.gender());
    CAREER = m.career() == 0 ? 1 : m.career();
    map_id = m.mapid();
    camp = 0;  // the record's camp is not used
    fighterId = m.fighterid();
    exp = m.exp();
    gold = m.money();
    level = m.level();
    skexp = m.lilian();
    prestige = m.wuxun();
    wuxunId = m.wuxunid();
    ZzLevel = m.zzlevel();
    clanid = m.guildid();
    fhpt = m.hunli();
    bndyb = m.binddiamond();
    zslevel = m.zslevel();
    mountState = m.mountstate();
    clanName = m.guildname();
    clanPower = m.position();
    BloodPool = m.bloodpool();
    AttributePoint = m.attributepoint();
    ZzCAREER = m.zzcareer();
    AttributePointConf = CopyPairs(m.attributepointconf());
    AttributePointType = m.attributepointtype();
    wuxunExp = m.realmexp();
    BedList = CopyPairs(m.bedidmap());
    PetHomeId = m.homeid();
    HandBookMap = CopyPairs(m.handbookmap());
    PetUseId = m.petuseid();
    HomePetNum = m.homepetnum();
    PetSkillMap = CopyPairs(m.petskillmap());
    PetSkillNum = m.petskillnum();
    Honor_Gold = m.honor();
    Energy = m.energy();
    GemEnergy = m.stoneenergy();
    Sacred_Gold = m.sacredgold();
    RankSacred_Gold = m.totalsacredgold();
    redyb = m.hongli();
    UseMountId = m.usemountid();
    UseBedId = m.usebedid();
    XinFaEnergy = m.xinfaenergy();
    MarryUpStage = m.marryupstage();
    MarryUpLevel = m.marryuplevel();
    MarryUpExp = m.marryupexp();
    BianshenCD = m.bianshencd();
    achs.assign(m.titleidlist().begin(), m.titleidlist().end());
    ComposeEnergyBuy = m.composeenergybuy();
    ComposeExp = m.composeexp();
    composeLevel = m.composelevel();
    SetMaxExp();
    // Open panels that show the role (the main screen's head block) redraw from the new values.
    SingleMsg* changed = SingleMsg::Allocate(kSetCharacterInfo);
    CorvEventFrame::UIBase::SendMsg(*changed);
    SingleMsg::Release(changed);
    if (onValuesSet) onValuesSet();
    if (auto* letters = PadDataManager::Get<Pad_WarLetterData>("WarLetterData")) letters->InitFinishIds(m.challengemap());
}

void RoleInfo::SetMaxExp() {
    const auto* table = LoadConfigManager::PlayerContainer;
    const T_base_player* row = nullptr;
    if (table) {
        row = table->dict.Get(std::to_string(level) + "_" + std::to_string(CAREER));
        if (!row) row = table->dict.Get(std::to_string(level) + "_0");
    }
    if (!row) {
        engine::LogError(fmt::format("Player配置表有问题level:{0},carr:{1}", level, CAREER));
        return;
    }
    int64_t exp = 0;
    const auto [p, ec] = std::from_chars(row->EXP.data(), row->EXP.data() + row->EXP.size(), exp);
    if (ec != std::errc() || p != row->EXP.data() + row->EXP.size()) {
        engine::LogError("player table row " + std::to_string(level) + ": EXP '" + row->EXP + "' is not a number");
        return;
    }
    max_exp_ = exp;
}

void RoleInfo::SetFighterPropertyMsg(const PlayerFighterPropertyMsg& m) {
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
    exatk = m.critodds();
    matk = static_cast<uint32_t>(m.matk());
    mdef = static_cast<uint32_t>(m.mdef());
    direct_add_all_atk = static_cast<uint32_t>(m.dmgadd());
    direct_sub_all_atk_bak = static_cast<uint32_t>(m.dmgder());
    extra_add_all_atk_val = static_cast<uint32_t>(m.extdmg());
    extDmgDer = m.extdmgder();
    criDef = m.critdef();
    MOVE_SPEED = static_cast<float>(m.movespeed());
    LUC = m.lucky();
    combpt = m.battlevalue();
    critDmgAdd = m.critdmgadd();
    critDmgDer = m.critdmgder();
    transformAtk = m.jijiaatk();
    transformDef = m.jijiadef();
    ATK_SPEED = m.atkspeed();
    DEATH_BLOW = m.deathblow();
    INT = m.zl();
    crit = m.crit();
    mg = m.woodatk();
    mf = m.wooddef();
    Armor = hjz = m.armorvalue();
    hjfy = m.armordef();
    hjhf = m.armorrecovery();
    hjsh = m.armordamaged();
    hjxs = m.armorabsorb();
    wjsc = m.toycollection();
    jdsb = m.absolutedodge();
    zmyj = m.strikeblow();
    ArmorMax = zdhjz = m.armorvaluemax();
    hjxr = m.armorweak();
    mjt = m.woodlevel();
    ctkx = m.targetdefderdef();
    hxyj = m.heartblow();
}

bool RoleInfo::UpDataFighterProperty(int32_t key, int32_t value, int32_t type) {
    switch (key) {
        case 1:
            Max_HP = value;
            if (HP >= value) HP = value;
            return true;
        case 2:
            Max_MP = value;
            MP = value;
            return true;
        case 99:
            if (type != 3) combpt = value;
            return true;
        case 119: {
            addSpeed = 0;
            const float product = speed() * static_cast<float>(value) * 0.001f;
            if (product != 0) addSpeed = -product;
            return true;
        }
        case 145:
            zdhjz = hjz = value;
            return true;
        case 222:
            BloodCd = static_cast<float>(20 - value);
            return true;
        default:
            break;
    }
    for (const auto& k : kFighterKeys) {
        if (k.id == key) {
            k.set(*this, value);
            return true;
        }
    }
    return false;
}

bool RoleInfo::SetProperty(int32_t key, int64_t value, bool expFromMonster) {
    if (key == 2) {
        OnExpChange(value, expFromMonster);
        return true;
    }
    for (const auto& m : kMoneyKeys) {
        if (m.id == key) {
            OnMoneyChange(m.type, static_cast<int32_t>(value));
            return true;
        }
    }
    for (const auto& k : kPropertyKeys) {
        if (k.id == key) {
            k.set(*this, value);
            return true;
        }
    }
    return false;
}

void RoleInfo::OnMoneyChange(MoneyType type, int64_t value) {
    int64_t* field = nullptr;
    switch (type) {
        case MoneyType::gold: field = &gold; break;
        case MoneyType::yb: field = &yb; break;
        case MoneyType::bndyb: field = &bndyb; break;
        case MoneyType::redyb: field = &redyb; break;
    }
    const int64_t old = *field;
    *field = value;
    if (onMoneyChanged) onMoneyChanged(type, old, value);
    // The money bars follow every change (each leaves its labels while it is hidden).
    if (GUIManager* gui = GUIManager::Instance())
        if (TitleShowCalls* bar = gui->TitleDisplay()) bar->UpdateMoney();
    if (Pad_MainGUI* main = Pad_MainGUI::Instance(); main && main->titleShow) main->titleShow->UpdateMoney();
}

void RoleInfo::OnExpChange(int64_t value, bool fromMonster) {
    const int64_t old = exp;
    exp = value;
    if (onExpChanged) onExpChanged(old, value, fromMonster);
}

void RoleInfo::ApplyDailyData(const PlayerDailyDataMsg& d) {
    DailyOnlineTime = d.dailyonlinetime();
    dailyExpTask = d.dailyexptask();
    weekRunTask = d.weektaskcount();
    weekRunDayTask = d.weektasknum();
    FloaterNum = d.floaternum();
    FloaterState = d.floaterstate();
    dailyRunTask = d.paohuantask();
    dailyLiLianTask = d.dailyliliantask();
    dailyCampWarTask = d.campactivitytask();
    dailyWabaoTask = d.wabaotask();
    DigongKillCount = d.digongkillcount();
    ContinueTime = d.continuetime();
    EmployCount = d.employcount();
    ShanghuaNum = d.shanghuanum();
    JiaohuaNum = d.jiaohuanum();
    HundunBattleNum = d.hundunbattlenum();
    HzjjBattleNum = d.hzjjbattlenum();
    RyjjBattleNum = d.ryjjbattlenum();
    DivinationState = d.divinationstate();
    RevivalTimes = d.revivaltimes();
    CostDiamond = d.costdiamond();
    BuyMoneyCount = d.buymoneycount();
    GuildBossNum = d.guildbossnum();
    dayTotalPayFlag = d.flag();
    PetFoodNum = d.petfoodnum();
    AnswerTime = d.answertime();
}

void RoleInfo::ResetDailyTasks() {
    dailyExpTask = 0;
    dailyLiLianTask = 0;
    dailyRunTask = 0;
    weekRunDayTask = 0;
    dailyCampWarTask = 0;
    dailyWabaoTask = 0;
    DigongKillCount = 0;
    yabiaoNum = 0;
    MarryCopyBuyCnt = 0;
    PetExpeditionCnt.clear();
}

int32_t RoleInfo::FreeAttributePoints() const {
    int64_t sum = 0;
    for (const auto& p : AttributePointConf) sum += p.Value;
    return static_cast<int32_t>(std::llabs(static_cast<int64_t>(AttributePoint) - sum));
}

bool RoleInfo::isSuperVip() const { return SuperVipEndTime > TimerManager::Main().GetServerSeconds(); }

bool RoleInfo::haveReceive() {
    constexpr int kDays = 30;
    superVipRewards.assign(kDays, false);
    for (int i = 0; i < kDays; ++i) superVipRewards[size_t(i)] = ((uint32_t(SuperVipFlag) >> i) & 1u) != 0;
    const int64_t left = SuperVipEndTime - TimerManager::Main().GetServerSeconds();
    const int remaining = left <= 0 ? 0 : int((left + 86399) / 86400);
    const int today = kDays - remaining;
    return today >= 0 && today < kDays && superVipRewards[size_t(today)];
}
