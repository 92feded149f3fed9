/*
 * Shows a mount's star level, attributes and next cost, and sends the upgrade request.
 * SetUpStarInfo takes a star record, makes its cost items the page's own and ends in FillCosts,
 * which works out buyTpid, moneyCan and _canUpStar. OnClickUpStar acts on those stored results, so
 * they are as fresh as the last FillCosts; RefreshGoldAndItem runs it again for the same record.
 * The attribute rows are collected in InitGameObject, which has to come before a fill for them to
 * show.
 */
#include "features/mount/MountUpStar.h"

#include <limits>
#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/mount/CServicesMount.h"
#include "features/mount/MountInfo.h"
#include "features/pet/PetGrowParts.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "ui/widgets/AttControl.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UIScrollView.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using P = MountUpStar;
// The two Method names are the strings InitUiEvents binds the buttons with, so they change
// together.
CORV_TYPE(MountUpStar, PageBase, Field("Father", &P::Father), Field("CloseBtn", &P::CloseBtn),
          Field("GeryBtn", &P::GeryBtn), Field("Title", &P::Title), Field("StarLevel", &P::StarLevel),
          Field("AttGrid", &P::AttGrid), Field("ScrollView", &P::ScrollView), Field("CostObj", &P::CostObj),
          Field("CostGrid", &P::CostGrid), Field("CostItem", &P::CostItem), Field("CostItemCount", &P::CostItemCount),
          Field("CostMoneyObj", &P::CostMoneyObj), Field("CostMoney", &P::CostMoney),
          Field("CostMoneyValue", &P::CostMoneyValue), Field("MaxLabel", &P::MaxLabel),
          Field("Maxtexture", &P::Maxtexture), Field("UpStarBtn", &P::UpStarBtn), Field("UpStarBtnLab", &P::UpStarBtnLab),
          Method("OnClickUpStar", &P::OnClickUpStar), Method("OnClickClose", &P::OnClickClose));

using namespace pet::grow;

namespace {
std::string MountText(std::string_view key) { return common::GameTexts::Language("MountPanel", key); }

void Bind(const engine::Ref<UIButton>& btn, MountUpStar* page, const char* method) {
    if (btn) EventDelegate::Set(btn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(page), method));
}

template <class W>
void ShowWidget(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// Gives 0 without role data, so a cost above 0 then counts as not affordable.
int64_t RoleGold() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->gold : 0;
}
}  // namespace

void MountUpStar::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MountUpStar__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    _atts = AttGrid ? AttGrid->gameObject()->GetComponentsInChildren<AttControl>(true)
                    : std::vector<engine::Ref<AttControl>>{};
    for (const engine::Ref<AttControl>& row : _atts) {
        if (!row) continue;
        row->SetTextColor(std::string(UIConst::Font_C2), std::string(UIConst::Font_C7));
        row->SetPos(kAttPosNext, kAttPosNoNext);
    }
    if (Father && Maxtexture) Father->LoadTextrue(kMaxTexture, Maxtexture, true);  // sized to its picture
}

void MountUpStar::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MountUpStar__InitLanguage_Void__Delegate", this);
    SetText(Title, MountText("UpStar"));
    SetText(UpStarBtnLab, MountText("UpStar"));
    SetText(CostMoney, MountText("CostMoney"));
}

void MountUpStar::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MountUpStar__InitUiEvents_Void__Delegate", this);
    Bind(CloseBtn, this, "OnClickClose");
    Bind(GeryBtn, this, "OnClickClose");
    Bind(UpStarBtn, this, "OnClickUpStar");
}

void MountUpStar::SetUpStarInfo(const MountInfo* info) {
    CORV_HOTFIX_HOOK(void, "__MountUpStar__SetUpStarInfo_MountInfo_Void__Delegate", this, info);
    ShowPage(true);
    moneyCan = true;
    // The old record's CostItems points at _costItems, so the record goes before that list is
    // emptied.
    _starInfo.reset();
    _costItems.clear();
    if (!info) {
        engine::LogError("mount star page: no mount to show");
        return;
    }
    _starInfo = info->GetStarInfo(MountInfo::EN_InitBagItem);
    _selectMountId = info->GetMountId();
    // The record's cost list is shared and may be refilled when another record is built. Copying
    // the items now lets FillCosts and a click read them long after this fill.
    if (_starInfo->CostItems)
        for (const BagItemPtr& item : *_starInfo->CostItems) {
            if (!item) continue;
            BagItemPtr own = BagItem::Create(BagItemType::Generic, item->ItemId);
            own->ItemId = item->ItemId;
            own->Num = item->Num;
            _costItems.push_back(std::move(own));
        }
    // From here the record points at the page's copy, so _costItems must live as long as
    // _starInfo. A missing list stays null rather than becoming an empty one.
    _starInfo->CostItems = _starInfo->CostItems ? &_costItems : nullptr;
    // This list is shared too. Nothing on the page reads it, so the pointer is dropped instead of
    // copied.
    _starInfo->baseItemInfos = nullptr;
    const MountStarInfo& s = *_starInfo;

    SetText(StarLevel, std::to_string(s.StarLevel));
    SetActive(CostObj, !s.IsMax);
    ShowWidget(UpStarBtn, !s.IsMax);
    SetActive(MaxLabel, s.IsMax);
    std::vector<AttControl*> rows;
    rows.reserve(_atts.size());
    // Empty refs go in as null, which keeps the positions equal to those in _atts.
    for (const engine::Ref<AttControl>& row : _atts) rows.push_back(row.get());
    const UIUtility::AttMap* atts = s.Atts ? &*s.Atts : nullptr;
    if (s.IsMax) {
        UIUtility::SetAttControls(atts, rows, true, AttGrid.get(), nullptr, nullptr);
    } else {
        // Passes NextAtts2, the gain per key, not the next level's totals; at the top star there
        // is no gain to pass.
        UIUtility::SetAttControls(atts, rows, true, AttGrid.get(), nullptr, s.NextAtts2 ? &*s.NextAtts2 : nullptr);
        const int64_t gold = RoleGold();
        // Gold is 64-bit but the colour check gets a 32-bit value. 3,000,000,000 is passed as
        // 2,147,483,647, where a plain cast would turn negative and look like too little.
        const int32_t shownGold =
            gold > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(gold);
        SetText(CostMoneyValue, UIUtility::GetColor(shownGold, s.CostMoney) + std::to_string(s.CostMoney));
    }
    // Runs at the top star as well, since this is what sets _canUpStar to false there.
    FillCosts();
}

// Needs _starInfo to be set; both callers make sure of that.
void MountUpStar::FillCosts() {
    CORV_HOTFIX_HOOK(void, "__MountUpStar__FillCosts_Void__Delegate", this);
    const MountStarInfo& s = *_starInfo;
    UIUtility::SetItem(s.CostItems, CostItem, CostGrid.get(), &CostItemCount, false, true);
    // Cleared on each run, or an item bought since the last one would still send the click to the
    // buy window.
    buyTpid = 0;
    if (s.CostItems)
        for (const BagItemPtr& item : *s.CostItems) {
            if (!item) continue;
            const int32_t id = item->ItemId;
            if (UIUtility::HasEngouchItem(id, item->Num)) continue;
            // Takes the first lacking item that the shop sells. If the first lacking item has no
            // shop id and the second has one, buyTpid is the second; if neither has one it stays 0
            // and the click names a missing item instead.
            if (Pad_ShoppingMallData::GetShopIDByItemID(id) != 0) {
                buyTpid = id;
                break;
            }
        }
    // Compared in 64 bits without the clamp used for the label; gold equal to the cost is enough.
    moneyCan = RoleGold() >= int64_t(s.CostMoney);
    _canUpStar = !s.IsMax && moneyCan && UIUtility::CheckGetEnoutgItem(s.CostItems);
}

void MountUpStar::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__MountUpStar__RefreshGoldAndItem_Void__Delegate", this);
    if (_starInfo) FillCosts();
}

void MountUpStar::OnClickUpStar() {
    CORV_HOTFIX_HOOK(void, "__MountUpStar__OnClickUpStar_Void__Delegate", this);
    PlayClick();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // A lacking item that can be bought comes before everything else: the click opens the buy
    // window and sends nothing.
    if (buyTpid >= 1) {
        if (tips) tips->ShowBuyAttrTipPad(true, buyTpid, true, nullptr);
        return;
    }
    // Does not return: with the items at hand but gold short, the click opens the gold tool and
    // also ends in the CantUpStarStr message.
    if (!moneyCan && tips && tips->ToolBuyGold)
        if (auto* tool = dynamic_cast<TipShowCalls*>(tips->ToolBuyGold.get())) tool->Show(true);
    int32_t missing = 0;
    const std::vector<BagItemPtr>* costs = _starInfo ? _starInfo->CostItems : nullptr;
    // Counts the bag at click time, unlike _canUpStar, which dates from the last FillCosts.
    if (!UIUtility::HasEngouchItem(costs, &missing) && missing != 0) {
        MiddleMessage(common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                                                   UIUtility::GetItemNameByItemId(missing)));
        return;
    }
    if (_canUpStar) CServicesMount::SendUpStarMountMsg(_selectMountId);
    else MiddleMessage(MountText("CantUpStarStr"));
}

void MountUpStar::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__MountUpStar__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    // The pages sit in the panel's second-level holder, which closes with them.
    if (engine::Ref<engine::Transform> holder = transform()->parent()) holder->gameObject()->SetActive(false);
    PlayClick();
}
