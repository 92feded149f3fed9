// Fuzz target: any bytes as the login service's reply. It is read as the login road reads a
// reply (a JSON object without "error"), built into the server tables and the login's account
// facts, and the server list is then read the way the server page and the entry choose a
// server: by type, by number, by name.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "session/LoginSession.h"

namespace {

// The login session alone: the reply's reading is all its own; the logins and the entry that
// the system manager adds are not reached from here.
class Session : public LoginSession {
public:
    engine::Routine _DoLogin() override { co_return; }
    engine::Routine _SDKDoLogin(std::string) override { co_return; }
    void SDKDoLogin() override {}
    void DoJoinGameEx() override {}
    void DoJoinGame() override {}
    void SendPlayerInfoPoint(int32_t, uint32_t, int32_t, const std::string&, const std::string&) override {}
    void RefreshDailyData(const Com::Message::PlayerDailyDataMsg&, bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Refusals of bad replies are expected here by the thousand: nothing goes to stderr.
    static const bool quiet = [] {
        engine::SetStderrLevel(engine::LogLevel(int(engine::LogLevel::Error) + 1));
        return true;
    }();
    (void)quiet;
    // One runtime for the whole run, an object rather than a pointer nobody reads, so the leak
    // checker sees it live; it goes before the engine state it made.
    static engine::testing::RuntimeFixture rt;
    (void)rt;
    const std::string body(reinterpret_cast<const char*>(data), size);
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object() || reply.contains("error")) return 0;

    // A fresh session per reply: the latest opening time it keeps is never reset.
    auto go = engine::GameObject::Create("SystemRoot");
    Session* session = go->AddComponent<Session>().get();
    if (session->BuildServerTables(reply)) {
        session->ReadAccountFacts(reply);
        (void)LoginSession::GetServerByType("LastServer");
        (void)LoginSession::GetServerData();
        for (const int32_t no : LoginSession::RecList.Keys()) {
            (void)LoginSession::GetServerData(no);
            (void)LoginSession::GetServerName(no);
        }
        for (const auto& [order, group] : LoginSession::serverList)
            for (const auto& entry : group) (void)entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    LoginSession::serverData = nlohmann::json::object();
    return 0;
}
