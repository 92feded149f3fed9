#pragma once
// The bag fixture with the G-hua panel's template instantiated (inactive until a test opens it),
// small item, G-hua, transformation, recolour and attribute tables, worn pieces put straight into
// the worn-equipment store, and the tip dialog's text and confirm.
#include <memory>
#include <string>

#include "../features_bag/BagFixture.h"
#include "../ui/UiTestFixture.h"
#include "config/tables/T_base_g_info.h"
#include "config/tables/T_base_huancai.h"
#include "config/tables/T_base_tizhen.h"
#include "common/RewardCell.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/equip/forge/HuanCaiPanle.h"
#include "features/equip/forge/TempGEqpItem.h"
#include "features/ghua/panel/ChuanQiPanle.h"
#include "features/ghua/panel/GhuaPanel.h"
#include "features/ghua/panel/Pad_Ghua.h"
#include "features/ghua/panel/tempGhuaItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace ghuatest {

// Weapons of sub type 100 (slot 1), clothes 200 (slot 2), a helmet 1500 (slot 11), an earring
// 700 (slot 7); G books 3001, 3002; costs 3101, 3102; point materials 3201 (30) and 3202 (50).
inline constexpr const char* kItems =
    "ITEM_ID,LEVEL,TYPE,SUB_TYPE,QUALITY,PRO,PT,G_PT\n"
    "2001,50,6000,100,6,\"1,100\",0,100\n"
    "2002,50,6000,200,5,\"1,100\",0,80\n"
    "2003,50,6000,200,6,\"1,100\",0,80\n"
    "2004,49,6000,100,7,\"1,100\",0,100\n"
    "2005,75,6000,100,6,\"1,100\",0,100\n"
    "2006,60,6000,700,6,\"1,100\",0,100\n"
    "2007,45,6000,1500,6,\"1,100\",0,100\n"
    "2011,60,6000,1500,6,\"1,100\",0,0\n"
    "2012,60,6000,100,5,\"1,100\",0,0\n"
    "2013,40,6000,100,6,\"1,100\",0,0\n"
    "2014,55,6000,200,6,\"1,100\",0,0\n"
    "3001,1,1000,16090,4,,0,0\n"
    "3002,1,1000,16090,4,,0,0\n"
    "3101,1,1000,0,3,,0,0\n"
    "3102,1,1000,0,3,,0,0\n"
    "3201,1,1000,0,3,,30,0\n"
    "3202,1,1000,0,3,,50,0\n";

// Weapons: levels 50-69 (three materials) and 70-74; nothing covers 75. Clothes: 50-99.
inline constexpr const char* kRules =
    "G_ID,ITEM_ID,MIN_LEVEL,MAX_LEVEL,MAX_NUM,SUCC,COST_ITEM,COST_MONEY,SUB_TYPE\n"
    "11,3001,50,69,3,500,\"3101,5;3102,1\",1000,100\n"
    "12,3002,70,74,2,300,\"3101,1\",1000,100\n"
    "21,3001,50,99,3,305,\"3101,1\",0,200\n";

inline constexpr const char* kRecolour =
    "HUANCAI_ID,POS,MIN_LEVEL,MAX_LEVEL,COST_ITEM,REQUIRE_EQUIP_QUALITY,HUANCAI_PRO\n"
    "7,1,50,69,\"3101,1\",6,\"1,120;3,55;9,4\"\n"
    "8,2,50,99,\"3101,1;3102,1\",6,\"2,30\"\n";

inline constexpr const char* kProps =
    "TYPE,NAME,BATTLE_RATE,IS_RATE\n"
    "1,攻击,1,0\n"
    "2,防御,1,0\n"
    "3,暴击,1,1\n";

class GhuaFixture : public bagtest::BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        PadDataManager::DisposAll();
        PadHost::PlayUISound = [this] { ++sounds; };
        // What the bag's installer gives the cells and the owned-count texts.
        savedServices = RewardCell::services();
        RewardCell::Services services = savedServices;
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
        config_tables_test::Store<T_base_item>("ItemContainer", kItems);
        config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer", kProps);
        config_tables_test::Store<T_base_g_info>("GhuaContainer", kRules);
        config_tables_test::Store<T_base_tizhen>("TiZhenContainer", "ITEM_ID,TARGET_ID\n2002,2003\n");
        config_tables_test::Store<T_base_huancai>("HuanCaiContainer", kRecolour);
        Constants({{1449, 800}, {1451, 16090}});
        role.level = 60;
        role.CAREER = 1;
        role.combpt = 1234;
        role.gold = 5000;
        // The cells' atlases as the package ships them, so a slot picture is looked up as it draws.
        savedResolver = uitest::ResolveShippedAtlases();
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/ghua/panel/ui/Pad_GHua.json");
        ASSERT_TRUE(t);
        panel = t->Instantiate();
        ASSERT_TRUE(panel);
        pad = panel->GetComponent<Pad_Ghua>();
        ASSERT_TRUE(pad);
    }
    void TearDown() override {
        if (panel) engine::DestroyImmediate(engine::Ref<engine::Object>(panel));
        engine::SetAssetResolver(savedResolver);
        PadHost::PlayUISound = nullptr;
        RewardCell::SetServices(savedServices);
        PadDataManager::DisposAll();
        BagFixture::TearDown();
    }

    // A worn piece under its backpack id, with G-hua attributes and a recolour id.
    BagPacks::EquipRef Wear(int32_t bagId, int32_t itemId, std::vector<IntintMapMsg> ghua = {}, int32_t huancai = 0) {
        auto eqp = std::dynamic_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, itemId));
        eqp->PlayerBackpackID = bagId;
        eqp->Num = 1;
        eqp->gHuaProMsg = std::move(ghua);
        eqp->HuanCaiId = huancai;
        Bag().EquipmentPackIndexs.Set(bagId, eqp);
        return eqp;
    }
    void Carry(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> stacks) {
        BagPacks::RecordList list;
        for (auto [bagId, itemId, num] : stacks) *list.Add() = Rec(bagId, itemId, num);
        Bag().SetComBagItem(list, false);
    }
    // Shows the panel the way the framework does and lets its toggles start.
    void Open() {
        panel->SetActive(true);
        pad->IsDone = true;
        pad->ShowPad(true);
        rt.Frames(2);
    }
    // The cell of a server slot.
    engine::Ref<TempGEqpItem> CellAt(int32_t pos) {
        const engine::Ref<TempGEqpItem>* c = pad->_equipBagitems.Find(pos);
        return c ? *c : engine::Ref<TempGEqpItem>();
    }
    void Tap(int32_t pos) {
        engine::Ref<TempGEqpItem> c = CellAt(pos);
        ASSERT_TRUE(c) << pos;
        c->OnClickItem();
    }
    void SwitchTo(Pad_Ghua::Tab tab) {
        pad->Toggles[size_t(tab)]->Set(true);
        rt.Frames(1);
    }
    int32_t SelectedPos() {
        for (const auto& [pos, cell] : pad->_equipBagitems)
            if (cell == pad->CurrnBagItem()) return pos;
        return 0;
    }
    std::string DialogTitle() const {
        auto d = tips->ToolDialogTip;
        return d && d->gameObject()->activeInHierarchy() && d->labTitle ? std::string(d->labTitle->text()) : "";
    }

    static bool Holds(const engine::Ref<GuiBagItem>& c) { return c && c->bagItem() && c->bagItem()->ItemId != 0; }
    static std::string Text(const engine::Ref<UILabel>& lab) { return lab ? std::string(lab->text()) : "<none>"; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) { return c && c->gameObject()->activeSelf(); }

    int sounds = 0;
    RewardCell::Services savedServices;
    engine::AssetResolver savedResolver;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<Pad_Ghua> pad;
};

}  // namespace ghuatest
