/*
 * Uploads a prepared head picture as a web form and takes over the picture that the service sends
 * back. Start reads the service address once, PostD starts an Upload coroutine with its own copies
 * of the address and the record, and Upload carries the work through to the reply. Only a reply
 * that decodes to a picture of permitted size, while a role is present, reaches the head store,
 * the role's flag, the preview and the message to the server.
 */
#include "features/login/portrait/HeadPost.h"

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "core/data/GameDataManager.h"
#include "session/LoginSession.h"
#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "features/login/HeadData.h"
#include "features/login/portrait/UploadHeadControl.h"
#include "uikit/UITexture.h"
#include "features/role/CServicesHeadShow.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(HeadPost, engine::Behaviour, engine::Field("UploadControl", &HeadPost::UploadControl));

namespace {

// Unused assets and a full collection after an upload.
constexpr int kGarbageCollectLevel = 7;

// Without a tip manager the text goes to the log, so a failed upload still leaves a trace.
void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
    else
        engine::LogInfo("tip: " + text);
}

}  // namespace

void HeadPost::Start() {
    CORV_HOTFIX_HOOK(void, "__HeadPost__Start_Void__Delegate", this);
    // Read once here: a PostD before this finds the member empty, and Upload then ends with a
    // logged error and sends nothing.
    _serverUrl = HeadData::GetUploadUrl();
}

void HeadPost::PostD(PostData data) {
    CORV_HOTFIX_HOOK(void, "__HeadPost__PostD_PostData_Void__Delegate", this, data);
    StartCoroutine(Upload(_serverUrl, std::move(data)));
}

// Both parameters are taken by value because the coroutine runs on after PostD has returned; its
// frame keeps them across the co_await.
engine::Routine HeadPost::Upload(std::string url, PostData data) {
    if (url.empty()) {
        engine::LogError("Upload Error: no back-stage address for the current server");
        co_return;
    }
    engine::WebForm form;
    form.AddField("uid", std::to_string(data.Uid));
    form.AddField("gameSite", data.GameSite);
    // Without a texture the image part is still sent with zero bytes and the length field is left
    // out. With one, length is the size of the encoded PNG, not of the raw pixels.
    const std::vector<uint8_t> png = data.Tex ? data.Tex->EncodeToPNG() : std::vector<uint8_t>();
    form.AddBinaryData("image", png, "image", "image/png");
    if (data.Tex) form.AddField("length", std::to_string(png.size()));
    auto req = engine::WebRequest::Post(url, form);
    req->SetMaxResponseBytes(HeadData::kMaxPictureBytes);
    req->Send();
    co_await req;
    // Error and body are copied out first, because the request's data is not to be read after
    // Dispose.
    const std::string error = req->error();
    std::vector<uint8_t> body(req->bytes().begin(), req->bytes().end());
    req->Dispose();
    if (!error.empty()) {
        engine::LogError("Upload Error");
        co_return;
    }
    // 1024 bytes or fewer count as a failure without any decoding; 1025 bytes go on to the picture
    // check.
    if (body.size() <= kFailedReplyBytes) {
        PopTip(common::GameTexts::Language("textmsg", "text54"));
    } else {
        auto picture =
            std::make_shared<engine::Texture2D>("customhead", HeadData::HeadDiameter, HeadData::HeadDiameter);
        // The stored picture must be a picture of a sane size before it is kept.
        if (!picture->LoadImage(body) || picture->width() > HeadData::kMaxPictureEdge ||
            picture->height() > HeadData::kMaxPictureEdge) {
            // Not a picture the service stored: to the player it is a failed upload like a short reply.
            engine::LogError("Upload Error: the stored picture is no picture of a usable size");
            PopTip(common::GameTexts::Language("textmsg", "text54"));
        } else if (RoleInfo* role = PlayerManager::characterInfo) {
            const int64_t own = HeadData::GlobalId(role->playerid, LoginSession::sid);
            // The store gets the encoded bytes by move, so body must not be read below this line;
            // picture was already decoded from it.
            if (GameDataManager::headData) GameDataManager::headData->AddHead(own, std::move(body));
            role->HaveCustomHead = true;
            // Comes after the store and the flag are set, so the own head redraws from the new
            // state.
            HeadData::UpdateSelfHead();
            if (UploadControl && UploadControl->Texture) UploadControl->Texture->SetMainTexture(picture);
            CServicesHeadShow::SendUseHeadShow(0, 0, 1);
        }
    }
    // Also reached after a failed reply; only a missing address or a request error returns before
    // it.
    UtilityTools::GarbageCollect(kGarbageCollectLevel);
}
