#pragma once
// The real-name form shared by the login scene's panel and the tool panel of other screens: the
// typed legal name and ID-card number go to the identity-check service until it confirms them,
// then the verified account goes to the operator's record service. The name and the number
// travel only over https, are never logged (nor is the URL that carries them) and never stored.
// The services' addresses and the site identifier are deployment settings with no built-in value.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

// One GET request as the form sees it; the real one is the engine's web request.
class VerifiedFetch {
public:
    virtual ~VerifiedFetch() = default;
    virtual bool isDone() const = 0;
    // Empty when the request got an answer.
    virtual std::string error() const = 0;
    virtual std::string text() const = 0;
};

class VerifiedTransport {
public:
    virtual ~VerifiedTransport() = default;
    // Starts a GET of the URL (which carries personal data in its query).
    virtual std::shared_ptr<VerifiedFetch> Get(const std::string& url) = 0;
};

class VerifiedForm : public engine::Behaviour {
public:
    using GameObjectRef = engine::Ref<engine::GameObject>;

    // Settings-store keys of the deployment: the identity-check service's base (https://host[:port]),
    // its site identifier, and the record service's address up to its query text.
    static constexpr const char* kCheckHostKey = "Verified_check_url";
    static constexpr const char* kSiteIdKey = "Verified_FSD";
    static constexpr const char* kRecordUrlKey = "Verified_record_url";
    static constexpr float kTipSeconds = 3.0f;
    static constexpr float kRetrySeconds = 3.0f;
    static constexpr float kCloseDelay = 4.0f;
    static constexpr int kMaxPending = 50;

    VerifiedForm();
    ~VerifiedForm() override;

    GameObjectRef tips;
    std::string cardname;
    std::string cardid;
    int Times = 0;
    float SendTime = 0;
    float tipsRemain = 0;

    // Tests put a fake here; null means the engine's web requests.
    std::shared_ptr<VerifiedTransport> transport;

    engine::Routine confirmReg();
    engine::Routine SendVerifiedInfoToServer();
    // Every byte of 128 or more as %xx (lower-case), the others as they are.
    static std::string UrlEncode(const std::string& url);
    // Characters (code points) of a UTF-8 text.
    static size_t CharCount(const std::string& text);

protected:
    void TypedText();
    void StartCheck();
    void Tip(const std::string& str);
    void HideSelf();
    void Tick();

private:
    std::shared_ptr<VerifiedFetch> Fetch(const std::string& url);
    static std::string SecureSetting(const char* key);
};
