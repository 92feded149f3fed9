// The platform's record points name the role, not the account, so that a second role of one
// account reports its own: the story milestones the main screen hands to the platform, the
// prestige panel's level-26 point and the cutscene's fireworks skip at level 10.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../features_role/RoleFixture.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/mainui/screen/MainGUILinks.h"
#include "features/prestige/panel/PrestigePanelTools.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "platform/PlatformSdkManager.h"
#include "world/effects/timeline/Pad_TimeLine.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/player/PlayController.h"

namespace {

using GO = engine::Ref<engine::GameObject>;

// Stages one role whose role id and account id differ, then captures what the code under test
// publishes on the platform's record point slot. SetUp stores the config switch, points the player
// globals at the role, hooks a spy into the slot and installs the main screen's links; TearDown
// undoes the global state, so each test starts from the same ground.
class RecordPoints : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // The switch as the general table holds it, read both straight and through the texts.
        config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nOpenInlandPost,True\n");
        // A key with no row yields nullopt rather than an empty text, so a missing entry stays
        // distinct from a blank one.
        common::GameTexts::SetGeneral([](std::string_view key) -> std::optional<std::string> {
            const T_base_general* row = LoadConfigManager::GetGeneralConfig(key);
            return row ? std::optional<std::string>(row->VALUE) : std::nullopt;
        });
        // Role 9001 of account 501.
        role.playerid = 9001;
        // Both role ids are 9001 while the account is 501, so the first word of a captured point
        // shows which one a site used.
        role.cid = 9001;
        role.UserId = 501;
        PlayerManager::characterInfo = &role;
        playerGo = engine::GameObject::Create("MainPlayer");
        auto pc = playerGo->AddComponent<PlayController>();
        pc->components = std::make_unique<Components>();
        pc->components->attr = std::make_unique<AttributeInfo>(pc.get());
        pc->components->attr->characterInfo = &role;
        PlayController::SetInstance(pc.get());
        sdkGo = engine::GameObject::Create("Sdk");
        sdkGo->AddComponent<PlatformSdkManager>();
        slot = hotfix::ILHFieldDelegateName::Find(
            "__PlatformSdkManager__InlandGameRecordPoint_String_String_String_Void__Delegate");
        ASSERT_NE(slot, nullptr);
        // The spy joins the three arguments with spaces, so id 9001, key Level26 and value 1 are
        // stored as "9001 Level26 1".
        ASSERT_TRUE(slot->Publish(new roletest::Spy<std::string, std::string, std::string>(
            [this](const std::string& id, const std::string& key, const std::string& value) {
                points.push_back(id + " " + key + " " + value);
            })));
        // Must be read before the links are installed, or TearDown would put back the installed
        // link instead of the earlier one.
        savedMilestone_ = MissionLinks::StoryMilestone;
        InstallMainGUILinks();
    }
    void TearDown() override {
        MissionLinks::StoryMilestone = savedMilestone_;
        // The spy's callback captures this fixture, so it must leave the slot before the fixture
        // dies. The pointer is null when SetUp stopped before or at the lookup.
        if (slot) slot->Clear();
        engine::DestroyImmediate(sdkGo);
        // Cleared before the player object is destroyed, so the global instance never refers to a
        // destroyed component.
        PlayController::SetInstance(nullptr);
        engine::DestroyImmediate(playerGo);
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetGeneral(nullptr);
        StoredTables::TearDown();
    }

    // Declared ahead of the object references: members are destroyed in reverse order, so the
    // runtime outlives them.
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    GO playerGo, sdkGo;
    hotfix::Slot* slot = nullptr;
    std::vector<std::string> points;

private:
    decltype(MissionLinks::StoryMilestone) savedMilestone_;
};

TEST_F(RecordPoints, EachSiteReportsTheRolesIdNotTheAccounts) {
    struct Case {
        const char* site;
        uint32_t level;
        std::function<void()> report;
        std::string point;
    };
    const Case cases[] = {
        {"main task 850", 26, [] { MissionData::MainTaskPoint(850); }, "9001 Level26 1"},
        {"branch task 300201", 28, [] { MissionData::BranchTaskPoint(300201); }, "9001 Level28 5"},
        {"prestige level-up", 26, [] { prestigepanel::RecordLevel26("4"); }, "9001 Level26 4"},
        {"fireworks skip", 10,
         [] {
             GO panel = engine::GameObject::Create("Pad_TimeLine");
             panel->AddComponent<Pad_TimeLine>()->PassYanhua();
             engine::DestroyImmediate(panel);
         },
         "9001 Level10 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        points.clear();
        // The player manager and the attribute component hold pointers to this same role, so one
        // assignment changes the level for both.
        role.level = c.level;
        c.report();
        // Comparing the whole vector also fails a site that reports nothing or reports twice.
        EXPECT_EQ(points, std::vector<std::string>{c.point});
    }
}

}  // namespace
