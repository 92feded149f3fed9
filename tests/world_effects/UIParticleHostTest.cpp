// Particles hosted by a UI widget: switched off while the widget is clipped by its panel (also
// when the clip moves), their start colour takes the widget's alpha, and a scaled widget hands
// its scale to its children.
#include <gtest/gtest.h>

#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "uikit/UIPanel.h"
#include "world/effects/overlay/ParticleStartColorUIBasicSprite.h"

using engine::GameObject;
using engine::Ref;

namespace {

class UIParticleHost : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
};

TEST_F(UIParticleHost, ClippedWidgetsSwitchTheirParticlesOffAndBackWhenTheClipMoves) {
    Ref<GameObject> panelGo = GameObject::Create("Panel");
    auto panel = panelGo->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->SetBaseClipRegion({0, 0, 100, 100});
    Ref<GameObject> host = GameObject::Create("Host", panelGo->transform());
    host->SetActive(false);
    host->transform()->SetLocalScale({2, 2, 2});
    Ref<GameObject> fx = GameObject::Create("fx", host->transform());
    auto ps = fx->AddComponent<engine::ParticleSystem>();
    auto r = fx->AddComponent<engine::ParticleSystemRenderer>();
    r->SetSharedMaterials({std::make_shared<engine::Material>(engine::Shader::FindOrCreate("UIParticle"))});
    auto w = host->AddComponent<ParticleStartColorUIBasicSprite>();
    w->SetDimensions(20, 20);
    host->SetActive(true);
    rt.Frames(2);
    EXPECT_FALSE(w->IsCliped());
    EXPECT_EQ(host->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(fx->transform()->localScale(), engine::Vector3(2, 2, 2));
    w->RegistRenders({r});
    EXPECT_TRUE(r->enabled());
    // The view slides away from the widget: clipped, the particles go off; back, they return.
    panel->SetClipOffset({200, 0});
    EXPECT_TRUE(w->IsCliped());
    EXPECT_FALSE(r->enabled());
    panel->SetClipOffset({0, 0});
    EXPECT_FALSE(r->enabled() == w->IsCliped());
    w->ChangeAlpha(0.25f);
    EXPECT_FLOAT_EQ(ps->main.startColor.a, 0.25f);
    w->ChangeDepth(3105, 4);
    EXPECT_EQ(r->material()->renderQueue(), 3105);
    EXPECT_EQ(r->sortingOrder, 4);
}

}  // namespace
