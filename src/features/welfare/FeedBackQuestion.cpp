#include "features/welfare/FeedBackQuestion.h"

#include <filesystem>
#include <fstream>
#include <algorithm>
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
#include "engine/sdk/JavaHelper.h"
#include "common/NumberFormat.h"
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
// The external image table, and the base of the downloads' public rows.
constexpr const char* kExternalImages = "content://media/external/images/media";
constexpr const char* kPublicDownloads = "content://downloads/public_downloads";
constexpr const char* kMediaDocuments = "com.android.providers.media.documents";
constexpr const char* kDownloadDocuments = "com.android.providers.downloads.documents";

// The parts of a content address "scheme://authority/segment/...".
struct Address {
    std::string scheme, authority;
    std::vector<std::string> segments;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A path segment with its "%XX" escapes undone.
std::string Decoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const int hi = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1, lo = hi >= 0 ? HexDigit(text[i + 2]) : -1;
        if (text[i] == '%' && lo >= 0) {
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

Address Parse(std::string_view text) {
    Address a;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || text.substr(0, colon).find_first_of("/?#") != std::string_view::npos)
        return a;
    a.scheme = std::string(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    rest = rest.substr(0, std::min(rest.find('?'), rest.find('#')));
    if (rest.substr(0, 2) != "//") return a;
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    a.authority = std::string(rest.substr(0, slash));
    for (rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1); !rest.empty();) {
        const size_t next = rest.find('/');
        if (const std::string_view seg = rest.substr(0, next); !seg.empty()) a.segments.push_back(Decoded(seg));
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
    return a;
}

// A provider's document: "content://AUTHORITY/document/ID".
bool IsDocumentUri(const Address& a) {
    return a.scheme == "content" && a.segments.size() == 2 && a.segments[0] == "document";
}

// A row number as the downloads table numbers them: digits that fit a long.
std::optional<int64_t> RowNumber(const std::string& id) {
    if (id.empty() || id.size() > 18) return std::nullopt;
    int64_t n = 0;
    for (const char c : id) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}
}  // namespace

void WellFareSelectPicture::Awake() {
    if (receiverName.empty()) receiverName = gameObject()->name();
    // The picker's activity result with its data address: "REQUEST,RESULT,SDK_INT,ADDRESS".
    const engine::Ref<WellFareSelectPicture> self(this);
    engine::sdk::JavaBridge::Instance().SetReceiver(receiverName, [self](std::string_view method, std::string_view arg) {
        if (!self || method != "OnActivityResultIntent") return;
        std::optional<int32_t> field[3];
        std::string_view rest = arg;
        for (std::optional<int32_t>& f : field) {
            const size_t comma = rest.find(',');
            if (comma == std::string_view::npos) break;
            f = common::NumberFormat::ParseInt32(rest.substr(0, comma));
            rest.remove_prefix(comma + 1);
        }
        if (!field[0] || !field[1] || !field[2]) {
            engine::LogError("WellFareSelectPicture: an activity result that is not REQUEST,RESULT,SDK_INT,ADDRESS");
            return;
        }
        self->OnActivityResult(*field[0], *field[1], std::string(rest), *field[2]);
    });
}

void WellFareSelectPicture::OnDestroy() { engine::sdk::JavaBridge::Instance().SetReceiver(receiverName, {}); }

void WellFareSelectPicture::SelectPic() {
    CORV_HOTFIX_HOOK(void, "__WellFareSelectPicture__SelectPic_Void__Delegate", this);
    engine::LogInfo("SelectPic");
    auto& bridge = engine::sdk::JavaBridge::Instance();
    engine::LogInfo("SelectPic1");
    bridge.Call("setListener", {receiverName});
    engine::LogInfo("SelectPic2");
    // The pick action on the external image table, filtered to images.
    const std::string action = "android.intent.action.PICK";
    engine::LogInfo("SelectPic3");
    const std::string type = "image/*";
    engine::LogInfo("SelectPic4");
    bridge.Call("startActivityForResult", {action, type, std::to_string(kPickRequest)});
    engine::LogInfo("SelectPic5");
}

void WellFareSelectPicture::OnActivityResult(int32_t requestCode, int32_t resultCode, const std::string& address,
                                             int32_t sdkInt) {
    engine::LogInfo("OnActivityResult1");
    if (resultCode != kResultOk) {
        engine::LogInfo("resultCode != RESULT_OK");
        return;
    }
    engine::LogInfo("OnActivityResult2");
    if (requestCode != kPickRequest) return;
    engine::LogInfo("OnActivityResult3");
    const std::optional<std::string> path =
        sdkInt > kKitKatBoundary ? HandleImageOnKikKat(address) : handleImageBeforeKitKat(address);
    engine::LogInfo("OnActivityResult4");
    if (!path) return;
    engine::LogInfo("OnActivityResult5");
    SetPath(*path);
    engine::LogInfo("OnActivityResult6");
}

std::optional<std::string> WellFareSelectPicture::HandleImageOnKikKat(const std::string& address) {
    engine::LogInfo("HandleImageOnKikKat");
    const Address a = Parse(address);
    std::string table = address, selection;
    if (IsDocumentUri(a)) {
        engine::LogInfo("HandleImageOnKikKat1");
        const std::string& id = a.segments[1];
        if (a.authority == kMediaDocuments) {
            engine::LogInfo("HandleImageOnKikKat2");
            // "image:42": the row number after the kind.
            const size_t colon = id.find(':');
            const std::string number = colon == std::string::npos ? std::string() : id.substr(colon + 1);
            if (number.empty() || number.find(':') != std::string::npos) {
                engine::LogError("WellFareSelectPicture: a media document id without a row number");
                return std::nullopt;
            }
            selection = "_id=" + number;
            table = kExternalImages;
        } else if (a.authority == kDownloadDocuments) {
            engine::LogInfo("HandleImageOnKikKat3");
            const std::optional<int64_t> row = RowNumber(id);
            if (!row) {
                engine::LogError("WellFareSelectPicture: a download document id that is no row number");
                return std::nullopt;
            }
            table = std::string(kPublicDownloads) + "/" + std::to_string(*row);
        } else {
            return std::nullopt;
        }
    } else if (a.scheme == "content") {
        engine::LogInfo("HandleImageOnKikKat4");
    } else {
        return std::nullopt;
    }
    engine::LogInfo("HandleImageOnKikKat5");
    return GetImagePath(table, selection);
}

std::optional<std::string> WellFareSelectPicture::handleImageBeforeKitKat(const std::string& address) {
    engine::LogInfo("handleImageBeforeKitKat");
    return GetImagePath(address, std::string());
}

std::optional<std::string> WellFareSelectPicture::GetImagePath(const std::string& address, const std::string& seletion) {
    engine::LogInfo("GetImagePath");
    // The resolver answers from the Java side; it may be asked from the Java side's thread.
    const std::optional<std::string> data = engine::sdk::JavaHelper::Instance().QueryData(address, seletion);
    engine::LogInfo("GetImagePath1");
    if (!data) return std::nullopt;
    engine::LogInfo("GetImagePath2");
    engine::LogInfo("GetImagePath3");
    if (data->empty()) return std::nullopt;
    engine::LogInfo("GetImagePath4");
    engine::LogInfo("GetImagePath5");
    return data;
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
    engine::LogInfo("LoadImage1");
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
    engine::LogInfo("LoadImage2");
    auto picture = std::make_shared<engine::Texture2D>("feedbackpick", 512u, 512u);
    if (!picture->LoadImage(bytes)) co_return;  // logged by the decoder
    engine::LogInfo("LoadImage3");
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
