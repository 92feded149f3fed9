/*
 * Runs the end page of a hero instance from result to departure. Show copies the result, fills the
 * texts, rewards and cards, and starts a countdown that Update lowers about once a second. When
 * the countdown ends Update leaves through ExitMap, while the buttons lead to OnClickExit or
 * OnClickNext. ShowAwards reads _data and HeroInfo, so Show has to set both first. Card work goes
 * to a temporary CardRow over CardList, and remainTime drives both the countdown and the automatic
 * card pick.
 */
#include "features/instance/guide/GS_CopyEnd_Hero.h"

#include "features/instance/guide/GuideUi.h"
#include <algorithm>
#include <random>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_hero.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/InstanceHandlers.h"
#include "features/instance/guide/EndPageKit.h"
#include "features/role/RoleInfo.h"
#include "features/trial/CServicesJct.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/hero_trial.pb.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/combat/CServicesBattle.h"
#include "world/entity/PlayerManager.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using namespace endpage;
using namespace guideui;

CORV_TYPE(GS_CopyEnd_Hero, engine::Behaviour, Field("ExitBtnLab", &GS_CopyEnd_Hero::ExitBtnLab),
          Field("GoNextBtnLab", &GS_CopyEnd_Hero::GoNextBtnLab), Field("ExpValue", &GS_CopyEnd_Hero::ExpValue),
          Field("GoldValue", &GS_CopyEnd_Hero::GoldValue), Field("time", &GS_CopyEnd_Hero::time),
          Field("tempBagitem", &GS_CopyEnd_Hero::tempBagitem), Field("RewardGrid", &GS_CopyEnd_Hero::RewardGrid),
          Field("giftParent", &GS_CopyEnd_Hero::giftParent), Field("RewardParent", &GS_CopyEnd_Hero::RewardParent),
          Field("CardParent", &GS_CopyEnd_Hero::CardParent), Field("WinBg", &GS_CopyEnd_Hero::WinBg),
          Field("WinTitle", &GS_CopyEnd_Hero::WinTitle), Field("NextBtn", &GS_CopyEnd_Hero::NextBtn),
          Field("ExtralPanel", &GS_CopyEnd_Hero::ExtralPanel), Field("CostTime", &GS_CopyEnd_Hero::CostTime),
          Field("Difficulty", &GS_CopyEnd_Hero::Difficulty), Field("DeathTimes", &GS_CopyEnd_Hero::DeathTimes),
          Field("KillNum", &GS_CopyEnd_Hero::KillNum), Field("CanSweep", &GS_CopyEnd_Hero::CanSweep),
          Field("HistoryRecord", &GS_CopyEnd_Hero::HistoryRecord), Field("TipsLabels", &GS_CopyEnd_Hero::TipsLabels),
          Field("CardList", &GS_CopyEnd_Hero::CardList), Method("OnClickExit", &GS_CopyEnd_Hero::OnClickExit),
          Method("OnClickNext", &GS_CopyEnd_Hero::OnClickNext));

namespace {
// An unset link gives hero id 0.
int32_t CurHeroID() { return InstanceLinks::curHeroId ? InstanceLinks::curHeroId() : 0; }

const T_base_hero* HeroRow(int32_t id) {
    const auto* heroes = LoadConfigManager::HeroContainer;
    return heroes ? heroes->Dic.Get(id) : nullptr;
}

// An item the table lacks counts as quality 0, which sorts it behind items of higher quality.
int32_t Quality(int32_t itemId) {
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* item = items ? items->dict.Get(std::to_string(itemId)) : nullptr;
    return item ? item->QUALITY : 0;
}

// Leave calls this ahead of the quit request, so a dead player asks for revival before leaving.
void ReviveIfDead() {
    const PlayController* p = PlayController::Instance();
    if (p && p->IsDead) CServicesBattle::SendPlayerRevival(2, 0);
}
}  // namespace

// Null when the index is out of range or the slot holds no usable card.
FlogCardCalls* GS_CopyEnd_Hero::Card(size_t i) const {
    CORV_HOTFIX_HOOK(FlogCardCalls*, "__GS_CopyEnd_Hero__Card_Int32_FlogCardCalls__Delegate", this, i);
    return endpage::CardRow{CardList}.At(i);
}

void GS_CopyEnd_Hero::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__Start_Void__Delegate", this);
    Text(ExitBtnLab, Lang("copyend", "loseextbtnlab"));
    Text(GoNextBtnLab, Lang("copyend", "gonext"));
}

// Can be called again for a new result: the countdown is restarted and the pooled reward cells are
// reused. A win shows the extra panel and the next button; a loss hides them and posts
// kStopAutoGame.
void GS_CopyEnd_Hero::Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> endPanel) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &result,
                     endPanel);
    copyEndPanle = endPanel;
    remainTime = float(_holdTime);
    isCounting = true;
    // Counting from now makes the first tick come a little over a second after the page opens.
    cacheTime = engine::Time().realtimeSinceStartup();
    gameObject()->SetActive(true);
    // ShowAwards reads the result from this copy, not from the parameter.
    _data = result;
    const bool won = result.iswin() == 1;
    guideui::Show(ExtralPanel, won);
    for (size_t i = 0; i < TipsLabels.size(); ++i) Text(TipsLabels[i], Lang("copymap", "TipsLabels_" + std::to_string(i)));
    Text(CostTime, UIUtility::FormatTotalDay(result.costtime()));
    guideui::Show(CanSweep, false);
    if (const T_base_instance* row = CurrentInstanceRow()) {
        // A valuation of 3 shows the sweep mark, 2 does not.
        guideui::Show(CanSweep, result.valuation() > 2);
        guideui::Show(HistoryRecord, result.historyrecord() == 1);
        // An instance with SWEEP_LEVEL below 1 shows neither mark, whatever the result says.
        if (row->SWEEP_LEVEL < 1) {
            guideui::Show(CanSweep, false);
            guideui::Show(HistoryRecord, false);
        }
    } else {
        guideui::Show(HistoryRecord, false);
    }
    Text(DeathTimes, std::to_string(result.deadnum()) + Lang("copyend", "times"));
    Text(KillNum, "x" + std::to_string(result.killnum()));
    // Has to be set before ShowAwards, which shows no rewards without a hero row.
    HeroInfo = HeroRow(CurHeroID());
    if (WinBg) WinBg->SetSpriteName(won ? "胜利底" : "失败底");
    // The page is no sub-page: the end panel loads its title picture.
    if (WinTitle && copyEndPanle) copyEndPanle->LoadTextrue(won ? "copyend_winlable" : "copyend_loselable", WinTitle, false);
    guideui::Show(NextBtn, won);
    if (!won) PostUi(kStopAutoGame);
    ShowAwards();
    // The difficulty name and the card reward both come from the hero row, so the rest needs it.
    if (!HeroInfo) return;
    Text(Difficulty, HeroInfo->NAME);
    // Cards are dealt for a win on a hero that has a card reward; otherwise the layout without
    // cards is used.
    if (HeroInfo->CARD_REWARD.empty() || !won) {
        ShowCards(false);
    } else {
        ShowCards(true);
        DealCards();
    }
}

void GS_CopyEnd_Hero::ShowAwards() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__ShowAwards_Void__Delegate", this);
    // Cleared before the early return, so drops of an earlier result do not remain in the list.
    CacheItemInfo.clear();
    if (!HeroInfo) return;
    Text(ExpValue, UIUtility::FormatNum(int64_t(_data.getexp()), 2));
    Text(GoldValue, UIUtility::FormatNum(int64_t(_data.getmoney()), 2));
    // Sorting works on copies, which leaves the drop order in _data as it arrived.
    CacheItemInfo.assign(_data.insdroplist().begin(), _data.insdroplist().end());
    // Highest quality first, with ties in arrival order: qualities 2, 4, 4 become 4, 4, 2.
    std::stable_sort(CacheItemInfo.begin(), CacheItemInfo.end(),
                     [](const auto& a, const auto& b) { return Quality(a.itemid()) > Quality(b.itemid()); });
    // The template and the grid are part of the loop condition, so without either no cell is made
    // and the loop ends.
    while (RwdList.size() < CacheItemInfo.size() && tempBagitem && RewardGrid) {
        Ref<engine::GameObject> go = engine::Instantiate(tempBagitem->gameObject(), RewardGrid->transform());
        if (!go) {
            engine::LogError("GS_CopyEnd_Hero: a reward cell could not be copied; the rewards show without the rest");
            break;
        }
        go->transformRef().SetLocalScale(engine::Vector3(0.7f, 0.7f, 0.7f));
        RwdList.push_back(go->GetComponent<GuiBagItem>());
    }
    // Cells beyond the current drops are hidden and kept for a later result.
    for (size_t i = 0; i < RwdList.size(); ++i) {
        if (!RwdList[i]) continue;
        const bool used = i < CacheItemInfo.size();
        RwdList[i]->gameObject()->SetActive(used);
        if (!used) continue;
        RwdList[i]->SetIntValue(CacheItemInfo[i].itemid());
        RwdList[i]->SetSpecialNum(std::to_string(CacheItemInfo[i].num()), false, false, false);
    }
    if (RewardGrid) RewardGrid->Reposition();
}

// With cards the gift block sits 66 units higher and the reward block 116 units higher than
// without them.
void GS_CopyEnd_Hero::ShowCards(bool show) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__ShowCards_Boolean_Void__Delegate", this, show);
    if (show) {
        MoveTo(giftParent, 43, 111);
        MoveTo(RewardParent, 0, -14);
    } else {
        MoveTo(giftParent, 43, 45);
        MoveTo(RewardParent, 0, -130);
        // This overrides what Show decided for the two marks, so it has to run after that
        // decision.
        guideui::Show(CanSweep, false);
        guideui::Show(HistoryRecord, false);
    }
    guideui::Show(CardParent, show);
}

// Clearing _haveAutoFlog allows one automatic pick for the newly dealt row.
void GS_CopyEnd_Hero::DealCards() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__DealCards_Void__Delegate", this);
    _haveAutoFlog = false;
    endpage::CardRow{CardList}.Deal();
}

void GS_CopyEnd_Hero::UpdateCosts() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__UpdateCosts_Void__Delegate", this);
    endpage::CardRow{CardList}.UpdateCosts();
}

// The answer's pos is the index that DealCards gave the card. The row's prices are updated along
// with the reveal.
void GS_CopyEnd_Hero::PlayFlogCardEffect(const Com::Message::S_GET_HERO_CARDREWARD& answer) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__PlayFlogCardEffect_S_GET_HERO_CARDREWARD_Void__Delegate", this, &answer);
    endpage::CardRow{CardList}.Reveal(answer.pos(), answer.itemid(), answer.itemnum());
}

// With _maxClickNum at 3, two turned cards still allow another turn and three do not.
bool GS_CopyEnd_Hero::CanFlog() {
    CORV_HOTFIX_HOOK(bool, "__GS_CopyEnd_Hero__CanFlog_Boolean__Delegate", this);
    return endpage::CardRow{CardList}.Turned() < _maxClickNum;
}

// Passing true keeps Update from picking a card by itself; false allows it again.
void GS_CopyEnd_Hero::SetAutoFlog(bool value) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__SetAutoFlog_Boolean_Void__Delegate", this, value);
    _haveAutoFlog = value;
}

// Handles two things from the same remainTime: the countdown to leaving and the moment at which a
// card is picked for the player.
void GS_CopyEnd_Hero::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // One pass takes off one second however long the gap was, so a five second stall costs the
    // countdown a single second.
    if (now - cacheTime > 1.0f && isCounting) {
        remainTime -= 1;
        if (remainTime > 0) {
            Text(time, CountdownText(int32_t(remainTime)));
        } else {
            // Leaving needs the end panel; without it the countdown just stops.
            if (copyEndPanle) ExitMap();
            isCounting = false;
        }
        cacheTime = now;
    }
    // The difference is the time counted so far. With _holdTime 30 and _autoFlogTime 5, the pick
    // comes when remainTime reaches 25. The test for an empty list also keeps size() - 1 below
    // from wrapping around.
    if (!_haveAutoFlog && float(_holdTime) - remainTime >= float(_autoFlogTime) && !CardList.empty()) {
        // Set before the pick, so there is one attempt even if the chosen slot holds no card.
        _haveAutoFlog = true;
        // Static, so the generator is seeded once and shared by later picks.
        static std::mt19937 rng{std::random_device{}()};
        // The distribution includes both ends, hence size() - 1 as the last index.
        const size_t pick = std::uniform_int_distribution<size_t>(0, CardList.size() - 1)(rng);
        if (FlogCardCalls* c = Card(pick)) c->ClickPositive();
    }
}

// The next hero is the one whose id is one higher. The row, the level and the remaining entries
// are checked in that order; a failed check shows its tip and leaves the page open.
void GS_CopyEnd_Hero::OnClickNext() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__OnClickNext_Void__Delegate", this);
    const int32_t h = CurHeroID();
    const T_base_hero* next = HeroRow(h + 1);
    if (!next) return MidTip(Lang("copyend", "highest"));
    const RoleInfo* role = PlayerManager::characterInfo;
    // A negative NEED_LEVEL asks for no level. With 40 required, level 40 passes and 39 does not;
    // missing role data counts as too low.
    if (next->NEED_LEVEL >= 0 && (!role || int64_t(role->level) < next->NEED_LEVEL)) return MidTip(Lang("hero", "nolvl"));
    // An unset link counts as no entries left.
    const int32_t left = InstanceLinks::leftHeroEnterTimes ? InstanceLinks::leftHeroEnterTimes() : 0;
    if (left <= 0) return MidTip(Lang("hero", "notimes"));
    CServicesJct::SendEnterNextHero(h + 1);
    PostUi<bool>(kChangeAlpha, true);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    gameObject()->SetActive(false);
    if (PadHost::HeadMenuIsShow) PostUi<bool>(kSetHeadMenu, false);
}

// The part of leaving that ExitMap and OnClickExit share: the revival, the quit request and the
// interface events. Hiding the page and the panel is left to those two.
void GS_CopyEnd_Hero::Leave() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__Leave_Void__Delegate", this);
    ReviveIfDead();
    CServicesMap::SendQuitMap();
    PostUi<bool>(kChangeAlpha, true);
    PostUi<bool, const std::vector<int>*>(kShowMainGuiParts, true, nullptr);
    PostUi<bool>(kAppExpand, true);
}

// The way out when the countdown ends: the page and the panel are hidden first, then the map is
// left.
void GS_CopyEnd_Hero::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__ExitMap_Void__Delegate", this);
    remainTime = 0;
    gameObject()->SetActive(false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    Leave();
}

// The countdown fields stay as they are here, since the next Show sets them again.
void GS_CopyEnd_Hero::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Hero__OnClickExit_Void__Delegate", this);
    Leave();
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    gameObject()->SetActive(false);
}
