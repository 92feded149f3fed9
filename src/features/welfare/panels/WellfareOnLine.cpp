/*
 * Shows timed gifts as rows and keeps each row's button in step with the minutes online. Opening
 * the page sends a state request; SetOnlineTime then takes seconds and a received list, grows the
 * row list if there are more gifts than rows, fills the rows and lays the grid out again. A click
 * on a row sends only its RewardId, and GetOnlineAwdRes passes an id back to the rows.
 * InitGameObject has to fill _onlineObjs before InitUiEvents, which walks that list to set the
 * rows up.
 */
#include "features/welfare/panels/WellfareOnLine.h"

#include <string>

#include "common/DebugTrace.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITexture.h"

CORV_TYPE(WellfareOnlineItem, WellfareGiftRow, Field("OnlineTimeLab", &WellfareOnlineItem::OnlineTimeLab),
          Field("vipTips", &WellfareOnlineItem::vipTips), Field("vipTipsLab", &WellfareOnlineItem::vipTipsLab));
CORV_TYPE(WellfareOnLine, PageBase, Field("ScrollView", &WellfareOnLine::ScrollView),
          Field("UiGrid", &WellfareOnLine::UiGrid), Field("Character", &WellfareOnLine::Character),
          Field("Bg", &WellfareOnLine::Bg), Field("TitleLab", &WellfareOnLine::TitleLab));

namespace {
using welfarepage::WText;
}  // namespace

// From here to IsGet the row's methods forward to WellfareGiftRow unchanged. What they add is a
// hook under this class's own name, so the online row can be hooked apart from the base row.
void WellfareOnlineItem::Init() {
    CORV_HOTFIX_HOOK(void, "__WellfareOnlineItem__Init_Void__Delegate", this);
    WellfareGiftRow::Init();
}

void WellfareOnlineItem::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WellfareOnlineItem__InitUiEvents_Void__Delegate", this);
    WellfareGiftRow::InitUiEvents();
}

void WellfareOnlineItem::ShowBtn(bool show) {
    CORV_HOTFIX_HOOK(void, "__WellfareOnlineItem__ShowBtn_Boolean_Void__Delegate", this, show);
    WellfareGiftRow::ShowBtn(show);
}

void WellfareOnlineItem::SetBtn(bool can) {
    CORV_HOTFIX_HOOK(void, "__WellfareOnlineItem__SetBtn_Boolean_Void__Delegate", this, can);
    WellfareGiftRow::SetBtn(can);
}

void WellfareOnlineItem::RefreshGet(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__WellfareOnlineItem__RefreshGet_Int32_Void__Delegate", this, id);
    WellfareGiftRow::RefreshGet(id);
}

bool WellfareOnlineItem::IsGet(const IntList* received) const {
    CORV_HOTFIX_HOOK(bool, "__WellfareOnlineItem__IsGet_List_Boolean__Delegate", this, received);
    return WellfareGiftRow::IsGet(received);
}

// The base texts go in first, so a title set here is the one that stays.
void WellfareOnlineItem::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__WellfareOnlineItem__InitLanguage_Void__Delegate", this);
    WellfareGiftRow::InitLanguage();
    if (TitleLab) TitleLab->SetText(WText("OnlineTime2"));
    if (vipTipsLab) vipTipsLab->SetText(WText("VipDouble6"));
}

// Must run before CheckOnline, which compares against the CanGetTm stored here. SignNum is read as
// minutes for these gifts, and SortValue returns the same number for the row order.
void WellfareOnlineItem::SetInfo(const SignAwardConfig& config) {
    CORV_HOTFIX_HOOK(void, "__WellfareOnlineItem__SetInfo_SignAwardConfig_Void__Delegate", this, config);
    RewardId = config.RewaedId;
    CanGetTm = config.SignNum;
    SetItem(config.items, true);
    if (OnlineTimeLab) OnlineTimeLab->SetText(DebugTrace::Printf(WText("Minute"), std::to_string(CanGetTm)));
    // With the limit at 60, a 30 minute gift hides the hint and a 60 minute gift shows it.
    if (vipTips) vipTips->SetActive(CanGetTm >= kVipHintMinutes);
}

void WellfareOnlineItem::CheckOnline(int32_t seconds, const IntList* received) {
    CORV_HOTFIX_HOOK(void, "__WellfareOnlineItem__CheckOnline_Int32_List_Void__Delegate", this, seconds, received);
    // Whole minutes count, as the division drops the rest: for a 30 minute gift 1799 seconds give
    // 29 and stay locked, 1800 give 30 and unlock. This test comes before the received list, so a
    // gift whose minutes are not reached shows a disabled button even if it is listed.
    if (seconds / 60 < CanGetTm) {
        ShowBtn(true);
        SetBtn(false);
    } else if (IsGet(received)) {
        ShowBtn(false);
    } else {
        ShowBtn(true);
        SetBtn(true);
    }
}

void WellfareOnlineItem::OnClickGetItem() {
    CORV_HOTFIX_HOOK(void, "__WellfareOnlineItem__OnClickGetItem_Void__Delegate", this);
    // Nothing on the row changes here; the button stays as it is until GetOnlineAwdRes or a new
    // SetOnlineTime updates it.
    CServicesWelfareHall::SendReceiveOnlineReward(RewardId);
    welfarepage::ClickSound();
}

std::vector<WellfarePage::PageTexture> WellfareOnLine::PageTextures() {
    CORV_HOTFIX_HOOK(std::vector<WellfarePage::PageTexture>, "__WellfareOnLine__PageTextures_List__Delegate", this);
    return {{Character, "zaixian", true}, {Bg, "onlinegiftbg", true}};
}

void WellfareOnLine::OpenStep() {
    CORV_HOTFIX_HOOK(void, "__WellfareOnLine__OpenStep_Void__Delegate", this);
    CServicesWelfareHall::SendReceiveOnlineStateReward();
}

void WellfareOnLine::Collect() {
    CORV_HOTFIX_HOOK(void, "__WellfareOnLine__Collect_Void__Delegate", this);
    // Passing true also finds inactive rows. SetOnlineTime switches surplus rows off, and without
    // the flag they would drop out of the list and could not be shown again.
    _onlineObjs = UiGrid ? UiGrid->gameObject()->GetComponentsInChildren<WellfareOnlineItem>(true)
                         : std::vector<engine::Ref<WellfareOnlineItem>>{};
}

void WellfareOnLine::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__WellfareOnLine__InitGameObject_Void__Delegate", this);
    if (!UiGrid) return;
    // Only rows active in the template are taken at this point. Their names become their
    // positions, from "0" up, and rows added later carry the numbering on.
    _onlineObjs = UiGrid->gameObject()->GetComponentsInChildren<WellfareOnlineItem>(false);
    for (size_t i = 0; i < _onlineObjs.size(); ++i) _onlineObjs[i]->gameObject()->SetName(std::to_string(i));
}

void WellfareOnLine::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WellfareOnLine__InitUiEvents_Void__Delegate", this);
    for (const engine::Ref<WellfareOnlineItem>& row : _onlineObjs) {
        row->Init();
    }
}

void WellfareOnLine::AfterInitPage() {
    CORV_HOTFIX_HOOK(void, "__WellfareOnLine__AfterInitPage_Void__Delegate", this);
    WellfareGiftRow::UseRowOrder(UiGrid.get());
    // Assigned after UseRowOrder, so this class's comparison is the one left on the grid.
    if (UiGrid) UiGrid->onCustomSort = &WellfareOnLine::CustomSort;
}

int WellfareOnLine::CustomSort(engine::Transform* a, engine::Transform* b) {
    // The comparison is static, so the hook gets nullptr in place of an instance.
    CORV_HOTFIX_HOOK(int, "__WellfareOnLine__CustomSort_Object_Object_Int32__Delegate", nullptr, a, b);
    return WellfareGiftRow::CustomSort(a, b);
}

void WellfareOnLine::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WellfareOnLine__ShowPage_Boolean_Void__Delegate", this, isShow);
    WellfareGiftRow::ShowRows(*this, isShow, ScrollView.get());
}

void WellfareOnLine::SetOnlineTime(int32_t seconds, const IntList* received) {
    CORV_HOTFIX_HOOK(void, "__WellfareOnLine__SetOnlineTime_Int32_List_Void__Delegate", this, seconds, received);
    if (TitleLab) TitleLab->SetText(DebugTrace::Printf(WText("OnlineTime"), std::to_string(seconds / 60)));
    AwardData* award = AwardData::Get();
    // Without award data the list is null and n is 0, so the loop below hides every row instead of
    // reading a config.
    const std::vector<SignAwardConfig>* configs = award ? &award->OnlineAwardConfig() : nullptr;
    const size_t n = configs ? configs->size() : 0;
    // More gifts than rows: copies of the first row, set up like the template's.
    if (n > _onlineObjs.size() && !_onlineObjs.empty()) {
        const engine::Ref<engine::GameObject> first = _onlineObjs[0]->gameObject();
        const engine::Ref<engine::Transform> parent = first->transform()->parent();
        // With 5 rows and 8 gifts, k runs over 5, 6 and 7 and adds three rows. A failed copy ends
        // the loop, and the gifts beyond the rows that exist are then not shown.
        for (size_t k = _onlineObjs.size(); k < n; ++k) {
            engine::Ref<WellfareOnlineItem> row = UIUtility::GenerateOneActivePrefab<WellfareOnlineItem>(first, parent);
            if (!row) break;
            row->gameObject()->SetName(std::to_string(k));
            row->Init();
        }
        // The new rows were not added to _onlineObjs one by one, so the list is read again from
        // the grid before the fill below.
        Collect();
    }
    for (size_t i = 0; i < _onlineObjs.size(); ++i) {
        const bool shown = i < n;
        _onlineObjs[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        _onlineObjs[i]->SetInfo((*configs)[i]);
        if (_onlineObjs[i]->RewardId > 0) _onlineObjs[i]->CheckOnline(seconds, received);
    }
    // Comes last because the layout depends on which rows are active and on the sort values set in
    // the loop.
    if (UiGrid) UiGrid->Reposition();
}

void WellfareOnLine::GetOnlineAwdRes(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__WellfareOnLine__GetOnlineAwdRes_Int32_Void__Delegate", this, id);
    // The row keeps its place until the next state message.
    for (const engine::Ref<WellfareOnlineItem>& row : _onlineObjs) row->RefreshGet(id);
}
