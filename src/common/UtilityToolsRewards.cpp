// Reward grids of UtilityTools.
#include <string>

#include <vector>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/ItemServices.h"
#include "common/RewardCell.h"
#include "common/UtilityTools.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "hotfix/Hook.h"
#include "uikit/UIGrid.h"

namespace {

constexpr std::string_view kFontC17 = "[E74444]";  // not enough
constexpr std::string_view kFontC7 = "[198F4E]";   // enough

// Splits at each sep and keeps empty pieces: "3,,5" gives "3", "" and "5", and "a;" gives "a" and
// "". Even an empty text gives one empty piece, so the result has at least one element and callers
// may take front() without a check.
std::vector<std::string> Cut(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t c = s.find(sep, start);
        out.emplace_back(s.substr(start, c == std::string_view::npos ? std::string_view::npos : c - start));
        if (c == std::string_view::npos) return out;
        start = c + 1;
    }
}

// Splits a reward text into its semicolon-separated entries and filters them by kind, the number
// in the first comma field. Order is kept and the surviving entries stay unparsed; MakeItem gets
// their fields later. dropQuick removes kinds 15 and 16, and kind 10 survives only for a role
// whose CAREER is 2.
std::vector<std::string> KeptEntries(std::string_view res, bool dropQuick) {
    std::optional<common::ItemServices::RoleFacts> me = common::ItemServices::Role();
    // The role is looked up once for the whole list. With no role known, kind 10 entries are
    // dropped as well.
    bool career2 = me && me->CAREER == 2;
    std::vector<std::string> kept;
    for (std::string& e : Cut(res, ';')) {
        int32_t kind = ExtensionMethods::ToInt(Cut(e, ',').front());
        if (dropQuick && (kind == 16 || kind == 15)) continue;
        if (kind == 10 && !career2) continue;
        kept.push_back(std::move(e));
    }
    return kept;
}

// Falls back to plain digits when no short form is installed, so a count still shows.
std::string ShortNum(int64_t n) {
    const auto& s = RewardCell::services();
    return s.shortNum ? s.shortNum(n) : std::to_string(n);
}

// Turns the comma fields of one entry into an item. With no maker installed it logs a warning on
// each call and returns nothing; the callers then skip filling that cell.
std::optional<RewardItem> MakeItem(const std::vector<std::string>& fields, bool needsex) {
    const auto& s = RewardCell::services();
    if (!s.makeItem) {
        engine::LogWarning("reward grid: no item maker installed");
        return std::nullopt;
    }
    return s.makeItem(fields, needsex);
}

// Returns the first component that is a RewardCell or derives from it, or nullptr for a null
// object or one without such a component.
RewardCell* CellOf(const engine::Ref<engine::GameObject>& go) {
    if (!go) return nullptr;
    for (engine::Component* c : go->components())
        if (auto* cell = dynamic_cast<RewardCell*>(c)) return cell;
    return nullptr;
}

// Takes the child objects in transform order; that index is what pairs a child with its reward.
// The grid must not be null, which the callers check first.
std::vector<engine::Ref<engine::GameObject>> Children(const engine::Ref<UIGrid>& grid) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (engine::Transform* t : grid->transform()->children()) out.push_back(t->gameObject());
    return out;
}

// The views only borrow their characters, so the texts must live until FillTexts returns. An empty
// shodownname means no name text, and an empty colour selects the default in OwnedOverNeeded.
struct TextRules {
    bool shownum = false, HaveNum = false;
    std::string_view shodownname, redcol, greencol;
    bool ownedShort = false;  // the bag count in short form too
};

// Sets the number, name and owned texts of a cell. Both callers run it right after ShowRewardItem,
// with the same item.
void FillTexts(RewardCell& cell, const RewardItem& item, const TextRules& r) {
    bool shownum = r.shownum, HaveNum = r.HaveNum;
    std::string_view shodownname = r.shodownname;
    cell.SetNumText(shownum && item.count > 0 ? ShortNum(item.count) : std::string());
    // shodownname is both the switch and the prefix: when not empty, it goes directly in front of
    // the item's name.
    if (!shodownname.empty())
        cell.SetNameText(std::string(shodownname) + common::GameTexts::Language("ItemName", std::to_string(item.id)));
    else
        cell.SetNameText(std::nullopt);
    if (!HaveNum) {
        cell.SetOwnedText(std::nullopt);
        return;
    }
    // Without a positive needed count there is nothing to compare, so the owned text is not
    // touched.
    if (item.count <= 0) return;
    int64_t owned = 0;
    std::string ownedText;
    // Currency is compared with the role's gold, or 0 without a role, and is written in short
    // form. Other items use the bag count, or 0 without a bag service, in full digits unless
    // ownedShort is set.
    if (item.currency) {
        std::optional<common::ItemServices::RoleFacts> me = common::ItemServices::Role();
        owned = me ? me->gold : 0;
        ownedText = ShortNum(owned);
    } else {
        const auto& s = RewardCell::services();
        owned = s.bagCount ? s.bagCount(item.id) : 0;
        ownedText = r.ownedShort ? ShortNum(owned) : std::to_string(owned);
    }
    cell.SetOwnedText(UtilityTools::OwnedOverNeeded(owned, ownedText, item.count, r.redcol, r.greencol));
}

// Shared body of the two overloads that take a reward text and no list. The grid's own children
// serve as the cells: with three kept entries and one child, two clones are added; with five
// children, the last two are hidden.
void FillFromText(engine::Ref<engine::GameObject> TempBagItem, std::string_view res, engine::Ref<UIGrid> grid,
                  bool shownum, bool HaveNum, std::string_view shodownname, bool needsex) {
    // An empty text leaves the grid as it is: no child is hidden and no layout runs.
    if (res.empty() || !grid) return;
    std::vector<std::string> kept = KeptEntries(res, true);
    // Without a template the grid cannot grow, and entries beyond its children are not shown.
    if (TempBagItem)
        for (int n = grid->transform()->childCount(); n < int(kept.size()); ++n)
            engine::Instantiate(TempBagItem, grid->transform(), false);
    // Collected after the cloning, so that new children are filled too.
    std::vector<engine::Ref<engine::GameObject>> children = Children(grid);
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Ref<engine::GameObject>& child = children[i];
        // Surplus children are hidden rather than destroyed, so a later, longer reward can use
        // them again.
        if (i >= kept.size()) {
            child->SetActive(false);
            continue;
        }
        child->SetActive(true);
        RewardCell* cell = CellOf(child);
        std::optional<RewardItem> item = MakeItem(Cut(kept[i], ','), needsex);
        if (!cell || !item) continue;  // the cell keeps what it showed
        // Cleared before the item goes to the cell, so that ShowRewardItem gets it as false.
        item->quickToBuy = false;
        cell->ShowRewardItem(*item);
        FillTexts(*cell, *item, TextRules{shownum, HaveNum, shodownname, {}, {}, false});
    }
    // Layout comes last, once it is settled which children are active.
    grid->Reposition();
}

}  // namespace

// Builds the "owned/needed" text behind a colour tag. The choice compares the raw numbers, not
// ownedText, and an equal count is enough: with empty colours, 3 of 5 starts with [E74444] and 5
// of 5 with [198F4E]. A custom colour must be a complete tag like these, because it is put in
// front unchanged.
std::string UtilityTools::OwnedOverNeeded(int64_t owned, std::string_view ownedText, int64_t needed,
                                          std::string_view redcol, std::string_view greencol) {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__OwnedOverNeeded_Int64_String_Int64_String_String_String__Delegate",
                     nullptr, owned, ownedText, needed, redcol, greencol);
    std::string_view colour = owned < needed ? (redcol.empty() ? kFontC17 : redcol) : (greencol.empty() ? kFontC7 : greencol);
    return std::string(colour) + std::string(ownedText) + "/" + ShortNum(needed);
}

void UtilityTools::AddRewardToGrid(engine::Ref<engine::GameObject> TempBagItem, std::string_view res,
                                   engine::Ref<UIGrid> grid, bool shownum, bool HaveNum, std::string_view shodownname,
                                   bool needsex) {
    CORV_HOTFIX_HOOK(
        void, "__UtilityTools__AddRewardToGrid_GameObject_String_UIGrid_Boolean_Boolean_String_Boolean_Void__Delegate",
        nullptr, TempBagItem, res, grid, shownum, HaveNum, shodownname, needsex);
    FillFromText(TempBagItem, res, grid, shownum, HaveNum, shodownname, needsex);
}

// Passes no template, so only children already in the grid are filled.
void UtilityTools::AddRewardToGrid(std::string_view res, engine::Ref<UIGrid> grid, bool shownum, bool HaveNum,
                                   std::string_view shodownname, bool needsex) {
    CORV_HOTFIX_HOOK(void,
                     "__UtilityTools__AddRewardToGrid_String_UIGrid_Boolean_Boolean_String_Boolean_Void__Delegate",
                     nullptr, res, grid, shownum, HaveNum, shodownname, needsex);
    FillFromText({}, res, grid, shownum, HaveNum, shodownname, needsex);
}

// Keeps its cells in the caller's list instead of reading the grid's children. The list grows to
// the number of entries and is never shortened; surplus objects are hidden. Number, name and owned
// texts are not set here.
void UtilityTools::AddRewardToGrid(engine::Ref<engine::GameObject> TempBagItem, std::string_view res,
                                   engine::Ref<UIGrid> grid, std::vector<engine::Ref<engine::GameObject>>& list) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__AddRewardToGrid_GameObject_String_UIGrid_List_Void__Delegate", nullptr,
                     TempBagItem, res, grid, list);
    if (!grid) return;
    // Kinds 15 and 16 stay in, unlike in FillFromText.
    std::vector<std::string> kept = KeptEntries(res, false);
    while (list.size() < kept.size() && TempBagItem) list.push_back(engine::Instantiate(TempBagItem, grid->transform(), false));
    for (size_t i = 0; i < list.size(); ++i) {
        // An empty slot still uses up its index, so the entry with that index is not shown.
        if (!list[i]) continue;
        if (i >= kept.size()) {
            list[i]->SetActive(false);
            continue;
        }
        RewardCell* cell = CellOf(list[i]);
        std::optional<RewardItem> item = MakeItem(Cut(kept[i], ','), false);
        if (!cell || !item) continue;
        item->quickToBuy = false;
        cell->ShowRewardItem(*item);
        // Activated only after filling, so an object without a cell or an item keeps its earlier
        // active state.
        list[i]->SetActive(true);
    }
    grid->Reposition();
}

// Works on ready-made items and the grid's children. Here quickToBuy is passed on as it came, the
// bag count is in short form, and the caller may choose both colours.
void UtilityTools::AddRewardToGrid(engine::Ref<engine::GameObject> TempBagItem, std::span<const std::optional<RewardItem>> res,
                                   engine::Ref<UIGrid> grid, bool shownum, bool HaveNum, std::string_view shodownname,
                                   std::string_view redcol, std::string_view greencol,
                                   std::function<void(RewardCell&)> ClickEvent) {
    CORV_HOTFIX_HOOK(void,
                     "__UtilityTools__AddRewardToGrid_GameObject_List_UIGrid_Boolean_Boolean_String_String_String_"
                     "Action_Void__Delegate",
                     nullptr, TempBagItem, res, grid, shownum, HaveNum, shodownname, redcol, greencol, ClickEvent);
    if (!grid) return;
    if (TempBagItem)
        for (int n = grid->transform()->childCount(); n < int(res.size()); ++n)
            engine::Instantiate(TempBagItem, grid->transform(), false);
    std::vector<engine::Ref<engine::GameObject>> children = Children(grid);
    for (size_t i = 0; i < children.size(); ++i) {
        // Each child is switched off first, and only those with an index inside res are switched
        // on again.
        children[i]->SetActive(false);
        if (i >= res.size()) continue;
        children[i]->SetActive(true);
        RewardCell* cell = CellOf(children[i]);
        // An empty item leaves its child visible but unfilled, with its click action not replaced.
        if (!res[i] || !cell) continue;
        cell->ShowRewardItem(*res[i]);
        FillTexts(*cell, *res[i], TextRules{shownum, HaveNum, shodownname, redcol, greencol, true});
        // Not moved, because the following cells need the same action.
        cell->SetClickAction(ClickEvent);
    }
    grid->Reposition();
}

// List variant for ready-made items, with the same growing, hiding and late activation as the list
// variant for texts.
void UtilityTools::AddRewardToGrid(engine::Ref<engine::GameObject> TempBagItem, std::span<const std::optional<RewardItem>> res,
                                   engine::Ref<UIGrid> grid, std::vector<engine::Ref<engine::GameObject>>& list) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__AddRewardToGrid_GameObject_List_UIGrid_List_Void__Delegate", nullptr,
                     TempBagItem, res, grid, list);
    if (!grid) return;
    while (list.size() < res.size() && TempBagItem) list.push_back(engine::Instantiate(TempBagItem, grid->transform(), false));
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        if (i >= res.size()) {
            list[i]->SetActive(false);
            continue;
        }
        RewardCell* cell = CellOf(list[i]);
        if (!res[i] || !cell) continue;  // the cell keeps what it showed
        // The span's items are const, so the flag is cleared on a copy and the caller's item keeps
        // its value.
        RewardItem item = *res[i];
        item.quickToBuy = false;
        cell->ShowRewardItem(item);
        list[i]->SetActive(true);
    }
    grid->Reposition();
}
