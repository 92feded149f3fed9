// The title page's redraw (its slots, sums and owned list) with 200 owned titles over 1,000 title
// rows. Goal: 2 ms or less after the first drawing (which makes the entries).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_title.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/role/BagTitle.h"
#include "features/role/Pad_RoleInfoData.h"
#include "protocol/proto/role.pb.h"
#include "ui/PadDataManager.h"

namespace {

// The table list expands into one comparison per table; the first whose stringized field name
// equals the argument gives its number, and an unknown name gives 0.
int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

template <class Record>
void Store(std::string_view field, const std::string& csv) {
    LoadConfigManager::StoreTable(QueueNo(field), config::WriteResFromCsv(Record::Desc(), csv), field);
}

void TitlePageRedraw200Of1000(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager::ResetTables();
    Store<T_base_fighter_property>("FighterPropertyContainer",
                                   "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,hp,0.5,0\n2,atk,5,0\n3,def,3,0\n4,crit,20,2\n5,dmg,30,1\n");
    std::string titles = "TITLE_ID,CATEGORY,SUB_TYPE,QUALITY,PRO,ICON,SHOW_ITEM\n";
    // Row 1 reads 1,2,2,2,"2,1;4,7",icon_1,1. The quotes keep the commas of PRO inside one column.
    // Its two property types lie two apart modulo 5, so they always differ and stay within the
    // types 1 to 5 stored above.
    for (int i = 1; i <= 1000; ++i)
        titles += std::to_string(i) + "," + std::to_string(1 + i % 2) + "," + std::to_string(1 + i % 5) + "," +
                  std::to_string(1 + i % 6) + ",\"" + std::to_string(1 + i % 5) + "," + std::to_string(i) + ";" +
                  std::to_string(1 + (i + 2) % 5) + ",7\",icon_" + std::to_string(i) + "," + std::to_string(i) + "\n";
    Store<T_base_title>("TitleContainer", titles);
    PadDataManager::Dispos();
    Com::Message::S_GET_TITLE_DATA owned;
    for (int i = 0; i < 200; ++i) {
        auto* t = owned.add_titlemsg();
        // Owned ids run 1, 6, 11 up to 996, so each has a row in the table; all of them fall in
        // SUB_TYPE 2, while their CATEGORY alternates between 2 and 1.
        t->set_titleid(1 + i * 5);
        t->set_state(i < 3 ? 1 : 0);
        // 37 shares no factor with 200, so the 200 times are all different, from 1000 to 1199, and
        // arrive out of order: 1000, 1037, 1074 and so on.
        t->set_createtime(1000 + (i * 37) % 200);
    }
    // Matches the three entries given state 1 above: titles 1, 6 and 11.
    owned.set_titlecnt(3);
    Pad_RoleInfoData::Instance().OnGetTitleData(owned);

    auto t = engine::Template::Load(std::filesystem::path(CORV_SOURCE_DIR) / "src/features/role/ui/BagTitle.json");
    engine::Ref<engine::GameObject> go = t->Instantiate();
    BagTitle& page = *go->GetComponent<BagTitle>();
    page.InitGameObject();
    page.InitLanguage();
    page.ShowPage(true);
    rt.Frames(1);  // the tab toggles start: tab 1, the first drawing
    for (auto _ : state) {
        // Only this redraw is timed; loading the template and the first drawing are already done.
        page.OpenTitleChanged();
        benchmark::DoNotOptimize(page.gotList.size());
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    PadDataManager::Dispos();
    LoadConfigManager::ResetTables();
}
BENCHMARK(TitlePageRedraw200Of1000)->Unit(benchmark::kMillisecond);

}  // namespace
