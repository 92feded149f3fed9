/*
 * Serves the worn slots and the bag grid of a page. RankedBag turns the bag into a sorted list,
 * FillBag in the header adds the click handler to the page's show callback, and FillCells grows
 * the grid and draws it. OnClickItem then picks the tip by looking up the clicked piece's slot
 * among the worn cells. Cells, items and the worn map stay with the caller.
 */
#include "features/holysuit/panel/SuitPageSteps.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_link.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/equip/EquipConst.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/audio/AudioManager.h"

namespace {

// Gives null both for no item and for an item without a record, so callers need one test.
const T_base_item* Record(const BagItemPtr& item) { return item ? item->ItemConfig : nullptr; }

void EraseAll(std::string& text, std::string_view cut) {
    // Each search restarts at the beginning, so a match formed by an erase is removed too:
    // "[u[url=rl=" becomes "[url=" and then nothing. cut must not be empty, as an empty string is
    // found every time and the loop would not end.
    for (size_t at = text.find(cut); at != std::string::npos; at = text.find(cut)) text.erase(at, cut.size());
}

}  // namespace

void SuitPageSteps::EmptySlotDialog(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__SuitPageSteps__EmptySlotDialog_Int32_Void__Delegate", nullptr, pos);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // The text key carries the slot number, so position 3 asks for "noEquip_3". The callback
    // fetches the manager again because it runs later, when the dialog is confirmed.
    tips->ShowDialogTip(common::GameTexts::Language("bagpage", "noEquip_" + std::to_string(pos)), [] {
        if (UIToolTipManager* t = UIToolTipManager::Instance()) t->SetToolTipsHide();
    }, nullptr, false, false);
}

std::vector<BagItemPtr> SuitPageSteps::RankedBag(const BagPacks::ItemPack& bag) {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__SuitPageSteps__RankedBag_Dictionary_List__Delegate", nullptr, bag);
    std::vector<BagItemPtr> items;
    items.reserve(bag.Count());
    for (const auto& [bagId, item] : bag)
        if (item) items.push_back(item);
    // The comparison dereferences both items, so the empty ones have to be filtered out before it.
    std::stable_sort(items.begin(), items.end(),
                     [](const BagItemPtr& a, const BagItemPtr& b) { return a->RankIndex < b->RankIndex; });
    return items;
}

int32_t SuitPageSteps::GrowCells(int32_t d, int32_t rowCells) {
    CORV_HOTFIX_HOOK(int32_t, "__SuitPageSteps__GrowCells_Int32_Int32_Int32__Delegate", nullptr, d, rowCells);
    if (d <= 0 || rowCells <= 0) return 0;
    // With rows of 5, a shortage of 3 or 5 adds 5 cells, and 7 adds 7 + 5 - 2 = 10. A larger exact
    // multiple gets one more row: 10 adds 15. The guard above also keeps the remainder from
    // dividing by zero.
    return d <= rowCells ? rowCells : d + rowCells - d % rowCells;
}

void SuitPageSteps::FillCells(std::vector<engine::Ref<GuiBagItem>>& cells, const std::vector<BagItemPtr>& items,
                              BagGridKind kind, const std::function<engine::Ref<GuiBagItem>()>& make,
                              const std::function<void(GuiBagItem&, const BagItemPtr&)>& show,
                              const std::function<void(GuiBagItem&)>& clear) {
    CORV_HOTFIX_HOOK(void, "__SuitPageSteps__FillCells_List_List_BagGridKind_Func_Action_Action_Void__Delegate",
                     nullptr, cells, items, kind, make, show, clear);
    const int32_t n = int32_t(items.size());
    // Decided before cells are added, because the hiding step below needs to know whether this
    // call started short.
    const bool grew = n > int32_t(cells.size());
    if (grew) {
        const int32_t count = GrowCells(n - int32_t(cells.size()), kind.rowCells);
        for (int32_t i = 0; i < count; ++i)
            if (engine::Ref<GuiBagItem> cell = make()) cells.push_back(cell);
    }
    // An empty bag counts as whole rows, since 0 leaves no remainder, so its cells from shownCells
    // on are hidden as well.
    const bool wholeRows = kind.rowCells > 0 && n % kind.rowCells == 0;
    for (int32_t i = 0; i < int32_t(cells.size()); ++i) {
        GuiBagItem* cell = cells[size_t(i)].get();
        if (!cell) continue;
        if (i < n) {
            show(*cell, items[size_t(i)]);
            // Brings back a cell that an earlier fill had hidden.
            cell->gameObject()->SetActive(true);
            continue;
        }
        clear(*cell);
        // With rows of 5, shownCells 20 and 30 cells, 25 items hide cells 25 to 29. With 23 items
        // the row is partly filled, so none are hidden.
        if (!grew && wholeRows && i >= kind.shownCells) cell->gameObject()->SetActive(false);
    }
}

void SuitPageSteps::OnClickItem(const SlotCells& worn, GuiBagItem& clicked) {
    CORV_HOTFIX_HOOK(void, "__SuitPageSteps__OnClickItem_Dictionary_GuiBagItem_Void__Delegate", nullptr, worn,
                     &clicked);
    const BagItemPtr item = clicked.bagItem();
    const T_base_item* row = Record(item);
    if (!row) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    const engine::Ref<GuiBagItem>* slot = worn.Find(EquipConst::GetSuitEquipSvrPosBySubType(row->SUB_TYPE));
    // Comparing needs a mapped slot, a live cell and a worn item with a record. If one of them is
    // lacking, the single item tip is shown.
    if (slot && *slot && Record((*slot)->bagItem()))
        tips->ShowTip(item, (*slot)->bagItem());
    else
        tips->ShowPad(true, item, true);
}

void SuitPageSteps::OpenFashionLink(int32_t linkId, const char* who) {
    CORV_HOTFIX_HOOK(void, "__SuitPageSteps__OpenFashionLink_Int32_String_Void__Delegate", nullptr, linkId, who);
    const auto* links = LoadConfigManager::LinkContainer;
    if (const T_base_link* row = links ? links->Dic.Get(linkId) : nullptr) {
        // Works on a copy, so the table row keeps its markup. "[url=shop][/url]" first becomes
        // "shop][/url]" and then "shop".
        std::string link = row->LINK;
        EraseAll(link, "[url=");
        EraseAll(link, "][/url]");
        if (PadHost::Linkfun)
            PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_HEADMENU);
        else
            engine::LogErrorF("{}: no link dispatcher, fashion link not run", who);
    }
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("onbuttonclick");
}
