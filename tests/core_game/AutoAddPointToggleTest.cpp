// The role's automatic attribute-point switch is kept per role in the settings store; the
// reconnection's role step reads it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"

namespace {

namespace fs = std::filesystem;

// Checks reading and storing a role's switch against a throwaway settings store, with a role of
// cid 77 as the current player. SetUp moves the data folder to a new temporary one before it
// reloads and empties the store, so the tests work on that folder's settings. TearDown puts the
// previous role record back and removes the folder.
class AutoAddPointToggle : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array is needed, since mkdtemp replaces the X's in place.
        char tmpl[] = "/tmp/corv_autoadd_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        engine::paths::SetDataFolder(tmp);
        engine::Settings::Reload();
        engine::Settings::DeleteAll();
        role.cid = 77;
        saved = PlayerManager::characterInfo;
        PlayerManager::characterInfo = &role;
        data.AutoAddAttTog = true;
    }
    void TearDown() override {
        PlayerManager::characterInfo = saved;
        engine::Settings::DeleteAll();
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }
    fs::path tmp;
    RoleInfo role;
    RoleInfo* saved = nullptr;
    Pad_RoleInfoData data;
};

TEST_F(AutoAddPointToggle, StoredTextPerRoleDecidesElseTheValueStays) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        bool before, after;
    };
    // With nothing stored, both starting values must survive; a stored "yes" switches off just as
    // "False" does.
    const Case cases[] = {
        {nullptr, true, true}, {nullptr, false, false}, {"True", false, true}, {"False", true, false}, {"yes", true, false},
    };
    for (const Case& c : cases) {
        engine::Settings::DeleteAll();
        if (c.stored) engine::Settings::SetString("AutoAddPointPrefab77", c.stored);
        data.AutoAddAttTog = c.before;
        EXPECT_EQ(data.GetAutoAddPoinTog(), c.after) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(data.AutoAddAttTog, c.after);
    }
}

TEST_F(AutoAddPointToggle, StoringLeavesTheSwitchUntilTheNextRead) {
    data.SetAutoAddPointTog(false);
    EXPECT_TRUE(data.AutoAddAttTog);
    EXPECT_EQ(engine::Settings::GetString("AutoAddPointPrefab77"), "False");
    EXPECT_FALSE(data.GetAutoAddPoinTog());
    // Another role reads its own key.
    role.cid = 78;
    // Starting from true shows the separation: reading role 77's "False" here would turn it off.
    data.AutoAddAttTog = true;
    EXPECT_TRUE(data.GetAutoAddPoinTog());
}

}  // namespace
