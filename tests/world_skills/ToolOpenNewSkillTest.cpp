// The new-skill window: a skill list that names none of the player's skills still lets the
// tutorial go on; a career skill goes to the first empty career slot, its icon flying to that
// slot's pad button first when the pad is there.
#include <gtest/gtest.h>

#include <map>

#include "SkillsFixture.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "world/skills/ToolOpenNewSkill.h"
#include "ui/GUIManager.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"
#include "features/tutorial/TutorialHooks.h"
#include "ui/UIToolTipManager.h"
#include "world/skills/SkillsLinks.h"

using skills_test::SkillsTest;

namespace {

class NewSkillWindow : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        scene_test::Store("ZdSkillContainer", T_base_zd_skill::Desc(),
                          {{{"SKILL_ID", 1001}, {"BASE_SKILL_ID", 1001}, {"CAREER", 1}},
                           {{"SKILL_ID", 2001}, {"BASE_SKILL_ID", 2001}, {"CAREER", 2}}});
        go = engine::GameObject::Create("ToolOpenNewSkill");
        tool = go->AddComponent<ToolOpenNewSkill>();
    }
    void TearDown() override {
        engine::DestroyImmediate(go);
        SkillsTest::TearDown();
    }
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    engine::Ref<ToolOpenNewSkill> tool;
};

TEST_F(NewSkillWindow, NoSkillOfTheCareerStillRunsDone) {
    int done = 0;
    tool->PlayEffect("2001_9999", [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(putOns.empty());
}

// The guide's new-skill notice, as start-up installs it, plays the tips layer's window with the
// step's ids and hands it the guide's end action; without the tips layer nothing plays and the
// guide goes on.
TEST_F(NewSkillWindow, TheGuidesNoticePlaysTheTipsLayersWindow) {
    const auto saved = TutorialHooks::Get().playNewSkill;
    InstallSkillsLinks();
    ASSERT_TRUE(TutorialHooks::Get().playNewSkill);
    Add({1, 1, 1, 1});
    data->EqpSkillDic[1] = data->GetSkillPtr(1);
    int done = 0;
    TutorialHooks::Get().playNewSkill("1001", [&] { ++done; });
    EXPECT_EQ(tool->_skillid, 0) << "no tips layer: no window plays";
    EXPECT_EQ(done, 1) << "and the guide goes on rather than wait for ever";
    done = 0;
    UIToolTipManager tips;
    UIToolTipManager::SetInstance(&tips);
    tips.ToolOpenNewSkill = tool;
    TutorialHooks::Get().playNewSkill("2001_1001", [&] { ++done; });
    EXPECT_EQ(tool->_skillid, 1001);
    tool->PlayAnimPos();
    EXPECT_EQ(done, 1) << "the window's end runs the guide's action";
    ASSERT_EQ(putOns.size(), 1u);
    EXPECT_EQ(putOns[0].targetid(), 1001);
    UIToolTipManager::SetInstance(nullptr);
    TutorialHooks::Get().playNewSkill = saved;
}

TEST_F(NewSkillWindow, ACareerSkillGoesToTheFirstEmptySlot) {
    Add({1, 1, 1, 1});
    data->EqpSkillDic[1] = data->GetSkillPtr(1);
    int done = 0;
    tool->PlayEffect("2001_1001", [&] { ++done; });
    EXPECT_EQ(tool->_skillid, 1001);
    EXPECT_EQ(done, 0) << "done runs when the flight ends";
    tool->PlayAnimPos();
    EXPECT_EQ(done, 1);
    ASSERT_EQ(putOns.size(), 1u);
    EXPECT_EQ(putOns[0].pos(), 2);
    EXPECT_EQ(putOns[0].targetid(), 1001);
}

TEST_F(NewSkillWindow, TheIconFliesToThePadButtonOfTheSlotAndThePutOnFollowsTheFlight) {
    // The main screen's pad: three buttons, slots 1 and 2 filled.
    auto screen = engine::GameObject::Create("Pad_MainGUI");
    auto pad = engine::GameObject::Create("SkillPad", screen->transform());
    for (int i = 1; i <= 3; ++i) {
        auto slot = engine::GameObject::Create("skill" + std::to_string(i), pad->transform());
        auto btn = engine::GameObject::Create("btn_skill", slot->transform());
        btn->transform()->SetPosition(engine::Vector3(100.0f * i, -50, 0));
    }
    auto icon = engine::GameObject::Create("Icon", go->transform());
    tool->AnimPos = icon->AddComponent<TweenPosition>();
    tool->AnimPos->duration = 0.5f;
    tool->AnimScale = icon->AddComponent<TweenScale>();
    tool->tempTrans = engine::GameObject::Create("Temp", go->transform())->transform();
    for (int32_t id : {1, 2}) {
        Add({uint32_t(id), id, 1, 1});
        data->EqpSkillDic[id] = data->GetSkillPtr(id);
    }
    int done = 0;
    tool->PlayEffect("1001", [&] { ++done; });
    tool->PlayAnimPos();
    EXPECT_EQ(tool->_pos, 3);
    EXPECT_FLOAT_EQ(tool->AnimPos->to.x, 300.0f) << "to the third button, in the window's space";
    EXPECT_TRUE(putOns.empty()) << "the put-on waits for the flight";
    rt.Frames(40);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(putOns.size(), 1u);
    EXPECT_EQ(putOns[0].pos(), 3);
    EXPECT_EQ(putOns[0].targetid(), 1001);
    EXPECT_FALSE(go->activeSelf());
    engine::DestroyImmediate(screen);
}

// The main screen's pad as the window reads it: which skill each button shows.
class PadForNewSkill : public PadBase, public SkillPadCalls {
public:
    std::map<int, int> ids;
    int GetSKillPosBySkid(int) override { return -1; }
    int GetNormalAttackID() override { return 0; }
    int GetSkillIdByPos(int pos) override {
        const auto it = ids.find(pos);
        return it == ids.end() ? -1 : it->second;
    }
    bool IsSkillInCdStateBySkillId(int) override { return false; }
    void InitCDTime(int, float) override {}
    void InitMultistageCDTime(int, float) override {}
    void ShowActionCd(int, float) override {}
    void ShowAcitonMultistageCd(int, float) override {}
    void OpenDelayImg(int, bool) override {}
    void SkilltoBlack(bool) override {}
};

// The skill goes to the first button the pad shows empty, though the equipped list names a
// skill for it that is not learned yet (the pad leaves such a button empty).
TEST_F(NewSkillWindow, TheSkillGoesToTheFirstButtonThePadShowsEmpty) {
    Add({1, 1, 1, 1});
    data->EqpSkillDic[1] = data->GetSkillPtr(1);
    auto uiGo = engine::GameObject::Create("GUIManager");
    engine::Ref<GUIManager> ui = uiGo->AddComponent<GUIManager>();
    ASSERT_EQ(GUIManager::Instance(), ui.get());
    auto screenGo = engine::GameObject::Create("Pad_MainGUI");
    engine::Ref<PadForNewSkill> screen = screenGo->AddComponent<PadForNewSkill>();
    screen->ids = {{1, 0}, {2, 0}, {3, 7}, {4, 8}};
    ui->_MainGUIPanel = screen;
    tool->PlayEffect("1001", [] {});
    tool->PlayAnimPos();
    EXPECT_EQ(tool->_pos, 1);
    ASSERT_EQ(putOns.size(), 1u);
    EXPECT_EQ(putOns[0].pos(), 1);
    engine::DestroyImmediate(screenGo);
    engine::DestroyImmediate(uiGo);
}

}  // namespace
