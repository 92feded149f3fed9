// The skill replies through their handlers: the passive upgrade by the new row's category, the
// active upgrade, the slot replies and the talent reset.
#include <gtest/gtest.h>

#include "SkillsFixture.h"
#include "config/tables/T_base_bd_skill.h"
#include "protocol/proto/skill_records.pb.h"
#include "world/skills/SkillHandlers.h"

using skills_test::Row;
using skills_test::SkillsTest;

namespace {

// Feeds server replies to the skill handlers and checks what they leave in the skill data and
// which events they post. Apply serializes a message, hands the bytes to a fresh handler's
// buildMessage and then calls action, so decoding is exercised together with the effect. The tests
// prepare learned skills, apply replies and read the learned and equipped collections or the
// recorder's counts. Each reply works on the state left by the one before it, so their order
// within a test matters.
template <class H, class M>
void Apply(const M& msg) {
    const std::string bytes = msg.SerializeAsString();
    H h;
    h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0);
    h.action();
}

// Two passive skills with two levels each exist both as table rows and as records in the data:
// 5001 and 5002 in category 6, 3001 and 3002 in category 3. An upgrade from one id to the next
// therefore finds its new row, while 9999 has none.
class SkillHandlers : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        scene_test::Store("BdSkillContainer", T_base_bd_skill::Desc(),
                          {{{"SKILL_ID", 5001}, {"BASE_SKILL_ID", 5000}, {"NEW_TYPE", 6}, {"MINI_TYPE", 1}},
                           {{"SKILL_ID", 5002}, {"BASE_SKILL_ID", 5000}, {"NEW_TYPE", 6}, {"MINI_TYPE", 1}},
                           {{"SKILL_ID", 3001}, {"BASE_SKILL_ID", 3000}, {"NEW_TYPE", 3}},
                           {{"SKILL_ID", 3002}, {"BASE_SKILL_ID", 3000}, {"NEW_TYPE", 3}}});
        Add({5001, 5000, 1, 6, SkillConst::BD_SKILL_TYPE, 1, 1});
        Add({5002, 5000, 2, 6, SkillConst::BD_SKILL_TYPE, 1, 1});
        Add({3001, 3000, 1, 3, SkillConst::BD_SKILL_TYPE});
        Add({3002, 3000, 2, 3, SkillConst::BD_SKILL_TYPE});
    }
};

Com::Message::S_BD_SKILL_UPGRADE Up(int32_t from, int32_t to) {
    Com::Message::S_BD_SKILL_UPGRADE m;
    m.set_skillid(from);
    m.set_newskillid(to);
    return m;
}

TEST_F(SkillHandlers, ATalentUpgradePostsRefreshTalentSkillNotUpSkillRes) {
    // Marked learned by hand, so the upgrade has an old entry to take out when it puts 5002 in.
    data->AllLearnSkillsDic.Set(5001, data->GetSkillPtr(5001));
    Apply<NetSocket::Handler::SBDSkillUpgrade>(Up(5001, 5002));
    EXPECT_TRUE(data->AllLearnSkillsDic.ContainsKey(5002));
    EXPECT_FALSE(data->AllLearnSkillsDic.ContainsKey(5001));
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::RefreshTalentSkill), 1);
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::UpSkillRes), 0);
}

TEST_F(SkillHandlers, AXinfaUpgradeMovesItsEntryAndANewRowOutsideThePassiveTableChangesNothing) {
    Com::Message::S_GET_SKILL_DATA all;
    auto* r = all.add_bdskillmsg();
    r->set_skillid(3001);
    r->set_level(1);
    data->RecvSkillMsg(all);
    Apply<NetSocket::Handler::SBDSkillUpgrade>(Up(3001, 3002));
    EXPECT_TRUE(data->AllLearnSkillsDic.ContainsKey(3002));
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::UpSkillRes), 1);

    // Emptied so that the check below sees only what the second reply posts.
    recorder.ids.clear();
    Apply<NetSocket::Handler::SBDSkillUpgrade>(Up(3002, 9999));
    EXPECT_TRUE(recorder.ids.empty());
    EXPECT_TRUE(data->AllLearnSkillsDic.ContainsKey(3002));
}

TEST_F(SkillHandlers, SlotRepliesAndTheTalentResetReachTheData) {
    Add({1001, 1001, 1, 1});
    Com::Message::S_GET_SKILL_POS_DATA pos;
    auto* p = pos.add_posmsg();
    p->set_pos(1);
    p->set_type(1);
    p->set_targetid(1001);
    // One reply carries both kinds: posmsg entries go to EqpSkillDic under their position, bdskill
    // ids to the passive list.
    pos.add_bdskill(3001);
    Apply<NetSocket::Handler::SGetSkillPosDataHandler>(pos);
    ASSERT_EQ(data->EqpSkillDic.count(1), 1u);
    EXPECT_EQ(data->EqpXinSkillList, (std::vector<int32_t>{3001}));
    EXPECT_EQ(recorder.Count(MainPanelSkillEvents::UpdateSkillPosTwo.id), 1);

    Com::Message::S_DOWN_SKILL_POS down;
    down.set_pos(1);
    Apply<NetSocket::Handler::SPutOffSkillPosHandler>(down);
    EXPECT_EQ(data->EqpSkillDic.count(1), 0u);

    // 5001 is of category 6, so the reset of type 4 has to leave it and the one of type 6 has to
    // remove it.
    data->AllLearnSkillsDic.Set(5001, data->GetSkillPtr(5001));
    Com::Message::S_BD_SKILL_RESET cardReset;
    cardReset.set_type(4);
    Apply<NetSocket::Handler::SBDSkillResetHandler>(cardReset);
    EXPECT_TRUE(data->AllLearnSkillsDic.ContainsKey(5001)) << "type 4 belongs to the cards";
    Com::Message::S_BD_SKILL_RESET reset;
    reset.set_type(6);
    Apply<NetSocket::Handler::SBDSkillResetHandler>(reset);
    EXPECT_FALSE(data->AllLearnSkillsDic.ContainsKey(5001));
}

// The equipped passive list by the put-on reply: State 1 without ChangeID adds a skill once,
// State 1 with ChangeID puts it in that skill's place, any other State takes it off; a reset
// reply of a group other than 4, 6 and 51 to 53 forgets no talent.
TEST_F(SkillHandlers, PutOnRepliesAddOnceReplaceInPlaceAndTakeOffAndAnUnknownResetChangesNothing) {
    struct Case {
        int32_t target, state, change;
        std::vector<int32_t> list;
        const char* why;
    };
    // The cases share one list and each starts from what the previous one left, so they cannot be
    // reordered. For example {3001, 3002} with 5001 replacing 3001 becomes {5001, 3002}: the
    // position is kept, not moved to the end.
    const Case cases[] = {
        {3001, 1, 0, {3001}, "put on"},
        {3001, 1, 0, {3001}, "put on again: still once"},
        {3002, 1, -1, {3001, 3002}, "a change id below 1 adds too"},
        {5001, 1, 3001, {5001, 3002}, "in the replaced skill's place"},
        {5002, 1, 4040, {5001, 3002}, "replacing a skill that is not on changes nothing"},
        {3002, 0, 0, {5001}, "taken off"},
        {3002, 2, 0, {5001}, "taking off one not on changes nothing"},
    };
    for (const Case& c : cases) {
        Com::Message::S_PUT_ON_BD_SKILL m;
        m.set_targetid(c.target);
        m.set_state(c.state);
        m.set_changeid(c.change);
        Apply<NetSocket::Handler::SBdSkillEquipHandler>(m);
        EXPECT_EQ(data->EqpXinSkillList, c.list) << c.why;
    }

    data->AllLearnSkillsDic.Set(5001, data->GetSkillPtr(5001));
    // 5 and 7 lie on both sides of group 6, and 50 and 54 just outside the range 51 to 53, so a
    // range check that is off by one would drop 5001.
    for (int32_t type : {0, 5, 7, 50, 54}) {
        Com::Message::S_BD_SKILL_RESET reset;
        reset.set_type(type);
        Apply<NetSocket::Handler::SBDSkillResetHandler>(reset);
        EXPECT_TRUE(data->AllLearnSkillsDic.ContainsKey(5001)) << "group " << type;
    }
}

}  // namespace
