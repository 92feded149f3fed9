/*
 * Builds a mount panel that a test can drive without the running game. SetUp fills the
 * process-wide config tables with a few rows, points the reward cells' item count at the bag
 * packs, then instantiates the panel's template and lets one frame pass. Tests reach its pages
 * through Page, put items in the bag through Hold and give the role a mount through OwnMount. What
 * the page then asks for lands in the call record, and Sent renders an expected request for
 * comparison with it. TearDown destroys the panel first and then puts the shared state back.
 */
#pragma once
// The mount panel's template over small mount tables, with the real tips layer, the role as the
// live record and spies on the requests, floating messages and buy tips (in `calls`).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <vector>

#include "../features_role/RoleFixture.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_star.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/mount/Pad_MountData.h"
#include "config/tables/T_base_shop.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "items/BagItem.h"
#include "protocol/proto/mount.pb.h"
#include "ui/PadDataManager.h"

namespace mountpagetest {

using config_tables_test::Store;

class MountPageFixture : public roletest::RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // Tables, pad data and bag packs outlive a single test, so they are emptied here as well
        // as in TearDown; a row or item left by another test would change the counts.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        BagPacks::Renew();
        config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n");
        // The copy is kept so that TearDown can restore it. Only bagCount is replaced, so every
        // other service keeps its current function.
        saved_ = RewardCell::services();
        RewardCell::Services services = saved_;
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
        // These two names are what the missing item tips show: lacking 7002 gives a tip ending in
        // 星石, lacking 7003 one ending in 月石.
        Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE\n7002,星石,1,1000,0\n7003,月石,1,1000,0\n");
        // The counts of money items name the coin item.
        Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\n");
        // A key without a row gives nullopt rather than an empty text, so a missing entry stays
        // distinct from an empty one.
        common::GameTexts::SetGeneral([](std::string_view key) -> std::optional<std::string> {
            const T_base_general* row = LoadConfigManager::GetGeneralConfig(key);
            return row ? std::optional<std::string>(row->VALUE) : std::nullopt;
        });
        // Mount 1 has three star levels: star 2 costs 20 gold and 2 of 7002, star 3 costs 30 gold,
        // 1 of 7002 and 1 of 7003.
        Store<T_base_mount>("MountContainer", "MOUNT_ID,COST_ITEM,PRO,MODLE_ID\n"
                                              "1,\"7001,1\",\"1,1000;2,1000\",1001\n");
        Store<T_base_mount_star>("MountStarContainer", "ID,MOUNT_ID,MOUNT_STAR_LEVEL,COST_MONEY,COST_ITEM,PRO\n"
                                                       "1,1,1,10,\"7002,1\",\"3,10\"\n"
                                                       "2,1,2,20,\"7002,2\",\"3,25;4,5\"\n"
                                                       "3,1,3,30,\"7002,1;7003,1\",\"3,40;4,9\"\n");
        auto t = engine::Template::Parse(PanelText(), "Pad_Mount.json");
        ASSERT_TRUE(t);
        root = t->Instantiate();
        ASSERT_TRUE(root);
        root->SetActive(true);
        // The pages are children of this object, so they can be active in the hierarchy only while
        // it is active too.
        Find("SecondPanelObj")->SetActive(true);
        rt.Frames(1);
        Watch<bool, int, bool, std::function<void()>>(
            "__UIToolTipManager__ShowBuyAttrTipPad_Boolean_Int32_Boolean_Action_Void__Delegate",
            [this](const bool&, const int& id, const bool&, const std::function<void()>&) {
                Call("buy " + std::to_string(id));
            });
        Watch<bool>("__ToolBuyGold__Show_Boolean_Void__Delegate", [this](const bool& on) {
            if (on) Call("buy gold");
        });
        // Drops whatever was recorded while the panel was built, so a test compares only the calls
        // it caused itself.
        Clear();
    }
    void TearDown() override {
        // Root is still empty when an assertion ended SetUp early. The panel goes before the
        // services, tables and pad data are reset, so it never sees them half restored.
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        common::GameTexts::SetGeneral(nullptr);
        RewardCell::SetServices(saved_);
        BagPacks::Renew();
        config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n");
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        RoleFixture::TearDown();
    }

    // The panel's template; while the panel's own behaviours are not linked in, without them and
    // without the pages' references to the panel.
    static std::string PanelText() {
        std::ifstream in(tipstest::SourceDir() / "src/features/mount/ui/Pad_Mount.json");
        nlohmann::json j = nlohmann::json::parse(in);
        if (engine::TypeRegistry::Find("Pad_Mount")) return j.dump();
        auto strip = [](nlohmann::json& node, auto& self) -> void {
            // A node without components gets an empty array, so the loop below needs no separate
            // case for it.
            if (!node.contains("components")) node["components"] = nlohmann::json::array();
            auto& comps = node["components"];
            for (auto it = comps.begin(); it != comps.end();) {
                if (!engine::TypeRegistry::Find((*it)["type"].get<std::string>())) {
                    // erase returns the element after the removed one, so the loop continues
                    // without a step; a further increment would skip a component.
                    it = comps.erase(it);
                    continue;
                }
                // Kept components lose this reference because the panel behaviour it names was
                // just stripped.
                if (it->contains("fields")) (*it)["fields"].erase("Father");
                ++it;
            }
            if (node.contains("children"))
                for (auto& c : node["children"]) self(c, self);
        };
        // The lambda is passed to itself because an auto lambda cannot name itself in its own
        // body.
        strip(j["root"], strip);
        return j.dump();
    }
    // The path is relative to the panel's root. An unknown path gives an empty reference, which
    // Page passes on, so callers have to test the result.
    engine::Ref<engine::GameObject> Find(const std::string& path) const {
        engine::Ref<engine::Transform> t = root->transform()->Find(path);
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    template <class T>
    engine::Ref<T> Page(const std::string& name) const {
        engine::Ref<engine::GameObject> go = Find("SecondPanelObj/" + name);
        return go ? go->GetComponent<T>() : engine::Ref<T>();
    }
    // Owns mount 1 at the given star level through the mount init.
    std::shared_ptr<MountInfo> OwnMount(int32_t star) {
        // The record's own id is 101 and the mount's id is 1; the lookup at the end goes by the
        // mount's id.
        Com::Message::S_MOUNT_INIT msg;
        auto* m = msg.add_playermountlist();
        m->set_id(101);
        m->set_mountid(1);
        m->set_starlevel(star);
        Pad_MountData* data = Pad_MountData::Get();
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the null return follows by hand.
        EXPECT_NE(data, nullptr);
        if (!data) return nullptr;
        data->InitSelfMountInfo(msg);
        return data->GetNowMountInfo(1);
    }
    // The item id doubles as the pack index, so a second Hold of the same item replaces its count
    // instead of adding to it. Holding 0 leaves an entry with no items.
    void Hold(int32_t itemId, int32_t n) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
        bi->PlayerBackpackID = itemId;
        bi->Num = n;
        BagPacks::Instance().BagItemPackIndexs.Set(itemId, bi);
    }

    // The fixture's record of a request.
    static std::string Sent(const google::protobuf::Message& m) {
        std::string c = "send " + m.GetDescriptor()->name();
        // The unsigned type keeps bytes from 80 upwards positive, so each byte prints as exactly
        // two hex digits.
        for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
        return c;
    }

    engine::Ref<engine::GameObject> root;

private:
    RewardCell::Services saved_;
};

}  // namespace mountpagetest
