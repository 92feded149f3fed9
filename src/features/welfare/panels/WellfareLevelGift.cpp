/*
 * Builds one row per level-gift config, sets each row's state from the player's level and the
 * received ids, and sends the receive request for a clicked row. InitGameObject has to create and
 * collect the rows before InitUiEvents can initialize them. SetLevel then fills the rows on its
 * first call and refreshes their states on every call, while GetLevelGift marks a single gift as
 * received. Many row methods only forward to WellfareGiftRow, so that each has a hook under this
 * class's name.
 */
#include "features/welfare/panels/WellfareLevelGift.h"

#include <string>

#include "common/DebugTrace.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITexture.h"

CORV_TYPE(WellfareLevelItem, WellfareGiftRow, Field("LeftLab", &WellfareLevelItem::LeftLab));
CORV_TYPE(WellfareLevelGift, PageBase, Field("ScrollView", &WellfareLevelGift::ScrollView),
          Field("UiGrid", &WellfareLevelGift::UiGrid), Field("Character", &WellfareLevelGift::Character),
          Field("UpBg", &WellfareLevelGift::UpBg), Field("LevelItem", &WellfareLevelGift::LevelItem));

// The base Init calls InitLanguage and InitUiEvents virtually, so control comes back to this
// class's overrides and their hooks.
void WellfareLevelItem::Init() {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__Init_Void__Delegate", this);
    WellfareGiftRow::Init();
}

void WellfareLevelItem::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__InitUiEvents_Void__Delegate", this);
    WellfareGiftRow::InitUiEvents();
}

void WellfareLevelItem::ShowBtn(bool show) {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__ShowBtn_Boolean_Void__Delegate", this, show);
    WellfareGiftRow::ShowBtn(show);
}

void WellfareLevelItem::SetBtn(bool can) {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__SetBtn_Boolean_Void__Delegate", this, can);
    WellfareGiftRow::SetBtn(can);
}

void WellfareLevelItem::RefreshGet(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__RefreshGet_Int32_Void__Delegate", this, id);
    WellfareGiftRow::RefreshGet(id);
}

bool WellfareLevelItem::IsGet(const IntList* received) const {
    CORV_HOTFIX_HOOK(bool, "__WellfareLevelItem__IsGet_List_Boolean__Delegate", this, received);
    return WellfareGiftRow::IsGet(received);
}

void WellfareLevelItem::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__InitLanguage_Void__Delegate", this);
    WellfareGiftRow::InitLanguage();
}

// Copies the config's id and level into the row, where CheckLevel, IsGet and the sort order read
// them. It has to run before the first CheckLevel.
void WellfareLevelItem::SetInfo(const SignAwardConfig& config) {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__SetInfo_SignAwardConfig_Void__Delegate", this, config);
    RewardId = config.RewaedId;
    // Has to come before the title, which prints Level.
    SetLevel(config.SignNum);
    SetItem(config.items, false);
    if (TitleLab) TitleLab->SetText(DebugTrace::Printf(welfarepage::Text("Wellfare", "LevelGiftName"), std::to_string(Level)));
}

void WellfareLevelItem::SetLevel(int32_t level) {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__SetLevel_Int32_Void__Delegate", this, level);
    Level = level;
}

// Chooses one of three states. For a row of level 30, a player at 25 sees a disabled button
// (letter "B"). At 30 the row is either received ("C") or ready to receive ("A").
void WellfareLevelItem::CheckLevel(const LeftMap* leftMap, const IntList* received) {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__CheckLevel_List_List_Void__Delegate", this, leftMap, received);
    const int64_t level = int64_t(PadHost::CurrentPlayer().level);
    // The level is tested before the received list, so a row above the player's level shows as
    // locked even if its id is in that list. A negative Level never locks the row.
    if (Level >= 0 && level < Level) {
        ShowBtn(true);
        SetBtn(false);
    } else if (IsGet(received)) {
        ShowBtn(false);
    } else {
        ShowBtn(true);
        SetBtn(true);
    }
    SetLeftCnt(leftMap, false);
}

// The row keeps no count of what is left: the label is emptied whatever the map holds.
void WellfareLevelItem::SetLeftCnt(const LeftMap* leftMap, bool show) {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__SetLeftCnt_List_Boolean_Void__Delegate", this, leftMap, show);
    if (LeftLab) LeftLab->SetText("");
}

void WellfareLevelItem::OnClickGetItem() {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelItem__OnClickGetItem_Void__Delegate", this);
    // The id is stored before the request goes out, so it is in place when an answer arrives. The
    // login page writes the same field, which therefore holds only the latest request of the two
    // pages.
    if (AwardData* award = AwardData::Get()) award->SendLevelAndLoginAwdId = RewardId;
    CServicesWelfareHall::SendReceiveLoginReward(RewardId);
    welfarepage::ClickSound();
}

std::vector<WellfarePage::PageTexture> WellfareLevelGift::PageTextures() {
    CORV_HOTFIX_HOOK(std::vector<WellfarePage::PageTexture>, "__WellfareLevelGift__PageTextures_List__Delegate", this);
    return {{Character, "dengji", true}, {UpBg, "levelgiftupbg", true}};
}

void WellfareLevelGift::OpenStep() {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelGift__OpenStep_Void__Delegate", this);
    // The login page sends the same request with OpenType 2, so this value is what tells the two
    // openings apart. It is set before the send.
    if (AwardData* award = AwardData::Get()) award->OpenType = 1;
    CServicesWelfareHall::SendGetLoginRewardInfo();
}

void WellfareLevelGift::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelGift__InitGameObject_Void__Delegate", this);
    if (!UiGrid) return;
    AwardData* award = AwardData::Get();
    // Without award data no rows are requested.
    const int n = award ? int(award->LevelAwardConfig().size()) : 0;
    UIUtility::GeneratePrefab(n, LevelItem, UiGrid->transform(), UiGrid.get(), false);
    // The order collected here is the one SetLevel pairs with the configs. Later sorting of the
    // grid does not touch this vector, so row i keeps belonging to config i.
    _levelObjs = UiGrid->gameObject()->GetComponentsInChildren<WellfareLevelItem>(true);
    for (size_t i = 0; i < _levelObjs.size(); ++i) _levelObjs[i]->gameObject()->SetName(std::to_string(i));
    UiGrid->Reposition();
}

void WellfareLevelGift::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelGift__InitUiEvents_Void__Delegate", this);
    // The rows are created at run time, so the page initializes them here: parts, captions and
    // click binding in one call.
    for (const engine::Ref<WellfareLevelItem>& row : _levelObjs) row->Init();
}

void WellfareLevelGift::AfterInitPage() {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelGift__AfterInitPage_Void__Delegate", this);
    WellfareGiftRow::UseRowOrder(UiGrid.get());
    // UseRowOrder has already set the custom mode and the shared comparer. This replaces the
    // comparer with the page's own, which gives the same order but passes this class's hook first.
    if (UiGrid) UiGrid->onCustomSort = &WellfareLevelGift::CustomSort;
}

int WellfareLevelGift::CustomSort(engine::Transform* a, engine::Transform* b) {
    CORV_HOTFIX_HOOK(int, "__WellfareLevelGift__CustomSort_Object_Object_Int32__Delegate", nullptr, a, b);
    return WellfareGiftRow::CustomSort(a, b);
}

void WellfareLevelGift::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelGift__ShowPage_Boolean_Void__Delegate", this, isShow);
    WellfareGiftRow::ShowRows(*this, isShow, ScrollView.get());
}

void WellfareLevelGift::SetLevel(const LeftMap* leftMap, const IntList* received) {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelGift__SetLevel_List_List_Void__Delegate", this, leftMap, received);
    // Configs are bound to rows on the first call only. With 4 rows and 3 configs, the fourth row
    // is hidden and keeps RewardId 0.
    if (_firstSet) {
        AwardData* award = AwardData::Get();
        const std::vector<SignAwardConfig>* configs = award ? &award->LevelAwardConfig() : nullptr;
        for (size_t i = 0; i < _levelObjs.size(); ++i) {
            const bool shown = configs && i < configs->size();
            _levelObjs[i]->gameObject()->SetActive(shown);
            if (shown) _levelObjs[i]->SetInfo((*configs)[i]);
        }
        _firstSet = false;
    }
    for (const engine::Ref<WellfareLevelItem>& row : _levelObjs)
        if (row->RewardId > 0) row->CheckLevel(leftMap, received);
    // Has to follow the state checks, since these write the letters the grid sorts by.
    if (UiGrid) UiGrid->Reposition();
}

// Marks one gift as received without reading the received list again. If rows A/10, A/20 and B/30
// are shown and the level 10 gift is received, its letter becomes "C" and the order becomes 20,
// 30, 10.
void WellfareLevelGift::GetLevelGift(const LeftMap* leftMap, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__WellfareLevelGift__GetLevelGift_List_Int32_Void__Delegate", this, leftMap, id);
    for (const engine::Ref<WellfareLevelItem>& row : _levelObjs) {
        if (row->RewardId != id) continue;
        row->RefreshGet(id);
        row->SetLeftCnt(leftMap, false);
    }
    if (!UiGrid) return;
    UiGrid->onCustomSort = &WellfareGiftRow::CustomSort;
    UiGrid->Reposition();
}
