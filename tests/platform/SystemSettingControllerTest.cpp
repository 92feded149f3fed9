// The settings controller on the virtual clock, with recording targets in place of the scene.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine_io/TempDir.h"
#include "config/DataBase.h"
#include "config/DataBaseRecords.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/render/QualitySettings.h"
#include "platform/SystemSettingController.h"

namespace {

using Ctl = SystemSettingController;
using engine::Settings;

// Stands in for the scene, the camera and the stored settings: it answers the controller from
// plain fields and records what the controller writes back. A test fills db, inMap, showNum,
// objects or shield, calls the controller, then reads sceneLevels, stored, cameraMask or shield.
// One instance serves every controller that Make builds within a test, so records pile up across
// loop passes unless the test clears them.
struct Recorder : Ctl::Targets {
    DataBase db;
    bool inMap = false;
    int showNum = 10;
    std::vector<int> sceneLevels;
    std::map<std::string, std::string> stored;
    std::vector<Ctl::ShownObject> objects;
    std::map<std::string, bool> shield, invalid;
    // -1 has every bit set, so every layer starts out shown.
    int cameraMask = -1;

    const DataBase* Database() override { return &db; }
    bool InMap() override { return inMap; }
    void UpdateSceneLevelItem(int l) override { sceneLevels.push_back(l); }
    void StoreSetting(const std::string& k, const std::string& v) override { stored[k] = v; }
    int ShowPlayerNum() override { return showNum; }
    bool SetMainCameraLayer(int layer, bool on) override {
        cameraMask = on ? (cameraMask | (1 << layer)) : (cameraMask & ~(1 << layer));
        return true;
    }
    bool CollectShownObjects(std::vector<Ctl::ShownObject>& out) override {
        out = objects;
        return true;
    }
    // operator[] adds an unknown id as false in both maps, so an object the test never mentioned
    // is valid and not shielded.
    bool ObjectState(const std::string& id, bool& valid, bool& shielded) override {
        valid = !invalid[id];
        shielded = shield[id];
        return true;
    }
    // Reports true only when the object goes from shown to hidden; an object already hidden stays
    // hidden and gives false.
    bool EnterShield(const std::string& id) override { return !shield[id] ? (shield[id] = true) : false; }
    void ExitShield(const std::string& id) override { shield[id] = false; }
};

// Graphic and quality level are both the asked level, so tests can compare either one with the
// same number. Bloom is on for level 2 alone.
SystemSettingConfig Row(int level) {
    SystemSettingConfig r;
    r.GraphicLevel = level;
    r.QualityLevel = level;
    r.showBloom = level == 2 ? 1 : 0;
    return r;
}

class SettingController : public ::testing::Test {
protected:
    // The data folder moves to the temporary directory before the settings are reloaded and
    // emptied, so that DeleteAll works on the test's own store. The table then holds exactly the
    // levels 0, 1 and 2.
    void SetUp() override {
        old_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_.path());
        Settings::Reload();
        Settings::DeleteAll();
        engine::Device::Reset();
        rec_ = std::make_shared<Recorder>();
        rec_->db.SystemSettingConfigs = {Row(0), Row(1), Row(2)};
    }
    // The old folder goes back before the reload, so later tests don't keep settings read from the
    // temporary directory, which is removed only when the fixture is destroyed.
    void TearDown() override {
        engine::Device::Reset();
        engine::paths::SetDataFolder(old_);
        Settings::Reload();
    }
    // testLow goes to the constructor and makes the controller count as a small device whatever
    // its memory.
    std::unique_ptr<Ctl> Make(bool testLow = false) {
        auto c = std::make_unique<Ctl>(testLow);
        c->SetTargets(rec_);
        return c;
    }
    engine::testing::RuntimeFixture fx_;
    TempDir dir_;
    std::filesystem::path old_;
    std::shared_ptr<Recorder> rec_;
};

// With a phone list the processor name decides: a listed name gives class 2, matched without
// regard to case or spaces ("Qualcomm Snapdragon 865" against "SnapDragon865"), and an unlisted or
// empty name gives 1, even with 512 MB. Without a list the hardware figures decide: 2048 MB, 1536
// MHz and 4 processors give 1, while 3 processors, or 1536 MB of memory, give 0.
TEST_F(SettingController, DeviceClassAndStartLevel) {
    struct Case {
        int memory, mhz, cpus;
        std::string cpuName;
        std::vector<std::string> list;
        bool withList;
        int wantClass;
    };
    const std::vector<Case> cases = {
        {2048, 1800, 8, "Generic Octa", {"snapdragon865"}, true, 1},
        {2048, 1800, 8, "Qualcomm Snapdragon 865", {"SnapDragon865"}, true, 2},
        {512, 800, 2, "", {"snapdragon865"}, true, 1},
        {1536, 2000, 8, "Generic", {}, false, 0},
        {2048, 1536, 4, "Generic", {}, false, 1},
        {2048, 1536, 3, "Generic", {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cpuName + " " + std::to_string(c.memory));
        // Each case must start without the ShowLevel that the one before it stored.
        Settings::DeleteAll();
        auto& f = engine::Device::Facts();
        f.systemMemoryMB = c.memory;
        f.processorFrequencyMHz = c.mhz;
        f.processorCount = c.cpus;
        f.cpuName = c.cpuName;
        rec_->db.PhoneTypeDatas.clear();
        for (const auto& s : c.list) rec_->db.PhoneTypeDatas.push_back(PhoneType{s});
        // The database itself is null here, not just its phone table, so the controller has to
        // cope without any tables.
        struct NoList : Recorder {
            const DataBase* Database() override { return nullptr; }
        };
        auto ctl = std::make_unique<Ctl>(false);
        if (c.withList) ctl->SetTargets(rec_);
        else ctl->SetTargets(std::make_shared<NoList>());
        ctl->InitSystemShowLevel();
        EXPECT_EQ(ctl->PhoneLevel(), c.wantClass);
        EXPECT_EQ(Settings::GetString("ShowLevel"), std::to_string(c.wantClass));
    }
}

// The limit is inclusive: 1500 MB is still small, 1501 MB is not. The facts are set before each
// controller is built, because the flag is read straight from a new object.
TEST_F(SettingController, SmallDeviceFromMemoryOrSwitch) {
    engine::Device::Facts().systemMemoryMB = 1500;
    EXPECT_TRUE(Ctl(false).IsLowMemorySize);
    engine::Device::Facts().systemMemoryMB = 1501;
    EXPECT_FALSE(Ctl(false).IsLowMemorySize);
    EXPECT_TRUE(Ctl(true).IsLowMemorySize);
}

// The notch answer goes to the error log, as a release build's log keeps it.
// The answer is information; only a failed call is an error.
TEST_F(SettingController, NotchAnswerIsLoggedAsInformation) {
    const bool saved = engine::Device::Facts().hasNotch;
    for (bool notch : {true, false}) {
        engine::Device::Facts().hasNotch = notch;
        // The capture has to exist before the call whose line it checks.
        engine::LogCapture log;
        EXPECT_EQ(Ctl::hasNotchInPhone(), notch);
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Info, notch ? "hasNotchInPhone = True" : "hasNotchInPhone = False"));
        EXPECT_FALSE(log.ContainsAt(engine::LogLevel::Error, "hasNotchInPhone"));
    }
    engine::Device::Facts().hasNotch = saved;
}

// The stored level 2 does not survive the start: a device of class 0 has it overwritten with 0.
TEST_F(SettingController, LowEndDeviceStartsEveryRunAtLevelZero) {
    engine::Device::Facts().systemMemoryMB = 1024;
    Settings::SetString("ShowLevel", "2");
    auto ctl = Make();
    ctl->InitSystemShowLevel();
    EXPECT_EQ(Settings::GetString("ShowLevel"), "0");
    EXPECT_EQ(ctl->GraphicLevel(), 0);
}

// The table covers levels 0 to 2, so 5 becomes 2 and -1 becomes 0. The clamped level, not the
// asked one, must reach the row, the engine's quality setting, the stored TargetQualityLevel and
// the scene.
TEST_F(SettingController, UpdateSettingInfoClampsTheLevel) {
    const std::vector<std::pair<int, int>> cases = {{5, 2}, {-1, 0}, {1, 1}};
    for (auto [asked, applied] : cases) {
        auto ctl = Make();
        ctl->UpdateSettingInfo(asked);
        EXPECT_EQ(ctl->GraphicLevel(), applied) << asked;
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), applied) << asked;
        EXPECT_EQ(Settings::GetInt("TargetQualityLevel"), applied);
        // back() on an empty vector is undefined, so the test stops here if no scene update came.
        ASSERT_FALSE(rec_->sceneLevels.empty());
        EXPECT_EQ(rec_->sceneLevels.back(), applied);
    }
}

TEST_F(SettingController, ReadsWithoutARowAreTheDefaults) {
    auto ctl = Make();
    // Emptied before the first UpdateSettingInfo, so no row has been picked yet and the getters
    // fall back to their defaults.
    rec_->db.SystemSettingConfigs.clear();
    ctl->UpdateSettingInfo(1);
    EXPECT_EQ(ctl->curSettingConfig(), nullptr);
    // The default 3 lies outside the levels 0 to 2 of the table, so it can't be mistaken for a
    // row's value.
    EXPECT_EQ(ctl->GraphicLevel(), 3);
    EXPECT_EQ(ctl->QualityLevel(), 2);
    EXPECT_EQ(ctl->MaxParticleShowNum(), 50);
    EXPECT_TRUE(ctl->ShowEffectOnModel());
    EXPECT_FALSE(ctl->ShowBloom());
    EXPECT_FALSE(ctl->dontShowElf());
    EXPECT_TRUE(rec_->sceneLevels.empty());
}

TEST_F(SettingController, LowMemoryOnTheVirtualClock) {
    auto ctl = Make(true);
    rec_->inMap = true;
    ctl->UpdateSettingInfo(1);
    // Drops the update caused by UpdateSettingInfo, so the counts below cover the low-memory
    // notices alone.
    rec_->sceneLevels.clear();
    // Notices at 0 s, 10 s and 40 s of real time.
    ctl->OnLowMemoryCallBack();
    EXPECT_EQ(rec_->stored["ShowLevel"], "0");
    EXPECT_EQ(ctl->GraphicLevel(), 0);
    EXPECT_EQ(rec_->sceneLevels.size(), 1u);
    const float first = ctl->lastUnloadTime;
    // Ten seconds after the first collection the next notice is ignored and the time stays. Thirty
    // more make 40 s, and then the notice collects again and moves the time.
    fx_.Frames(10, 1.0f);
    ctl->OnLowMemoryCallBack();
    EXPECT_EQ(ctl->lastUnloadTime, first);
    fx_.Frames(30, 1.0f);
    ctl->OnLowMemoryCallBack();
    EXPECT_FLOAT_EQ(ctl->lastUnloadTime, first + 40.0f);
    EXPECT_EQ(rec_->sceneLevels.size(), 1u) << "already at level 0: collection only";
}

// A big device ignores the notice, so lastUnloadTime keeps its starting value far below zero. That
// value also lets the first notice on a small device through while the clock is still near zero.
TEST_F(SettingController, LowMemoryOutsideAMapOrOnABigDevice) {
    engine::Device::Facts().systemMemoryMB = 4096;
    auto big = Make(false);
    big->OnLowMemoryCallBack();
    EXPECT_LT(big->lastUnloadTime, -1000.0f);
    auto small = Make(true);
    small->UpdateSettingInfo(1);
    small->OnLowMemoryCallBack();
    EXPECT_GT(small->lastUnloadTime, -1.0f);
    EXPECT_EQ(small->GraphicLevel(), 1) << "no map: no level change";
}

TEST_F(SettingController, AntialiasingTwoFramesLater) {
    auto ctl = Make();
    auto row = Row(1);
    row.AntialiasingLevelSettings = 4;
    rec_->db.SystemSettingConfigs = {row};
    // Starts from a value other than the row's 4, so the change can only come from the controller.
    engine::QualitySettings::SetAntiAliasing(0);
    ctl->UpdateSettingInfo(1);
    ctl->update();
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
    ctl->update();
    ctl->update();
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 4);
    // An odd sample count leaves the engine's setting.
    ctl->AntialiasingLevel_Settings(3);
    // As many updates as the valid value was given above, so a delayed change would have shown by
    // now.
    for (int i = 0; i < 3; ++i) ctl->update();
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 4);
}

TEST_F(SettingController, PhotoLayers) {
    auto ctl = Make();
    // With all bits set, the first call has to clear bit 28 and the second has to set it again.
    rec_->cameraMask = -1;
    ctl->RefreshPhotograph(false, EPhotoType::Pet);
    EXPECT_EQ(rec_->cameraMask & (1 << 28), 0);
    ctl->RefreshPhotograph(true, EPhotoType::Pet);
    EXPECT_NE(rec_->cameraMask & (1 << 28), 0);
    EXPECT_EQ(Ctl::PhotoLayer(EPhotoType::NPC), 11);
}

// ---- frame-rate watch

TEST_F(SettingController, FrameRateWatch) {
    struct Case {
        float dt;
        bool fires;
        int average;
    };
    // The third argument, 5, is the rate below which averaging starts; the fourth, 10, is the
    // limit for the average. Frames of 0.25 s run at 4 a second, so averaging starts and the
    // callback gets 4. At 7 a second the average would be under 10 too, but averaging never
    // starts.
    const std::vector<Case> cases = {{0.25f, true, 4}, {1.0f / 7.0f, false, 0}};
    for (const Case& c : cases) {
        auto ctl = Make();
        int got = -1;
        ctl->InitialFpsCheck([&](int a) { got = a; }, 10.0f, 5, 10, true);
        // Runs 12 virtual seconds, enough for the 10 s window and its start: 48 frames at 0.25 s.
        for (int i = 0; i < int(12.0f / c.dt); ++i) {
            fx_.Frames(1, c.dt);
            ctl->update();
        }
        // -1 means the callback never ran, since an average can't be negative.
        EXPECT_EQ(got >= 0, c.fires) << c.dt;
        if (c.fires) {
            EXPECT_EQ(got, c.average);
            EXPECT_FALSE(ctl->FpsInitialed);
        } else {
            EXPECT_FALSE(ctl->checkaverage);
        }
    }
}

TEST_F(SettingController, AverageTruncatesAndTheThresholdIsExclusive) {
    for (auto [frames, fires] : std::vector<std::pair<int, bool>>{{99, true}, {100, false}}) {
        auto ctl = Make();
        int got = -1;
        ctl->InitialFpsCheck([&](int a) { got = a; }, 10.0f, 5, 10, true);
        fx_.Frames(1, 0.1f);
        // Setting the fields by hand skips the slow start and puts the window's beginning 10.5 s
        // back, past its 10 s. The frames are divided by the configured 10 s, not by the time
        // elapsed: 99 gives 9.9, cut to 9 and below the limit, while 100 gives exactly 10 and
        // doesn't fire. Divided by 10.5, 100 frames would also give 9 and fire.
        ctl->checkaverage = true;
        ctl->beginchecktime = engine::Time().realtimeSinceStartup() - 10.5f;
        ctl->previosCheckcount = engine::Time().frameCount() - frames;
        ctl->update();
        EXPECT_EQ(got >= 0, fires) << frames;
        if (fires) EXPECT_EQ(got, 9);
    }
}

// A once-only watch is disarmed after its callback has run, even when the callback armed it again.
TEST_F(SettingController, AOnceOnlyWatchDisarmsAfterItsCallback) {
    auto ctl = Make();
    std::vector<int> got;
    // A named std::function, captured by reference, lets the callback pass itself to
    // InitialFpsCheck.
    std::function<void(int)> rearm = [&](int a) {
        got.push_back(a);
        ctl->InitialFpsCheck(rearm, 10.0f, 5, 10, true);
    };
    ctl->InitialFpsCheck(rearm, 10.0f, 5, 10, true);
    // Twelve seconds hold only one 10 s window, so it is the two flags below, more than the single
    // call, that show the watch is off.
    for (int i = 0; i < 48; ++i) {
        fx_.Frames(1, 0.25f);
        ctl->update();
    }
    EXPECT_EQ(got, std::vector<int>{4});
    EXPECT_FALSE(ctl->FpsInitialed);
    EXPECT_FALSE(ctl->checkaverage);
}

// ---- shown-player limit

std::vector<Ctl::ShownObject> World(int remote, int npcs, int partners) {
    // The main character comes first at distance 0. d keeps growing over the loops, so no two
    // distances are equal, and the added 100 puts remote characters behind NPCs and partners, with
    // r0 the nearest of them.
    std::vector<Ctl::ShownObject> v{{"me", Ctl::ShownKind::MainCharacter, 0}};
    float d = 1;
    for (int i = 0; i < npcs; ++i) v.push_back({"npc" + std::to_string(i), Ctl::ShownKind::Npc, d++});
    for (int i = 0; i < partners; ++i) v.push_back({"pt" + std::to_string(i), Ctl::ShownKind::Partner, d++});
    for (int i = 0; i < remote; ++i) v.push_back({"r" + std::to_string(i), Ctl::ShownKind::RemoteCharacter, 100 + d++});
    return v;
}

TEST_F(SettingController, ShownPlayerLimit) {
    struct Case {
        int n, remote;
        int hidden;
    };
    // The main character counts towards the limit: 29 remote characters make 30 objects, 5 over
    // the limit of 25, while 19 make 20 and nothing is hidden.
    for (const Case& c : std::vector<Case>{{25, 29, 5}, {25, 19, 0}}) {
        auto ctl = Make();
        rec_->shield.clear();
        rec_->objects = World(c.remote, 0, 0);
        rec_->showNum = c.n;
        rec_->shield["r0"] = true;  // shown again when within the limit
        ctl->RefreshPlayerNum(true);
        int hidden = 0;
        // Each bool adds 0 or 1, so entries that a mere lookup created as false don't change the
        // count.
        for (auto& [id, s] : rec_->shield) hidden += s;
        EXPECT_EQ(hidden, c.hidden) << c.n << "/" << c.remote + 1;
        EXPECT_FALSE(rec_->shield["r0"]);
        // The farthest go first: with 29 remote characters, r28 must be hidden.
        if (c.hidden) EXPECT_TRUE(rec_->shield["r" + std::to_string(c.remote - 1)]);
    }
}

TEST_F(SettingController, NpcKeysAreHalved) {
    // The NPC's 100 counts as 50, which puts it ahead of the 64; unhalved, it would come second.
    std::vector<Ctl::ShownObject> v{{"r", Ctl::ShownKind::RemoteCharacter, 64}, {"n", Ctl::ShownKind::Npc, 100}};
    Ctl::SortByDistance(v);
    EXPECT_EQ(v[0].id, "n");
}

// Nearest first, equal keys in their first order, with the scratch kept across sorts of
// different lengths (a reused scratch must sort as a new one).
TEST_F(SettingController, DistanceSortIsStableWithKeptScratch) {
    using K = Ctl::ShownKind;
    struct Case {
        std::vector<Ctl::ShownObject> in;
        std::vector<std::string> order;
    };
    // Halving can also create ties: in the fourth case the NPC at 18 gets key 9, equal to a and d,
    // and stays between them. In the last case the NPC at 2 gets key 1 and follows b and d.
    const std::vector<Case> cases{
        {{}, {}},
        {{{"a", K::RemoteCharacter, 4}}, {"a"}},
        {{{"a", K::RemoteCharacter, 9}, {"b", K::RemoteCharacter, 9}, {"c", K::RemoteCharacter, 9}}, {"a", "b", "c"}},
        {{{"a", K::RemoteCharacter, 9}, {"b", K::Npc, 18}, {"c", K::Partner, 1}, {"d", K::RemoteCharacter, 9}},
         {"c", "a", "b", "d"}},
        {{{"a", K::RemoteCharacter, 5}, {"b", K::RemoteCharacter, 4}, {"c", K::RemoteCharacter, 3},
          {"d", K::RemoteCharacter, 2}, {"e", K::RemoteCharacter, 1}},
         {"e", "d", "c", "b", "a"}},
        {{{"a", K::RemoteCharacter, 2}, {"b", K::RemoteCharacter, 1}, {"c", K::RemoteCharacter, 2},
          {"d", K::RemoteCharacter, 1}, {"e", K::MainCharacter, 0}, {"f", K::Npc, 2}},
         {"e", "b", "d", "f", "a", "c"}},
    };
    std::vector<std::pair<float, uint32_t>> scratch;
    for (size_t i = 0; i < cases.size(); ++i) {
        std::vector<Ctl::ShownObject> v = cases[i].in;
        Ctl::SortByDistance(v, scratch);
        std::vector<std::string> got;
        for (const auto& o : v) got.push_back(o.id);
        EXPECT_EQ(got, cases[i].order) << "case " << i;
    }
}

// The main character, two NPCs and one partner take 4 of the 5 places, which leaves one for the
// six remote characters.
TEST_F(SettingController, RemotePlacesLeftByOtherObjects) {
    auto ctl = Make();
    rec_->objects = World(6, 2, 1);
    rec_->showNum = 5;
    ctl->RefreshPlayerNum(true);
    EXPECT_EQ(ctl->unShiedRemotePlayerCount, 1);
    EXPECT_EQ(ctl->bcids.front(), "me");
}

TEST_F(SettingController, LimitRunsAtMostEveryEightSecondsUnlessForced) {
    auto ctl = Make();
    rec_->objects = World(3, 0, 0);
    rec_->showNum = 1;
    fx_.Frames(1, 0.1f);
    ctl->update();
    // bcids lists hidden objects as well: the limit is 1, yet all 4 ids are there.
    EXPECT_EQ(ctl->bcids.size(), 4u);
    rec_->objects = World(5, 0, 0);
    fx_.Frames(1, 1.0f);
    ctl->update();
    // Only a second has passed, so the two new characters aren't picked up yet.
    EXPECT_EQ(ctl->bcids.size(), 4u);
    // Changing the setting forces a refresh without waiting out the interval, so all 6 objects are
    // listed.
    ctl->OnMaxSettingShowChange(0);
    EXPECT_EQ(ctl->bcids.size(), 6u);
}

}  // namespace
