// The item tip's header: the icon cell with the strengthen mark, the coloured title with the
// forge level, the worn marker and the equipment lines (slot, level, class, transfer level).
#include <string>
#include <string_view>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_item.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "items/ItemLinks.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipServices.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITextLayout.h"

namespace {

// Fills the top part of the item tip from the current item, its config row and facts about the
// player. The small helpers below wrap the optional callbacks in ItemLinks and TipServices, so an
// unset callback gives a zero or empty answer and not a call on nothing. Levels come from one of
// two sources: the local player's slots, or the slots of the player being looked at. The methods
// choose between them by the ismine flag, with extra tests of their own. Missing items, config
// rows or labels make a step do nothing.
constexpr std::string_view kWhite = "[FFFFFF]";
constexpr std::string_view kRed = "[E74444]";

std::string Tip(std::string_view key) { return common::GameTexts::Language("ToopTip", key); }

// Prefers the full facts. With just the level callback set, career and the other fields keep the
// defaults of RoleFacts, so the career checks in SetTopEquip then compare against those defaults.
TipServices::RoleFacts Role() {
    const TipServices& s = TipServices::Get();
    if (s.roleFacts) return s.roleFacts();
    TipServices::RoleFacts r;
    r.level = s.roleLevel ? s.roleLevel() : 0;
    return r;
}

// The forge and strengthen levels of the local player's slot (zeros when none).
TipServices::SlotLevels OwnSlot(int svrPos) {
    const ItemLinks& links = ItemLinks::Get();
    // Without the callback the braces give a zeroed pair, which callers read as "no level to
    // show".
    if (!links.posInfo) return {};
    const Com::Message::playerPosInfoMsg info = links.posInfo(svrPos);
    return {info.level(), info.stronglevel()};
}

// Slot number for a sub type in the common equipment set; SuitSlot asks the suit set instead. Both
// give 0 when their callback is unset, and callers pass that 0 on as a slot number without a
// check.
int CommonSlot(int subType) {
    const ItemLinks& links = ItemLinks::Get();
    return links.equipSvrPos ? links.equipSvrPos(subType) : 0;
}
int SuitSlot(int subType) {
    const ItemLinks& links = ItemLinks::Get();
    return links.suitEquipSvrPos ? links.suitEquipSvrPos(subType) : 0;
}

// An empty optional means there is no looked-at player to read. That differs from a map without
// the wanted slot, which callers treat as level 0.
std::optional<TipServices::SlotLevelMap> LookedAt() {
    const TipServices& s = TipServices::Get();
    return s.lookedAtSlots ? s.lookedAtSlots() : std::nullopt;
}

}  // namespace

void UIToolTipBase::SetBagItem(bool ismine) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetBagItem_Boolean_Void__Delegate", this, ismine);
    if (!MainGuiBagItem || !_currentBagItem) return;
    // The cell gets its item before the strengthen mark is set further down, because
    // SetEquipBagItemStrongLevel returns at once on a cell whose bagItem() is null.
    MainGuiBagItem->SetValue(_currentBagItem, false);
    MainGuiBagItem->SetOnClickAction([](GuiBagItem&) {}, true);  // touching the icon does nothing
    MainGuiBagItem->SetSpecialNum("", false, true, false);
    const bool signet = _currentBagItem->ItemConfig && _currentBagItem->ItemConfig->TYPE == 11000;
    MainGuiBagItem->SetBg(signet ? "icon底" : "物品框", "");
    SetEquipBagItemStrongLevel(MainGuiBagItem.get(), _currentBagItem, ismine);
}

// Works on the cell passed in and not on the tip's own state. It clears the mark first and sets it
// again only for TYPE 6000 items that sit on a body or in the look-info view and have a non-zero
// level.
void UIToolTipBase::SetEquipBagItemStrongLevel(GuiBagItem* cell, const BagItemPtr& bagItem, bool bmine) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetEquipBagItemStrongLevel_GuiBagItem_BagItem_Boolean_Void__Delegate",
                     nullptr, cell, bagItem, bmine);
    if (!cell || !cell->bagItem() || !bagItem) return;
    const std::optional<TipServices::SlotLevelMap> looked = LookedAt();
    GUIManager* gui = GUIManager::Instance();
    const engine::Ref<PadBase> look = gui ? gui->_pad_lookinfo : engine::Ref<PadBase>();
    // The looked-at player's levels count only if the caller passed false, looked-at slots exist
    // and the look-info panel is open. In the other cases bmine becomes true: with the panel
    // closed, for example, false turns into true and the local player's slot is read.
    if (looked && look) bmine = bmine || !look->IsShow();
    else bmine = true;
    // Clearing comes before the early returns below, so a reused cell cannot keep the mark of the
    // item it showed earlier.
    cell->SetEquipStrongerLevel(0);
    const T_base_item* row = bagItem->ItemConfig;
    if (!row || row->TYPE != 6000) return;
    if (bagItem->posType != PositionType::Body && bagItem->posType != PositionType::LookInfo) return;
    const int s = CommonSlot(row->SUB_TYPE);
    int strong = 0;
    if (bmine) {
        strong = OwnSlot(s).StrongLevel;
    } else if (looked) {
        // A slot missing from the map leaves strong at 0, and the cell then stays without a mark.
        if (auto it = looked->find(s); it != looked->end()) strong = it->second.StrongLevel;
    }
    if (strong == 0) return;
    cell->SetEquipStrongerLevel(strong);
}

// Builds the text in a fixed order: quality colour, name, forge level, ids on non-mobile devices,
// then the strengthen level of TYPE 750 items.
void UIToolTipBase::SetTitle(bool ismine) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetTitle_Boolean_Void__Delegate", this, ismine);
    if (!_currentBagItem || !_currentBagItem->ItemConfig || !TitleNameLabel) return;
    const T_base_item& row = *_currentBagItem->ItemConfig;
    std::string name = common::GameTexts::Language("ItemName", std::to_string(row.ITEM_ID));
    if (row.TYPE == 6000) {
        const int s = CommonSlot(row.SUB_TYPE);
        int level = 0;
        if (ismine) {
            const ItemLinks& links = ItemLinks::Get();
            // For the player's own items the slot level is added only when this very item, found
            // by its backpack id, is worn. An unworn item of the same sub type must not show the
            // level of the slot.
            const bool worn = links.isWorn && links.isWorn(_currentBagItem->PlayerBackpackID);
            if (worn) level = OwnSlot(s).Level;
        } else if (const auto looked = LookedAt()) {
            if (auto it = looked->find(s); it != looked->end()) level = it->second.Level;
        }
        // A level of 3 adds two spaces, "3" and the level word; level 0 adds nothing.
        if (level > 0) name += "  " + std::to_string(level) + common::GameTexts::Language("common", "level");
    }
    std::string title = UIUtility::GetItemTipsColorbyQual(row.QUALITY) + name;
    // Off mobile devices both ids follow the name without a gap, so item 1001 with backpack id 55
    // ends in "id:1001bid:55".
    if (!engine::Device::IsMobile())
        title += "id:" + std::to_string(row.ITEM_ID) + "bid:" + std::to_string(_currentBagItem->PlayerBackpackID);
    // TYPE 750 reads the suit slot, not the common one used above. A strengthen level of 4 appends
    // " + 4", and 0 leaves the title as it is.
    if (row.TYPE == 750)
        if (const int strong = OwnSlot(SuitSlot(row.SUB_TYPE)).StrongLevel; strong != 0)
            title += " + " + std::to_string(strong);
    TitleNameLabel->SetText(title);
}

void UIToolTipBase::SetEqpMask(PositionType type) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetEqpMask_PositionType_Void__Delegate", this, type);
    if (IsEqpObj) IsEqpObj->SetActive(type == PositionType::Body);
}

// TYPE 750 and 11000 are looked up in the suit set, other types in the common set. A null item or
// a missing config row gives 0, the same value as an unset callback.
int UIToolTipBase::GetEqpPosBySubType(const BagItemPtr& bagitem) {
    CORV_HOTFIX_HOOK(int, "__UIToolTipBase__GetEqpPosBySubType_BagItem_Int32__Delegate", nullptr, bagitem);
    if (!bagitem || !bagitem->ItemConfig) return 0;
    const T_base_item& row = *bagitem->ItemConfig;
    return row.TYPE == 750 || row.TYPE == 11000 ? SuitSlot(row.SUB_TYPE) : CommonSlot(row.SUB_TYPE);
}

void UIToolTipBase::SetTopEquip(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetTopEquip_BagItem_Void__Delegate", this, item);
    if (!item || !item->ItemConfig) return;
    const T_base_item& row = *item->ItemConfig;
    const TipServices::RoleFacts role = Role();
    SetEqpMask(item->posType);
    // A slot without a name of its own leaves the line blank, not a bare "部位：".
    const std::string slot = ExtensionMethods::GetTypeName(row.SUB_TYPE);
    if (PositionLabel) PositionLabel->SetText(slot == Tip("Position") ? std::string() : std::string(kWhite) + slot);
    // Red only while the role is below the required level: with LEVEL 80, a role of 79 gets red
    // and a role of 80 gets no colour tag, so the label keeps its own colour. The pet level and
    // transfer lines reuse this prefix.
    const std::string levelColour(role.level < row.LEVEL ? kRed : "");
    // Sub type 1801 shows the pet's own grade and level in place of the slot name and the row's
    // LEVEL. Without pet facts the slot text set above stays and the level label is not written.
    if (row.SUB_TYPE == 1801) {
        const TipServices& s = TipServices::Get();
        if (const auto pet = s.petInfo ? s.petInfo(item->PetId) : std::nullopt) {
            if (PositionLabel)
                PositionLabel->SetText(std::string(kWhite) + DebugTrace::Printf(Tip("PetGrade"), std::to_string(pet->Grade)));
            if (TopLevelLabel) TopLevelLabel->SetText(levelColour + std::to_string(pet->Level) + Tip("level"));
            if (pet->StarLevel > 0 && stars) {
                stars->gameObject()->SetActive(true);
                engine::Transform& grid = *stars->transform();
                for (int i = 0; i < grid.childCount(); ++i) {
                    engine::Ref<engine::GameObject> star = grid.GetChild(i)->gameObject();
                    // Child order decides the stars: with StarLevel 3, children 0 to 2 are
                    // switched on and coloured, while the rest turn grey but are not hidden.
                    const bool lit = i < pet->StarLevel;
                    if (lit) star->SetActive(true);
                    if (auto sprite = star->GetComponent<UISprite>()) sprite->SetGray(!lit);
                }
            }
        }
    } else if (TopLevelLabel) {
        TopLevelLabel->SetText(levelColour + std::to_string(row.LEVEL) + Tip("level"));
    }
    if (TopCarrerLabel) {
        // A row with ZZ_CAREER below 1 is checked by its plain career, where 0 fits everyone and
        // is never red. From 1 upwards ZZ_CAREER alone decides, and it must match exactly.
        if (row.ZZ_CAREER < 1) {
            const bool red = row.CAREER != 0 && row.CAREER != role.career;
            TopCarrerLabel->SetText(std::string(red ? kRed : kWhite) + ExtensionMethods::GetCareer(row.CAREER));
        } else {
            const bool red = row.ZZ_CAREER != role.zzCareer;
            TopCarrerLabel->SetText(std::string(red ? kRed : kWhite) + ExtensionMethods::GetZzCareer(row.ZZ_CAREER));
        }
    }
    if (row.ZZ_LEVEL >= 1 && TopzzLevelLabel)
        TopzzLevelLabel->SetText(levelColour + common::GameTexts::Language("common", "Number" + std::to_string(row.ZZ_LEVEL)) +
                                 common::GameTexts::Language("transfer", "transfer"));
}

void UIToolTipBase::SetStrongerLevelColor(UILabel* label, int32_t level) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetStrongerLevelColor_UILabel_Int32_Void__Delegate", nullptr, label, level);
    if (!label) return;
    struct Band {
        int32_t from, to;
        const char* text;
        const char* outline;
    };
    // Both ends of a band are included, and the bands run without gaps from 1 up to INT32_MAX.
    // Level 9 falls in 8 to 9 and level 10 has a band of its own; a new band must keep the ranges
    // joined, or levels in the gap turn white.
    static constexpr Band kBands[] = {{1, 4, "9cff82", "254030"},   {5, 7, "7ac2ff", "002e73"},
                                      {8, 9, "c586ff", "46176f"},   {10, 10, "ffa32c", "672400"},
                                      {11, 11, "ff2c2c", "580a0a"}, {12, INT32_MAX, "ff56f1", "610a58"}};
    // Every level gets the outline; no strengthen at all is white on white.
    label->SetEffectStyle(UILabel::Effect::Outline8);
    label->SetEffectDistance(engine::Vector2(1.5f, 1.5f));
    // White is set before the search, so level 0 or a negative level, which no band matches, also
    // replaces colours left on a reused label.
    label->SetColor(engine::Color::white());
    label->SetEffectColor(engine::Color::white());
    for (const Band& b : kBands)
        if (level >= b.from && level <= b.to) {
            label->SetColor(UITextLayout::ParseColor24(b.text));
            label->SetEffectColor(UITextLayout::ParseColor24(b.outline));
            return;
        }
}
