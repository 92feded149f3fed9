#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
