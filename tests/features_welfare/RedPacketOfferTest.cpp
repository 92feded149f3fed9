// The main screen's red-packet offer lets go of its artwork "qiang" when it goes: one reference
// per offer, so an artwork another user still holds stays loaded.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../ui/UiTestFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/welfare/template_main_redPacket.h"
#include "hotfix/FillSlot.h"
#include "resources/DynamicUIManager.h"
#include "uikit/UITexture.h"

namespace {

class RedPacketOffer : public uitest::UiFixture {};

TEST_F(RedPacketOffer, ADestroyedOfferReleasesOneReferenceOfItsArtwork) {
    WriteTexture("qiang");
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Holder");
    for (int i = 0; i < 2; ++i) {
        engine::Ref<UITexture> tex = engine::GameObject::Create("Tex")->AddComponent<UITexture>();
        tex->transform()->SetParent(holder->transform());
        DynamicUIManager::LoadTexture("qiang", tex, {}, false, {});
    }
    rt.Frames(3);
    ASSERT_EQ(DynamicUIManager::RefCount("qiang"), 2);
    for (int left : {1, 0}) {
        engine::Ref<engine::GameObject> offer = engine::GameObject::Create("RedPacketTip");
        offer->AddComponent<template_main_redPacket>();
        engine::DestroyImmediate(engine::Ref<engine::Object>(offer));
        EXPECT_EQ(DynamicUIManager::RefCount("qiang"), left);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(holder));
}

// A downloaded fix of the offer's own-packet check reaches it under the check's own signature
// (a packet id in, a truth out).
TEST_F(RedPacketOffer, AFixOfTheOwnPacketCheckReachesIt) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("RedPacketTip");
    engine::Ref<template_main_redPacket> offer = go->AddComponent<template_main_redPacket>();
    offer->SetRedPacketInfo(3, 9, {});
    EXPECT_FALSE(offer->isSelf(4));
    constexpr const char* kSlot = "__template_main_redPacket__isSelf_Int32_Boolean__Delegate";
    std::vector<int32_t> asked;
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, int32_t)>(kSlot, [&](void*, int32_t id) {
        asked.push_back(id);
        return true;
    })));
    EXPECT_TRUE(offer->isSelf(4));
    hotfix::ClearSlot(kSlot);
    EXPECT_EQ(asked, std::vector<int32_t>{4});
    EXPECT_FALSE(offer->isSelf(4));
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

}  // namespace
