// The Java side's picture picker: a gallery file is handed to the listener by name only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    bridge.SetReceiver("Picker", [&](std::string_view method, std::string_view arg) {
        if (method == "Message") got = arg;
    });
    std::string error;
    EXPECT_FALSE(helper.Pick("pic.png", &error)) << "no listener yet";
    bridge.Call("setListener", {"Picker"});
    for (const char* bad : {"../pic.png", "/etc/passwd", "gallery/pic.png", "..", "missing.png"})
        EXPECT_FALSE(helper.Pick(bad, &error)) << bad;
    ASSERT_TRUE(helper.Pick("pic.png", &error)) << error;
    bridge.Pump();
    EXPECT_EQ(got, "pic.png");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "pic.png"));
    helper.CancelPick();
    EXPECT_FALSE(helper.Pick("pic.png", &error));
    bridge.SetReceiver("Picker", {});
    engine::paths::SetDataFolder(old);
}

}  // namespace
