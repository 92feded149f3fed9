// The operate panel the main screen opens on another player, as the shipped screen holds it:
// from the target or the social panel the buddy keeps the relation the social data holds for
// that player; from the guild panel it is 1 for a friend and 0 for anyone else, and carries the
// guild member's last online time and position.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "MainGuiScreenFixture.h"
#include "core/data/GameDataManager.h"
#include "features/guild/ClanData.h"
#include "features/social/OperatePadCtr.h"
#include "features/social/SocialData.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadDataManager.h"

namespace {

class OperatePanel : public mainguitest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (IsSkipped()) return;
        social = PadDataManager::Get<SocialData>("_socialData");
        ASSERT_NE(social, nullptr);
        ASSERT_TRUE(gui->OperatePad);
        saved_ = GameDataManager::clanData;
        GameDataManager::clanData = std::make_shared<ClanData>();
        Com::Message::S_GUILD_GET_MEMEBER_LIST page;
        Com::Message::GuildPlayerMsg* m = page.add_guildplayerlist();
        m->set_playerid(kMember);
        m->set_position(3);
        m->set_onlinetime(1767225600123LL);
        GameDataManager::clanData->WhenGetGuildMember(page);
    }
    void TearDown() override {
        const bool ran = !IsSkipped();
        ScreenFixture::TearDown();
        if (ran) {
            GameDataManager::clanData = saved_;
            PadDataManager::DisposAll();
        }
    }
    // A player of the social data's list under that relation type.
    void Relation(BuddyList& list, uint32_t id, uint32_t type) {
        auto b = std::make_shared<msg_buddy>();
        b->fcid = id;
        b->type = type;
        list.push_back(b);
    }
    static Com::Message::BasePlayerMsg Player(int32_t id) {
        Com::Message::BasePlayerMsg p;
        p.set_playerid(id);
        p.set_name("p" + std::to_string(id));
        p.set_level(33);
        return p;
    }
    const msg_buddy& Shown() const { return gui->OperatePad->buddy; }

    static constexpr int32_t kFriend = 501, kBlocked = 502, kStranger = 503, kMember = 504;
    SocialData* social = nullptr;
    std::shared_ptr<ClanData> saved_;
};

TEST_F(OperatePanel, TheBuddyTypeFollowsTheSocialDataExceptFromTheGuildPanel) {
    Relation(social->buddy_friend_list, kFriend, 1);
    Relation(social->buddy_badFriend_list, kBlocked, 2);
    Relation(social->buddy_friend_list, kMember, 1);
    const struct {
        int32_t id;
        uint32_t fromTarget;  // ShowOperatePanel
        uint32_t fromGuild;   // ShowClanOperatePanel
        int64_t onlineTime;
        int32_t position;
    } cases[] = {
        {kFriend, 1, 1, 0, 0},
        {kBlocked, 2, 0, 0, 0},
        {kStranger, 0, 0, 0, 0},
        {kMember, 1, 1, 1767225600123LL, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        gui->ShowOperatePanel(Player(c.id));
        EXPECT_EQ(Shown().fcid, uint32_t(c.id));
        EXPECT_EQ(Shown().type, c.fromTarget);
        EXPECT_EQ(Shown().onlineTime, 0) << "only the guild panel tells it";
        EXPECT_EQ(Shown().clanPosition, 0);
        gui->ShowClanOperatePanel(Player(c.id));
        EXPECT_EQ(Shown().fcid, uint32_t(c.id));
        EXPECT_EQ(Shown().type, c.fromGuild);
        EXPECT_EQ(Shown().onlineTime, c.onlineTime);
        EXPECT_EQ(Shown().clanPosition, c.position);
        EXPECT_EQ(Shown().lvl, 33u);
    }
}

}  // namespace
