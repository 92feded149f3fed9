/*
 * Checks a typed name and ID-card number with an identity service and, once confirmed, reports the
 * result to a record service. TypedText collects the input, StartCheck starts confirmReg, and
 * SendVerifiedInfoToServer follows an answer of 1. While the answer is 0, confirmReg sets SendTime
 * and Tick starts it again when that runs out, so a derived class must call Tick each frame. Both
 * coroutines fetch through a replaceable transport and take their addresses from settings that
 * must be https.
 */
#include "features/login/VerifiedForm.h"

#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"

CORV_TYPE(VerifiedForm, engine::Behaviour, Field("tips", &VerifiedForm::tips));

namespace {

class WebFetch : public VerifiedFetch {
public:
    explicit WebFetch(std::shared_ptr<engine::WebRequest> r) : req_(std::move(r)) {}
    ~WebFetch() override {
        // Disposing here ties the request to the last VerifiedFetch reference, which is why the
        // coroutines copy the text out before they reset theirs.
        if (req_) req_->Dispose();
    }
    bool isDone() const override {
        CORV_HOTFIX_HOOK(bool, "__WebFetch__isDone_Boolean__Delegate", this);
        return req_->isDone();
    }
    std::string error() const override {
        CORV_HOTFIX_HOOK(std::string, "__WebFetch__error_String__Delegate", this);
        return req_->error();
    }
    std::string text() const override {
        CORV_HOTFIX_HOOK(std::string, "__WebFetch__text_String__Delegate", this);
        return req_->text();
    }

private:
    std::shared_ptr<engine::WebRequest> req_;
};

class WebTransport : public VerifiedTransport {
public:
    std::shared_ptr<VerifiedFetch> Get(const std::string& url) override {
        CORV_HOTFIX_HOOK(std::shared_ptr<VerifiedFetch>, "__WebTransport__Get_String_Object__Delegate", this, url);
        auto req = engine::WebRequest::Get(url);
        // Set before Send, since the query holds the name and ID-card number and must not reach
        // the log.
        req->HideQueryInLog();
        return std::make_shared<WebFetch>(req->Send());
    }
};

struct Reply {
    bool readable = false;
    nlohmann::json json;
};

// The reply's object, or unreadable (not JSON, empty, or no object).
Reply Read(const std::string& text) {
    Reply r;
    // The false turns exceptions off: bad input gives a discarded value instead of a throw. The
    // empty body of a failed request ends here too and counts as unreadable.
    r.json = nlohmann::json::parse(text, nullptr, false);
    r.readable = !r.json.is_discarded() && r.json.is_object();
    return r;
}

// A number, or a text holding one; 0 otherwise.
int IntOf(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        int out = 0;
        // The number must fill the whole text: "1" gives 1, while "1x", " 1" and an empty text
        // give 0.
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec == std::errc() && end == s.data() + s.size()) return out;
    }
    return 0;
}

std::string TextOf(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    return {};
}

}  // namespace

VerifiedForm::VerifiedForm() = default;
VerifiedForm::~VerifiedForm() = default;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: a
// two-character Chinese name takes six bytes and counts as 2, which keeps confirmReg's length
// limits in characters.
size_t VerifiedForm::CharCount(const std::string& text) {
    CORV_HOTFIX_HOOK(size_t, "__VerifiedForm__CharCount_String_Int32__Delegate", nullptr, text);
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Escapes just the bytes from 128 up, as lower-case hex: the UTF-8 bytes C3 A9 become %c3%a9,
// while a space or & passes unchanged. The requests below do not use it; they escape through
// WebForm.
std::string VerifiedForm::UrlEncode(const std::string& url) {
    CORV_HOTFIX_HOOK(std::string, "__VerifiedForm__UrlEncode_String_String__Delegate", nullptr, url);
    std::string out;
    out.reserve(url.size());
    for (unsigned char c : url) {
        if (c < 128) {
            out += char(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02x", c);
            out += buf;
        }
    }
    return out;
}

std::string VerifiedForm::SecureSetting(const char* key) {
    CORV_HOTFIX_HOOK(std::string, "__VerifiedForm__SecureSetting_String_String__Delegate", nullptr, key);
    std::string v = engine::Settings::GetString(key);
    if (v.empty()) {
        engine::LogErrorF("real-name check: the setting {} is not set", key);
        return {};
    }
    // Searching back from position 0 tests the prefix alone. Callers treat the empty result as a
    // stop, so no request is made.
    if (v.rfind("https://", 0) != 0) {
        // The name and the ID-card number never leave the device in clear.
        engine::LogErrorF("real-name check: the setting {} is not an https:// address; refused", key);
        return {};
    }
    return v;
}

std::shared_ptr<VerifiedFetch> VerifiedForm::Fetch(const std::string& url) {
    CORV_HOTFIX_HOOK(std::shared_ptr<VerifiedFetch>, "__VerifiedForm__Fetch_String_Object__Delegate", this, url);
    // A transport set beforehand is kept; the web one is made only on the first fetch without it.
    if (!transport) transport = std::make_shared<WebTransport>();
    return transport->Get(url);
}

void VerifiedForm::TypedText() {
    CORV_HOTFIX_HOOK(void, "__VerifiedForm__TypedText_Void__Delegate", this);
    UIInput* in = UIInput::current;
    if (!in) return;
    // The field is told apart by its object's name, so renaming Name or IDCardNum in the layout
    // would stop the text from being stored.
    const std::string& name = in->gameObject()->name();
    if (name == "Name") cardname = in->value();
    else if (name == "IDCardNum") cardid = in->value();
}

void VerifiedForm::StartCheck() {
    CORV_HOTFIX_HOOK(void, "__VerifiedForm__StartCheck_Void__Delegate", this);
    StartCoroutine(confirmReg());
}

void VerifiedForm::Tip(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__VerifiedForm__Tip_String_Void__Delegate", this, str);
    // An empty text leaves a tip already on display and its remaining time untouched.
    if (str.empty()) return;
    tipsRemain = kTipSeconds;
    if (!tips) return;
    tips->SetActive(true);
    if (auto label = tips->GetComponentInChildren<UILabel>(true)) label->SetText(str);
}

void VerifiedForm::HideSelf() {
    CORV_HOTFIX_HOOK(void, "__VerifiedForm__HideSelf_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void VerifiedForm::Tick() {
    CORV_HOTFIX_HOOK(void, "__VerifiedForm__Tick_Void__Delegate", this);
    const float dt = engine::Time().deltaTime();
    if (tipsRemain > 0) {
        tipsRemain -= dt;
        if (tipsRemain < 0) {
            if (tips) tips->SetActive(false);
            tipsRemain = 0;
        }
    }
    if (SendTime > 0) {
        SendTime -= dt;
        if (SendTime < 0) {
            // Cleared first: an answer that comes at once sets the next wait itself.
            SendTime = 0;
            StartCoroutine(confirmReg());
        }
    }
}

engine::Routine VerifiedForm::confirmReg() {
    const size_t nameChars = CharCount(cardname);
    if (nameChars < 2 || nameChars > 6) {
        Tip(common::GameTexts::Language("verified", "cardnamelimit"));
        co_return;
    }
    if (cardid.size() != 15 && cardid.size() != 18) {
        Tip(common::GameTexts::Language("verified", "cardidlimit"));
        co_return;
    }
    const std::string host = SecureSetting(kCheckHostKey);
    const std::string site = engine::Settings::GetString(kSiteIdKey);
    if (host.empty()) co_return;
    if (site.empty()) {
        engine::LogErrorF("real-name check: the setting {} is not set", kSiteIdKey);
        co_return;
    }
    engine::WebForm query;
    query.AddField("FSD", site);
    query.AddField("GMSFHM", cardid);
    query.AddField("XM", cardname);
    std::shared_ptr<VerifiedFetch> req = Fetch(host + "/soap/index.php?" + query.UrlEncoded());
    while (!req->isDone()) co_await engine::NextFrame{};
    if (!req->error().empty()) {
        // The error names no query; the request itself logs the address without it.
        engine::LogWarning("real-name check: the identity service did not answer");
        co_await engine::NextFrame{};
    }
    const std::string body = req->error().empty() ? req->text() : std::string();
    req.reset();
    // Times counts answers of 0 across runs of this coroutine; giving up, an unreadable reply and
    // a success each set it back to 0 for the next attempt.
    if (Times > kMaxPending) {
        Tip("认证失败，请重试");
        Times = 0;
        co_return;
    }
    const Reply reply = Read(body);
    if (!reply.readable) {
        engine::LogError("real-name check: the identity service's reply is unreadable");
        Tip("服务端异常");
        Times = 0;
        SendTime = 0;
        co_return;
    }
    const auto res = reply.json.find("res");
    // A missing or unusable res reads as 0 and is handled as still pending, so the check is
    // repeated after kRetrySeconds.
    const int value = res == reply.json.end() ? 0 : IntOf(*res);
    if (value == 0) {
        Tip("正在认证");
        SendTime = kRetrySeconds;
        ++Times;
    } else if (value == 1) {
        Times = 0;
        SendTime = 0;
        StartCoroutine(SendVerifiedInfoToServer());
    }
}

engine::Routine VerifiedForm::SendVerifiedInfoToServer() {
    const std::string base = SecureSetting(kRecordUrlKey);
    if (base.empty()) co_return;
    const std::string agent = LoginSession::SDKCID.empty() ? std::string("ngame") : LoginSession::SDKCID;
    // Escaping keeps an & or = in the login name or agent from starting a new parameter.
    const std::string url = base + "1&username=" +
                            engine::WebForm::Escape(engine::Settings::GetString(LoginSession::kLoginNameKey)) +
                            "&agent=" + engine::WebForm::Escape(agent);
    std::shared_ptr<VerifiedFetch> req = Fetch(url);
    while (!req->isDone()) co_await engine::NextFrame{};
    if (!req->error().empty()) {
        engine::LogWarning("real-name record: the record service did not answer");
        co_await engine::NextFrame{};
    }
    const std::string body = req->error().empty() ? req->text() : std::string();
    req.reset();
    const Reply reply = Read(body);
    if (!reply.readable) {
        engine::LogError("real-name record: the record service's reply is unreadable");
        Tip("服务端异常");
        Times = 0;
        SendTime = 0;
        co_return;
    }
    const auto dbset = reply.json.find("dbset");
    // TextOf lets the number 1 and the text "1" compare alike. Without dbset the state is empty
    // and none of the branches below matches.
    const std::string state = dbset == reply.json.end() ? std::string() : TextOf(*dbset);
    if (state == "0") {
        Tip(common::GameTexts::Language("verified", "servererror"));
    } else if (state == "1" || state == "2") {
        Tip(state == "1" ? "认证成功" : "已经认证");
        // The delay leaves the tip readable before the form hides. The method is found by name, so
        // a derived class has to register DelayClosePanel.
        Invoke("DelayClosePanel", kCloseDelay);
    }
}
