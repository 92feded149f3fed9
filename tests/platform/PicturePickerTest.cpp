// The Java side's picture picker: a gallery file is handed to the listener by name only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Paths.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaHelper.h"
#include "engine_io/TempDir.h"

namespace {

TEST(PicturePicker, HandsOverAGalleryFileAndRefusesPaths) {
    TempDir dir;
    const auto old = engine::paths::DataFolder();
    engine::paths::SetDataFolder(dir.path());
    std::filesystem::create_directories(dir.path() / "gallery");
    std::ofstream(dir.path() / "gallery" / "pic.png") << "png";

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
    bridge.SetReceiver("Picker", {});
    engine::paths::SetDataFolder(old);
}

}  // namespace
