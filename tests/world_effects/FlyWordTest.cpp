// Mesh fly words: the quads of a word by alignment and sprite aspect, the value text and the
// manager's rhythm of one word every interval + 2 frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/render/Mesh.h"
#include "uikit/UIAtlas.h"
#include "world/effects/headwords/FlyWord.h"

namespace {

class FlyWords : public ::testing::Test {
protected:
    void SetUp() override {
        atlas = std::make_shared<UIAtlas>("words");
        atlas->textureWidth = 256;
        atlas->textureHeight = 256;
        for (const char* n : {"gwdx_-", "gwdx_1", "gwdx_2", "gwdx_0"}) {
            UISpriteData s;
            s.name = n;
            s.width = 32;
            s.height = 32;
            atlas->AddSprite(s);
        }
        UISpriteData wide;
        wide.name = "Criticle";
        wide.width = 64;
        wide.height = 32;
        atlas->AddSprite(wide);
    }
    engine::testing::RuntimeFixture rt;
    std::shared_ptr<UIAtlas> atlas;
};

TEST_F(FlyWords, QuadsFollowAlignmentAndSpriteAspect) {
    auto go = engine::GameObject::Create("word");
    auto w = go->AddComponent<UIFlyWord>();
    w->Atlas = atlas;
    w->Show("", "gwdx_", "-12");
    ASSERT_EQ(w->GetMeshLength(), 3);
    EXPECT_EQ(w->valueText[0], "gwdx_-");
    EXPECT_FLOAT_EQ(w->tempMesh->vertices[0].x, -1) << "three centred start at -1";
    w->Show("Criticle", "gwdx_", "-120");
    ASSERT_EQ(w->GetMeshLength(), 5);
    EXPECT_FLOAT_EQ(w->tempMesh->vertices[0].x, -2);
    EXPECT_FLOAT_EQ(w->tempMesh->vertices[2].x - w->tempMesh->vertices[0].x, 2) << "64 x 32 is two units wide";
    EXPECT_FLOAT_EQ(w->tempMesh->vertices[0].y - w->tempMesh->vertices[1].y, 1);
    EXPECT_EQ(w->tempMesh->triangles().size(), 30u);
    w->hAlignType = eHorizontalAlignType::Right;
    w->Show("", "gwdx_", "-12");
    EXPECT_FLOAT_EQ(w->tempMesh->vertices[0].x, -3);
}

TEST_F(FlyWords, WordsStartIntervalPlusTwoFramesApart) {
    auto go = engine::GameObject::Create("manager");
    auto m = go->AddComponent<FlyWordManager>();
    m->flyInterval = 3;
    m->flyTimer = 3;
    for (int i = 0; i < 10; ++i) m->flywordQueue.push_back({i + 1, "", "m", {}, eHeadWordsUsage::OtherDropBlooad});
    std::vector<int> startFrames;
    for (int f = 0; f < 30; ++f) {
        const size_t before = m->Queued();
        m->Update();
        if (m->Queued() < before) startFrames.push_back(f);
    }
    ASSERT_GE(startFrames.size(), 3u);
    EXPECT_EQ(startFrames[1] - startFrames[0], 5);
    EXPECT_EQ(startFrames[2] - startFrames[1], 5);
}

}  // namespace
