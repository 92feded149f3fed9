// The welfare data's undone-activity day is the role's first, read through the installed hook.
#include <gtest/gtest.h>

#include "features/role/RoleInfo.h"
#include "features/role/RoleRecords.h"
#include "features/welfare/OlAwardData.h"
#include "features/welfare/panels/WelfarePanelLinks.h"
#include "world/entity/PlayerManager.h"

namespace {

// Checks undo_data through three states of the shared characterInfo pointer: null with no role,
// null with an empty undo_data_, and the front entry once two are stored, so day 20260101 comes
// back and not 20260102. The links have to be installed before the first call, and the saved
// pointer goes back at the end because role is a local.
TEST(WelfareUndoData, IsTheRolesFirstDayAndNoneWithoutOne) {
    InstallWelfarePanelLinks();
    OlAwardData data;
    RoleInfo* saved = PlayerManager::characterInfo;
    PlayerManager::characterInfo = nullptr;
    EXPECT_EQ(data.undo_data(), nullptr) << "no role";
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    EXPECT_EQ(data.undo_data(), nullptr) << "an empty list";
    msg_data_lst first;
    first.day = "20260101";
    first.can_get_lst.push_back({3, 2});
    msg_data_lst second;
    second.day = "20260102";
    role.undo_data_ = {first, second};
    const msg_data_lst* got = data.undo_data();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->day, "20260101");
    ASSERT_EQ(got->can_get_lst.size(), 1u);
    EXPECT_EQ(got->can_get_lst[0].tp, 3u);
    EXPECT_EQ(got->can_get_lst[0].cnt, 2u);
    PlayerManager::characterInfo = saved;
}

}  // namespace
