/*
 * Sends a player's feedback form, with an optional picture, to the back office and fetches the
 * list of earlier questions. UpLoadObjControl gathers its inputs into one PostData, checks it and
 * hands it to Post, which uploads in a coroutine; GetPostQuestion posts the role's identity and
 * fills its rows from the reply. Both get their address from GetPostQuestion::GetUrl on first use,
 * so a login session should exist by then. A picked picture enters through SetPath as a file
 * address, and Update starts the coroutine that loads it into the PostData.
 */
#include "platform/panel/UpLoadObjControl.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "session/LoginSession.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/Texture2D.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/web/WebRequest.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/FeedBackQuestion.h"
#include "hotfix/Hook.h"
#include "platform/FeedbackList.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(Post, engine::Behaviour, Field("_serverUrl", &Post::_serverUrl));
// InitEvent names these methods by string when it binds the widgets' events, so the strings here
// and there have to stay the same, odd spellings included.
CORV_TYPE(UpLoadObjControl, engine::Behaviour, Field("PhoteNumberLab", &UpLoadObjControl::PhoteNumberLab),
          Field("QQLabel", &UpLoadObjControl::QQLabel), Field("TitleLab", &UpLoadObjControl::TitleLab),
          Field("Content", &UpLoadObjControl::Content), Field("QuestionTypeTogs", &UpLoadObjControl::QuestionTypeTogs),
          Field("OpenAlbumBtn", &UpLoadObjControl::OpenAlbumBtn), Field("PostBtn", &UpLoadObjControl::PostBtn),
          Field("AndroidBack", &UpLoadObjControl::AndroidBack), Field("Post", &UpLoadObjControl::Post),
          Field("HelpTip", &UpLoadObjControl::HelpTip), Field("PostLab", &UpLoadObjControl::PostLab),
          Field("UpLoadTextureLab", &UpLoadObjControl::UpLoadTextureLab),
          Field("QuestionTypes", &UpLoadObjControl::QuestionTypes), Field("_texture", &UpLoadObjControl::_texture),
          Method("OnClickPost", &UpLoadObjControl::OnClickPost),
          Method("OnClickOpenAlbum", &UpLoadObjControl::OnClickOpenAlbum),
          Method("PhonteNumberChange", &UpLoadObjControl::PhonteNumberChange),
          Method("QQNumberChange", &UpLoadObjControl::QQNumberChange),
          Method("TitleChange", &UpLoadObjControl::TitleChange),
          Method("ContentChange", &UpLoadObjControl::ContentChange),
          Method("TogValueChange", &UpLoadObjControl::TogValueChange));
CORV_TYPE(GetPostQuestion, engine::Behaviour, Field("SendTimeLab", &GetPostQuestion::SendTimeLab),
          Field("SendTitle", &GetPostQuestion::SendTitle), Field("QuestionLab", &GetPostQuestion::QuestionLab),
          Field("DetailLab", &GetPostQuestion::DetailLab), Field("ScrollView", &GetPostQuestion::ScrollView),
          Field("Grid", &GetPostQuestion::Grid), Method("OnClickGetQuest", &GetPostQuestion::OnClickGetQuest));
CORV_TYPE(OpenCameraOrAlbum, engine::Behaviour, Field("PostControl", &OpenCameraOrAlbum::PostControl));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
    else
        engine::LogInfo("tip: " + text);
}

bool Failed(const engine::WebRequest& r) { return !r.error().empty() || r.isHttpError(); }

// A host name or address without scheme, path, user or port: what the server list may give as
// the back office's host.
bool PlainHost(const std::string& h) {
    if (h.empty() || h.size() > 253) return false;
    // The unsigned char parameter matters: isalnum is undefined for negative values, which plain
    // char can give for bytes above 127. An underscore or a colon fails here, so "my_host" is
    // refused.
    return std::all_of(h.begin(), h.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

// A port as decimal text, 1 to 65535.
bool PortText(const std::string& p) {
    // Five digits at most keep std::stoi within int: 99999 converts and then fails the range test,
    // as does "0", while "00080" passes as 80.
    if (p.empty() || p.size() > 5 || !std::all_of(p.begin(), p.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    const int n = std::stoi(p);
    return n >= 1 && n <= 65535;
}

// The back office's address as the server entry gives it: a plain host, with or without
// ":port"; empty when it is anything else (a scheme, a path or a user would change where the
// form goes).
std::string BackOfficeHost(const std::string& ip) {
    // Splitting at the last colon leaves any other one in the host part, where PlainHost refuses
    // it. "host:8080" comes back whole, while "::1" has the host part ":" and gives an empty
    // string.
    const size_t colon = ip.rfind(':');
    if (colon == std::string::npos) return PlainHost(ip) ? ip : std::string();
    return PlainHost(ip.substr(0, colon)) && PortText(ip.substr(colon + 1)) ? ip : std::string();
}

// The upload: the form fields in the service's order, the picture as the binary part.
engine::Routine UploadQuestion(engine::Ref<Post> owner, PostData data) {
    // Both parameters are taken by value, so the coroutine keeps its own copies across co_await
    // while the form is reset and edited for the next question.
    engine::LogInfo("PostUrl");
    engine::WebForm form;
    form.AddField("playerid", std::to_string(data.PlayerId));
    form.AddField("uid", std::to_string(data.Uid));
    form.AddField("uname", data.Uname);
    form.AddField("gameSite", data.GameSite);
    // Phone and QQ numbers are optional: an empty one is left out of the form rather than sent
    // blank.
    if (!data.PhoneNum.empty()) form.AddField("phoneNum", data.PhoneNum);
    if (!data.QqNum.empty()) form.AddField("qqNum", data.QqNum);
    form.AddField("questionType", std::to_string(data.QuestionType));
    form.AddField("title", data.Title);
    form.AddField("context", data.Context);
    std::vector<uint8_t> image;
    if (data.Tex) {
        image = data.Tex->EncodeToJPG();
        engine::LogInfo("data.Tex != null");
    }
    form.AddBinaryData("image", std::move(image), "image.jpg", "image/jpeg");
    auto req = engine::WebRequest::Post(owner ? owner->_serverUrl : std::string(), form);
    req->Send();
    co_await req;
    // A failure goes to the log only. The player gets the success tip when the reply has a body;
    // both paths run on to Dispose, which has to stay after the last use of req.
    if (Failed(*req)) {
        engine::LogInfo("Post fail");
        engine::LogInfo("w.responseCode  =" + std::to_string(req->responseCode()));
        engine::LogInfo("w.error" + req->error());
    } else if (!req->bytes().empty()) {
        engine::LogInfo("PostSuccess");
        PopTip(Text("common", "PostSuccess"));
    }
    req->Dispose();
}

// Fetches the player's own questions and hands the reply to the view. The view is tested after the
// wait, because the request may run on another object and outlive it.
engine::Routine RequestList(engine::Ref<GetPostQuestion> view, std::string url, PostGetData data) {
    engine::WebForm form;
    form.AddField("uname", data.Uname);
    form.AddField("gameSite", data.GameSite);
    form.AddField("playerid", std::to_string(data.PlayerId));
    auto req = engine::WebRequest::Post(std::move(url), form);
    req->Send();
    co_await req;
    if (Failed(*req)) {
        engine::LogError("feedback list: " + std::to_string(req->responseCode()) + " " + req->error());
    } else {
        engine::LogInfo("Finished Uploading Screenshot");
        if (!req->bytes().empty() && view) view->ShowMyQuestion(req->text());
    }
    req->Dispose();
}

// Loads the picked file through a web request on its file address, then puts it both in the
// preview and in the form's PostData. The form handle is tested after the wait, as the page may be
// gone by then.
engine::Routine LoadPicture(engine::Ref<UpLoadObjControl> form, std::string url) {
    engine::LogInfo("HttpGetTexture");
    auto req = engine::WebRequest::Get(std::move(url));
    req->Send();
    co_await req;
    // Only a picture that was read and decoded is shown and sent: a failed read keeps the hint up
    // rather than sending a blank picture as the player's choice.
    std::shared_ptr<engine::Texture2D> tex;
    if (req->error().empty() && !req->isHttpError()) {
        auto t = std::make_shared<engine::Texture2D>("feedback", 512, 512);
        if (t->LoadImage(req->bytes())) tex = t;
    }
    if (tex && form) {
        if (form->_texture) form->_texture->SetMainTexture(tex);
        if (!form->_postData) form->_postData.emplace();
        form->_postData->Tex = tex;
        if (form->UpLoadTextureLab) form->UpLoadTextureLab->SetText("");
        engine::LogInfo("HttpGetTexture2");
    }
    req->Dispose();
    co_return;
}

RoleInfo* Role() { return PlayerManager::characterInfo; }

}  // namespace

// ---- upload ----

void Post::PostD(const PostData& data) {
    CORV_HOTFIX_HOOK(void, "__Post__PostD_PostData_Void__Delegate", this, data);
    // _serverUrl starts as a template and is filled in at the first post rather than at creation,
    // because GetUrl reads the login session's server list. Later posts reuse the result.
    if (_first) {
        _serverUrl = GetPostQuestion::GetUrl(_serverUrl);
        _first = false;
    }
    StartCoroutine(UploadQuestion(engine::Ref<Post>(this), data));
}

// ---- form ----

PostData& UpLoadObjControl::Data() {
    // Creates the record on first use and returns the stored object itself, so the handlers can
    // write through the reference in whatever order they run.
    CORV_HOTFIX_HOOK(PostData&, "__UpLoadObjControl__Data_Object__Delegate", this);
    if (!_postData) _postData.emplace();
    return *_postData;
}

void UpLoadObjControl::FillRole() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__FillRole_Void__Delegate", this);
    PostData& d = Data();
    if (RoleInfo* r = Role()) {
        d.Uid = r->UserId;
        d.Uname = r->name;
        d.PlayerId = r->playerid;
    }
    d.GameSite = LoginSession::GameStie;
}

void UpLoadObjControl::Awake() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__Awake_Void__Delegate", this);
    InitEvent();
    InitLanguage();
}

void UpLoadObjControl::Start() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__Start_Void__Delegate", this);
    FillRole();
    // Opening the feedback page shows a fresh form.
    InitInputLab();
}

// Starts the load that SetPath asked for. The flag is cleared first, so one picked path gives one
// request, and the address is copied into the coroutine, so a later pick does not alter a load
// under way.
void UpLoadObjControl::Update() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__Update_Void__Delegate", this);
    if (SetTexture && !GetPathStr.empty()) {
        SetTexture = false;
        StartCoroutine(LoadPicture(engine::Ref<UpLoadObjControl>(this), GetPathStr));
    }
}

// Ties widgets to methods by name. EventDelegate::Set replaces a widget's handlers where Add would
// append, so running this twice does not make a handler fire twice.
void UpLoadObjControl::InitEvent() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__InitEvent_Void__Delegate", this);
    // A Ref rather than a bare this goes into the album callback, which AndroidBack keeps; the
    // callback tests it because the form may be destroyed before a picture arrives.
    engine::Ref<UpLoadObjControl> self(this);
    auto bind = [&](const engine::Ref<engine::GameObject>& go, const char* method) {
        if (!go) return;
        if (auto b = go->GetComponent<UIButton>()) EventDelegate::Set(b->onClick, EventDelegate(self, method));
    };
    bind(OpenAlbumBtn, "OnClickOpenAlbum");
    bind(PostBtn, "OnClickPost");
    // The album picker hands its JPEG copy back here.
    if (AndroidBack) AndroidBack->Post = [self](const std::string& path) {
        if (self) self->SetPath(path);
    };
    for (auto& t : QuestionTypeTogs)
        if (t) EventDelegate::Set(t->onChange, EventDelegate(self, "TogValueChange"));
    const std::pair<engine::Ref<UIInput>*, const char*> inputs[] = {{&PhoteNumberLab, "PhonteNumberChange"},
                                                                     {&QQLabel, "QQNumberChange"},
                                                                     {&TitleLab, "TitleChange"},
                                                                     {&Content, "ContentChange"}};
    for (const auto& [input, method] : inputs)
        if (*input) EventDelegate::Set((*input)->onChange, EventDelegate(self, method));
}

void UpLoadObjControl::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__InitLanguage_Void__Delegate", this);
    if (HelpTip) HelpTip->SetText(Text("Wellfare", "HelpTip"));
    for (size_t i = 0; i < QuestionTypes.size() && i < 3; ++i)
        if (QuestionTypes[i]) QuestionTypes[i]->SetText(Text("Wellfare", "QuestionType" + std::to_string(i + 1)));
    if (PostLab) PostLab->SetText(Text("Wellfare", "Post"));
}

// Hiding only deactivates the object. Showing resets the inputs, empties the preview and selects
// the first question type.
void UpLoadObjControl::ShowUpLoad(bool show) {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__ShowUpLoad_Boolean_Void__Delegate", this, show);
    gameObject()->SetActive(show);
    if (!show) return;
    InitInputLab();
    if (_texture) _texture->SetMainTexture(nullptr);
    if (!QuestionTypeTogs.empty() && QuestionTypeTogs[0]) QuestionTypeTogs[0]->Set(true, true);
}

void UpLoadObjControl::SetPath(std::string path) {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__SetPath_String_Void__Delegate", this, path);
    engine::LogInfo("SetPath");
    GetPathStr.clear();
    // A desktop build hands its own separators on; a phone's path goes as it comes.
    if (!engine::Device::Facts().isMobile) std::replace(path.begin(), path.end(), '/', '\\');
    GetPathStr = "file://" + path;
    SetTexture = true;
}

// The default text becomes both the hint and the value of each input. CheckRefusal recognises an
// untouched input by comparing its value with the same key, so the keys in both places must stay
// equal, "DefaultConten" included.
void UpLoadObjControl::InitInputLab() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__InitInputLab_Void__Delegate", this);
    const std::pair<engine::Ref<UIInput>*, const char*> inputs[] = {{&PhoteNumberLab, "DefaultPhoneNum"},
                                                                     {&QQLabel, "DefaultQQNum"},
                                                                     {&TitleLab, "DefaultTitle"},
                                                                     {&Content, "DefaultConten"}};
    for (const auto& [input, key] : inputs)
        if (*input) {
            const std::string t = Text("Wellfare", key);
            (*input)->SetDefaultText(t);
            (*input)->SetValue(t);
        }
    if (UpLoadTextureLab) UpLoadTextureLab->SetText(Text("Wellfare", "UploadTexure"));
}

// Returns the text key of the reason not to send, or an empty string when the form may go. An
// input still holding its default counts as unfilled, and so does a form without a record. A phone
// number cleared to nothing passes, and UploadQuestion then leaves that field out.
std::string UpLoadObjControl::CheckRefusal() const {
    CORV_HOTFIX_HOOK(std::string, "__UpLoadObjControl__CheckRefusal_String__Delegate", this);
    auto unchanged = [](const engine::Ref<UIInput>& in, const char* key) {
        return in && in->value() == common::GameTexts::Language("Wellfare", key);
    };
    if (!_postData || unchanged(PhoteNumberLab, "DefaultPhoneNum") || unchanged(QQLabel, "DefaultQQNum") ||
        unchanged(TitleLab, "DefaultTitle") || unchanged(Content, "DefaultConten"))
        return "NoEnoughPara";
    if (_postData->Title.empty()) return "NoTitlePara";
    if (_postData->Context.empty()) return "NoContentPara";
    return {};
}

void UpLoadObjControl::OnClickPost() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__OnClickPost_Void__Delegate", this);
    const std::string refusal = CheckRefusal();
    if (!refusal.empty()) {
        PopTip(Text("Wellfare", refusal));
        return;
    }
    // Copies the inputs once more, so that what is sent is what they show now, whether or not a
    // change event came for the last edit.
    PhonteNumberChange();
    QQNumberChange();
    TitleChange();
    ContentChange();
    // CheckRefusal refuses when there is no record, so _postData has a value here. Moving this
    // above the check would break that.
    if (Post) Post->PostD(*_postData);
    else engine::LogError("UpLoadObjControl: the form has no upload component");
    // Comes after PostD, whose coroutine holds its own copy of the data, so resetting the inputs
    // does not touch the question being sent.
    InitInputLab();
}

void UpLoadObjControl::OnClickOpenAlbum() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__OnClickOpenAlbum_Void__Delegate", this);
    // The phone picks from its album; a desktop build cannot.
    if (engine::Device::Facts().platform == "Android") {
        if (AndroidBack) AndroidBack->SelectPic();
    } else if (engine::Device::Facts().platform != "IPhonePlayer") {
        OnClickLocal();
    }
}

void UpLoadObjControl::OnClickLocal() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__OnClickLocal_Void__Delegate", this);
    engine::LogError("PC模式下无法测试");
}

// This handler and the three below serve both as change events and as plain calls from
// OnClickPost, so they read their own widget instead of an event source. A missing widget leaves
// the stored field alone.
void UpLoadObjControl::PhonteNumberChange() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__PhonteNumberChange_Void__Delegate", this);
    if (PhoteNumberLab) Data().PhoneNum = PhoteNumberLab->value();
}
void UpLoadObjControl::QQNumberChange() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__QQNumberChange_Void__Delegate", this);
    if (QQLabel) Data().QqNum = QQLabel->value();
}
void UpLoadObjControl::TitleChange() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__TitleChange_Void__Delegate", this);
    if (TitleLab) Data().Title = TitleLab->value();
}
void UpLoadObjControl::ContentChange() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__ContentChange_Void__Delegate", this);
    if (Content) Data().Context = Content->value();
}

void UpLoadObjControl::TogValueChange() {
    CORV_HOTFIX_HOOK(void, "__UpLoadObjControl__TogValueChange_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // The toggle being switched off raises this event too, so only the one now on, and only in
    // group 19, sets the type. A name other than the three below keeps the earlier type.
    if (!t || !t->value() || t->group != 19) return;
    PostData& d = Data();
    const std::string& n = t->gameObject()->name();
    if (n == "Tog1") d.QuestionType = 1;
    else if (n == "Tog2") d.QuestionType = 2;
    else if (n == "Tog3") d.QuestionType = 3;
}

// ---- list ----

std::string GetPostQuestion::GetUrl(const std::string& urlTemplate) {
    // Fills the template's "{0}" with host, port and name of the back office. From backstageIP
    // "host", backstagePort 8080 and backstageName "adm", the template "{0}/post" becomes
    // "host:8080/adm/post". Without a session, a server entry or a plain host the template is
    // returned unchanged.
    CORV_HOTFIX_HOOK(std::string, "__GetPostQuestion__GetUrl_String_String__Delegate", nullptr, urlTemplate);
    if (!LoginSession::instance) return urlTemplate;
    if (LoginSession::serverList.empty() || LoginSession::serverList.begin()->second.empty()) return urlTemplate;
    // The first entry of the first group supplies the address, whichever server the role is on.
    // The emptiness tests above make begin() and front() valid.
    const auto& entry = LoginSession::serverList.begin()->second.front();
    // Reads a member as text: a string as it stands, an integer in decimal, so a port may come as
    // 8080 or "8080". A missing member or another type gives an empty string.
    auto text = [&](const char* key) -> std::string {
        auto it = entry.find(key);
        if (it == entry.end()) return {};
        return it->is_string() ? it->get<std::string>() : it->is_number_integer() ? std::to_string(it->get<int64_t>()) : "";
    };
    std::string base = BackOfficeHost(text("backstageIP"));
    if (base.empty()) {
        engine::LogError("feedback: the server entry's back-office host is no plain host name");
        return urlTemplate;
    }
    // The port comes with the host, or (as the login service's entries give it) in its own member.
    if (const std::string port = text("backstagePort"); !port.empty() && base.find(':') == std::string::npos)
        base += ":" + port;
    base += "/" + text("backstageName");
    std::string url = urlTemplate;
    if (size_t at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, base);
    return url;
}

// Takes the name and id from the role at each tap, so the request follows a rename or a change of
// role.
void GetPostQuestion::OnClickGetQuest() {
    CORV_HOTFIX_HOOK(void, "__GetPostQuestion__OnClickGetQuest_Void__Delegate", this);
    PostGetData d;
    if (RoleInfo* r = Role()) {
        d.Uname = r->name;
        d.PlayerId = r->playerid;
    }
    d.GameSite = LoginSession::GameStie;
    PostD(d);
}

// Collects the rows already laid out under the grid, in child order, which becomes the order of
// the questions. PostD and SetQlist each guard their call with a flag of their own, so this can
// run twice; clearing the list first keeps rows from being entered twice.
void GetPostQuestion::Init() {
    CORV_HOTFIX_HOOK(void, "__GetPostQuestion__Init_Void__Delegate", this);
    inited = true;
    _questions.clear();
    if (Grid)
        for (int i = 0; i < Grid->transform()->childCount(); ++i)
            if (auto row = Grid->transform()->GetChild(i)->gameObject()->GetComponent<FeedBackQuestion>())
                _questions.push_back(row);
    if (SendTimeLab) SendTimeLab->SetText(Text("Wellfare", "SendTime"));
    if (SendTitle) SendTitle->SetText(Text("Wellfare", "QuestionTitel"));
    if (QuestionLab) QuestionLab->SetText(Text("Wellfare", "QuestionState"));
    if (DetailLab) DetailLab->SetText(Text("Wellfare", "DetailInfo"));
}

void GetPostQuestion::PostD(const PostGetData& data) {
    CORV_HOTFIX_HOOK(void, "__GetPostQuestion__PostD_PostGetData_Void__Delegate", this, data);
    gameObject()->SetActive(true);
    if (_first) {
        Init();
        _getUrl = GetUrl(_getUrl);
        _first = false;
    }
    // On the system manager's object, so that hiding the view does not stop it.
    engine::Behaviour* host = LoginSession::instance ? static_cast<engine::Behaviour*>(LoginSession::instance)
                                                      : static_cast<engine::Behaviour*>(this);
    host->StartCoroutine(RequestList(engine::Ref<GetPostQuestion>(this), _getUrl, data));
}

// Called by RequestList with the reply. The new list replaces the old one as a whole, and the rows
// are redrawn from it.
void GetPostQuestion::ShowMyQuestion(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__GetPostQuestion__ShowMyQuestion_String_Void__Delegate", this, text);
    gameObject()->SetActive(true);
    _qList = FeedbackList::Read(text);
    SetQlist();
}

void GetPostQuestion::SetQlist() {
    CORV_HOTFIX_HOOK(void, "__GetPostQuestion__SetQlist_Void__Delegate", this);
    if (!inited) Init();
    for (size_t i = 0; i < _questions.size(); ++i) {
        if (!_questions[i]) continue;
        // With 10 rows and 3 questions, rows 0 to 2 are filled and 3 to 9 hidden. Questions beyond
        // the number of rows are not shown, as no row is created here.
        const bool on = i < _qList.size();
        _questions[i]->gameObject()->SetActive(on);
        if (on) _questions[i]->SetQuestion(_qList[i]);
    }
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}

// ---- picture receiver ----

void OpenCameraOrAlbum::Awake() {
    CORV_HOTFIX_HOOK(void, "__OpenCameraOrAlbum__Awake_Void__Delegate", this);
    engine::Ref<OpenCameraOrAlbum> self(this);
    // The Java side addresses this receiver by the object's name, and OnDestroy clears it by the
    // same name, so the object must keep its name while it lives. Methods other than "Message" are
    // ignored.
    engine::sdk::JavaBridge::Instance().SetReceiver(gameObject()->name(), [self](std::string_view method, std::string_view arg) {
        if (self && method == "Message") self->Message(std::string(arg));
    });
}

// An empty function takes the receiver's place, so the bridge keeps no callback to a destroyed
// object.
void OpenCameraOrAlbum::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__OpenCameraOrAlbum__OnDestroy_Void__Delegate", this);
    engine::sdk::JavaBridge::Instance().SetReceiver(gameObject()->name(), {});
}

void OpenCameraOrAlbum::Message(const std::string& fileName) {
    CORV_HOTFIX_HOOK(void, "__OpenCameraOrAlbum__Message_String_Void__Delegate", this, fileName);
    engine::LogError("Message=" + fileName);
    // Only a bare file name of the writable data folder is taken.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName.find('\\') != std::string::npos ||
        fileName == "." || fileName == "..") {
        engine::LogError("OpenCameraOrAlbum: refused a picture name with a path");
        return;
    }
    // Joined to the data folder here, so the sender passes just "pic.jpg". The tests above matter
    // for this join: with std::filesystem an absolute right-hand side would replace the folder
    // altogether.
    if (PostControl) PostControl->SetPath((engine::paths::DataFolder() / fileName).string());
}
