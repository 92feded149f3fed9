/*
 * Runs the feedback page: it shows the gift that a code brings, sends a typed code to the server
 * and opens the feedback panel. InitGameObject finds the two button captions and the reward cells,
 * which InitLanguage and SetItem then use, so it has to run before them. Showing the page closes
 * the feedback panel and fills the gift once. A code passes a length check and a time check before
 * it is sent, and lastSendTm carries the time of the last send from one click to the next.
 */
#include "features/welfare/panels/WellfareFeedBack.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/TimerManager.h"
#include "common/Utf16.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/panels/FreeBack.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

CORV_TYPE(WellfareFeedBack, PageBase, Field("GiftValueLab", &WellfareFeedBack::GiftValueLab),
          Field("RigthTtileLab", &WellfareFeedBack::RigthTtileLab),
          Field("ActivationCode", &WellfareFeedBack::ActivationCode),
          Field("FeedBackBtn", &WellfareFeedBack::FeedBackBtn), Field("ActiveBtn", &WellfareFeedBack::ActiveBtn),
          Field("Grid", &WellfareFeedBack::Grid), Field("BackPanel", &WellfareFeedBack::BackPanel),
          Field("Character", &WellfareFeedBack::Character), Field("LeftTexture", &WellfareFeedBack::LeftTexture),
          Field("RightTexture", &WellfareFeedBack::RightTexture), Field("Activegift", &WellfareFeedBack::Activegift),
          Field("Suggestion", &WellfareFeedBack::Suggestion));

namespace {

using welfarepage::WText;

// The gift the code box shows.
constexpr const char* kGiftRow = "500";

// Takes the label from the button's first child, so the caption has to stay first in the button's
// hierarchy. A missing button or one without children gives an empty reference, which InitLanguage
// skips.
engine::Ref<UILabel> Caption(const engine::Ref<UIButton>& btn) {
    if (!btn || btn->transform()->childCount() == 0) return {};
    return btn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>();
}

}  // namespace

std::vector<WellfarePage::PageTexture> WellfareFeedBack::PageTextures() {
    CORV_HOTFIX_HOOK(std::vector<WellfarePage::PageTexture>, "__WellfareFeedBack__PageTextures_List__Delegate", this);
    return {{Character, "fankui", true}, {LeftTexture, "leftbluebg", false}, {RightTexture, "rightpurbg", false},
            {Activegift, "activegift", true}, {Suggestion, "suggestion", true}};
}

void WellfareFeedBack::OpenStep() {
    CORV_HOTFIX_HOOK(void, "__WellfareFeedBack__OpenStep_Void__Delegate", this);
    PostUi(PadNewWellFareEvents::OpenFreeBack);
}

void WellfareFeedBack::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__WellfareFeedBack__InitGameObject_Void__Delegate", this);
    _feedBackLab = Caption(FeedBackBtn);
    _activeLab = Caption(ActiveBtn);
    if (Grid) _Items = Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
}

void WellfareFeedBack::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__WellfareFeedBack__InitLanguage_Void__Delegate", this);
    if (RigthTtileLab) RigthTtileLab->SetText(WText("InputActiveCode"));
    if (ActivationCode) ActivationCode->SetDefaultText(WText("ClickActiveCode"));
    if (_feedBackLab) _feedBackLab->SetText(WText("FeedBackBtn"));
    if (_activeLab) _activeLab->SetText(WText("GetAwdBtn"));
}

void WellfareFeedBack::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WellfareFeedBack__InitUiEvents_Void__Delegate", this);
    // The handlers hold a reference and test it at click time instead of capturing a raw this, so
    // a click that finds the page gone does nothing.
    const engine::Ref<WellfareFeedBack> self(this);
    if (FeedBackBtn)
        UIEventListener::Get(FeedBackBtn->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (WellfareFeedBack* page = self.get()) page->OnClickFeedBack();
        };
    if (ActiveBtn)
        UIEventListener::Get(ActiveBtn->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (WellfareFeedBack* page = self.get()) page->OnClickActive();
        };
}

void WellfareFeedBack::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WellfareFeedBack__ShowPage_Boolean_Void__Delegate", this, isShow);
    if (isShow) {
        // The feedback panel is closed on each show, so the page does not come back with a panel
        // left open from an earlier visit.
        if (BackPanel) BackPanel->ShoePage(false);
        SetReward();
    }
    PageBase::ShowPage(isShow);
}

// Fills the cells and the value label on the first show only. Later shows return at the flag and
// keep what is already there, since the gift comes from one fixed config row and not from player
// data.
void WellfareFeedBack::SetReward() {
    CORV_HOTFIX_HOOK(void, "__WellfareFeedBack__SetReward_Void__Delegate", this);
    if (!_frist) return;
    _frist = false;
    const auto* rows = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* row = rows ? rows->dict.Get(kGiftRow) : nullptr;
    if (!row) return;
    const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(row->REWARD);
    SetItem(&items);
    // The localized text is a format string, and the row's REQUIREMENT is put into it as the
    // gift's value.
    if (GiftValueLab) GiftValueLab->SetText(DebugTrace::Printf(WText("GiftValue"), std::to_string(row->REQUIREMENT)));
}

// Matches items to the existing cells by index and creates no cells. With 3 items and 5 cells,
// cells 0 to 2 are shown and 3 and 4 hidden; items beyond the last cell are not shown. A null list
// hides every cell.
void WellfareFeedBack::SetItem(const std::vector<BagItemPtr>* items) {
    CORV_HOTFIX_HOOK(void, "__WellfareFeedBack__SetItem_BagItem_arr__Void__Delegate", this, items);
    for (size_t i = 0; i < _Items.size(); ++i) {
        const bool shown = items && i < items->size();
        _Items[i]->gameObject()->SetActive(shown);
        if (shown) _Items[i]->SetValue(GuiBagItem::Value((*items)[i]), false);
    }
    // Laid out after the loop, once each cell's active state is final.
    if (Grid) Grid->Reposition();
}

void WellfareFeedBack::OnClickFeedBack() {
    CORV_HOTFIX_HOOK(void, "__WellfareFeedBack__OnClickFeedBack_Void__Delegate", this);
    if (BackPanel) BackPanel->ShoePage(true);
    welfarepage::ClickSound();
}

// A refused code stays in the box for correction and does not restart the waiting time. Only a
// code that is really sent clears the box and sets lastSendTm.
void WellfareFeedBack::OnClickActive() {
    CORV_HOTFIX_HOOK(void, "__WellfareFeedBack__OnClickActive_Void__Delegate", this);
    if (!ActivationCode) return;
    const std::string code = ActivationCode->value();
    // The game counts the code's characters in UTF-16 units, not bytes.
    const size_t length = common::Utf16::Length(code);
    // The length must equal one of the listed values; it is not a range. A code of 16 units
    // passes, one of 15 or 17 gets the error tip and nothing is sent.
    if (std::find(std::begin(kCodeLengths), std::end(kCodeLengths), length) == std::end(kCodeLengths)) {
        welfarepage::MidTip(WText("ErrorActiveCode"));
        return;
    }
    // With a gap of 15 and a code sent at second 1000, a click at 1014 gives 999 < 1000 and is
    // refused, while one at 1015 gives 1000 < 1000, which is false, and goes through.
    if (TimerManager::Main().GetServerSeconds() - kSendGap < lastSendTm) {
        welfarepage::MidTip(WText("InputCodeOverTimes"));
        return;
    }
    CServicesWelfareHall::SendActCodeUse(code);
    ActivationCode->SetValue("");
    lastSendTm = TimerManager::Main().GetServerSeconds();
}
