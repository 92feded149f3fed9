// The head upload controller: a picked file is loaded next frame, shrunk to 64 only when both
// sides exceed it, cut into a circle and handed on; the file address and the preview post.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/Texture2D.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/web/WebRequest.h"
#include "features/login/portrait/UploadHeadControl.h"
#include "uikit/UITexture.h"

namespace fs = std::filesystem;

namespace {

class UploadHead : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::web::PollAll(); });
        platform_ = engine::Device::Facts().platform;
        before_ = engine::paths::DataFolder();
        data_ = fs::temp_directory_path() / ("corv_uploadhead_" + std::to_string(::getpid()));
        fs::create_directories(data_);
        engine::paths::SetDataFolder(data_);
        go_ = engine::GameObject::Create("HeadUpload");
        control = go_->AddComponent<UploadHeadControl>().get();
        rt.Frames(1);
    }
    void TearDown() override {
        engine::DestroyImmediate(go_);
        engine::Device::Facts().platform = platform_;
        engine::paths::SetDataFolder(before_);
        fs::remove_all(data_);
    }
    // An opaque w x h picture in the data folder; its path.
    std::string Picture(uint32_t w, uint32_t h) {
        engine::Texture2D t("p", w, h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) t.SetPixel(x, y, {uint8_t(x), uint8_t(y), 9, 255});
        const auto png = t.EncodeToPNG();
        const fs::path file = data_ / ("p" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        return file.string();
    }
    // Frames until the upload record holds a picture, bounded by the wall clock (seconds): the
    // picture comes through a web request.
    std::shared_ptr<engine::Texture2D> Prepared() {
        engine::Runtime::PumpUntil([&] { return control->_postData && control->_postData->Tex; }, 30);
        return control->_postData ? control->_postData->Tex : nullptr;
    }

    engine::testing::RuntimeFixture rt;
    UploadHeadControl* control = nullptr;
    engine::Ref<engine::GameObject> go_;
    fs::path data_, before_;
    std::string platform_;
};

TEST_F(UploadHead, PicturesAreShrunkOnlyWhenBothSidesExceedTheHeadAndCutToACircle) {
    struct Case {
        uint32_t w, h;
        uint32_t outW, outH;
        int cx, cy, r;  // centre and radius of the kept circle
    };
    const Case cases[] = {
        {200, 50, 200, 50, 100, 25, 25},  // lower than 64: kept
        {128, 128, 64, 64, 32, 32, 32},
        {65, 65, 64, 64, 32, 32, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        control->_postData->Tex.reset();
        control->SetPath(Picture(c.w, c.h));
        const auto tex = Prepared();
        ASSERT_NE(tex, nullptr);
        ASSERT_EQ(tex->width(), c.outW);
        ASSERT_EQ(tex->height(), c.outH);
        // Exactly on the radius stays; one further is transparent; corners are cut.
        EXPECT_EQ(tex->GetPixel(uint32_t(c.cx), uint32_t(c.cy)).a, 255);
        EXPECT_EQ(tex->GetPixel(uint32_t(c.cx + c.r - 1), uint32_t(c.cy)).a, 255);
        EXPECT_EQ(tex->GetPixel(uint32_t(c.cx), uint32_t(c.cy - c.r)).a, 255);
        if (uint32_t(c.cx + c.r + 1) < c.outW) EXPECT_EQ(tex->GetPixel(uint32_t(c.cx + c.r + 1), uint32_t(c.cy)).a, 0);
        EXPECT_EQ(tex->GetPixel(0, 0), (engine::Color32{0, 0, 0, 0}));
    }
}

// A picture edge of 0 (a template or a fix that set it so) sends nothing and logs why, rather
// than cutting a picture from no picture.
TEST_F(UploadHead, AnEdgeOfNothingSendsNoPicture) {
    control->_texLength = 0;
    control->_postData->Tex.reset();
    engine::LogCapture log;
    control->SetPath(Picture(128, 128));
    engine::Runtime::PumpUntil([&] { return log.Contains("picture edge is 0"); }, 30);
    EXPECT_TRUE(log.Contains("picture edge is 0"));
    EXPECT_EQ(control->_postData->Tex, nullptr);
}

TEST_F(UploadHead, CircleKeepsThePixelsAtTheRadius) {
    engine::Texture2D square("s", 64, 64);
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x) square.SetPixel(x, y, {1, 2, 3, 255});
    engine::Texture2D round("r", 64, 64);
    UploadHeadControl::MakeCircle(square, round);
    EXPECT_EQ(round.GetPixel(32, 0).a, 255) << "distance 32";
    EXPECT_EQ(round.GetPixel(0, 32).a, 255);
    EXPECT_EQ(round.GetPixel(1, 1).a, 0);
    EXPECT_EQ(UploadHeadControl::ResizeTex(square, 0, 64), nullptr);
}

TEST_F(UploadHead, FileAddressByPlatform) {
    struct Case {
        const char* platform;
        const char* expected;
    };
    for (const Case c : {Case{"Android", "file:///x/y.png"}, Case{"Windows", "file://\\x\\y.png"}}) {
        engine::Device::Facts().platform = c.platform;
        control->SetPath("/x/y.png");
        EXPECT_EQ(control->GetPathStr, c.expected) << c.platform;
        EXPECT_TRUE(control->SetTexture);
    }
    // The next frame takes the request (the file is missing: logged, nothing posted).
    engine::LogCapture log;
    control->_postData->Tex.reset();
    EXPECT_TRUE(engine::Runtime::PumpUntil([&] { return !control->SetTexture; }, 30));
    EXPECT_EQ(control->_postData->Tex, nullptr);
}

TEST_F(UploadHead, ANullPostSendsWhatThePreviewShows) {
    auto preview = engine::GameObject::Create("Preview");
    control->Texture = preview->AddComponent<UITexture>();
    auto shown = std::make_shared<engine::Texture2D>("shown", 64, 64);
    control->Texture->SetMainTexture(shown);
    engine::LogCapture log;
    control->DoPost(nullptr);
    EXPECT_EQ(control->_postData->Tex, shown);
    EXPECT_TRUE(log.Contains("no head uploader")) << "no poster on this object";
    auto own = std::make_shared<engine::Texture2D>("own", 8, 8);
    control->DoPost(own);
    EXPECT_EQ(control->_postData->Tex, own);
    engine::DestroyImmediate(preview);
}

TEST_F(UploadHead, WindowsAlbumButtonOnlyLogs) {
    engine::Device::Facts().platform = "Windows";
    engine::LogCapture log;
    control->OnClickLocal();
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "PC模式下无法测试"));
}

}  // namespace
