// Head pictures over real HTTP on loopback against a small back-stage service: a head control
// fetches a player's picture once it is shown, fits it to its diameter and keeps it by global
// id; the upload's short reply (1024 bytes) is a failure that keeps nothing, a picture reply
// becomes the own head; a picture picked from the album is prepared in the data folder and
// goes up as a circle of the controller's edge.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "core/data/GameDataManager.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Runtime.h"
#include "engine/web/WebRequest.h"
#include "features/login/HeadControl.h"
#include "features/login/HeadData.h"
#include "features/login/portrait/HeadPost.h"
#include "features/login/HeadSelectPicture.h"
#include "features/login/portrait/UploadHeadControl.h"
#include "engine/Paths.h"
#include "engine/io/Device.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaHelper.h"
#include <filesystem>
#include <fstream>
#include "features/role/RoleInfo.h"
#include "hotfix/FillSlot.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

namespace {

// The colours change from pixel to pixel, which keeps the PNG from shrinking to almost nothing;
// the upload test needs one longer than the failed reply. Sums above 255 wrap in uint8_t. Pixel
// (2, 3) gets red 14 + 39 = 53, green 2 ^ 3 = 1 and blue 3.
std::vector<uint8_t> Png(uint32_t w, uint32_t h) {
    engine::Texture2D t("p", w, h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) t.SetPixel(x, y, {uint8_t(x * 7 + y * 13), uint8_t(x ^ y), uint8_t(y), 255});
    return t.EncodeToPNG();
}

// The HTTP server answers on its own thread while heads, posts and pickers run on the test's
// thread, frame by frame. SetUp points the server record, the picture store and the player's role
// at this fixture through statics, and TearDown clears them again. Tests wait with PumpUntil for a
// counter or a stored picture and then check the result.
class Portraits : public ::testing::Test {
protected:
    void SetUp() override {
        // Web answers are collected in this hook, so a reply reaches the heads and posts while
        // frames are running.
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::web::PollAll(); });
        // Whatever the uid, the answer is the same 144 x 96 picture. The counter rises before
        // lastUid_ is written, so a test waits for the stored picture, not for the counter, before
        // it reads the uid.
        server_.Post("/bs/upload/playerDownload", [this](const httplib::Request& req, httplib::Response& res) {
            downloads_++;
            lastUid_ = req.get_param_value("uid");
            const std::vector<uint8_t> png = Png(144, 96);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // The count rises after the form fields are copied, so a test that has seen it rise can
        // read them. The reply is whatever the test put into uploadReply_ before posting.
        server_.Post("/bs/upload/playerUpload", [this](const httplib::Request& req, httplib::Response& res) {
            if (req.has_file("image")) lastImage_ = req.get_file_value("image").content;
            if (req.has_file("uid")) lastUploadUid_ = req.get_file_value("uid").content;
            uploads_++;
            res.set_content(uploadReply_, "image/png");
        });
        // A connection ends after one request, so no idle one keeps a worker waiting when TearDown
        // stops the server.
        server_.set_keep_alive_max_count(1);
        // The system picks a free port, known before the thread starts because the server record
        // below needs it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // SetUp waits until the server is running, so no test can send its request too early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        SystemManager::sid = 7;
        SystemManager::serverData = {{"gameConfigList", nlohmann::json::array({{{"serverno", 7},
                                                                               {"gameSite", "site7"},
                                                                               {"backstageIP", "127.0.0.1"},
                                                                               {"backstagePort", port_},
                                                                               {"backstageName", "bs"}}})}};
        // A new store for each test, so a picture fetched by one test cannot spare another its
        // download.
        GameDataManager::headData = std::make_shared<HeadData>();
        // The store needs the current server for global ids: server 7 and player 1234 give 7 *
        // 100000 + 1234 = 701234.
        HeadData::CurrentServer = [] { return SystemManager::sid; };
        // The lookup reads headData at call time, so it follows whichever store is set.
        HeadControl::HeadPicture = [](int64_t id) { return GameDataManager::headData->GetHeadData(id); };
        role_.playerid = 1234;
        // The static points into this fixture, so TearDown has to clear it before role_ is gone.
        PlayerManager::characterInfo = &role_;
    }
    void TearDown() override {
        // The server stops and its thread is joined first: the handlers write to this fixture's
        // members, and destroying a thread that is still joinable ends the process.
        server_.stop();
        thread_.join();
        for (auto& go : objects_) engine::DestroyImmediate(go);
        PlayerManager::characterInfo = nullptr;
        HeadControl::HeadPicture = nullptr;
        HeadData::CurrentServer = nullptr;
        GameDataManager::headData.reset();
        SystemManager::serverData = nlohmann::json();
        SystemManager::sid = 0;
        engine::sdk::JavaHelper::Instance().Reset();  // the resolver's rows and the waiting picker
    }
    engine::Ref<engine::GameObject> Make(const char* name) {
        auto go = engine::GameObject::Create(name);
        objects_.push_back(go);
        return go;
    }
    // Frames until done(), bounded by the wall clock (seconds): the peer runs on its own thread.
    template <class F>
    void PumpUntil(F done) {
        // The wait can also end by its time limit, so tests check the condition again afterwards.
        engine::Runtime::PumpUntil(done, 30);
    }

    engine::testing::RuntimeFixture rt_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Atomic because the server's thread counts while the test's thread polls.
    std::atomic<int> downloads_{0}, uploads_{0};
    std::string lastUid_;
    std::string uploadReply_;
    std::string lastImage_, lastUploadUid_;
    RoleInfo role_;
    std::vector<engine::Ref<engine::GameObject>> objects_;
};

TEST_F(Portraits, AShownWidgetFetchesThePictureOnceAndTheLocalAndGlobalIdShareIt) {
    auto go = Make("head");
    HeadControl* head = go->AddComponent<HeadControl>().get();
    head->Icon = Make("icon")->AddComponent<UISprite>();
    head->CustomHead = Make("tex")->AddComponent<UITexture>();
    // The head is asked for the local id. The picture must then be found under the local and the
    // global id, while the request itself carries the local one.
    head->SetIcon(true, 1234, 1, 0, 0, 0);
    PumpUntil([&] { return GameDataManager::headData->GetHeadData(1234) != nullptr; });
    ASSERT_NE(GameDataManager::headData->GetHeadData(7 * 100000 + 1234), nullptr);
    EXPECT_EQ(lastUid_, "1234");
    // A 144 x 96 picture: the shorter side at the 72-pixel edge, the other in proportion.
    EXPECT_EQ(head->CustomHead->height(), 72);
    // 72 / 96 = 0.75, and 144 * 0.75 = 108.
    EXPECT_EQ(head->CustomHead->width(), 108);
    // The global id is served from the store.
    head->SetIcon(true, 7 * 100000 + 1234, 1, 0, 0, 0);
    // The frames give a second request the chance to go out before the downloads are counted.
    rt_.Frames(2, 0.02f);
    EXPECT_EQ(downloads_.load(), 1);
}

// A head without a picture of its own (only a class icon and a frame) still keeps the player's
// picture it fetched, so its next redraw, and every other head of that player, asks no more.
TEST_F(Portraits, AHeadWithoutAPictureKeepsWhatItFetchedForTheOthers) {
    auto go = Make("head");
    HeadControl* head = go->AddComponent<HeadControl>().get();
    head->Icon = Make("icon")->AddComponent<UISprite>();
    // CustomHead stays unset here, so the picture can be kept in the store but not shown on this
    // head.
    head->SetIcon(true, 77, 1, 0, 0, 0);
    PumpUntil([&] { return GameDataManager::headData->GetHeadData(77) != nullptr; });
    ASSERT_NE(GameDataManager::headData->GetHeadData(77), nullptr) << "the fetched picture was dropped";
    // The same id again is the redraw: it has to be served from the store, leaving the count at 1.
    head->SetIcon(true, 77, 1, 0, 0, 0);
    rt_.Frames(3, 0.02f);
    EXPECT_EQ(downloads_.load(), 1);
}

TEST_F(Portraits, AHiddenWidgetWaitsUntilItIsShown) {
    auto go = Make("head");
    HeadControl* head = go->AddComponent<HeadControl>().get();
    head->CustomHead = Make("tex")->AddComponent<UITexture>();
    // The object is switched off before SetIcon, so the request is held back and the id waits in
    // _preLoadPlayerID.
    go->SetActive(false);
    head->SetIcon(true, 55, 1, 0, 0, 0);
    rt_.Frames(5, 0.02f);
    EXPECT_EQ(downloads_.load(), 0);
    EXPECT_EQ(head->_preLoadPlayerID, 55);
    // Showing the object is enough to start the waiting download; SetIcon is not called again.
    go->SetActive(true);
    PumpUntil([&] { return GameDataManager::headData->GetHeadData(55) != nullptr; });
    EXPECT_EQ(downloads_.load(), 1);
    // -1 means that no id is waiting.
    EXPECT_EQ(head->_preLoadPlayerID, -1);
}

// The failed-upload tips shown so far (with no tip panel the tip goes to the log).
static size_t Tips(const engine::LogCapture& log) {
    // The comparison is exact and adds 1 for a match. "textmsg.text54" depends on the test's
    // language function joining group and key with a dot.
    size_t n = 0;
    for (const auto& line : log.Lines()) n += line.message == "tip: textmsg.text54";
    return n;
}

// Three replies to the same post: 1024 bytes, 2000 bytes that are no picture, and a real PNG. The
// first two must leave the store and HaveCustomHead untouched and show one tip each; the last one
// sets both.
TEST_F(Portraits, AShortUploadReplyKeepsNothingAPictureReplyBecomesTheOwnHead) {
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    engine::LogCapture log;
    auto go = Make("post");
    HeadPost* post = go->AddComponent<HeadPost>().get();
    // The component gets a frame before its address, built from the server record, is checked.
    rt_.Frames(1, 0.02f);
    ASSERT_EQ(post->_serverUrl, "http://127.0.0.1:" + std::to_string(port_) + "/bs/upload/playerUpload");
    uploadReply_ = std::string(1024, 'x');
    HeadPost::PostData data;
    data.Uid = 1234;
    data.GameSite = "site7";
    data.Tex = std::make_shared<engine::Texture2D>("t", 8, 8);
    post->PostD(data);
    // The server counts the upload before its reply has left, so a count of 1 does not mean that
    // the reply was handled. The frames and the wait for the tip cover that gap.
    PumpUntil([&] { return uploads_.load() == 1; });
    rt_.Frames(3, 0.02f);
    EXPECT_EQ(GameDataManager::headData->GetHeadData(1234), nullptr);
    EXPECT_FALSE(role_.HaveCustomHead);
    PumpUntil([&] { return Tips(log) == 1u; });
    EXPECT_EQ(Tips(log), 1u) << "a short reply tells the player the upload failed";

    // A long reply that is no picture is a failed upload too: the same tip, nothing kept.
    uploadReply_ = std::string(2000, 'x');
    // 2000 bytes are over the short reply's length, so this one has to fail as a picture, not by
    // its size.
    post->PostD(data);
    PumpUntil([&] { return uploads_.load() == 2; });
    PumpUntil([&] { return Tips(log) == 2u; });
    EXPECT_EQ(Tips(log), 2u);
    EXPECT_EQ(GameDataManager::headData->GetHeadData(1234), nullptr);
    EXPECT_FALSE(role_.HaveCustomHead);
    common::GameTexts::SetLanguage(nullptr);

    const std::vector<uint8_t> png = Png(96, 96);
    // Guards the test's own data: a PNG no longer than the limit would count as a failed upload
    // and the wait below would run out.
    ASSERT_GT(png.size(), HeadPost::kFailedReplyBytes);
    uploadReply_ = std::string(png.begin(), png.end());
    post->PostD(data);
    PumpUntil([&] { return role_.HaveCustomHead; });
    EXPECT_TRUE(role_.HaveCustomHead);
    EXPECT_NE(GameDataManager::headData->GetHeadData(1234), nullptr);
}

// The pick travels from the picker's activity result to Image/Temp.png in the data folder, then
// through the upload control to the post and the server. The picture is decoded again from the
// bytes the server received.
TEST_F(Portraits, AnAlbumPickIsPreparedAndGoesUpAsACircle) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const fs::path data = fs::temp_directory_path() / ("corv_album_" + std::to_string(::getpid()));
    fs::create_directories(data / "gallery");
    // The data folder is shared by the whole process, so the old one is put back at the end.
    const fs::path before = engine::paths::DataFolder();
    engine::paths::SetDataFolder(data);
    const std::vector<uint8_t> photo = Png(200, 150);
    std::ofstream(data / "gallery" / "pick.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(photo.data()), std::streamsize(photo.size()));
    uploadReply_ = std::string(1024, 'x');
    role_.viplvl = 1;
    // Differs from playerid 1234 on purpose: the uid 4321 at the server shows that the upload uses
    // cid.
    role_.cid = 4321;

    auto holder = Make("HeadUpload");
    UploadHeadControl* control = holder->AddComponent<UploadHeadControl>().get();
    control->Post = holder->AddComponent<HeadPost>();
    HeadSelectPicture* picker = Make("HeadSelect")->AddComponent<HeadSelectPicture>().get();
    // The picker hands its picture to the control, and the control sends it through the HeadPost
    // on its own object.
    picker->Post = engine::Ref<UploadHeadControl>(control);
    rt_.Frames(1, 0.02f);

    picker->SelectPic();
    auto& bridge = engine::sdk::JavaBridge::Instance();
    // The request for the album has to be out before Pick can answer it.
    ASSERT_NE(bridge.Last("startActivityForResult"), nullptr);
    std::string error;
    ASSERT_TRUE(engine::sdk::JavaHelper::Instance().Pick("pick.png", &error)) << error;
    // Pick queues the answer; Pump delivers it to the picker, which then loads and prepares the
    // file over the following frames.
    bridge.Pump();
    PumpUntil([&] { return fs::exists(data / "Image" / "Temp.png"); });
    // The file may be there before the picker has finished with it, so a few more frames run
    // before filePath is read.
    rt_.Frames(2, 0.02f);
    EXPECT_EQ(picker->filePath, (data / "Image" / "Temp.png").string());

    picker->StartUpload();
    PumpUntil([&] { return uploads_.load() == 1; });
    ASSERT_EQ(uploads_.load(), 1);
    EXPECT_EQ(lastUploadUid_, "4321");
    engine::Texture2D sent("sent");
    ASSERT_TRUE(sent.LoadImage(std::vector<uint8_t>(lastImage_.begin(), lastImage_.end())));
    // The 200 x 150 photo arrives as a 64 x 64 square. The circle's radius is 32 around (32, 32),
    // and the corner (0, 0) is about 45 pixels away, so it is transparent.
    EXPECT_EQ(sent.width(), 64u);
    EXPECT_EQ(sent.height(), 64u);
    EXPECT_EQ(sent.GetPixel(0, 0).a, 0) << "outside the circle";
    EXPECT_EQ(sent.GetPixel(32, 32).a, 255) << "inside the circle";
    // The camera is asked for a photo in the data folder.
    picker->takePhoto("p1");
    const engine::sdk::JavaCall* camera = bridge.Last("startActivity");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->args,
              (std::vector<std::string>{"android.media.action.IMAGE_CAPTURE", (data / "p1.jpg").string()}));
    // A name with a folder in it is refused.
    EXPECT_FALSE(engine::sdk::JavaHelper::Instance().Pick("../pick.png", &error));

    engine::paths::SetDataFolder(before);
    fs::remove_all(data);
}

// The message reads "request,result,SDK level,address". The picker's own request is 1, and -1 is
// Android's RESULT_OK, while 0 is a cancelled activity.
TEST_F(Portraits, TheAlbumsActivityResultTakesOnlyASuccessfulPickOfItsOwnRequest) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("corv_album_codes_" + std::to_string(::getpid()));
    fs::create_directories(data / "gallery");
    const fs::path before = engine::paths::DataFolder();
    engine::paths::SetDataFolder(data);
    // The content is no real image: this test is about the path taken, not the picture.
    std::ofstream(data / "gallery" / "pick.png") << "png";
    role_.viplvl = 1;
    HeadSelectPicture* picker = Make("HeadSelect")->AddComponent<HeadSelectPicture>().get();
    auto& bridge = engine::sdk::JavaBridge::Instance();
    // A row of the image table whose file is the picked picture.
    const std::string row = "content://media/external/images/media/9";
    engine::sdk::JavaHelper::Instance().AddContent(row, (data / "pick.png").string());
    // The first case differs from the successful one in the request code alone, and the third in
    // the result code alone, so both codes have to be checked. Without the SDK level the address
    // moves into the third field and nothing is taken.
    struct Case {
        const char* what;
        std::string result;  // the activity result as the phone sends it
        std::string path;    // the path taken, "" for none
    } cases[] = {
        {"another request's result", "2,-1,29," + row, ""},
        {"a cancelled pick", "1,0,29,", ""},
        {"a failed pick with an address", "1,1,29," + row, ""},
        {"no codes", row, ""},
        {"no SDK level", "1,-1," + row, ""},
        {"the own request's success", "1,-1,29," + row, (data / "pick.png").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so an empty path means that this message was refused.
        picker->GetPathStr.clear();
        bridge.SendMessage("HeadSelect", "OnActivityResultIntent", c.result);
        bridge.Pump();
        EXPECT_EQ(picker->GetPathStr, c.path);
    }
    // The result goes through the picker's activity listener, which a fix may replace: the fix
    // gets the request, the result and the intent's text, and the picker then takes nothing.
    {
        std::vector<std::string> heard;
        // The function type has to match the slot's name: the object, two ints and a string, with
        // no result.
        ASSERT_TRUE((hotfix::FillSlot<void(void*, int, int, const std::string&)>(
            "__CorvaneActivityListener__onActivityResult_Int32_Int32_String_Void__Delegate",
            [&heard](void*, int request, int result, const std::string& data) {
                heard.push_back(std::to_string(request) + "|" + std::to_string(result) + "|" + data);
            })));
        picker->GetPathStr.clear();
        bridge.SendMessage("HeadSelect", "OnActivityResultIntent", "1,-1,29," + row);
        bridge.Pump();
        // The function refers to heard, which ends with this block, so the slot is cleared before
        // that.
        ASSERT_TRUE(hotfix::ClearSlot("__CorvaneActivityListener__onActivityResult_Int32_Int32_String_Void__Delegate"));
        // The third part is the whole message, codes included, not just the address.
        EXPECT_EQ(heard, std::vector<std::string>{"1|-1|1,-1,29," + row});
        EXPECT_EQ(picker->GetPathStr, "") << "the fix took the result";
    }
    // The bare result without an address is no longer the picker's answer.
    picker->GetPathStr.clear();
    bridge.SendMessage("HeadSelect", "OnActivityResult", "1,-1,pick.png");
    bridge.Pump();
    EXPECT_EQ(picker->GetPathStr, "");
    // The picker stand-in answers with the request code the picker was started with.
    picker->GetPathStr = "earlier";
    picker->SelectPic();
    engine::sdk::JavaHelper::Instance().CancelPick();
    bridge.Pump();
    EXPECT_EQ(picker->GetPathStr, "earlier") << "a cancelled pick changes nothing";
    picker->SelectPic();
    std::string error;
    ASSERT_TRUE(engine::sdk::JavaHelper::Instance().Pick("pick.png", &error)) << error;
    bridge.Pump();
    EXPECT_EQ(picker->GetPathStr, (data / "gallery" / "pick.png").string()) << "the resolver's _data of the pick";
    rt_.Frames(1, 0.02f);  // the load of the (unreadable) file ends
    engine::paths::SetDataFolder(before);
    fs::remove_all(data);
}

// The picker's content address by the device's level: provider documents above level 18, the
// address itself up to 18. Decoy rows sit at the addresses a wrong rule would look up.
TEST_F(Portraits, TheAlbumsAddressLeadsToItsFileByTheProvidersRules) {
    role_.viplvl = 1;
    HeadSelectPicture* picker = Make("HeadSelect")->AddComponent<HeadSelectPicture>().get();
    auto& helper = engine::sdk::JavaHelper::Instance();
    auto& bridge = engine::sdk::JavaBridge::Instance();
    // %3A is an escaped colon, so the document id is "image:42" and leads to row 42 of the image
    // table.
    const std::string mediaDoc = "content://com.android.providers.media.documents/document/image%3A42";
    // Read as a number, "007" becomes 7 and leads to public_downloads/7; used as text it would
    // miss that row.
    const std::string downloadDoc = "content://com.android.providers.downloads.documents/document/007";
    const std::string otherDoc = "content://com.example.documents/document/image%3A42";
    helper.AddContent("content://media/external/images/media/42", "/sd/DCIM/media42.png");
    helper.AddContent("content://downloads/public_downloads/7", "/sd/Download/seven.png");
    helper.AddContent("content://com.example.files/pic/3", "/sd/files/three.png");
    // The row exists but names no file, which must give no path, the same as an unknown row.
    helper.AddContent("content://media/external/images/media/5", "");
    // Decoys: a rule that looked these up in themselves would find them.
    helper.AddContent(mediaDoc, "/wrong/media-doc-itself.png");
    helper.AddContent(downloadDoc, "/wrong/download-doc-itself.png");
    helper.AddContent(otherDoc, "/wrong/other-doc.png");
    helper.AddContent("file:///sd/DCIM/file.png", "/wrong/file.png");
    // Levels 18 and 19 with the same media document pin the boundary: 18 looks up the address as
    // it stands, 19 goes through the provider's rule.
    struct Case {
        const char* what;
        int sdk;
        std::string address;
        std::string path;  // "" for no path
    } cases[] = {
        {"a media document by its row on the image table", 29, mediaDoc, "/sd/DCIM/media42.png"},
        {"a media document at level 19", 19, mediaDoc, "/sd/DCIM/media42.png"},
        {"a media document at level 18 is looked up in itself", 18, mediaDoc, "/wrong/media-doc-itself.png"},
        {"a downloads document by its number as a long", 29, downloadDoc, "/sd/Download/seven.png"},
        {"a downloads document that names no number", 29,
         "content://com.android.providers.downloads.documents/document/raw%3A%2Fsd%2Fx.png", ""},
        {"a plain content address", 29, "content://com.example.files/pic/3", "/sd/files/three.png"},
        {"the image table's row at level 18", 18, "content://media/external/images/media/42", "/sd/DCIM/media42.png"},
        {"the image table's row at level 29", 29, "content://media/external/images/media/42", "/sd/DCIM/media42.png"},
        {"a file address", 29, "file:///sd/DCIM/file.png", ""},
        {"a document of another provider", 29, otherDoc, ""},
        {"a media document without its row", 29, "content://com.android.providers.media.documents/document/image%3A43",
         ""},
        {"a media document id without a number", 29,
         "content://com.android.providers.media.documents/document/image", ""},
        {"a row whose _data is empty", 29, "content://media/external/images/media/5", ""},
        {"an unknown content row", 18, "content://media/external/images/media/77", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, so the cases expecting no path also prove that the earlier pick
        // survives.
        picker->GetPathStr = "earlier";
        bridge.SendMessage("HeadSelect", "OnActivityResultIntent", "1,-1," + std::to_string(c.sdk) + "," + c.address);
        bridge.Pump();
        EXPECT_EQ(picker->GetPathStr, c.path.empty() ? "earlier" : c.path) << "no path keeps the earlier pick";
    }
    // The picker stand-in's own answer at level 18 is the image table's row.
    const std::string os = engine::Device::Facts().operatingSystem;
    engine::Device::Facts().operatingSystem = "Android OS 4.3 / API-18";
    const auto data = std::filesystem::temp_directory_path() / ("corv_album_levels_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data / "gallery");
    const auto before = engine::paths::DataFolder();
    engine::paths::SetDataFolder(data);
    std::ofstream(data / "gallery" / "old.png") << "png";
    picker->SelectPic();
    std::string error;
    ASSERT_TRUE(helper.Pick("old.png", &error)) << error;
    bridge.Pump();
    // The row's address must lead back to the file in the gallery, although no provider document
    // is involved at this level.
    EXPECT_EQ(picker->GetPathStr, (data / "gallery" / "old.png").string());
    rt_.Frames(1, 0.02f);  // the load of the (unreadable) file ends
    engine::Device::Facts().operatingSystem = os;
    engine::paths::SetDataFolder(before);
    std::filesystem::remove_all(data);
}

TEST_F(Portraits, ThePickersPictureFunctionsAreTheUploadControllers) {
    engine::Texture2D tex("t", 100, 60);
    for (uint32_t y = 0; y < 60; ++y)
        for (uint32_t x = 0; x < 100; ++x) tex.SetPixel(x, y, {200, 100, 50, 255});
    engine::Texture2D circle("c", 100, 60);
    // The radius is half the shorter side, 60 / 2 = 30, around (50, 30), so the wide texture keeps
    // a full circle and loses its left and right parts.
    HeadSelectPicture::MakeCircle(tex, circle);
    EXPECT_EQ(circle.GetPixel(50, 30).a, 255);
    EXPECT_EQ(circle.GetPixel(50, 1).a, 255) << "29 rows up: within 30";
    EXPECT_EQ(circle.GetPixel(15, 30).a, 0) << "35 columns left: outside";
    // A zero side gives a null result, not an empty texture, so callers have to check before using
    // it.
    EXPECT_EQ(HeadSelectPicture::ResizeTex(tex, 20, 0), nullptr);
    const auto small = HeadSelectPicture::ResizeTex(tex, 20, 12);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width(), 20u);
    EXPECT_EQ(small->height(), 12u);
}

}  // namespace
