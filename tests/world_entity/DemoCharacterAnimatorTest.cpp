// The demo characters' animator controller, as the models load it (a template field naming
// the controller, found by the entity loader in its own shared bundle): every numbered action the world objects play reaches a state of the right
// tag, the one-shot actions end in the idle pose (which the helper tells its owner), death
// holds until the ready action, and the behaviours asked for before the first update are the
// ones the animator notifies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>

#include "EntityTestKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/object/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "world/entity/AnimatorDefines.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/EntityAssetLoader.h"

namespace {

using AnimatorDefines::eAnimatorState;

// Reads a file of the source tree below CORV_SOURCE_DIR, or below the working directory when that
// is not set. A file that cannot be opened gives an empty string and no error, so the caller has
// to check what it makes of the text.
std::string ReadSource(const std::string& rel) {
    const char* root = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/" + rel, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives the helper fixed answers: a living, unmounted, unarmed character that is not the main
// player and may move anywhere. The states seen in the tests therefore come from the actions asked
// for. Only core varies, and it is empty until SetUp has made the model.
class Owner : public IAnimatorOwner {
public:
    bool AnimOwnerIsDead() const override { return false; }
    int AnimOwnerMountState() const override { return 0; }
    int AnimOwnerMountActionID() const override { return 0; }
    bool AnimOwnerHasWeapon() const override { return false; }
    bool AnimOwnerIsMainPlayerOrItsMount() const override { return false; }
    bool AnimOwnerIsMount() const override { return false; }
    std::string AnimOwnerMountSoundName() const override { return ""; }
    bool AnimOwnerSwimming() const override { return false; }
    int AnimOwnerSex() const override { return 0; }
    engine::Ref<engine::GameObject> AnimOwnerCoreModel() const override { return core; }
    engine::Vector3 AnimOwnerPosition() const override { return {}; }
    bool CheckCanAnimatorMove(engine::Vector3) const override { return true; }
    void AnimOwnerLimitedMove(engine::Vector3) override {}
    engine::Ref<engine::GameObject> core;
};

class DemoCharacterAnimator : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string text = ReadSource("assets/bundles/character/demo_character.controller.corvpak/demo_character.controller.json");
        std::string error;
        // Built straight from the source JSON, without a bundle, so these tests check the
        // controller's content apart from its loading.
        controller = engine::RuntimeAnimatorController::FromBytes(
            "demo_character", engine::Asset::Bytes(text.begin(), text.end()), error);
        ASSERT_TRUE(controller) << error;
        // The model names its controller the way the demo prefabs do.
        auto t = engine::Template::Parse(R"({"root": {"name": "model", "components": [
            {"type": "Animator", "fields": {"runtimeAnimatorController": {"asset": "controller", "path": "demo_character"},
                                            "keepAnimatorStateOnDisable": true}}]}})",
                                         "model.prefab.json");
        ASSERT_TRUE(t);
        // The template holds only the controller's kind and name; this resolver turns them into
        // the object parsed above. The resolver it replaces is kept, because this one captures the
        // fixture and must not stay installed after it.
        engine::AssetResolver outer = engine::SetAssetResolver(
            [this](std::string_view kind, std::string_view path, std::type_index) -> std::shared_ptr<void> {
                if (kind == "controller" && path == "demo_character") return controller;
                return nullptr;
            });
        // Has to run while the resolver above is installed. The old one is put back before the
        // next assertion, since a failed ASSERT leaves SetUp at once and would skip the restore.
        owner.core = t->Instantiate();
        engine::SetAssetResolver(outer);
        ASSERT_TRUE(owner.core);
        anim = owner.core->GetComponent<engine::Animator>();
        ASSERT_TRUE(anim && anim->runtimeAnimatorController());
        // Bound before the animator's first update, as a freshly loaded model is.
        help.InitAnimatorStateHelp(&owner, anim, [this](const std::string& s) { heard.push_back(s); });
        // Lets the animator start, then drops whatever it notified meanwhile, so each test hears
        // only what its own actions cause.
        rt.Frames(2);
        heard.clear();
    }
    // Runs while every member still exists. During destruction heard goes before help, so a
    // callback arriving then would write to a dead vector.
    void TearDown() override { help.Dispose(); }

    // Declared first, so it is destroyed last: the object references below are released while the
    // runtime still exists.
    engine::testing::RuntimeFixture rt;
    std::shared_ptr<engine::RuntimeAnimatorController> controller;
    Owner owner;
    engine::Ref<engine::Animator> anim;
    AnimatorHelp::AnimatorStateHelp help;
    std::vector<std::string> heard;
};

TEST_F(DemoCharacterAnimator, StartsInTheIdlePose) {
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Idle);
    EXPECT_TRUE(help.Animates());
}

TEST_F(DemoCharacterAnimator, OneShotActionsPlayTheirStateAndEndInIdle) {
    struct Case {
        int action;
        eAnimatorState playing;
    };
    // Different actions may share a state: 1, 3 and the Fanji action all have to show Attack, and
    // both hit actions show Hit.
    const Case cases[] = {
        {AnimatorDefines::AnimatorActionID_Born, eAnimatorState::Born},
        {1, eAnimatorState::Attack},
        {3, eAnimatorState::Attack},
        {AnimatorDefines::AnimatroActionID_Fanji, eAnimatorState::Attack},
        {AnimatorDefines::AnimatorActionID_HitLocal, eAnimatorState::Hit},
        {AnimatorDefines::AnimatorActionID_HitAir, eAnimatorState::Hit},
        {AnimatorDefines::AnimatorActionID_FunnyIdle2, eAnimatorState::FunnyIdle},
        {AnimatorDefines::AnimatorActionID_Talk, eAnimatorState::Talk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Drops the "idle" that ended the case before, so the check at the end counts this
        // action's alone.
        heard.clear();
        help.PlayActionById(c.action);
        rt.Frames(2);
        EXPECT_EQ(help.StateInfo().CurAnimatorState(), c.playing);
        // The action number is back to None while its state is still playing: it acts as a
        // one-time trigger, not as a value held for the length of the clip.
        EXPECT_EQ(anim->GetInteger(AnimatorDefines::ParamHash_Action), AnimatorDefines::AnimatorActionID_None);
        rt.Frames(150);  // three seconds: every one-shot clip is shorter
        EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Idle);
        // Exactly one entry: entering the action's state tells the owner nothing, and resting in
        // idle for the remaining frames does not repeat the notice.
        EXPECT_EQ(heard, std::vector<std::string>{"idle"});
    }
}

TEST_F(DemoCharacterAnimator, DeathHoldsUntilTheReadyAction) {
    help.PlayDeathAnim(1);
    // At 50 frames a second this is five seconds, well past the three in which the one-shot
    // actions return to idle, so a death that ended by itself would show.
    rt.Frames(250);
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Dead);
    EXPECT_TRUE(heard.empty());
    help.PlayReadyAnim();  // relive
    rt.Frames(2);
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Idle);
    EXPECT_EQ(heard, std::vector<std::string>{"idle"});
}

TEST_F(DemoCharacterAnimator, RunAndIdleFollowTheSpeed) {
    help.PlayMoveAnim();
    // Checked before a frame has run: the helper reports the new state within the call. The ten
    // frames that follow show that the animator's own updates keep it.
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Run);
    rt.Frames(10);
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Run);
    help.PlayIdleSpeed();
    EXPECT_EQ(help.StateInfo().CurAnimatorState(), eAnimatorState::Idle);
    // The owner was also told within the call, as no frame has run since PlayIdleSpeed.
    EXPECT_EQ(heard, std::vector<std::string>{"idle"});
}

// Models from the package: the controller a model names comes from "character/<name>.controller.corvpak",
// once for every model naming it; a missing or unsafe name leaves the animator without one.
class ModelControllerLoad : public entity_test::PackageFolderFixture {
protected:
    void SetUp() override {
        PackageFolderFixture::SetUp();
        const std::filesystem::path bundles = this->bundles();
        std::string error;
        // The one controller bundle in the folder. Its single state is called "ready", which the
        // test reads back to know that this file was loaded.
        engine::BundleWriter c("character/walker.controller.corvpak");
        const std::string text = R"({"parameters": [{"name": "Speed", "type": "float"}],
            "layers": [{"name": "Base Layer", "states": [{"name": "ready", "tag": "ready", "loop": true}]}]})";
        ASSERT_TRUE(c.Add("walker.controller.json", engine::AssetKind::AnimatorController,
                          engine::Asset::Bytes(text.begin(), text.end()), {}, error)) << error;
        ASSERT_TRUE(c.WriteTo(bundles / "character" / "walker.controller.corvpak", error)) << error;
        // Three models that differ only in the controller they name: one that exists, one without
        // a bundle, and one whose path climbs out of the folder. The last cannot be used in a file
        // name, so its model is stored as m_unsafe.
        for (const char* name : {"walker", "missing", "../walker"}) {
            engine::BundleWriter m(std::string("character/m_") + (name[0] == '.' ? "unsafe" : name) + ".prefab.corvpak");
            // The raw string is split around the name, so for "walker" the field ends as "path":
            // "walker".
            const std::string prefab = std::string(R"({"root": {"name": "m", "components": [{"type": "Animator", "fields":
                {"runtimeAnimatorController": {"asset": "controller", "path": ")") + name + R"("}}}]}})";
            ASSERT_TRUE(m.Add("m.prefab.json", engine::AssetKind::Template,
                              engine::Asset::Bytes(prefab.begin(), prefab.end()), {}, error)) << error;
            m.SetMainAsset("m");
            ASSERT_TRUE(m.WriteTo(bundles / "character" / (std::string("m_") + (name[0] == '.' ? "unsafe" : name) + ".prefab.corvpak"),
                                  error)) << error;
        }
    }
    // Runs up to 50 frames for the load to end, then reads the controller from the instance. Null
    // stands for no instance, no Animator or no controller alike.
    std::shared_ptr<engine::RuntimeAnimatorController> ControllerOf(const std::shared_ptr<EntityAssetLoad>& load) {
        for (int i = 0; i < 50 && !load->isDone(); ++i) rt.Frames(1);
        EXPECT_TRUE(load->isDone());
        if (!load->instance) return nullptr;
        auto animator = load->instance->GetComponent<engine::Animator>();
        return animator ? animator->runtimeAnimatorController() : nullptr;
    }
};

TEST_F(ModelControllerLoad, ModelsShareTheNamedControllerAndAMissingOneLeavesNone) {
    auto first = ControllerOf(EntityAssetLoader::Load(EntityAssetKind::Model, "m_walker"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->layers.at(0).states.at(0).name, "ready");
    // Compares pointers, not content: the second model must get the very object the first one got,
    // which first keeps alive in between.
    EXPECT_EQ(ControllerOf(EntityAssetLoader::Load(EntityAssetKind::Model, "m_walker")), first);
    EXPECT_FALSE(ControllerOf(EntityAssetLoader::Load(EntityAssetKind::Model, "m_missing")));
    EXPECT_FALSE(ControllerOf(EntityAssetLoader::Load(EntityAssetKind::Model, "m_unsafe")));
}

}  // namespace
