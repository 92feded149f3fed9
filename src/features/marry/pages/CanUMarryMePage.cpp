/*
 * Shows a marriage proposal and sends the player's answer: accept, refuse, or a refusal the page
 * makes when time runs out. Showing the page clears the answered flag and fills the text, gift
 * cells and deadline from the shared marriage data; Update then counts down about once a second.
 * Hiding the page with the flag still clear schedules a refusal, so both answer methods set the
 * flag before they close anything.
 */
#include "features/marry/pages/CanUMarryMePage.h"

#include "common/DebugTrace.h"
#include "common/FrameTimerHeap.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_betrothal_gifts.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(CanUMarryMePage, PageBase, Field("Father", &CanUMarryMePage::Father),
          Field("ContentLab", &CanUMarryMePage::ContentLab), Field("MiddleTitleLab", &CanUMarryMePage::MiddleTitleLab),
          Field("TemplateItem", &CanUMarryMePage::TemplateItem), Field("Grid", &CanUMarryMePage::Grid),
          Field("TimerLab", &CanUMarryMePage::TimerLab), Field("IdoButton", &CanUMarryMePage::IdoButton),
          Field("IdoLab", &CanUMarryMePage::IdoLab), Field("RefuseBtn", &CanUMarryMePage::RefuseBtn),
          Field("RefuseLab", &CanUMarryMePage::RefuseLab));

using namespace marrypage;

namespace {
// Seconds since start-up, used by Update to space its ticks. The deadline is in server seconds, so
// the two must not be mixed.
float RealNow() { return engine::Time().realtimeSinceStartup(); }
}  // namespace

void CanUMarryMePage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__InitPage_Void__Delegate", this);
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void CanUMarryMePage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__InitGameObject_Void__Delegate", this);
    // Without a grid or a template _showItems stays empty, and SetItem then has no cells to fill.
    if (!Grid || !TemplateItem) return;
    UIUtility::GeneratePrefabs(kItemSlots, TemplateItem, Grid->transform(), false, 0);
    _showItems = Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
}

void CanUMarryMePage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__InitLanguage_Void__Delegate", this);
    SetLabel(MiddleTitleLab, MarryText("GetMarryGift"));
    SetLabel(IdoLab, MarryText("IDo"));
    SetLabel(RefuseLab, MarryText("Refuse"));
    // Kept as a member so that Update does not look the text up again on every tick.
    tempStr = MarryText("GetMarryTimer");
}

void CanUMarryMePage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__InitUiEvents_Void__Delegate", this);
    engine::Ref<CanUMarryMePage> self(this);
    OnClick(IdoButton, self, [](CanUMarryMePage& p, auto) { p.OnClickIdo(); });
    OnClick(RefuseBtn, self, [](CanUMarryMePage& p, auto) { p.OnClickRefuse(); });
}

void CanUMarryMePage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (isShow) {
        _answered = false;
        InitPage();
        const MarryData* marry = Marry();
        SetInfo(marry ? marry->MyMarryInfo.get() : nullptr, marry ? marry->MateBasePlayerMsg.get() : nullptr);
        return;
    }
    // A page hidden without an answer refuses a little later; an acceptance is not undone.
    if (_answered) return;
    // The callback captures nothing, so it does not depend on the page still existing after the
    // 2000 ms.
    Tavik::Util::FrameTimerHeap::AddTimer(kRefuseDelayMs, 0, [] { CServicesMarry::SendGetAccpet(kRefuse); });
}

void CanUMarryMePage::SetInfo(const Com::Message::PlayerMarryMsg* msg,
                              const Com::Message::BasePlayerMsg* otherPlayerInfo) {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__SetInfo_PlayerMarryMsg_BasePlayerMsg_Void__Delegate", this, msg,
                     otherPlayerInfo);
    if (!msg || !otherPlayerInfo) {
        engine::LogWarning("the proposal answer page opened without the proposal or the proposer's record");
        if (otherPlayerInfo) SetMiddleContent(otherPlayerInfo->name());
        if (msg) SetTm(msg->countdown());
        // The deadline and the gift both come from msg, so without it there is nothing more to
        // fill. A missing proposer alone still leaves both shown.
        if (!msg) return;
    } else {
        SetMiddleContent(otherPlayerInfo->name());
        SetTm(msg->countdown());
    }
    const auto* gifts = LoadConfigManager::MarryBetrothalGiftContainer;
    const T_base_marry_betrothal_gifts* gift =
        gifts ? gifts->GetGfitData(std::to_string(msg->betrothalgiftstype())) : nullptr;
    if (gift) SetItem(UIUtility::GetRechargeInfo(gift->REWARD_INFO));
}

void CanUMarryMePage::SetMiddleContent(const std::string& otherName) {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__SetMiddleContent_String_Void__Delegate", this, otherName);
    SetLabel(ContentLab, std::string(kFontC24) + DebugTrace::Printf(MarryText("MarryMeLab"), otherName));
}

// endTm is a moment in server seconds, not a length of time: with the server clock at 1000 and
// endTm 1030 the player has 30 seconds.
void CanUMarryMePage::SetTm(int32_t endTm) {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__SetTm_Int32_Void__Delegate", this, endTm);
    _endTm = endTm;
    _starTm = TimerManager::Main().GetServerSeconds();
}

void CanUMarryMePage::SetItem(const std::vector<BagItemPtr>& items) {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__SetItem_List_Void__Delegate", this, items);
    // Cells past the end of the list are switched off and items past the last cell are dropped:
    // two items and three cells leave cell 2 hidden.
    for (size_t k = 0; k < _showItems.size(); ++k) {
        GuiBagItem* cell = _showItems[k].get();
        if (!cell) continue;
        const bool on = k < items.size();
        cell->gameObject()->SetActive(on);
        if (!on || !items[k]) continue;
        cell->SetValue(GuiBagItem::Value(items[k]), false);
        cell->SetNumText(std::to_string(items[k]->Num));
    }
    if (Grid) Grid->Reposition();
}

void CanUMarryMePage::Update() {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__Update_Void__Delegate", this);
    const float now = RealNow();
    if (now - cacheTime < 1.0f) return;
    // _starTm stays fixed and _endTm drops by one a tick, so their difference is the time left.
    // From 1000 and 1003 the label shows 3, 2 and 1 seconds, and the third tick makes them equal
    // and refuses. Equal values then fail this test, so the countdown refuses once. The test also
    // keeps the difference positive for the unsigned cast.
    if (_endTm > 0 && _starTm > 0 && _starTm < _endTm) {
        SetLabel(TimerLab, std::string(kFontC6) + tempStr + TimerManager::time_ydms(uint32_t(_endTm - _starTm), false));
        --_endTm;
        if (_endTm == _starTm) OnClickRefuse();
    }
    cacheTime = now;
}

void CanUMarryMePage::OnClickIdo() {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__OnClickIdo_Void__Delegate", this);
    CServicesMarry::SendGetAccpet(kAccept);
    // Set before ShowPage(false): otherwise the hide would queue a refusal to follow the
    // acceptance two seconds later.
    _answered = true;
    ShowPage(false);
    if (Father) Father->ShowPad(false, 0);
}

// Serves both the refuse button and the deadline in Update. The page is closed through Father,
// with the flag already set so that a hide coming from there adds no second refusal.
void CanUMarryMePage::OnClickRefuse() {
    CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__OnClickRefuse_Void__Delegate", this);
    CServicesMarry::SendGetAccpet(kRefuse);
    _answered = true;
    if (Father) Father->ShowPad(false, 0);
}
