/*
 * Takes a picture from the phone's album to a prepared PNG with a preview, and passes picture
 * paths on for upload. SelectPic asks the activity for a pick; the answer arrives at the receiver
 * set in Awake, runs through activityListener to OnActivityResult, and ends as a path in SetPath.
 * Update then starts LoadPicture once for that path, which writes the file named by filePath, the
 * one StartUpload later hands over. A camera photo takes a shorter way: the second component
 * checks its name and gives its path straight to the upload controller.
 */
#include "features/login/HeadSelectPicture.h"

#include <filesystem>
#include <optional>
#include <fstream>
#include <system_error>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/PictureAddress.h"
#include "engine/web/WebRequest.h"
#include "features/login/portrait/UploadHeadControl.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(HeadSelectPicture, engine::Behaviour, engine::Field("receiverName", &HeadSelectPicture::receiverName),
          engine::Field("Post", &HeadSelectPicture::Post), engine::Field("ShowTex", &HeadSelectPicture::ShowTex),
          engine::Method("SelectPic", &HeadSelectPicture::SelectPic),
          engine::Method("StartUpload", &HeadSelectPicture::StartUpload));
CORV_TYPE(HeadOpenCameraOrAlbum, engine::Behaviour,
          engine::Field("PostControl", &HeadOpenCameraOrAlbum::PostControl));

namespace {

// The picker's request code and the system's success code.
constexpr int32_t kPickRequest = 1, kResultOk = -1;

// A bare file name of the data folder: no folder part, no way up.
bool BareName(const std::string& name) {
    // "a.jpg" passes: it has no parent path and equals its own file name. "dir/a.jpg" fails
    // because its parent is "dir". The names "." and ".." need tests of their own, since they have
    // no parent path either and would pass the rest.
    const std::filesystem::path p(name);
    return !name.empty() && name != "." && name != ".." && !p.has_parent_path() && p.filename() == p;
}

}  // namespace

void HeadSelectPicture::Awake() {
    CORV_HOTFIX_HOOK(void, "__HeadSelectPicture__Awake_Void__Delegate", this);
    // The name must be settled before the receiver is set below, and must not change afterwards:
    // SelectPic gives it to the activity and OnDestroy clears the receiver by it.
    if (receiverName.empty()) receiverName = gameObject()->name();
    if (const T_base_general* row = LoadConfigManager::GetGeneralConfig("HeadMaxPixel")) {
        try {
            // Text without a leading number, or a number beyond int, makes stoi throw; _texLength
            // then keeps its default of 512. A zero or negative value is accepted here and
            // replaced in LoadPicture.
            _texLength = std::stoi(row->VALUE);
        } catch (const std::exception&) {
            engine::LogError("HeadSelectPicture: HeadMaxPixel is no number: " + row->VALUE);
        }
    }
    // The album's activity result with its data address: "REQUEST,RESULT,SDK_INT,ADDRESS" (no
    // address when the pick was cancelled).
    engine::Ref<HeadSelectPicture> self(this);
    // The picker's listener: the Java side hands it the request, result and intent of each
    // activity result; its handler reads the intent's data address.
    activityListener = CorvaneActivityListener([self](int requestCode, int resultCode, const std::string& data) {
        // The closure can be called after this object is gone, so the reference is tested before
        // each use.
        if (!self) return;
        const std::optional<engine::sdk::PickerResult> result = engine::sdk::ParsePickerResult(data);
        if (!result) {
            engine::LogError("HeadSelectPicture: an activity result that is not REQUEST,RESULT,SDK_INT,ADDRESS: " + data);
            return;
        }
        self->OnActivityResult(requestCode, resultCode, result->address, result->sdkInt);
    });
    // The text is parsed twice on this way: here for the two codes the listener wants as
    // arguments, then in the listener for the address and SDK level. So "1,-1,30,ADDRESS" calls
    // the listener with 1, -1 and the whole text, and OnActivityResult gets ADDRESS and 30.
    engine::sdk::JavaBridge::Instance().SetReceiver(receiverName, [self](std::string_view method, std::string_view arg) {
        if (!self || method != "OnActivityResultIntent") return;
        const std::optional<engine::sdk::PickerResult> result = engine::sdk::ParsePickerResult(arg);
        if (!result) {
            engine::LogError("HeadSelectPicture: an activity result that is not REQUEST,RESULT,SDK_INT,ADDRESS: " + std::string(arg));
            return;
        }
        self->activityListener.onActivityResult(result->requestCode, result->resultCode, std::string(arg));
    });
}

void HeadSelectPicture::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__HeadSelectPicture__OnDestroy_Void__Delegate", this);
    // An empty handler under the same name takes the place of the one from Awake, which holds a
    // reference to this object.
    engine::sdk::JavaBridge::Instance().SetReceiver(receiverName, {});
}

void HeadSelectPicture::SelectPic() {
    CORV_HOTFIX_HOOK(void, "__HeadSelectPicture__SelectPic_Void__Delegate", this);
    engine::LogDebug("SelectPic start");
    const RoleInfo* role = PlayerManager::characterInfo;
    // The album opens only for a role with viplvl of 1 or more, once the notice has been shown.
    // The null test has to stand before the viplvl read.
    if (uploadNoticePending || !role || role->viplvl <= 0) return;
    auto& bridge = engine::sdk::JavaBridge::Instance();
    // The listener's name goes first, so that the activity knows whom to answer when the pick
    // ends.
    bridge.Call("setListener", {receiverName});
    bridge.Call("startActivityForResult", {"android.intent.action.PICK", "image/*", std::to_string(kPickRequest)});
}

void HeadSelectPicture::takePhoto(const std::string& photoname) {
    CORV_HOTFIX_HOOK(void, "__HeadSelectPicture__takePhoto_String_Void__Delegate", this, photoname);
    // The app's files folder on the phone is this client's data folder.
    const std::string output = (engine::paths::DataFolder() / (photoname + ".jpg")).string();
    // No request code goes along here, unlike the album pick, so OnActivityResult has no part in a
    // photo's return.
    engine::sdk::JavaBridge::Instance().Call("startActivity", {"android.media.action.IMAGE_CAPTURE", output});
}

void HeadSelectPicture::OnActivityResult(int32_t requestCode, int32_t resultCode, const std::string& address,
                                         int32_t sdkInt) {
    CORV_HOTFIX_HOOK(void, "__HeadSelectPicture__OnActivityResult_Int32_Int32_String_Int32_Void__Delegate", this,
                     requestCode, resultCode, address, sdkInt);
    // A cancelled pick stops here, before its missing address is looked at.
    if (resultCode != kResultOk) {
        engine::LogInfo("resultCode != RESULT_OK");
        return;
    }
    if (requestCode != kPickRequest) return;
    engine::LogInfo("resultCode == RESULT_OK");
    engine::LogDebug("HeadSelectPicture: picked " + address + " at SDK level " + std::to_string(sdkInt));
    // Newer pickers answer a provider's document, older ones the image table's row.
    const std::optional<std::string> path = engine::sdk::PicturePathOf(address, sdkInt);
    if (!path) {
        // Nothing to load: the earlier picture stays prepared.
        engine::LogError("HeadSelectPicture: the picked picture has no file path: " + address);
        return;
    }
    SetPath(*path);
}

void HeadSelectPicture::SetPath(const std::string& url) {
    CORV_HOTFIX_HOOK(void, "__HeadSelectPicture__SetPath_String_Void__Delegate", this, url);
    // Only notes the path; the loading waits for Update. A second call before that replaces the
    // first, so just the last path is loaded.
    GetPathStr = url;
    _setTexture = true;
}

void HeadSelectPicture::Update() {
    CORV_HOTFIX_HOOK(void, "__HeadSelectPicture__Update_Void__Delegate", this);
    if (!_setTexture || GetPathStr.empty()) return;
    // Cleared before the load starts, so that one SetPath gives one load and not a new one each
    // frame; GetPathStr itself keeps its value.
    _setTexture = false;
    StartCoroutine(LoadPicture(GetPathStr));
}

// The path is taken by value because the coroutine goes on over later frames, when a new SetPath
// may already have changed GetPathStr.
engine::Routine HeadSelectPicture::LoadPicture(std::string path) {
    namespace fs = std::filesystem;
    const fs::path folder = engine::paths::DataFolder() / "Image";
    std::error_code ec;
    // The calls with an error code do not throw; if the folder cannot be made, the write at the
    // end fails and is logged there.
    if (!fs::exists(folder, ec)) {
        engine::LogInfo("路径途径不存在,需要创建一个");
        fs::create_directories(folder, ec);
    }
    filePath = (folder / "Temp.png").string();
    // The previous picture is removed before the new one is read, so that a load that stops early
    // does not leave the old pick in its place.
    fs::remove(filePath, ec);
    auto req = engine::WebRequest::Get("file://" + path);
    req->Send();
    co_await req;
    const std::string error = req->error();
    // The error text and the bytes are copied out before Dispose, as both are still needed after
    // the request is given up.
    std::vector<uint8_t> bytes(req->bytes().begin(), req->bytes().end());
    req->Dispose();
    if (!error.empty()) {
        engine::LogError("error=" + error);
        co_return;
    }
    // The picture is decoded after the frame is drawn, as the upload's own load does.
    co_await engine::EndOfFrame{};
    // A configured 0 or negative value falls back to 512. Without the test, -1 would turn into
    // 4294967295 in the unsigned cast.
    const uint32_t edge = _texLength > 0 ? uint32_t(_texLength) : 512u;
    auto picture = std::make_shared<engine::Texture2D>("headselect", edge, edge);
    if (!picture->LoadImage(bytes)) co_return;  // logged by the decoder
    engine::LogDebug("LoadImage  aaa:   " + std::to_string(bytes.size()));
    // The picture is encoded anew whatever format was picked, so the content always fits the .png
    // name.
    const std::vector<uint8_t> png = picture->EncodeToPNG();
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A file that could not be opened ends up here too, since its stream is already in a failed
    // state. The preview below is shown all the same.
    if (!out) engine::LogError("HeadSelectPicture: the prepared picture could not be written");
    out.close();
    if (ShowTex) ShowTex->SetMainTexture(picture);
}

void HeadSelectPicture::StartUpload() {
    CORV_HOTFIX_HOOK(void, "__HeadSelectPicture__StartUpload_Void__Delegate", this);
    // Needs a finished LoadPicture: filePath is set near that routine's start, but the file is
    // written only at its end.
    if (Post)
        Post->SetPath(filePath);
    else
        engine::LogError("HeadSelectPicture: no upload controller, the picture is not sent");
    engine::LogDebug("filePath  :   " + filePath);
}

void HeadOpenCameraOrAlbum::Awake() {
    CORV_HOTFIX_HOOK(void, "__HeadOpenCameraOrAlbum__Awake_Void__Delegate", this);
    engine::Ref<HeadOpenCameraOrAlbum> self(this);
    // Registered under this object's own name, so the sender has to address the object by it;
    // methods other than "Message" are ignored.
    engine::sdk::JavaBridge::Instance().SetReceiver(gameObject()->name(),
                                                    [self](std::string_view method, std::string_view arg) {
                                                        if (self && method == "Message") self->Message(std::string(arg));
                                                    });
}

void HeadOpenCameraOrAlbum::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__HeadOpenCameraOrAlbum__OnDestroy_Void__Delegate", this);
    engine::sdk::JavaBridge::Instance().SetReceiver(gameObject()->name(), {});
}

void HeadOpenCameraOrAlbum::Message(const std::string& filenName) {
    CORV_HOTFIX_HOOK(void, "__HeadOpenCameraOrAlbum__Message_String_Void__Delegate", this, filenName);
    // The photo's name comes from outside: it must name a file of the data folder itself.
    if (!BareName(filenName)) {
        engine::LogError("HeadOpenCameraOrAlbum: the photo is not a file of the data folder");
        return;
    }
    const std::string path = (engine::paths::DataFolder() / filenName).string();
    engine::LogDebug("Message+++=" + filenName);
    // The photo goes to the upload controller as it is, without LoadPicture's PNG copy or preview.
    if (PostControl) PostControl->SetPath(path);
}

std::shared_ptr<engine::Texture2D> HeadSelectPicture::ResizeTex(const engine::Texture2D& source, int32_t width,
                                                                int32_t height) {
    CORV_HOTFIX_HOOK(std::shared_ptr<engine::Texture2D>,
                     "__HeadSelectPicture__ResizeTex_Texture2D_Int32_Int32_Texture2D__Delegate", nullptr, source, width,
                     height);
    // The work is left to the upload controller, so that both pages share one way of resizing; a
    // change there shows here too.
    return UploadHeadControl::ResizeTex(source, width, height);
}

void HeadSelectPicture::MakeCircle(const engine::Texture2D& tex, engine::Texture2D& aftertex) {
    CORV_HOTFIX_HOOK(void, "__HeadSelectPicture__MakeCircle_Texture2D_Texture2D_Void__Delegate", nullptr, tex,
                     aftertex);
    UploadHeadControl::MakeCircle(tex, aftertex);
}
