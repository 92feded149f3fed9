// The cooldown cover on the virtual clock: whole seconds counting down, the action cover, and
// clearing when the button goes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/skills/ui/CoolDownScript.h"

namespace {

// Runs a CoolDownScript in steps of a tenth of a second, with its cover image and seconds label on
// the script's own object. The tests start a cooldown or an action cover, advance frames and read
// the label's text, the image's fill and its raycastTarget, which tells whether a cover is up.
class CoolDown : public ::testing::Test {
protected:
    void SetUp() override {
        go = engine::GameObject::Create("skill1");
        cd = go->AddComponent<CoolDownScript>();
        cd->CoolImage = go->AddComponent<engine::Image>();
        cd->CoolTimeShow = go->AddComponent<engine::Text>();
    }
    void TearDown() override { engine::DestroyImmediate(go); }
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    engine::Ref<CoolDownScript> cd;
};

TEST_F(CoolDown, TwoAndAHalfSecondsCountThreeTwoOneZeroThenClear) {
    cd->InitCDTime(2.5f);
    std::vector<std::string> shown;
    // The shown.empty() half keeps the loop going until a first text appears; the 200 steps of 0.1
    // s bound the wait at 20 s.
    for (int i = 0; i < 200 && (shown.empty() || cd->isInCd); ++i) {
        rt.Frames(1, 0.1f);
        const std::string& t = cd->CoolTimeShow->text;
        // Only changes are recorded, so the many frames showing one second give one entry.
        if (!t.empty() && (shown.empty() || shown.back() != t)) shown.push_back(t);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_FALSE(cd->isInCd);
    EXPECT_TRUE(cd->CoolTimeShow->text.empty());
    EXPECT_FLOAT_EQ(cd->CoolImage->fillAmount(), 0.0f);
    EXPECT_FALSE(cd->CoolImage->raycastTarget);
}

TEST_F(CoolDown, TheActionCoverWaitsForARunningCooldown) {
    cd->InitCDTime(1.0f);
    rt.Frames(2, 0.1f);
    ASSERT_TRUE(cd->isInCd);
    cd->ShowActionCd(5.0f);
    // By now 1.7 s have passed: the 1 s cooldown is over, while a 5 s cover would still be up.
    rt.Frames(15, 0.1f);
    EXPECT_FALSE(cd->isInCd);
    EXPECT_FALSE(cd->CoolImage->raycastTarget) << "no cover was started during the cooldown";

    cd->ShowActionCd(0.5f);
    rt.Frames(2, 0.1f);
    EXPECT_TRUE(cd->CoolImage->raycastTarget);
    rt.Frames(6, 0.1f);
    EXPECT_FALSE(cd->CoolImage->raycastTarget);
}

TEST_F(CoolDown, DeactivatingClearsAtOnce) {
    cd->InitCDTime(3.0f);
    rt.Frames(3, 0.1f);
    ASSERT_FALSE(cd->CoolTimeShow->text.empty());
    go->SetActive(false);
    EXPECT_FALSE(cd->isInCd);
    EXPECT_TRUE(cd->CoolTimeShow->text.empty());
    EXPECT_FLOAT_EQ(cd->CoolImage->fillAmount(), 0.0f);
}

}  // namespace
