#pragma once
// One question to the chat-content check service: the twelve-field form with its MD5 signature,
// posted when made, and the reading of the verdict. Both check routines (channel and private
// lines) run one of these and then decide. The service's base address and signing key are
// settings (ChatCheck_url, ChatCheck_key) with no built-in values; neither the key nor the
// signature ever reaches the log. Like the check routines it serves, nothing here has a patch
// slot: a script must not be able to change what the service is asked or what its verdict is.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/web/WebForm.h"

namespace engine {
class WebRequest;
}

class ChatCheckRequest {
public:
    static constexpr std::string_view kUrlSetting = "ChatCheck_url";
    static constexpr std::string_view kKeySetting = "ChatCheck_key";
    static constexpr std::string_view kPath = "checkChatV2.php";
    static constexpr std::string_view kGameKey = "qplt";
    static constexpr std::string_view kOperator = "vexoguonei";
    static constexpr size_t kKeyLength = 28;
    // The channel number of a private line.
    static constexpr int32_t kPrivateChannel = 99;
    // How long a line is held back for its verdict, in real seconds.
    static constexpr float kWaitSeconds = 3.0f;

    // The outcome of a request: a verdict of the service, or none (the wait ran out, or the
    // request failed).
    enum class Verdict { Pass, Refuse, TimedOut, Failed };
    // Why no request was made: no usable service is set up (address or key missing or unfit),
    // or this line's request could not be built (the device's host address is unknown).
    enum class NoRequest { Unconfigured, Unbuilt };

    // Who the line goes to: empty for a channel line, the friend's account and role name for a
    // private one.
    struct Target {
        std::string username;
        std::string actor;
    };

    // Builds the form for this line (host address resolved now) and posts it. Nothing, with the
    // reason in why and its kind in fault, when the service cannot be asked: no https base
    // address, no valid key (Unconfigured), no host address (Unbuilt).
    static std::unique_ptr<ChatCheckRequest> Start(const std::string& line, int32_t channel, const Target& to,
                                                   std::string& why, NoRequest& fault);
    // Logs why a line got no request (routine: the log's prefix). True when the line is to go
    // out unjudged, as it does while no service is set up; false when it is to be dropped.
    static bool SendWithoutRequest(std::string_view routine, NoRequest fault, const std::string& why);
    ~ChatCheckRequest();
    ChatCheckRequest(const ChatCheckRequest&) = delete;
    ChatCheckRequest& operator=(const ChatCheckRequest&) = delete;

    // True while the answer is still awaited and the wait has not run out.
    bool Waiting() const;
    // The verdict once the wait is over: TimedOut for a request still running (why: the time-out),
    // Failed for one that failed (why: the error text or HTTP status); otherwise the body read as
    // an integer, non-zero passes.
    Verdict Decide(std::string& why) const;

    // Every UTF-8 byte but A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex).
    static std::string PercentEncode(std::string_view text);
    // The body as a decimal integer (surrounding white space allowed); 0 when it is none.
    static int64_t ReadVerdict(std::string_view body);
    // The signature's input: game key, sid, user name, friend's user name, channel, address,
    // time and the signing key, joined without separators.
    static std::string SignInput(int32_t sid, const std::string& username, const std::string& toUsername,
                                 int32_t channel, const std::string& address, int32_t time, const std::string& key);
    // The form's fields 1 to 12 in order; sign is the MD5 of SignInput.
    static engine::WebForm BuildForm(int32_t sid, const std::string& username, const std::string& actor,
                                     const Target& to, const std::string& line, int32_t channel,
                                     const std::string& address, int32_t time, const std::string& sign);

    const engine::WebForm& form() const { return form_; }

private:
    ChatCheckRequest() = default;

    engine::WebForm form_;
    std::string address_;
    int32_t time_ = 0;
    std::string sign_;
    std::shared_ptr<engine::WebRequest> request_;
    float startTime_ = 0;
};
