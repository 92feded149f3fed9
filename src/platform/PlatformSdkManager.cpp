/*
 * Joins the game to the store SDK and sends the game's progress, device, click and payment
 * reports. Messages from the Java side enter through one receiver set in Awake, are matched by
 * name in OnJavaMessage and go on to the connector, to a payment post or to functions that other
 * code puts in links(). Progress reports pass through Record, which drops steps that come out of
 * order, and then wait in a queue that one coroutine sends in sequence; quit and pause reports go
 * around that queue. Awake must run before Start, since it fills the URL and flag that Start's
 * device report reads.
 */
#include "platform/PlatformSdkManager.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/web/WebRequest.h"
#include "hotfix/Hook.h"
#include "platform/PushMesManager.h"

CORV_TYPE(PlatformSdkManager, engine::Behaviour, Field("postGameRecordPoint", &PlatformSdkManager::postGameRecordPoint),
          Field("postGameRecordPoint_url", &PlatformSdkManager::postGameRecordPoint_url),
          Field("postDeviceInfo", &PlatformSdkManager::postDeviceInfo),
          Field("postDeviceInformation_url", &PlatformSdkManager::postDeviceInformation_url),
          Field("postGameClickRecordPoint", &PlatformSdkManager::postGameClickRecordPoint),
          Field("postGameClickRecordPoint_url", &PlatformSdkManager::postGameClickRecordPoint_url),
          Field("PayCallBack_url", &PlatformSdkManager::PayCallBack_url),
          Field("platformSource", &PlatformSdkManager::platformSource));

// Null until the first Awake and again once that object is destroyed, so static callers have to
// test it.
PlatformSdkManager* PlatformSdkManager::_instance = nullptr;

namespace {

// Game-step states (their numbers are fixed by the step machine).
constexpr int kStateNone = 0, kStatePause = 1, kStateUpdate = 2, kStateLogin = 5, kStateLoginToCharBuilder = 8,
              kStateCharbuilder = 9, kStateMap = 13;
// PostGameRecordPoint compares lastRecordGamePoint with this text to recognise the last report, so
// both uses must share the constant.
constexpr const char* kFinalPoint = "Map Enter";

// An unset link counts as no user and gives empty text, so early steps can be recorded before the
// link is filled.
std::string User() {
    auto& l = PlatformSdkManager::links();
    return l.userName ? l.userName() : std::string();
}

int ServerNumber() {
    auto& l = PlatformSdkManager::links();
    return l.serverNumber ? l.serverNumber() : 0;
}

// The endpoint of a URL (scheme, host and path), for logs that must not carry its query.
std::string Endpoint(const std::string& url) { return url.substr(0, url.find('?')); }

// A request can end without a transport error and still carry an HTTP error status, so both are
// tested.
bool Failed(const engine::WebRequest& r) { return !r.error().empty() || r.isHttpError(); }

// A setting fills an empty scene field (the demo gives the URLs this way).
void FromSetting(std::string& field, const char* key) {
    // A value set in the scene wins over the setting.
    if (field.empty() && engine::Settings::HasKey(key)) field = engine::Settings::GetString(key);
}
void FromSetting(bool& field, const char* key) {
    // Unlike the text version, an existing setting replaces the scene value here, because false
    // cannot be told from "not filled in". The text "True" or the number 1 turns the flag on;
    // other values turn it off.
    if (engine::Settings::HasKey(key)) field = engine::Settings::GetString(key) == "True" || engine::Settings::GetInt(key) == 1;
}

}  // namespace

PlatformSdkManager::Links& PlatformSdkManager::links() {
    CORV_HOTFIX_HOOK(PlatformSdkManager::Links&, "__PlatformSdkManager__links_Object__Delegate", nullptr);
    // One shared set, built on first use and returned by reference so that other code can fill it.
    // Its functions may be unset, which is why callers test them before the call.
    static Links l;
    return l;
}

// The base connector stands in until Start, so connector_ is not null and early calls reach no
// SDK.
PlatformSdkManager::PlatformSdkManager() : connector_(std::make_unique<PlatformSdkConnector>()) {}

PlatformSdkManager::~PlatformSdkManager() {
    // A rejected duplicate must not clear the pointer to the live manager.
    if (_instance == this) _instance = nullptr;
}

void PlatformSdkManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__Awake_Void__Delegate", this);
    // A second manager, for example from a scene loaded again, removes its own object and returns
    // before it touches the instance pointer or the receiver.
    if (_instance && _instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    isFirst = true;
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    // The push notices live beside the SDK manager.
    if (!gameObject()->GetComponent<PushMesManager>()) gameObject()->AddComponent<PushMesManager>();
    // These have to be filled before Start, whose device report reads its flag and URL.
    FromSetting(postGameRecordPoint_url, "postGameRecordPoint_url");
    FromSetting(postDeviceInformation_url, "postDeviceInformation_url");
    FromSetting(postGameClickRecordPoint_url, "postGameClickRecordPoint_url");
    FromSetting(PayCallBack_url, "PayCallBack_url");
    FromSetting(postGameRecordPoint, "postGameRecordPoint");
    FromSetting(postDeviceInfo, "postDeviceInfo");
    // The SDK's callbacks are addressed to this object by name.
    engine::sdk::JavaBridge::Instance().SetReceiver(
        "PlatformSdkManager", [](std::string_view method, std::string_view arg) {
            // The lambda looks up _instance for each message and captures no this, so a message
            // that comes after the manager is gone is dropped.
            if (_instance) _instance->OnJavaMessage(method, arg);
        });
}

void PlatformSdkManager::Start() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__Start_Void__Delegate", this);
    // A duplicate turned away in Awake must not create and initialise a second Android connector
    // if its Start still runs.
    if (_instance != this) return;
    auto android = std::make_unique<PlatformSdkConnector_Android>();
    // A login asked for before start keeps its handlers.
    android->ParamLogin = connector_->ParamLogin;
    // This destroys the old connector, so whatever is to survive has to be copied before it. The
    // platform source is then set ahead of Init, so it is already in place when the SDK starts.
    connector_ = std::move(android);
    connector_->SetPlatformSource(platformSource);
    connector_->Init();
    PostDeviceInformation();
}

void PlatformSdkManager::Update() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__Update_Void__Delegate", this);
    // Runs once per frame; the Android connector does not override ResponseEscape, so this reaches
    // the base version.
    if (connector_) connector_->ResponseEscape();
}

void PlatformSdkManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__OnDestroy_Void__Delegate", this);
    // The duplicate's destruction must leave the live manager's receiver registered.
    if (_instance != this) return;
    _instance = nullptr;
    engine::sdk::JavaBridge::Instance().SetReceiver("PlatformSdkManager", {});
}

void PlatformSdkManager::OnApplicationPause(bool arg0) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__OnApplicationPause_Boolean_Void__Delegate", this, arg0);
    // The zero parameters pass Record's range test, since 0 is not greater than 0.
    Record(kStatePause, 0, 0);
}

void PlatformSdkManager::OnApplicationQuit() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__OnApplicationQuit_Void__Delegate", this);
    Record(kStateNone, 0, 0);
}

void PlatformSdkManager::OnJavaMessage(std::string_view method, std::string_view arg) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__OnJavaMessage_String_String_Void__Delegate", this, method, arg);
    // The views belong to the caller, while the methods below take std::string references, so the
    // text is copied once here.
    const std::string text(arg);
    if (method == "OnLoginSuccess") {
        // Recorded before the login handler runs. This row needs a step index of at most 6; a
        // handler that went straight on to record LinkServer would raise the index to 8, and the
        // success row would then be dropped.
        RecordGameStep(kStateLogin, LoginSuccess, -1);
        connector_->OnLogin(true, text);
    } else if (method == "OnLoginFail" || method == "OnLoginCancel") {
        connector_->OnLogin(false, text);
    } else if (method == "SwitchAccount") {
        SwitchAccount(text);
    } else if (method == "LogOutCallBack") {
        LogOutCallBack();
    } else if (method == "OnQuitGame") {
        engine::LogInfo("-->QuitGame()  ");
        connector_->QuitGame();
    } else if (method == "OnPaySuccess") {
        // Called for success and failure alike, ahead of the handling of the result, so that the
        // waiting state of a payment ends either way.
        if (links().paymentEnded) links().paymentEnded();
        OnPaySuccess(text);
    } else if (method == "OnPayFail") {
        if (links().paymentEnded) links().paymentEnded();
        engine::LogDebug("PlatformSdkManager     Itunes_payFail -----> 购买失败 sendString = " + text);
    } else if (method == "PayCallBack") {
        PayCallBack(text);
    } else if (method == "CheckServerCanLogin") {
        CheckServerCanLogin(text);
    } else if (method == "OpenGameShoppingMall") {
        if (links().openTextLink) links().openTextLink("openui_shop_3");
    } else if (method == "OnMemoryWarning" || method == "ccc") {
        OnMemoryWarning();
    } else if (method == "CodeChange") {
    } else {
        // CodeChange has an empty branch of its own above so that it does not end up here as an
        // error.
        engine::LogError(fmt::format("PlatformSdkManager: unknown callback {}", method));
    }
}

// ---- record points

void PlatformSdkManager::RecordGameStep(int step, int param1, int param2) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__RecordGameStep_Int32_Int32_Int32_Void__Delegate", nullptr, step,
                     param1, param2);
    // Static callers may run before Awake or after the manager is gone; the step is then dropped.
    if (!_instance || !_instance->postGameRecordPoint) return;
    _instance->Record(step, param1, param2);
}

void PlatformSdkManager::Record(int step, int param1, int param2) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__Record_Int32_Int32_Int32_Void__Delegate", this, step, param1, param2);
    // Tested again because the pause and quit events call Record directly and skip the test in
    // RecordGameStep.
    if (!postGameRecordPoint) return;
    // param1 is an index and param2 its upper bound, so an index past the bound is dropped. The
    // value -1 in either place means no bound to check, as in the login success call. LoadProgress
    // is exempt because its param2 is a progress value, and map steps are not checked.
    if (step != kStateMap && param1 != LoadProgress && param1 != -1 && param2 != -1 && param1 > param2) return;
    if (step > kStateMap) return;
    const std::string user = User();
    // A row with a stage guard: reports only up to its index, then moves the index on.
    auto staged = [&](int atMost, int setTo, const char* d1, const char* d2, const std::string& d3, const char* d4,
                      const char* last) {
        // The index keeps the rows in order. With the index at 6, the login success row (6, 7) is
        // sent and moves it to 7; a second success finds 7 > 6 and is dropped. A row whose two
        // numbers are equal, such as StartDownLoading with 1 and 1, can be sent again until a
        // later row moves the index on.
        if (currentStepIndex > atMost) return;
        currentStepIndex = setTo;
        lastRecordGamePoint = last;
        PostGameRecordPoint(d1, d2, d3, d4);
    };
    // Map rows have no stage guard and leave the index alone, so they can repeat; what ends them
    // is the final point, after which the sender turns reporting off.
    auto mapRow = [&](const char* d2, const char* d4, const char* last) {
        lastRecordGamePoint = last;
        PostGameRecordPoint("Map", d2, user, d4);
    };
    switch (step) {
        // Goes around the queue, where the report would wait behind earlier requests. The second
        // value names the last point reached, which shows where the player left.
        case kStateNone: PostNow("QuitGame", lastRecordGamePoint, "", "99"); return;
        case kStatePause:
            // Before the first named point there is nothing to tell, so the pause is not reported.
            if (!lastRecordGamePoint.empty()) PostNow("QuitGame Pause", lastRecordGamePoint, "", "98");
            return;
        case kStateUpdate:
            switch (param1) {
                // StartApp sets neither the index nor lastRecordGamePoint, so a pause right after
                // it sends nothing.
                case StartApp: PostGameRecordPoint("StartApp", "", "", "0"); return;
                case StartDownLoading:
                    staged(1, 1, "Update", "StartDownLoading", "", "1", "StartDownLoading");
                    return;
                case DownLoadComplete:
                    staged(3, 3, "Update", "DownLoadComplete", "", "30", "Update: DownLoadComplete");
                    return;
                case GetResPathFailed:
                    staged(4, 4, "Update", "GetResPathFailed", "", "40", "Update: GetResPathFailed");
                    return;
                case DownLoadFail: staged(5, 5, "Update", "DownLoadFail", "", "50", "Update: DownLoadFail"); return;
                case LoadProgress: {
                    // Progress stops counting once a later stage such as DownLoadComplete has set
                    // the index to 3.
                    if (currentStepIndex > 2) return;
                    if (currentProgressRecord == 0) currentProgressRecord = progressRecordInterval;
                    // param2 must be past the mark by at least 1. With an interval of 10 and the
                    // mark at 10, progress 10 gives 0 and is skipped, while 11 gives 1 and reports
                    // "10". One call reports one mark: progress 35 still sends "10" and moves the
                    // mark to 20, and the next call sends "20".
                    if (param2 - currentProgressRecord < 1) return;
                    currentStepIndex = 2;
                    const std::string mark = std::to_string(currentProgressRecord);
                    lastRecordGamePoint = "Update: LoadProgress " + mark;
                    PostGameRecordPoint("Update", "LoadProgress", mark, std::to_string(tempIndex));
                    currentProgressRecord += progressRecordInterval;
                    // The number sent with the row counts the progress reports, so it differs from
                    // one mark to the next.
                    ++tempIndex;
                    return;
                }
                default: return;
            }
        case kStateLogin:
            // The usual path is Enter, Success, LinkServer, taking the index to 6, 7 and 8. A
            // stage may be skipped, since the limit is an upper one: LinkServer is accepted at 6,
            // after which a late Success is refused.
            if (param1 == LinkServer) staged(7, 8, "Login", "LinkServers", user, "80", "Login LinkServer");
            else if (param1 == LoginSuccess) staged(6, 7, "Login", "Success", user, "70", "Login Success");
            else staged(5, 6, "Login", "Enter", "", "60", "Login Enter");
            return;
        // Sent while the index is at most 8, it moves on to 9 and so closes the login rows.
        case kStateLoginToCharBuilder: staged(8, 9, "Charbuilder", "Loading", user, "90", "Charbuilder Loading"); return;
        case kStateCharbuilder:
            if (param1 == CharbuildClickEnter)
                staged(10, 11, "Charbuilder", "CharbuildClickEnter", user, "110", "CharbuildClickEnter");
            else staged(9, 10, "Charbuilder", "Enter", user, "100", "Charbuilder Enter");
            return;
        case kStateMap:
            switch (param1) {
                case LoadMapConfig: mapRow("LoadMapConfig", "130", "Map LoadMapConfig"); return;
                case Complete84: mapRow("Complete84", "140", "Map Complete84"); return;
                case LoadMajor: mapRow("LoadMajor", "150", "Map LoadMajor"); return;
                case LoadMap: mapRow("LoadMap", "160", "Map LoadMap"); return;
                default:
                    // The link tells whether the map is ready. Until it says so, or while it is
                    // unset, the step counts as loading, and the final point is not reached.
                    if (links().mapLoaded && links().mapLoaded()) mapRow("Enter", "170", kFinalPoint);
                    else mapRow("Loading", "120", "Map Loading");
                    return;
            }
        default: return;
    }
}

std::string PlatformSdkManager::RecordUrl(const std::string& d1, const std::string& d2, const std::string& d3,
                                          const std::string& d4) const {
    CORV_HOTFIX_HOOK(std::string, "__PlatformSdkManager__RecordUrl_String_String_String_String_String__Delegate", this,
                     d1, d2, d3, d4);
    using engine::WebForm;
    // The text starts with '&', so the base URL must already hold a '?', which DrainRecordPoints
    // checks. Escaping keeps a '&' or '=' inside a value from starting a new parameter.
    return postGameRecordPoint_url + fmt::format("&d1={0}&d2={1}&d3={2}&d4={3}&key={4}", WebForm::Escape(d1),
                                                 WebForm::Escape(d2), WebForm::Escape(d3), WebForm::Escape(d4),
                                                 WebForm::Escape(engine::Device::UniqueIdentifier()));
}

void PlatformSdkManager::PostGameRecordPoint(const std::string& d1, const std::string& d2, const std::string& d3,
                                             const std::string& d4) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__PostGameRecordPoint_String_String_String_String_Void__Delegate", this,
                     d1, d2, d3, d4);
    if (postGameRecordPoint_url.empty()) return;
    // The first report starts the sender. draining_ is not reset, so there is one sender per
    // manager and the requests go out one after the other.
    if (!draining_) {
        draining_ = true;
        postCoroutine = StartCoroutine(DrainRecordPoints());
    }
    std::string url = RecordUrl(d1, d2, d3, d4);
    // Remembers the exact URL of the map entry, by which the sender knows that it has sent the
    // last report.
    if (lastRecordGamePoint == kFinalPoint && d2 == "Enter" && d1 == "Map") endURL = url;
    postGameRecordPointQueue.push_back(std::move(url));
}

engine::Routine PlatformSdkManager::DrainRecordPoints() {
    // Without a '?' the appended parameters would become part of the path, so reporting is turned
    // off and nothing is sent.
    if (postGameRecordPoint_url.find('?') == std::string::npos) {
        engine::LogError("postGameRecordPoint_url invalid format");
        postGameRecordPoint = false;
        postGameRecordPointQueue.clear();
        co_return;
    }
    for (;;) {
        // An empty queue does not end the coroutine; it looks again in the next frame.
        if (postGameRecordPointQueue.empty()) {
            co_await engine::NextFrame{};
            continue;
        }
        // Taken out of the queue before the wait, because new reports can be added while the
        // request runs. The text is kept for the comparison with endURL, so Get receives a copy.
        std::string url = std::move(postGameRecordPointQueue.front());
        postGameRecordPointQueue.pop_front();
        auto req = engine::WebRequest::Get(url);
        req->Send();
        co_await req;
        if (Failed(*req)) {
            // Stops Record from adding more; reports already queued are still tried.
            postGameRecordPoint = false;
            engine::LogDebug("--------->Post GameRecordPoint Failed");
        }
        if (!endURL.empty() && url == endURL) {
            // Reporting ends after the player's first map entry.
            postGameRecordPoint = false;
            co_return;
        }
    }
}

void PlatformSdkManager::PostNow(const std::string& d1, const std::string& d2, const std::string& d3,
                                 const std::string& d4) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__PostNow_String_String_String_String_Void__Delegate", this, d1, d2, d3,
                     d4);
    if (postGameRecordPoint_url.empty()) return;
    // The pending queue and lastRecordGamePoint stay as they are.
    StartCoroutine(SendOnce(RecordUrl(d1, d2, d3, d4)));
}

// The URL is taken by value because the coroutine lives on after the caller's strings are gone;
// the other senders do the same. The outcome is ignored.
engine::Routine PlatformSdkManager::SendOnce(std::string url) {
    auto req = engine::WebRequest::Get(std::move(url));
    req->Send();
    co_await req;
}

// ---- device, clicks, inland points, payment

std::string PlatformSdkManager::GetDeviceInfo() {
    CORV_HOTFIX_HOOK(std::string, "__PlatformSdkManager__GetDeviceInfo_String__Delegate", nullptr);
    using engine::WebForm;
    const auto& f = engine::Device::Facts();
    // Text facts are escaped; the numeric ones need no escaping. The leading '&' again relies on a
    // base URL with a '?'.
    return fmt::format("&d1={}&d2={}&d3={}&d4={}&d5={}&d6={}&d7={}&d8={}&d9={}&d10={}&key={}",
                       WebForm::Escape(f.deviceModel), WebForm::Escape(f.operatingSystem), f.systemMemoryMB,
                       WebForm::Escape(f.processorType), f.processorCount, f.processorFrequencyMHz,
                       WebForm::Escape(f.graphicsDeviceName), WebForm::Escape(f.graphicsDeviceType),
                       f.graphicsMemoryMB, f.graphicsShaderLevel,
                       WebForm::Escape(engine::Device::UniqueIdentifier()));
}

void PlatformSdkManager::PostDeviceInformation() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__PostDeviceInformation_Void__Delegate", this);
    if (!postDeviceInfo || postDeviceInformation_url.empty()) return;
    if (postDeviceInformation_url.find('?') == std::string::npos) {
        engine::LogError("postDeviceInformation_url invalid format");
        // Turning the flag off keeps a later call from logging the same error again.
        postDeviceInfo = false;
        return;
    }
    StartCoroutine(SendDeviceInfo(postDeviceInformation_url + GetDeviceInfo()));
}

engine::Routine PlatformSdkManager::SendDeviceInfo(std::string url) {
    auto req = engine::WebRequest::Get(std::move(url));
    req->Send();
    co_await req;
    if (Failed(*req)) {
        postDeviceInfo = false;
        engine::LogDebug("--------->Post DeviceInfo Failed");
    }
}

void PlatformSdkManager::SendPostClickRecordPoint(const std::string& type, int cnt) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__SendPostClickRecordPoint_String_Int32_Void__Delegate", this, type,
                     cnt);
    if (!postGameClickRecordPoint || postGameClickRecordPoint_url.empty()) return;
    engine::WebForm form;
    // The id falls back to 0 while the role link is unset, and the server number does likewise, so
    // clicks before a role is chosen can still be sent.
    form.AddField("playerID", std::to_string(links().mainRoleId ? links().mainRoleId() : 0));
    form.AddField("serverID", std::to_string(ServerNumber()));
    form.AddField("type", type);
    form.AddField("cnt", std::to_string(cnt));
    // The form is moved into the coroutine, which owns it until the request is done.
    StartCoroutine(SendClick(postGameClickRecordPoint_url, std::move(form)));
}

engine::Routine PlatformSdkManager::SendClick(std::string url, engine::WebForm form) {
    auto req = engine::WebRequest::Post(std::move(url), form);
    req->Send();
    co_await req;
    if (Failed(*req)) engine::LogError("Download Error:  " + req->error());
}

std::string PlatformSdkManager::InlandStoreKey(const std::string& playerId, const std::string& value) {
    CORV_HOTFIX_HOOK(std::string, "__PlatformSdkManager__InlandStoreKey_String_String_String__Delegate", nullptr,
                     playerId, value);
    const std::string text = playerId + value;
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // The buffer has room for the largest digest; n receives the real length, 32 bytes for
    // SHA-256. A failure gives an empty key, which the caller treats as a reason not to send.
    if (EVP_Digest(text.data(), text.size(), md, &n, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "Inland_";
    for (unsigned int i = 0; i < n; ++i) {
        // The high half of the byte comes first: 0xAF gives 10 and 15, so "af". The whole key is
        // the 7-letter prefix plus 64 digits, 71 characters.
        out += kHex[md[i] >> 4];
        out += kHex[md[i] & 15];
    }
    return out;
}

void PlatformSdkManager::InlandGameRecordPoint(const std::string& PlayerID, const std::string& Key,
                                               const std::string& Value) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__InlandGameRecordPoint_String_String_String_Void__Delegate", this,
                     PlayerID, Key, Value);
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("InlandPointURL");
    if (!row) {
        engine::LogError("general null InlandPointURL");
        return;
    }
    // An empty URL in the config row switches these reports off without an error.
    if (row->VALUE.empty()) return;
    // The value may be a phone number: the store keeps only a digest of it, and the log only
    // the endpoint of the URL.
    const std::string storeKey = InlandStoreKey(PlayerID, Value);
    if (storeKey.empty()) {
        engine::LogError("InlandGameRecordPoint: no digest");
        return;
    }
    // A stored mark means that this player and value were already handled, also in an earlier run
    // if the settings persist.
    if (!engine::Settings::GetString(storeKey).empty()) return;
    using engine::WebForm;
    const std::string url = row->VALUE + fmt::format("&PlayerID={0}&ServerID={1}&Key={2}&Value={3}",
                                                     WebForm::Escape(PlayerID), ServerNumber(), WebForm::Escape(Key),
                                                     WebForm::Escape(Value));
    engine::LogInfo("InlandGameRecordPoint -> " + Endpoint(url));
    StartCoroutine(SendInland(url, storeKey, "1"));
}

engine::Routine PlatformSdkManager::SendInland(std::string url, std::string storeKey, std::string stored) {
    // Taken before the URL is moved into the request; afterwards the string could no longer be
    // relied on.
    const std::string endpoint = Endpoint(url);
    auto req = engine::WebRequest::Get(std::move(url));
    req->Send();
    co_await req;
    if (Failed(*req)) engine::LogDebug("--------->Inland Post Info error " + endpoint);
    engine::Settings::SetString(storeKey, stored);
}

void PlatformSdkManager::OnPaySuccess(const std::string& json) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__OnPaySuccess_String_Void__Delegate", this, json);
    engine::WebForm form;
    std::string uid, sid, money, coin, payType;
    // Bad text gives a discarded value instead of an exception, and is_object() is false for it.
    auto j = nlohmann::json::parse(json, nullptr, false);
    auto text = [&](const char* key) -> std::string {
        if (!j.is_object() || !j.contains(key)) return {};
        const auto& v = j[key];
        // The SDK may send a field as text or as a number; "6" and 6 both end up as the text 6,
        // and a missing key as empty text.
        return v.is_string() ? v.get<std::string>() : v.dump();
    };
    if (j.is_object()) {
        uid = text("uid");
        sid = text("sid");
        money = text("money");
        long long m = 0;
        try {
            // stoll throws on empty or non-numeric text and on a value out of range; the amount
            // then counts as 0. It stops at the first character that is no digit, so "6.9" is read
            // as 6.
            m = std::stoll(money);
        } catch (...) {
            m = 0;
        }
        // Ten coins per unit of money: "6" gives "60". The money field itself goes out as it was
        // received.
        coin = std::to_string(m * 10);
        payType = text("payType");
        form.AddField("uid", uid);
        form.AddField("sid", sid);
        form.AddField("money", money);
        form.AddField("coin", coin);
        form.AddField("payType", payType);
        form.AddField("receipt", text("receipt"));
    } else {
        engine::LogError("OnPaySuccess: the payment result is not JSON");
    }
    if (PayCallBack_url.empty()) {
        engine::LogError("OnPaySuccess: no payment callback URL");
        return;
    }
    // The summary is for the log and leaves out the receipt, which travels in the form alone.
    StartCoroutine(SendPayment(PayCallBack_url, std::move(form), fmt::format("{},{},{},{},{}", uid, sid, money, coin, payType)));
}

engine::Routine PlatformSdkManager::SendPayment(std::string url, engine::WebForm form, std::string summary) {
    auto req = engine::WebRequest::Post(std::move(url), form);
    req->Send();
    co_await req;
    req->Dispose();
    engine::LogDebug("=========payInfo:" + summary);
}

void PlatformSdkManager::PayCallBack(const std::string& url) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__PayCallBack_String_Void__Delegate", this, url);
    // An empty message keeps the earlier address; otherwise the SDK's address replaces the one
    // from the scene or the settings for later payments.
    if (!url.empty()) PayCallBack_url = url;
    engine::LogDebug("=========PayCallBack_url:" + Endpoint(PayCallBack_url));
}

void PlatformSdkManager::OnMemoryWarning() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__OnMemoryWarning_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // Cleans up at most once in 3 seconds: after one at 10.0, a warning at 12.5 is ignored and one
    // at 13.5 is accepted.
    if (!(now - time > 3.0f)) return;
    // Returns without touching time, so a warning refused during loading does not delay the next
    // one.
    if (links().loadingBusy && links().loadingBusy()) return;
    engine::LogDebug("内存不足");
    time = now;
    if (links().releaseMapCache) links().releaseMapCache();
}

void PlatformSdkManager::SDKEventPoint(const std::string& eventName, const std::string& eventKey,
                                       const std::string& eventValue) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__SDKEventPoint_String_String_String_Void__Delegate", nullptr, eventName,
                     eventKey, eventValue);
    engine::LogInfo(fmt::format("[SDK Point]-----> eventName:{0} eventKey:{1} eventValue:{2}", eventName, eventKey, eventValue));
}

void PlatformSdkManager::SendPlayerInfoPoint_Forvexo(const std::string& eventName, const std::string& key,
                                                     const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__SendPlayerInfoPoint_Forvexo_String_String_String_Void__Delegate",
                     this, eventName, key, value);
    nlohmann::ordered_json j;
    j["eventName"] = eventName;
    j["key"] = key;
    j["value"] = value;
    // The replace handler puts a substitution character where the text is not valid UTF-8; the
    // default handler would throw.
    if (connector_) connector_->UpdateRoleInfo_Forvexo(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// ---- account

void PlatformSdkManager::LogOutCallBack() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__LogOutCallBack_Void__Delegate", this);
    if (!connector_) return;
    // The SDK reports that the logout has happened, so the stored login state is cleared here and
    // no request goes back to it.
    connector_->OnLogout();
}

void PlatformSdkManager::OnClickUserCenter() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__OnClickUserCenter_Void__Delegate", this);
    if (connector_) connector_->OnClickUserCenter();
}

void PlatformSdkManager::OnClickLogout() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__OnClickLogout_Void__Delegate", this);
    // This asks the SDK to log out. The token and login result stay until its LogOutCallBack
    // message arrives.
    if (connector_) connector_->Logout();
}

void PlatformSdkManager::ShowSDKToolBar() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__ShowSDKToolBar_Void__Delegate", this);
    if (connector_) connector_->ShowSDKToolBar();
}

void PlatformSdkManager::SwitchAccount(const std::string& paramNoti) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__SwitchAccount_String_Void__Delegate", this, paramNoti);
    // The link takes no argument, so the account change itself is left to the code that set it.
    if (links().sdkChangeAccount) links().sdkChangeAccount();
}

void PlatformSdkManager::CheckServerCanLogin(const std::string& jsonData) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__CheckServerCanLogin_String_Void__Delegate", this, jsonData);
    // The text is passed on unparsed; whoever sets the link has to deal with malformed JSON.
    if (links().enterServer) links().enterServer(jsonData);
}
