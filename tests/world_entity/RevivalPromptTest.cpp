// The revival prompt a dead main player is offered again after a map change.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/role/RoleInfo.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/entity/PlayerManager.h"

namespace {

struct RecordedDeathTip : engine::Behaviour, DeathTipCalls {
    int shown = 0;
    void Show(std::function<void()>, std::function<void()>, const std::string&, int) override { ++shown; }
};

// Offered unless the role's battle type is a cross-server one (whatever the entered server's
// cross-server switch says) or the player lives.
TEST(RevivalPrompt, AfterAMapChangeFollowsTheRolesBattleType) {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    engine::Ref<engine::GameObject> registry = engine::GameObject::Create("PlayerManager");
    PlayerManager* pm = registry->AddComponent<PlayerManager>().get();
    engine::Ref<engine::GameObject> tipsObject = engine::GameObject::Create("tips");
    UIToolTipManager* tips = tipsObject->AddComponent<UIToolTipManager>().get();
    UIToolTipManager::SetInstance(tips);
    auto dialog = tipsObject->AddComponent<RecordedDeathTip>();
    tips->ToolDeathTip = engine::Ref<engine::Behaviour>(dialog.get());
    struct Case {
        int32_t battle;
        int32_t hp;
        bool offered;
    } cases[] = {{1, 0, true}, {21, 0, false}, {31, 0, false}, {1, 10, false}};
    for (const Case& c : cases) {
        dialog->shown = 0;
        role.PlayerBattleType = c.battle;
        role.HP = c.hp;
        pm->CheckPlayerDieState();
        EXPECT_EQ(dialog->shown, c.offered ? 1 : 0) << "battle " << c.battle << " hp " << c.hp;
    }
    UIToolTipManager::SetInstance(nullptr);
    PlayerManager::characterInfo = nullptr;
    engine::DestroyImmediate(tipsObject);
    engine::DestroyImmediate(registry);
}

}  // namespace
