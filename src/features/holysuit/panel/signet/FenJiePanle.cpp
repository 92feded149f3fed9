/*
 * Turns two option choices, a quality limit and a step limit, into a set of bag ids and counts
 * that can be sent for breakdown. ShowPad(true) runs InitData, which finds the cells and option
 * buttons, restores the saved choices and refills the cells through SetBagItemData. That method
 * rebuilds the cells, _itemPlayerBackpackID and shengYuanNum together, and OnClearItem takes a
 * single item out of the same three, so they have to change as one. The cells must be found before
 * a fill, because an item without a cell is not selected. OnClickFenJie sends the selection once
 * the player confirms.
 */
#include "features/holysuit/panel/signet/FenJiePanle.h"

#include <iterator>
#include <utility>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// Nothing in this file assigns the registered fields, so the code tests them before use.
// OnClickFenJie and OnClose are not bound to a button here, unlike the help button and the list
// options, so their registered names matter.
CORV_TYPE(FenJiePanle, engine::Behaviour, Field("AllEqpBagTrsf", &FenJiePanle::AllEqpBagTrsf),
          Field("PopupListLeftBtnTrsf", &FenJiePanle::PopupListLeftBtnTrsf),
          Field("PopupListRightBtnTrsf", &FenJiePanle::PopupListRightBtnTrsf),
          Field("PopupListLeftTween", &FenJiePanle::PopupListLeftTween),
          Field("PopupListRightTween", &FenJiePanle::PopupListRightTween),
          Field("PopupListLeftArr", &FenJiePanle::PopupListLeftArr),
          Field("PopupListRightArr", &FenJiePanle::PopupListRightArr),
          Field("PopupListLeftNormalName", &FenJiePanle::PopupListLeftNormalName),
          Field("PopupListRightNormalName", &FenJiePanle::PopupListRightNormalName),
          Field("ShenYuanNum", &FenJiePanle::ShenYuanNum), Field("HelpBtn", &FenJiePanle::HelpBtn),
          Field("TextDes", &FenJiePanle::TextDes), Method("OnSelectLeftPopup", &FenJiePanle::OnSelectLeftPopup),
          Method("OnSelectRightPopup", &FenJiePanle::OnSelectRightPopup),
          Method("OnClickFenJie", &FenJiePanle::OnClickFenJie), Method("OnClose", &FenJiePanle::OnClose));

namespace {

// Text group for the labels, tips and dialogs looked up through Text; the help text comes from the
// group "helptips" instead.
constexpr const char* kGroup = "FuYinFenJie";

std::string Text(std::string_view key) { return common::GameTexts::Language(kGroup, key); }

void PlayButtonSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// The option number is the object's own name: "2" gives 2, which GetQuality turns into 5 and
// GetStep into 11. A missing object or a name that is no number gives option 0.
int32_t OptionOf(const engine::Ref<engine::GameObject>& go) {
    if (!go) return 0;
    return common::NumberFormat::ParseInt32(go->name()).value_or(0);
}

// Shows nothing on the cell but its background.
void EmptyCell(GuiBagItem& cell) {
    cell.SetValue(GuiBagItem::Value(), false);
    cell.SetBg(FenJiePanle::kCellBg, "");
}

// The option children of a list: the label on child 1 shows the option's name; a tap on the
// child chooses it.
template <class Choose>
void FindOptions(const engine::Ref<engine::Transform>& parent, const char* nameKey,
                 std::vector<engine::Ref<engine::GameObject>>& out, Choose choose) {
    // With no parent the output stays empty, so the next InitData tries the search again.
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        const engine::Ref<engine::Transform> child = parent->GetChild(i);
        if (!child) continue;
        // The label sits on the second child, hence the count above 1. A child without it still
        // becomes an option that can be tapped.
        if (child->childCount() > 1)
            if (const engine::Ref<engine::Transform> labelTr = child->GetChild(1))
                if (auto label = labelTr->gameObject()->GetComponent<UILabel>())
                    label->SetText(Text(std::string(nameKey) + std::to_string(i)));
        // The label's text goes by the child index, while a tap reports the child's name through
        // OptionOf: child 3 must be named "3" for the tap to choose what its label says.
        UIEventListener::Get(child->gameObject())->onClick = choose;
        out.push_back(child->gameObject());
    }
}

}  // namespace

// The option can come from a stored setting, so the index is checked before the array is read:
// option 3 gives 6, options -1 and 4 give 0. A limit of 0 filters out signets of quality 1 and up,
// while kind-13000 stacks still pass.
int32_t FenJiePanle::GetQuality(int32_t type) {
    CORV_HOTFIX_HOOK(int32_t, "__FenJiePanle__GetQuality_Int32_Int32__Delegate", nullptr, type);
    return type >= 0 && type < int32_t(std::size(kQualities)) ? kQualities[type] : 0;
}

// Same bounds rule as GetQuality: option 0 gives step 9, option 6 gives 15, option 7 gives 0.
int32_t FenJiePanle::GetStep(int32_t type) {
    CORV_HOTFIX_HOOK(int32_t, "__FenJiePanle__GetStep_Int32_Int32__Delegate", nullptr, type);
    return type >= 0 && type < int32_t(std::size(kSteps)) ? kSteps[type] : 0;
}

int32_t FenJiePanle::YieldOf(const BagItem& item) {
    CORV_HOTFIX_HOOK(int32_t, "__FenJiePanle__YieldOf_BagItem_Int32__Delegate", nullptr, &item);
    const T_base_item* row = item.ItemConfig;
    if (!row) return 0;
    // The count is ignored for a signet: effect value 50 yields 50. A kind-13000 stack with effect
    // value 5 and count 20 yields 100.
    if (row->TYPE == kSignetType) return row->EFFECT_VALUE;
    if (row->TYPE == kShengYuanItemType) return row->EFFECT_VALUE * item.Num;
    return 0;
}

// InitData reads and the two setters write through this one key, so both sides agree. With no role
// the key is the bare prefix, such as "poplefttype_".
std::string FenJiePanle::RoleKey(const char* prefix) {
    CORV_HOTFIX_HOOK(std::string, "__FenJiePanle__RoleKey_String_String__Delegate", nullptr, prefix);
    const RoleInfo* role = PlayerManager::characterInfo;
    return std::string(prefix) + (role ? role->fighterId : std::string());
}

void FenJiePanle::Start() {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__Start_Void__Delegate", this);
    // The text key follows the index, so a null entry leaves a gap without shifting the texts
    // after it.
    for (size_t i = 0; i < TextDes.size(); ++i)
        if (TextDes[i]) TextDes[i]->SetText(Text("textdes" + std::to_string(i)));
    if (HelpBtn) {
        engine::Ref<FenJiePanle> self(this);
        UIEventListener::Get(HelpBtn)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickHelp(go);
        };
    }
}

// Opening runs a full refill, so items tapped out last time are selected again if they still pass
// the limits. Hiding leaves the selection and its total as they are.
void FenJiePanle::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__ShowPad_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    if (isShow) InitData();
}

// Cells and options come first, because the setters below refill the cells at once. The searches
// run only while their lists are empty, so later openings reuse what was found and bind no
// handlers again.
void FenJiePanle::InitData() {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__InitData_Void__Delegate", this);
    if (AllEqpBag.empty() && AllEqpBagTrsf) AllEqpBag = AllEqpBagTrsf->gameObject()->GetComponentsInChildren<GuiBagItem>();
    engine::Ref<FenJiePanle> self(this);
    if (PopupListLeftBtns.empty())
        FindOptions(PopupListLeftBtnTrsf, "PopupListLeftBtnName", PopupListLeftBtns,
                    [self](engine::Ref<engine::GameObject> go) {
                        if (self) self->OnClickLeftPopupBtn(go);
                    });
    if (PopupListRightBtns.empty())
        FindOptions(PopupListRightBtnTrsf, "PopupListRightBtnName", PopupListRightBtns,
                    [self](engine::Ref<engine::GameObject> go) {
                        if (self) self->OnClickRightPopupBtn(go);
                    });
    // A stored text that is no number falls back to option 0, which means quality up to 3 here and
    // step up to 9 for the right list.
    const int32_t left = common::NumberFormat::ParseInt32(engine::Settings::GetString(RoleKey(kLeftKey))).value_or(0);
    const int32_t right = common::NumberFormat::ParseInt32(engine::Settings::GetString(RoleKey(kRightKey))).value_or(0);
    // This first refill still filters by the step limit from before, 0 on the first opening; the
    // right setter then refills with both limits in place.
    SetPopLeftNormalType(left);
    SetPopRightNormalType(right);
    SetBagItemData();
    SetShenYuanNum();
}

void FenJiePanle::SetPopLeftNormalType(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__SetPopLeftNormalType_Int32_Void__Delegate", this, type);
    _popListLeftCurType = type;
    // The limit must be set before UpdateBagData, which filters by it. The option itself is shown
    // and saved unchecked; an unknown one merely gets limit 0.
    _eqpListQuality = GetQuality(type);
    UpdateBagData();
    if (PopupListLeftNormalName) PopupListLeftNormalName->SetText(Text("PopupListLeftBtnName" + std::to_string(type)));
    engine::Settings::SetString(RoleKey(kLeftKey), std::to_string(type));
}

void FenJiePanle::SetPopRightNormalType(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__SetPopRightNormalType_Int32_Void__Delegate", this, type);
    _popListRightCurType = type;
    _eqpListStep = GetStep(type);
    // A new choice in either list selects afresh, so single items taken out before come back.
    UpdateBagData();
    if (PopupListRightNormalName) PopupListRightNormalName->SetText(Text("PopupListRightBtnName" + std::to_string(type)));
    engine::Settings::SetString(RoleKey(kRightKey), std::to_string(type));
}

namespace {

// Flips the list's open state: an open list plays its tween back and points its arrow the
// other way; a closed one plays forward with the arrow as drawn.
void TogglePopup(bool& open, const engine::Ref<TweenScale>& tween, const engine::Ref<UISprite>& arrow) {
    // The state flips even when the tween or the arrow is missing.
    const bool wasOpen = open;
    open = !open;
    if (wasOpen) {
        if (tween) tween->PlayReverse();
        if (arrow) arrow->SetFlip(UIBasicSprite::Flip::Vertically);
    } else {
        if (tween) tween->PlayForward();
        if (arrow) arrow->SetFlip(UIBasicSprite::Flip::Nothing);
    }
}

}  // namespace

void FenJiePanle::OnSelectLeftPopup() {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__OnSelectLeftPopup_Void__Delegate", this);
    TogglePopup(_leftOpenPoplist, PopupListLeftTween, PopupListLeftArr);
}

void FenJiePanle::OnSelectRightPopup() {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__OnSelectRightPopup_Void__Delegate", this);
    TogglePopup(_rightOpenPoplist, PopupListRightTween, PopupListRightArr);
}

void FenJiePanle::OnClickLeftPopupBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__OnClickLeftPopupBtn_GameObject_Void__Delegate", this, go);
    // The choice is applied first, then the toggle closes the open list. It is no plain close:
    // called on a closed list it would open it.
    SetPopLeftNormalType(OptionOf(go));
    OnSelectLeftPopup();
}

void FenJiePanle::OnClickRightPopupBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__OnClickRightPopupBtn_GameObject_Void__Delegate", this, go);
    SetPopRightNormalType(OptionOf(go));
    OnSelectRightPopup();
}

void FenJiePanle::UpdateBagData() {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__UpdateBagData_Void__Delegate", this);
    // The fill has to come first, as the label prints the total it computes.
    SetBagItemData();
    SetShenYuanNum();
}

// Walks the signet bag and gives each passing item the next cell. With limits 4 and 9, a signet of
// quality 4 in a suit of 9 stars is taken; one of quality 5 or of 10 stars is passed over.
// Kind-13000 stacks are taken without a limit check.
void FenJiePanle::SetBagItemData() {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__SetBagItemData_Void__Delegate", this);
    shengYuanNum = 0;
    _itemPlayerBackpackID.Clear();
    const auto* suits = LoadConfigManager::SuitContainer;
    engine::Ref<FenJiePanle> self(this);
    size_t next = 0;
    for (const auto& [bagId, item] : BagPacks::Instance().SignetBagItemPackIndexs) {
        // Items beyond the last cell stay out of the selection, so breakdown takes nothing the
        // player cannot see. With no cells found, nothing is selected.
        if (next >= AllEqpBag.size()) break;
        if (!item || !item->ItemConfig) continue;
        const T_base_item& row = *item->ItemConfig;
        if (row.TYPE == kSignetType) {
            // A signet without its suit row has no step to filter by: it is never offered, so a
            // table fault cannot destroy it.
            const T_base_suit* suit = suits ? suits->dict.Get(row.SUIT_ID) : nullptr;
            if (!suit) {
                engine::LogWarningF("signet {} (bag id {}): suit {} missing, not offered for breakdown", row.ITEM_ID,
                                    bagId, row.SUIT_ID);
                continue;
            }
            if (row.QUALITY > _eqpListQuality || suit->STARS > _eqpListStep) continue;
        } else if (row.TYPE != kShengYuanItemType) {
            continue;
        }
        // The position moves on even if this cell is missing; its item is then left out of both
        // selection and total.
        const engine::Ref<GuiBagItem>& cell = AllEqpBag[next++];
        if (!cell) continue;
        cell->SetValue(GuiBagItem::Value(item), false);
        cell->SetQualSprite(UIUtility::GetItemQualFuYinColorName(row.QUALITY), "");
        cell->SetBg(kCellBg, "");
        cell->SetOnClickAction([self](GuiBagItem& c) {
            if (self) self->OnClearItem(&c);
        }, true);
        // The yield is added only for a new id and OnClearItem subtracts it only for a removed
        // one, so a repeated id counts once both ways.
        if (_itemPlayerBackpackID.TryAdd(item->PlayerBackpackID, item->Num)) shengYuanNum += YieldOf(*item);
    }
    // Cells past the last filled one may still show items of the previous fill, which the scan in
    // OnClickFenJie would otherwise read.
    for (size_t i = next; i < AllEqpBag.size(); ++i)
        if (AllEqpBag[i]) EmptyCell(*AllEqpBag[i]);
}

void FenJiePanle::SetShenYuanNum() {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__SetShenYuanNum_Void__Delegate", this);
    if (ShenYuanNum) ShenYuanNum->SetText(std::to_string(shengYuanNum));
}

void FenJiePanle::OnClearItem(GuiBagItem* bagitem) {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__OnClearItem_GuiBagItem_Void__Delegate", this, bagitem);
    if (!bagitem) return;
    const BagItemPtr& item = bagitem->bagItem();
    // The item is read before EmptyCell replaces the cell's value. With a total of 150, taking out
    // a yield of 50 leaves 100; a tap on an empty cell changes nothing.
    if (item && item->ItemConfig && _itemPlayerBackpackID.Remove(item->PlayerBackpackID)) shengYuanNum -= YieldOf(*item);
    EmptyCell(*bagitem);
    SetShenYuanNum();
}

void FenJiePanle::OnClickFenJie() {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__OnClickFenJie_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (_itemPlayerBackpackID.empty()) {
        if (tips)
            tips->ShowPopTipMessage(Text("noItem"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    } else {
        bool high = false;
        // The better-than-worn test belongs to the cell, so the cells are scanned and not the id
        // map. Cells tapped empty no longer count.
        for (const engine::Ref<GuiBagItem>& cell : AllEqpBag)
            if (cell && cell->bagItem() && cell->bagItem()->ItemConfig && cell->IsHighEqp()) high = true;
        engine::Ref<FenJiePanle> self(this);
        // The selection as it stands when the player agrees.
        auto sure = [self] {
            if (!self) return;
            std::vector<std::pair<int32_t, int32_t>> ids;
            for (const auto& [id, num] : self->_itemPlayerBackpackID) ids.emplace_back(id, num);
            CServicesBuildEquip::SendFuYinDescompose(ids);
        };
        // The request leaves only through sure: without a tip manager, or if the player declines,
        // nothing is sent. The selection is not cleared here; the next refill replaces it.
        if (tips) tips->ShowDialogTip(Text(high ? "HighFenJieEnter" : "FenJieEnter"), sure, [] {}, false, false);
    }
    PlayButtonSound();
}

void FenJiePanle::OnClickHelp(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__OnClickHelp_GameObject_Void__Delegate", this, go);
    helpTip = common::GameTexts::Language("helptips", "FuYinFenJieHelp");
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(helpTip, false, engine::Vector3{});
    PlayButtonSound();
}

void FenJiePanle::OnClose() {
    CORV_HOTFIX_HOOK(void, "__FenJiePanle__OnClose_Void__Delegate", this);
    ShowPad(false);
}
