/*
 * Asks a web service whether one chat line may be sent and turns its answer into a verdict. Start
 * reads the address and key from the settings, signs the line's data, builds the form, posts it
 * and notes the time; the caller then polls Waiting and, once that is false, calls Decide. When
 * Start gives no request, its reason and fault kind go to SendWithoutRequest, which says whether
 * the line goes out anyway. Address, time and signature are kept in the object, and destroying it
 * disposes of the request.
 */
#include "features/social/ChatCheckRequest.h"

#include <cctype>
#include <charconv>

#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/web/WebRequest.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "session/LoginSession.h"
#include "world/entity/PlayerManager.h"

namespace {

bool PrintableAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

// The service's address from its setting: an https base with the script's name appended.
std::optional<std::string> ServiceUrl(std::string& why) {
    std::string base = engine::Settings::GetString(ChatCheckRequest::kUrlSetting);
    if (base.empty()) {
        why = "the check service's address is not set";
        return std::nullopt;
    }
    // rfind from position 0 can match only at the start, so this is a prefix test. It is
    // case-sensitive: an upper-case scheme is refused.
    if (base.rfind("https://", 0) != 0) {
        why = "the check service's address is not https";
        return std::nullopt;
    }
    // The base is known to be non-empty here, so back() is valid. A base with or without its final
    // slash gives the same URL.
    if (base.back() != '/') base += '/';
    return base + std::string(ChatCheckRequest::kPath);
}

}  // namespace

std::string ChatCheckRequest::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Bytes are taken as unsigned char, so isalnum gets a valid argument and the shift gives an
    // index from 0 to 15. Byte 0xE4 becomes %E4: index 14 gives E, index 4 gives 4.
    for (unsigned char c : text) {
        // The bound keeps out bytes above 0x7F that the current locale might count as letters.
        if (std::isalnum(c) && c < 0x80) {
            out += char(c);
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

int64_t ChatCheckRequest::ReadVerdict(std::string_view body) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!body.empty() && space(body.front())) body.remove_prefix(1);
    while (!body.empty() && space(body.back())) body.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus sign, so a leading plus is removed first.
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    int32_t value = 0;  // an integer of the service's kind: one out of range is no integer
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // The whole body must be consumed. "1 ok" stops at the space and gives 0, and "3000000000"
    // does not fit 32 bits and also gives 0, which Decide reads as a refusal.
    if (body.empty() || ec != std::errc() || end != body.data() + body.size()) return 0;
    return value;
}

std::string ChatCheckRequest::SignInput(int32_t sid, const std::string& username, const std::string& toUsername,
                                        int32_t channel, const std::string& address, int32_t time,
                                        const std::string& key) {
    // The values go in raw, while BuildForm percent-encodes the user name, address and others.
    // Changing the order or adding a separator changes the digest.
    return std::string(kGameKey) + std::to_string(sid) + username + toUsername + std::to_string(channel) + address +
           std::to_string(time) + key;
}

engine::WebForm ChatCheckRequest::BuildForm(int32_t sid, const std::string& username, const std::string& actor,
                                            const Target& to, const std::string& line, int32_t channel,
                                            const std::string& address, int32_t time, const std::string& sign) {
    engine::WebForm form;
    form.AddField("game_key", PercentEncode(kGameKey));
    form.AddField("sid", std::to_string(sid));
    form.AddField("username", PercentEncode(username));
    form.AddField("actor", PercentEncode(actor));
    form.AddField("to_username", to.username);
    form.AddField("to_actor", to.actor);
    form.AddField("content", PercentEncode(line));
    form.AddField("channel", std::to_string(channel));
    form.AddField("ip", PercentEncode(address));
    form.AddField("time", std::to_string(time));
    form.AddField("sign", PercentEncode(sign));
    form.AddField("op", PercentEncode(kOperator));
    return form;
}

std::unique_ptr<ChatCheckRequest> ChatCheckRequest::Start(const std::string& line, int32_t channel, const Target& to,
                                                          std::string& why, NoRequest& fault) {
    // Set before the first check so that both the address and the key failures report
    // Unconfigured; only the missing host address changes it.
    fault = NoRequest::Unconfigured;
    const auto url = ServiceUrl(why);
    if (!url) return nullptr;
    const std::string key = engine::Settings::GetString(kKeySetting);
    // The key must be exactly 28 characters from 0x21 to 0x7E, so a stray space or line break in
    // the setting is caught here. The reason text never contains the key.
    if (key.size() != kKeyLength || !PrintableAscii(key)) {
        why = key.empty() ? "the check service's key is not set" : "the check service's key is malformed";
        return nullptr;
    }
    auto address = engine::Device::HostAddress();
    if (!address) {
        why = "the device's host address is unknown";
        fault = NoRequest::Unbuilt;
        return nullptr;
    }
    std::unique_ptr<ChatCheckRequest> check(new ChatCheckRequest());
    check->address_ = std::move(*address);
    // Address and time are read once and stored, because the signature and the form must carry the
    // same values.
    check->time_ = TimerManager::Main().GetServerSeconds();
    const RoleInfo* role = PlayerManager::characterInfo;
    const std::string actor = role ? role->name : std::string();
    // Through the shop data's digest, so that a script patching it also signs the checks.
    check->sign_ = Pad_ShoppingMallData::Md532(SignInput(LoginSession::sid, LoginSession::Username, to.username,
                                                         channel, check->address_, check->time_, key));
    check->form_ = BuildForm(LoginSession::sid, LoginSession::Username, actor, to, line, channel, check->address_,
                             check->time_, check->sign_);
    check->request_ = engine::WebRequest::Post(*url, check->form_);
    check->request_->Send();
    // The wait is measured on the real-time clock from just after the send, apart from the server
    // time that goes into the form.
    check->startTime_ = engine::Time().realtimeSinceStartup();
    return check;
}

bool ChatCheckRequest::SendWithoutRequest(std::string_view routine, NoRequest fault, const std::string& why) {
    if (fault == NoRequest::Unconfigured) {
        engine::LogWarningF("{}: {}; the line is sent unjudged", routine, why);
        return true;
    }
    engine::LogErrorF("{}: {}; the line is not sent", routine, why);
    return false;
}

ChatCheckRequest::~ChatCheckRequest() {
    // A request still running (the wait ran out) is stopped, not left to the service.
    if (request_) request_->Dispose();
}

bool ChatCheckRequest::Waiting() const {
    // request_ is used without a null test: the constructor is private, and Start returns an
    // object only after setting it.
    return !request_->isDone() && engine::Time().realtimeSinceStartup() - startTime_ < kWaitSeconds;
}

ChatCheckRequest::Verdict ChatCheckRequest::Decide(std::string& why) const {
    // Completion is tested again instead of the elapsed time, so an answer that arrives just as
    // the wait ends still counts. The text below repeats kWaitSeconds and has to change with it.
    if (!request_->isDone()) {
        why = "no verdict within 3 seconds";
        return Verdict::TimedOut;
    }
    if (!request_->error().empty() || request_->responseCode() >= 400) {
        why = request_->error().empty() ? "HTTP status " + std::to_string(request_->responseCode()) : request_->error();
        return Verdict::Failed;
    }
    // An empty or non-numeric body reads as 0 and refuses the line; a non-zero number passes,
    // negative ones included.
    return ReadVerdict(request_->text()) != 0 ? Verdict::Pass : Verdict::Refuse;
}
