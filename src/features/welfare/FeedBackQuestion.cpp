/*
 * Fills and folds the rows of the feedback list, and brings a picture from the Android album into
 * the feedback form. A row sets itself up on its first SetQuestion and afterwards only changes its
 * labels and its fold state. For a picture, SelectPic starts the picker, the Java bridge returns
 * the answer to the receiver set in Awake, and the content resolver yields a path. That path
 * crosses to the frame thread through a lock and an atomic flag; Update then starts a coroutine
 * that writes a JPEG copy and calls Post. Awake must therefore run before SelectPic, and Post must
 * be set before the copy is finished.
 */
#include "features/welfare/FeedBackQuestion.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenScale.h"
#include "uikit/UIPlayTween.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/PictureAddress.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;

// The strings are the registered field names, spelling included, and do not follow a rename of the
// member. The first-use flag is not registered, since it is runtime state only.
CORV_TYPE(FeedBackQuestion, engine::Behaviour, Field("TimeLab", &FeedBackQuestion::TimeLab),
          Field("TitleLab", &FeedBackQuestion::TitleLab), Field("StateLab", &FeedBackQuestion::StateLab),
          Field("QuestonTip", &FeedBackQuestion::QuestonTip), Field("QuesionAnsLab", &FeedBackQuestion::QuesionAnsLab),
          Field("PlayTweenLab", &FeedBackQuestion::PlayTweenLab), Field("PlayTween", &FeedBackQuestion::PlayTween),
          Field("ChildScale", &FeedBackQuestion::ChildScale));
CORV_TYPE(WellFareSelectPicture, engine::Behaviour, Field("receiverName", &WellFareSelectPicture::receiverName),
          Method("SelectPic", &WellFareSelectPicture::SelectPic));

namespace {
std::string WText(const char* key) { return common::GameTexts::Language("Wellfare", key); }
// A label that is not assigned is skipped, so a row with missing parts still fills the rest.
void SetLab(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}
}  // namespace

void FeedBackQuestion::Init() {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__Init_Void__Delegate", this);
    IntiLanguager();
    InitEvent();
}

void FeedBackQuestion::IntiLanguager() {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__IntiLanguager_Void__Delegate", this);
    SetLab(QuestonTip, WText("DetailTip"));
}

void FeedBackQuestion::InitEvent() {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__InitEvent_Void__Delegate", this);
    // Without a tween there is no finish event, and the caption stays as SetQuestion left it.
    if (!PlayTween) return;
    // The callback may fire after the row is gone, so it holds a Ref and asks it again at that
    // moment instead of using a raw pointer.
    const engine::Ref<FeedBackQuestion> self(this);
    EventDelegate::Add(PlayTween->onFinished, EventDelegate([self] {
                           if (FeedBackQuestion* row = self.get()) row->FinishAct();
                       }, this));
}

void FeedBackQuestion::SetQuestion(const BackQuestionData& question) {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__SetQuestion_BackQuestionData_Void__Delegate", this, &question);
    // Rows can be filled repeatedly; the flag keeps the finish callback and the fixed tip text to
    // a single setup per row.
    if (_firset) {
        Init();
        _firset = false;
    }
    SetTime(question.TimeStr);
    SetLab(TitleLab, question.Title);
    SetState(question.State);
    SetLab(QuesionAnsLab, question.Content);
    SetLab(PlayTweenLab, WText("ClickOpen"));
    // The detail starts folded.
    if (!ChildScale) return;
    ChildScale->SetEnabled(false);
    // Flattened to 0.01 and not to zero; this lies below the 0.2 limit by which FinishAct
    // recognises a folded detail.
    ChildScale->transform()->SetLocalScale(engine::Vector3(1.f, 0.01f, 1.f));
    ChildScale->gameObject()->SetActive(false);
    ChildScale->ResetToBeginning();
}

void FeedBackQuestion::SetTime(const std::string& time) {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__SetTime_String_Void__Delegate", this, time);
    SetLab(TimeLab, time);
}

void FeedBackQuestion::SetState(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__SetState_String_Void__Delegate", this, txt);
    // Any text other than 1, 2 or 3 leaves this empty, and the label then shows only the Font_C2
    // prefix with nothing after it.
    std::string state;
    if (txt == "1") state = WText("Checking");
    else if (txt == "2") state = WText("Checked");
    else if (txt == "3") state = WText("CheckFailed");
    SetLab(StateLab, std::string(UIConst::Font_C2) + state);
}

void FeedBackQuestion::FinishAct() {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__FinishAct_Void__Delegate", this);
    if (!ChildScale) return;
    // Decides by the height the tween ended at: 0.01 is within 0.2, so the caption offers opening;
    // a full height of 1 offers closing.
    SetLab(PlayTweenLab, WText(ChildScale->transform()->localScale().y <= 0.2f ? "ClickOpen" : "ClickClose"));
}

void WellFareSelectPicture::Awake() {
    CORV_HOTFIX_HOOK(void, "__WellFareSelectPicture__Awake_Void__Delegate", this);
    // The name has to be settled before the receiver is registered below, because SelectPic gives
    // the same name to the activity.
    if (receiverName.empty()) receiverName = gameObject()->name();
    // The picker's activity result with its data address: "REQUEST,RESULT,SDK_INT,ADDRESS".
    const engine::Ref<WellFareSelectPicture> self(this);
    // The picker's listener: the Java side hands it the request, result and intent of each
    // activity result; its handler reads the intent's data address.
    activityListener = CorvaneActivityListener([self](int requestCode, int resultCode, const std::string& data) {
        if (!self) return;
        const std::optional<engine::sdk::PickerResult> result = engine::sdk::ParsePickerResult(data);
        if (!result) {
            engine::LogError("WellFareSelectPicture: an activity result that is not REQUEST,RESULT,SDK_INT,ADDRESS: " + data);
            return;
        }
        self->OnActivityResult(requestCode, resultCode, result->address, result->sdkInt);
    });
    engine::sdk::JavaBridge::Instance().SetReceiver(receiverName, [self](std::string_view method, std::string_view arg) {
        // Calls for other methods are ignored, and so are answers that arrive once this object is
        // gone.
        if (!self || method != "OnActivityResultIntent") return;
        const std::optional<engine::sdk::PickerResult> result = engine::sdk::ParsePickerResult(arg);
        if (!result) {
            engine::LogError("WellFareSelectPicture: an activity result that is not REQUEST,RESULT,SDK_INT,ADDRESS: " + std::string(arg));
            return;
        }
        self->activityListener.onActivityResult(result->requestCode, result->resultCode, std::string(arg));
    });
}

void WellFareSelectPicture::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__WellFareSelectPicture__OnDestroy_Void__Delegate", this);
    // Replaces the handler with an empty one under the name used in Awake; were receiverName
    // changed in between, the old handler would stay registered.
    engine::sdk::JavaBridge::Instance().SetReceiver(receiverName, {});
}

void WellFareSelectPicture::SelectPic() {
    CORV_HOTFIX_HOOK(void, "__WellFareSelectPicture__SelectPic_Void__Delegate", this);
    engine::LogInfo("SelectPic");
    auto& bridge = engine::sdk::JavaBridge::Instance();
    engine::LogInfo("SelectPic1");
    // The listener name goes first, so that the activity knows whom to answer before the picker
    // can return a result.
    bridge.Call("setListener", {receiverName});
    engine::LogInfo("SelectPic2");
    // The pick action on the external image table, filtered to images.
    const std::string action = "android.intent.action.PICK";
    engine::LogInfo("SelectPic3");
    const std::string type = "image/*";
    engine::LogInfo("SelectPic4");
    // The request code travels as text and comes back as a number, which OnActivityResult compares
    // with the same constant.
    bridge.Call("startActivityForResult", {action, type, std::to_string(kPickRequest)});
    engine::LogInfo("SelectPic5");
}

void WellFareSelectPicture::OnActivityResult(int32_t requestCode, int32_t resultCode, const std::string& address,
                                             int32_t sdkInt) {
    CORV_HOTFIX_HOOK(void, "__WellFareSelectPicture__OnActivityResult_Int32_Int32_String_Int32_Void__Delegate", this,
                     requestCode, resultCode, address, sdkInt);
    engine::LogInfo("OnActivityResult1");
    // Leaving the picker without a choice gives a code other than RESULT_OK and ends here, with
    // any earlier path untouched.
    if (resultCode != kResultOk) {
        engine::LogInfo("resultCode != RESULT_OK");
        return;
    }
    engine::LogInfo("OnActivityResult2");
    if (requestCode != kPickRequest) return;
    engine::LogInfo("OnActivityResult3");
    // The comparison is strict: a device exactly at the boundary level takes the older route,
    // which queries the address unchanged.
    const std::optional<std::string> path =
        sdkInt > kKitKatBoundary ? HandleImageOnKikKat(address) : handleImageBeforeKitKat(address);
    engine::LogInfo("OnActivityResult4");
    if (!path) return;
    engine::LogInfo("OnActivityResult5");
    SetPath(*path);
    engine::LogInfo("OnActivityResult6");
}

std::optional<std::string> WellFareSelectPicture::HandleImageOnKikKat(const std::string& address) {
    CORV_HOTFIX_HOOK(std::optional<std::string>, "__WellFareSelectPicture__HandleImageOnKikKat_String_String__Delegate",
                     this, address);
    engine::LogInfo("HandleImageOnKikKat");
    using Kind = engine::sdk::PictureAddressKind;
    const engine::sdk::PictureDocument doc = engine::sdk::ResolvePictureDocument(address);
    // These kind checks only write trace lines; whether a query follows is decided by the lookup
    // alone.
    if (doc.kind == Kind::kMediaDocument || doc.kind == Kind::kDownloadDocument || doc.kind == Kind::kOtherDocument)
        engine::LogInfo("HandleImageOnKikKat1");
    if (doc.kind == Kind::kMediaDocument) engine::LogInfo("HandleImageOnKikKat2");
    if (doc.kind == Kind::kDownloadDocument) engine::LogInfo("HandleImageOnKikKat3");
    if (doc.kind == Kind::kContent) engine::LogInfo("HandleImageOnKikKat4");
    // No lookup means the address leads to no picture that can be queried. The reason is logged
    // when there is one, and the caller stores no path.
    if (!doc.lookup) {
        if (!doc.error.empty()) engine::LogError("WellFareSelectPicture: " + doc.error);
        return std::nullopt;
    }
    engine::LogInfo("HandleImageOnKikKat5");
    return GetImagePath(doc.lookup->address, doc.lookup->selection);
}

std::optional<std::string> WellFareSelectPicture::handleImageBeforeKitKat(const std::string& address) {
    CORV_HOTFIX_HOOK(std::optional<std::string>,
                     "__WellFareSelectPicture__handleImageBeforeKitKat_String_String__Delegate", this, address);
    engine::LogInfo("handleImageBeforeKitKat");
    return GetImagePath(address, std::string());
}

std::optional<std::string> WellFareSelectPicture::GetImagePath(const std::string& address, const std::string& seletion) {
    CORV_HOTFIX_HOOK(std::optional<std::string>, "__WellFareSelectPicture__GetImagePath_String_String_String__Delegate",
                     this, address, seletion);
    engine::LogInfo("GetImagePath");
    // The resolver answers from the Java side; it may be asked from the Java side's thread.
    const std::optional<std::string> data = engine::sdk::QueryPictureData(address, seletion);
    engine::LogInfo("GetImagePath1");
    if (!data) return std::nullopt;
    engine::LogInfo("GetImagePath2");
    engine::LogInfo("GetImagePath3");
    // An empty path counts as no path, so OnActivityResult never passes one on to SetPath.
    if (data->empty()) return std::nullopt;
    engine::LogInfo("GetImagePath4");
    engine::LogInfo("GetImagePath5");
    return data;
}

void WellFareSelectPicture::SetPath(const std::string& url) {
    CORV_HOTFIX_HOOK(void, "__WellFareSelectPicture__SetPath_String_Void__Delegate", this, url);
    {
        // The path is stored before the flag is raised. In the reverse order Update could clear
        // the flag, read the old path and never pick up the new one. If two results arrive before
        // a frame, the later path replaces the earlier.
        const std::lock_guard<std::mutex> lock(pathLock_);
        pendingPath_ = url;
    }
    _setTexture.store(true, std::memory_order_release);
}

void WellFareSelectPicture::Update() {
    CORV_HOTFIX_HOOK(void, "__WellFareSelectPicture__Update_Void__Delegate", this);
    // Reads and clears the flag in one step, so a frame without news takes no lock. The acquire
    // side pairs with the release store in SetPath.
    if (!_setTexture.exchange(false, std::memory_order_acq_rel)) return;
    {
        const std::lock_guard<std::mutex> lock(pathLock_);
        // Copied out under the lock; from here on the frame thread works with its own string.
        GetPathStr = pendingPath_;
    }
    if (!GetPathStr.empty()) GetSelectPiv();
}

// The copy of the picked picture, handed to the form once it is written.
void WellFareSelectPicture::GetSelectPiv() {
    CORV_HOTFIX_HOOK(void, "__WellFareSelectPicture__GetSelectPiv_Void__Delegate", this);
    StartCoroutine(LoadImage(GetPathStr));
}

// The path is taken by value because the coroutine outlives the call that starts it, and
// GetPathStr may change while it is suspended.
engine::Routine WellFareSelectPicture::LoadImage(std::string path) {
    namespace fs = std::filesystem;
    engine::LogInfo("LoadImage");
    const fs::path folder = engine::paths::DataFolder() / "Image";
    std::error_code ec;
    // The error_code overloads keep file system errors from throwing. A folder that could not be
    // created shows up later, when the copy fails to open.
    if (!fs::exists(folder, ec)) {
        engine::LogInfo("路径途径不存在,需要创建一个");
        fs::create_directories(folder, ec);
    }
    // The name is fixed, so each pick replaces the last copy; a receiver that needs the picture
    // for longer must read it before the next pick.
    filePath = (folder / "Temp.jpg").string();
    fs::remove(filePath, ec);
    engine::LogInfo("LoadImage1");
    auto req = engine::WebRequest::Get("file://" + path);
    req->Send();
    co_await req;
    const std::string error = req->error();
    // Error text and bytes are copied out first, because Dispose ends the request that owns them.
    std::vector<uint8_t> bytes(req->bytes().begin(), req->bytes().end());
    req->Dispose();
    if (!error.empty()) {
        engine::LogError("error=" + error);
        co_return;
    }
    engine::LogInfo("LoadImage2");
    auto picture = std::make_shared<engine::Texture2D>("feedbackpick", 512u, 512u);
    if (!picture->LoadImage(bytes)) co_return;  // logged by the decoder
    engine::LogInfo("LoadImage3");
    // Encoded anew whatever the source format was, so a picked PNG also ends up as JPEG content,
    // in keeping with the file name.
    const std::vector<uint8_t> jpg = picture->EncodeToJPG();
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(jpg.data()), std::streamsize(jpg.size()));
    out.close();
    // Tested after close, since buffered data may only reach the disk there. A failed open also
    // lands here, because the stream stays in its failed state.
    if (!out) {
        engine::LogError("WellFareSelectPicture: the copy could not be written");
        co_return;
    }
    engine::LogInfo("LoadImage4");
    // Calling an empty std::function would throw, so a missing form is logged instead; the copy
    // stays on disk.
    if (Post) Post(filePath);
    else engine::LogError("WellFareSelectPicture: no form takes the picture");
}
