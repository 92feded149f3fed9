/*
 * Shows a reward notice with item cells, an optional block of experience and gold numbers, and a
 * countdown line. Most overloads build a list and pass it to the list overload, while
 * ShowRewardTipByOneParam fills the panel itself; both paths end in Opened, which activates the
 * object and sets the seconds that Update counts down. Bag rewards take a detour: they are summed
 * by item id in bagItemList and bagItemNum, and a later Update step shows the totals through
 * ShowRewardTipBox. The sums last until Close.
 */
#include "ui/tips/ToolShowRewardTip.h"

#include <charconv>
#include <optional>

#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadBase.h"
#include "ui/tips/TipServices.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

CORV_TYPE(ToolShowRewardTip, engine::Behaviour, engine::Field("Bg", &ToolShowRewardTip::Bg),
          engine::Field("ExpIcon", &ToolShowRewardTip::ExpIcon), engine::Field("ExpNum", &ToolShowRewardTip::ExpNum),
          engine::Field("GoldNum", &ToolShowRewardTip::GoldNum), engine::Field("RewardNum", &ToolShowRewardTip::RewardNum),
          engine::Field("Title", &ToolShowRewardTip::Title), engine::Field("Grid", &ToolShowRewardTip::Grid),
          engine::Field("TempBagItem", &ToolShowRewardTip::TempBagItem),
          engine::Field("LeftTime", &ToolShowRewardTip::LeftTime),
          engine::Field("vipLimitTips", &ToolShowRewardTip::vipLimitTips));

namespace {
// Entries with this id are taken out of the cells by ShowRewardTipByOneParam and shown as the
// experience number.
constexpr int kExpItemId = 142103;

void LoadTexture(const char* name, const engine::Ref<UITexture>& target) {
    if (target) DynamicUIManager::LoadTexture(name, target, nullptr, true, nullptr);
}
}  // namespace

void ToolShowRewardTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__Awake_Void__Delegate", this);
    // The countdown line is also the tap target for closing, so without it there is nothing to
    // register.
    if (!LeftTime) return;
    engine::Ref<ToolShowRewardTip> self(this);
    UIEventListener::Get(LeftTime->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
        if (self) self->ClosePanel(go);
    };
}

void ToolShowRewardTip::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__OnEnable_Void__Delegate", this);
    if (Title) Title->LoadTextureNow("gongxihuode");
}

void ToolShowRewardTip::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__OnDisable_Void__Delegate", this);
    reslefttime = 0;
}

// Hides the old cells up front, because an empty list and the bag path do not refill the grid and
// would leave the previous reward visible.
void ToolShowRewardTip::HideCells() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__HideCells_Void__Delegate", this);
    if (!Grid) return;
    for (int i = 0; i < Grid->transform()->childCount(); ++i) Grid->transform()->GetChild(i)->gameObject()->SetActive(false);
}

void ToolShowRewardTip::PlaceGrid(size_t items) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__PlaceGrid_Int32_Void__Delegate", this, items);
    if (!Grid || items == 0) return;
    // At least one per line, so the division below cannot hit zero.
    const size_t perLine = size_t(std::max(1, Grid->maxPerLine));
    // Rounds up: 12 items at 5 per line make 2 + 1 = 3 rows. The grid then starts at 95 - 150 =
    // -55, two rows give -5, and a single row has its own height of 5.
    const size_t rows = items / perLine + (items % perLine ? 1 : 0);
    Grid->transform()->SetLocalPosition(engine::Vector3(0, rows == 1 ? 5.0f : 95.0f - 50.0f * float(rows), 0));
}

void ToolShowRewardTip::FillGrid(const std::vector<BagItemPtr>& items) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__FillGrid_List_Void__Delegate", this, items);
    if (!Grid) return;
    // A null item becomes an empty entry instead of being dropped, so the number of entries agrees
    // with the list size PlaceGrid worked from.
    std::vector<std::optional<RewardItem>> cells;
    for (BagItemPtr b : items)
        cells.push_back(b ? std::optional<RewardItem>(RewardItem{b->ItemId, b->Num, false, false, b}) : std::nullopt);
    UtilityTools::AddRewardToGrid(TempBagItem ? TempBagItem->gameObject() : engine::Ref<engine::GameObject>(), cells, Grid,
                                  true, false, "", "", "", nullptr);
}

// Common last step of the showing paths: activates the panel, restarts the countdown and plays the
// sound.
void ToolShowRewardTip::Opened(int seconds) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__Opened_Int32_Void__Delegate", this, seconds);
    gameObject()->SetActive(true);
    const engine::Ref<PadBase>& top = PadBase::FocusPad;
    // Remembers the panel that was in front at this moment. Update closes the notice when a
    // different active panel has the focus; an inactive one is stored as none.
    shownOver_ = top && top->gameObject() && top->gameObject()->activeInHierarchy() ? top : engine::Ref<PadBase>();
    reslefttime = seconds;
    LoadTexture("showrewardbg", Bg);
    if (const auto& play = TipServices::Get().playSound) play("missioncompleted");
}

// The list overload the others lead to. With isBag the items are gathered for a later step,
// otherwise they go into the grid at once. A null rewardNum hides the number block.
void ToolShowRewardTip::ShowRewardTip(const std::vector<BagItemPtr>& list, const std::vector<int>* rewardNum, bool isBag) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__ShowRewardTip_List_List_Boolean_Void__Delegate", this, &list,
                     rewardNum, isBag);
    HideCells();
    if (!list.empty()) {
        PlaceGrid(list.size());
        if (isBag) {
            // Marks gathered items as waiting. The next one-second step of Update that finds
            // boxTime above zero shows them, so rewards arriving before it end up in one display.
            boxTime = 1;
            isBoxTip = true;
            for (BagItemPtr item : list) {
                if (!item) continue;
                // Sums by item id: 3 and then 2 of the same item become one entry with 5.
                if (auto it = bagItemNum.find(item->ItemId); it != bagItemNum.end()) {
                    it->second += item->Num;
                } else if (BagItemPtr gathered = BagItem::Create(BagItemType::Generic, item->ItemId)) {
                    // The list and the map gain an id together, so each gathered item has a total.
                    // The entry is a newly created item, as ShowRewardTipBox later writes the
                    // total into its Num.
                    bagItemList.push_back(gathered);
                    bagItemNum.emplace(item->ItemId, item->Num);
                }
            }
        } else {
            FillGrid(list);
        }
    }
    if (RewardNum) {
        if (rewardNum) {
            RewardNum->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            RewardNum->SetActive(true);
            LoadTexture("jingyan", ExpIcon);
            // The first number is the experience and the second the gold; the size checks allow a
            // shorter list.
            if (rewardNum->size() > 0 && ExpNum) ExpNum->SetText("x" + std::to_string((*rewardNum)[0]));
            if (rewardNum->size() > 1 && GoldNum) GoldNum->SetText("x" + std::to_string((*rewardNum)[1]));
        } else {
            RewardNum->SetActive(false);
        }
    }
    Opened(8);
}

void ToolShowRewardTip::ShowRewardTip(int itemid, int num, bool isbab) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__ShowRewardTip_Int32_Int32_Boolean_Void__Delegate", this, itemid, num,
                     isbab);
    reward.clear();
    // An id for which no item can be created leaves the list empty, and the panel opens without a
    // cell.
    if (BagItemPtr item = BagItem::Create(BagItemType::Generic, itemid)) {
        item->ItemId = itemid;
        item->Num = num;
        reward.push_back(item);
    }
    ShowRewardTip(reward, nullptr, isbab);
}

void ToolShowRewardTip::ShowRewardTip(const std::vector<BagItemPtr>* rwd, bool isbab) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__ShowRewardTip_BagItem_arr__Boolean_Void__Delegate", this, rwd, isbab);
    // A null array counts as an empty one.
    if (rwd) reward.assign(rwd->begin(), rwd->end());
    else reward.clear();
    ShowRewardTip(reward, nullptr, isbab);
}

void ToolShowRewardTip::ShowRewardTip(const std::vector<BagItemPtr>& list, int vipTipsItemId) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__ShowRewardTip_List_Int32_Void__Delegate", this, &list, vipTipsItemId);
    if (const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(vipTipsItemId)); row && vipLimitTips) {
        // Without the hook the level counts as 0. If the row asks for level 3, a player at level 2
        // gets the hint and one at level 3 gets an empty line.
        const int vip = TipServices::Get().vipLevel ? TipServices::Get().vipLevel() : 0;
        vipLimitTips->SetText(vip < row->VIP_LEVEL_ADD
                                  ? common::StringFormat::Format(common::GameTexts::Language("ToopTip", "LimitUseTips1"),
                                                                 row->VIP_LEVEL_ADD, row->ITEM_ADD_TIMES)
                                  : std::string());
    }
    ShowRewardTip(list, nullptr, false);
}

void ToolShowRewardTip::ShowRewardTip(BagItemPtr one) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__ShowRewardTip_BagItem_Void__Delegate", this, one);
    std::vector<BagItemPtr> list{one};
    ShowRewardTip(list, nullptr, false);
}

// Splits gold and experience off from the items. It changes the caller's list: those entries are
// gone from it afterwards.
void ToolShowRewardTip::ShowRewardTipByOneParam(std::vector<BagItemPtr>& list) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__ShowRewardTipByOneParam_List_Void__Delegate", this, &list);
    HideCells();
    int goldId = 0;
    // If the setting is missing or does not start with a number, goldId stays 0.
    if (std::optional<std::string> v = common::GameTexts::General("coin_icon"))
        std::from_chars(v->data(), v->data() + v->size(), goldId);
    int gold = 0, exp = 0;
    std::erase_if(list, [&](BagItemPtr b) {
        // Null entries stay in the list and become empty cells in FillGrid.
        if (!b) return false;
        if (b->ItemId == goldId) {
            gold = b->Num;
            return true;
        }
        if (b->ItemId == kExpItemId) {
            exp = b->Num;
            return true;
        }
        return false;
    });
    if (!list.empty()) {
        PlaceGrid(list.size());
        FillGrid(list);
    }
    if (RewardNum) {
        // The block is hidden when both numbers are below 1. If one of them is present both labels
        // are written, so 20 experience without gold reads "x20" and "x0".
        if (gold < 1 && exp < 1) {
            RewardNum->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            RewardNum->SetActive(false);
        } else {
            RewardNum->SetActive(true);
            RewardNum->transform()->SetLocalPosition(engine::Vector3(0, -74, 0));
            LoadTexture("jingyan", ExpIcon);
            if (ExpNum) ExpNum->SetText("x" + std::to_string(exp));
            if (GoldNum) GoldNum->SetText("x" + std::to_string(gold));
        }
    }
    Opened(5);
}

void ToolShowRewardTip::ShowRewardTipBox() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__ShowRewardTipBox_Void__Delegate", this);
    if (!isBoxTip) return;
    // The totals are kept in the map while gathering and reach the items here, just before they
    // are shown.
    for (BagItemPtr b : bagItemList)
        if (auto it = bagItemNum.find(b->ItemId); it != bagItemNum.end()) b->Num = it->second;
    std::vector<BagItemPtr> list = bagItemList;
    // Passing false for isBag sends the items into the grid; true would gather them again and add
    // them to the totals a second time.
    ShowRewardTip(list, nullptr, false);
    // Cleared so that further steps do not show the same list again. The next bag reward sets it,
    // and the totals gathered so far are then shown together with the new ones.
    isBoxTip = false;
}

void ToolShowRewardTip::Update() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__Update_Void__Delegate", this);
    // A panel the player opened after the reward showed: the tips layer draws above every panel,
    // so the notice would sit over the middle of that panel for up to 8 s and its countdown line
    // would take the taps meant for the panel there. It gives way as its own close does; the
    // gathered list it drops only shows what is already in the bag. A reward raised by the panel
    // on top keeps showing over it.
    if (PadBase::FocusPad && PadBase::FocusPad != shownOver_ && PadBase::FocusPad->gameObject() &&
        PadBase::FocusPad->gameObject()->activeInHierarchy())
        return Close();
    const float now = engine::Time().realtimeSinceStartup();
    // The rest of the method runs at most once a second, measured from the last step.
    if (now - cacheTime < 1.0f) return;
    // Comes before the countdown text, because showing the gathered items sets the seconds anew.
    if (boxTime > 0) ShowRewardTipBox();
    if (LeftTime) LeftTime->SetText(common::StringFormat::Format(common::GameTexts::Language("common", "timecount"), reslefttime));
    // Tested before the decrement, so 0 stays up for a full step: from 5 the steps write 5, 4, 3,
    // 2, 1 and 0, and the one after that closes.
    if (reslefttime < 0) Close();
    --reslefttime;
    --boxTime;
    cacheTime = now;
}

// Drops the gathered items and their totals, so the next bag reward counts from zero, and empties
// the VIP line for showings that do not set it.
void ToolShowRewardTip::Close() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__Close_Void__Delegate", this);
    reslefttime = 0;
    if (vipLimitTips) vipLimitTips->SetText("");
    bagItemNum.clear();
    bagItemList.clear();
    gameObject()->SetActive(false);
}

void ToolShowRewardTip::ClosePanel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRewardTip__ClosePanel_GameObject_Void__Delegate", this, go);
    Close();
}
