// The component manager's list rules and the controller manager's walks, with compiled
// components: refused arguments, exact names, and components added or removed during a walk.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "hotfix/manager/GeneralComponents.h"

namespace {

using ILH::GeneralComponentManager;
using ILH::GeneralControllerManager;
using ILH::GeneralControllerManagerComponentBase;

// Records its calls in a shared journal; its first update may run a step on the manager.
class JournalComponent : public GeneralControllerManagerComponentBase {
public:
    JournalComponent(std::vector<std::string>& journal, std::uint32_t flags, std::string name)
        : GeneralControllerManagerComponentBase(nullptr, flags, std::move(name)), journal_(journal) {}
    void OnAwake() override { journal_.push_back(name + ".OnAwake"); }
    void OnUpdate() override {
        journal_.push_back(name + ".OnUpdate");
        // Runs once; moved out first, as the step may drop this component.
        if (auto step = std::exchange(duringUpdate, nullptr)) step();
    }
    void OnDestroy() override { journal_.push_back(name + ".OnDestroy"); }
    std::function<void()> duringUpdate;

private:
    std::vector<std::string>& journal_;
};

TEST(ComponentManager, RefusedArgumentsAreLoggedAndChangeNothing) {
    std::vector<std::string> journal;
    GeneralComponentManager m;
    auto main = std::make_shared<JournalComponent>(journal, 0, "MainComponent");
    ASSERT_EQ(m.AddComp(main), main.get());
    struct Case {
        const char* what;
        std::function<void(GeneralComponentManager&)> step;
        engine::LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {"null", [](GeneralComponentManager& g) { EXPECT_EQ(g.AddComp(nullptr), nullptr); }, engine::LogLevel::Error,
         "AddComp Error -- comp is null"},
        {"no name", [&](GeneralComponentManager& g) { EXPECT_EQ(g.AddComp(std::make_shared<JournalComponent>(journal, 1, "")), nullptr); },
         engine::LogLevel::Error, "AddComp Error -- Name is empty"},
        {"remove no name", [](GeneralComponentManager& g) { g.RemoveComp(""); }, engine::LogLevel::Error,
         "RemoveComp Error -- compName is empty"},
        {"remove missing", [](GeneralComponentManager& g) { g.RemoveComp("mainComponent"); }, engine::LogLevel::Warning,
         "RemoveComp Warning -- Name 'mainComponent' component is not exist"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        c.step(m);
        EXPECT_TRUE(log.ContainsAt(c.level, c.line)) << c.what;
        EXPECT_EQ(m.Comps().size(), 1u) << c.what;
    }
    EXPECT_EQ(journal, std::vector<std::string>{"MainComponent.OnAwake"}) << "a refused component gets no call";
    EXPECT_EQ(m.GetComp("maincomponent"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(m.MainComp(), main.get());
}

TEST(ComponentManager, FlagsMatchOnAnyCommonBit) {
    GeneralControllerManagerComponentBase c(nullptr, 2, "c");
    EXPECT_TRUE(c.HasEventFlag(6));
    EXPECT_FALSE(c.HasEventFlag(5));
    c.AddEventFlag(1);
    EXPECT_TRUE(c.HasEventFlag(5));
}

// A component added during a walk is reached in the same walk; removing one skips the one
// after it; the destroy walk calls only the flagged, RemoveComp whatever the flags.
TEST(ComponentManager, WalksReadTheListAnewAtEachStep) {
    engine::testing::RuntimeFixture rt;
    std::vector<std::string> journal;
    auto go = engine::GameObject::Create("GeneralControllerManager");
    auto mgr = go->AddComponent<GeneralControllerManager>();
    GeneralComponentManager& m = mgr->CompMgr();
    auto a = std::make_shared<JournalComponent>(journal, 2, "a");
    auto b = std::make_shared<JournalComponent>(journal, 2 | 8, "b");
    auto c = std::make_shared<JournalComponent>(journal, 2, "c");
    m.AddComp(a);
    m.AddComp(b);
    m.AddComp(c);
    auto late = std::make_shared<JournalComponent>(journal, 2, "late");
    a->duringUpdate = [&] {
        m.AddComp(late);
        m.RemoveComp("a");
    };
    journal.clear();
    mgr->Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnUpdate", "late.OnAwake", "a.OnDestroy", "c.OnUpdate",
                                                 "late.OnUpdate"}))
        << "b moved into a's place and was skipped";
    journal.clear();
    mgr->OnDestroy();
    EXPECT_EQ(journal, std::vector<std::string>{"b.OnDestroy"});
    journal.clear();
    m.RemoveComp("c");
    EXPECT_EQ(journal, std::vector<std::string>{"c.OnDestroy"});
}

}  // namespace
