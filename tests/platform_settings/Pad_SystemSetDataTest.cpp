#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/TimerHeap.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine/object/RuntimeFixture.h"
#include "engine_io/TempDir.h"
#include "platform/SystemSettingController.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/PadDataManager.h"

namespace {

using engine::Settings;

class SystemSetData : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_.path());
        Settings::Reload();
        Settings::DeleteAll();
        ctl_ = std::make_unique<SystemSettingController>(false);
        Pad_SystemSetData::links().controller = [this] { return ctl_.get(); };
    }
    void TearDown() override {
        Pad_SystemSetData::links().controller = nullptr;
        engine::paths::SetDataFolder(old_);
        Settings::Reload();
    }
    engine::testing::RuntimeFixture fx_;
    TempDir dir_;
    std::filesystem::path old_;
    std::unique_ptr<SystemSettingController> ctl_;
};

TEST_F(SystemSetData, IsTheRegistrysObject) {
    EXPECT_EQ(&Pad_SystemSetData::Instance(), PadDataManager::Get<Pad_SystemSetData>("_systemSetData"));
    EXPECT_EQ(Pad_SystemSetData::Instance().PadMemu, "systemSet");
}

TEST_F(SystemSetData, ShowSettingStoresTheDefaults) {
    Pad_SystemSetData d("", "systemSet");
    d.ShowSetting(false);
    EXPECT_EQ(Settings::GetString("ShowLevel"), "2");
    EXPECT_EQ(Settings::GetString("ShowPlayerNum"), "25");
    Settings::SetString("ShowLevel", "x");
    d.ShowSetting(false);
    EXPECT_EQ(Settings::GetString("ShowLevel"), "x") << "an unparsable level applies 0 and stays stored";
}

TEST_F(SystemSetData, WritesAndLenientParses) {
    Pad_SystemSetData d("", "systemSet");
    d.SetSystemSet("hideTitle", "TRUE");
    EXPECT_TRUE(d.HideTitle);
    EXPECT_EQ(Settings::GetString("hideTitle"), "TRUE");
    d.SetData("notInDictionary", "1");
    EXPECT_EQ(d.SystemSet.count("notInDictionary"), 0u);
    EXPECT_EQ(d.GetData("notInDictionary"), "1");
    EXPECT_FALSE(d.GetData("missing").has_value());
    d.SystemSet["autoHp"] = "yes";
    d.SystemSet["autoHpValue"] = "0.5";
    d.InitData();
    EXPECT_FALSE(d.AutoHp);
    EXPECT_FLOAT_EQ(d.AutoHpValue, 0.5f);
    EXPECT_EQ(d.SystemSet["offlineAutoSellEqp"], "False");
}

TEST_F(SystemSetData, HeadShowReply) {
    Pad_SystemSetData d("", "systemSet");
    bool custom = true;
    int removed = 0;
    Pad_SystemSetData::links().setHaveCustomHead = [&](bool on) { custom = on; };
    Pad_SystemSetData::links().removeCustomHeadPicture = [&] { ++removed; };
    d.HandleUseHeadShow({3, 4, {1, 2}, 0});
    EXPECT_EQ(d.CurHeadIcon, 3);
    EXPECT_EQ(d.CurHeadFrame, 4);
    EXPECT_EQ(d.OwnHeadShow, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(custom);
    EXPECT_EQ(removed, 1);
    Pad_SystemSetData::links().setHaveCustomHead = nullptr;
    Pad_SystemSetData::links().removeCustomHeadPicture = nullptr;
}


// A changed setting is in the settings file at once, without the save at quit, so a process
// killed right after keeps it; changes that follow within a second are written together a
// second later, and setting a value the store already holds writes nothing.
class SystemSetDataFile : public SystemSetData {
protected:
    std::string File() const {
        Pad_SystemSetData::WaitForSettingsFile();
        std::ifstream in(Settings::FilePath(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Moves the real clock on and lets the timer heap run its due timers.
    void After(double seconds) {
        Tavik::Util::TimerHeap::Tick();
        fx_.clock().AdvanceReal(seconds);
        Tavik::Util::TimerHeap::Tick();
    }
    void SetUp() override {
        SystemSetData::SetUp();
        Tavik::Util::TimerHeap::Reset();
        After(5.0);  // no write of an earlier test in this process counts as recent
    }
    void TearDown() override {
        Tavik::Util::TimerHeap::Reset();
        SystemSetData::TearDown();
    }
};

TEST_F(SystemSetDataFile, AChangeReachesTheFileAtOnceAndABurstIsWrittenTogether) {
    Pad_SystemSetData d("", "systemSet");
    ASSERT_FALSE(std::filesystem::exists(Settings::FilePath()));
    d.SetSystemSet("hideTitle", "True");
    EXPECT_NE(File().find("\"hideTitle\""), std::string::npos) << File();
    EXPECT_NE(File().find("\"True\""), std::string::npos) << File();

    // A slider dragged: the values within the second wait for one write of the last.
    After(0.1);
    d.SetSystemSet("MusicValue", "0.25");
    After(0.1);
    d.SetSystemSet("MusicValue", "0.5");
    EXPECT_EQ(File().find("MusicValue"), std::string::npos) << File();
    After(1.0);
    EXPECT_NE(File().find("\"0.5\""), std::string::npos) << File();
    EXPECT_EQ(File().find("\"0.25\""), std::string::npos) << File();

    // A lone change later goes at once again, through either write.
    After(2.0);
    d.SetData("pushcondition7", "false");
    EXPECT_NE(File().find("pushcondition7"), std::string::npos) << File();

    // The same value again changes nothing, so nothing is written.
    After(2.0);
    std::filesystem::remove(Settings::FilePath());
    d.SetSystemSet("hideTitle", "True");
    d.SetData("pushcondition7", "false");
    Pad_SystemSetData::WaitForSettingsFile();
    EXPECT_FALSE(std::filesystem::exists(Settings::FilePath()));
}

}  // namespace
