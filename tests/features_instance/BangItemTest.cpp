// A boss damage rank row: the first three ranks show a medal and their colour, later ranks the
// rank text in white; the damage in ten-thousands.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/instance/BangItem.h"
#include "ui/UIUtility.h"
#include "features_instance/InstanceFixture.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace instancetest {
namespace {

class BangItemTest : public InstanceFixture {};

TEST_F(BangItemTest, MedalRanksTakeTheirColourAndLaterRanksTheirNumber) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("BangItem");
    engine::Ref<BangItem> row = go->AddComponent<BangItem>();
    // No template is loaded here, so the test fills in by hand the four parts that SetInfo writes
    // to.
    row->indexSpr = engine::GameObject::Create("indexSpr", go->transform())->AddComponent<UISprite>();
    row->Index = engine::GameObject::Create("Index", go->transform())->AddComponent<UILabel>();
    row->Name = engine::GameObject::Create("Name", go->transform())->AddComponent<UILabel>();
    row->Dmg = engine::GameObject::Create("Dmg", go->transform())->AddComponent<UILabel>();
    struct Case {
        int32_t rank;
        bool medal;
        engine::Color colour;
    };
    // One rank with a medal, and 4, the first rank past the medals.
    const Case cases[] = {
        {2, true, {0.52156866f, 1.0f, 0.9490196f, 1}},
        {4, false, {1, 1, 1, 1}},
    };
    // Both cases go through the same row. Rank 4 therefore also has to undo what rank 2 left
    // behind: the medal is hidden and the rank text shown again.
    for (const Case& c : cases) {
        Com::Message::BossDmgRankMsg msg;
        msg.set_rank(c.rank);
        msg.set_playername("甲");
        msg.set_dmg(123456);
        row->SetInfo(msg);
        EXPECT_EQ(row->indexSpr->gameObject()->activeSelf(), c.medal) << c.rank;
        EXPECT_EQ(row->Index->gameObject()->activeSelf(), !c.medal) << c.rank;
        if (c.medal) EXPECT_EQ(row->indexSpr->spriteName(), std::to_string(c.rank));
        // The rank text is written even while the medal hides it, so rank 2 still holds "2.".
        EXPECT_EQ(row->Index->text(), std::to_string(c.rank) + ".");
        EXPECT_EQ(row->Name->text(), "甲");
        EXPECT_EQ(row->Dmg->text(), UIUtility::NumToTenThousand(123456));
        EXPECT_FLOAT_EQ(row->Name->color().g, c.colour.g) << c.rank;
        // Blue is the part that tells the two colours apart: about 0.949 for rank 2 and 1 for the
        // white of rank 4.
        EXPECT_FLOAT_EQ(row->Dmg->color().b, c.colour.b) << c.rank;
    }
    // The test created this object itself, so it also removes it, with the parts parented under
    // it.
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

}  // namespace
}  // namespace instancetest
