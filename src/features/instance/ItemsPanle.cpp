/*
 * Draws one run of a sweep on a panel: number, experience, gold and two rows of item cells. Start
 * sets the fixed titles, and the two Show methods can then be called in either order, since each
 * works on its own cell list and parent. Both hand their items as id and count pairs to Fill,
 * which grows the cell list when needed and hides what is left over.
 */
#include "features/instance/ItemsPanle.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"

using engine::Field;
CORV_TYPE(ItemsPanle, engine::Behaviour, Field("ExpLab", &ItemsPanle::ExpLab), Field("GoldLab", &ItemsPanle::GoldLab),
          Field("CountLab", &ItemsPanle::CountLab), Field("dropTitleDes", &ItemsPanle::dropTitleDes),
          Field("fanPaiTitleDes", &ItemsPanle::fanPaiTitleDes), Field("dropAward_items", &ItemsPanle::dropAward_items),
          Field("fanPaiAward_items", &ItemsPanle::fanPaiAward_items));

void ItemsPanle::Start() {
    CORV_HOTFIX_HOOK(void, "__ItemsPanle__Start_Void__Delegate", this);
    if (dropTitleDes) dropTitleDes->SetText(common::GameTexts::Language("copymap", "saodangdrop"));
    if (fanPaiTitleDes) fanPaiTitleDes->SetText(common::GameTexts::Language("copymap", "saodangfanpai"));
}

// Cells are added but not removed, so a panel can be filled again and again. With 5 cells from an
// earlier run and 3 items now, nothing is created, cells 0 to 2 take the new values and cells 3
// and 4 are hidden.
void ItemsPanle::Fill(std::vector<engine::Ref<GuiBagItem>>& cells, engine::Ref<engine::Transform> parent,
                      const std::vector<std::pair<int32_t, int32_t>>& items) {
    CORV_HOTFIX_HOOK(void, "__ItemsPanle__Fill_List_Object_List_Void__Delegate", nullptr, cells, parent, items);
    if (!parent) return;
    GuiBagItemTools* tools = GuiBagItemTools::instance();
    while (cells.size() < items.size()) {
        engine::Ref<GuiBagItem> cell = tools ? tools->CreateGuiBagItem(parent) : engine::Ref<GuiBagItem>();
        // A missing factory and a failed creation both end up here. Without the break the loop
        // would not end, because the list would stop growing; the cells already made are still
        // filled below.
        if (!cell) {
            engine::LogError("sweep result: no item cell factory; " + std::to_string(items.size() - cells.size()) +
                             " items not drawn");
            break;
        }
        cells.push_back(cell);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        const bool used = i < items.size();
        cells[i]->gameObject()->SetActive(used);
        if (!used) continue;
        cells[i]->SetValue(GuiBagItem::Value(items[i].first), false);
        cells[i]->SetSpecialNum(UIUtility::GetSuitBagItemNum(items[i].second), false, true, false);
    }
    if (auto grid = parent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
    // Scrolls back to the start, so that a reused panel does not keep the offset of the previous
    // list.
    if (auto view = parent->gameObject()->GetComponentInParent<UIScrollView>()) view->SetDragAmount(0, 0, false);
}

void ItemsPanle::ShowDropAwardItem(const std::vector<std::pair<int32_t, int32_t>>* awards, int32_t exp, int32_t gold,
                                   int32_t stepnum) {
    CORV_HOTFIX_HOOK(void, "__ItemsPanle__ShowDropAwardItem_Dictionary_Int32_Int32_Int32_Void__Delegate", this, awards,
                     exp, gold, stepnum);
    // Runs count from 0 but are shown from 1: stepnum 0 gives the numeral for 1.
    if (CountLab)
        CountLab->SetText(common::StringFormat::Format(common::GameTexts::Language("copymap", "saodangitem"),
                                                       ExtensionMethods::ToChinese(stepnum + 1)));
    if (ExpLab) ExpLab->SetText("x " + std::to_string(exp));
    if (GoldLab) GoldLab->SetText("x" + std::to_string(gold));
    // Null leaves the cells as they are, while an empty list goes on to Fill and hides them. The
    // labels above are updated in both cases.
    if (!awards) return;
    Fill(dropAwards, dropAward_items, *awards);
}

void ItemsPanle::ShowFanPaiAwardItem(const std::vector<Com::Message::SweepItem>* awards) {
    CORV_HOTFIX_HOOK(void, "__ItemsPanle__ShowFanPaiAwardItem_List_Void__Delegate", this, awards);
    if (!awards) return;
    // Fill takes plain pairs, so the message records are converted first, in their order.
    std::vector<std::pair<int32_t, int32_t>> items;
    for (const Com::Message::SweepItem& it : *awards) items.emplace_back(it.itemid(), it.itemnum());
    Fill(fanPaiAwards, fanPaiAward_items, items);
}
