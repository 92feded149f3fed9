// The head display's hp callback from a signed test script: the script gets the display by its
// table id, reads it and adds a pop message to the compiled one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hotfix/bridge/DelegateConversions.h"
#include "scripthost/LoadedScriptsFixture.h"
#include "scripthost/ScriptRuntime.h"
#include "uikit/UILabel.h"
#include "world/effects/headwords/HeadTextDisplay.h"

namespace {

using Obj = std::shared_ptr<scripthost::GcHandle>;

class HeadTextDisplayBridgeTest : public LoadedScriptsFixture {};

TEST_F(HeadTextDisplayBridgeTest, TheHpCallbackTakesAScriptDelegateThatSeesAndChangesTheDisplay) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Head");
    go->AddComponent<UILabel>()->SetText("头顶");
    engine::Ref<HeadTextDisplay> head = go->AddComponent<HeadTextDisplay>();
    auto d = std::any_cast<Obj>(manager->Invoke("KindsProbe", "UpdateHp", {}));
    head->onUpdateHp = ILH::bridge::ConvertDelegate<decltype(head->onUpdateHp)>(d->get());
    head->onUpdateHp(*head);
    EXPECT_EQ(std::any_cast<std::string>(manager->Invoke("KindsProbe", "Seen", {})), "head True 头顶 hp False");
    EXPECT_EQ(head->cacheBuff, (std::vector<std::string>{"脚本_1"}));
    // Another shape fails when called, as every conversion does.
    auto wrong = std::any_cast<Obj>(manager->Invoke("KindsProbe", "FontLoaded", {}));
    auto call = ILH::bridge::ConvertDelegate<decltype(head->onUpdateHp)>(wrong->get());
    try {
        call(*head);
        FAIL() << "no exception";
    } catch (const scripthost::ScriptException& e) {
        EXPECT_EQ(e.typeName(), "System.InvalidCastException");
    }
}

// With the whole client linked every row has its conversion but the touch gestures' (nothing
// here recognises a gesture).
TEST(DelegateTable, OnlyTheGestureRowsStayWithoutAConversion) {
    std::vector<std::string> unbuilt;
    for (const auto& row : ILH::bridge::DelegateConversions())
        if (!row.convert) unbuilt.emplace_back(row.target);
    EXPECT_EQ(unbuilt, (std::vector<std::string>{"gesture over a UI element", "gesture released on a UI element",
                                                 "Action<gesture record>"}));
    EXPECT_EQ(ILH::bridge::DelegateConversions().size(), 89u);
}

}  // namespace
