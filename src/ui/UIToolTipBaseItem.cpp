// The item tip's sections of a plain item and of a fashion: the plain item's top lines and
// property list, the description (with the pet help text of pet items), the price area, the
// fashion's attributes with level stars, its activation cost and its description.
#include <string>
#include <string_view>
#include <vector>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_zz.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/fashion.pb.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipServices.h"
#include "ui/tips/UIToolTipBase_lable.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"

namespace {

// Fills the tip's sections for plain items and fashions, from the top lines down to the
// description. Attribute texts are split into entries here; the plain item's list reads both
// pieces as numbers and skips bad entries, while the fashion's list shows the value piece as
// written. Role level, VIP level, item counts and pet facts come through the optional callbacks of
// TipServices, with a fallback for each. Rows are added through AddRow, and the cost rows are also
// kept in tmplist so that the next call can remove them. Pet items take their description from the
// pet tables once their grade is high enough.
constexpr std::string_view kRed = "[E74444]";
constexpr std::string_view kLightYellow = "[FFEDBE]";
constexpr std::string_view kGreen = "[68FF54]";
constexpr std::string_view kGold = "[FFCC26]";

std::string Tip(std::string_view key) { return common::GameTexts::Language("ToopTip", key); }

// Entries of an attribute text ("id,value;id,value"): the pieces of each entry.
std::vector<std::vector<std::string>> Entries(std::string_view pro) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& entry : config::SplitKeep(pro, ';')) {
        // Empty entries are dropped, so "1,100;2,50;" gives two entries and the closing ';' does
        // not add a third.
        if (entry.empty()) continue;
        out.push_back(config::SplitKeep(entry, ','));
    }
    return out;
}

// A property-list entry the tip can show: both numbers read. An attribute without a fighter
// property row still gets its row; the value rule then gives an empty text.
bool ReadEntry(const std::vector<std::string>& parts, int& id, int& value, std::string_view section) {
    // An entry with fewer than two pieces is skipped without a log line, unlike one whose pieces
    // are not numbers. Pieces after the second are ignored.
    if (parts.size() < 2) return false;
    const auto pid = common::NumberFormat::ParseInt32(parts[0]);
    const auto pvalue = common::NumberFormat::ParseInt32(parts[1]);
    if (!pid || !pvalue) {
        engine::LogWarningF("item tip {}: attribute entry '{},{}' is not two numbers, skipped", section, parts[0], parts[1]);
        return false;
    }
    // The outputs are written only once both numbers are known, so a false result leaves the
    // caller's values unchanged.
    id = *pid;
    value = *pvalue;
    return true;
}

// The full facts win over the single level callback. With neither set the level is 0, and any item
// with a level requirement then shows in red.
int RoleLevel() {
    const TipServices& s = TipServices::Get();
    if (s.roleFacts) return s.roleFacts().level;
    return s.roleLevel ? s.roleLevel() : 0;
}

int RoleVip() {
    const TipServices& s = TipServices::Get();
    if (s.roleFacts) return s.roleFacts().vip;
    return s.vipLevel ? s.vipLevel() : 0;
}

}  // namespace

void UIToolTipBase::SetItemTop(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetItemTop_BagItem_Void__Delegate", this, item);
    if (!item || !item->ItemConfig) return;
    const T_base_item& row = *item->ItemConfig;
    SetEqpMask(item->posType);
    // A kind without a name leaves the line blank, not a bare "类型：".
    const std::string kind = Tip("type_" + std::to_string(row.TYPE));
    if (PositionLabel) PositionLabel->SetText(kind.empty() ? std::string() : Tip("Position1") + kind);
    // A row without a level requirement leaves the label untouched, whereas the one type and sub
    // type pair tested below blanks it even though it has a level.
    if (row.LEVEL > 0 && uselevel) {
        if (row.TYPE == 13000 && row.SUB_TYPE == 13100) {
            uselevel->SetText("");
        } else {
            const std::string colour(RoleLevel() < row.LEVEL ? kRed : "");
            uselevel->SetText(colour + Tip("uselevel") + std::to_string(row.LEVEL));
        }
    }
    if (row.ITEM_TIMES >= 1) {
        const TipServices& s = TipServices::Get();
        // Without the callback the full ITEM_TIMES counts as what is left. The number is also
        // stored in the item's UseNum, so this display step changes the item that was passed in.
        const int n = s.itemUseNum ? s.itemUseNum(row.ITEM_ID) : row.ITEM_TIMES;
        item->UseNum = n;
        // The count turns red at 0 or below; 1 still shows in the label's own colour.
        if (useNum) useNum->SetText(std::string(n < 1 ? kRed : "") + Tip("useNum") + std::to_string(n));
        // The hint shows only while the role's VIP level is below VIP_LEVEL_ADD. The text is
        // blanked otherwise, so a hint from an earlier item does not stay.
        if (vipLimitTips)
            vipLimitTips->SetText(RoleVip() >= row.VIP_LEVEL_ADD
                                      ? std::string()
                                      : common::StringFormat::Format(Tip("LimitUseTips"), row.VIP_LEVEL_ADD,
                                                                     row.ITEM_ADD_TIMES));
    }
}

// Judges the tip's current item, not an argument. It needs a filled PRO text and one of the listed
// types; 13000 and 4000 count only with their one listed sub type.
bool UIToolTipBase::CheckCanShowItemPro() const {
    CORV_HOTFIX_HOOK(bool, "__UIToolTipBase__CheckCanShowItemPro_Boolean__Delegate", this);
    if (!_currentBagItem || !_currentBagItem->ItemConfig) return false;
    const T_base_item& row = *_currentBagItem->ItemConfig;
    if (row.PRO.empty()) return false;
    return row.TYPE == 9000 || row.TYPE == 12000 || row.TYPE == 21000 || (row.TYPE == 13000 && row.SUB_TYPE == 13018) ||
           (row.TYPE == 4000 && row.SUB_TYPE == 4008);
}

void UIToolTipBase::SetItemCenter(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetItemCenter_BagItem_Void__Delegate", this, item);
    // The check reads _currentBagItem while the rows below come from item, so the caller has to
    // pass the item the tip is showing.
    if (!CheckCanShowItemPro() || !item || !item->ItemConfig) return;
    // The heading goes in the second text column with the last argument true; the attribute rows
    // use the first and third columns with false.
    AddRow(CenterPanelScrollView, "", Tip("BaseAtt"), "", true);
    for (const auto& parts : Entries(item->ItemConfig->PRO)) {
        int id = 0, value = 0;
        // One bad entry is skipped and the rest of the list still shows.
        if (!ReadEntry(parts, id, value, "property list")) continue;
        AddRow(CenterPanelScrollView, UIUtility::GetAttName(id), "", UIUtility::GetAttStrByKey(id, float(value)), false);
    }
}

// Plain items show their ItemDesc text in gold. Items of sub type 1801 start from the same text
// but may replace it with pet help, and they get no gold prefix. An empty result returns before
// the label is switched on.
void UIToolTipBase::SetTips(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetTips_BagItem_Void__Delegate", this, item);
    if (!item || !item->ItemConfig || !BotoomTips) return;
    const std::string itemDesc = common::GameTexts::Language("ItemDesc", std::to_string(item->ItemId));
    if (item->ItemConfig->SUB_TYPE != 1801) {
        if (itemDesc.empty()) return;
        BotoomTips->gameObject()->SetActive(true);
        BotoomTips->SetText(std::string(kGold) + ExtensionMethods::HtmlToQorxLabel(itemDesc));
        return;
    }
    std::string desc = itemDesc;
    const TipServices& s = TipServices::Get();
    const std::optional<TipServices::PetFacts> pet = s.petInfo ? s.petInfo(item->PetId) : std::nullopt;
    if (pet) {
        // A known pet uses its real grade and ZzLevel. Grades up to 3 keep the item's own
        // description.
        if (pet->Grade >= 4) desc = GetPetHelpDesc(pet->PetBaseId, pet->ZzLevel);
    } else if (const auto* orders = LoadConfigManager::PetOrderContainer) {
        for (const T_base_pet_order& order : orders->list) {
            if (order.STYLE != item->ItemConfig->STYLE) continue;
            // With no pet facts the first order row of the same STYLE stands in. The limit is the
            // same as above, since "over 3" and "at least 4" agree for whole numbers, and ZzLevel
            // is taken as 0.
            if (order.EQUAL_ORDER > 3) desc = GetPetHelpDesc(order.PET_BASE_ID, 0);
            break;
        }
    }
    if (desc.empty()) return;
    BotoomTips->gameObject()->SetActive(true);
    BotoomTips->SetText(ExtensionMethods::HtmlToQorxLabel(desc));
}

// Walks the pet's rows once to find two of them: the row at the given level for the "current" line
// and the last row for the "max" line. Both are turned into text by GetPetDesc, which also copes
// with a null row.
std::string UIToolTipBase::GetPetHelpDesc(int baseId, int zzLevel) const {
    CORV_HOTFIX_HOOK(std::string, "__UIToolTipBase__GetPetHelpDesc_Int32_Int32_String__Delegate", this, baseId,
                     zzLevel);
    const T_base_pet_zz* cur = nullptr;
    const T_base_pet_zz* best = nullptr;
    if (const auto* zz = LoadConfigManager::PetZzContainer)
        for (const T_base_pet_zz& row : zz->list) {
            if (row.PET_BASE_ID != baseId) continue;
            // Overwritten on each match, so it ends at the pet's last row in list order. Levels 0,
            // 1, 2 with zzLevel 1 give cur = 1 and best = 2; the table must therefore list the
            // highest row of a pet last.
            best = &row;
            if (row.ZZ_LEVEL == zzLevel) cur = &row;
        }
    // Stays 0 when there is no current row or no help row with its HELP_SUBTYPE, and the map name
    // is then looked up under "0".
    int mapType = 0;
    if (cur)
        if (const auto* help = LoadConfigManager::PetHelpContainer)
            for (const T_base_pet_help& row : help->list)
                if (row.SUB_TYPE == cur->HELP_SUBTYPE) {
                    mapType = row.TYPE;
                    break;
                }
    // The name comes from the current row's help type and is used in both lines, the max line
    // included.
    const std::string mapName = common::GameTexts::Language("PetHelpInstance", std::to_string(mapType));
    return common::GameTexts::Language("PetHelp", "CurPetAtt") + GetPetDesc(cur, baseId, mapName) + "\n" +
           common::GameTexts::Language("PetHelp", "MaxPetAtt") + GetPetDesc(best, baseId, mapName);
}

std::string UIToolTipBase::GetPetDesc(const T_base_pet_zz* cur, int baseId, const std::string& mapName) {
    CORV_HOTFIX_HOOK(std::string, "__UIToolTipBase__GetPetDesc_T_base_pet_zz_Int32_String_String__Delegate", nullptr,
                     cur, baseId, mapName);
    const std::string notOpen = common::GameTexts::Language("PetHelp", "NotOpen");
    if (!cur) return notOpen;
    const UIUtility::AttMap props = UIUtility::GetAtt(cur->HELP_PRO);
    std::vector<std::string> args;
    // One attribute gives "name+value". Any other count, an empty text among them, falls back to
    // the rate and value columns.
    if (props.size() == 1) {
        const auto& [id, v] = *props.begin();
        // The cast to int drops the fraction before formatting, so 12.9 is shown from 12.
        args.push_back(UIUtility::GetAttName(id) + "+" + UIUtility::GetAttStrByKey(id, float(int(v))));
    } else {
        // HELP_RATE is in tenths of a percent: 125 becomes "12.5%". Below 1 there is nothing to
        // show and the "not open" text is returned.
        if (cur->HELP_RATE < 1) return notOpen;
        args.push_back(common::NumberFormat::Format(double(cur->HELP_RATE) / 10.0, "###0.#") + "%");
        if (cur->HELP_VALUE >= 1) args.push_back(std::to_string(cur->HELP_VALUE));
    }
    std::string body = common::GameTexts::Language("PetHelp", std::to_string(baseId));
    // Arguments go in one per call, each into the result of the call before. The order in args,
    // rate first and then the optional value, must match the order in the pet's text.
    for (const std::string& a : args) body = DebugTrace::Printf(body, a);
    const std::string text = DebugTrace::Printf(common::GameTexts::Language("PetHelp", "MapDesc"), mapName) + body;
    return text.empty() ? notOpen : text;
}

// Hides the gold icon and empties both labels, so nothing of an earlier price remains; no price is
// written here.
void UIToolTipBase::SetItemPrice() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetItemPrice_Void__Delegate", this);
    if (GoldIcon) GoldIcon->SetActive(false);
    if (SaleLabel) SaleLabel->SetText("");
    if (PriceLabel) PriceLabel->SetText("");
}

void UIToolTipBase::SetFashionCenterPanel(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetFashionCenterPanel_BagItem_Void__Delegate", this, item);
    if (!item || !item->fashionConfig || item->fashionConfig->PRO.empty()) return;
    const T_base_fashion& fashion = *item->fashionConfig;
    // A fashion without data of its own counts as level 0: the bonus is looked up for level 0 and
    // all stars are grey.
    const int level = item->fashionData ? item->fashionData->level() : 0;
    AddRow(CenterPanelScrollView, Tip("BaseAtt"), "", "", false);
    // Built once and shown beside every attribute. The uplevel key joins id and level, so fashion
    // 12 at level 3 reads "12_3", and a MULTI_PRO of 125 becomes 12.5%. Without a table or row the
    // column stays empty.
    std::string bonus;
    if (const auto* up = LoadConfigManager::FashionUplevelContainer)
        if (const auto* row = up->dict.Get(std::to_string(fashion.ID) + "_" + std::to_string(level)))
            bonus = common::NumberFormat::ToString(double(row->MULTI_PRO) / 10.0) + "%";
    // The value column shows the entry's text as the table writes it: nothing here is read as a number.
    for (const auto& parts : Entries(fashion.PRO)) {
        if (parts.size() < 2) continue;
        AddRow(CenterPanelScrollView, common::GameTexts::Language("AttName", parts[0]), parts[1], bonus, false);
        if (!stars) continue;
        engine::Transform& grid = *stars->transform();
        for (int i = 0; i < grid.childCount(); ++i) {
            engine::Ref<engine::GameObject> star = grid.GetChild(i)->gameObject();
            // The child at index 6, the seventh, is hidden. The others are lit by index below
            // level, so level 3 colours children 0 to 2 and greys the rest.
            if (i == 6) star->SetActive(false);
            if (auto sprite = star->GetComponent<UISprite>()) sprite->SetGray(i >= level);
        }
    }
}

void UIToolTipBase::SetFashionBottom(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetFashionBottom_BagItem_Void__Delegate", this, item);
    if (CenterPanelScrollView)
        if (auto panel = CenterPanelScrollView->gameObject()->GetComponent<UIPanel>()) {
            engine::Vector4 r = panel->baseClipRegion();
            // Only w is replaced; the region is read, changed and set back so that its other parts
            // keep their values.
            r.w = 300;
            panel->SetBaseClipRegion(r);
        }
    SetLeftTime(item);
    SetNeedItem(item);
    if (item && item->fashionConfig) SetFashionTips(item->fashionConfig->DESC);
}

void UIToolTipBase::SetNeedItem(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetNeedItem_BagItem_Void__Delegate", this, item);
    // Old cost rows go first, ahead of every early return, so a fashion without a cost does not
    // keep the rows of the one before. Clearing the list afterwards drops the references to the
    // destroyed rows.
    for (auto& row : tmplist)
        if (row) engine::DestroyImmediate(engine::Ref<engine::Object>(row->gameObject()));
    tmplist.clear();
    if (!item || !item->fashionConfig || item->fashionConfig->COST_ITEM.empty() || !BottomObg) return;
    const std::vector<std::string> cost = config::SplitKeep(item->fashionConfig->COST_ITEM, ',');
    // The cost is read as "item,count", for example "1001,5". Fewer than two pieces leaves both
    // values empty and ends in the warning below, as a piece that is not a number does.
    const auto itemId = cost.size() >= 2 ? common::NumberFormat::ParseInt32(cost[0]) : std::nullopt;
    const auto count = cost.size() >= 2 ? common::NumberFormat::ParseInt32(cost[1]) : std::nullopt;
    if (!itemId || !count) {
        engine::LogWarningF("item tip: fashion {} cost '{}' is not an item and a count, no cost rows",
                            item->fashionConfig->ID, item->fashionConfig->COST_ITEM);
        return;
    }
    const TipServices& s = TipServices::Get();
    // Without the callback the player counts as owning none. Holding 3 of 5 gives a red "(3/5)",
    // and holding exactly 5 is already green.
    const int64_t have = s.itemCount ? s.itemCount(*itemId) : 0;
    const std::string name = common::GameTexts::Language("ItemName", std::to_string(*itemId));
    const std::string lines[] = {
        std::string(kLightYellow) + Tip("jihuo"),
        std::string(have >= *count ? kGreen : kRed) + name + "(" + std::to_string(have) + "/" + std::to_string(*count) + ")",
    };
    for (int i = 0; i < 2; ++i) {
        auto row = AddRow(BottomObg->transform(), lines[i], "", "", false);
        if (!row) return;
        // The two rows are named "1" and "2", heading first, and are remembered in tmplist for
        // removal by the next call.
        row->gameObject()->SetName(std::to_string(i + 1));
        tmplist.push_back(row);
    }
}

void UIToolTipBase::SetFashionTips(const std::string& desc) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetFashionTips_String_Void__Delegate", this, desc);
    if (desc.empty() || !BotoomTips) return;
    BotoomTips->gameObject()->SetActive(true);
    BotoomTips->SetText(std::string(kGold) + ExtensionMethods::HtmlToQorxLabel(desc));
}
