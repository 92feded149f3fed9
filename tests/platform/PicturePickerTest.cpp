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
#include "engine/sdk/PictureAddress.h"
#include "engine_io/TempDir.h"

namespace {

// A data folder whose gallery holds pic.png.
class PicturePicker : public ::testing::Test {
protected:
    void SetUp() override {
        engine::paths::SetDataFolder(dir.path());
        std::filesystem::create_directories(dir.path() / "gallery");
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before a test picks it.
        std::ofstream(dir.path() / "gallery" / "pic.png") << "png";
    }
    // Bridge, helper, device facts and data folder are shared by the whole process. The receiver
    // has to go first of all because its lambda holds references to locals of the test that has
    // just ended.
    void TearDown() override {
        engine::sdk::JavaBridge::Instance().SetReceiver("Picker", {});
        engine::paths::SetDataFolder(old);
        engine::Device::Facts().operatingSystem = os;
        engine::sdk::JavaHelper::Instance().Reset();
    }
    TempDir dir;
    // This and the system name below are read when the fixture is constructed, before SetUp
    // switches the folder, so they hold the values to restore.
    const std::filesystem::path old = engine::paths::DataFolder();
    const std::string os = engine::Device::Facts().operatingSystem;
};

TEST_F(PicturePicker, HandsOverAGalleryFileAndRefusesPaths) {
    auto& bridge = engine::sdk::JavaBridge::Instance();
    auto& helper = engine::sdk::JavaHelper::Instance();
    std::string got;
    std::vector<std::string> results;
    // One receiver gets both kinds of message: the bare file name as "Message" and the code line
    // as "OnActivityResult". They are delivered by Pump, not during Pick.
    bridge.SetReceiver("Picker", [&](std::string_view method, std::string_view arg) {
        if (method == "Message") got = arg;
        if (method == "OnActivityResult") results.emplace_back(arg);
    });
    std::string error;
    EXPECT_FALSE(helper.Pick("pic.png", &error)) << "no listener yet";
    bridge.Call("setListener", {"Picker"});
    // The last argument is the request code; it comes back as the first number of the results
    // below.
    bridge.Call("startActivityForResult", {"android.intent.action.PICK", "image/*", "1"});
    // A name with a path in it is refused even where the file exists, as with gallery/pic.png. The
    // last case is a plain name with no such file in the gallery.
    for (const char* bad : {"../pic.png", "/etc/passwd", "gallery/pic.png", "..", "missing.png"})
        EXPECT_FALSE(helper.Pick(bad, &error)) << bad;
    ASSERT_TRUE(helper.Pick("pic.png", &error)) << error;
    bridge.Pump();
    EXPECT_EQ(got, "pic.png");
    // The picked file must also be in the data folder itself, because the listener is given a name
    // without the gallery part.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "pic.png"));
    // A pick leaves the request open, so it can still be cancelled; the cancel ends it, which is
    // why the last Pick is refused.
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
    // Starts without a listener or numbered rows, as the refusal below and the row numbers 1 and 2
    // further down depend on it.
    helper.Reset();
    std::vector<std::string> intents;
    bridge.SetReceiver("Picker", [&](std::string_view method, std::string_view arg) {
        if (method == "OnActivityResultIntent") intents.emplace_back(arg);
    });
    std::string error;
    EXPECT_FALSE(helper.Answer("content://media/external/images/media/1", &error)) << "no listener yet";
    bridge.Call("setListener", {"Picker"});
    bridge.Call("startActivityForResult", {"android.intent.action.PICK", "image/*", "1"});
    // The level is taken from the "API-" part of this text. At 29 the result carries a document
    // address whose id is "image:1" with the colon escaped; at 18 it carries the row's address in
    // the media table.
    engine::Device::Facts().operatingSystem = "Android OS 10 / API-29";
    ASSERT_TRUE(helper.Pick("pic.png", &error)) << error;
    engine::Device::Facts().operatingSystem = "Android OS 4.3 / API-18";
    // Picking the same file again gives it a new row, 2, and row 1 stays valid: both are looked up
    // below.
    ASSERT_TRUE(helper.Pick("pic.png", &error)) << error;
    // A cancel has no picture, so its line ends with the comma and an empty address.
    helper.CancelPick();
    bridge.Pump();
    EXPECT_EQ(intents, (std::vector<std::string>{
                           "1,-1,29,content://com.android.providers.media.documents/document/image%3A1",
                           "1,-1,18,content://media/external/images/media/2", "1,0,18,"}));
    const std::string gallery = (dir.path() / "gallery" / "pic.png").string();
    // The row may be named by a selection on the table, as here, or by the end of the address with
    // an empty selection, as in the next check.
    EXPECT_EQ(helper.QueryData("content://media/external/images/media", "_id=1"), gallery);
    EXPECT_EQ(helper.QueryData("content://media/external/images/media/2", ""), gallery);
    // The selection has to be "_id=" and a known row number with nothing after it. Row 3 was not
    // handed out, the second has no number, the third has text after the number and the last names
    // another column.
    for (const char* selection : {"_id=3", "_id=", "_id=1 OR 1=1", "title='pic'"})
        EXPECT_EQ(helper.QueryData("content://media/external/images/media", selection), std::nullopt) << selection;
    EXPECT_EQ(helper.QueryData("content://media/external/images/media", ""), std::nullopt) << "the table is no row";
    // Without an "API-" part there is no level to read, and the answer is 0.
    engine::Device::Facts().operatingSystem = "Headless";
    EXPECT_EQ(engine::sdk::JavaHelper::SdkInt(), 0);
}

// The activity result both album pickers read: three codes, then the address as it came.
TEST(PickerResult, TakesThreeCodesAndKeepsTheAddressWhole) {
    struct Case {
        const char* text;
        bool ok;
        int32_t request, result, sdk;
        const char* address;
    } cases[] = {
        {"1,-1,29,content://media/external/images/media/4", true, 1, -1, 29, "content://media/external/images/media/4"},
        {"1,0,18,", true, 1, 0, 18, ""},
        {"1,-1,29,content://a/b,c", true, 1, -1, 29, "content://a/b,c"},
        {"1,-1,content://a/b", false, 0, 0, 0, ""},
        {"1,-1,29", false, 0, 0, 0, ""},
        {"x,-1,29,content://a/b", false, 0, 0, 0, ""},
        {"1,-1,99999999999,content://a/b", false, 0, 0, 0, ""},
        {",-1,29,content://a/b", false, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = engine::sdk::ParsePickerResult(c.text);
        ASSERT_EQ(r.has_value(), c.ok);
        // A refused text has no value to read, so the numbers in its row are mere fillers.
        if (!r) continue;
        EXPECT_EQ(r->requestCode, c.request);
        EXPECT_EQ(r->resultCode, c.result);
        EXPECT_EQ(r->sdkInt, c.sdk);
        EXPECT_EQ(r->address, c.address);
    }
}

// Which lookup each kind of address gets under the newer pickers' rules.
TEST(PictureDocument, NamesTheRowTheResolverIsAskedFor) {
    using Kind = engine::sdk::PictureAddressKind;
    // For a media document the id is unescaped and split at the colon: "image%3A42" becomes
    // "image:42", and 42 goes into "_id=42". With "image:1 OR 1=1" the second part is no plain
    // number, so there is no lookup. A download's id must be a number as a whole: "0012" gives row
    // 12, "msf:12" gives none. A content address that is no document is looked up unchanged.
    struct Case {
        const char* address;
        Kind kind;
        const char* lookup;     // "" for none
        const char* selection;
    } cases[] = {
        {"content://com.android.providers.media.documents/document/image%3A42", Kind::kMediaDocument,
         "content://media/external/images/media", "_id=42"},
        // The second part of the id names the row, whatever follows it.
        {"content://com.android.providers.media.documents/document/image%3A42%3Ax", Kind::kMediaDocument,
         "content://media/external/images/media", "_id=42"},
        // Only a row number goes into the selection.
        {"content://com.android.providers.media.documents/document/image%3A1%20OR%201%3D1", Kind::kMediaDocument,
         "", ""},
        {"content://com.android.providers.media.documents/document/image", Kind::kMediaDocument, "", ""},
        {"content://com.android.providers.downloads.documents/document/0012", Kind::kDownloadDocument,
         "content://downloads/public_downloads/12", ""},
        {"content://com.android.providers.downloads.documents/document/msf%3A12", Kind::kDownloadDocument, "", ""},
        {"content://com.example.docs/document/image%3A42", Kind::kOtherDocument, "", ""},
        {"content://com.example.files/pic/3", Kind::kContent, "content://com.example.files/pic/3", ""},
        {"file:///sdcard/pic.png", Kind::kOtherScheme, "", ""},
        {"no address", Kind::kOtherScheme, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const engine::sdk::PictureDocument doc = engine::sdk::ResolvePictureDocument(c.address);
        // The kind is set even when there is no lookup, so a caller has to test the lookup
        // separately.
        EXPECT_EQ(doc.kind, c.kind);
        // A missing lookup is compared as empty text, which lets one table hold both outcomes.
        EXPECT_EQ(doc.lookup ? doc.lookup->address : std::string(), c.lookup);
        EXPECT_EQ(doc.lookup ? doc.lookup->selection : std::string(), c.selection);
    }
}

}  // namespace
