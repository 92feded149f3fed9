// The mission data's lists from the server's task messages: the full list, a progress change
// and a deletion.
#include <gtest/gtest.h>

#include "features/task/MissionData.h"
#include "protocol/proto/task.pb.h"
#include "ui/PadDataManager.h"

namespace {

class MissionLists : public ::testing::Test {
protected:
    void SetUp() override { PadDataManager::DisposAll(); }
    void TearDown() override { PadDataManager::DisposAll(); }
    static void Add(Com::Message::S_GET_PLAYER_TASK_LIST& list, int32_t id, int32_t type, const char* track) {
        Com::Message::PlayerTaskMsg* t = list.add_playertasklist();
        t->set_taskid(id);
        t->set_playertaskid(id + 1000);
        t->set_type(type);
        t->set_currenttrack(track);
    }
};

TEST_F(MissionLists, TheFullListReplacesTheListsAndProgressFollowsTheServerId) {
    MissionData& data = MissionData::Instance();
    data.mPlayerTask.push_back(PlayerTaskData(1, 0, 0, 1, 0));
    Com::Message::S_GET_PLAYER_TASK_LIST list;
    Add(list, 10, 1, "1,5,10,4");
    Add(list, 11, 2, "");
    Add(list, 12, 8, "");
    list.set_gametaskid(20);
    data.GetPlayerTaskResult(list);
    EXPECT_EQ(data.mPlayerTask.size(), 2u) << "the earlier list is gone";
    EXPECT_TRUE(data.mTujianTask.ContainsKey(12));
    EXPECT_EQ(data.GameTaskID, 20);

    Com::Message::S_SYN_PLAYER_TASK_TRACK track;
    track.set_playertaskid(1010);
    track.set_type(1);
    track.set_submitstate(1);
    track.set_currenttrack("1,5,10,10");
    data.GetSynPlayerTaskTrack(track);
    EXPECT_EQ(data.GetMisMsgByID(10, false)->CurrentTrack, "1,5,10,10");
    EXPECT_EQ(data.GetMisMsgByID(10, false)->SubmitState, 1);
    EXPECT_EQ(data.GetMisMsgByID(11, false)->CurrentTrack, "");

    Com::Message::S_DELETE_TASK del;
    del.set_taskid(11);
    data.OnDeleteMis(del);
    EXPECT_EQ(data.GetMisMsgByID(11, false), nullptr);
    EXPECT_NE(data.GetMisMsgByID(10, false), nullptr);
}

}  // namespace
