// The settings controller as the client installs it: the settings data's sound choices reach the
// audio manager, and the shown-player limit counts with the number the slider set.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/GameEvents.h"
#include "engine/render/Camera.h"
#include "config/DataBase.h"
#include "config/DataBaseRecords.h"
#include "core/game/GameLinks.h"
#include "core/game/GameManager.h"
#include "core/system/SystemManager.h"
#include "engine/render/Bloom.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"
#include "engine_io/TempDir.h"
#include "platform/SystemSettingController.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/objects/PartnerManager.h"

namespace {

// Gives each test an emptied settings store in its own data folder, one audio manager and one
// controller, then puts the process-wide state back. Much of what it touches is static, so a value
// left behind would reach the next test.
class SettingsTargets : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is switched before Reload and DeleteAll, so the wipe works on the temporary
        // folder and not on the one in use before the test.
        old_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_.path());
        engine::Settings::Reload();
        engine::Settings::DeleteAll();
        InstallGameLinks();
        audio_ = engine::GameObject::Create("GameManager")->AddComponent<Audio::AudioManager>();
        ASSERT_EQ(Audio::AudioManager::Instance(), audio_.get());
        // Made after the installers: the controller drives what the client installed.
        ctl_ = std::make_unique<SystemSettingController>(false);
        savedController_ = Pad_SystemSetData::links().controller;
        // The lambda captures this fixture, so it must not outlive it; TearDown puts the earlier
        // function back.
        Pad_SystemSetData::links().controller = [this] { return ctl_.get(); };
        savedShowPlayerNum_ = Pad_SystemSetData::Instance().ShowPlayerNum;
    }
    void TearDown() override {
        Pad_SystemSetData::Instance().ShowPlayerNum = savedShowPlayerNum_;
        Pad_SystemSetData::links().controller = savedController_;
        // Spawned characters and managers go in the order they were added. Empty references are
        // skipped.
        for (auto& go : bodies_)
            if (go) engine::DestroyImmediate(go);
        if (audio_) engine::DestroyImmediate(audio_->gameObject());
        SystemSettingController::InstallTargets(nullptr);
        // The settings are deleted while the temporary folder is still set. Only then does the old
        // folder come back, and Reload follows so that the settings match it again.
        engine::Settings::DeleteAll();
        engine::paths::SetDataFolder(old_);
        engine::Settings::Reload();
    }

    // Builds a character by hand, setting the fields directly with no asset load, and registers it
    // under its id. PlayerManager::Instance() must already exist, so a test adds the PlayerManager
    // component before its first Spawn. The returned pointer does not own anything: bodies_ keeps
    // the object until TearDown.
    BaseController* Spawn(const std::string& id, eObjectType type, float x) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(id);
        BaseController* bc = go->AddComponent<BaseController>().get();
        bc->ObType = type;
        bc->MainObject = go;
        bc->CacheTrans = go->transform();
        bc->InitComponents();
        bc->IsInitial = true;
        bc->ObState = ObjectState::Idle;
        bc->FighterID = id;
        bc->SetPosition(engine::Vector3(x, 0, 0));
        bodies_.push_back(go);
        PlayerManager::Instance()->AddRecipients(id, bc);
        return bc;
    }

    // Declared first and therefore destroyed last: the references, the controller and the
    // temporary folder below are all released while the runtime still exists.
    engine::testing::RuntimeFixture fx_;
    TempDir dir_;
    std::filesystem::path old_;
    engine::Ref<Audio::AudioManager> audio_;
    std::unique_ptr<SystemSettingController> ctl_;
    std::function<SystemSettingController*()> savedController_;
    // SetUp overwrites the 5; it is what TearDown writes back if the assertion in SetUp ends it
    // early.
    int32_t savedShowPlayerNum_ = 5;
    std::vector<engine::Ref<engine::GameObject>> bodies_;
};

// Writes the choices as strings, lets InitSystemSet apply them and reads the result from the audio
// manager. The switches are inverted on the way: "False" for music must give BlMusicStop() true.
TEST_F(SettingsTargets, TheSettingsDataSwitchesAndTurnsTheAudioManager) {
    struct Case {
        const char *music, *sound, *musicValue, *soundValue;
        bool musicStopped, soundStopped;
        float musicVolume, soundVolume;
    } cases[] = {
        {"False", "True", "0.25", "0.75", true, false, 0.25f, 0.75f},
        {"True", "False", "0.6", "0.1", false, true, 0.6f, 0.1f},
        {"True", "True", "1", "0", false, false, 1.0f, 0.0f},
    };
    Pad_SystemSetData& data = Pad_SystemSetData::Instance();
    // The rows share one audio manager, so they also test changes back: music goes from stopped to
    // playing in the second row, and sound from stopped to playing in the third.
    for (const Case& c : cases) {
        data.SetSystemSet("music", c.music);
        data.SetSystemSet("sound", c.sound);
        data.SetSystemSet("musicValue", c.musicValue);
        data.SetSystemSet("soundValue", c.soundValue);
        data.InitSystemSet(false, false);
        EXPECT_EQ(audio_->BlMusicStop(), c.musicStopped) << "music " << c.music;
        EXPECT_EQ(audio_->BlSoundStop(), c.soundStopped) << "sound " << c.sound;
        EXPECT_FLOAT_EQ(audio_->MusicVolume(), c.musicVolume) << c.musicValue;
        EXPECT_FLOAT_EQ(audio_->SoundVolume(), c.soundVolume) << c.soundValue;
    }
}

// Checks which characters are shielded for several limits. The main player takes one place, and
// the others fill the rest by their sorted distance.
TEST_F(SettingsTargets, TheShownPlayerLimitFollowsTheSlider) {
    engine::Ref<engine::GameObject> registry = engine::GameObject::Create("PlayerManager");
    bodies_.push_back(registry);
    registry->AddComponent<PlayerManager>();
    Spawn("me", eObjectType::MajorCharacter, 0);
    std::vector<BaseController*> others;
    // Remote players nearest first, then an NPC farther than all of them (its key is halved: 100
    // against 81 of the last player, so it sorts last).
    for (int i = 1; i <= 9; ++i) others.push_back(Spawn("p" + std::to_string(i), eObjectType::RemoteCharacter, float(i)));
    // Added last to match its place in the sort order, because the loop below tells shown from
    // hidden by the index in others.
    BaseController* npc = Spawn("npc", eObjectType::Npc, 14.5f);
    others.push_back(npc);

    struct Case {
        int slider;
        size_t hidden;  // of the ten others, the farthest hidden
        // The slider number less the shown characters that are not remote players. At 6 only the
        // main player counts, 6 - 1 = 5; at 25 the NPC is shown too, 25 - 1 - 1 = 23.
        int remoteRoom;
    } cases[] = {{3, 8, 2}, {6, 5, 5}, {25, 0, 23}, {1, 10, 0}};
    // The same characters go through all rows, so raising the limit from 3 to 25 must lift shields
    // set earlier, and dropping it to 1 must set them again.
    for (const Case& c : cases) {
        Pad_SystemSetData::Instance().ShowPlayerNum = c.slider;
        ctl_->OnMaxSettingShowChange(0);
        // With 8 of 10 hidden, indexes 2 to 9 must be shielded. With 0 hidden the bound is 10,
        // which no index reaches; with 10 hidden it is 0, which covers everyone.
        for (size_t i = 0; i < others.size(); ++i)
            EXPECT_EQ(others[i]->IsShield(), i >= others.size() - c.hidden)
                << "slider " << c.slider << ": " << others[i]->FighterID;
        EXPECT_EQ(ctl_->unShiedRemotePlayerCount, c.remoteRoom) << "slider " << c.slider;
    }
}

// A dead main player still has the limit run: only the main player drops out of the list, so
// one more other takes its place.
TEST_F(SettingsTargets, TheShownPlayerLimitRunsWhileTheMainPlayerLiesDead) {
    engine::Ref<engine::GameObject> registry = engine::GameObject::Create("PlayerManager");
    bodies_.push_back(registry);
    registry->AddComponent<PlayerManager>();
    BaseController* me = Spawn("me", eObjectType::MajorCharacter, 0);
    std::vector<BaseController*> others;
    for (int i = 1; i <= 5; ++i) others.push_back(Spawn("p" + std::to_string(i), eObjectType::RemoteCharacter, float(i)));
    Pad_SystemSetData::Instance().ShowPlayerNum = 3;
    ctl_->OnMaxSettingShowChange(0);
    // Pins the state with a living main player, who takes one of three places and leaves two for
    // p1 and p2. The change seen afterwards then comes from IsDead alone.
    ASSERT_TRUE(others[2]->IsShield() && !others[1]->IsShield());
    me->IsDead = true;
    ctl_->OnMaxSettingShowChange(0);
    // All three places now go to p1, p2 and p3, so shielding starts at index 3, and the remote
    // count rises from 2 to 3.
    for (size_t i = 0; i < others.size(); ++i)
        EXPECT_EQ(others[i]->IsShield(), i >= 3) << others[i]->FighterID;
    EXPECT_EQ(ctl_->unShiedRemotePlayerCount, 3);
}

// The limit takes the player manager's sorted list: an object without a transform is no part of
// it, so it neither takes a shown place at the map's origin nor gets shielded.
TEST_F(SettingsTargets, TheShownPlayerLimitTakesThePlayerManagersSortedList) {
    engine::Ref<engine::GameObject> registry = engine::GameObject::Create("PlayerManager");
    bodies_.push_back(registry);
    PlayerManager* pm = registry->AddComponent<PlayerManager>().get();
    Spawn("me", eObjectType::MajorCharacter, 0);
    std::vector<BaseController*> others;
    for (int i = 1; i <= 4; ++i) others.push_back(Spawn("p" + std::to_string(i), eObjectType::RemoteCharacter, float(i)));
    BaseController* ghost = Spawn("a_ghost", eObjectType::Partner, 50.0f);
    // Cleared after Spawn, because Spawn sets CacheTrans itself.
    ghost->CacheTrans = nullptr;
    Pad_SystemSetData::Instance().ShowPlayerNum = 3;
    ctl_->OnMaxSettingShowChange(0);
    // Nearest first, with the main player at distance 0 in front; the comparison checks the order
    // as well as the members.
    const std::vector<std::string> want{"me", "p1", "p2", "p3", "p4"};
    EXPECT_EQ(ctl_->bcids, want);
    EXPECT_EQ(ctl_->bcids, pm->bclist) << "the player manager's answer, as it came";
    for (size_t i = 0; i < others.size(); ++i) EXPECT_EQ(others[i]->IsShield(), i >= 2) << others[i]->FighterID;
    EXPECT_FALSE(ghost->IsShield());
    // Had the ghost taken a place, the count would be 3 - 1 - 1 = 1.
    EXPECT_EQ(ctl_->unShiedRemotePlayerCount, 2) << "only the main player takes a place besides remote players";
}

// A level without other players' partners takes them out of the world; the main player's stays.
TEST_F(SettingsTargets, ALevelWithoutOthersPartnersRemovesThemAndKeepsMine) {
    engine::Ref<engine::GameObject> registry = engine::GameObject::Create("PlayerManager");
    bodies_.push_back(registry);
    registry->AddComponent<PlayerManager>();
    engine::Ref<engine::GameObject> managerObject = engine::GameObject::Create("PartnerManager");
    bodies_.push_back(managerObject);
    managerObject->AddComponent<PartnerManager>();
    Spawn("me", eObjectType::MajorCharacter, 0);
    BaseController* other = Spawn("other", eObjectType::RemoteCharacter, 3);
    // Adds a partner through the message type and then reports its asset load as successful by
    // hand, with an empty object under the partner as the model.
    auto add = [](const std::string& id, const std::string& ownerId) {
        Com::Message::PartnerDataMsg m;
        m.set_fighterid(id);
        m.set_ownerid(ownerId);
        m.set_hp(50);
        m.set_maxhp(80);
        PartnerManager::Instance()->AddPartner(m);
        auto* pc = dynamic_cast<PartnerController*>(PartnerManager::Instance()->Find(id)->controller.get());
        pc->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", pc->transform()), "");
    };
    // Three kinds of owner: the main player, another registered player, and an id that nobody is
    // registered under. The last must be treated like another player's partner.
    add("mine", "me");
    add("theirs", "other");
    add("ownerless", "nobody");
    ASSERT_EQ(PartnerManager::Instance()->Count(), 3u);
    ASSERT_EQ(ctl_->curSettingConfig(), nullptr) << "no quality table here: others' partners count as off";
    ctl_->UpdateSettingInfo(0);
    EXPECT_TRUE(PartnerManager::Instance()->Contains("mine"));
    EXPECT_FALSE(PartnerManager::Instance()->Contains("theirs"));
    EXPECT_FALSE(PartnerManager::Instance()->Contains("ownerless"));
    // Removal has to reach the player manager's register as well as the partner manager, or a
    // lookup by id would still find the partner.
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("theirs"), nullptr);
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("other"), other) << "the other player stays";
}

// A panel with a bloom effect reaches the UI camera's bloom through the settings controller: on
// only while shown at a level whose row allows bloom, off when hidden or at a level without it.
TEST_F(SettingsTargets, APanelsBloomSwitchesTheUiCamerasBloomByTheLevel) {
    SystemManager sys;
    // The static instance points at a local object, so it must be cleared before this scope ends.
    SystemManager::instance = &sys;
    auto db = std::make_shared<DataBase>();
    SystemSettingConfig plain, bright;
    plain.GraphicLevel = 0;
    bright.GraphicLevel = 2;
    bright.showBloom = 1;
    db->SystemSettingConfigs = {plain, bright};
    sys.SetDatabase(db);
    GameManager::settingController = ctl_.get();
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("UI Root");
    bodies_.push_back(root);
    engine::Ref<GUIManager> ui = root->AddComponent<GUIManager>();
    engine::Ref<engine::Bloom> bloom = engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Bloom>();
    // Starts switched off, so the first row passes only if the call really turns it on.
    bloom->SetEnabled(false);
    ui->Bloom_Panel = bloom;
    ASSERT_TRUE(PadHost::ControlBloom_Panel);
    struct Case {
        int level;
        bool shown, on;
    } cases[] = {{2, true, true}, {2, false, false}, {0, true, false}, {2, true, true}};
    for (const Case& c : cases) {
        // Called for its effect: it makes the row of this level the current one, which the panel
        // call then goes by. The returned row is not needed.
        ctl_->GetSettingConfig(c.level);
        PadHost::ControlBloom_Panel(c.shown);
        EXPECT_EQ(bloom->enabled(), c.on) << "level " << c.level << (c.shown ? " shown" : " hidden");
    }
    // Both statics are raw pointers, one to the fixture's controller and one to the local manager,
    // and neither may outlast its target.
    GameManager::settingController = nullptr;
    SystemManager::instance = nullptr;
}

// Scripts set a level, ask the low-quality question and switch back through the controller's door.
TEST_F(SettingsTargets, ScriptsReachTheLevelSwitchesOfTheGameManagersController) {
    SystemManager sys;
    SystemManager::instance = &sys;
    auto db = std::make_shared<DataBase>();
    db->SystemSettingConfigs.resize(3);
    for (int i = 0; i < 3; ++i) db->SystemSettingConfigs[i].GraphicLevel = i;
    sys.SetDatabase(db);
    // Calls by type and method name through the registry, as a script would, so a name that is not
    // registered exactly like this would not reach the controller.
    auto call = [](const char* name, std::vector<std::any> args) {
        engine::TypeRegistry::InvokeStatic("SystemSettingController", name, args);
    };
    call("setSettingLevel", {1, 0});  // no controller: nothing, no crash
    GameManager::settingController = ctl_.get();
    call("setSettingLevel", {2, 0});
    EXPECT_EQ(ctl_->GraphicLevel(), 2);
    call("SwitchSettingBack", {});
    EXPECT_EQ(ctl_->GraphicLevel(), 2) << "nothing was switched";
    // Sets up by hand the state after an automatic switch away from level 1. Switching back must
    // restore that level and also clear the flag, so that a second call has nothing to undo.
    ctl_->AutoSwitched = true;
    ctl_->preSettingLvl = 1;
    call("SwitchSettingBack", {});
    EXPECT_EQ(ctl_->GraphicLevel(), 1);
    EXPECT_FALSE(ctl_->AutoSwitched);
    // Stops any check first, so the values tested below belong to the one started by the next
    // call.
    ctl_->StopFpsCheck();
    call("AutoCheckSwicthFps", {});
    EXPECT_TRUE(ctl_->FpsInitialed);
    EXPECT_FLOAT_EQ(ctl_->checkInterval, 30.0f);
    EXPECT_TRUE(ctl_->isoncecheck);
    ctl_->StopFpsCheck();
    GameManager::settingController = nullptr;
    SystemManager::instance = nullptr;
}

// Each HDR change must set the main camera's flag and raise the head model event once, whether it
// turns HDR on or off.
TEST_F(SettingsTargets, TheCameraHdrChoiceRedrawsTheMainScreensHeadModel) {
    engine::Ref<engine::GameObject> camGo = engine::GameObject::Create("Main Camera");
    bodies_.push_back(camGo);
    engine::Ref<engine::Camera> cam = camGo->AddComponent<engine::Camera>();
    camGo->SetTag("MainCamera");
    // Camera::main() has to find this very camera, otherwise the allowHDR checks would look at a
    // different one from the one the controller changes.
    ASSERT_EQ(engine::Camera::main().get(), cam.get());
    int redrawn = 0;
    GameCallBack<> listener([&redrawn] { ++redrawn; });
    GameEvents::AddGameEvent(eGameEventTypes::UpdateMainUIHeadModelShow, listener);
    for (bool on : {true, false}) {
        ctl_->ControlCameraHDR(on);
        EXPECT_EQ(cam->allowHDR, on);
    }
    EXPECT_EQ(redrawn, 2);
    // The listener writes to a local counter by reference, so it has to be unregistered before the
    // test returns.
    GameEvents::RemoveGameEvent(eGameEventTypes::UpdateMainUIHeadModelShow, listener);
}

}  // namespace
