// The item tip on a hot path: one equipment tip of 40 attribute rows, from the show to the
// laid-out lists (goal: 2 ms or less).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "items/BagItem.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIToolTipManager.h"

namespace {

// Expands the config table list into one if per table and compares its container name with the
// argument by content. A name that matches no table gives 0, with no error.
int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// The record type supplies the columns the CSV is read by, while the container name alone picks
// the queue number, so the two must be given as a matching pair.
template <class Record>
void Store(std::string_view field, std::string_view csv) {
    LoadConfigManager::StoreTable(QueueNo(field), config::WriteResFromCsv(Record::Desc(), csv), field);
}

void EquipmentTipOf40Rows(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    // Tables are static and outlive a benchmark, so they are reset before the rows below go in.
    LoadConfigManager::ResetTables();
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,QUALITY,LEVEL,CAREER,PRO\n1002,6000,100,3,1,1,\"1,10;2,20\"\n");
    Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,hp,0.5,0\n2,atk,5,0\n");
    auto t = engine::Template::Load(std::filesystem::path(CORV_SOURCE_DIR) / "src/ui/tips/ui/ToolTipsManager.json");
    auto go = t->Instantiate();
    go->SetName("ToolTipsManager");
    go->SetActive(true);
    rt.Frames(1);
    auto tip = go->GetComponent<UIToolTipManager>()->ToolTipItem->gameObject()->GetComponent<UIToolTipBase>();
    BagItemPtr item = std::make_shared<BagItem>();
    item->ItemId = 1002;
    // The lookup needs the item row stored above, so it must stay after the Store calls.
    item->ItemConfig = LoadConfigManager::GetItemBaseConfig("1002");
    item->posType = PositionType::Body;
    for (auto _ : state) {
        // The timed part starts here. In the loop below, i % 10 == 0 holds for rows 0, 10, 20 and
        // 30, so 4 of the 40 rows pass true and 36 pass false.
        tip->Show(item, true, true);
        // The equipment sections' rows: a title and attribute rows, 40 in all.
        for (int i = 0; i < 40; ++i)
            tip->AddRow(tip->CenterPanelScrollView, "attr", "+" + std::to_string(i), "", i % 10 == 0);
        // Both bottom calls come after the 40 rows, so they are timed against the full list.
        tip->SetEqpBottom(item);
        tip->CheckBottomPos();
        benchmark::DoNotOptimize(tip->CenterPanelScrollView->childCount());
    }
    // The tip is shown a null item before the tables are reset, because the item it had carries a
    // config looked up from them.
    tip->Show(nullptr, false, true);
    LoadConfigManager::ResetTables();
}
BENCHMARK(EquipmentTipOf40Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
