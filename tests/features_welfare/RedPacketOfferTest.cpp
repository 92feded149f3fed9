// The main screen's red-packet offer lets go of its artwork "qiang" when it goes: one reference
// per offer, so an artwork another user still holds stays loaded.
#include <gtest/gtest.h>

#include "../ui/UiTestFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/welfare/template_main_redPacket.h"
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

}  // namespace
