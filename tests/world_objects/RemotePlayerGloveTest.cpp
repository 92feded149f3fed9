// Another player's gauntlet parts follow the own role's option that hides every glove effect,
// once the player's model is built; the manager's refresh re-applies it to every player, also
// when the gauntlet data's option changes.
#include <gtest/gtest.h>

#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/glove/Pad_GloveData.h"
#include "features/role/RoleInfo.h"
#include "ui/PadDataManager.h"
#include "world/entity/BodyBindTransform.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/PartBindTransform.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/ObjectsLinks.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"

namespace {

// Builds another player by hand, with a model child holding two bound glove parts, and checks
// whether those parts end up hidden. The option travels through the settings store under a key
// that starts with the own role's cid: one test writes it there and calls ShowGlove directly, the
// other sets it on the gauntlet data and lets the installed link reach the registered player. Both
// read the result from the hide flag of the bound parts.
class RemotePlayerGlove : public ::testing::Test {
protected:
    void SetUp() override {
        role.cid = 4107;
        PlayerManager::characterInfo = &role;
        body = engine::GameObject::Create("rp1");
        rp = body->AddComponent<RemotePlayerController>().get();
        model = engine::GameObject::Create("model", body->transform());
        engine::Ref<BodyBindTransform> bind = model->AddComponent<BodyBindTransform>();
        // The parts are listed before StartBindTransform runs, since the lookups by name below
        // depend on that binding.
        for (const char* part : {"gloveleft", "gloveright"})
            bind->infos.push_back({part, engine::GameObject::Create(part, model->transform())->transform()});
        rp->cacheModelInfo = model->AddComponent<CacheModelInfo>();
        rp->cacheModelInfo->bodyBindTransform = std::make_shared<PartBindTransform>();
        rp->cacheModelInfo->bodyBindTransform->StartBindTransform(model->transform());
        // Hidden answers false for a missing part too, so without this check a failed binding
        // would pass for a visible glove.
        ASSERT_NE(rp->cacheModelInfo->bodyBindTransform->Part("gloveleft"), nullptr);
    }
    void TearDown() override {
        engine::Settings::DeleteKey("4107_glove_alleffect");
        // The static pointer refers to this fixture's own role, so it must not outlive the test.
        PlayerManager::characterInfo = nullptr;
        engine::DestroyImmediate(body);
    }
    bool Hidden(const char* part) const {
        const PartSubInfo* p = rp->cacheModelInfo->bodyBindTransform->Part(part);
        return p && p->hide;
    }
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    engine::Ref<engine::GameObject> body, model;
    RemotePlayerController* rp = nullptr;
};

TEST_F(RemotePlayerGlove, TheHideAllOptionHidesBothPartsOfABuiltModelOnly) {
    struct Case {
        int option;
        bool built, screened;
        bool hidden;
    } cases[] = {
        {1, true, false, true},
        {0, true, false, false},
        {1, false, false, false},  // no model yet: nothing is touched
        {1, true, true, false},    // hidden by the display limit: left alone
    };
    for (const Case& c : cases) {
        // Each row starts with both parts showing, so false in the last two rows means ShowGlove
        // left them untouched, even with the option at 1.
        rp->cacheModelInfo->bodyBindTransform->Show("gloveleft", true);
        rp->cacheModelInfo->bodyBindTransform->Show("gloveright", true);
        engine::Settings::SetInt("4107_glove_alleffect", c.option);
        rp->isSpawnedModel = c.built;
        rp->IsSheildHide = c.screened;
        rp->ShowGlove();
        EXPECT_EQ(Hidden("gloveleft"), c.hidden) << c.option << c.built << c.screened;
        EXPECT_EQ(Hidden("gloveright"), c.hidden) << c.option << c.built << c.screened;
    }
}

// Setting the option on the gauntlet data stores it and dresses every other player again at
// once, through the link the objects' installer sets.
TEST_F(RemotePlayerGlove, TheGauntletOptionRedressesEveryOtherPlayerAtOnce) {
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    // Registered by hand under its id, because the refresh goes through the manager's players.
    players.RemotePlayerControllers.Set("rp1", engine::Ref<RemotePlayerController>(rp));
    rp->isSpawnedModel = true;
    // Must come before SetHideAllEffect, as it sets the link that call uses to reach the players.
    InstallObjectsLinks();
    Pad_GloveData* glove = PadDataManager::Get<Pad_GloveData>("GloveData");
    ASSERT_NE(glove, nullptr);
    // The middle value checks that hidden parts come back, the last that they can be hidden again.
    for (bool hide : {true, false, true}) {
        glove->SetHideAllEffect(hide);
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(engine::Settings::GetInt("4107_glove_alleffect", -1), hide ? 1 : 0);
        EXPECT_EQ(Hidden("gloveleft"), hide) << hide;
        EXPECT_EQ(Hidden("gloveright"), hide) << hide;
    }
    // The link is static and would outlast the manager. The player is then taken off the list
    // before the manager goes, leaving its object to TearDown.
    Pad_GloveData::ShowRemoteGlove = nullptr;
    players.RemotePlayerControllers.Clear();
    RemotePlayerManager::DestroyInstance();
}

}  // namespace
