#include "features/welfare/FeedBackQuestion.h"

#include <filesystem>
#include <fstream>
#include <memory>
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
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;

CORV_TYPE(FeedBackQuestion, engine::Behaviour, Field("TimeLab", &FeedBackQuestion::TimeLab),
          Field("TitleLab", &FeedBackQuestion::TitleLab), Field("StateLab", &FeedBackQuestion::StateLab),
          Field("QuestonTip", &FeedBackQuestion::QuestonTip), Field("QuesionAnsLab", &FeedBackQuestion::QuesionAnsLab),
          Field("PlayTweenLab", &FeedBackQuestion::PlayTweenLab), Field("PlayTween", &FeedBackQuestion::PlayTween),
          Field("ChildScale", &FeedBackQuestion::ChildScale));
CORV_TYPE(WellFareSelectPicture, engine::Behaviour, Field("receiverName", &WellFareSelectPicture::receiverName),
          Method("SelectPic", &WellFareSelectPicture::SelectPic));

namespace {
std::string WText(const char* key) { return common::GameTexts::Language("Wellfare", key); }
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
    if (!PlayTween) return;
    const engine::Ref<FeedBackQuestion> self(this);
    EventDelegate::Add(PlayTween->onFinished, EventDelegate([self] {
                           if (FeedBackQuestion* row = self.get()) row->FinishAct();
                       }, this));
}

void FeedBackQuestion::SetQuestion(const BackQuestionData& question) {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__SetQuestion_BackQuestionData_Void__Delegate", this, &question);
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
    std::string state;
    if (txt == "1") state = WText("Checking");
    else if (txt == "2") state = WText("Checked");
    else if (txt == "3") state = WText("CheckFailed");
    SetLab(StateLab, std::string(UIConst::Font_C2) + state);
}

void FeedBackQuestion::FinishAct() {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__FinishAct_Void__Delegate", this);
    if (!ChildScale) return;
    SetLab(PlayTweenLab, WText(ChildScale->transform()->localScale().y <= 0.2f ? "ClickOpen" : "ClickClose"));
}

namespace {
// A bare file name of the data folder: no folder part, no way up.
bool BareName(const std::string& name) {
    const std::filesystem::path p(name);
    return !name.empty() && name != "." && name != ".." && !p.has_parent_path() && p.filename() == p;
}
}  // namespace

void WellFareSelectPicture::Awake() {
    if (receiverName.empty()) receiverName = gameObject()->name();
    // The picker stand-in answers with the name of the picked file, copied into the data folder.
    const engine::Ref<WellFareSelectPicture> self(this);
    engine::sdk::JavaBridge::Instance().SetReceiver(receiverName, [self](std::string_view method, std::string_view arg) {
        if (!self || method != "Message") return;
        const std::string name(arg);
        if (!BareName(name)) {
            engine::LogError("WellFareSelectPicture: the picked file is not a file of the data folder");
            return;
        }
        self->OnActivityResult(kPickRequest, kResultOk, (engine::paths::DataFolder() / name).string());
    });
}

void WellFareSelectPicture::OnDestroy() { engine::sdk::JavaBridge::Instance().SetReceiver(receiverName, {}); }

void WellFareSelectPicture::SelectPic() {
    CORV_HOTFIX_HOOK(void, "__WellFareSelectPicture__SelectPic_Void__Delegate", this);
    engine::LogInfo("SelectPic");
    auto& bridge = engine::sdk::JavaBridge::Instance();
    bridge.Call("setListener", {receiverName});
    bridge.Call("startActivityForResult", {"android.intent.action.PICK", "image/*", std::to_string(kPickRequest)});
}

void WellFareSelectPicture::OnActivityResult(int32_t requestCode, int32_t resultCode, const std::string& path) {
    if (resultCode != kResultOk) {
        engine::LogInfo("resultCode != RESULT_OK");
        return;
    }
    if (requestCode != kPickRequest) return;
    SetPath(path);
}

void WellFareSelectPicture::SetPath(const std::string& url) {
    {
        const std::lock_guard<std::mutex> lock(pathLock_);
        pendingPath_ = url;
    }
    _setTexture.store(true, std::memory_order_release);
}

void WellFareSelectPicture::Update() {
    if (!_setTexture.exchange(false, std::memory_order_acq_rel)) return;
    {
        const std::lock_guard<std::mutex> lock(pathLock_);
        GetPathStr = pendingPath_;
    }
    if (!GetPathStr.empty()) StartCoroutine(LoadImage(GetPathStr));
}

engine::Routine WellFareSelectPicture::LoadImage(std::string path) {
    namespace fs = std::filesystem;
    engine::LogInfo("LoadImage");
    const fs::path folder = engine::paths::DataFolder() / "Image";
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        engine::LogInfo("路径途径不存在,需要创建一个");
        fs::create_directories(folder, ec);
    }
    filePath = (folder / "Temp.jpg").string();
    fs::remove(filePath, ec);
    auto req = engine::WebRequest::Get("file://" + path);
    req->Send();
    co_await req;
    const std::string error = req->error();
    std::vector<uint8_t> bytes(req->bytes().begin(), req->bytes().end());
    req->Dispose();
    if (!error.empty()) {
        engine::LogError("error=" + error);
        co_return;
    }
    auto picture = std::make_shared<engine::Texture2D>("feedbackpick", 512u, 512u);
    if (!picture->LoadImage(bytes)) co_return;  // logged by the decoder
    const std::vector<uint8_t> jpg = picture->EncodeToJPG();
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(jpg.data()), std::streamsize(jpg.size()));
    out.close();
    if (!out) {
        engine::LogError("WellFareSelectPicture: the copy could not be written");
        co_return;
    }
    engine::LogInfo("LoadImage4");
    if (Post) Post(filePath);
    else engine::LogError("WellFareSelectPicture: no form takes the picture");
}
