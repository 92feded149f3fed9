// Fuzz target: any bytes as both services' replies of the real-name form: the first line as
// the identity check's answer, the rest as the record service's, through the confirm button.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/login/Pad_VerifiedPanelTool.h"

namespace {

// A fetch that is done from the start and reports no error, so only its body varies between
// inputs.
struct Answer : VerifiedFetch {
    std::string body;
    bool isDone() const override { return true; }
    std::string error() const override { return {}; }
    std::string text() const override { return body; }
};

struct Service : VerifiedTransport {
    std::string check, record;
    std::shared_ptr<VerifiedFetch> Get(const std::string& url) override {
        auto a = std::make_shared<Answer>();
        // Any address without this path gets the record reply, so an unexpected URL does not fail
        // here.
        a->body = url.find("/soap/index.php") != std::string::npos ? check : record;
        return a;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        // One level above Error, so that errors about bad replies are not printed either.
        engine::SetStderrLevel(engine::LogLevel(int(engine::LogLevel::Error) + 1));
        // The .invalid domain is reserved and never resolves; the replies come from Service in any
        // case.
        engine::Settings::SetString(VerifiedForm::kCheckHostKey, "https://id.invalid");
        engine::Settings::SetString(VerifiedForm::kSiteIdKey, "site");
        engine::Settings::SetString(VerifiedForm::kRecordUrlKey, "https://rec.invalid/r?a=");
        return true;
    }();
    (void)quiet;
    // Built once and shared by all later inputs, so each input has to remove its own panel.
    static engine::testing::RuntimeFixture rt;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto service = std::make_shared<Service>();
    const size_t cut = bytes.find('\n');
    // "a\nb\nc" gives check "a" and record "b\nc"; without a newline cut is npos, so check takes
    // all the bytes and record stays empty.
    service->check = bytes.substr(0, cut);
    service->record = cut == std::string::npos ? std::string() : bytes.substr(cut + 1);
    auto go = engine::GameObject::Create("ToolVerifiedPanel");
    Pad_VerifiedPanelTool* panel = go->AddComponent<Pad_VerifiedPanelTool>().get();
    panel->transport = service;
    panel->cardname = "张三";
    panel->cardid = "11010519491231002X";
    panel->openFcmReg();
    rt.Frames(3);
    // Destroyed at once, so that no panel lives on into the next input's frames.
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    return 0;
}
