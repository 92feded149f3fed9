#pragma once
// One page of the pet panel's template made on its own: the subtree of Pad_Pet.json at a path,
// with its references re-rooted, on the pet data fixture with the loft tables (homes, tiers, pet
// items, handbook links); requests recorded as "NAME payload" in `sent`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

#include "../config_tables/TableFixture.h"
#include "../features_pet/PetPartsFixture.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_handbook.h"
#include "config/tables/T_base_pet_home.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_star.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/pet/PetData.h"
#include "items/BagItem.h"
#include "net/NetworkManager.h"

namespace lofttest {

using engine::GameObject;
using engine::Ref;
using Json = nlohmann::json;

inline std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

inline Json PanelJson() {
    std::ifstream in(SourceDir() / "src/features/pet/panel/ui/Pad_Pet.json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Rewrites every {"ref": ...} under v from the panel's paths to paths below `prefix`; false when
// one points outside it.
inline bool Reroot(Json& v, const std::string& prefix, std::string& outside) {
    if (v.is_object()) {
        if (v.contains("ref") && v["ref"].is_string()) {
            const std::string r = v["ref"];
            if (r == prefix) v["ref"] = "";
            else if (r.rfind(prefix + "/", 0) == 0) v["ref"] = r.substr(prefix.size() + 1);
            else {
                outside = r;
                return false;
            }
        }
        for (auto& [k, child] : v.items())
            if (!Reroot(child, prefix, outside)) return false;
    } else if (v.is_array()) {
        for (Json& child : v)
            if (!Reroot(child, prefix, outside)) return false;
    }
    return true;
}

// The node at path ("Pages/Loft") below the panel's root.
inline Json* NodeAt(Json& root, const std::string& path) {
    Json* at = &root;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        Json* next = nullptr;
        if (at->contains("children"))
            for (Json& c : (*at)["children"])
                if (c["name"] == name) next = &c;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

class LoftFixture : public pettest::PetPartsFixture {
protected:
    void SetUp() override {
        PetPartsFixture::SetUp();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        using config_tables_test::Store;
        Store<T_base_pet_order>("PetOrderContainer",
                                "PET_ID,PET_BASE_ID,TYPE,ORDER_LEVEL,EQUAL_ORDER,UP_ID,LEVEL_RATE,PRO,STYLE\n"
                                "3051,305,2,0,4,0,1000,\"1,100;2,8\",9003\n"
                                "3061,306,2,0,4,0,1000,\"1,60;2,12\",9003\n"
                                "3071,307,2,0,4,0,1000,\"3,9\",9003\n"
                                "1031,103,1,1,3,0,0,\"1,10\",9001\n");
        Store<T_base_pet_level>("PetLevelContainer", "LEVEL_ID,PET_BASE_ID,LEVEL,PRO\n1,305,1,\"1,20;3,7\"\n");
        Store<T_base_pet_star>("PetStarContainer",
                               "SATR_ID,PET_BASE_ID,SATR_LEVEL,COST_ITEM,PRO,UNIVERSAL_ITEM_ID\n1,305,0,,\"1,30\",0\n");
        Store<T_base_pet_home>("PetHomeContainer",
                               "HOME_ID,HOME_LEVEL,HOME_NUM,HOME_MU,NEED_LEVEL,COST_ITEM,NEED_PET_NUM\n"
                               "1,1,3,100,0,,0\n2,2,4,125,40,\"7003,10\",3\n3,3,5,150,50,\"7003,20;7004,1\",4\n");
        // One box at 10 stars, two at 30.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n69,\"10,1;30,2\"\n");
        Store<T_base_item>("ItemContainer", "ITEM_ID,SUB_TYPE,EFFECT_VALUE\n18051,1801,3\n18061,1801,2\n18031,1801,1\n18071,1801,0\n"
                                            "7003,0,0\n7004,0,0\n");
        role.PetHomeId = 1;
        // The item counts of the pages' cost checks, as the bag's start-up links give them.
        savedServices_ = RewardCell::services();
        RewardCell::Services services = savedServices_;
        services.bagCount = [](int32_t itemId) { return int64_t(BagPacks::Instance().GetItemCount(itemId)); };
        RewardCell::SetServices(services);
    }
    void TearDown() override {
        RewardCell::SetServices(savedServices_);
        for (Ref<GameObject>& go : made_)
            if (go) engine::DestroyImmediate(Ref<engine::Object>(go));
        made_.clear();
        PetPartsFixture::TearDown();
    }

    // The page component C on the panel template's node at path, made as a tree of its own and shown.
    template <class C>
    Ref<C> Page(const std::string& path) {
        Json panel = PanelJson();
        Json* node = NodeAt(panel["root"], path);
        EXPECT_NE(node, nullptr) << path;
        if (!node) return {};
        Json sub = *node;
        std::string outside;
        EXPECT_TRUE(Reroot(sub, path, outside)) << path << " refers outside itself: " << outside;
        sub["active"] = true;
        auto t = engine::Template::Parse(Json{{"root", sub}}.dump(), path);
        EXPECT_TRUE(t) << path;
        if (!t) return {};
        Ref<GameObject> go = made_.emplace_back(t->Instantiate());
        go->SetActive(true);
        return go->GetComponent<C>();
    }

    // A placed pet: owned (grade 4 unless given), its item in the homes under bag key bagId.
    PlayerPetPtr Place(int32_t id, int32_t baseId, int32_t bagId, int32_t grade = 4) {
        PlayerPetPtr pet = Own(id, baseId, baseId * 10 + 1, grade);
        // The kind's pet item of the item rows: 305 -> 18051.
        BagItemPtr item = BagItem::Create(BagItemType::Generic, 18001 + (baseId % 100) * 10);
        item->PetId = id;
        item->PlayerBackpackID = bagId;
        data->HomePetList.Set(bagId, item);
        return pet;
    }
    // A pet item in the bag.
    BagItemPtr InBag(int32_t petId, int32_t itemId, int32_t bagId) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->PetId = petId;
        item->PlayerBackpackID = bagId;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId, item);
        return item;
    }
    void Stars(int32_t total) {
        for (const PlayerPetPtr& p : data->PetInfos) p->StarLevel = 0;
        if (!data->PetInfos.empty()) data->PetInfos.front()->StarLevel = total;
    }

    std::vector<std::string> sent;

private:
    std::vector<Ref<GameObject>> made_;
    RewardCell::Services savedServices_;
};

}  // namespace lofttest
