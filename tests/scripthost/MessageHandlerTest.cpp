// A script server-message handler: the receive side only copies the payload (no runtime on
// that thread); the action on the main thread makes, builds and runs the script handler.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/web/WebRequest.h"
#include "hotfix/HFManager.h"
#include "net/MessageHandler.h"

namespace {

namespace fs = std::filesystem;

TEST(ScriptMessageHandler, BuiltOffTheMainThreadRunOnIt) {
    engine::testing::RuntimeFixture rt;
    char tmpl[] = "/tmp/corv_hfmsg_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    fs::path tmp = tmpl;
    fs::create_directories(tmp / "package" / "assetbundles_android" / "texture");
    engine::paths::SetDataFolder(tmp / "data");
    engine::paths::SetPackageFolder(tmp / "package");
    engine::Settings::DeleteAll();
    fs::copy_file(CORV_HF_TEST_FILE, tmp / "package" / "assetbundles_android" / "texture" / "hf.corvpak");
    engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] {
        engine::bundle::PollAll();
        engine::web::PollAll();
    });
    NetSocket::MessageHandler::ResetForTests();
    ILH::HFManager::ResetForTests();
    bool loaded = false;
    ILH::HFManager::AfterScripts = [&] { loaded = true; };
    auto* manager = engine::GameObject::Create("HFManager")->AddComponent<ILH::HFManager>().get();
    // The script file comes through a web request: waited for by the wall clock (seconds).
    ASSERT_TRUE(engine::Runtime::PumpUntil([&] { return loaded; }, 30));

    manager->Invoke("ScriptPingHandler", "Register", {});
    const std::uint8_t payload[] = {7, 8, 9};
    std::unique_ptr<NetSocket::IMessageHandler> handler;
    std::thread io([&] { handler = NetSocket::MessageHandler::Handler(payload, 64001); });
    io.join();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(manager->Invoke("ScriptPingHandler", "Seen", {})), "");
    // The log text is the script's own, from the object the action then runs on.
    EXPECT_EQ(handler->getMessageString(), "ping 64001/3");
    handler->action();
    EXPECT_EQ(std::any_cast<std::string>(manager->Invoke("ScriptPingHandler", "Seen", {})), "64001:3:7,");
    EXPECT_EQ(handler->getMessageString(), "ping 64001/3");

    // A script exception passes to the caller, from the text and from the action.
    manager->Invoke("ScriptThrowingHandler", "Register", {});
    std::unique_ptr<NetSocket::IMessageHandler> throwing, throwing2;
    std::thread io2([&] {
        throwing = NetSocket::MessageHandler::Handler(payload, 64002);
        throwing2 = NetSocket::MessageHandler::Handler(payload, 64002);
    });
    io2.join();
    ASSERT_NE(throwing, nullptr);
    ASSERT_NE(throwing2, nullptr);
    EXPECT_THROW(throwing->getMessageString(), std::exception);
    EXPECT_THROW(throwing2->action(), std::exception);

    ILH::HFManager::AfterScripts = nullptr;
    NetSocket::MessageHandler::ResetForTests();
    std::error_code ec;
    fs::remove_all(tmp, ec);
}

}  // namespace
