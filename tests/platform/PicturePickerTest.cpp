// The Java side's picture picker: a gallery file is handed to the listener by name only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Paths.h"
#include "engine/io/Device.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaHelper.h"
#include "engine_io/TempDir.h"

namespace {

// A data folder whose gallery holds pic.png.
class PicturePicker : public ::testing::Test {
protected:
    void SetUp() override {
        engine::paths::SetDataFolder(dir.path());
        std::filesystem::create_directories(dir.path() / "gallery");
        std::ofstream(dir.path() / "gallery" / "pic.png") << "png";
    }
    void TearDown() override {
        engine::sdk::JavaBridge::Instance().SetReceiver("Picker", {});
        engine::paths::SetDataFolder(old);
        engine::Device::Facts().operatingSystem = os;
        engine::sdk::JavaHelper::Instance().Reset();
    }
    TempDir dir;
    const std::filesystem::path old = engine::paths::DataFolder();
    const std::string os = engine::Device::Facts().operatingSystem;
};

TEST_F(PicturePicker, HandsOverAGalleryFileAndRefusesPaths) {
    auto& bridge = engine::sdk::JavaBridge::Instance();
    auto& helper = engine::sdk::JavaHelper::Instance();
    std::string got;
    std::vector<std::string> results;
    bridge.SetReceiver("Picker", [&](std::string_view method, std::string_view arg) {
        if (method == "Message") got = arg;
        if (method == "OnActivityResult") results.emplace_back(arg);
    });
    std::string error;
    EXPECT_FALSE(helper.Pick("pic.png", &error)) << "no listener yet";
    bridge.Call("setListener", {"Picker"});
    bridge.Call("startActivityForResult", {"android.intent.action.PICK", "image/*", "1"});
    for (const char* bad : {"../pic.png", "/etc/passwd", "gallery/pic.png", "..", "missing.png"})
        EXPECT_FALSE(helper.Pick(bad, &error)) << bad;
    ASSERT_TRUE(helper.Pick("pic.png", &error)) << error;
    bridge.Pump();
    EXPECT_EQ(got, "pic.png");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "pic.png"));
    helper.CancelPick();
    bridge.Pump();
    // The activity results carry the picker's request code and the success or cancel code.
    EXPECT_EQ(results, (std::vector<std::string>{"1,-1,pic.png", "1,0,"}));
    EXPECT_FALSE(helper.Pick("pic.png", &error));
}

// The picker's result carries the picked row's address and the device's SDK level; the content
// resolver answers its "_data" by the address or by "_id=N" on the table.
TEST_F(PicturePicker, AnswersAContentAddressTheResolverKnows) {
    auto& bridge = engine::sdk::JavaBridge::Instance();
    auto& helper = engine::sdk::JavaHelper::Instance();
    helper.Reset();
    std::vector<std::string> intents;
    bridge.SetReceiver("Picker", [&](std::string_view method, std::string_view arg) {
        if (method == "OnActivityResultIntent") intents.emplace_back(arg);
    });
    std::string error;
    EXPECT_FALSE(helper.Answer("content://media/external/images/media/1", &error)) << "no listener yet";
    bridge.Call("setListener", {"Picker"});
    bridge.Call("startActivityForResult", {"android.intent.action.PICK", "image/*", "1"});
    engine::Device::Facts().operatingSystem = "Android OS 10 / API-29";
    ASSERT_TRUE(helper.Pick("pic.png", &error)) << error;
    engine::Device::Facts().operatingSystem = "Android OS 4.3 / API-18";
    ASSERT_TRUE(helper.Pick("pic.png", &error)) << error;
    helper.CancelPick();
    bridge.Pump();
    EXPECT_EQ(intents, (std::vector<std::string>{
                           "1,-1,29,content://com.android.providers.media.documents/document/image%3A1",
                           "1,-1,18,content://media/external/images/media/2", "1,0,18,"}));
    const std::string gallery = (dir.path() / "gallery" / "pic.png").string();
    EXPECT_EQ(helper.QueryData("content://media/external/images/media", "_id=1"), gallery);
    EXPECT_EQ(helper.QueryData("content://media/external/images/media/2", ""), gallery);
    for (const char* selection : {"_id=3", "_id=", "_id=1 OR 1=1", "title='pic'"})
        EXPECT_EQ(helper.QueryData("content://media/external/images/media", selection), std::nullopt) << selection;
    EXPECT_EQ(helper.QueryData("content://media/external/images/media", ""), std::nullopt) << "the table is no row";
    engine::Device::Facts().operatingSystem = "Headless";
    EXPECT_EQ(engine::sdk::JavaHelper::SdkInt(), 0);
}

}  // namespace
