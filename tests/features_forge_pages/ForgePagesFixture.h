#pragma once
// The bag fixture with the forging panel's template instantiated and its strengthen and gem
// pages taken out as live objects, forging tables written per test, the slot records of the
// forging data, and a worn piece's cell to hand to the pages.
#include <string>

#include "../features_bag/BagFixture.h"
#include "../ui/UiTestFixture.h"
#include "config/tables/T_base_beset.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "config/tables/T_base_stone_levelup.h"
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/T_base_strong_pro.h"
#include "common/FrameTimerHeap.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "common/RewardCell.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/InlayPanle.h"
#include "features/equip/forge/StrengthenPanle.h"
#include "config/tables/T_base_shop.h"
#include "config_tables/TableFixture.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace forgepagestest {

// Weapon 1002 (slot 1) and clothes 1010 (slot 2, sub type 200: no gem-slot row); gems
// 1001, 1005 and 1006 of sub type 301 with attributes 1 and 2, and 1007 of sub type 302;
// materials 142001-142003.
inline constexpr const char* kItems =
    "ITEM_ID,TYPE,SUB_TYPE,PRO\n"
    "1002,6000,100,\"1,100\"\n"
    "1010,6000,200,\"1,100\"\n"
    "1001,3000,301,\"1,20;2,10\"\n"
    "1005,3000,301,\"1,40;2,20\"\n"
    "1006,3000,301,\"1,60;2,30\"\n"
    "1007,3000,302,\"1,80\"\n"
    "142001,1000,0,\n"
    "142002,1000,0,\n"
    "142003,1000,0,\n"
    "142101,1000,0,\n"
    "142111,1000,0,\n";

// Attribute 1 plain, 2 plain, 3 a rate.
inline constexpr const char* kProps =
    "TYPE,NAME,BATTLE_RATE,IS_RATE,ICON\n"
    "1,攻击,1,0,pro_1\n"
    "2,防御,1,0,pro_2\n"
    "3,暴击,1,1,pro_3\n";

class ForgePagesFixture : public bagtest::BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        PadDataManager::DisposAll();
        soldRows.clear();
        config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n");
        Tavik::Util::FrameTimerHeap::Reset();
        PadHost::PlayUISound = [this] { ++sounds; };
        // What the bag's installer gives the cells and the gem rows.
        savedServices = RewardCell::services();
        RewardCell::Services services = savedServices;
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
        BuildEquipHooks::PlayerBackPackId = [](int32_t id) { return BagPacks::Instance().GetPlayerBackPackId(id); };
        config_tables_test::Store<T_base_item>("ItemContainer", kItems);
        config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer", kProps);
        // The page's atlases as the package ships them, so an icon is looked up as it draws.
        savedResolver = uitest::ResolveShippedAtlases();
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/equip/forge/ui/Pad_BuildEquip.json");
        ASSERT_TRUE(t);
        panel = t->Instantiate();
        ASSERT_TRUE(panel);
        strengthen = TakePage("Pages/qianghua")->GetComponent<StrengthenPanle>();
        inlay = TakePage("Pages/xiangqian")->GetComponent<InlayPanle>();
        ASSERT_TRUE(strengthen && inlay);
        cellGo = engine::GameObject::Create("worn");
        cell = cellGo->AddComponent<GuiBagItem>();
    }
    void TearDown() override {
        for (auto* go : {&strengthenGo, &inlayGo, &panel, &cellGo})
            if (*go) engine::DestroyImmediate(engine::Ref<engine::Object>(*go));
        engine::SetAssetResolver(savedResolver);
        soldRows.clear();
        config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n");
        Tavik::Util::FrameTimerHeap::Reset();
        PadHost::PlayUISound = nullptr;
        RewardCell::SetServices(savedServices);
        BuildEquipHooks::PlayerBackPackId = nullptr;
        PadDataManager::DisposAll();
        BagFixture::TearDown();
    }
    // The page object out of the (inactive) panel, active on its own so that it wakes.
    engine::Ref<engine::GameObject> TakePage(std::string_view path) {
        auto tr = panel->transform()->Find(path);
        EXPECT_TRUE(tr) << path;
        if (!tr) return {};
        engine::Ref<engine::GameObject> go = tr->gameObject();
        go->transform()->SetParent({}, false);
        go->SetActive(true);
        (path == "Pages/qianghua" ? strengthenGo : inlayGo) = go;
        return go;
    }

    static Pad_BuildEquipData& Forge() { return *PadDataManager::Get<Pad_BuildEquipData>("BuildEquip"); }
    static Com::Message::playerPosInfoMsg Record(int32_t pos, const std::string& beset = "", int32_t holes = 0,
                                                 int32_t strongLevel = 0, int32_t strongNum = 0) {
        Com::Message::playerPosInfoMsg r;
        r.set_pos(pos);
        r.set_beset(beset);
        r.set_holenum(holes);
        r.set_stronglevel(strongLevel);
        r.set_strongnum(strongNum);
        return r;
    }
    // Stores the record in the forging data and returns what the panel hands the pages.
    Com::Message::playerPosInfoMsg Stored(const Com::Message::playerPosInfoMsg& r) {
        Forge()._equipPosData.Set(r.pos(), r);
        return Forge().GetPosInfo(r.pos());
    }
    engine::Ref<GuiBagItem> Worn(int32_t itemId) {
        cell->SetValue(GuiBagItem::Value(BagItem::Create(BagItemType::Equement, itemId)), false);
        return cell;
    }
    void Gems(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> stacks) {
        BagPacks::RecordList list;
        for (auto [bagId, itemId, num] : stacks) *list.Add() = Rec(bagId, itemId, num);
        Bag().SetComBagItem(list, false);
    }
    // The mall sells item on page 0, at row 900 + its last two digits.
    static void Sold(int32_t item) {
        soldRows += std::to_string(900 + item % 100) + ",0," + std::to_string(item) + "\n";
        config_tables_test::Store<T_base_shop>("ShopContainer", std::string("SHOP_ID,PAGE,ITEM_ID\n") + soldRows);
    }
    static inline std::string soldRows;

    static std::string Text(const engine::Ref<UILabel>& lab) { return lab ? std::string(lab->text()) : "<none>"; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static bool Shown(const engine::Ref<UILabel>& lab) { return lab && lab->gameObject()->activeSelf(); }
    static engine::Ref<GuiBagItem> Child(const engine::Ref<engine::Transform>& parent, int i) {
        return parent->GetChild(i)->gameObject()->GetComponent<GuiBagItem>();
    }

    // Frames of game time with the frame timer heap ticked, as the game manager does.
    void Pump(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) {
            rt.Frames(1, dt);
            Tavik::Util::FrameTimerHeap::Tick();
        }
    }

    int sounds = 0;
    RewardCell::Services savedServices;
    engine::AssetResolver savedResolver;
    engine::Ref<engine::GameObject> panel, strengthenGo, inlayGo, cellGo;
    engine::Ref<StrengthenPanle> strengthen;
    engine::Ref<InlayPanle> inlay;
    engine::Ref<GuiBagItem> cell;
};

}  // namespace forgepagestest
