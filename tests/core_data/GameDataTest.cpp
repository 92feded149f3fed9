// The game data registry's teardown, the data key from the settings store, and the debug
// overlay's map-change times and labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/GameEvents.h"
#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "features/login/HeadData.h"
#include "world/entity/BaseAttrInfo.h"
#include "core/data/GameDebugInfoShow.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/dump/GUI.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine_io/TempDir.h"
#include "features/instance/LevelData.h"
#include "features/login/HeadData.h"
#include "world/entity/BaseAttrInfo.h"
#include "features/social/MailData.h"
#include "features/welfare/AwardData.h"
#include "world/combat/PlayerSkillsData.h"

namespace {

TEST(GameDataManagerTest, TeardownReplacesEveryObjectAndDisposesOnlyTheSkillData) {
    // These copies keep the old objects alive across Dispos. That lets the test look inside them
    // afterwards, and it makes the address comparisons sound, since a new object cannot take the
    // place of one still in use.
    std::shared_ptr<LevelData> oldLevel = GameDataManager::levelData;
    std::shared_ptr<PlayerSkillsData> oldSkills = GameDataManager::skillsData;
    std::shared_ptr<HeadData> oldHead = GameDataManager::headData;
    oldLevel->InLevel = true;
    // A null value is enough, because only the presence of the entry is checked later.
    oldSkills->DicSkillRelease.Set(1001, nullptr);
    oldHead->HeadBytes.Set("p1", {1, 2, 3});

    GameDataManager::Dispos();

    EXPECT_NE(GameDataManager::levelData, oldLevel);
    EXPECT_FALSE(GameDataManager::levelData->InLevel) << "nothing of the last role survives";
    EXPECT_TRUE(oldLevel->InLevel) << "a kept reference keeps the old object";
    EXPECT_TRUE(oldSkills->DicSkillRelease.empty()) << "the old skill data is disposed";
    EXPECT_EQ(oldHead->HeadBytes.size(), 1u) << "the others are only dropped";
    EXPECT_NE(GameDataManager::skillsData, oldSkills);
    EXPECT_NE(GameDataManager::headData, oldHead);
    // The new objects start with their own default pad names, which shows they were constructed
    // afresh.
    EXPECT_EQ(GameDataManager::mailData->PadMemu, "mail");
    EXPECT_EQ(GameDataManager::mailData->PadName, "");
    EXPECT_EQ(GameDataManager::awardData->PadName, "Pad_NewWellFare");
    // These objects are only checked for existence. The casts bring pointers of unrelated types
    // into one list.
    for (const void* p : {(const void*)GameDataManager::dmissionData.get(), (const void*)GameDataManager::playerFunData.get(),
                          (const void*)GameDataManager::activityData.get(), (const void*)GameDataManager::clanData.get(),
                          (const void*)GameDataManager::worldboss.get(), (const void*)GameDataManager::itemData.get(),
                          (const void*)GameDataManager::lotteryData.get(), (const void*)GameDataManager::cardData.get(),
                          (const void*)GameDataManager::olAwardData.get(),
                          (const void*)GameDataManager::lguiNewKfActivityData.get(),
                          (const void*)GameDataManager::tradeData.get()})
        EXPECT_NE(p, nullptr);
}

// Runs each test on a settings store in its own temporary folder, so the key starts out unset and
// the previous data folder is not written to.
class GameDataKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = engine::paths::DataFolder();
        // The order goes from the source to what depends on it: first the folder, then the
        // settings read again, then the cached key dropped. Dropping the key earlier could let it
        // be filled from the old settings.
        engine::paths::SetDataFolder(dir.path());
        engine::Settings::Reload();
        GameData::ReloadKey();
    }
    void TearDown() override {
        // Put back while the temporary folder still exists: dir is destroyed with the fixture,
        // after TearDown.
        engine::paths::SetDataFolder(old_);
        engine::Settings::Reload();
        GameData::ReloadKey();
    }
    TempDir dir;

private:
    std::filesystem::path old_;
};

TEST_F(GameDataKeyTest, KeyComesFromTheSettingsStoreAndNeverReachesTheLog) {
    {
        // The inner block ends this capture before the second one starts, so the expected report
        // about the unset key does not count against the empty log required later.
        engine::LogCapture log;
        EXPECT_EQ(GameData::Key(), "");
        EXPECT_TRUE(log.Contains(GameData::kKeySetting)) << "an unset key is reported";
    }
    const std::string key(48, 'a');
    engine::Settings::SetString(GameData::kKeySetting, key);
    // Even an empty result is remembered, so a key set after the first use is not seen until
    // ReloadKey.
    EXPECT_EQ(GameData::Key(), "") << "read once, on first use";
    GameData::ReloadKey();
    engine::LogCapture log;
    EXPECT_EQ(GameData::Key(), key);
    // A well-formed key of 48 hexadecimal digits must log nothing at all, not merely avoid
    // printing itself.
    EXPECT_EQ(log.Lines().size(), 0u);

    engine::Settings::SetString(GameData::kKeySetting, "secret-not-hex");
    GameData::ReloadKey();
    // A key of the wrong form is still returned unchanged. The log names the expected form but
    // must not contain the text.
    EXPECT_EQ(GameData::Key(), "secret-not-hex");
    EXPECT_TRUE(log.Contains("48 hexadecimal"));
    EXPECT_FALSE(log.Contains("secret-not-hex"));
}

TEST(GameDebugInfoShowTest, MapChangeEventsAndLabels) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<GameDebugInfoShow> overlay = engine::GameObject::Create("Game")->AddComponent<GameDebugInfoShow>();
    // One frame has to pass before the component has done its first setup, which includes the
    // label style checked next.
    rt.Frames(1);
    EXPECT_EQ(overlay->lableStyle.fontSize, 20);

    // Ten frames of 0.1 seconds move the clock away from zero, so a recorded start time differs
    // from a field never written. The five frames further down separate the end time from the
    // start in the same way.
    rt.Frames(10, 0.1f);
    // The start event carries the target map id, while the end event has no argument and only
    // marks the time.
    GameEvents::TriggerCheckEvent(eGameEventTypes::StartChangeMap, 1002);
    const float start = overlay->startChangeMapTime;
    EXPECT_EQ(overlay->targetMapid, 1002);
    EXPECT_GT(start, 0.0f);
    rt.Frames(5, 0.1f);
    GameEvents::TriggerEvent(eGameEventTypes::EndChangeMap);
    EXPECT_GT(overlay->endChangeMapTime, start);

    engine::GUI::BeginPass();
    // Set after the last frame, so no update can overwrite it before the labels are drawn.
    overlay->MajorPosition = engine::Vector3(1.5f, 0.0f, -2.0f);
    overlay->DrawPlayerInfo();
    overlay->DrawMapChangeInfo();
    const auto& items = engine::GUI::items();
    // Labels are stored in drawing order, so the position comes first and the map id sits at 3.
    // The ASSERT keeps those indexes within the list.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].text, "主角位置：(1.5, 0.0, -2.0)");
    EXPECT_EQ(items[3].text, "切换地图ID：1002");
    EXPECT_EQ(items[0].rect.width, 200.0f);
    for (const auto& item : items) EXPECT_EQ(item.colour, "black") << item.text << ": the labels take the overlay's style";

    engine::DestroyImmediate(overlay->gameObject());
    GameEvents::TriggerCheckEvent(eGameEventTypes::StartChangeMap, 7);  // no listener left behind
    // The recorded labels are held outside the test's objects and are cleared here, so later tests
    // do not meet them.
    engine::GUI::Reset();
}

TEST(GameDebugInfoShowTest, CopiesThePlayersPoseOnceItsComponentsAreSetUp) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<GameDebugInfoShow> overlay = engine::GameObject::Create("Game")->AddComponent<GameDebugInfoShow>();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Player");
    PlayController* pc = go->AddComponent<PlayController>().get();
    pc->CacheTrans = go->transform();
    PlayController::SetInstance(pc);
    go->transform()->SetPosition({2.0f, 0.0f, 3.0f});
    go->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // Differs from the transform's yaw of 90, so the angle check below tells which of the two
    // sources the overlay reads.
    pc->Angle = 7;  // the last synchronised yaw, not what the overlay shows
    rt.Frames(1);
    // The player instance and its transform are already in place; only IsInitial is missing, so
    // that flag alone holds the copy back.
    EXPECT_EQ(overlay->MajorPosition.x, 0.0f) << "components not set up: the vectors keep their values";

    pc->IsInitial = true;
    rt.Frames(1);
    EXPECT_EQ(overlay->MajorPosition.x, 2.0f);
    // The pixel position is the world position times the map scale, here 3 on the z axis.
    EXPECT_EQ(overlay->MajorPixelPosition.z, 3.0f * CServicesMap::kScale);
    // Compared with a tolerance because the angle may pick up rounding on its way through the
    // rotation.
    EXPECT_NEAR(overlay->MajorAngle.y, 90.0f, 1e-3f);

    // The instance pointer is cleared before its object is destroyed, so nothing can reach the
    // dead component through it.
    PlayController::SetInstance(nullptr);
    engine::DestroyImmediate(go);
    engine::DestroyImmediate(overlay->gameObject());
}

}  // namespace

// A local player id and the same player's global id share one cached picture.
TEST(HeadPictures, LocalAndGlobalIdsShareOneEntry) {
    HeadData heads;
    // Stands in for the server the player is on, which is needed to match a local id with a global
    // one. It is shared by all HeadData objects, so the test clears it at the end.
    HeadData::CurrentServer = [] { return 7; };
    heads.AddHead(1234, {1, 2});
    // A global id is the server number times CrossNumber plus the local id. The literal 701'234
    // used next is the same id with a factor of 100,000: 7 * 100,000 + 1,234.
    ASSERT_NE(heads.GetHeadData(7 * BaseAttrInfo::CrossNumber() + 1234), nullptr);
    EXPECT_EQ(*heads.GetHeadData(701'234), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(heads.GetHeadData(8 * BaseAttrInfo::CrossNumber() + 1234), nullptr) << "another server's player";
    heads.AddHead(701'234, {3});
    EXPECT_EQ(*heads.GetHeadData(1234), (std::vector<uint8_t>{3})) << "replaced, not added";
    EXPECT_EQ(heads.HeadBytes.size(), 1u);
    // Removal works across the two forms as well: the picture was first added under the local id
    // and is removed here by the global one.
    heads.RemoveHeadData(701'234);
    EXPECT_EQ(heads.GetHeadData(1234), nullptr);
    HeadData::CurrentServer = nullptr;
}
