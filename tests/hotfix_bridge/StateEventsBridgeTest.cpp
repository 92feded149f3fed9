// A world object's action-state event table from a signed test script: the script finds the
// table by object and state name (or the current state), asks ContainsEvent and triggers a name
// with one record that reaches the listeners added here.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/Delegate.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "scripthost/LoadedScriptsFixture.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CharStateBase.h"
#include "world/entity/controller/StateGraphInstance.h"

namespace {

class StateEventsBridgeTest : public LoadedScriptsFixture {
protected:
    void SetUp() override {
        LoadedScriptsFixture::SetUp();
        if (HasFatalFailure()) return;
        fighterObject = engine::GameObject::Create("Fighter");
        fighter = fighterObject->AddComponent<BaseController>().get();
        auto graph = std::make_shared<CharStateGraph>();
        run = std::make_shared<CharStateBase>("run", std::initializer_list<const char*>{});
        graph->states["run"] = run;
        graph->states["idle"] = std::make_shared<CharStateBase>("idle", std::initializer_list<const char*>{});
        fighter->sg = std::make_unique<StateGraphInstance>(graph, fighter);
        fighter->sg->currentState = run;
        run->Events.AddEventListener("hit", common::Delegate<const EventInnerDataStruct&>([this](const EventInnerDataStruct& d) {
                                         heard.push_back(d);
                                     }));
    }
    void TearDown() override {
        if (fighterObject) engine::DestroyImmediate(fighterObject);
        LoadedScriptsFixture::TearDown();
    }
    std::string Call(const char* method, const std::vector<std::any>& args) {
        return std::any_cast<std::string>(manager->Invoke("StateEventsProbe", method, args));
    }

    engine::Ref<engine::GameObject> fighterObject;
    BaseController* fighter = nullptr;
    std::shared_ptr<CharStateBase> run;
    std::vector<EventInnerDataStruct> heard;
};

using S = std::string;

TEST_F(StateEventsBridgeTest, ContainsEventAnswersForTheNamedStatesOwnTable) {
    engine::Ref<engine::GameObject> scenery = engine::GameObject::Create("Scenery");  // no world object
    struct Case {
        const char* object;
        const char* state;
        const char* event;
        const char* answer;
    };
    const Case cases[] = {
        {"Fighter", "run", "hit", "True"},        // the listener's state and name
        {"Fighter", "run", "miss", "False"},      // a name nobody listens for
        {"Fighter", "idle", "hit", "False"},      // another state keeps its own table
        {"Fighter", "jump", "hit", "no table"},   // the graph has no such state
        {"Scenery", "run", "hit", "no table"},    // the object is no world object
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call("Contains", {S(c.object), S(c.state), S(c.event)}), c.answer) << c.object << "/" << c.state << "/" << c.event;
    EXPECT_EQ(Call("Current", {S("Fighter"), S("hit")}), "run True");
    fighter->sg->currentState = fighter->sg->GetState("idle");
    EXPECT_EQ(Call("Current", {S("Fighter"), S("hit")}), "idle False");
    engine::DestroyImmediate(scenery);
}

TEST_F(StateEventsBridgeTest, TriggerEventHandsTheScriptsRecordToTheListenersOfThatStateOnly) {
    EXPECT_EQ(Call("Trigger", {S("Fighter"), S("run"), S("hit"), S("idle"), S("技能"), S("受击")}), "sent");
    ASSERT_EQ(heard.size(), 1u);
    // The table is triggered as it is: the record's state name does not filter it.
    EXPECT_EQ(heard[0].statename, "idle");
    EXPECT_EQ(heard[0].selfcause, "技能");
    EXPECT_EQ(heard[0].reason, "受击");
    EXPECT_EQ(heard[0].inst, fighter);
    // Another state's table and a name without listeners reach nobody.
    EXPECT_EQ(Call("Trigger", {S("Fighter"), S("idle"), S("hit"), S(""), S(""), S("idle")}), "sent");
    EXPECT_EQ(Call("Trigger", {S("Fighter"), S("run"), S("miss"), S(""), S(""), S("miss")}), "sent");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(StateEventsBridgeTest, ANameWhoseListenersTakeAnotherSignatureIsRefusedToTheScript) {
    int calls = 0;
    run->Events.AddEventListener("count", common::Delegate<int>([&](int) { ++calls; }));
    const std::string answer = Call("Trigger", {S("Fighter"), S("run"), S("count"), S(""), S(""), S("")});
    EXPECT_EQ(answer.rfind("refused ", 0), 0u) << answer;
    EXPECT_NE(answer.find("count"), std::string::npos) << answer;
    EXPECT_EQ(calls, 0);
}

TEST_F(StateEventsBridgeTest, ATableKeptPastItsObjectAnswersFalseAndTriggersNothingWithALoggedError) {
    ASSERT_EQ(Call("Keep", {S("Fighter"), S("run")}), "kept");
    EXPECT_EQ(Call("UseKept", {S("hit")}), "True");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].reason, "kept");
    engine::DestroyImmediate(fighterObject);
    fighterObject = nullptr;
    engine::LogCapture log;
    EXPECT_EQ(Call("UseKept", {S("hit")}), "False");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "EventController.TriggerEvent hit: the world object is gone"));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "EventController.ContainsEvent hit: the world object is gone"));
}

}  // namespace
