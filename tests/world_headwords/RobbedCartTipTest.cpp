// The main player's own escort cart, hurt, tells the player in the middle of the screen that it
// is being robbed, through the displays the client installs and the real tips layer; another
// player's cart does not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/headwords/HeadTextHealthDisplays.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/Health.h"

namespace {

// Hands out a health record that the test fills in itself. The override copies rec and reports
// success each time, so changing rec.ownerFighterId between two UpdateUI calls is enough to change
// whose cart it is.
class Cart : public MovCharacterController {
public:
    bool GetMonsterHealthRecord(MonsterHealthRecord& r) const override {
        r = rec;
        return true;
    }
    MonsterHealthRecord rec;
};

class RobbedCartTip : public ::testing::Test {
protected:
    void SetUp() override {
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        rt.Frames(1);
        // The lookup answers with "group.key", so the expected "guildyabiao.beijiebiaotips" pins
        // the group and key that were asked for, not a translation.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            return std::string(g) + "." + std::string(k);
        });
        // Health::Displays is a static pointer to a fixture member, so TearDown has to clear it
        // before displays is destroyed.
        Health::Displays = &displays;
    }
    void TearDown() override {
        Health::Displays = nullptr;
        StateHooks::MainPlayer = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        // The check matters because gtest runs TearDown even when an ASSERT in SetUp failed before
        // tipsGo was set.
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
    }
    template <class T>
    T* Make(const char* id) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(id);
        T* bc = go->AddComponent<T>().get();
        // The object name doubles as the fighter id, so "me" is what the cart's ownerFighterId is
        // matched against.
        bc->FighterID = id;
        return bc;
    }

    engine::testing::RuntimeFixture rt;
    HeadTextHealthDisplays displays;
    engine::Ref<engine::GameObject> tipsGo;
    engine::Ref<UIToolTipManager> tips;
};

TEST_F(RobbedCartTip, OnlyTheOwnCartShowsTheRobbedTip) {
    auto* me = Make<MovCharacterController>("me");
    me->ObType = eObjectType::MajorCharacter;
    StateHooks::MainPlayer = [me] { return me; };
    auto* cart = Make<Cart>("cart");
    cart->ObType = eObjectType::Monster;
    cart->rec.MonsterType = eMonsterType::Dartcar;
    cart->rec.ownerFighterId = "someone";
    Health health(cart);
    health.UpdateUI(0);
    // The foreign owner comes first because lastPopTip keeps its text: once the own cart has
    // spoken, an empty string could no longer be expected.
    EXPECT_EQ(tips->lastPopTip, "") << "another player's cart says nothing";
    cart->rec.ownerFighterId = "me";
    health.UpdateUI(0);
    EXPECT_EQ(tips->lastPopTip, "guildyabiao.beijiebiaotips");
}

}  // namespace
