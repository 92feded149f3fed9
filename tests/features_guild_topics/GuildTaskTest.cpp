// The guild tasks: full lists, re-deals, state changes, shares and the activities' levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TopicsFixture.h"
#include "config/tables/T_base_guildlist.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/PadHost.h"

namespace guildtest {
namespace {

using Calls = std::vector<std::string>;
namespace M = Com::Message;

// Checks how guild task replies are sorted into the lists of clan and how later replies change
// them. FullList() fills the lists through a real 8156 reply, and the tests then apply re-deals,
// state changes, shares and submits on top. Own tasks have type 0 and shared copies type 1, and
// calls and opened links land in the log that Take() empties.
class GuildTask : public TopicsFixture {
protected:
    void SetUp() override {
        TopicsFixture::SetUp();
        // Captures this fixture in a static hook, so TearDown must reset it before the fixture is
        // gone.
        PadHost::Linkfun = [this](const std::string& url, PadConst::OpenUiType) { calls.push_back("link " + url); };
    }
    void TearDown() override {
        PadHost::Linkfun = nullptr;
        TopicsFixture::TearDown();
    }
    // The share arguments default to 0, which suits own tasks that were never shared.
    static void Add(google::protobuf::RepeatedPtrField<M::GuildTaskMsg>* list, int32_t id, int32_t type, int32_t state,
                    int32_t shareId = 0, int32_t shareState = 0) {
        M::GuildTaskMsg* t = list->Add();
        t->set_playertaskid(id);
        t->set_type(type);
        t->set_state(state);
        t->set_shareid(shareId);
        t->set_sharestate(shareState);
    }
    static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<M::GuildTaskMsg>>& list) {
        std::vector<int32_t> ids;
        for (const auto& t : list) ids.push_back(t->playertaskid());
        return ids;
    }
    // Own 1 (open), 2 (accepted), 3 and 4 finished (4 not yet shared); shared copies 10 and 11
    // accepted, 12 finished; the guild's offers with share 10 again and share 30.
    void FullList() {
        M::S_GUILD_TASK_GET_LIST list;
        Add(list.mutable_tasklist(), 1, 0, ClanData::NOTACCEPT);
        Add(list.mutable_tasklist(), 2, 0, ClanData::ACCEPT);
        // Task 3, already shared, is sent ahead of the unshared 4, so the expected order 4, 3
        // can't come from the message order.
        Add(list.mutable_tasklist(), 3, 0, ClanData::COMPLETE, 0, 1);
        Add(list.mutable_tasklist(), 4, 0, ClanData::COMPLETE, 0, 0);
        Add(list.mutable_tasklist(), 10, 1, ClanData::ACCEPT, 10);
        // The second accepted copy: with 10 and 11 both accepted, the later one becomes the
        // current shared task.
        Add(list.mutable_tasklist(), 11, 1, ClanData::ACCEPT, 11);
        Add(list.mutable_tasklist(), 12, 1, ClanData::COMPLETE, 12);
        // Share 10 is already held as copy 10, so this offer is dropped. Offers 30 and 31 have
        // share 30 in common and the first is kept, which gives 10, 11, 30.
        Add(list.mutable_sharetasklist(), 20, 1, ClanData::NOTACCEPT, 10);
        Add(list.mutable_sharetasklist(), 30, 1, ClanData::NOTACCEPT, 30);
        Add(list.mutable_sharetasklist(), 31, 1, ClanData::NOTACCEPT, 30);
        list.set_finishnum(2);
        list.set_resetnum(1);
        list.set_guildtaskrefreshtime(900);
        Receive(8156, list);
    }
};

TEST_F(GuildTask, AFullListSortsTasksIntoTheirLists) {
    FullList();
    EXPECT_EQ(Ids(clan.myGuildTask), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Ids(clan.myFinishGuildTask), (std::vector<int32_t>{4, 3}));
    // Copy 12 is finished and so missing here, and it isn't among the player's own finished tasks
    // either.
    EXPECT_EQ(Ids(clan.OtherShaerTask), (std::vector<int32_t>{10, 11, 30}));
    ASSERT_TRUE(clan.CurrentAcceptShaerTask);
    EXPECT_EQ(clan.CurrentAcceptShaerTask->playertaskid(), 11);
    // Compares the pointers: the current task and the list entry are one object, so a change made
    // through either is seen through both.
    EXPECT_EQ(clan.CurrentAcceptShaerTask, clan.OtherShaerTask[1]);
    EXPECT_EQ(clan.ClanTaskFinshTimes, 2);
    EXPECT_EQ(clan.ClanTaskRefreshTimes, 1);
    EXPECT_EQ(clan.TaskRefreshTime(), 900);
    EXPECT_EQ(Take(), (Calls{"ui 39497", "ui 39136 false"}));

    // A re-deal replaces the own lists only.
    M::S_SYN_GUILD_TASK redeal;
    Add(redeal.mutable_guildtasklist(), 5, 0, ClanData::NOTACCEPT);
    // A shared copy inside a re-deal: 6 must turn up neither in the own list nor among the shared
    // tasks.
    Add(redeal.mutable_guildtasklist(), 6, 1, ClanData::ACCEPT, 40);
    Receive(8154, redeal);
    EXPECT_EQ(Ids(clan.myGuildTask), std::vector<int32_t>{5});
    // The re-deal holds no finished task, so 3 and 4 disappear instead of being carried over.
    EXPECT_TRUE(clan.myFinishGuildTask.empty());
    EXPECT_EQ(Ids(clan.OtherShaerTask), (std::vector<int32_t>{10, 11, 30}));
    EXPECT_EQ(clan.CurrentAcceptShaerTask->playertaskid(), 11);
    EXPECT_EQ(Take(), Calls{"ui 39497"});
}

TEST_F(GuildTask, StateChangesOpenThePageOnceAndDropFinishedSharedCopies) {
    FullList();
    Take();
    struct Case {
        const char* what;
        int32_t id;
        int32_t state;
        Calls calls;
    };
    // The order matters, as every case changes the same lists. Task 2 goes from accepted to
    // claimable and opens the page; the second case sends the same state again and must not open
    // it. Own tasks and shared copies open different links, and the two UI events follow even for
    // the unknown id 99.
    const Case cases[] = {
        {"an own task turns claimable", 2, ClanData::CANGET, {"link openui_clan_2_5", "ui 39497", "ui 39136 false"}},
        {"the same state again", 2, ClanData::CANGET, {"ui 39497", "ui 39136 false"}},
        {"an own task finished stays listed", 1, ClanData::COMPLETE, {"ui 39497", "ui 39136 false"}},
        {"a shared copy turns claimable", 10, ClanData::CANGET,
         {"link openui_clan_2_5_2", "ui 39497", "ui 39136 false"}},
        {"a shared copy finished leaves its list", 11, ClanData::COMPLETE, {"ui 39497", "ui 39136 false"}},
        {"a task in neither list", 99, ClanData::CANGET, {"ui 39497", "ui 39136 false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M::S_SYN_GUILD_TASK_STATE msg;
        auto* s = msg.add_taskstatelist();
        s->set_playertaskid(c.id);
        s->set_state(c.state);
        // Sent with every change, so the check on task 2 below shows that the tracking text is
        // stored along with the state.
        s->set_trackinfo("x,5,5");
        Receive(8155, msg);
        EXPECT_EQ(Take(), c.calls);
    }
    // Task 1 is finished by now but remains in this list; a state change doesn't move it to
    // myFinishGuildTask.
    EXPECT_EQ(Ids(clan.myGuildTask), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(clan.myGuildTask[0]->state(), ClanData::COMPLETE);
    EXPECT_EQ(clan.myGuildTask[1]->trackinfo(), "x,5,5");
    EXPECT_EQ(Ids(clan.OtherShaerTask), (std::vector<int32_t>{10, 30}));
    // The accepted copy is kept though it left the list.
    EXPECT_EQ(clan.CurrentAcceptShaerTask->playertaskid(), 11);
}

TEST_F(GuildTask, SharesTakerCountsAndSubmits) {
    FullList();
    Take();
    M::S_SHARE_GUILD_TASK share;
    // Task 4 heads the finished list because it wasn't shared yet, hence index 0 in the check
    // below.
    share.mutable_taskmsg()->set_playertaskid(4);
    // FullList() sets no star, so the 5 in the expected chat line can only come from this reply.
    share.mutable_taskmsg()->set_star(5);
    share.mutable_taskmsg()->set_sharestate(1);
    Receive(8148, share);
    EXPECT_EQ(clan.myFinishGuildTask[0]->sharestate(), 1);

    M::S_SYN_SHARE_PLAYER_NUM takers;
    // No list holds task 77; the reply must neither add it nor disturb the finished tasks.
    takers.mutable_taskmsg()->set_playertaskid(77);
    takers.mutable_taskmsg()->set_sharetasknum(2);
    Receive(8150, takers);
    // The share didn't reorder the list either: 4 still comes before 3 although both are now
    // shared.
    EXPECT_EQ(Ids(clan.myFinishGuildTask), (std::vector<int32_t>{4, 3}));

    M::S_GUILD_TASK_SUBMIT submit;
    submit.set_finishnum(3);
    Receive(8199, submit);
    // The reply's number replaces the 2 from the full list; added to it, the count would be 5.
    EXPECT_EQ(clan.ClanTaskFinshTimes, 3);
    EXPECT_EQ(Take(), (Calls{"ui 39517", "chat 2 guild.ShareTask:5 | link 1 to 0 cost 0 notice 0 reach 0",
                             "ui 39517", "ui 39498"}));
}

// Rows are matched on type and link together. Type 2 with link 5 has two rows, level 10 and then
// -1, and the later one wins, so -1 is returned as it stands. Without a matching row, as for 2/9
// or 3/5, the level is 0.
TEST_F(GuildTask, AnActivityOpensAtTheLevelOfItsLastRow) {
    config_tables_test::Store<T_base_guildlist>("GuildListContainer",
                                                "ID,TYPE,NAME,ITEM_INFO,LINK,ICON,LEVEL\n"
                                                "1,2,a,x,5,i,10\n2,2,b,x,6,i,20\n3,2,c,x,5,i,-1\n4,1,d,x,5,i,30\n");
    struct Case {
        int32_t type, link, level;
    };
    for (const Case& c : {Case{2, 5, -1}, Case{2, 6, 20}, Case{1, 5, 30}, Case{2, 9, 0}, Case{3, 5, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.link));
        EXPECT_EQ(clan.GetActiveLevelBy(c.type, c.link), c.level);
    }
}

}  // namespace
}  // namespace guildtest
