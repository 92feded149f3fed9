// A role whose model cannot load, in the built game_client: the role step shows it without a
// model and the enter button still takes it into the game. The package is a copy with that
// career's model bundle removed (or without one at all for a career the package lacks).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/role_records.pb.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;
namespace fs = std::filesystem;

constexpr int32_t kUserLogin = 1031, kUserLoginReply = 1032, kUserRequestData = 1038;

// The model resource of a base model id in the demo's model-show table ("" when no row).
std::string ModelResource(int id) {
    std::ifstream in(fs::path(CORV_E2E_LOGIN_DIR) / ".." / ".." / "assets" / "config" / "t_base_modelshow.csv");
    std::string line;
    const std::string key = std::to_string(id) + ",";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) {
            std::stringstream cells(line.substr(key.size()));
            std::string name;
            std::getline(cells, name, ',');
            return name;
        }
    return {};
}

struct Role {
    int career;
    int sex;
};

class RoleModelMissing : public e2e::ClientRunFixture<::testing::TestWithParam<Role>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        const Role role = GetParam();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        game.OnFrame(kUserLogin, [role](peers::GameServerStandIn& s, const Frame&) {
            Com::Message::S_USER_LOGIN_NEW reply;
            reply.set_userid(peers::LoginSession::kUserId);
            reply.set_connectionflag(3);
            auto* r = reply.add_rolelist();
            r->set_playerid(int32_t(peers::LoginSession::kPlayerId));
            r->set_name("无相");
            r->set_level(12);
            r->set_career(role.career);
            r->set_gender(role.sex);
            s.SendMessage(kUserLoginReply, reply);
        });
        package = tmp / "package";
        fs::copy(CORV_PACKAGE_DIR, package, fs::copy_options::recursive);
    }
    fs::path package;
};

TEST_P(RoleModelMissing, TheRoleEntersWithoutItsModel) {
    const Role role = GetParam();
    const int modelId = role.career * 4 + role.sex;
    const std::string resource = ModelResource(modelId);
    const fs::path bundle = package / "assetbundles_android" / "character" / (resource + ".prefab.corvpak");
    bool removed = false;
    if (!resource.empty()) removed = fs::remove(bundle);
    // Career 1 has its model in the package: its case is the one of a missing bundle.
    if (role.career == 1) ASSERT_TRUE(removed) << bundle;

    std::string out, err;
    ASSERT_EQ(RunClient("role_model_missing.txt", &out, &err, "--package " + e2e::Quoted(package)), 0)
        << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_NE(screens[0].find("preview model " + std::to_string(modelId) + " missing"), std::string::npos)
        << screens[0];
    // One error says why: the bundle that is not there, or the row that names no model.
    if (removed)
        EXPECT_NE(err.find("character/" + resource + ".prefab.corvpak is not a valid asset bundle."), std::string::npos)
            << err;
    else if (resource.empty())
        EXPECT_NE(err.find("model " + std::to_string(modelId) + ": no model-show row"), std::string::npos) << err;

    // Entered: the role's data is asked for.
    const std::vector<Frame> frames = game.Received();
    auto request = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == kUserRequestData; });
    ASSERT_NE(request, frames.end()) << err;
    Com::Message::C_USER_REQUEST_DATA_NEW msg;
    msg.ParseFromArray(request->payload.data(), int(request->payload.size()));
    EXPECT_EQ(msg.playerid(), peers::LoginSession::kPlayerId);
}

INSTANTIATE_TEST_SUITE_P(Careers, RoleModelMissing, ::testing::Values(Role{1, 0}, Role{2, 1}),
                         [](const ::testing::TestParamInfo<Role>& p) {
                             return "Career" + std::to_string(p.param.career) + "Sex" + std::to_string(p.param.sex);
                         });

}  // namespace
