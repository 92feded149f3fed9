// A blinking face on the game clock: the first blink 1 to 2 s after it is enabled, the eyes
// closed for 0.1 s, later blinks every 1 to 3 s; a face disabled with its eyes closed opens
// them when it is enabled again.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "world/entity/Blink.h"

namespace {

class BlinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        face = engine::GameObject::Create("face");
        face->SetActive(false);
        blink = face->AddComponent<Blink>().get();
        blink->mat = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("Face"));
        blink->mat->SetTextureOffset("_MainTex", {0.5f, 0.5f});  // whatever the asset left
    }
    void TearDown() override { engine::DestroyImmediate(face); }
    // Runs frames of 0.02 s until the eyes are closed; the seconds it took (or -1 after limit).
    float SecondsUntilClosed(float limit) {
        for (float t = 0; t <= limit; t += 0.02f) {
            if (!blink->eyeopenstate) return t;
            rt.Frames(1, 0.02f);
        }
        return -1;
    }
    engine::Vector2 Offset() const { return blink->mat->GetTextureOffset("_MainTex"); }

    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> face;
    Blink* blink = nullptr;
};

TEST_F(BlinkTest, BlinksOnItsOwnAndOpensAgainAfterADisableWhileClosed) {
    face->SetActive(true);
    EXPECT_TRUE(blink->eyeopenstate);
    EXPECT_EQ(Offset(), engine::Vector2(0, 0)) << "enabled with its eyes open";

    const float first = SecondsUntilClosed(2.5f);
    EXPECT_GE(first, 0.95f);
    EXPECT_LE(first, 2.05f);
    EXPECT_EQ(Offset(), engine::Vector2(0.25f, 0)) << "closed by the closing offset";
    rt.Frames(6, 0.02f);  // 0.12 s
    EXPECT_TRUE(blink->eyeopenstate) << "closed for 0.1 s";
    EXPECT_EQ(Offset(), engine::Vector2(0, 0));

    const float next = SecondsUntilClosed(3.5f);
    EXPECT_GE(next, 0.85f);
    EXPECT_LE(next, 3.05f);

    // Disabled while closed: the reopening is cancelled, the next enable shows open eyes.
    face->SetActive(false);
    rt.Frames(10, 0.02f);
    EXPECT_FALSE(blink->eyeopenstate);
    face->SetActive(true);
    EXPECT_TRUE(blink->eyeopenstate);
    EXPECT_EQ(Offset(), engine::Vector2(0, 0));
}

}  // namespace
