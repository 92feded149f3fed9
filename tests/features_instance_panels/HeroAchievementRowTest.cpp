// One hero-trial achievement row: its reward cells, the special mark on the third cell, the claim
// button's state and the claim request.
#include <gtest/gtest.h>

#include "config/tables/T_base_hero_achievement.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/instance/panels/tempAchivement.h"
#include "features_instance/InstanceFixture.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

namespace instancetest {
namespace {

// Builds one achievement row by hand from bare game objects, fills it through SetInfo and clicks
// it through OnClickFunBtn. The row's two static hooks are replaced by lambdas over the fixture's
// received and claimable flags, so a test picks the claim state by setting those flags before it
// calls SetInfo. The kind and id the row asks about collect in asked, and the requests it sends
// are read from sent. Because the hooks are static and capture the fixture, TearDown has to clear
// them.
class HeroAchievementRowTest : public InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY\n1001,2\n1006,5\n");
        go = engine::GameObject::Create("tempAchivement");
        row = go->AddComponent<tempAchivement>();
        const auto child = [this](const char* name) { return engine::GameObject::Create(name, go->transform()); };
        row->Require = child("Require")->AddComponent<UILabel>();
        row->FunBtnLab = child("FunBtnLab")->AddComponent<UILabel>();
        // The position in Rewards is the cell's place in the row: index 2 is the third cell, the
        // one the mark is attached to.
        for (int i = 0; i < 3; ++i) row->Rewards.push_back(child("Reward")->AddComponent<GuiBagItem>());
        row->FunBtn = child("FunBtn");
        button = row->FunBtn->AddComponent<UIButton>();
        row->HaveReceive = child("HaveReceive");
        row->Jueji = child("Jueji")->transform();
        tempAchivement::HaveReceiveAwd = [this](int32_t type, int32_t id) {
            asked.push_back({type, id});
            return received;
        };
        tempAchivement::CanReceiveAwd = [this](int32_t, int32_t) { return claimable; };
    }
    void TearDown() override {
        tempAchivement::HaveReceiveAwd = nullptr;
        tempAchivement::CanReceiveAwd = nullptr;
        // The parts were created under go's transform, so destroying go takes them with it.
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        InstanceFixture::TearDown();
    }
    // REWARD holds entries split by semicolons, and the second number of an entry is the item id:
    // "1,1006,2;1,1001,5" fills cell 0 with item 1006 and cell 1 with item 1001.
    static T_base_hero_achievement Row(const char* reward, int showIcon) {
        T_base_hero_achievement r;
        r.HERO_AH_ID = 31;
        r.TYPE = 2;
        r.NEED_NUM = 40;
        r.REWARD = reward;
        r.SHOW_ICON = showIcon;
        return r;
    }
    engine::Ref<engine::GameObject> go;
    engine::Ref<tempAchivement> row;
    engine::Ref<UIButton> button;
    std::vector<std::pair<int32_t, int32_t>> asked;
    bool received = false, claimable = false;
};

TEST_F(HeroAchievementRowTest, TwoRewardsHideTheThirdCellAndStillMarkIt) {
    const T_base_hero_achievement data = Row("1,1006,2;1,1001,5", 1);
    row->SetInfo(&data);
    EXPECT_EQ(row->Require->text(), "40");
    ASSERT_TRUE(row->Rewards[0]->bagItem());
    EXPECT_EQ(row->Rewards[0]->bagItem()->ItemId, 1006);
    EXPECT_EQ(row->Rewards[1]->bagItem()->ItemId, 1001);
    EXPECT_TRUE(row->Rewards[1]->gameObject()->activeSelf());
    EXPECT_FALSE(row->Rewards[2]->gameObject()->activeSelf());
    // activeSelf reads the object's own flag, so the mark counts as on even though its parent, the
    // third cell, is hidden.
    EXPECT_TRUE(row->Jueji->gameObject()->activeSelf());
    EXPECT_EQ(row->Jueji->parent().get(), row->Rewards[2]->transform().get());
    EXPECT_EQ(row->Jueji->localPosition(), engine::Vector3(31, 18, 0));
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{2, 31}})) << "asked by kind and id";

    // The same widget is filled again, so this also shows that a cell hidden by the previous fill
    // comes back and that a mark already on is taken off.
    const T_base_hero_achievement plain = Row("1,1006,2;1,1001,5;1,1001,1", 0);
    row->SetInfo(&plain);
    EXPECT_TRUE(row->Rewards[2]->gameObject()->activeSelf());
    EXPECT_FALSE(row->Jueji->gameObject()->activeSelf()) << "no mark without SHOW_ICON";
}

TEST_F(HeroAchievementRowTest, ClaimStatesShowTheButtonOrTheMarkAndOnlyAnUnclaimedRowAsks) {
    struct Case {
        bool received, claimable;
        bool button, mark, grey;
        const char* style;
        size_t requests;
    };
    const Case cases[] = {
        {false, true, true, false, false, "yellowbtn", 1},
        {false, false, true, false, true, "grey", 1},  // a grey button still asks: the server decides
        {true, false, false, true, true, "grey", 0},
    };
    for (const Case& c : cases) {
        received = c.received;
        claimable = c.claimable;
        // One row serves all the cases, so a request left from the previous click would be counted
        // again.
        sent.clear();
        const T_base_hero_achievement data = Row("1,1006,2", 0);
        row->SetInfo(&data);
        EXPECT_EQ(row->FunBtn->activeSelf(), c.button) << c.style;
        EXPECT_EQ(row->HaveReceive->activeSelf(), c.mark) << c.style;
        // Grey is checked only as "not opaque white"; the third case checks the colour even though
        // its button is hidden.
        EXPECT_EQ(button->defaultColor() == engine::Color(1, 1, 1, 1), !c.grey) << c.style;
        // The expected outline colour comes from a fresh label given the same style name, so the
        // test holds no colour numbers of its own.
        UILabel& styled = *engine::GameObject::Create("styled", go->transform())->AddComponent<UILabel>();
        UIUtility::ChangeFontStyle(styled, c.style);
        EXPECT_EQ(row->FunBtnLab->effectColor(), styled.effectColor()) << c.style;
        // The handler is called directly, so it runs even where the button is hidden. The zero
        // requests of the received case therefore come from the handler's own check.
        row->OnClickFunBtn();
        ASSERT_EQ(sent.size(), c.requests) << c.style;
        if (c.requests) EXPECT_EQ(sent[0], "Com.Message.C_GET_HERO_ACHIEVEMENT_AWD HeroAchievementID: 31");
    }
}

}  // namespace
}  // namespace instancetest
