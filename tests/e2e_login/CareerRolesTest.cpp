// Every career and sex of the creation page in the built game_client: a new account picks
// them by taps, its showcase figure stands in the role scene, the created role enters map 1
// in its own body model whose face blinks, and nothing the package should hold is missing on
// the way: the page's transformation-stage icons are drawn from an atlas that holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;
namespace fs = std::filesystem;

constexpr int32_t kSelectGender = 1003;

struct CareerCase {
    int career;
    int sex;
    const char* figure;  // the showcase figure of the role scene
    const char* other;   // the same career's figure of the other sex
    const char* transfer;  // the career's first transfer on the creation page
};

void PrintTo(const CareerCase& c, std::ostream* os) { *os << "career " << c.career << " sex " << c.sex; }

std::string PrintCase(const ::testing::TestParamInfo<CareerCase>& info) {
    return "Career" + std::to_string(info.param.career) + (info.param.sex ? "Female" : "Male");
}

class CareerRoles : public e2e::ClientRunFixture<::testing::TestWithParam<CareerCase>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras newAccount;
        newAccount.noRoles = true;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, newAccount);
    }

    // The creation script for the case: the template with the career and sex buttons filled in.
    std::string WriteScript(const CareerCase& c) const {
        std::string text = e2e::ReadFile(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / "career_role.txt");
        text = std::regex_replace(text, std::regex("@JOB@"), "btn_job" + std::to_string(c.career));
        text = std::regex_replace(text, std::regex("@SEX@"), "btn_sex" + std::to_string(c.sex));
        const fs::path script = tmp / "career_role.txt";
        std::ofstream(script) << text;
        return script.string();
    }
};

TEST_P(CareerRoles, TheCreatedRoleEntersMapOneInItsBody) {
    const CareerCase c = GetParam();
    std::string out, err;
    ASSERT_EQ(RunClient(WriteScript(c), &out, &err, "--screen-all"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // The role scene shows the picked career's figure of the picked sex alone; the page its transfers.
    EXPECT_NE(screens[0].find(std::string(c.figure) + "/"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find(std::string(c.other) + "/"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find(c.transfer), std::string::npos) << screens[0];
    const std::string stages = e2e::Node(screens[0], "trans");
    for (const char* stage : {"a", "b", "c"}) {
        const std::string icon = "job_" + std::to_string(c.career) + "_" + stage;
        EXPECT_NE(stages.find("- sprite \"" + icon + "\""), std::string::npos) << icon << "\n" << stages;
    }
    shipped_atlas::Atlases atlases(fs::path(CORV_PACKAGE_DIR) / "assetbundles_android");
    const std::vector<std::string> undrawn = shipped_atlas::Undrawn(stages, atlases);
    EXPECT_TRUE(undrawn.empty()) << undrawn.size() << " stage icons drawn from no atlas: " << undrawn.front();

    // One creation request with the picked career and sex.
    std::vector<Com::Message::C_SELECT_GENDER> asks;
    for (const Frame& f : game.Received())
        if (f.id == kSelectGender) asks.emplace_back().ParseFromArray(f.payload.data(), int(f.payload.size()));
    ASSERT_EQ(asks.size(), 1u) << err;
    EXPECT_EQ(asks[0].career(), c.career);
    EXPECT_EQ(asks[0].gender(), c.sex);

    // On map 1 in the body of the career and sex.
    const std::string body = "role_" + std::to_string(c.career) + "_" + std::to_string(c.sex);
    EXPECT_NE(screens[1].find("scene 3d 1 land_xsc"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find(body), std::string::npos) << screens[1];

    // Its face blinks: open on the face material's open offset, then closed on the closed one.
    EXPECT_NE(screens[1].find("blink eyes open offset (0.00, 0.00)"), std::string::npos) << screens[1];
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_NE(screens[2].find("blink eyes closed offset (0.25, 0.00)"), std::string::npos) << screens[2];

    // Every bundle, table row and text the road names is in the package.
    std::vector<std::string> errors;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("[Error]", 0) == 0) errors.push_back(line);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(EveryCareer, CareerRoles,
                         ::testing::Values(CareerCase{1, 0, "job1_male", "job1_female", "剑客"},
                                           CareerCase{1, 1, "job1_female", "job1_male", "剑客"},
                                           CareerCase{2, 0, "job2_male", "job2_female", "术士"},
                                           CareerCase{2, 1, "job2_female", "job2_male", "术士"},
                                           CareerCase{3, 0, "job3_male", "job3_female", "猎手"},
                                           CareerCase{3, 1, "job3_female", "job3_male", "猎手"},
                                           CareerCase{4, 0, "job4_male", "job4_female", "影刺"},
                                           CareerCase{4, 1, "job4_female", "job4_male", "影刺"}),
                         PrintCase);

}  // namespace
