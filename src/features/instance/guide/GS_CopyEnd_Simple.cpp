/*
 * Fills the end page from a battle result and runs two timed actions on it: turning a random
 * reward card and leaving the instance. Show sets the texts and starts the countdown, then finds
 * the instance's config row, which decides the stars, the look, the rewards, the cards and the
 * layout. Update ticks remainTime about once a second; the card turn and the exit both hang on
 * that value. InitCard arms the automatic turn through _haveAutoFlog, and SetAutoFlog can change
 * that flag from outside. The card methods go through a CardRow built over CardList on each call.
 */
#include "features/instance/guide/GS_CopyEnd_Simple.h"

#include "features/instance/guide/GuideUi.h"
#include <random>

#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "config/GeneralValues.h"
#include "config/tables/T_base_instance.h"
#include "common/CorvEventFrame/PostUi.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "config/LoadConfigManager.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/guide/EndPageKit.h"
#include "features/instance/guide/GS_CopyEnd_Gift.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/instance.pb.h"
#include "ui/UIUtility.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using namespace endpage;
using namespace guideui;

CORV_TYPE(GS_CopyEnd_Simple, PageBase, Field("MarryTip", &GS_CopyEnd_Simple::MarryTip),
          Field("RewardLab", &GS_CopyEnd_Simple::RewardLab), Field("expValue", &GS_CopyEnd_Simple::expValue),
          Field("goldValue", &GS_CopyEnd_Simple::goldValue), Field("clanValue", &GS_CopyEnd_Simple::clanValue),
          Field("time", &GS_CopyEnd_Simple::time), Field("CostTime", &GS_CopyEnd_Simple::CostTime),
          Field("Difficulty", &GS_CopyEnd_Simple::Difficulty), Field("DeathTimes", &GS_CopyEnd_Simple::DeathTimes),
          Field("KillNum", &GS_CopyEnd_Simple::KillNum), Field("WinBg", &GS_CopyEnd_Simple::WinBg),
          Field("WinTitle", &GS_CopyEnd_Simple::WinTitle), Field("TweenPos", &GS_CopyEnd_Simple::TweenPos),
          Field("Stars", &GS_CopyEnd_Simple::Stars), Field("TweenAla", &GS_CopyEnd_Simple::TweenAla),
          Field("TweenScl", &GS_CopyEnd_Simple::TweenScl), Field("gift", &GS_CopyEnd_Simple::gift),
          Field("StarObj", &GS_CopyEnd_Simple::StarObj), Field("CardParent", &GS_CopyEnd_Simple::CardParent),
          Field("HideObj", &GS_CopyEnd_Simple::HideObj), Field("ExtralPanel", &GS_CopyEnd_Simple::ExtralPanel),
          Field("CanSweep", &GS_CopyEnd_Simple::CanSweep), Field("HistoryRecord", &GS_CopyEnd_Simple::HistoryRecord),
          Field("giftParent", &GS_CopyEnd_Simple::giftParent), Field("ItemsObj", &GS_CopyEnd_Simple::ItemsObj),
          Field("RewardParent", &GS_CopyEnd_Simple::RewardParent), Field("TipsLabels", &GS_CopyEnd_Simple::TipsLabels),
          Field("CardList", &GS_CopyEnd_Simple::CardList), Method("OnClickExit", &GS_CopyEnd_Simple::OnClickExit));

namespace {
constexpr int32_t kWarLetterType = 18, kShiZiHuanJingType = 306;
// Counted in seconds of the hold time: with _holdTime at 20, the automatic turn comes when
// remainTime has fallen to 10.
constexpr int32_t kAutoFlogAfter = 10;

// Update and OnClickExit both stop on this test, so neither the countdown nor the button acts
// while the client is offline.
bool Connected() { return NetSocket::NetworkManager::ClientHandle().IsConnected(); }
}  // namespace

// The result can be null, and the caller has to test it before use.
FlogCardCalls* GS_CopyEnd_Simple::Card(size_t i) const {
    CORV_HOTFIX_HOOK(FlogCardCalls*, "__GS_CopyEnd_Simple__Card_Int32_FlogCardCalls__Delegate", this, i);
    return endpage::CardRow{CardList}.At(i);
}

// The order matters here. The texts and the countdown are set before the instance lookup, so the
// page still counts down when the lookup fails and the method returns early. _data and
// instanceInfo must be set before ShowStars and ShowAward, which read them.
void GS_CopyEnd_Simple::Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &result, panel);
    // Emptied first so that a tip from an earlier result does not stay. Only end states 3 and 4
    // put a marriage text in its place.
    Text(MarryTip, "");
    if (const MarryData* marry = MarryData::Get(); marry && marry->IsMarried() && marry->EndState > 0) {
        if (MarryTip) MarryTip->SetFontSize(22);
        if (marry->EndState == 3) Text(MarryTip, Lang("Marry", "CopyMapDesc3"));
        else if (marry->EndState == 4) Text(MarryTip, Lang("Marry", "CopyMapDesc4"));
    }
    const bool won = result.iswin() == 1;
    guideui::Show(ExtralPanel, won);
    for (size_t i = 0; i < TipsLabels.size(); ++i) Text(TipsLabels[i], Lang("copymap", "TipsLabels_" + std::to_string(i)));
    Text(CostTime, UIUtility::FormatTotalDay(result.costtime()));
    if (const T_base_instance* row = CurrentInstanceRow()) {
        Text(Difficulty, Lang("copymap", "mode_" + std::to_string(row->MODE)));
        // The sweep mark needs an appraisal of 3 or more, and the record mark its own flag in the
        // result. A SWEEP_LEVEL below 1 then overrides both: an appraisal of 3 with level 0 shows
        // neither.
        guideui::Show(CanSweep, result.valuation() >= 3);
        guideui::Show(HistoryRecord, result.historyrecord() == 1);
        if (row->SWEEP_LEVEL < 1) {
            guideui::Show(CanSweep, false);
            guideui::Show(HistoryRecord, false);
        }
    } else {
        // With no config row the difficulty falls back to the text of mode 1 and both marks stay
        // hidden.
        Text(Difficulty, Lang("copymap", "mode_1"));
        guideui::Show(CanSweep, false);
        guideui::Show(HistoryRecord, false);
    }
    Text(DeathTimes, std::to_string(result.deadnum()) + Lang("copyend", "times"));
    Text(KillNum, "x" + std::to_string(result.killnum()));
    Text(RewardLab, Lang("copyend", "rewardlab"));
    copyEndPanle = panel;
    remainTime = float(_holdTime);
    // The first tick is measured from this moment, so it comes a little more than one second after
    // the page opens.
    cacheTime = engine::Time().realtimeSinceStartup();
    isCounting = true;
    gameObject()->SetActive(true);
    _data = result;
    _instance = CopyMapData::Instance().getInstance();
    instanceInfo = nullptr;
    if (!_instance) return;
    const auto* table = LoadConfigManager::InstanceContainer;
    // The table is keyed by the id written as a decimal string, hence the conversion.
    instanceInfo = table ? table->dict.Get(std::to_string(_instance->instanceid())) : nullptr;
    if (!instanceInfo) return;
    const int32_t T = instanceInfo->TYPE;
    // The label's parent is switched rather than the label, so everything else under that parent
    // goes with it. Experience instances have no gold line, and they show ExtralPanel even after a
    // loss, overriding the choice made from the win flag above.
    if (goldValue && goldValue->transform()->parent()) {
        engine::Ref<engine::GameObject> line = goldValue->transform()->parent()->gameObject();
        guideui::Show(line, T != CopyMapData::EXP_INSTANCE_TYPE);
        if (T == CopyMapData::EXP_INSTANCE_TYPE) guideui::Show(ExtralPanel, true);
    }
    // This type borrows the marriage label for its own message, in a larger font, and replaces any
    // marriage text set earlier. The bracketed prefix is a colour code of the label's markup.
    if (T == kWarLetterType) {
        guideui::Show(HideObj, false);
        if (MarryTip) MarryTip->SetFontSize(30);
        Text(MarryTip, "[FFCC26]" + Lang("copyend", "WarLetter"));
    } else {
        guideui::Show(HideObj, true);
    }
    // Stars are for types that are neither team nor daily.
    if (!CopyMapData::IsTeamType(T) && !CopyMapData::IsRiChangType(T)) ShowStars();
    else guideui::Show(StarObj, false);
    const bool daily = CopyMapData::IsRiChangType(T);
    // Daily instances get the neutral look whatever the win flag says, and the next call gives
    // them the configured rewards as if they had been won.
    SetWinLoss(daily ? 0 : won ? 1 : 2);
    ShowAward(daily || won, result.costtime(), result);
    // Cards need both a configured card reward and a win. A daily instance that reports no win
    // therefore gets its rewards but no cards.
    const bool cards = !instanceInfo->CARD_REWARD.empty() && won;
    guideui::Show(CardParent, cards);
    if (cards) {
        InitCard();
        MoveTo(ItemsObj, -99, 63);
        MoveTo(RewardParent, 100, 121);
        MoveTo(ExtralPanel, 0, 0);
    } else {
        // Without the card row the items and rewards sit lower, at y -125 instead of 63 for
        // ItemsObj. The two marks are hidden here again, so this must run after the code above
        // that may have shown them.
        MoveTo(ItemsObj, -99, -125);
        MoveTo(RewardParent, 100, -16);
        guideui::Show(CanSweep, false);
        guideui::Show(HistoryRecord, false);
        MoveTo(ExtralPanel, 0, T == kShiZiHuanJingType ? -186.f : -106.f);
    }
}

// Works in two steps: the stars not earned are hidden at once, and the earned ones are shown and
// animated later from a timer. With an appraisal of 2, index 2 is hidden now and indexes 0 and 1
// come up in the callback.
void GS_CopyEnd_Simple::ShowStars() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__ShowStars_Void__Delegate", this);
    guideui::Show(StarObj, true);
    // Keeps the value usable as an index and a count: 5 becomes 3 and -1 becomes 0.
    const int32_t v = std::clamp(_data.valuation(), 0, 3);
    for (size_t i = size_t(v); i < Stars.size() && i < 3; ++i)
        if (Stars[i]) guideui::Show(Stars[i]->gameObject(), false);
    // The star count is captured by value, so a new result stored in _data before the timer fires
    // does not change it. The page reference is tested first because the callback runs after this
    // method has returned.
    Tavik::Util::FrameTimerHeap::AddTimer(500, 0, [self = Ref<GS_CopyEnd_Simple>(this), v] {
        if (!self) return;
        for (size_t i = 0; i < size_t(v) && i < self->Stars.size(); ++i) {
            if (self->Stars[i]) guideui::Show(self->Stars[i]->gameObject(), true);
            // Stars, TweenAla and TweenScl are matched by index. Each tween list may be shorter
            // than Stars, in which case that star appears without that animation.
            if (i < self->TweenAla.size() && self->TweenAla[i]) {
                self->TweenAla[i]->ResetToBeginning();
                self->TweenAla[i]->PlayForward();
            }
            if (i < self->TweenScl.size() && self->TweenScl[i]) {
                self->TweenScl[i]->ResetToBeginning();
                self->TweenScl[i]->PlayForward();
            }
        }
    });
}

void GS_CopyEnd_Simple::SetWinLoss(int kind) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__SetWinLoss_Int32_Void__Delegate", this, kind);
    // Kind 0 shares the win background and differs from a win only in its title.
    if (WinBg) WinBg->SetSpriteName(kind == 2 ? "失败底" : "胜利底");
    const char* title = kind == 0 ? "copyend_over" : kind == 1 ? "copyend_winlable" : "copyend_loselable";
    if (WinTitle) LoadTextureUi(WinTitle, title, false, {});
    if (TweenPos) {
        TweenPos->ResetToBeginning();
        TweenPos->PlayForward();
    }
}

// The won argument means that the configured rewards are due, which is wider than a victory, since
// Show also passes true for daily instances. Drops from the result are added either way, so a loss
// can still list items.
void GS_CopyEnd_Simple::ShowAward(bool won, int32_t costTime, const Com::Message::BattleResultMsg& data) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__ShowAward_Boolean_Int32_BattleResultMsg_Void__Delegate", this, won,
                     costTime, &data);
    (void)costTime;
    if (!instanceInfo) return;
    Text(expValue, UIUtility::FormatNum(int64_t(data.getexp()), 2));
    Text(goldValue, UIUtility::FormatNum(int64_t(data.getmoney()), 2));
    Text(clanValue, std::to_string(data.guildcontribution()));
    Rewards rewards;
    if (won) rewards.AddConfigured(instanceInfo->ITEM_REWARD_INFO);
    rewards.AddDrops(data.insdroplist());
    FillCells(gifts, gift, giftParent, 0.7f, rewards.Sorted());
}

// Clearing the flag arms the automatic turn in Update. It starts as true, so nothing is turned
// before a row has been dealt.
void GS_CopyEnd_Simple::InitCard() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__InitCard_Void__Delegate", this);
    _haveAutoFlog = false;
    endpage::CardRow{CardList}.Deal();
}

void GS_CopyEnd_Simple::UpdateCard() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__UpdateCard_Void__Delegate", this);
    endpage::CardRow{CardList}.UpdateCosts();
}

void GS_CopyEnd_Simple::PlayFlogCardEffect(const Com::Message::S_GET_INSTANCE_CARDREWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__PlayFlogCardEffect_S_GET_INSTANCE_CARDREWARD_Void__Delegate", this, &msg);
    endpage::CardRow{CardList}.Reveal(msg.pos(), msg.itemid(), msg.itemnum());
}

// With the limit of 2, another turn is allowed while none or one card is face up and refused from
// the second on.
bool GS_CopyEnd_Simple::CanFlog() {
    CORV_HOTFIX_HOOK(bool, "__GS_CopyEnd_Simple__CanFlog_Boolean__Delegate", this);
    return endpage::CardRow{CardList}.Turned() < _maxClickNum;
}

// True calls off a pending automatic turn; false arms it again.
void GS_CopyEnd_Simple::SetAutoFlog(bool value) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__SetAutoFlog_Boolean_Void__Delegate", this, value);
    _haveAutoFlog = value;
}

void GS_CopyEnd_Simple::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__Update_Void__Delegate", this);
    // The page waits while the connection is down.
    if (!Connected()) return;
    const float now = engine::Time().realtimeSinceStartup();
    // Each pass takes off one second however long the gap was, because cacheTime moves to now.
    // After a 5 s connection loss, a remainTime of 12 becomes 11, not 7.
    if (isCounting && now - cacheTime > 1.0f) {
        remainTime -= 1;
        if (remainTime > 0) {
            Text(time, CountdownText(int32_t(remainTime)));
        } else {
            // Stopping the count first makes the time-out happen once, even when there is no panel
            // and ExitMap is not called.
            isCounting = false;
            if (copyEndPanle) ExitMap();
        }
        cacheTime = now;
    }
    // The list must not be empty, because the upper bound below is size() - 1, which would wrap
    // around for an unsigned zero.
    if (!_haveAutoFlog && float(_holdTime) - remainTime >= kAutoFlogAfter && !CardList.empty()) {
        // Set before the click, so one deal leads to at most one automatic turn unless SetAutoFlog
        // clears the flag again.
        _haveAutoFlog = true;
        static std::mt19937 rng{std::random_device{}()};
        // Both bounds are inclusive: four cards give an index from 0 to 3.
        const size_t pick = std::uniform_int_distribution<size_t>(0, CardList.size() - 1)(rng);
        if (FlogCardCalls* c = Card(pick)) c->ClickPositive();
    }
}

// The way out when the countdown ends. It hides the page and the panel first and sends the quit
// message last.
void GS_CopyEnd_Simple::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__ExitMap_Void__Delegate", this);
    remainTime = 0;
    gameObject()->SetActive(false);
    if (copyEndPanle) {
        copyEndPanle->ShowPad(false);
        // Show displays the marriage tip only for a state above 0, so the reset keeps it off the
        // next end page.
        if (MarryData* marry = MarryData::Get()) marry->EndState = 0;
    }
    SwitchTeamGoal();
    engine::LogDebug("GS_CopyEnd_Simple2 + SendQuitMap");
    CServicesMap::SendQuitMap();
}

// The way out through the button. Offline it does nothing and the page stays open, so the player
// can press again once connected.
void GS_CopyEnd_Simple::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Simple__OnClickExit_Void__Delegate", this);
    if (!Connected()) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    if (config::GeneralValues::GetBoolValue("OpenInlandPost") && sdk && role) {
        // The levels must match exactly: a player at 14 or 28 is reported, one at 15 is not. The
        // report also needs the config switch, the SDK object and the role data.
        if (role->level == 28) sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level28", "15");
        else if (role->level == 14) sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level14", "11");
    }
    SwitchTeamGoal();
    engine::LogDebug("GS_CopyEnd_Simple1 + SendQuitMap");
    CServicesMap::SendQuitMap();
    if (MarryData* marry = MarryData::Get()) marry->EndState = 0;
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    gameObject()->SetActive(false);
}
