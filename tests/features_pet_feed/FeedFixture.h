#pragma once
// The feed and evolution pages from their nodes of the pet panel's template, on the pet parts
// fixture: small order and item tables, a bag filled by the test, the pet upgrade requests sent
// (in `upgrades`) and the UI click sounds counted. The nodes are taken out of the panel's template
// under a bare panel root, so the pages run without the panel's own behaviour; the pages' panel
// links are left empty there.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../features_pet/PetPartsFixture.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_order.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/pet/panel/EvoSimple.h"
#include "features/pet/panel/Pet_Evo.h"
#include "features/pet/panel/Pet_EvoTwo.h"
#include "features/pet/panel/Pet_Feed.h"
#include "common/RewardCell.h"
#include "items/BagItem.h"
#include "net/NetworkManager.h"
#include "protocol/proto/pet.pb.h"
#include "ui/PadHost.h"

namespace feedtest {

using engine::GameObject;
using engine::Ref;

inline std::filesystem::path PanelTemplate() {
    return tipstest::SourceDir() / "src/features/pet/panel/ui/Pad_Pet.json";
}

class FeedFixture : public pettest::PetPartsFixture {
protected:
    void SetUp() override {
        PetPartsFixture::SetUp();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        forward_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            if (auto* up = dynamic_cast<const Com::Message::C_PET_UPGRADE*>(&m)) upgrades.push_back(*up);
            if (forward_) forward_(m);
        };
        // The bag counts of the owned-item checks, as the bag home links them.
        savedCells_ = RewardCell::services();
        RewardCell::Services services = savedCells_;
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
        savedSound_ = PadHost::PlayUISound;
        PadHost::PlayUISound = [this] { ++clicks; };
        Ref<GameObject> root = Pages();
        ASSERT_TRUE(root);
        feed = Find<Pet_Feed>(root, "Pages/Feed");
        evo = Find<Pet_Evo>(root, "Pages/Evo");
        evoTwo = Find<Pet_EvoTwo>(root, "Pages/Evo2");
        ASSERT_TRUE(feed && evo && evoTwo);
    }
    void TearDown() override {
        if (root_) engine::DestroyImmediate(Ref<engine::Object>(root_));
        PadHost::PlayUISound = savedSound_;
        RewardCell::SetServices(savedCells_);
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = forward_;
        PetPartsFixture::TearDown();
    }

    // The panel's template with only the feed and evolution nodes under its page area.
    Ref<GameObject> Pages() {
        std::ifstream in(PanelTemplate());
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) return {};
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& area : doc["root"]["children"]) {
            if (area.value("name", "") != "Pages") continue;
            for (nlohmann::json page : area["children"]) {
                const std::string name = page.value("name", "");
                if (name != "Feed" && name != "Evo" && name != "Evo2") continue;
                DropPanelLinks(page);
                kept.push_back(page);
            }
        }
        nlohmann::json root = {{"root", {{"name", "Pad_Pet"}, {"layer", 5},
                                         {"children", {{{"name", "Pages"}, {"layer", 5}, {"children", kept}}}}}}};
        auto t = engine::Template::Parse(root.dump(), "feed pages");
        if (!t) return {};
        root_ = t->Instantiate();
        root_->SetActive(true);
        return root_;
    }
    static void DropPanelLinks(nlohmann::json& node) {
        if (node.contains("components"))
            for (auto& c : node["components"])
                if (c.contains("fields")) c["fields"].erase("FatherPad");
        if (node.contains("children"))
            for (auto& child : node["children"]) DropPanelLinks(child);
    }
    template <class T>
    Ref<T> Find(const Ref<GameObject>& root, std::string_view path) {
        auto t = root->transform()->Find(path);
        return t ? t->gameObject()->template GetComponent<T>() : Ref<T>();
    }

    void Bag(std::vector<std::pair<int32_t, int32_t>> stacks) {
        BagPacks::Renew();
        int32_t bagId = 1;
        for (auto [itemId, num] : stacks) {
            BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
            item->PlayerBackpackID = bagId;
            item->Num = num;
            BagPacks::Instance().BagItemPackIndexs.Set(bagId++, item);
        }
    }
    // An owned pet on an order row, with its experience at that row.
    PlayerPetPtr Pet(int32_t id, int32_t petId, int32_t baseId, int32_t grade, int32_t exp) {
        PlayerPetPtr pet = Own(id, baseId, petId, grade);
        pet->OrderExp = exp;
        return pet;
    }
    template <class T>
    static bool Shown(const Ref<T>& r) {
        if constexpr (std::is_same_v<T, GameObject>)
            return r && r->activeSelf();
        else
            return r && r->gameObject()->activeSelf();
    }
    size_t Pops(std::string_view text) const {
        return size_t(std::count(calls.begin(), calls.end(), "pop " + std::string(text)));
    }

    std::vector<Com::Message::C_PET_UPGRADE> upgrades;
    int clicks = 0;
    Ref<Pet_Feed> feed;
    Ref<Pet_Evo> evo;
    Ref<Pet_EvoTwo> evoTwo;

private:
    std::function<void(const google::protobuf::Message&)> forward_;
    std::function<void()> savedSound_;
    RewardCell::Services savedCells_;
    Ref<GameObject> root_;
};

}  // namespace feedtest
