#include "features/login/portrait/UploadHeadControl.h"

#include <vector>

#include "session/LoginSession.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "features/login/HeadSelectPicture.h"
#include "uikit/UIEventListener.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

namespace {

uint8_t Channel(float v) {
    const float c = v < 0 ? 0 : (v > 1 ? 1 : v);
    return uint8_t(c * 255.0f + 0.5f);
}

}  // namespace

CORV_TYPE(UploadHeadControl, engine::Behaviour, engine::Field("Texture", &UploadHeadControl::Texture),
          engine::Field("Post", &UploadHeadControl::Post), engine::Field("Length", &UploadHeadControl::Length),
          engine::Field("AlbumBtn", &UploadHeadControl::AlbumBtn), engine::Field("Picker", &UploadHeadControl::Picker));

void UploadHeadControl::Awake() {
    if (!AlbumBtn) return;
    const std::string& platform = engine::Device::Platform();
    if (platform == "Android") {
        engine::Ref<UploadHeadControl> self(this);
        UIEventListener::Get(AlbumBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self && self->Picker) self->Picker->SelectPic();
        };
    } else if (platform == "Windows") {
        UIEventListener::Get(AlbumBtn)->onClick = [](engine::Ref<engine::GameObject>) {
            engine::LogError("UploadHeadControl: no album on this platform");
        };
    }
}

void UploadHeadControl::Start() {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__Start_Void__Delegate", this);
    if (Data) return;
    Data = std::make_unique<HeadPost::PostData>();
    if (const RoleInfo* role = PlayerManager::characterInfo) Data->Uid = int32_t(role->cid);
    Data->GameSite = LoginSession::GameStie;
}

void UploadHeadControl::SetPath(const std::string& path) {
    CORV_HOTFIX_HOOK(void, "__UploadHeadControl__SetPath_String_Void__Delegate", this, path);
    _url = "file://" + path;
    _load = true;
}

void UploadHeadControl::Update() {
    if (!_load) return;
    _load = false;
    StartCoroutine(LoadAndPost(_url));
}

engine::Routine UploadHeadControl::LoadAndPost(std::string url) {
    auto req = engine::WebRequest::Get(url);
    req->Send();
    co_await req;
    const std::string error = req->error();
    std::vector<uint8_t> bytes(req->bytes().begin(), req->bytes().end());
    req->Dispose();
    if (!error.empty()) {
        engine::LogError("UploadHeadControl: the picture does not load: " + error);
        co_return;
    }
    auto picture = std::make_shared<engine::Texture2D>("upload");
    if (!picture->LoadImage(bytes)) co_return;  // logged by the decoder
    std::shared_ptr<engine::Texture2D> sized;
    const uint32_t edge = Length > 0 ? uint32_t(Length) : 64u;
    if (picture->width() > edge && picture->height() > edge) sized = ResizeTex(*picture, edge, edge);
    const engine::Texture2D& source = sized ? *sized : *picture;
    auto round = std::make_shared<engine::Texture2D>("uploadhead", source.width(), source.height());
    MakeCircle(source, *round);
    if (Texture) Texture->SetMainTexture(round);
    if (!Data) Start();
    Data->Tex = round;
    if (!Post) {
        engine::LogError("UploadHeadControl: no head uploader, the picture is not sent");
        co_return;
    }
    Post->PostD(*Data);
}

std::shared_ptr<engine::Texture2D> UploadHeadControl::ResizeTex(const engine::Texture2D& source, uint32_t width,
                                                                 uint32_t height) {
    if (width == 0 || height == 0) return nullptr;
    auto out = std::make_shared<engine::Texture2D>("resized", width, height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const engine::Color c = source.GetPixelBilinear(float(x) / float(width), float(y) / float(height));
            out->SetPixel(x, y, {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)});
        }
    return out;
}

void UploadHeadControl::MakeCircle(const engine::Texture2D& tex, engine::Texture2D& aftertex) {
    const int w = int(tex.width()), h = int(tex.height());
    const float radius = float((w < h ? w : h) / 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = x - w / 2, dy = y - h / 2;
            const bool inside = double(radius) * double(radius) >= double(dx) * dx + double(dy) * dy;
            aftertex.SetPixel(uint32_t(x), uint32_t(y), inside ? tex.GetPixel(uint32_t(x), uint32_t(y))
                                                               : engine::Color32{0, 0, 0, 0});
        }
}
