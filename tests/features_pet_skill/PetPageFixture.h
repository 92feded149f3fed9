#pragma once
// The pet panel's template instantiated over the pet data fixture, its second panel shown so that
// the skill and wash pages can be shown by their page operations; the bag holds what a test puts
// in it, and the requests and floating messages land in `calls` ("send NAME hex", "pop TEXT").
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include "../features_pet/PetPartsFixture.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "items/BagItem.h"

namespace petpagetest {

class PetPageFixture : public pettest::PetPartsFixture {
protected:
    void SetUp() override {
        PetPartsFixture::SetUp();
        // The counts of money items name the coin item.
        config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\n");
        config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,LEVEL,TYPE,SUB_TYPE\n1001,1,1000,0\n1002,1,1000,0\n");
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/pet/panel/ui/Pad_Pet.json");
        ASSERT_TRUE(t);
        root = t->Instantiate();
        root->SetActive(true);
        Find("Pages/SecondPanel")->SetActive(true);
        rt.Frames(1);
        calls.clear();
    }
    void TearDown() override {
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        PetPartsFixture::TearDown();
    }

    engine::Ref<engine::GameObject> Find(const std::string& path) const {
        engine::Ref<engine::Transform> t = root->transform()->Find(path);
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    template <class T>
    engine::Ref<T> Page(const std::string& name) const {
        engine::Ref<engine::GameObject> go = Find("Pages/SecondPanel/" + name);
        return go ? go->GetComponent<T>() : engine::Ref<T>();
    }
    // Puts n of the item in the bag (replacing what the bag held of it).
    void Hold(int32_t itemId, int32_t n) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
        bi->PlayerBackpackID = itemId;
        bi->Num = n;
        BagPacks::Instance().BagItemPackIndexs.Set(itemId, bi);
    }
    // The fixture's record of a request.
    static std::string Sent(const google::protobuf::Message& m) {
        std::string c = "send " + m.GetDescriptor()->name();
        for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
        return c;
    }

    engine::Ref<engine::GameObject> root;
};

}  // namespace petpagetest
