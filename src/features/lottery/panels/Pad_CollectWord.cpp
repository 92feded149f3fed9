/*
 * Drives a pad with two pages that replace each other: a shake page built around the egg box and a
 * word page for handing in items. Counts and words are read from Pad_CollectWordData, clicks send
 * requests through CServicesCollectWord, and ProcessEvent refreshes the display when one of the
 * PadCollectWordEvents arrives. A shake passes from OnClickEggBtn through the lever's tween to
 * FinishPlaySwitchEffect, then to a countdown in Update and at last to FinishShake, which sends
 * the request. Tiles and item cells are kept in lists and reused, so a refresh adds those that are
 * lacking and hides the surplus.
 */
#include "features/lottery/panels/Pad_CollectWord.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesCollectWord.h"
#include "features/bag/BagPacks.h"
#include "features/lottery/EggBall.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/TempCollectWord.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenRotation.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(Pad_CollectWord, PadBase, Field("tempWord", &Pad_CollectWord::tempWord), Field("WordGrid", &Pad_CollectWord::WordGrid),
          Field("WordSelectBg", &Pad_CollectWord::WordSelectBg), Field("EggPanel", &Pad_CollectWord::EggPanel),
          Field("WordPanel", &Pad_CollectWord::WordPanel), Field("EggBtn", &Pad_CollectWord::EggBtn),
          Field("EggBtnRed", &Pad_CollectWord::EggBtnRed), Field("EggRed", &Pad_CollectWord::EggRed),
          Field("EggTime", &Pad_CollectWord::EggTime), Field("SwitchEffect", &Pad_CollectWord::SwitchEffect),
          Field("EggBox", &Pad_CollectWord::EggBox), Field("EggBalls", &Pad_CollectWord::EggBalls),
          Field("TimeLab", &Pad_CollectWord::TimeLab), Field("tempItem", &Pad_CollectWord::tempItem),
          Field("CostGrid", &Pad_CollectWord::CostGrid), Field("RewardGrid", &Pad_CollectWord::RewardGrid),
          Field("BagPanel", &Pad_CollectWord::BagPanel), Field("BagPanelMask", &Pad_CollectWord::BagPanelMask),
          Field("BagGrid", &Pad_CollectWord::BagGrid), Field("TipPanel", &Pad_CollectWord::TipPanel),
          Field("TipMask", &Pad_CollectWord::TipMask), Field("CostLab", &Pad_CollectWord::CostLab),
          Field("RewardLab", &Pad_CollectWord::RewardLab), Field("FunBtnLab", &Pad_CollectWord::FunBtnLab),
          Field("YaoziBtnLab", &Pad_CollectWord::YaoziBtnLab), Field("SubmitBtnLab", &Pad_CollectWord::SubmitBtnLab),
          Field("FindTeamBtnLab", &Pad_CollectWord::FindTeamBtnLab), Field("BagPanelTitle", &Pad_CollectWord::BagPanelTitle),
          Field("BagLab", &Pad_CollectWord::BagLab), Field("TipLab", &Pad_CollectWord::TipLab),
          Field("EggTitle", &Pad_CollectWord::EggTitle), Field("RewardDetail", &Pad_CollectWord::RewardDetail),
          Method("OnClickEggBtn", &Pad_CollectWord::OnClickEggBtn), Method("OnClickSubmitBtn", &Pad_CollectWord::OnClickSubmitBtn),
          Method("OnClickFindTeamBtn", &Pad_CollectWord::OnClickFindTeamBtn),
          Method("OnClickBagBtn", &Pad_CollectWord::OnClickBagBtn), Method("OnClickTipBtn", &Pad_CollectWord::OnClickTipBtn),
          Method("OpenEggPanel", &Pad_CollectWord::OpenEggPanel),
          Method("FinishPlaySwitchEffect", &Pad_CollectWord::FinishPlaySwitchEffect));

namespace collectwordpanel {

std::string Text(std::string_view key) { return common::GameTexts::Language("collectword", key); }
Pad_CollectWordData* Data() { return Pad_CollectWordData::Get(); }
// Missing data counts as 0 shakes left, so the shake button is styled grey and OnEnable takes its
// word-page branch.
int32_t EggLeft() {
    const Pad_CollectWordData* d = Data();
    return d ? d->EggLeftTimes : 0;
}
void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}
// The count of an item the player holds for a hand-in: the team's reported count in a team,
// the bag's otherwise.
int32_t HeldCount(int32_t itemId) {
    if (Pad_TeamData::Instance().TeamId != 0) {
        const Pad_CollectWordData* d = Data();
        return d ? d->GetTeamItemNum(itemId) : 0;
    }
    return BagPacks::Instance().GetItemNum(itemId);
}

}  // namespace collectwordpanel

using namespace collectwordpanel;

void Pad_CollectWord::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__Awake_Void__Delegate", this);
    PadBase::Awake();
    CloseOnTap();
    needCallBackUrl = "openui_collectword";
}

void Pad_CollectWord::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    // The table holds the addresses of the label fields, so the loop works on the members
    // themselves; a new caption needs one more pair here. Text key and field name are the same
    // except for TipLab, which reads "helptips".
    const std::pair<Ref<UILabel>*, const char*> captions[] = {
            {&CostLab, "CostLab"},           {&RewardLab, "RewardLab"},   {&FunBtnLab, "FunBtnLab"},
            {&YaoziBtnLab, "YaoziBtnLab"},   {&SubmitBtnLab, "SubmitBtnLab"}, {&FindTeamBtnLab, "FindTeamBtnLab"},
            {&BagPanelTitle, "BagPanelTitle"}, {&BagLab, "BagLab"},       {&TipLab, "helptips"},
            {&EggTitle, "EggTitle"},         {&RewardDetail, "RewardDetail"}};
    for (const auto& [label, key] : captions) lotterywidgets::SetText(*label, Text(key));
}

void Pad_CollectWord::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__Start_Void__Delegate", this);
    PadBase::Start();
    // With no shakes left, needfirst is true and the first word's tile is clicked by code; with 1
    // or more left, the tiles are filled and none is clicked.
    UpdateWord(EggLeft() < 1);
    UpDateEggTime();
    // The mask handlers hold a Ref and test it before touching the panel, because they are stored
    // on the mask objects and not on the panel itself.
    Ref<Pad_CollectWord> self(this);
    if (BagPanelMask)
        UIEventListener::Get(BagPanelMask)->onClick = [self](Ref<engine::GameObject>) {
            if (self) lotterywidgets::SetActive(self->BagPanel, false);
        };
    if (TipMask)
        UIEventListener::Get(TipMask)->onClick = [self](Ref<engine::GameObject>) {
            if (self) lotterywidgets::SetActive(self->TipPanel, false);
        };
}

void Pad_CollectWord::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadCollectWordEvents>();
    const common::DateTime now = TimerManager::Main().GetServerTime();
    // The start of the next day minus the server time, in milliseconds: at 22:30:00 this is
    // 5,400,000, so the countdown starts at 5400 seconds. A whole day is 86,400 seconds, which
    // fits int32_t.
    const int64_t leftMs = now.Date().AddDays(1) - now;
    _leftTime = TimeData(int32_t(leftMs / 1000));
    UpdateEggRed();
    // The page shown on opening depends on the shakes left: with any left it is the egg page,
    // otherwise the word page for the last selected word (ID 1 until another is chosen). If the
    // data or that word is missing, neither page is switched.
    if (EggLeft() < 1) {
        if (const Pad_CollectWordData* d = Data())
            if (const Pad_CollectWordData::Word* word = d->GetWordData(_selectWordID)) UpdateCollectWord(*word);
    } else {
        OpenEggPanel();
    }
}

void Pad_CollectWord::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
}

void Pad_CollectWord::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
}

void Pad_CollectWord::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    // An id outside the three cases is ignored. UpdateWord gets false here, so a refresh of the
    // tiles does not click the first one and take the player away from the word already selected.
    switch (PadCollectWordEvents(msg.msgId)) {
        case PadCollectWordEvents::UpdateCollectWord: UpdateCollectWord(); break;
        case PadCollectWordEvents::UpDateEggTime:
            UpDateEggTime();
            UpdateEggRed();
            break;
        case PadCollectWordEvents::UpdateWord: UpdateWord(false); break;
        default: break;
    }
}

void Pad_CollectWord::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__Update_Void__Delegate", this);
    // Counts down the box shake in unscaled time, so a changed time scale does not stretch it. The
    // inner test can pass only in the frame that takes the value from above 0 to 0 or below; from
    // the next frame on the outer test fails, so one shake leads to one FinishShake.
    if (_BoxEffextTime > 0) {
        _BoxEffextTime -= engine::Time().unscaledDeltaTime();
        if (_BoxEffextTime <= 0 && EggBox && EggBox->enabled()) FinishShake();
    }
    const float now = engine::Time().time();
    // _time holds the moment of the last tick, so the label and the countdown change at most once
    // a second and not on each frame.
    if (now - _time < 1.0f) return;
    _time = now;
    // _leftTime is empty until OnEnable has set it, and must not be dereferenced before that.
    if (!_leftTime) return;
    _leftTime->MinusSec();
    lotterywidgets::SetText(TimeLab, _leftTime->ToSeconds() <= 0 ? "00:00:00" : _leftTime->ToFormatString(3, false, true));
}

// The grey state is more than a look: OnClickEggBtn reads it back to choose between starting a
// shake and showing the "outtimes" message. Call this whenever the number of shakes left may have
// changed.
void Pad_CollectWord::StyleEggBtn(bool left) {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__StyleEggBtn_Boolean_Void__Delegate", this, left);
    if (EggBtn) ExtensionMethods::SetGray(EggBtn, !left);
    if (YaoziBtnLab) UIUtility::ChangeFontStyle(*YaoziBtnLab, left ? "yellowbtn" : "grey");
    lotterywidgets::SetActive(EggBtnRed, left);
}

void Pad_CollectWord::OpenEggPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__OpenEggPanel_Void__Delegate", this);
    // The opposite switch is made in UpdateCollectWord(word); change both together so that one
    // page is visible at a time.
    lotterywidgets::SetActive(EggPanel, true);
    lotterywidgets::SetActive(WordPanel, false);
    StyleEggBtn(EggLeft() > 0);
}

// Restyles the button along with the text, since both depend on the same count. The EggRed mark is
// not part of this and needs its own UpdateEggRed call.
void Pad_CollectWord::UpDateEggTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__UpDateEggTime_Void__Delegate", this);
    lotterywidgets::SetText(EggTime, common::StringFormat::Format(Text("eggtime"), EggLeft()));
    StyleEggBtn(EggLeft() > 0);
}

void Pad_CollectWord::UpdateEggRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__UpdateEggRed_Void__Delegate", this);
    lotterywidgets::SetActive(EggRed, EggLeft() > 0);
}

void Pad_CollectWord::UpdateWord(bool needfirst) {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__UpdateWord_Boolean_Void__Delegate", this, needfirst);
    const Pad_CollectWordData* d = Data();
    if (!d || !tempWord || !WordGrid) return;
    const std::vector<const Pad_CollectWordData::Word*> words = d->GetAllWordData();
    // Tiles are made only for the shortfall and keep their Parent from then on: with 3 tiles and 5
    // words, two are added. If a tile can't be made, the loop must stop, as the list would no
    // longer grow; the words beyond the last tile are then not shown.
    while (WordList.size() < words.size()) {
        Ref<TempCollectWord> tile = UIUtility::GenerateOneActivePrefab<TempCollectWord>(tempWord->gameObject(), WordGrid->transform());
        if (!tile) break;
        tile->Parent = Ref<Pad_CollectWord>(this);
        WordList.push_back(tile);
    }
    size_t i = 0;
    for (const Pad_CollectWordData::Word* word : words) {
        if (i >= WordList.size()) break;
        if (const Ref<TempCollectWord>& tile = WordList[i]) {
            tile->gameObject()->SetActive(true);
            tile->SetInfo(*word);
            // The tile already has its word from SetInfo when it is clicked, so this step has to
            // stay after that call.
            if (i == 0 && needfirst) tile->OnClickThis();
        }
        ++i;
    }
    // Surplus tiles are hidden and kept for later: with 7 tiles and 5 words, indexes 5 and 6 go
    // dark.
    for (; i < WordList.size(); ++i)
        if (WordList[i]) WordList[i]->gameObject()->SetActive(false);
    WordGrid->Reposition();
}

// Grows the list to count and hides the rest, but does not switch hidden cells back on; the
// callers do that as they fill them. After lists of 5, 2 and then 4 items, cells 2 and 3 are still
// hidden when this returns, and the caller's SetActive(true) brings them back.
void Pad_CollectWord::TopUp(std::vector<Ref<GuiBagItem>>& cells, const Ref<UIGrid>& grid, size_t count) {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__TopUp_List_Object_Int32_Void__Delegate", this, cells, grid, count);
    if (!tempItem || !grid) return;
    while (cells.size() < count) {
        Ref<GuiBagItem> cell = UIUtility::GenerateOneActivePrefab<GuiBagItem>(tempItem->gameObject(), grid->transform());
        if (!cell) break;
        cells.push_back(cell);
    }
    for (size_t i = count; i < cells.size(); ++i)
        if (cells[i]) cells[i]->gameObject()->SetActive(false);
}

// Shows the word page as well as filling it, so any refresh through this method leaves the egg
// page. It also records the word's ID, which OnClickSubmitBtn later sends and the overload without
// arguments looks up.
void Pad_CollectWord::UpdateCollectWord(const Pad_CollectWordData::Word& word) {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__UpdateCollectWord_Word_Void__Delegate", this, &word);
    lotterywidgets::SetActive(EggPanel, false);
    lotterywidgets::SetActive(WordPanel, true);
    _selectWordID = word.ID;
    TopUp(CostList, CostGrid, word.Cost.size());
    for (size_t i = 0; i < word.Cost.size() && i < CostList.size(); ++i) {
        const Ref<GuiBagItem>& cell = CostList[i];
        const BagItemPtr& item = word.Cost[i];
        if (!cell || !item) continue;
        cell->gameObject()->SetActive(true);
        cell->SetValue(GuiBagItem::Value(item), false);
        const int64_t held = HeldCount(item->ItemId), need = item->Num;
        // Exactly enough counts as enough: holding 2 of 3 gives "[E74444]2/3", holding 3 of 3
        // gives "[198F4E]3/3".
        cell->SetHaveNum((held < need ? "[E74444]" : "[198F4E]") + std::to_string(held) + "/" + std::to_string(need), true);
        // Cost cells carry the held and needed counts instead of the special number, so that one
        // is blanked; the reward cells below use it for their amount.
        cell->SetSpecialNum("", false, false, false);
    }
    if (CostGrid) CostGrid->Reposition();
    TopUp(RewardList, RewardGrid, word.Reward.size());
    for (size_t i = 0; i < word.Reward.size() && i < RewardList.size(); ++i) {
        const Ref<GuiBagItem>& cell = RewardList[i];
        const BagItemPtr& item = word.Reward[i];
        if (!cell || !item) continue;
        cell->gameObject()->SetActive(true);
        cell->SetValue(GuiBagItem::Value(item), false);
        cell->SetSpecialNum(UIUtility::GetSuitBagItemNum(item->Num), false, false, false);
    }
    if (RewardGrid) RewardGrid->Reposition();
}

// Redraws the selected word from current data, for example after a change in the held counts; an
// ID that is not found leaves the page as it was.
void Pad_CollectWord::UpdateCollectWord() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__UpdateCollectWord_Void__Delegate", this);
    if (const Pad_CollectWordData* d = Data())
        if (const Pad_CollectWordData::Word* word = d->GetWordData(_selectWordID)) UpdateCollectWord(*word);
}

void Pad_CollectWord::OnClickEggBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__OnClickEggBtn_Void__Delegate", this);
    const bool grey = EggBtn && ExtensionMethods::isGray(EggBtn);
    // The lock covers the time from an accepted click until FinishShake, so further clicks can't
    // start a second shake. A grey button skips this test and still gets the message below.
    if (!grey && _lockEggBox) return;
    if (!grey && EggLeft() > 0) {
        if (SwitchEffect) {
            SwitchEffect->SetEnabled(true);
            SwitchEffect->PlayForward();
        }
        _lockEggBox = true;
        return;
    }
    MidTip(common::GameTexts::Language("haoli", "outtimes"));
}

void Pad_CollectWord::FinishPlaySwitchEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__FinishPlaySwitchEffect_Void__Delegate", this);
    // Only the end of the forward run (the lever turned) shakes the box; its way back does nothing.
    if (!SwitchEffect || SwitchEffect->transform()->localRotation().z == 0.0f) return;
    SwitchEffect->PlayReverse();
    if (EggBox) {
        // The box is put back to its neutral rotation before its tween is enabled, so the shake
        // starts from the same pose each time; FinishShake resets it again.
        EggBox->transform()->SetLocalRotation(engine::Quaternion::identity());
        EggBox->SetEnabled(true);
    }
    // Starts the countdown in Update, 2 seconds by default; the request goes out when it ends, not
    // when the button is clicked.
    _BoxEffextTime = shaketime;
    AllMoveOnce();
}

void Pad_CollectWord::AllMoveOnce() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__AllMoveOnce_Void__Delegate", this);
    for (const Ref<EggBall>& ball : EggBalls)
        if (ball) ball->MoveOnce();
}

// Stops the box, then sends the request and releases the lock. The number of shakes left is not
// changed here: the label, button and mark follow when an UpDateEggTime event arrives.
void Pad_CollectWord::FinishShake() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__FinishShake_Void__Delegate", this);
    if (EggBox) {
        EggBox->SetEnabled(false);
        EggBox->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    CServicesCollectWord::SendYaoWord();
    _lockEggBox = false;
}

void Pad_CollectWord::OnClickSubmitBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__OnClickSubmitBtn_Void__Delegate", this);
    // ID 0 stands for no selection and sends nothing.
    if (_selectWordID != 0) CServicesCollectWord::SendCollectWord(_selectWordID);
}

void Pad_CollectWord::OnClickFindTeamBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__OnClickFindTeamBtn_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun(kFindTeamLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Pad_CollectWord::OnClickBagBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__OnClickBagBtn_Void__Delegate", this);
    lotterywidgets::SetActive(BagPanel, true);
    const Pad_CollectWordData* d = Data();
    // Missing data gives an empty list, so TopUp is called with 0 and hides the old cells instead
    // of leaving an earlier bag on view. The list is read on each click, and events do not refresh
    // it while the view is open.
    const std::vector<BagItemPtr> items = d ? d->GetWordItem() : std::vector<BagItemPtr>{};
    TopUp(BagItemList, BagGrid, items.size());
    for (size_t i = 0; i < items.size() && i < BagItemList.size(); ++i) {
        if (!BagItemList[i]) continue;
        BagItemList[i]->gameObject()->SetActive(true);
        BagItemList[i]->SetValue(GuiBagItem::Value(items[i]), false);
    }
    if (BagGrid) BagGrid->Reposition();
}

void Pad_CollectWord::OnClickTipBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWord__OnClickTipBtn_Void__Delegate", this);
    lotterywidgets::SetActive(TipPanel, true);
}
