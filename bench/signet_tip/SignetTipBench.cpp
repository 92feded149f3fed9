// The signet attributes tip, filled anew each time the player opens it. Goal: the five blocks for
// eleven worn signets (base and superior attributes, eleven strengthened slots, two holy souls and
// a signet suit) under 100 us.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_strong_pro.h"
#include "config/tables/T_base_suit.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/TempProArr.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/signet/AllProTip.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"

namespace {

// Looks the table number up by its container field and encodes the CSV with the record's own
// column description, so the header names must be ones that Record::Desc() knows. An unmatched
// field leaves the number at 0.
template <class Record>
void Store(std::string_view field, const std::string& csv) {
    int no = 0;
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == field) no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(Record::Desc(), csv), field);
}

engine::Ref<UILabel> Label(const char* name, engine::Ref<engine::Transform> parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<UILabel>();
}

// Holds the whole setting for the tip: config tables, worn signets, strengthening records, holy
// souls and the object tree. The parts refer to each other by id, so a number changed in one table
// usually has to change in the others.
struct World {
    engine::Ref<engine::GameObject> root;
    engine::Ref<AllProTip> tip;

    World() {
        std::string items = "ITEM_ID,NAME,TYPE,SUB_TYPE,QUALITY,PRO,SUIT_ID\n", pro = "POS,STRONG_LEVEL,PRO,EXTERN_POS\n",
                    units;
        // Makes items 8001 to 8011 with sub-types 11001 to 11011, all naming suit 40. The same
        // pass gathers "8001,8002,...,8011" for the suit's UNIT_ID column and adds one
        // strengthening row per slot at level 5.
        for (int i = 0; i < 11; ++i) {
            const int id = 8001 + i, sub = 11001 + i;
            items += std::to_string(id) + ",s,11000," + std::to_string(sub) + ",6,\"1,100;2,50;3,20|4,30;5,10\",40\n";
            units += (i ? "," : "") + std::to_string(id);
            // The position comes from the same conversion that the server records use further
            // down, so each worn signet finds its row.
            pro += std::to_string(EquipConst::GetSuitEquipSvrPosBySubType(sub)) + ",5,\"1,30;2,20\",\"1,120;2,60;3,5\"\n";
        }
        items += "6001,h,13000,0,4,\"1,10;2,5\",0\n6002,h,13000,0,4,\"3,7\",0\n";
        Store<T_base_item>("ItemContainer", items);
        // One row for each property type from 1 to 5, which covers the types that the item and
        // strengthening strings begin their pairs with.
        Store<T_base_fighter_property>("FighterPropertyContainer",
                                       "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,a,1,0\n2,b,1,0\n3,c,1,1\n4,d,1,0\n5,e,1,2\n");
        Store<T_base_strong_pro>("StrongProContainer", pro);
        Store<T_base_suit>("SuitContainer", "SUIT_ID,SUIT_TYPE,NAME,STARS,UNIT_ID,PRO,SHENG_HUN\n40,3,s,0,\"" + units +
                                                "\",\"2,1,50,0;6,2,80,0;6,3,25,1;11,4,40,1\",0\n");
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n94,\"6001,5;6002,5\"\n");
        // Starts with new packs, before the instance is used to put the signets on.
        BagPacks::Renew();
        Pad_BuildEquipData* forge = Pad_BuildEquipData::Instance();
        for (int i = 0; i < 11; ++i) {
            BagItemPtr item = BagItem::Create(BagItemType::Equement, 8001 + i);
            item->PlayerBackpackID = 100 + i;
            // The pack key equals the item's PlayerBackpackID. The cast gives a null pointer if
            // the created item is not an EquipmentItem, so the item type passed to Create matters
            // here.
            BagPacks::Instance().SignetEquipmentPackIndexs.Set(100 + i, std::dynamic_pointer_cast<EquipmentItem>(item));
            Com::Message::playerPosInfoMsg r;
            r.set_pos(EquipConst::GetSuitEquipSvrPosBySubType(11001 + i));
            // Must equal the STRONG_LEVEL written to the strengthening table above, or the lookup
            // by position and level would find no row.
            r.set_stronglevel(5);
            forge->_equipPosData.Set(r.pos(), r);
        }
        auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        // These ids have to exist both in the item table and in the constant stored under key 94.
        data->ShengHunNum = {{6001, 3}, {6002, 2}};
        root = engine::GameObject::Create("AllProTip");
        auto list = engine::GameObject::Create("ProList", root->transform());
        // Builds one block per kBlockCount, named by its index, each with its own three labels, so
        // the tree follows the constant if it changes.
        for (int i = 0; i < AllProTip::kBlockCount; ++i) {
            auto block = engine::GameObject::Create(std::to_string(i), list->transform());
            auto arr = block->AddComponent<TempProArr>();
            arr->Title = Label("Title", block->transform());
            arr->ProName = Label("ProName", block->transform());
            arr->ProNum = Label("ProNum", block->transform());
        }
        tip = root->AddComponent<AllProTip>();
        // Has to be set before the first InitProPanle call, which fills the blocks under this
        // parent.
        tip->ProListParent = list->transform();
    }
    // The object tree goes first, while the packs, cached data and tables its components draw on
    // still exist.
    ~World() {
        engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        BagPacks::Renew();
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
};

void BM_AllProTipElevenSignets(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    // Declared after the runtime fixture and so destroyed before it, which lets the destructor
    // still destroy objects in a live runtime.
    World w;
    for (auto _ : state) {
        // The same tip is filled again on each pass, so the time includes replacing the previous
        // contents but not building the tree.
        w.tip->InitProPanle();
        benchmark::DoNotOptimize(w.tip->ProNumBd.data());
    }
}
BENCHMARK(BM_AllProTipElevenSignets)->Unit(benchmark::kMicrosecond);

}  // namespace
