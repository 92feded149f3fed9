#pragma once
// What the login-road tests share: a temporary data folder, the login service with the test
// account and one server entry pointing at the game-server stand-in, and the client's command
// line along the road (scene UpdateStep, virtual clock, the test CA, the stand-in's login URL).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/login/LoginServiceStandIn.h"

namespace e2e {

namespace fs = std::filesystem;

inline std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

template <class Base = ::testing::Test>
class ClientRunFixture : public Base {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/corv_e2e_login_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        login = std::make_unique<peers::LoginServiceStandIn>(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
        login->AddAccount({"player01", "pw-123456", 1, 0, {1}});
        login->SetServers(nlohmann::json::array(
            {peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", game.port())}));
    }
    void TearDown() override { fs::remove_all(tmp); }

    // The client along the road with the named script of scripts/; extra options after it.
    std::string ClientCommand(const std::string& script, const std::string& extra = {}) const {
        return Quoted(CORV_GAME_CLIENT) + " --data " + Quoted(tmp / "data") + " --package " + Quoted(CORV_PACKAGE_DIR) +
               " --scene UpdateStep --virtual-time --ca-file " + Quoted(CORV_LOGIN_CA_FILE) + " --login-url " +
               login->Url("/login") + " --input " + Quoted(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / script) + " " +
               extra;
    }

    fs::path tmp;
    peers::GameServerStandIn game;
    std::unique_ptr<peers::LoginServiceStandIn> login;
};

}  // namespace e2e
