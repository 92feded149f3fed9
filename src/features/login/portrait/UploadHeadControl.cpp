/*
 * Turns a picked picture file into a round head picture and passes it to the uploader. SetPath
 * only records the location and raises SetTexture; Update sees the flag and starts HttpGetTexture,
 * which loads, checks, shrinks and rounds the picture and ends in DoPost. Start must have run
 * before that, since it creates the _postData record which both HttpGetTexture and DoPost need. A
 * failure on the way ends the chain with nothing sent.
 */
#include "features/login/portrait/UploadHeadControl.h"

#include <vector>

#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "features/login/HeadSelectPicture.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "uikit/UIEventListener.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

namespace {

// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.2 is held at
// 255 instead of overflowing the cast.
uint8_t Channel(float v) {
    const float c = v < 0 ? 0 : (v > 1 ? 1 : v);
    return uint8_t(c * 255.0f + 0.5f);
}

bool OnWindows() { return engine::Device::Platform() == "Windows"; }

}  // namespace

CORV_TYPE(UploadHeadControl, engine::Behaviour, engine::Field("OpenAlbumBtn", &UploadHeadControl::OpenAlbumBtn),
          engine::Field("Post", &UploadHeadControl::Post), engine::Field("AndroidBack", &UploadHeadControl::AndroidBack),
          engine::Field("Texture", &UploadHeadControl::Texture),
          engine::Field("_texLength", &UploadHeadControl::_texLength));

void UploadHeadControl::Awake() {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__Awake_Void__Delegate", this);
    InitEvent();
}

void UploadHeadControl::InitEvent() {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__InitEvent_Void__Delegate", this);
    if (!OpenAlbumBtn) return;
    const std::string& platform = engine::Device::Platform();
    // The click handlers stay with the button after InitEvent has returned, so they hold this
    // reference and test it at each click.
    engine::Ref<UploadHeadControl> self(this);
    if (platform == "Android") {
        UIEventListener::Get(OpenAlbumBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self && self->AndroidBack) self->AndroidBack->SelectPic();
        };
    } else if (platform == "Windows") {
        UIEventListener::Get(OpenAlbumBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickLocal();
        };
    }
}

void UploadHeadControl::OnClickLocal() {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__OnClickLocal_Void__Delegate", this);
    engine::LogError("PC模式下无法测试");
}

void UploadHeadControl::Start() {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__Start_Void__Delegate", this);
    Init();
}

void UploadHeadControl::Init() {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__Init_Void__Delegate", this);
    // An existing record is kept and only its role and site are refreshed. With no role present
    // Uid stays as it was, which is 0 in a new record.
    if (!_postData) _postData = std::make_unique<HeadPost::PostData>();
    if (const RoleInfo* role = PlayerManager::characterInfo) _postData->Uid = int32_t(role->cid);
    _postData->GameSite = LoginSession::GameStie;
}

void UploadHeadControl::SetPath(const std::string& url) {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__SetPath_String_Void__Delegate", this, url);
    GetPathStr.clear();
    std::string path = url;
    if (OnWindows())
        for (char& c : path)
            if (c == '/') c = '\\';
    GetPathStr = "file://" + path;
    // A second SetPath before the next Update replaces the first location, so only the last one is
    // loaded.
    SetTexture = true;
}

void UploadHeadControl::Update() {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__Update_Void__Delegate", this);
    if (!SetTexture || GetPathStr.empty()) return;
    StartCoroutine(HttpGetTexture(GetPathStr));
    // Makes it one load per SetPath. GetPathStr keeps its value, so this flag alone stops a new
    // load at every frame.
    SetTexture = false;
}

// The url is a copy, so a SetPath during the load changes GetPathStr without touching the load
// under way.
engine::Routine UploadHeadControl::HttpGetTexture(std::string url) {
    engine::LogDebug("PictureUrl  :   " + url);
    auto request = engine::WebRequest::Get(url);
    if (!request) co_return;
    engine::LogDebug("request != null");
    request->Send();
    co_await request;
    engine::LogDebug("request.SendWebRequest");
    co_await engine::EndOfFrame{};
    engine::LogDebug("WaitForEndOfFrame");
    const std::string error = request->error();
    // Copied before Dispose, because the decoding below happens after the request has been given
    // up.
    std::vector<uint8_t> bytes(request->bytes().begin(), request->bytes().end());
    request->Dispose();
    // A picture that cannot be read goes nowhere.
    if (!error.empty()) {
        engine::LogError("UploadHeadControl: the picture does not load: " + error);
        co_return;
    }
    // A picture edge below one pixel (a template or a fix that set it so) makes no picture.
    if (_texLength < 1) {
        engine::LogError("UploadHeadControl: the picture edge is " + std::to_string(_texLength) + ", nothing is sent");
        co_return;
    }
    auto picture = std::make_shared<engine::Texture2D>("upload", uint32_t(_texLength), uint32_t(_texLength));
    if (!picture->LoadImage(bytes)) co_return;  // logged by the decoder
    const uint32_t edge = uint32_t(_texLength);
    // The decoded size decides, and both sides must exceed the edge. The result is a square
    // whatever the proportions were: with an edge of 64, a 200x100 picture becomes 64x64, while
    // 200x50 stays 200x50. The edge is at least 1 here, so ResizeTex does not refuse it.
    if (picture->width() > edge && picture->height() > edge) picture = ResizeTex(*picture, _texLength, _texLength);
    engine::LogDebug("LoadImage  aaa:   " + std::to_string(bytes.size()));
    // Created after the resize, because MakeCircle writes each pixel to the same coordinates and
    // needs a target of the final size.
    auto round = std::make_shared<engine::Texture2D>("uploadhead", picture->width(), picture->height());
    MakeCircle(*picture, *round);
    if (!_postData) {
        engine::LogError("UploadHeadControl: no upload record (never enabled), the picture is not sent");
        co_return;
    }
    _postData->Tex = round;
    engine::LogDebug("Picture2  :   " + std::to_string(bytes.size()));
    DoPost(round);
}

void UploadHeadControl::DoPost(std::shared_ptr<engine::Texture2D> tex) {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__DoPost_Texture2D_Void__Delegate", this, tex);
    if (!_postData) return;
    // A null tex falls back to the preview's current texture. With no preview either, the record
    // carries no picture and HeadPost sends an empty image part.
    _postData->Tex = tex ? std::move(tex) : (Texture ? Texture->mainTexture() : nullptr);
    if (!Post) {
        engine::LogError("UploadHeadControl: no head uploader, the picture is not sent");
        return;
    }
    // PostD takes the record by value, so later changes to _postData do not reach an upload
    // already started; the texture itself is shared.
    Post->PostD(*_postData);
}

std::shared_ptr<engine::Texture2D> UploadHeadControl::ResizeTex(const engine::Texture2D& source, int32_t width,
                                                                 int32_t height) {
    CORV_HOTFIX_HOOK(std::shared_ptr<engine::Texture2D>,
                     "__UploadHeadControl__ResizeTex_Object_Int32_Int32_Object__Delegate", nullptr, &source, width,
                     height);
    if (width <= 0 || height <= 0) return nullptr;
    auto out = std::make_shared<engine::Texture2D>("resized", uint32_t(width), uint32_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // The sample position stays below 1: at a width of 64 the last column reads at 63/64,
            // about 0.984.
            const engine::Color c = source.GetPixelBilinear(float(x) / float(width), float(y) / float(height));
            out->SetPixel(uint32_t(x), uint32_t(y), {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)});
        }
    return out;
}

void UploadHeadControl::MakeCircle(const engine::Texture2D& tex, engine::Texture2D& aftertex) {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__MakeCircle_Object_Object_Void__Delegate", nullptr, &tex, &aftertex);
    const int w = int(tex.width()), h = int(tex.height());
    // Half the shorter side in whole pixels. For 64x64 the radius is 32 around (32, 32): pixel (0,
    // 32) has 32 * 32 = 1024 <= 1024 and is kept, while the corner (0, 0) has 1024 + 1024 = 2048
    // and becomes transparent.
    const float r = float((w < h ? w : h) / 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = x - w / 2, dy = y - h / 2;
            // Computed in double so that the squares of large distances cannot overflow an int.
            const bool inside = double(dx) * dx + double(dy) * dy <= double(r) * double(r);
            aftertex.SetPixel(uint32_t(x), uint32_t(y), inside ? tex.GetPixel(uint32_t(x), uint32_t(y))
                                                               : engine::Color32{0, 0, 0, 0});
        }
}
