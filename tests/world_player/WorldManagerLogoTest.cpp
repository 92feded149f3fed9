// The world manager hears the loading events of panels and sub-pages in the map and shows the
// tips layer's loading marks (the layer as its template ships); a shielded loading process
// keeps the panel mark hidden, and a world manager that is gone hears nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/GameEvents.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "resources/update/UpdateManager.h"
#include "session/GameServices.h"
#include "session/GameSteps.h"
#include "ui/UIToolLoadPanel.h"
#include "ui/UIToolTipManager.h"
#include "world/player/WorldManager.h"

namespace {

// Step changes do nothing here; the test assigns CurGameStep itself and lets a frame pass.
class StepsAt : public GameSteps {
public:
    void ChangeGameStep(eGameStep, std::shared_ptr<GameStepStateParam>) override {}
    void SetMapChangeOverCallBack(MapChangeOver) override {}
    void CloseAllUIPanel() override {}
};

// Loads the tips layer from its template and keeps the objects a test creates, so that they are
// cleaned up even when a test stops half way.
class WorldLogos : public ::testing::Test {
protected:
    void SetUp() override {
        GameServices::GameStep = &steps;
        // The template is read from the source tree. Without the variable the path is taken from
        // the current directory, so the tests must then be run from the source root.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        // A failed ASSERT in SetUp skips the test body, but TearDown still runs, which is why
        // TearDown checks each object before destroying it.
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetActive(true);
        rt.Frames(1);
        tips = UIToolTipManager::Instance();
        ASSERT_TRUE(tips);
        ASSERT_TRUE(tips->LoadLogo && tips->LoadChildLogo);
    }
    void TearDown() override {
        GameServices::GameStep = nullptr;
        // The world manager goes before the tips layer, so the layer whose marks it shows is still
        // there while it is being destroyed.
        for (auto* go : {&worldGo, &tipsGo, &updateGo})
            if (*go) engine::DestroyImmediate(*go);
        UIToolTipManager::SetInstance(nullptr);
    }
    // Reads the mark's own switch, not whether its parents are active as well.
    bool PadShown() const { return tips->LoadLogo->gameObject()->activeSelf(); }
    bool ChildShown() const { return tips->LoadChildLogo->gameObject()->activeSelf(); }
    static void Raise(eGameEventTypes type, bool v) { GameEvents::TriggerCheckEvent<bool>(type, v); }

    // Declared first, so it is built before the object references and destroyed after them.
    engine::testing::RuntimeFixture rt;
    StepsAt steps;
    engine::Ref<engine::GameObject> tipsGo, worldGo, updateGo;
    UIToolTipManager* tips = nullptr;
};

TEST_F(WorldLogos, PanelAndSubPageLoadsShowTheirMarksWhileTheWorldManagerListens) {
    struct Case {
        const char* what;
        bool shielded;
        bool padMark;
    } cases[] = {{"the usual loading process", false, true}, {"a shielded loading process", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The update manager wakes (it becomes the instance) and sleeps again before its update
        // steps start: only its flag is read.
        updateGo = engine::GameObject::Create("UpdateManager");
        // Switched off before the component is added, which holds back its waking until the object
        // is switched on below.
        updateGo->SetActive(false);
        auto update = updateGo->AddComponent<UpdateManager>();
        updateGo->SetActive(true);
        updateGo->SetActive(false);
        ASSERT_EQ(UpdateManager::Instance(), update.get());
        // Set before the world manager exists, since the flag decides whether it listens for the
        // panel event at all, as the listener counts below show.
        update->EnableShieldedLoadingProcess = c.shielded;
        // Counts are compared with these starting values, so listeners that belong to others do
        // not disturb the check.
        const size_t padBefore = GameEvents::ListenerCount(eGameEventTypes::ShowPadLoadResouseLogo);
        const size_t childBefore = GameEvents::ListenerCount(eGameEventTypes::ShowChildLoadResouseLogo);
        steps.CurGameStep = eGameStep::Map;
        worldGo = engine::GameObject::Create("SceneRoot");
        worldGo->AddComponent<WorldManager>();
        // Gives the new world manager a frame in the map step before the first event is raised.
        rt.Frames(1);
        Raise(eGameEventTypes::ShowPadLoadResouseLogo, true);
        EXPECT_EQ(PadShown(), c.padMark);
        EXPECT_FALSE(ChildShown());
        Raise(eGameEventTypes::ShowPadLoadResouseLogo, false);
        EXPECT_FALSE(PadShown());
        Raise(eGameEventTypes::ShowChildLoadResouseLogo, true);
        EXPECT_TRUE(ChildShown()) << "a sub-page's mark shows in either process";
        EXPECT_FALSE(PadShown());
        Raise(eGameEventTypes::ShowChildLoadResouseLogo, false);
        EXPECT_FALSE(ChildShown());

        // A second stay in the map (after a return to the login) adds no second listener.
        steps.CurGameStep = eGameStep::LoginStep;
        // A frame in each step lets the world manager see both changes; without this one it would
        // find the map step again and notice no return.
        rt.Frames(1);
        steps.CurGameStep = eGameStep::Map;
        rt.Frames(1);
        // In the shielded process the count does not rise at all: the mark stays hidden because
        // nobody listens, not because a listener ignores the event.
        EXPECT_EQ(GameEvents::ListenerCount(eGameEventTypes::ShowPadLoadResouseLogo), padBefore + (c.padMark ? 1 : 0));
        EXPECT_EQ(GameEvents::ListenerCount(eGameEventTypes::ShowChildLoadResouseLogo), childBefore + 1);

        // Destroying the manager must also take its listeners away; the counts below return to
        // their starting values.
        engine::DestroyImmediate(worldGo);
        Raise(eGameEventTypes::ShowPadLoadResouseLogo, true);
        Raise(eGameEventTypes::ShowChildLoadResouseLogo, true);
        EXPECT_FALSE(PadShown()) << "a destroyed world manager hears nothing";
        EXPECT_FALSE(ChildShown());
        EXPECT_EQ(GameEvents::ListenerCount(eGameEventTypes::ShowPadLoadResouseLogo), padBefore);
        EXPECT_EQ(GameEvents::ListenerCount(eGameEventTypes::ShowChildLoadResouseLogo), childBefore);
        // Removed within the round, so the next case can create its own update manager and become
        // the instance.
        engine::DestroyImmediate(updateGo);
    }
}

}  // namespace
