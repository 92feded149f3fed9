/*
 * Turns messages about instances, event maps and PvP into the state of one guide panel with many
 * pages. ProcessEvent finds the table row for a message id; the row unpacks the payload and calls
 * the panel or one of its pages. Entry methods bring up their page, post a main-screen layout and,
 * for some maps, refresh the helper pets. SetSingleInstanceData stores the config row in
 * instanceInfo, which later wave, kill and effect messages read to choose the page, so entry has
 * to come first. OnDisable hides the pages and drops the cached messages.
 */
#include "features/instance/guide/Pad_CopyGuide.h"

#include "features/instance/guide/GuideUi.h"
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/extras/BossSpeakData.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CopyMapConst.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/instance/guide/CopyEndPanel.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "features/instance/guide/GSKillEffect.h"
#include "features/instance/guide/GS_battleTips.h"
#include "features/instance/guide/Gs_Slzd.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/pvp/panel/GS_PVP1V1.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesChat.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/boss_hall.pb.h"
#include "protocol/proto/camp_war.pb.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/hero_trial.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/pvp_records.pb.h"
#include "protocol/proto/timed_instance.pb.h"
#include "protocol/proto/battle_result.pb.h"
#include "session/LoadingScreen.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

using engine::Field;
using namespace guideui;
using engine::Method;
using engine::Ref;
namespace M = Com::Message;

// The strings are the registered names of the fields and of the two click methods. Renaming a C++
// member does not change them, and a new page needs its own Field entry here, besides the class
// member, to be found by name.
CORV_TYPE(Pad_CopyGuide, PadBase, Field("GS_Simple", &Pad_CopyGuide::GS_Simple),
          Field("team_Battle", &Pad_CopyGuide::team_Battle), Field("GS_Marry", &Pad_CopyGuide::GS_Marry),
          Field("GS_tower", &Pad_CopyGuide::GS_tower), Field("GS_BaBieTa", &Pad_CopyGuide::GS_BaBieTa),
          Field("GS_mszc", &Pad_CopyGuide::GS_mszc), Field("GS_Slzd", &Pad_CopyGuide::GS_Slzd),
          Field("GS_FundBoss", &Pad_CopyGuide::GS_FundBoss), Field("GS_YuanGuBoss", &Pad_CopyGuide::GS_YuanGuBoss),
          Field("Gs_CorpsBattle", &Pad_CopyGuide::Gs_CorpsBattle), Field("Gs_Goddess", &Pad_CopyGuide::Gs_Goddess),
          Field("GS_GuildFeast", &Pad_CopyGuide::GS_GuildFeast), Field("GS_CrossBoss", &Pad_CopyGuide::GS_CrossBoss),
          Field("GS_CrossSingle", &Pad_CopyGuide::GS_CrossSingle),
          Field("GS_FuyinJindi", &Pad_CopyGuide::GS_FuyinJindi), Field("GS_PVP1V1", &Pad_CopyGuide::GS_PVP1V1),
          Field("GS_PVP3V3", &Pad_CopyGuide::GS_PVP3V3), Field("Pvp", &Pad_CopyGuide::Pvp),
          Field("PvpMultiplayer", &Pad_CopyGuide::PvpMultiplayer), Field("DigongBoss", &Pad_CopyGuide::DigongBoss),
          Field("ShenjiBoss", &Pad_CopyGuide::ShenjiBoss), Field("GSKillEffect", &Pad_CopyGuide::GSKillEffect),
          Field("Fight", &Pad_CopyGuide::Fight), Field("LeaveBtn", &Pad_CopyGuide::LeaveBtn),
          Field("BossSpeakPanel", &Pad_CopyGuide::BossSpeakPanel), Field("open_time", &Pad_CopyGuide::open_time),
          Field("EndLab", &Pad_CopyGuide::EndLab), Field("SpeakContent", &Pad_CopyGuide::SpeakContent),
          Field("BossIcon", &Pad_CopyGuide::BossIcon), Method("OnClickExit", &Pad_CopyGuide::OnClickExit),
          Method("OnClickBuyExp", &Pad_CopyGuide::OnClickBuyExp));

// Main-screen part indexes, handed to PostParts as whole lists. This one is the common base: the
// instance list adds 5, 8 and 9 to it, the Mszc list adds 5, and the experience and gold list adds
// 9.
const std::vector<int> Pad_CopyGuide::kGuildPvpParts = {0, 1, 2, 3, 10};
const std::vector<int> Pad_CopyGuide::kInstanceParts = {0, 1, 2, 3, 5, 8, 9, 10};
const std::vector<int> Pad_CopyGuide::kMszcParts = {0, 1, 2, 3, 5, 10};
const std::vector<int> Pad_CopyGuide::kExpGoldParts = {0, 1, 2, 3, 9, 10};

namespace {

// The fund boss's instance names the common constant.
constexpr int32_t kFundBossInstanceKey = 2023;
// Pet-help sub-types of the maps outside instances.
constexpr int32_t kHelpCrossBoss = 992, kHelpMszc = 993, kHelp3v3Two = 994, kHelp3v3Three = 995, kHelp1v1 = 996,
                  kHelpTower = 998, kHelpCrossSingle = 999;
// Battle types the instance-over answer tells apart.
constexpr int32_t kBattleSingleIns = 2, kBattleMultIns = 14, kBattleHeroTest = 19;
// A bubble whose display time is not configured hides after this long.
constexpr int kDefaultSpeakMs = 3000;
// Values of T_base_instance::TYPE that SetSingleInstanceData tells apart itself, beside the type
// groups of CopyMapData. Arena and Babel return early there, the challenge type sets the panel's
// own countdown, and the marriage type uses its own page in place of the team page.
constexpr int32_t kChallengeType = 18, kArenaType = 16, kBabelType = 27, kMarryType = 350;

// May be null, so callers test the result; without a role CopyMapOver falls back to battle type 0.
const RoleInfo* GuideRole() { return PlayerManager::characterInfo; }

void Record(const char* key, const char* value) { PlatformSdkManager::SDKEventPoint("custom_active", key, value); }

using Guide = Pad_CopyGuide;
using Msg = CorvEventFrame::MsgBase;

// A table entry pairs a message id with a captureless lambda. Such a lambda converts to a plain
// function pointer, which lets the whole table be constexpr; the panel comes in as an argument
// because a row can hold no state of its own.
struct DispatchRow {
    uint16_t id;
    Guide::Row act;
};

// The dispatch table; an event without a row, or whose payload is not the listed kind, does nothing.
constexpr DispatchRow kRows[] = {
    {39651, [](Guide& g, Msg& m) {
         // One accepts the value itself, a pointer to it or a shared copy, and gives null for
         // another payload type. The rows share this pattern: unpack, test, then call, so a
         // message with an unexpected payload falls through without touching the panel.
         if (auto* b = One<M::S_ENTER_GUILD_BOSS_ONE>(m))
             g.ShowFundBoss(b->bossrefreshtime(), b->starttime(), b->endtime(), b->bossid());
     }},
    {39652, [](Guide& g, Msg&) { g.ShowGuildFeast(); }},
    {39653, [](Guide& g, Msg& m) {
         if (auto t = Int(m)) g.ShowPvp_1V1(*t);
     }},
    {39654, [](Guide& g, Msg& m) {
         // Many matches the exact list of parameter types, because it is a dynamic_cast to one
         // MsgParams instantiation. A sender that posts an int64_t where an int32_t is listed
         // produces a different type, and the row does nothing.
         if (auto* h = Many<int32_t, std::string, int32_t, int32_t, int32_t>(m))
             if (g.GS_PVP1V1) g.GS_PVP1V1->UpdateData(h->Data(), h->DataTwo(), h->DataThree(), h->DataFour(), h->DataFive());
     }},
    {39656, [](Guide& g, Msg&) {
         if (g.GS_PVP1V1) g.GS_PVP1V1->SetCountDown(::GS_PVP1V1::kStartHorn, nullptr);
     }},
    {39657, [](Guide& g, Msg& m) {
         // The end horn carries the battle result, while the start horn above passes null. The
         // pointer refers to the payload and is not a copy made here.
         if (auto* r = One<M::BattleResultMsg>(m))
             if (g.GS_PVP1V1) g.GS_PVP1V1->SetCountDown(::GS_PVP1V1::kEndHorn, r);
     }},
    {39655, [](Guide& g, Msg& m) {
         if (auto* l = One<std::vector<M::BasePlayerMsg1>>(m))
             if (auto* p = CallsOf<GS_PVP3V3Calls>(g.GS_PVP3V3, "3v3")) p->UpdateData(*l);
     }},
    {39658, [](Guide& g, Msg&) {
         if (auto* p = CallsOf<GS_PVP3V3Calls>(g.GS_PVP3V3, "3v3")) p->SetCountDown(1, nullptr);
     }},
    {39659, [](Guide& g, Msg& m) {
         if (auto* r = One<M::BattleResultMsg>(m))
             if (auto* p = CallsOf<GS_PVP3V3Calls>(g.GS_PVP3V3, "3v3")) p->SetCountDown(2, r);
     }},
    {39660, [](Guide& g, Msg& m) {
         if (auto* h = Many<int32_t, int32_t, int32_t>(m)) g.ShowPvp_3V3(h->Data(), h->DataTwo(), h->DataThree());
     }},
    {39661, [](Guide& g, Msg& m) {
         if (auto n = Int(m))
             if (g.GSKillEffect) g.GSKillEffect->AddEffect(*n);
     }},
    {39663, [](Guide& g, Msg& m) {
         if (auto r = Int(m)) g.ShowCrossBoss(*r);
     }},
    {39664, [](Guide& g, Msg&) {
         if (auto* p = CallsOf<GS_CrossBossCalls>(g.GS_CrossBoss, "cross-server boss")) p->UpdateData();
     }},
    {39665, [](Guide& g, Msg&) {
         if (auto* p = CallsOf<GS_FuyinJindiCalls>(g.GS_FuyinJindi, "rune forbidden land")) p->UpdateData();
     }},
    {39666, [](Guide& g, Msg& m) {
         if (auto* h = Many<int32_t, int32_t>(m)) g.ShowFuyinJindi(h->Data(), h->DataTwo());
     }},
    {39667, [](Guide& g, Msg& m) {
         if (auto* r = One<M::S_BATTLE_RESULT>(m))
             if (auto* p = CallsOf<GS_FuyinJindiCalls>(g.GS_FuyinJindi, "rune forbidden land")) p->StartEnd(*r);
     }},
    {39668, [](Guide& g, Msg& m) {
         if (auto* h = Many<std::string, int32_t>(m))
             if (auto* p = CallsOf<GS_FuyinJindiCalls>(g.GS_FuyinJindi, "rune forbidden land"))
                 p->ShowHorn(h->Data(), float(h->DataTwo()), {});
     }},
    {39669, [](Guide& g, Msg& m) {
         if (auto t = Int(m))
             if (auto* p = CallsOf<GS_FuyinJindiCalls>(g.GS_FuyinJindi, "rune forbidden land")) p->SetEndTime(*t);
     }},
    {39670, [](Guide& g, Msg& m) {
         if (auto* s = One<std::string>(m))
             if (auto* p = CallsOf<GS_CrossBossCalls>(g.GS_CrossBoss, "cross-server boss")) p->ShowTransTip(*s);
     }},
    {39671, [](Guide& g, Msg& m) {
         if (auto f = Int(m)) g.ShowCrossSingle(*f);
     }},
    {39672, [](Guide& g, Msg& m) {
         if (auto n = Int(m))
             if (auto* p = CallsOf<GS_CrossSingleCalls>(g.GS_CrossSingle, "cross-server single")) p->UpdatePoint(*n);
     }},
    {39673, [](Guide& g, Msg&) {
         if (auto* p = CallsOf<GS_CrossSingleCalls>(g.GS_CrossSingle, "cross-server single")) p->UpdatePlayerList();
     }},
    {39674, [](Guide& g, Msg&) {
         if (auto* p = CallsOf<GS_CrossSingleCalls>(g.GS_CrossSingle, "cross-server single")) p->UpdateRank();
     }},
    {39675, [](Guide& g, Msg& m) {
         if (auto n = Int(m)) g.OnSynPlayerCount(*n);
     }},
    {39676, [](Guide& g, Msg&) {
         if (auto* p = CallsOf<GS_GuildFeastCalls>(g.GS_GuildFeast, "guild feast")) p->UpdateData();
     }},
    {39677, [](Guide& g, Msg&) {
         if (auto* p = CallsOf<GS_GuildFeastCalls>(g.GS_GuildFeast, "guild feast")) p->OpenRankPanel();
     }},
    {39678, [](Guide& g, Msg& m) {
         if (auto* h = Many<int32_t, int32_t>(m)) g.UpdataBbtMonNum(h->Data(), h->DataTwo());
     }},
    {39679, [](Guide& g, Msg& m) {
         // Two payload shapes share this id. A lone integer is a map id and means show; a pair
         // gives the flag first and the map id second. So 7 becomes ShowDigongBoss(7, true), and
         // the pair (false, 7) becomes ShowDigongBoss(7, false).
         if (auto id = Int(m)) g.ShowDigongBoss(*id, true);
         else if (auto* h = Many<bool, int32_t>(m)) g.ShowDigongBoss(h->DataTwo(), h->Data());
     }},
    {39680, [](Guide& g, Msg& m) {
         if (auto* b = One<M::S_ENTER_GUILD_BOSS_TWO>(m)) g.ShowYuanGuBoss(b->endtime(), b->yzid());
     }},
    {39681, [](Guide& g, Msg& m) {
         auto* e = One<M::S_ENTER_PROTECT_GODDESS>(m);
         if (!e) return;
         // ShowGoddess takes a BattleData, so the message is copied field by field. The repeated
         // buff times go through assign, which gives the struct its own vector, independent of the
         // message's lifetime.
         BattleData d;
         d.starTime = e->starttime();
         d.endTime = e->endtime();
         d.curKillSeq = e->monsseq();
         d.curRefurbishSeq = e->refreshmonsseq();
         d.KillMonNum = e->killnum();
         d.hp = e->hp();
         d.maxHp = e->maxhp();
         d.AllItemNmu = e->totalprotectpoint();
         d.ItemNmu = e->protectpoint();
         d.BuffTime.assign(e->buyidtime().begin(), e->buyidtime().end());
         g.ShowGoddess(d);
     }},
    {39682, [](Guide& g, Msg& m) {
         if (auto n = Int(m)) g.UpdataGoddessPoint(*n);
     }},
    {39683, [](Guide& g, Msg& m) {
         if (auto n = Int(m)) g.UpdataAllGoddessPoint(*n);
     }},
    {39684, [](Guide& g, Msg&) { g.UpdataRankMsg(); }},
    {39685, [](Guide& g, Msg& m) {
         if (auto* k = One<M::S_SYN_PROTECT_GODDESS_KILL_MONS_NUM>(m)) g.UpdataGodessKillNum(*k);
     }},
    {39686, [](Guide& g, Msg& m) {
         if (auto* k = One<M::S_SYN_PROTECT_GODDESS_HP>(m)) g.UpdataGodessHp(*k);
     }},
    {39687, [](Guide& g, Msg& m) {
         if (auto* b = One<M::IntIntMapMsg>(m)) g.UpdateBuffTime(*b);
     }},
    {39688, [](Guide& g, Msg& m) {
         if (auto* h = Many<int32_t, std::string>(m)) g.UpdateBuyBuff(h->Data(), h->DataTwo());
     }},
    {39689, [](Guide& g, Msg& m) {
         if (auto* k = One<M::S_SYN_REFRESH_MONS_SEQ>(m)) g.UpdataRefreshMonsSeq(*k);
     }},
    {39690, [](Guide& g, Msg& m) {
         if (auto* k = One<M::S_SYN_GUILD_BOSS_KILL_NUM>(m))
             if (auto* p = CallsOf<GS_GuildBoss1Calls>(g.GS_FundBoss, "fund boss"))
                 p->UpdateMonstNum(k->killbossnum(), k->killtime());
     }},
    {39692, [](Guide& g, Msg& m) {
         if (auto id = Int(m)) g.UpdataDigongBossInfo(*id);
     }},
    {39693, [](Guide& g, Msg& m) {
         if (auto* e = One<M::S_ENTER_HERO>(m)) g.OnEnterJct(*e);
     }},
    {39694, [](Guide& g, Msg& m) {
         if (auto* e = One<M::S_ENTER_INSTANCE>(m)) g.OnEnterInstance(*e);
     }},
    {39695, [](Guide& g, Msg& m) {
         if (auto* e = One<M::S_SYN_INSTANCE_EFFECT>(m)) g.OnSynInsEffect(*e);
     }},
    {39696, [](Guide& g, Msg& m) {
         if (auto t = Int(m)) g.SetBattleInfo(*t);
     }},
    {39697, [](Guide& g, Msg&) { g.OnEnterMszcWaitRoom(); }},
    {39698, [](Guide& g, Msg& m) {
         if (auto* e = One<M::S_ENTER_MSZC>(m)) g.OnEnterMszcRoom(*e);
     }},
    {39699, [](Guide& g, Msg& m) {
         if (auto* s = One<M::S_SYN_MSZC_STEP>(m)) g.OnSynMszcStep(*s);
     }},
    {39700, [](Guide& g, Msg& m) {
         if (auto n = Int(m)) g.OnSynMonsetCount(*n);
     }},
    {39701, [](Guide& g, Msg&) { g.OnEnterSlzd(); }},
    {39702, [](Guide& g, Msg&) {
         if (auto* p = CallsOf<GS_PvpMultiplayerCalls>(g.PvpMultiplayer, "multi-player")) p->SetAllPlayerIconData();
     }},
    {39703, [](Guide& g, Msg& m) {
         if (auto t = Int(m)) g.OnEnterPvpMultiplayer(*t);
     }},
    {39705, [](Guide& g, Msg& m) {
         // Read with One<bool>, since Int tries integer holders and would answer nothing for a
         // bool payload.
         if (auto* d = One<bool>(m)) g.SetDisable(*d);
     }},
    {39706, [](Guide& g, Msg& m) {
         // The second value has to be posted as a uint16_t to match; the call then widens it to
         // the int32_t that ShowMultiplayerPvp takes.
         if (auto* h = Many<bool, uint16_t>(m)) g.ShowMultiplayerPvp(h->Data(), h->DataTwo());
     }},
    {39707, [](Guide& g, Msg&) { g.ShowMultiplayerPvpScore(); }},
    {39708, [](Guide& g, Msg&) { g.ShowMultiplayerPvpKillDieNum(); }},
    {39709, [](Guide& g, Msg& m) {
         if (auto* h = Many<int32_t, int32_t>(m)) g.UpDataTeamPlayerHp(h->Data(), h->DataTwo());
     }},
    {39710, [](Guide& g, Msg& m) {
         if (auto* h = Many<int32_t, int32_t>(m))
             if (auto* p = CallsOf<GS_PVP3V3Calls>(g.GS_PVP3V3, "3v3")) p->UpdateBlood(h->Data(), h->DataTwo());
     }},
    {39711, [](Guide& g, Msg& m) {
         if (auto* h = Many<int32_t, int32_t>(m))
             if (auto* p = CallsOf<GS_PVP3V3Calls>(g.GS_PVP3V3, "3v3")) p->UpdateTransInfo(h->Data(), h->DataTwo());
     }},
    {39712, [](Guide& g, Msg& m) {
         if (auto* s = One<M::S_SYN_INS_MONS_SEQ>(m)) g.OnSynInsMonsReq(*s);
     }},
    {39713, [](Guide& g, Msg& m) {
         if (auto* k = One<M::S_SYN_INS_MONS_KILL_NUM>(m)) g.OnSynInsMonsKillNum(*k);
     }},
    {39714, [](Guide& g, Msg& m) {
         if (auto* t = One<M::S_SYN_INS_TRACK>(m)) g.OnSynInsTrack(*t);
     }},
    {39715, [](Guide& g, Msg& m) {
         if (auto* s = One<M::S_SYN_HERO_MONS_SEQ>(m))
             if (auto* p = CallsOf<GS_TowerCalls>(g.GS_tower, "hero tower")) p->OnSynHeroMonsterDetail(*s);
     }},
    {39716, [](Guide& g, Msg&) { g.OnEnterCorpsBattleWaitRoom(); }},
    {39717, [](Guide& g, Msg&) {
         if (auto* p = CallsOf<GS_CorpsBattleCalls>(g.Gs_CorpsBattle, "corps battle")) p->SetRankInfo();
     }},
    {39718, [](Guide& g, Msg& m) {
         if (auto* b = One<bool>(m))
             if (auto* p = CallsOf<Team_BattleCalls>(g.team_Battle, "team instance")) p->SetInsBuffInfoState(*b);
     }},
    {39719, [](Guide& g, Msg& m) {
         if (auto* e = One<M::S_ENTER_ZLDT>(m)) g.ShowShenjiBoss(*e);
     }},
    {39720, [](Guide& g, Msg& m) {
         if (auto id = Int(m)) g.UpdateShenjiBossInfo(*id);
     }},
    {39721, [](Guide& g, Msg& m) {
         if (auto t = Int(m)) g.UpdateShenjiEndTime(*t);
     }},
    {39722, [](Guide& g, Msg&) { g.StartShenjiTimeCount(); }},
    {39723, [](Guide& g, Msg& m) {
         if (auto* l = One<std::vector<int32_t>>(m))
             if (g.GS_Simple) g.GS_Simple->SetPetHelp(l);
     }},
    {39724, [](Guide& g, Msg& m) {
         if (auto* b = One<bool>(m)) g.TweenPosBattleInfo(*b);
     }},
};

}  // namespace

// Scans the table from the top and returns the first match, or null when there is none. The id
// cannot serve as an index: the rows are not in strict id order (39655 stands after 39657) and the
// numbering has gaps, such as 39662.
Pad_CopyGuide::Row Pad_CopyGuide::RowOf(uint16_t id) {
    for (const DispatchRow& r : kRows)
        if (r.id == id) return r.act;
    return nullptr;
}

// --- framework ---

void Pad_CopyGuide::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__Awake_Void__Delegate", this);
    PadBase::Awake();
    // InitPage runs here once for these two pages, and OnDisable calls their Disable.
    // CloseAllPanel does not list them, so that pair of calls, not the common hiding loop, is what
    // sets them up and shuts them down.
    if (Pvp) Pvp->InitPage();
    if (PvpMultiplayer) PvpMultiplayer->InitPage();
    if (EndLab) EndLab->SetText(Lang("copymap", "deslableTm"));
}

void Pad_CopyGuide::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Its members only: the spare ids below MaxValue reach nobody.
    if (const auto* r = CorvEventFrame::FindMsgIdRange(kFirstEvent, kLastEvent)) RegistMsgId(*r);
    // Starts each enabled period with the speech panel moved out, so a bubble still in view when
    // the panel was disabled does not come back with it.
    HideSpeech();
}

void Pad_CopyGuide::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // The last wave and kill messages belong to the visit that ends here; dropping the shared
    // copies releases this panel's hold on them.
    _curInsMonsKillNum.reset();
    _curInsMonsSeq.reset();
    if (Pvp) Pvp->Disable();
    if (PvpMultiplayer) PvpMultiplayer->Disable();
    CloseAllPanel();
    PostUi(kSetLeftInfoActiveSelf, true, 0);
    // A non-zero id means the career trial's costume buff was put on the main player. It is taken
    // off as the panel goes, so that the costume does not outlast the guide that manages it.
    if (GS_Simple && GS_Simple->TaskBuffID() != 0) {
        GS_Simple->RemoveTaskBuff();
    }
}

void Pad_CopyGuide::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__Update_Void__Delegate", this);
    // At most once a real second: the per-frame work is one comparison between refreshes.
    const float now = engine::Time().realtimeSinceStartup();
    if (!isCounting || now - cacheTime <= 1.0f) return;
    // The time left is worked out afresh from the server clock at each refresh, not counted down,
    // so slow or skipped frames add no error. With _endTime 1000 and the server at 940, 60 seconds
    // are shown; at 1000 or later the label gets 00:00 and the counting stops.
    const int32_t server = int32_t(TimerManager::ConvertDateTimeInt(TimerManager::Main().GetServerTime()));
    if (_endTime > server) {
        if (open_time) open_time->SetText(UtilityTools::ConvertIntToTimeFormat(_endTime - server, 1));
    } else {
        if (open_time) open_time->SetText("00:00");
        isCounting = false;
    }
    cacheTime = now;
}

// A veto point: this body lets everything through, while a replacement from the script layer can
// return false to keep a message from the table. PadBase::ProcessEvent has already run by then, so
// a veto stops only this panel's own handling.
bool Pad_CopyGuide::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_CopyGuide__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_CopyGuide::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (!OnBeforeProcessEvent(msg)) return;
    // Both ends are inclusive and equal the lowest and highest ids in kRows. A row added outside
    // these bounds would not be reached until this test is widened, and its id also has to lie
    // within the range that OnEnable registers.
    if (msg.msgId < 39651 || msg.msgId > 39724) return;
    if (Row act = RowOf(msg.msgId)) act(*this, msg);
}

// --- the panel ---

bool Pad_CopyGuide::CopyMapOver() {
    // Asks the page that belongs to the role's battle type whether its run is finished. A page
    // that is missing counts as finished, whereas a missing role gives battle type 0, matches no
    // branch and ends in false at the role test further down.
    CORV_HOTFIX_HOOK(bool, "__Pad_CopyGuide__CopyMapOver_Boolean__Delegate", this);
    const RoleInfo* role = GuideRole();
    const int32_t bt = role ? role->PlayerBattleType : 0;
    // The end panel showing the kind's end page answers "not over" (its page is still on).
    using Page = CopyEndPanel::Page;
    if (bt == kBattleSingleIns) {
        if (CopyEndPanel::IsShownWith(Page::Simple)) return false;
        return !GS_Simple || GS_Simple->isCopyOver();
    }
    if (bt == kBattleMultIns) {
        if (CopyEndPanel::IsShownWith(Page::SimpleMxd)) return false;
        auto* team = CallsOf<Team_BattleCalls>(team_Battle, "team instance");
        return !team || team->isCopyOver();
    }
    if (bt == kBattleHeroTest) {
        if (CopyEndPanel::IsShownWith(Page::TowerEnd)) return false;
        auto* tower = CallsOf<GS_TowerCalls>(GS_tower, "hero tower");
        return !tower || tower->IsFinish();
    }
    // The rune land is recognised by a flag on the role, not by a battle type, so it is considered
    // after the three types above have been ruled out.
    if (!role || !role->IsInFuyinJindiCopy) return false;
    if (CopyEndPanel::IsShownWith(Page::FuyinJindiEnd)) return false;
    auto* fuyin = CallsOf<GS_FuyinJindiCalls>(GS_FuyinJindi, "rune forbidden land");
    return !fuyin || fuyin->IsFinish();
}

void Pad_CopyGuide::CloseAllPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__CloseAllPanel_Void__Delegate", this);
    // Has to come before the hiding: SetDisable looks for an active page, and once the loop below
    // has run it would find none of those pages, leaving the flag set on the one that was in use.
    SetDisable(false);
    Show(Fight, false);
    // The initializer list needs a single element type, so the pages held by their concrete class
    // are converted to Ref<PageBase> explicitly. The Digong and Shenji pages are left out because
    // they are closed through their own Show calls.
    for (const Ref<PageBase>& p :
         {Ref<PageBase>(GS_Simple), team_Battle, GS_tower, GS_mszc, Ref<PageBase>(GS_Slzd), GS_Marry, GS_FundBoss,
          GS_BaBieTa, GS_YuanGuBoss, Gs_CorpsBattle, Gs_Goddess, GS_GuildFeast, GS_CrossBoss, GS_CrossSingle,
          GS_FuyinJindi, Ref<PageBase>(GS_PVP1V1), GS_PVP3V3})
        ShowPage(p, false);
    Show(LeaveBtn, false);
    Show(BossSpeakPanel, false);
    // Hiding the Digong page this way also stops auto-fight.
    if (auto* d = CallsOf<DigongBossBattleCalls>(DigongBoss, "Digong boss")) d->Show(false, 0);
    if (auto* s = CallsOf<ShenjiBossBattleCalls>(ShenjiBoss, "Shenji boss")) s->Show(false, nullptr);
}

// Passes the flag to one page. If both the simple and the team page were active, the simple page
// alone would get it, since it stands earlier in the order. The array has a fixed size of 17: a
// longer list does not compile, and a shorter one leaves null entries, which Active skips.
void Pad_CopyGuide::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__SetDisable_Boolean_Void__Delegate", this, dis);
    // Only the first active page of this order takes the flag.
    const std::array<Ref<PageBase>, 17> order = {
        Ref<PageBase>(GS_Simple), GS_tower, GS_FundBoss, GS_BaBieTa, GS_YuanGuBoss, team_Battle, Gs_Goddess,
        GS_GuildFeast, GS_CrossBoss, GS_CrossSingle, GS_FuyinJindi, Ref<PageBase>(GS_PVP1V1), GS_PVP3V3,
        DigongBoss, ShenjiBoss, GS_mszc, GS_Marry};
    for (const Ref<PageBase>& p : order) {
        if (!Active(p)) continue;
        // The simple and 1v1 pages are called through their concrete classes; the rest are asked
        // for the GuidePageDisableCalls interface. The search ends at the first active page even
        // when that page lacks the interface, in which case the flag goes no further than the
        // debug line.
        if (p == Ref<PageBase>(GS_Simple)) GS_Simple->SetDisable(dis);
        else if (p == Ref<PageBase>(GS_PVP1V1)) GS_PVP1V1->SetDiable(dis);
        else if (auto* c = dynamic_cast<GuidePageDisableCalls*>(p.get())) c->SetDisable(dis);
        else engine::LogDebug("Pad_CopyGuide: the active page takes no disable flag");
        return;
    }
}

// Moves the info block of the first active page in the order simple, tower, team, Digong, Mszc,
// and then stops. If none of them is active nothing moves.
void Pad_CopyGuide::TweenPosBattleInfo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__TweenPosBattleInfo_Boolean_Void__Delegate", this, isShow);
    if (Active(GS_Simple)) return GS_Simple->TweenPos(isShow);
    if (Active(GS_tower)) {
        if (auto* p = CallsOf<GS_TowerCalls>(GS_tower, "hero tower")) p->TweenPos(isShow);
        return;
    }
    if (Active(team_Battle)) {
        if (auto* p = CallsOf<Team_BattleCalls>(team_Battle, "team instance")) p->TweenPos(isShow);
        return;
    }
    if (Active(DigongBoss)) {
        if (auto* p = CallsOf<DigongBossBattleCalls>(DigongBoss, "Digong boss")) p->TweenPos(isShow);
        return;
    }
    if (Active(GS_mszc))
        if (auto* p = CallsOf<GS_MszcCalls>(GS_mszc, "Mszc")) p->TweenPos(isShow);
}

// Type 4 shows the Mszc block whether or not that page is active, type 2 shows the block of the
// first active page, and other values, 0 for example, hide the block on the six pages handled
// here. Hiding ignores the active state, so an inactive page also comes back with its block
// hidden.
void Pad_CopyGuide::SetBattleInfo(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__SetBattleInfo_Int32_Void__Delegate", this, type);
    // The interfaces are looked up before the type is known, so a missing page writes its debug
    // line even when the chosen branch has no use for it.
    auto* team = CallsOf<Team_BattleCalls>(team_Battle, "team instance");
    auto* digong = CallsOf<DigongBossBattleCalls>(DigongBoss, "Digong boss");
    auto* shenji = CallsOf<ShenjiBossBattleCalls>(ShenjiBoss, "Shenji boss");
    auto* mszc = CallsOf<GS_MszcCalls>(GS_mszc, "Mszc");
    auto* tower = CallsOf<GS_TowerCalls>(GS_tower, "hero tower");
    if (type == 4) {
        if (mszc) mszc->ShowBattleInfo(true);
        return;
    }
    if (type == 2) {
        // The braces around the inner pointer tests below matter: without them the next else would
        // bind to the pointer test instead of the Active test, and an active tower page would cut
        // the later pages out of the chain.
        if (Active(GS_Simple)) GS_Simple->ShowBattleInfo(true);
        else if (Active(GS_tower)) { if (tower) tower->ShowBattleInfo(true); }
        else if (Active(team_Battle)) { if (team) team->ShowBattleInfo(true); }
        else if (Active(DigongBoss)) { if (digong) digong->ShowBattleInfo(true); }
        else if (Active(ShenjiBoss) && shenji) shenji->ShowBattleInfo(true);
        return;
    }
    if (team) team->ShowBattleInfo(false);
    if (digong) digong->ShowBattleInfo(false);
    if (shenji) shenji->ShowBattleInfo(false);
    if (GS_Simple) GS_Simple->ShowBattleInfo(false);
    if (mszc) mszc->ShowBattleInfo(false);
    if (tower) tower->ShowBattleInfo(false);
}

void Pad_CopyGuide::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnClickExit_Void__Delegate", this);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
    // One confirm action for the life of the process.
    static const std::function<void()> confirm = [] {
        // The action captures nothing, so although it is static and outlives the panel it keeps no
        // reference to one.
        engine::LogDebug("Pad_CopyGuide + SendQuitMap");
        CServicesMap::SendQuitMap();
        // Reverses the false that instance entry posts for the same event, so the main screen
        // expands again once the player has agreed to leave.
        PostUi<bool>(kAppExpand, true);
    };
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Lang("common", "leaveworldbossmap"), confirm, {}, false, false);
}

void Pad_CopyGuide::OnClickBuyExp() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnClickBuyExp_Void__Delegate", this);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// No purchase of its own: an experience item bought from the guide is offered by the script layer,
// which replaces this.
void Pad_CopyGuide::OnClickBuyExeItem(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnClickBuyExeItem_GameObject_Void__Delegate", this, go);
}

// Also used by OnEnterJct, to take auto-fight up again in the tower when the main screen reports
// it as on.
void Pad_CopyGuide::startAuto() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__startAuto_Void__Delegate", this);
    PostUi(kAutoGame);
}

void Pad_CopyGuide::autokillmon(int mapid, int x, int y) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__autokillmon_Int32_Int32_Int32_Void__Delegate", this, mapid, x, y);
    AImgr* ai = AImgr::MajorAI();
    if (!ai) {
        engine::LogWarning("Pad_CopyGuide: auto-fight at a map point without a main player");
        return;
    }
    // Clears what the main player's AI is doing, so the two acts queued below do not mix with
    // earlier ones.
    ai->stop();
    // The move runs first; auto-fight starts on arrival.
    ai->doAct(std::make_unique<AIActAutoGame>(x, y, std::vector<engine::Vector2>{}, 0, false));
    // Handed over second although it runs first: the act added last is the one in progress, and
    // the auto-fight waits beneath it. Swapping the two calls would start the fight before the
    // walk to the point.
    ai->doAct(std::make_unique<AIActCrossMapMove>(0, mapid, x, y, 0, 0, std::string(), std::function<void()>()));
}

int Pad_CopyGuide::_getCurMap() {
    CORV_HOTFIX_HOOK(int, "__Pad_CopyGuide___getCurMap_Int32__Delegate", this);
    return MapManager::ServerCurrentMapID;
}

// Static, hence the null instance in the hook call; the answer comes straight from CopyMapData's
// own grouping of types.
bool Pad_CopyGuide::CheckTeamBattle(int instanceType) {
    CORV_HOTFIX_HOOK(bool, "__Pad_CopyGuide__CheckTeamBattle_Int32_Boolean__Delegate", nullptr, instanceType);
    return CopyMapData::IsTeamType(instanceType);
}

// Looks up a boss line by instance id and wave number, and shows nothing when the instance, the
// config data or the words are missing. A missing icon does not hold the speech back. It runs once
// at entry for the wave the player joins in, and again on wave messages.
void Pad_CopyGuide::CheckBossSpeak(int seq) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__CheckBossSpeak_Int32_Void__Delegate", this, seq);
    if (!instanceInfo) return;
    const auto* instances = LoadConfigManager::InstanceContainer;
    const BossSpeakData* speak = instances ? instances->BossSpeakData.get() : nullptr;
    if (!speak) return;
    const auto words = speak->GetSpeakContent(instanceInfo->INSTANCE_ID, seq);
    if (!words || words->empty()) return;
    BossSpeakHandle(speak->GetBossIcon(instanceInfo->INSTANCE_ID, seq).value_or(""), *words);
}

// Moves the bubble into view, fills it and schedules HideSpeech. Each of the three widgets is
// tested on its own, so a template without the icon still shows the words.
void Pad_CopyGuide::BossSpeakHandle(const std::string& icon, const std::string& speakContent) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__BossSpeakHandle_String_String_Void__Delegate", this, icon, speakContent);
    if (BossSpeakPanel) UtilityTools::MoveOutOrBack(BossSpeakPanel, true);
    if (BossIcon) BossIcon->SetSpriteName(icon);
    if (SpeakContent) SpeakContent->SetText(speakContent);
    // Milliseconds, as doOnce takes them: the default of 3000 is the three seconds named in the
    // warning, and a configured 5000 would keep the bubble for five.
    int ms = kDefaultSpeakMs;
    if (auto v = config::GeneralValues::TryGetInt("monster_speak_time")) ms = *v;
    else engine::LogWarning("Pad_CopyGuide: no \"monster_speak_time\"; the speech hides after 3 s");
    // One timer per action: a second speech restarts the delay.
    TimerManager::Main().doOnce(ms, common::Action::Bind<&Pad_CopyGuide::HideSpeech>(this));
}

// Serves both as the timer's target and as the reset in OnEnable. It moves the bubble away but
// leaves its text and icon in place; BossSpeakHandle overwrites them with the next speech.
void Pad_CopyGuide::HideSpeech() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__HideSpeech_Void__Delegate", this);
    if (BossSpeakPanel) UtilityTools::MoveOutOrBack(BossSpeakPanel, false);
}

// --- layouts ---

void Pad_CopyGuide::PostParts(const std::vector<int>& parts) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__PostParts_List_Void__Delegate", this, parts);
    // The event carries a pointer, not a list, so the indexes are first copied into the static
    // PadBase member, which outlives this call. A pointer to the parameter could dangle if the
    // caller's list goes away before the event is read. The member is shared, so the next layout
    // overwrites it.
    PadBase::ShowMainGUIIndex = parts;
    // The template arguments are spelled out because holders are matched by exact type. Deduction
    // from the non-const member would post a std::vector<int>* instead, a different payload type
    // from the const pointer.
    PostUi<bool, const std::vector<int>*>(kShowMainGuiParts, false, &PadBase::ShowMainGUIIndex);
}

// The common layout of the guild, cross-server and PvP maps: the short part list, with the left
// info block, the login gift and the head menu turned off. The methods for those maps call it on
// entry, so a change here reaches them together.
void Pad_CopyGuide::GuildPvpLayout() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__GuildPvpLayout_Void__Delegate", this);
    PostParts(kGuildPvpParts);
    PostUi(kSetLeftAllInfo, false, 0);
    PostUi(kSetLoginGiftShow, false);
    PostUi(kSetHeadMenu, false);
}

// Shared by the Digong and Shenji bosses. Unlike GuildPvpLayout it uses the full instance list and
// keeps the left info on, then names the entries to offer (1 and 2) and selects 2 among them.
void Pad_CopyGuide::BossMapLayout() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__BossMapLayout_Void__Delegate", this);
    PostParts(kInstanceParts);
    PostUi<bool, int32_t>(kSetLeftInfoActiveSelf, true, 1);
    PostUi<bool>(kSetHeadMenu, false);
    PostUi<bool>(kSetLoginGiftShow, false);
    PostUi<std::vector<int32_t>>(kSetLeftBackInfoShowIndex, std::vector<int32_t>{1, 2});
    PostUi<int32_t>(kSetLeftBackInfoShow, 2);
}

// --- instance entry and waves ---

void Pad_CopyGuide::OnEnterInstance(const Com::Message::S_ENTER_INSTANCE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnEnterInstance_S_ENTER_INSTANCE_Void__Delegate", this, &msg);
    const auto* instances = LoadConfigManager::InstanceContainer;
    // The config dictionary is keyed by text, so the numeric id is converted first. An id without
    // a row is logged and the entry ends there, with the panel and instanceInfo left as they were.
    const T_base_instance* info = instances ? instances->dict.Get(std::to_string(msg.instanceid())) : nullptr;
    if (!info) {
        engine::LogError(fmt::format("副本配置表不包含{}", msg.instanceid()));
        return;
    }
    CServicesMap::SendCheckPos();
    // InstancePageOpening refers to the monsters by pointer, so the repeated field is copied into
    // a real vector. That vector lives until this method returns; a page that needs the monsters
    // later has to keep its own copy.
    const std::vector<M::MonsterMsg> monsters(msg.monstermsg().begin(), msg.monstermsg().end());
    SetSingleInstanceData(*info, msg.starttime(), msg.maxseq(), msg.monsseq(), monsters, msg.bossid(), msg.bossnum());
    const int32_t seq = msg.monsseq();
    // May run after the message is gone, so it captures the wave number by value and a Ref to the
    // panel, which is tested again when the action runs.
    std::function<void()> speak = [self = Ref<Pad_CopyGuide>(this), seq] {
        if (self) self->CheckBossSpeak(seq);
    };
    // While a loading screen is up the speech is handed to it as a load action, because the
    // bubble's display time would otherwise pass behind that screen. Without one it starts at
    // once.
    if (LoadingScreen* loading = LoadingScreen::Current()) loading->AddLoadAction(std::move(speak));
    else speak();
}

// Sets the panel up for one instance: it hides what an earlier entry may have left, handles the
// types with a screen of their own, fills the pages and then picks the visible page and the
// main-screen parts by type group. The order counts, since arena and Babel return before the
// shared part.
void Pad_CopyGuide::SetSingleInstanceData(const T_base_instance& info, int32_t startTime, int32_t maxSeq,
                                          int32_t monSeq, const std::vector<Com::Message::MonsterMsg>& monsters,
                                          int32_t bossId, int32_t bossNum) {
    const int32_t T = info.TYPE;
    // Keeps the address, not a copy, so the caller has to pass a row that stays loaded, as the
    // config container's rows do. From here on the wave, kill and effect handlers use this type to
    // route their messages.
    instanceInfo = &info;
    Show(LeaveBtn, false);
    ShowPage(GS_Simple, false);
    ShowPage(team_Battle, false);
    // The arena page takes over from here: no page is opened, no part list is posted and no
    // auto-fight is started by this method.
    if (T == kArenaType) {
        if (auto* p = CallsOf<GS_PvpCalls>(Pvp, "arena")) p->SetTip(180);
        Record("play_arena", "1");
        return;
    }
    ShowPage(Pvp, false);
    if (T == kBabelType) {
        ShowBaBieTa(startTime, info);
        return;
    }
    ShowPage(GS_BaBieTa, false);
    if (T == kChallengeType) {
        // For this type the server sends the challenge's end in the start-time field.
        _endTime = startTime;
        isCounting = true;
        Record("dare_npc", "1");
    }
    // The end countdown's row ("剩余时间" and the time) shows only for the kind that counts down.
    if (EndLab && EndLab->transform()->parent()) EndLab->transform()->parent()->gameObject()->SetActive(T == kChallengeType);
    // Aggregate initialisation goes by position, and maximum wave, current wave and start time are
    // all int32_t, so two swapped values would still compile. For wave 3 of 10 the order is 10,
    // then 3, then the time.
    InstancePageOpening opening{&info, maxSeq, monSeq, startTime, &monsters, bossId, bossNum, true};
    // The simple and team pages are both filled before the type decides which of them is shown,
    // and OnSynInsMonsReq and OnSynInsMonsKillNum also feed both. The marriage type is kept out
    // here and gets the opening in its own branch below.
    if (T != kMarryType) {
        if (auto* team = CallsOf<Team_BattleCalls>(team_Battle, "team instance")) team->OpenSingelPanel(opening);
        if (GS_Simple) GS_Simple->OpenSingelPanel(opening);
    }
    // Emptied before the main screen is asked to show, so the previous map's part list is not
    // standing there when it opens. PostParts fills it again further down.
    PadBase::ShowMainGUIIndex.clear();
    PostUi<bool>(kShowPadMainGui, true);
    const std::vector<int>* parts = &kInstanceParts;
    // Reset on entry and set again only in the daily branch. OnSynInsMonsKillNum passes it on, so
    // a value left over from a gold instance would make the next ordinary instance count kills the
    // wrong way.
    isExpGoldMap = false;
    // The groups are tested in a fixed order (ordinary, daily, team, the rest) and the first match
    // decides the page, the parts and the recorded event.
    if (CopyMapData::IsPuTongType(T)) {
        ShowPage(GS_Simple, true);
        if (GS_Simple) {
            GS_Simple->ShowBattleInfo(true);
            GS_Simple->ShowKillDes(false);
        }
        if (T != CopyMapConst::ExperienceCopyMapType) PostUi<bool, int32_t>(kSetLeftAllInfo, true, -88);
        PostUi<bool, int32_t>(kSetLeftInfoActiveSelf, false, 1);
        Record("pve_attack", "1");
    } else if (CopyMapData::IsRiChangType(T)) {
        ShowPage(GS_Simple, true);
        const bool expGold = T == CopyMapData::EXP_INSTANCE_TYPE || T == CopyMapData::GOLD_INSTANCE_TYPE;
        // The experience and gold instances are daily types: their own layout and kill counts apply here.
        isExpGoldMap = expGold;
        if (GS_Simple) {
            GS_Simple->ShowBattleInfo(true);
            GS_Simple->ShowKillDes(expGold);
        }
        // Both expGold types are counted by kills, so the kill line goes on above and the shorter
        // part list replaces the default; other daily types keep kInstanceParts.
        if (expGold) parts = &kExpGoldParts;
        PostUi<bool, int32_t>(kSetLeftInfoActiveSelf, false, 1);
        Record("daily_copy", "1");
    } else if (CopyMapData::IsTeamType(T)) {
        // The team page keeps the left info visible, while the marriage page clears this flag and
        // the same post further down turns it off. Marriage gets here only if IsTeamType accepts
        // its type.
        bool leftInfo = true;
        if (T == kMarryType) {
            ShowPage(GS_Marry, true);
            if (auto* marry = CallsOf<GS_MarryTipCalls>(GS_Marry, "marriage instance")) {
                marry->ShowBattleInfo(true);
                marry->OpenSingelPanel(opening);
            }
            leftInfo = false;
        } else {
            ShowPage(team_Battle, true);
            if (auto* team = CallsOf<Team_BattleCalls>(team_Battle, "team instance")) team->ShowBattleInfo(true);
        }
        PostUi(kSetLeftInfoActiveSelf, leftInfo, 0);
        PostUi<std::vector<int32_t>>(kSetLeftBackInfoShowIndex, std::vector<int32_t>{1, 2});
        PostUi<int32_t>(kSetLeftBackInfoShow, 2);
        Record("team_copy", "1");
    } else {
        if (GS_Simple) GS_Simple->ShowKillDes(false);
        // Static because parts still points at it after this block has closed, when PostParts
        // reads the list. An ordinary local would already be destroyed at that point.
        static const std::vector<int> kNone;
        parts = &kNone;
        // Types outside the three groups show neither the simple nor the team page, so the panel's
        // own leave button is turned on as their way out.
        Show(LeaveBtn, true);
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(false);
    PostParts(*parts);
    PostUi<bool>(kSetHeadMenu, false);
    // Waits 10 ms and then checks that an instance is still current, so a player who has left in
    // the meantime does not get the main screen collapsed. The action captures nothing and reads
    // the state when it fires.
    TimerManager::Main().doOnce(10, common::Action([] {
        const CopyMapData* copy = CopyMapData::Get();
        if (copy && copy->CurrentInstanceID > 0) PostUi<bool>(kAppExpand, false);
    }));
    PostUi<bool>(kSetLoginGiftShow, false);
    PostUi(kAutoGame);
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
}

// Takes the place of the rest of SetSingleInstanceData, which returns right after calling it, so
// it posts a complete layout of its own. The page is activated before its Show gets the start time
// and the config row.
void Pad_CopyGuide::ShowBaBieTa(int32_t startTime, const T_base_instance& info) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowBaBieTa_Int32_T_base_instance_Void__Delegate", this, startTime, &info);
    PostParts(kGuildPvpParts);
    PostUi(kSetLeftAllInfo, false, 0);
    PostUi(kSetLoginGiftShow, false);
    PostUi(kSetHeadMenu, false);
    PostUi(kAppExpand, false);
    PostUi(kSetLoginGiftShow, false);
    ShowPage(GS_BaBieTa, true);
    if (auto* p = CallsOf<GS_BaBieCalls>(GS_BaBieTa, "Babel tower")) p->Show(startTime, info);
}

// Entry to the hero tower. It does not pass through SetSingleInstanceData and leaves instanceInfo
// alone; the tower's wave details reach its page through a table row of their own.
void Pad_CopyGuide::OnEnterJct(const Com::Message::S_ENTER_HERO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnEnterJct_S_ENTER_HERO_Void__Delegate", this, &msg);
    ShowPage(GS_tower, true);
    if (auto* p = CallsOf<GS_TowerCalls>(GS_tower, "hero tower")) {
        // The tower's id and end time go in first, then the whole message for the monster details.
        p->OnEnterTower(msg.herobaseid(), msg.endtime());
        p->InitMonDetail(msg);
    }
    RefreshHelpPets(kHelpTower);
    PostParts(kInstanceParts);
    PostUi<std::vector<int32_t>>(kSetLeftBackInfoShowIndex, std::vector<int32_t>{1, 2});
    PostUi<int32_t>(kSetLeftBackInfoShow, 2);
    PostUi<bool>(kAppExpand, true);
    PostUi<bool>(kSetLoginGiftShow, false);
    PostUi<bool, int32_t>(kSetLeftInfoActiveSelf, false, 1);
    // The main screen is expanded on entry and collapses after 10,000 ms, which is ten seconds, if
    // the player is still in the tower by then. InTower is set just after the timer is started,
    // well before the timer reads it.
    TimerManager::Main().doOnce(10000, common::Action([] {
        PlayerFunData* fun = PlayerFunData::Current ? PlayerFunData::Current() : nullptr;
        if (fun && fun->InTower) PostUi<bool>(kAppExpand, false);
    }));
    if (PlayerFunData* fun = PlayerFunData::Current ? PlayerFunData::Current() : nullptr) fun->InTower = true;
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
    GUIManager* ui = GUIManager::Instance();
    auto* main = ui ? dynamic_cast<Pad_MainGUI*>(ui->_MainGUIPanel.get()) : nullptr;
    // Auto-fight is resumed only when the main screen exists and reports it as on; other instance
    // entries start it without asking.
    if (main && main->isAutoFight()) startAuto();
    SetPetTip(kHelpTower);
}

void Pad_CopyGuide::OnSynInsMonsReq(const Com::Message::S_SYN_INS_MONS_SEQ& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnSynInsMonsReq_S_SYN_INS_MONS_SEQ_Void__Delegate", this, &data);
    const RoleInfo* role = GuideRole();
    // Records a progress step for level-14 players in the first three waves. The step number is 6
    // plus the wave, so waves 1, 2 and 3 give "7", "8" and "9", while wave 4 records nothing. The
    // setting, the SDK manager and the role all have to be present.
    if (config::GeneralValues::GetBoolValue("OpenInlandPost") && PlatformSdkManager::Instance() && role &&
        role->level == 14 && data.monsseq() >= 1 && data.monsseq() <= 3)
        PlatformSdkManager::Instance()->InlandGameRecordPoint(std::to_string(role->playerid), "Level14",
                                                              std::to_string(6 + data.monsseq()));
    // Stored before the instance test, so a wave message that arrives ahead of the entry is still
    // kept. It is a copy, because the message belongs to the sender; OnDisable drops it.
    _curInsMonsSeq = std::make_shared<M::S_SYN_INS_MONS_SEQ>(data);
    if (!instanceInfo) return;
    const int32_t T = instanceInfo->TYPE;
    // The marriage page takes the wave alone, and the return also skips the boss speech. Babel
    // ignores wave messages altogether.
    if (T == kMarryType) {
        if (auto* p = CallsOf<GS_MarryTipCalls>(GS_Marry, "marriage instance")) p->OnSynInsMonsReq(data);
        return;
    }
    if (T == kBabelType) return;
    if (GS_Simple) GS_Simple->OnSynInsMonsReq(data);
    if (auto* team = CallsOf<Team_BattleCalls>(team_Battle, "team instance")) team->OnSynInsMonsReq(data);
    CheckBossSpeak(data.monsseq());
}

void Pad_CopyGuide::OnSynInsMonsKillNum(const Com::Message::S_SYN_INS_MONS_KILL_NUM& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnSynInsMonsKillNum_S_SYN_INS_MONS_KILL_NUM_Void__Delegate", this, &data);
    _curInsMonsKillNum = std::make_shared<M::S_SYN_INS_MONS_KILL_NUM>(data);
    if (!instanceInfo) return;
    const int32_t T = instanceInfo->TYPE;
    if (T == kMarryType) {
        if (auto* p = CallsOf<GS_MarryTipCalls>(GS_Marry, "marriage instance")) p->OnSynInsMonsKillNum(data);
        return;
    }
    if (T == kBabelType) return;
    // isExpGoldMap was fixed at entry and tells both pages how to present the kills; the messages
    // themselves do not carry it.
    if (GS_Simple) GS_Simple->OnSynInsMonsKillNum(data, isExpGoldMap);
    if (auto* team = CallsOf<Team_BattleCalls>(team_Battle, "team instance"))
        team->OnSynInsMonsKillNum(data, isExpGoldMap);
}

// Goes to the simple page whatever the instance type, without the instanceInfo test that the wave
// and kill handlers make.
void Pad_CopyGuide::OnSynInsTrack(const Com::Message::S_SYN_INS_TRACK& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnSynInsTrack_S_SYN_INS_TRACK_Void__Delegate", this, &data);
    if (GS_Simple) GS_Simple->OnSynInsTrack(data);
}

void Pad_CopyGuide::OnSynInsEffect(const Com::Message::S_SYN_INSTANCE_EFFECT& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnSynInsEffect_S_SYN_INSTANCE_EFFECT_Void__Delegate", this, &data);
    // The effect is dropped before an instance is known, and for Babel. Otherwise both pages get
    // it, and the hidden one stays up to date.
    if (!instanceInfo || instanceInfo->TYPE == kBabelType) return;
    if (GS_Simple) GS_Simple->OnSynInsBuffInfo(&data);
    if (auto* team = CallsOf<Team_BattleCalls>(team_Battle, "team instance")) team->OnSynInsBuffInfo(data);
}

// Babel's own source of counts, since the general wave and kill handlers return early for that
// type.
void Pad_CopyGuide::UpdataBbtMonNum(int32_t saved, int32_t escaped) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdataBbtMonNum_Int32_Int32_Void__Delegate", this, saved, escaped);
    if (auto* p = CallsOf<GS_BaBieCalls>(GS_BaBieTa, "Babel tower")) p->UpdateData(saved, escaped);
}

// Collects the helper pets for a map sub-type and hands them on twice: as pairs of pet id and base
// id to the player's model manager, and as the original list to the ShowHelpPets callback. The
// second step does not depend on the first, so it also runs while there is no main player.
void Pad_CopyGuide::RefreshHelpPets(int32_t subType) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__RefreshHelpPets_Int32_Void__Delegate", this, subType);
    CopyMapData& copy = CopyMapData::Instance();
    const std::vector<M::IntIntMapMsg>& pets = copy.GetShowPet(subType);
    PlayController* player = PlayController::Instance();
    if (EquipModelMgr* models = player && player->components ? player->components->equipModelMgr.get() : nullptr) {
            std::vector<std::pair<int, int>> pairs;
            for (const M::IntIntMapMsg& p : pets) {
                // A pet whose base id cannot be found stays in the list with 0: pet 7 without a
                // base becomes the pair (7, 0). The callback itself may be unset, in which case
                // all the pets get 0.
                const auto base = CopyMapData::PetBaseIdOf ? CopyMapData::PetBaseIdOf(p.key()) : std::nullopt;
                pairs.emplace_back(p.key(), base.value_or(0));
            }
            models->RefreshMuilityPetEqps(pairs);
        }
    if (CopyMapData::ShowHelpPets) CopyMapData::ShowHelpPets(pets, CopyMapData::GetRecStr(subType));
}

// Suggests helper pets the player does not own yet. Level 49 still gets the tip and level 50 does
// not; without a role the level test is passed over. The sub-type also needs a help row with
// SHOW_GUIDE equal to 1, and the ownership callback has to be set.
void Pad_CopyGuide::SetPetTip(int32_t subType) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__SetPetTip_Int32_Void__Delegate", this, subType);
    const T_base_pet_help* help = CopyMapData::GetPetHelpData(subType);
    const RoleInfo* role = GuideRole();
    if (!help || (role && role->level > 49) || help->SHOW_GUIDE != 1 || !CopyMapData::NotOwnedPets) return;
    const std::vector<int32_t> missing =
        CopyMapData::NotOwnedPets(CopyMapData::Instance().GetShowPet(subType), help->PARAM);
    if (missing.empty()) return;
    // The list is passed by the address of a local vector, so the pointer is good for the length
    // of this call.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPetHelpTip(true, &missing);
}

// --- event maps and PvP ---

void Pad_CopyGuide::ShowFundBoss(int32_t bossTime, int32_t starTime, int32_t endTime, int32_t bossID) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowFundBoss_Int32_Int32_Int32_Int32_Void__Delegate", this, bossTime,
                     starTime, endTime, bossID);
    const int32_t key = config::GeneralValues::GetCommonConstant(kFundBossInstanceKey);
    // The layout and the page come before the row lookup, so the player sees the boss page even
    // when the constant names no known instance; what is then missing is the call that fills it.
    GuildPvpLayout();
    ShowPage(GS_FundBoss, true);
    const auto* instances = LoadConfigManager::InstanceContainer;
    const T_base_instance* row = instances ? instances->dict.Get(std::to_string(key)) : nullptr;
    if (!row) {
        engine::LogWarning(fmt::format("Pad_CopyGuide: constant 2023 names no instance ({}); the fund boss page shows "
                                       "without its data", key));
        return;
    }
    if (auto* p = CallsOf<GS_GuildBoss1Calls>(GS_FundBoss, "fund boss")) p->Show(row, bossTime, starTime, endTime, bossID);
}

// The caller has already copied the entry message into data. This layout matches GuildPvpLayout
// but also collapses the main screen through kAppExpand.
void Pad_CopyGuide::ShowGoddess(const BattleData& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowGoddess_BattleData_Void__Delegate", this, &data);
    // The entry is announced in the guild channel.
    PadBase::ShowMainGUIIndex = kGuildPvpParts;
    CServicesChat::SendChat(2, Lang("chatmsggoddess", "entermsg"), 0, 0, 0, 0, 0);
    PostUi<bool, const std::vector<int>*>(kShowMainGuiParts, false, &PadBase::ShowMainGUIIndex);
    PostUi(kSetLeftAllInfo, false, 0);
    PostUi(kSetLoginGiftShow, false);
    PostUi(kSetHeadMenu, false);
    PostUi(kAppExpand, false);
    PostUi(kSetLoginGiftShow, false);
    ShowPage(Gs_Goddess, true);
    if (auto* p = CallsOf<GS_GoddessCalls>(Gs_Goddess, "goddess")) p->Show(data);
}

// The page is activated first and filled after, as for the fund boss, because this page's Show has
// no flag for visibility.
void Pad_CopyGuide::ShowYuanGuBoss(int32_t endTime, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowYuanGuBoss_Int32_Int32_Void__Delegate", this, endTime, id);
    GuildPvpLayout();
    ShowPage(GS_YuanGuBoss, true);
    if (auto* p = CallsOf<GS_GuildBoss2Calls>(GS_YuanGuBoss, "Yuangu boss")) p->Show(endTime, id);
}

// No ShowPage here: the guild feast, PvP and cross-server pages take a visibility flag in their
// own Show, which is left to turn them on.
void Pad_CopyGuide::ShowGuildFeast() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowGuildFeast_Void__Delegate", this);
    GuildPvpLayout();
    if (auto* p = CallsOf<GS_GuildFeastCalls>(GS_GuildFeast, "guild feast")) p->Show(true);
}

void Pad_CopyGuide::ShowPvp_1V1(int32_t endtime) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowPvp_1V1_Int32_Void__Delegate", this, endtime);
    GuildPvpLayout();
    if (GS_PVP1V1) GS_PVP1V1->Show(true, endtime);
    RefreshHelpPets(kHelp1v1);
    SetPetTip(kHelp1v1);
}

void Pad_CopyGuide::ShowPvp_3V3(int32_t endtime, int32_t opt, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowPvp_3V3_Int32_Int32_Int32_Void__Delegate", this, endtime, opt, type);
    GuildPvpLayout();
    if (auto* p = CallsOf<GS_PVP3V3Calls>(GS_PVP3V3, "3v3")) p->Show(true, endtime, opt, type);
    // Team size 3 maps to help sub-type 995 and size 2 to 994. Another value gives 0, and then
    // neither the pets nor the tip are touched, though the page has already been shown.
    const int32_t help = type == 3 ? kHelp3v3Three : type == 2 ? kHelp3v3Two : 0;
    if (help == 0) return;
    RefreshHelpPets(help);
    SetPetTip(help);
}

// Here the pets are refreshed ahead of the layout and the page, and the tip comes at the end,
// after the page is up.
void Pad_CopyGuide::ShowCrossBoss(int32_t room) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowCrossBoss_Int32_Void__Delegate", this, room);
    RefreshHelpPets(kHelpCrossBoss);
    GuildPvpLayout();
    if (auto* p = CallsOf<GS_CrossBossCalls>(GS_CrossBoss, "cross-server boss")) p->Show(true, room);
    SetPetTip(kHelpCrossBoss);
}

void Pad_CopyGuide::ShowCrossSingle(int32_t floor) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowCrossSingle_Int32_Void__Delegate", this, floor);
    GuildPvpLayout();
    if (auto* p = CallsOf<GS_CrossSingleCalls>(GS_CrossSingle, "cross-server single")) p->Show(true, floor);
    RefreshHelpPets(kHelpCrossSingle);
    SetPetTip(kHelpCrossSingle);
}

void Pad_CopyGuide::ShowFuyinJindi(int32_t mapid, int32_t endtime) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowFuyinJindi_Int32_Int32_Void__Delegate", this, mapid, endtime);
    GuildPvpLayout();
    if (auto* p = CallsOf<GS_FuyinJindiCalls>(GS_FuyinJindi, "rune forbidden land")) p->Show(true, mapid, endtime);
}

// Posts the GuildPvpLayout events itself, because this room also hides the kShowUpAppObj item and
// turns the joystick on.
void Pad_CopyGuide::OnEnterCorpsBattleWaitRoom() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnEnterCorpsBattleWaitRoom_Void__Delegate", this);
    if (auto* p = CallsOf<GS_CorpsBattleCalls>(Gs_CorpsBattle, "corps battle")) p->Show();
    PostParts(kGuildPvpParts);
    PostUi(kShowUpAppObj, false);
    PostUi(kSetLeftAllInfo, false, 0);
    PostUi(kSetLoginGiftShow, false);
    PostUi(kSetHeadMenu, false);
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
}

namespace {
// The camp war guide on the Fight object, reached through its calls; null (debug line) without one.
FightGuideCalls* FightCallsOf(const Ref<engine::GameObject>& fight) {
    // Fight is held as a plain game object, so its behaviours are searched on each call and the
    // first that implements FightGuideCalls is used. The dynamic_cast crosses from Behaviour to an
    // interface that Behaviour itself knows nothing of.
    if (fight)
        for (const Ref<engine::Behaviour>& b : fight->GetComponents<engine::Behaviour>())
            if (auto* calls = dynamic_cast<FightGuideCalls*>(b.get())) return calls;
    engine::LogDebug("instance panels: no camp war guide takes the call");
    return nullptr;
}
}  // namespace

void Pad_CopyGuide::OnEnterCampWar(const Com::Message::S_ENTER_CAMP_WAR& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnEnterCampWar_S_ENTER_CAMP_WAR_Void__Delegate", this, &msg);
    // CloseAllPanel turns both this button and the Fight object off again when the panel is
    // disabled.
    Show(LeaveBtn, true);
    // The guide is shown here, so the war's clock, points and rows are seen from the entry on.
    Show(Fight, true);
    if (FightGuideCalls* f = FightCallsOf(Fight)) f->InitData(msg);
}

void Pad_CopyGuide::OnRefreshCampWarRank(const Com::Message::S_REFRESH_CAMP_WAR_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnRefreshCampWarRank_S_REFRESH_CAMP_WAR_RANK_Void__Delegate", this, &msg);
    if (FightGuideCalls* f = FightCallsOf(Fight)) f->OnRefreshCampWarRank(msg);
}

void Pad_CopyGuide::OnCampActOver(const Com::Message::S_CAMP_ACT_OVER& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnCampActOver_S_CAMP_ACT_OVER_Void__Delegate", this, &msg);
    if (FightGuideCalls* f = FightCallsOf(Fight)) f->OnCampActOver(msg);
}

// First step of the Mszc map: it activates the page, posts the layout and requests PK mode 0.
// OnEnterMszcRoom follows later and builds on the page being up.
void Pad_CopyGuide::OnEnterMszcWaitRoom() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnEnterMszcWaitRoom_Void__Delegate", this);
    ShowPage(GS_mszc, true);
    if (auto* p = CallsOf<GS_MszcCalls>(GS_mszc, "Mszc")) p->OnEnterMszcWaitRoom();
    PostParts(kMszcParts);
    PostUi<bool, int32_t>(kSetLeftInfoActiveSelf, true, 1);
    PostUi<std::vector<int32_t>>(kSetLeftBackInfoShowIndex, std::vector<int32_t>{1, 4});
    PostUi<int32_t>(kSetLeftBackInfoShow, 4);
    PostUi<bool>(kSetLoginGiftShow, false);
    CServicesMap::SendChangePkMode(0);
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
}

void Pad_CopyGuide::OnSynMszcStep(const Com::Message::S_SYN_MSZC_STEP& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnSynMszcStep_S_SYN_MSZC_STEP_Void__Delegate", this, msg);
    if (auto* p = CallsOf<GS_MszcCalls>(GS_mszc, "Mszc")) p->OnUpdateMszcRoomStep(msg.step(), msg.nexttime(), msg.name());
}

void Pad_CopyGuide::OnSynMonsetCount(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnSynMonsetCount_Int32_Void__Delegate", this, count);
    if (auto* p = CallsOf<GS_MszcCalls>(GS_mszc, "Mszc")) p->UpdateMonstNum(count);
}

// One of a run of forwarders to the goddess page. They keep no state in the panel; while the page
// is missing the update is lost apart from a debug line, and it is not replayed later.
void Pad_CopyGuide::UpdateBuffTime(const Com::Message::IntIntMapMsg& buff) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdateBuffTime_IntIntMapMsg_Void__Delegate", this, &buff);
    if (auto* p = CallsOf<GS_GoddessCalls>(Gs_Goddess, "goddess")) p->UpdateSingBuffTime(buff);
}

void Pad_CopyGuide::UpdateBuyBuff(int32_t id, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdateBuyBuff_Int32_String_Void__Delegate", this, id, name);
    if (auto* p = CallsOf<GS_GoddessCalls>(Gs_Goddess, "goddess")) p->UpdateBuyBuff(id, name);
}

void Pad_CopyGuide::UpdataRankMsg() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdataRankMsg_Void__Delegate", this);
    if (auto* p = CallsOf<GS_GoddessCalls>(Gs_Goddess, "goddess")) p->UpdataRankMsg();
}

void Pad_CopyGuide::UpdataGodessKillNum(const Com::Message::S_SYN_PROTECT_GODDESS_KILL_MONS_NUM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdataGodessKillNum_S_SYN_PROTECT_GODDESS_KILL_MONS_NUM_Void__Delegate", this,
                     &msg);
    if (auto* p = CallsOf<GS_GoddessCalls>(Gs_Goddess, "goddess")) p->UpdataKillNum(msg);
}

void Pad_CopyGuide::UpdataGodessHp(const Com::Message::S_SYN_PROTECT_GODDESS_HP& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdataGodessHp_S_SYN_PROTECT_GODDESS_HP_Void__Delegate", this, &msg);
    if (auto* p = CallsOf<GS_GoddessCalls>(Gs_Goddess, "goddess")) p->UpdataHp(msg);
}

void Pad_CopyGuide::UpdataRefreshMonsSeq(const Com::Message::S_SYN_REFRESH_MONS_SEQ& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdataRefreshMonsSeq_S_SYN_REFRESH_MONS_SEQ_Void__Delegate", this, &msg);
    if (auto* p = CallsOf<GS_GoddessCalls>(Gs_Goddess, "goddess")) p->UpdataRefurbishSeq(msg);
}

void Pad_CopyGuide::UpdataGoddessPoint(int32_t point) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdataGoddessPoint_Int32_Void__Delegate", this, point);
    if (auto* p = CallsOf<GS_GoddessCalls>(Gs_Goddess, "goddess")) p->UpdataGoddessPoint(point);
}

void Pad_CopyGuide::UpdataAllGoddessPoint(int32_t point) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdataAllGoddessPoint_Int32_Void__Delegate", this, point);
    if (auto* p = CallsOf<GS_GoddessCalls>(Gs_Goddess, "goddess")) p->UpdataAllGoddessPoint(point);
}

// Uses the two-value UpdateData overload, which changes one player's health; the five-value
// overload in the dispatch table fills the page's data.
void Pad_CopyGuide::UpDataTeamPlayerHp(int32_t playerId, int32_t hp) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpDataTeamPlayerHp_Int32_Int32_Void__Delegate", this, playerId, hp);
    if (GS_PVP1V1) GS_PVP1V1->UpdateData(playerId, hp);
}

void Pad_CopyGuide::ShowMultiplayerPvpScore() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowMultiplayerPvpScore_Void__Delegate", this);
    if (auto* p = CallsOf<GS_PvpMultiplayerCalls>(PvpMultiplayer, "multi-player")) p->UpdataScore();
}

void Pad_CopyGuide::ShowMultiplayerPvpKillDieNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowMultiplayerPvpKillDieNum_Void__Delegate", this);
    if (auto* p = CallsOf<GS_PvpMultiplayerCalls>(PvpMultiplayer, "multi-player")) p->UpdataKillDieNum();
}

// A player count for the Mszc page, separate from the monster count that OnSynMonsetCount sends to
// the same page.
void Pad_CopyGuide::OnSynPlayerCount(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnSynPlayerCount_Int32_Void__Delegate", this, count);
    if (auto* p = CallsOf<GS_MszcCalls>(GS_mszc, "Mszc")) p->UpdatePlayerNum(count);
}

void Pad_CopyGuide::UpdataDigongBossInfo(int32_t mapId) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdataDigongBossInfo_Int32_Void__Delegate", this, mapId);
    if (auto* p = CallsOf<DigongBossBattleCalls>(DigongBoss, "Digong boss")) p->UpdateData(mapId);
}

void Pad_CopyGuide::UpdateShenjiBossInfo(int32_t mapId) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdateShenjiBossInfo_Int32_Void__Delegate", this, mapId);
    if (auto* p = CallsOf<ShenjiBossBattleCalls>(ShenjiBoss, "Shenji boss")) p->UpdateData(mapId);
}

// Sets the end time alone; starting the Shenji count is a message of its own, handled by
// StartShenjiTimeCount.
void Pad_CopyGuide::UpdateShenjiEndTime(int32_t endTime) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__UpdateShenjiEndTime_Int32_Void__Delegate", this, endTime);
    if (auto* p = CallsOf<ShenjiBossBattleCalls>(ShenjiBoss, "Shenji boss")) p->UpdataEndTime(endTime);
}

void Pad_CopyGuide::StartShenjiTimeCount() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__StartShenjiTimeCount_Void__Delegate", this);
    if (auto* p = CallsOf<ShenjiBossBattleCalls>(ShenjiBoss, "Shenji boss")) p->StartShenjiTimeCount();
}

void Pad_CopyGuide::OnSynSlzdExp() { CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnSynSlzdExp_Void__Delegate", this); }

// Moves from the waiting room to the fight. It does not activate the page itself, so visibility
// stays as OnEnterMszcWaitRoom left it, and it repeats the left-info choice of entry 4.
void Pad_CopyGuide::OnEnterMszcRoom(const Com::Message::S_ENTER_MSZC& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnEnterMszcRoom_S_ENTER_MSZC_Void__Delegate", this, &msg);
    RefreshHelpPets(kHelpMszc);
    PostUi<std::vector<int32_t>>(kSetLeftBackInfoShowIndex, std::vector<int32_t>{1, 4});
    PostUi<int32_t>(kSetLeftBackInfoShow, 4);
    if (auto* p = CallsOf<GS_MszcCalls>(GS_mszc, "Mszc"))
        p->OnEnterMszcRoom(msg.step(), msg.monsternum(), msg.playernum(), msg.monsterid(), msg.nexttime());
    SetPetTip(kHelpMszc);
}

void Pad_CopyGuide::OnEnterSlzd() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnEnterSlzd_Void__Delegate", this);
    // Show activates the page's own object and starts its countdown, so no ShowPage is needed.
    if (GS_Slzd) GS_Slzd->Show();
    PostParts(kInstanceParts);
    PostUi<bool>(kSetLoginGiftShow, false);
    PostUi(kAutoGame);
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
}

// Needs the main screen, because the layout events are addressed to it. If it is visible the page
// loads now; otherwise the map id and the flag are captured by value, with a Ref to the panel, and
// the load waits.
void Pad_CopyGuide::ShowDigongBoss(int32_t mapID, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowDigongBoss_Int32_Boolean_Void__Delegate", this, mapID, isShow);
    GUIManager* ui = GUIManager::Instance();
    PadBase* main = ui ? ui->_MainGUIPanel.get() : nullptr;
    if (main && main->IsShow()) {
        LoadDigongPanel(mapID, isShow);
        return;
    }
    // Once the main screen has loaded; a later entry replaces this one.
    Pad_MainGUI::OnMainGuiLoadOver = common::Action([self = Ref<Pad_CopyGuide>(this), mapID, isShow] {
        if (self) self->LoadDigongPanel(mapID, isShow);
    });
}

// Runs directly or from the load-over action. Show comes before ShowBattleInfo so that the info
// block is switched on in a page that already has its map.
void Pad_CopyGuide::LoadDigongPanel(int32_t mapID, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__LoadDigongPanel_Int32_Boolean_Void__Delegate", this, mapID, isShow);
    if (auto* p = CallsOf<DigongBossBattleCalls>(DigongBoss, "Digong boss")) {
        p->Show(isShow, mapID);
        p->ShowBattleInfo(true);
    }
    BossMapLayout();
}

// Opens at once, without the wait for the main screen that the Digong boss has. The message goes
// in by address; the closing call in CloseAllPanel passes null in its place.
void Pad_CopyGuide::ShowShenjiBoss(const Com::Message::S_ENTER_ZLDT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowShenjiBoss_S_ENTER_ZLDT_Void__Delegate", this, &msg);
    if (auto* p = CallsOf<ShenjiBossBattleCalls>(ShenjiBoss, "Shenji boss")) {
        p->Show(true, &msg);
        p->ShowBattleInfo(true);
    }
    BossMapLayout();
}

// The type selects the tip; the page itself was prepared by InitPage in Awake, so nothing is
// activated here.
void Pad_CopyGuide::OnEnterPvpMultiplayer(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__OnEnterPvpMultiplayer_Int32_Void__Delegate", this, type);
    if (auto* p = CallsOf<GS_PvpMultiplayerCalls>(PvpMultiplayer, "multi-player")) p->SetTip(type);
    PostUi<bool>(kSetHeadMenu, false);
}

// Concerns the end display of the multi-player match, not the page as a whole: both values go to
// ShowGameEnd unchanged.
void Pad_CopyGuide::ShowMultiplayerPvp(bool isShow, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyGuide__ShowMultiplayerPvp_Boolean_Int32_Void__Delegate", this, isShow, type);
    if (auto* p = CallsOf<GS_PvpMultiplayerCalls>(PvpMultiplayer, "multi-player")) p->ShowGameEnd(isShow, type);
}
