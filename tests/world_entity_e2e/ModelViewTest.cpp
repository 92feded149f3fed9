// The client opens a role-model panel by the scripted "model" verb: its model view loads the
// body and the worn parts from the package's character bundles, and the screen shows the body
// with the cloth under it and the sword and wing under their anchors.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

TEST(ModelView, RoleIsDressedFromTheBundles) {
    char tmpl[] = "/tmp/corv_entity_e2e_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path tmp = tmpl;
    const std::string cmd = Quoted(CORV_GAME_CLIENT) + " --data " + Quoted(tmp / "data") + " --package " +
                            Quoted(CORV_PACKAGE_DIR) + " --scene UpdateStep --virtual-time --input " +
                            Quoted(fs::path(CORV_ENTITY_E2E_DIR) / "scripts" / "model_view.txt") + " --screen - --screen-all 2>" +
                            Quoted(tmp / "err.txt");
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int status = pclose(p);
    std::stringstream err;
    err << std::ifstream(tmp / "err.txt").rdbuf();
    fs::remove_all(tmp);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err.str();
    const size_t panel = out.find("Pad_RoleModel/");
    ASSERT_NE(panel, std::string::npos) << out << err.str();
    const std::string view = out.substr(panel);
    // The body, its own skin hidden under the worn cloth, and the parts under their anchors.
    for (const char* line : {"role_1_0(Clone)/", "cloth01(Clone)/", "RightHand/", "sword01(Clone)/", "Back/",
                             "wing01(Clone)/"})
        EXPECT_NE(view.find(line), std::string::npos) << line << "\n" << view;
    EXPECT_EQ(err.str().find("entity asset"), std::string::npos) << err.str();
    // The body's own skin is hidden under the cloth.
    const size_t end = view.find("scene ");
    EXPECT_EQ(view.substr(0, end).find("body_skin/"), std::string::npos) << view;
}

}  // namespace
