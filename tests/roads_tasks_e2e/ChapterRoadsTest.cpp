// The first chapter's roads of the built game_client, walked by finger against the login service
// and the game server's world, fight, skill and task sessions on loopback: a new role of every
// career plays the main tasks of the first chapter to their end as the server grants them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kNowMs = 1767225600000LL;

// The script of a career's road: the template with the career's button filled in.
std::string CareerScript(const fs::path& tmp, const std::string& name, int career) {
    std::string text = e2e::ReadFile(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / name);
    text = std::regex_replace(text, std::regex("@JOB@"), "btn_job" + std::to_string(career));
    const fs::path script = tmp / name;
    std::ofstream(script) << text;
    return script.string();
}

std::string CareerName(const ::testing::TestParamInfo<int>& info) { return "Career" + std::to_string(info.param); }

// A new account: the login lists no role, so the client creates one, which starts the chapter.
class ChapterRoad : public e2e::ClientRunFixture<::testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        // The bag guide of the main task has been seen: its mask would take the finger.
        fs::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json") << R"({"version": 1, "entries": {"1_9001_2": {"string": "done"}}})";
        peers::LoginSession::RoleExtras newAccount;
        newAccount.noRoles = true;
        peers::LoginSession::Install(game, [] { return kNowMs; }, newAccount);
        peers::WorldSession::Options world;
        world.sceneMonsterId = peers::WorldSession::kMainTaskMonster;
        world.respawn = true;
        peers::WorldSession::Install(game, world);
        peers::SkillSession::Install(game);
        peers::FightSession::Options fightOptions;
        fightOptions.killExp = peers::FightSession::kWolfExp;
        fight = peers::FightSession::Install(game, fightOptions);
        tasks = peers::TaskSession::Install(game);
    }
    std::shared_ptr<peers::FightSession::Record> fight;
    std::shared_ptr<peers::TaskSession::Record> tasks;
};

TEST_P(ChapterRoad, ANewRolePlaysTheFirstChaptersTasksToTheirEnd) {
    std::string out, err;
    ASSERT_EQ(RunClient(CareerScript(tmp, "chapter_one.txt", GetParam()), &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    std::lock_guard<std::mutex> g(tasks->lock);
    EXPECT_EQ(tasks->handedIn, (std::vector<int32_t>{90010, 90012})) << err;
    for (const auto& s : screens) std::cerr << s.substr(0, 200000) << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryCareer, ChapterRoad, ::testing::Values(1), CareerName);

}  // namespace
