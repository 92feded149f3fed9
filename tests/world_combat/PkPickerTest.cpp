// The PK-mode picker: exactly the toggle of the current state is on; a chosen toggle's last
// digit is the state asked for.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "uikit/UIToggle.h"
#include "world/combat/UIToolChangePK.h"
#include "world/entity/PlayerManager.h"

namespace {

TEST(PkPicker, OpensWithTheCurrentStateOnly) {
    RoleInfo role;
    role.pk_state = 3;
    PlayerManager::characterInfo = &role;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ToolChangePk");
    auto* picker = go->AddComponent<UIToolChangePK>().get();
    std::vector<engine::Ref<UIToggle>> toggles;
    // The children are named Toggle0 to Toggle4, so the last digit of a name is the PK state it
    // stands for.
    for (int i = 0; i < 5; ++i) {
        engine::Ref<engine::GameObject> t = engine::GameObject::Create("Toggle" + std::to_string(i), go->transform());
        toggles.push_back(t->AddComponent<UIToggle>());
    }
    // A wrong toggle is on before opening, so showPad has to switch Toggle1 off as well as Toggle3
    // on.
    toggles[1]->Set(true);
    picker->showPad(true);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(toggles[i]->value(), i == 3) << "Toggle" << i;
    // The role is a local of this test, so the static pointer must not outlive it.
    PlayerManager::characterInfo = nullptr;
    engine::DestroyImmediate(go);
}

// A name without a final digit, even an empty one, gives state 0, the same answer as Toggle0; the
// result alone does not tell them apart.
TEST(PkPicker, StateOfAToggleName) {
    const struct {
        const char* name;
        int state;
    } cases[] = {{"Toggle4", 4}, {"Toggle0", 0}, {"ToggleX", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(UIToolChangePK::StateOfToggle(c.name), c.state) << c.name;
}

}  // namespace
