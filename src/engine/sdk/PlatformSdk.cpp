/*
 * Answers the activity methods that the game calls by name through the bridge, and sends
 * configured outcomes back as messages to a receiver object. The constructor ties the method names
 * and argument counts to handlers. A handler's return value goes straight back to the caller,
 * while the result of a login, logout or payment travels separately, through DriveCallback into
 * the bridge. Handlers read config_ when they are called, so a change to it affects the next
 * request.
 */
#include "engine/sdk/PlatformSdk.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Device.h"

namespace engine::sdk {
namespace {

using Args = std::span<const std::string>;

// Activity methods that only need recording, with their argument counts.
constexpr std::array<std::pair<std::string_view, std::size_t>, 12> kRecordedOnly{{
    {"OnClickUserCenter", 0},
    {"ShowSDKLogout", 0},
    {"GetLoginInfor", 0},
    {"NoLockScreen", 0},
    {"OpenPropStore", 0},
    {"OpenInfiniteResourceStore", 0},
    {"CreateRole", 1},
    {"SDKEventPoint", 1},
    {"InitRoleInfor", 4},
    {"NotificationMessageBySeconds", 4},
    {"NotificationMessageByDate", 5},
    {"NotificationMessageByWeek", 6},
}};

// Flat JSON: one object, every value a string.
std::string Flat(std::initializer_list<std::pair<const char*, std::string>> fields) {
    // The ordered kind keeps the members as the caller listed them; plain json would sort them by
    // name.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : fields) j[k] = v;
    // With the replace handler, bytes that are not UTF-8 become U+FFFD; the default handler would
    // throw from dump.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A missing key gives "". A value that is not a string gives its JSON spelling, so a price of 6
// becomes "6" and null becomes "null".
std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

PlatformSdk& PlatformSdk::Instance() {
    static PlatformSdk sdk(JavaBridge::Shared());
    return sdk;
}

PlatformSdk::PlatformSdk(JavaBridge& bridge) : bridge_(bridge) {
    // The handlers capture this object, so it has to outlive the bridge's use of them.
    bridge_.RegisterMethod("Init", 0, [this](Args) { return Init(); });
    bridge_.RegisterMethod("Login", 0, [this](Args) { return Login(); });
    bridge_.RegisterMethod("Logout", 0, [this](Args) { return Logout(); });
    bridge_.RegisterMethod("QuitGame", 0, [this](Args) { return QuitGame(); });
    bridge_.RegisterMethod("ExchangeGoods", 1, [this](Args a) { return ExchangeGoods(a[0]); });
    bridge_.RegisterMethod("UpdateRoleInfo", 1, [this](Args a) { return UpdateRoleInfo(a[0]); });
    bridge_.RegisterMethod("getPhoneNumber", 0, [this](Args) { return config_.phoneNumber; });
    bridge_.RegisterMethod("GetIsPaying", 0,
                           [this](Args) { return std::string(config_.isPaying ? "True" : "False"); });
    bridge_.RegisterMethod("StopAlarmById", 1, [](Args) { return std::string(); });
    for (auto& [name, count] : kRecordedOnly) {
        bridge_.RegisterMethod(name, count, [](Args) { return std::string(); });
    }
}

void PlatformSdk::Reset() {
    config_ = PlatformSdkConfig{};
    initialised_ = false;
    loggedIn_ = false;
    receipts_ = 0;
    roleReports_.clear();
}

// The time is taken at the call and cut to whole seconds: 1999 ms gives "1".
std::string PlatformSdk::LoginResultJson() const {
    const SdkAccount& a = config_.account;
    return Flat({{"uid", a.uid},
                 {"token", a.token},
                 {"channelid", a.channelid},
                 {"timestamp", std::to_string(Time().WallUtcMillis() / 1000)},
                 {"type", a.type},
                 {"channel", a.channel},
                 {"childergameid", a.childergameid},
                 {"Appid", a.appid}});
}

void PlatformSdk::DriveCallback(std::string_view method, std::string_view payload) {
    bridge_.SendMessage(config_.receiverObject, method, payload);
}

std::string PlatformSdk::Init() {
    initialised_ = true;
    return {};
}

std::string PlatformSdk::Login() {
    // A login before Init is logged but still answered by the configured outcome.
    if (!initialised_) LogWarning("sdk: login before Init");
    switch (config_.login) {
        case SdkOutcome::Succeed:
            loggedIn_ = true;
            DriveCallback("OnLoginSuccess", LoginResultJson());
            break;
        case SdkOutcome::Fail: DriveCallback("OnLoginFail", Flat({{"code", "-1"}, {"msg", "login failed"}})); break;
        case SdkOutcome::Cancel: DriveCallback("OnLoginCancel", Flat({{"code", "-2"}, {"msg", "login cancelled"}})); break;
        case SdkOutcome::Silent: break;
    }
    return {};
}

std::string PlatformSdk::Logout() {
    loggedIn_ = false;
    DriveCallback("LogOutCallBack");
    return {};
}

std::string PlatformSdk::QuitGame() {
    Device::Quit();
    return {};
}

std::string PlatformSdk::ExchangeGoods(const std::string& json) {
    // Silent is tested before parsing, so even a malformed request gets no callback.
    if (config_.pay == SdkOutcome::Silent) return {};
    // With exceptions off, bad JSON gives a discarded value, which is not an object; it is refused
    // below just as an array would be, even when the outcome is Succeed.
    auto req = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!req.is_object()) {
        LogError("sdk: payment request is not a JSON object");
        DriveCallback("OnPayFail", "invalid payment request");
        return {};
    }
    switch (config_.pay) {
        case SdkOutcome::Succeed:
            // The counter rises before use, so the first receipt after construction or Reset ends
            // in 1.
            DriveCallback("OnPaySuccess", Flat({{"uid", Text(req, "uid")},
                                                {"sid", Text(req, "ServerID")},
                                                {"money", Text(req, "price")},
                                                {"payType", "corv"},
                                                {"receipt", "corv-receipt-" + std::to_string(++receipts_)}}));
            break;
        case SdkOutcome::Fail: DriveCallback("OnPayFail", "payment failed"); break;
        case SdkOutcome::Cancel: DriveCallback("OnPayFail", "payment cancelled"); break;
        case SdkOutcome::Silent: break;
    }
    return {};
}

std::string PlatformSdk::UpdateRoleInfo(const std::string& json) {
    // The text is kept as received, without parsing.
    roleReports_.push_back(json);
    return {};
}

}  // namespace engine::sdk
