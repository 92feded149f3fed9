// The invisible sprite that carries renderers: its own draw call, queues after a depth change.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ui/SpecialUIBasicSprite.h"
#include "ui/StrengthColorParticlesUIBasicSprite.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"

namespace {

TEST(SpecialSpriteTest, RenderersFollowTheDrawCall) {
    engine::testing::RuntimeFixture rt;
    auto root = engine::GameObject::Create("panel");
    root->AddComponent<UIPanel>();
    engine::GameObject::Create("caption", root->transform())->AddComponent<UILabel>()->SetText("x");
    auto sprite = engine::GameObject::Create("fxholder", root->transform())->AddComponent<StrengthColorParticlesUIBasicSprite>();
    auto fx = engine::GameObject::Create("fx")->AddComponent<engine::MeshRenderer>();
    fx->SetSharedMaterial(std::make_shared<engine::Material>(nullptr));
    fx->sharedMaterial()->SetRenderQueue(2000);

    // The list keeps duplicates: the same renderer registered twice counts as two entries, and one
    // UnRegistRenders call takes out a single entry. The renderer is therefore still registered
    // when the queue is checked below.
    sprite->RegistRenders({fx, fx});
    EXPECT_EQ(sprite->allRenderers.size(), 2u);
    sprite->UnRegistRenders({fx});
    EXPECT_EQ(sprite->allRenderers.size(), 1u);
    EXPECT_EQ(fx->sharedMaterial()->rawRenderQueue(), 2000);  // not before the end of the next frame
    // The queue is copied to the material at the end of the next frame, so the test runs two
    // frames before comparing.
    rt.Frames(2);
    auto dc = sprite->drawCall();
    ASSERT_TRUE(dc);
    EXPECT_EQ(fx->sharedMaterial()->rawRenderQueue(), dc->finalRenderQueue());

    // The value 1 is a marker: if it is still there after two frames, nothing rewrote the queue.
    // Only a real depth change may replace it.
    fx->sharedMaterial()->SetRenderQueue(1);
    sprite->SetDepth(sprite->depth());  // same depth: nothing moves
    rt.Frames(2);
    EXPECT_EQ(fx->sharedMaterial()->rawRenderQueue(), 1);
    sprite->SetDepth(sprite->depth() + 10);
    rt.Frames(2);
    EXPECT_EQ(fx->sharedMaterial()->rawRenderQueue(), sprite->drawCall()->finalRenderQueue());
    // Though invisible, the sprite still fills a quad of four vertices.
    EXPECT_EQ(sprite->geometry.verts.size(), 4u);
}

}  // namespace
