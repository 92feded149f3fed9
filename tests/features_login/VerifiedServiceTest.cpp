// The real-name form over the engine's own web requests against the https stand-in: the
// pending answers, the confirmation, the record, the close; the name and number in the
// service's query only, never in the log.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebSettings.h"
#include "features/login/Pad_VerifiedPanelTool.h"
#include "peers/login/LoginServiceStandIn.h"
#include "uikit/UILabel.h"

namespace {

namespace fs = std::filesystem;

TEST(VerifiedService, PendingTwiceThenConfirmedAndRecordedOverHttps) {
    engine::testing::RuntimeFixture rt;
    const fs::path data = fs::temp_directory_path() / ("corv_verified_service_" + std::to_string(::getpid()));
    fs::create_directories(data);
    engine::paths::SetDataFolder(data);
    engine::Settings::Reload();
    engine::web::SetCaFile(CORV_LOGIN_CA_FILE);
    engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::web::PollAll(); });
    peers::LoginServiceStandIn service(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
    service.SetIdentityChecks(2, "1");
    engine::Settings::SetString(VerifiedForm::kCheckHostKey, "https://127.0.0.1:" + std::to_string(service.port()));
    engine::Settings::SetString(VerifiedForm::kSiteIdKey, "site7");
    engine::Settings::SetString(VerifiedForm::kRecordUrlKey, service.Url("/record?r="));
    engine::Settings::SetString("LoginName", "player01");

    auto root = engine::GameObject::Create("ToolVerifiedPanel");
    auto* panel = root->AddComponent<Pad_VerifiedPanelTool>().get();
    auto tips = engine::GameObject::Create("tips");
    auto label = tips->AddComponent<UILabel>();
    panel->tips = tips;
    engine::LogCapture log;
    panel->cardname = "张三";
    panel->cardid = "11010519491231002X";
    panel->openFcmReg();
    // Two retries 3 s apart, then the record and the 4 s close; the service answers on its own
    // thread, so the wait is bounded by the wall clock (seconds).
    engine::Runtime::PumpUntil([&] { return !root->activeSelf(); }, 30);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(label->text(), "认证成功");
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].path, "/soap/index.php");
        EXPECT_EQ(requests[i].Field("XM"), "张三");
        EXPECT_EQ(requests[i].Field("GMSFHM"), "11010519491231002X");
        EXPECT_EQ(requests[i].Field("FSD"), "site7");
    }
    EXPECT_EQ(requests[3].path, "/record");
    EXPECT_EQ(requests[3].Field("username"), "player01");
    EXPECT_EQ(requests[3].Field("agent"), "ngame");
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find("张三"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("%E5%BC%A0"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("11010519491231002X"), std::string::npos) << line.message;
    }
    engine::DestroyImmediate(root);
    engine::DestroyImmediate(tips);
    engine::web::SetCaFile({});
    engine::Settings::Reload();
    fs::remove_all(data);
}

}  // namespace
