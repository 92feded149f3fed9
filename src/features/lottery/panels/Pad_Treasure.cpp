/*
 * Runs a treasure map whose pieces appear as their awards are taken. Showing the pad, or a
 * countdown reaching zero, reads the current act, and RefreshPanel spreads it over the whole-award
 * state, the remaining time and the map rows. _getList holds the map indexes already claimed and
 * decides which pieces are visible, when the full picture takes over and whether the whole award
 * may be requested. Later claims arrive as messages and update that list without a full redraw.
 * InitGameObject has to collect rows and pieces beforehand, because the other steps find them by
 * map index.
 */
#include "features/lottery/panels/Pad_Treasure.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimeData.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesTreasure.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/TreasureMapItem.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIWidget.h"
#include "world/effects/headwords/WordAppearEffect.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(Pad_Treasure, PadBase, Field("CloseBtn", &Pad_Treasure::CloseBtn), Field("WordEffect", &Pad_Treasure::WordEffect),
          Field("MapParent", &Pad_Treasure::MapParent),
          Field("MapItemParent", &Pad_Treasure::MapItemParent), Field("FullTexture", &Pad_Treasure::FullTexture),
          Field("FullTextureScale", &Pad_Treasure::FullTextureScale), Field("ActLeftTimeLab", &Pad_Treasure::ActLeftTimeLab),
          Field("ActLeftTime", &Pad_Treasure::ActLeftTime), Field("GetAllTreasureBtn", &Pad_Treasure::GetAllTreasureBtn),
          Field("ShowAllTreasureBtn", &Pad_Treasure::ShowAllTreasureBtn),
          Field("TreasureConditionLab", &Pad_Treasure::TreasureConditionLab), Field("AwdPanel", &Pad_Treasure::AwdPanel),
          Field("AwdTtile", &Pad_Treasure::AwdTtile), Field("AwdGrid", &Pad_Treasure::AwdGrid),
          Field("CloseAwd", &Pad_Treasure::CloseAwd), Field("GreyAwdBtn", &Pad_Treasure::GreyAwdBtn),
          Field("TotalRed", &Pad_Treasure::TotalRed), Field("Model", &Pad_Treasure::Model),
          engine::Method("TestPanel", &Pad_Treasure::TestPanel));

namespace treasurepanel {

std::string Text(std::string_view key) { return common::GameTexts::Language("PadTreasure", key); }
Pad_TreasureData* Data() { return Pad_TreasureData::Get(); }
// Gives null unless the message carries exactly a const TreasureItem pointer; a payload of another
// type, even a non-const pointer, fails the cast. Senders must therefore post that very type for
// the item to be applied.
const TreasureItem* ItemOf(CorvEventFrame::MsgBase& msg) {
    auto* m = dynamic_cast<MsgOneParam<const TreasureItem*>*>(&msg);
    return m ? m->Data() : nullptr;
}

}  // namespace treasurepanel

using namespace treasurepanel;

void Pad_Treasure::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_treasure";
}

void Pad_Treasure::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    if (MapParent) {
        MapTweens = MapParent->GetComponentsInChildren<TweenAlpha>(true);
        const auto& pieces = MapParent->transform()->children();
        // Child order matters: a piece's position under MapParent is the MapIndex by which
        // SetMapItem and SetMapTextrueColorful find it. Children past kMapPieces are not
        // collected.
        for (size_t i = 0; i < pieces.size() && i < kMapPieces; ++i)
            if (pieces[i]) MapWidgets.push_back(pieces[i]->gameObject()->GetComponent<UIWidget>());
    }
    if (MapItemParent) MapItems = MapItemParent->GetComponentsInChildren<TreasureMapItem>(true);
    if (AwdGrid) AwdItems = AwdGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
    // Too few rows are reported but do not stop the setup; SetMapItem later skips the treasures
    // that have no row.
    if (MapItems.size() < kMapPieces)
        engine::LogError("Pad_Treasure: the template holds " + std::to_string(MapItems.size()) + " treasure rows of " +
                         std::to_string(kMapPieces));
    // The treasure map's model, at its model-show row's own scale (scale 0).
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* model = shows ? shows->dic.Get(kTreasureModel) : nullptr;
    if (!Model)
        engine::LogError("Pad_Treasure: the template has no model view");
    else if (!model)
        engine::LogWarning("Pad_Treasure: the model-show table has no row " + std::to_string(kTreasureModel));
    else
        Model->SpawnNuiModel(*model, 0, {});
}

void Pad_Treasure::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    lotterywidgets::SetText(ActLeftTimeLab, Text("LeftTime"));
    lotterywidgets::SetText(TreasureConditionLab, Text("AllAwdCondition"));
    lotterywidgets::SetText(AwdTtile, Text("AwdList"));
}

void Pad_Treasure::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    lotteryclicks::OnTap(CloseBtn, this, &Pad_Treasure::OnClickClose);
    lotteryclicks::OnTap(GetAllTreasureBtn, this, &Pad_Treasure::OnClickGetAllAwd);
    lotteryclicks::OnTap(ShowAllTreasureBtn, this, &Pad_Treasure::OnClickAllAwd);
    lotteryclicks::OnTap(GreyAwdBtn, this, &Pad_Treasure::OnClickCloseAwd);
    lotteryclicks::OnTap(CloseAwd, this, &Pad_Treasure::OnClickCloseAwd);
}

void Pad_Treasure::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadTreasureEvents>();
    // Keeps the pieces from fading on their own when the panel appears. SetMapTextrueColorful
    // switches a single tween back on when its piece is claimed.
    for (const Ref<TweenAlpha>& t : MapTweens)
        if (t) t->SetEnabled(false);
    lotterywidgets::SetActive(AwdPanel, false);
    Pad_TreasureData* d = Data();
    // The flag lives in the shared data, not in the panel, so the word effect plays on the first
    // opening only. It is cleared even if the template has no effect.
    if (d && d->IsFirstOpen) {
        if (WordEffect) WordEffect->Show({});
        d->IsFirstOpen = false;
    } else if (WordEffect) {
        WordEffect->Stop();
    }
}

void Pad_Treasure::HandleDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__HandleDestroy_Void__Delegate", this);
    PadBase::HandleDestroy();
    if (WordEffect) WordEffect->Stop();
}

void Pad_Treasure::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
    PostUi(kCheckLevelOrMission);
}

// Asking to show can still end in hiding: without data, or when CheckCanOpen refuses, the pad is
// closed instead. If it opens but there is no act to show, it keeps its earlier contents.
void Pad_Treasure::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__ShowPad_Boolean_Void__Delegate", this, isShow);
    Pad_TreasureData* d = Data();
    if (!isShow || !d || !d->CheckCanOpen()) {
        BaseShowPad(false);
        return;
    }
    BaseShowPad(true);
    CheckThisRedPoint();
    if (const TrasureAct* act = d->GetShowAct()) RefreshPanel(*act);
}

void Pad_Treasure::RefreshPanel(const TrasureAct& act) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__RefreshPanel_TrasureAct_Void__Delegate", this, &act);
    SetAllAwd(act);
    SetTime(act);
    SetMapItem(act.Treasures);
}

// Rereads the act when the countdown has run out. Either a showable act refills the panel, which
// also computes a new remaining time, or the pad closes.
void Pad_Treasure::RefreshAct() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__RefreshAct_Void__Delegate", this);
    Pad_TreasureData* d = Data();
    const TrasureAct* act = d && d->CheckCanOpen() ? d->GetShowAct() : nullptr;
    if (act) RefreshPanel(*act);
    else OnClickClose();
}

// Steps through the acts, one per call. With two acts, the first call shows the first, the second
// call the second, the third only resets the counter, and the fourth starts again.
void Pad_Treasure::TestPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__TestPanel_Void__Delegate", this);
    Pad_TreasureData* d = Data();
    const size_t count = d && d->TrasureActs ? d->TrasureActs->Count() : 0;
    ++testCount;
    // Also covers missing data: the count is then 0, so the method leaves here before the table is
    // dereferenced below.
    if (size_t(testCount) > count) {
        testCount = 0;
        return;
    }
    int32_t i = 0;
    for (const auto& [id, act] : *d->TrasureActs)
        if (++i == testCount) return RefreshPanel(act);
}

void Pad_Treasure::SetAllAwd(const TrasureAct& act) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__SetAllAwd_Object_Void__Delegate", this, &act);
    // Kept for later taps: both the award list and the whole-award request are keyed by this type.
    _allAwdType = act.Type;
    if (act.AllAwdState == 1) lotterywidgets::SetText(TreasureConditionLab, Text("IsGetAwd"));
}

void Pad_Treasure::SetTime(const TrasureAct& act) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__SetTime_Object_Void__Delegate", this, &act);
    // EndTm is in seconds while the server clock is in milliseconds, hence the division. With an
    // EndTm of 1000 and a clock of 940000, 60 seconds remain. An act already past its end gives a
    // negative number.
    _leftTime = int32_t(int64_t(act.EndTm) - TimerManager::Main().GetServerMilliseconds() / 1000);
    UpdateTime();
}

void Pad_Treasure::UpdateTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__UpdateTime_Void__Delegate", this);
    lotterywidgets::SetText(ActLeftTime, TimeData(_leftTime).ToFormatString(4, true, false));
}

void Pad_Treasure::SetMapItem(const std::vector<TreasureItem>& treasures) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__SetMapItem_List_Void__Delegate", this, &treasures);
    // Rebuilt from scratch, so claims from an act shown earlier do not count towards this one.
    _getList.clear();
    for (size_t i = 0; i < treasures.size(); ++i) {
        const TreasureItem& t = treasures[i];
        // An entry counts only if its MapIndex equals its place in the list. For indexes 0, 2, 1
        // just the first is used; the other two neither fill a row nor enter _getList.
        if (t.MapIndex != int32_t(i)) continue;
        // The map has seven pieces with a row each; a treasure beyond them has no place to show.
        if (i >= MapItems.size() || i >= kMapPieces) {
            engine::LogWarning("Pad_Treasure: treasure " + std::to_string(t.SerectId) + " at map place " + std::to_string(i) +
                               " is beyond the " + std::to_string(std::min(MapItems.size(), kMapPieces)) + " map rows; skipped");
            continue;
        }
        if (MapItems[i]) MapItems[i]->SetMapItem(t);
        if (t.IsGetAwd()) _getList.push_back(int32_t(i));
    }
    // With the map complete, the full picture covers the view and the single pieces are left
    // untouched. Otherwise the picture is made transparent and the pieces are drawn one by one.
    if (CheckAllFin(int(_getList.size()))) {
        if (FullTexture) FullTexture->SetAlpha(1);
        return;
    }
    if (FullTexture) FullTexture->SetAlpha(0);
    // All pieces are cleared before the claimed ones are shown, so none stays visible from a
    // previous act. With claims 0 and 3, those two end at alpha 1 and the rest at 0.
    for (const Ref<UIWidget>& w : MapWidgets)
        if (w) w->SetAlpha(0);
    for (int32_t i : _getList)
        if (size_t(i) < MapWidgets.size() && MapWidgets[size_t(i)]) MapWidgets[size_t(i)]->SetAlpha(1);
}

void Pad_Treasure::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__FixedUpdate_Void__Delegate", this);
    if (_leftTime > 0) {
        // Each call adds a fixed step instead of measured time, so about fifty calls make one
        // counted second.
        _timer += 0.02f;
        if (_timer >= 1.0f) {
            UpdateTime();
            _timer = 0;
            --_leftTime;
        }
    }
    // Only exactly zero triggers the reread; a negative remaining time neither counts down nor
    // refreshes.
    if (_leftTime == 0) RefreshAct();
}

void Pad_Treasure::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (PadTreasureEvents(msg.msgId)) {
        case PadTreasureEvents::UpdateInfo:
            // The red points are brought up to date before the payload is looked at, so they are
            // refreshed even if the message carries no usable item.
            CheckThisRedPoint();
            if (const TreasureItem* item = ItemOf(msg)) UpdateInfo(*item);
            break;
        case PadTreasureEvents::GetAwdRes:
            CheckThisRedPoint();
            if (const TreasureItem* item = ItemOf(msg)) GetAwdRes(*item);
            break;
        case PadTreasureEvents::GetAllAwdRes:
            CheckThisRedPoint();
            GetAllAwdRes();
            break;
        default: break;
    }
}

void Pad_Treasure::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__CheckThisRedPoint_Void__Delegate", this);
    Pad_TreasureData* d = Data();
    if (!d) return;
    d->CheckAllRedPoint();
    // If the data has no entry for the whole award, the mark keeps its present state.
    if (auto it = d->Red.find(Pad_TreasureData::kAllAwdRed); it != d->Red.end()) lotterywidgets::SetActive(TotalRed, it->second);
}

void Pad_Treasure::UpdateInfo(const TreasureItem& item) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__UpdateInfo_Object_Void__Delegate", this, &item);
    // Finds the row by treasure id rather than by map index and changes only that row; the claimed
    // list and the pieces' visibility stay as they are.
    for (const Ref<TreasureMapItem>& row : MapItems)
        if (row && row->SerectTreasureId == item.SerectId) row->SetMapItem(item);
}

void Pad_Treasure::GetAwdRes(const TreasureItem& item) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__GetAwdRes_TreasureItem_Void__Delegate", this, &item);
    // A repeated answer must not add the same index twice, because the list's length is compared
    // with the number of pieces. With six of seven claimed, a duplicate would make seven and pass
    // for a complete map.
    if (std::find(_getList.begin(), _getList.end(), item.MapIndex) == _getList.end()) _getList.push_back(item.MapIndex);
    if (item.MapIndex >= 0 && size_t(item.MapIndex) < MapItems.size() && MapItems[size_t(item.MapIndex)])
        MapItems[size_t(item.MapIndex)]->SetMapItem(item);
    // Relies on the index having been added above, so the count includes this claim. The final
    // claim plays the full picture's tween in place of the single piece's fade.
    if (CheckIsLastFin(int(_getList.size()))) {
        if (FullTextureScale) {
            FullTextureScale->SetEnabled(true);
            FullTextureScale->PlayForward();
        }
    } else {
        SetMapTextrueColorful(item.MapIndex);
    }
}

void Pad_Treasure::GetAllAwdRes() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__GetAllAwdRes_Void__Delegate", this);
    lotterywidgets::SetText(TreasureConditionLab, Text("IsGetAwd"));
}

void Pad_Treasure::SetMapTextrueColorful(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__SetMapTextrueColorful_Int32_Void__Delegate", this, index);
    if (index < 0 || size_t(index) >= MapWidgets.size() || !MapWidgets[size_t(index)]) return;
    // A piece already visible is not faded in again. SetMapItem leaves unclaimed pieces at 0,
    // which passes, and claimed ones at 1, which stops here.
    if (MapWidgets[size_t(index)]->alpha() > 0.2f) return;
    Ref<TweenAlpha> fade = MapWidgets[size_t(index)]->gameObject()->GetComponent<TweenAlpha>();
    if (!fade) return;
    // Needed because OnEnable switched this tween off.
    fade->SetEnabled(true);
    fade->PlayForward();
}

void Pad_Treasure::OnClickGetAllAwd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__OnClickGetAllAwd_Void__Delegate", this);
    // The number of claimed pieces must match exactly; until then the player only gets a hint and
    // nothing is sent.
    if (_getList.size() != kMapPieces) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(Text("NeedFinshAllConditon"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        return;
    }
    Pad_TreasureData* d = Data();
    const TrasureAct* act = d ? d->GetShowAct() : nullptr;
    // Sends only while the state is 0; state 1 is the one for which SetAllAwd shows the text for
    // an award already taken. The panel does not change here but when the GetAllAwdRes message
    // comes in.
    if (act && act->AllAwdState == 0) CServicesTreasure::SendGetPlayerSecretTreasureAwd(2, 0, _allAwdType);
}

void Pad_Treasure::OnClickAllAwd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__OnClickAllAwd_Void__Delegate", this);
    // No act has supplied a usable type yet, so there is no list to look up and the award panel
    // stays closed.
    if (_allAwdType <= 0) return;
    ShowAllAwd(_allAwdType);
    lotterywidgets::SetActive(AwdPanel, true);
}

void Pad_Treasure::OnClickCloseAwd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__OnClickCloseAwd_Void__Delegate", this);
    lotterywidgets::SetActive(AwdPanel, false);
}

void Pad_Treasure::ShowAllAwd(int tp) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__ShowAllAwd_Int32_Void__Delegate", this, tp);
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    if (!rewards) return;
    // The scan does not stop at a match. Every matching row fills the same award slots, so with
    // several matches the last one in the table remains visible.
    for (const T_base_common_reward& row : rewards->list)
        if (row.REWARD_TYPE == kWholeAwardRewardType && row.REQUIREMENT == tp) SetRechargeInfo(row.REWARD);
}

void Pad_Treasure::SetRechargeInfo(const std::string& reward) {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__SetRechargeInfo_String_Void__Delegate", this, reward);
    const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(reward);
    // The slots are fixed by the template and none are created here. With five slots and three
    // items, slots 3 and 4 are hidden; with more items than slots, the extra items are not
    // displayed.
    for (size_t i = 0; i < AwdItems.size(); ++i) {
        if (!AwdItems[i]) continue;
        AwdItems[i]->gameObject()->SetActive(i < items.size());
        if (i < items.size()) AwdItems[i]->SetValue(GuiBagItem::Value(items[i]), false);
    }
    // Done last, once it is settled which slots are visible.
    if (AwdGrid) AwdGrid->Reposition();
}

// Also called by RefreshAct when no act can be shown, so closing by tap and by expiry take the
// same path through ShowPad.
void Pad_Treasure::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Treasure__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}
