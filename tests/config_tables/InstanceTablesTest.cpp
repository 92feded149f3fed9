// Instances by type, boss speech, marriage instances, challenge texts and thief times.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_challenge.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_mosterAIAction.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_thief.h"
#include "config/tables/extras/BossSpeakData.h"
#include "config/tables/extras/ChallengeData.h"

using namespace config_tables_test;

namespace {

// Checks how instance, challenge and thief rows are grouped, and how speech and reward texts are
// split into lookups. The containers are built from CSV text, and their split data is filled
// during that build. Speech stores only action numbers: the action row and its language text are
// looked up when asked for, so that test also needs the shared table store and a language
// callback.
TEST(Instance, TypesScansAndSpeech) {
    auto c = Build<T_base_instanceContainer, T_base_instance>(
        "INSTANCE_ID,TYPE,NAME,SPEAK_ID\n"
        "1,350,first,\"1,900;2,901\"\n"
        "2,5,x,\n"
        "1,350,second,\n"
        "3,350,y,\"x,7\"\n");
    // Types come in order of first appearance, and type 350 keeps all three of its rows, including
    // both of instance 1.
    EXPECT_EQ(c->CopyDict.Keys(), (std::vector<int32_t>{350, 5}));
    EXPECT_EQ(c->CopyDict.Find(350)->size(), 3u);
    EXPECT_EQ(c->GetListByType(350).size(), 3u);
    EXPECT_TRUE(c->GetListByType(6).empty());
    // GetDataById stops at the first row with the id, whereas dict is keyed by its text and holds
    // the last.
    EXPECT_EQ(c->GetDataById(1)->NAME, "first");
    EXPECT_EQ(c->dict.Get("1")->NAME, "second");
    EXPECT_EQ(c->GetDataById(9), nullptr);
    EXPECT_TRUE(c->IsMarryInstatnce(3));
    EXPECT_FALSE(c->IsMarryInstatnce(2));
    EXPECT_EQ(&c->GetMarryList(350), &c->GetMarryList(350));
    const auto* speech = c->BossSpeakData->BossSpeakAttr.Find(1);
    ASSERT_NE(speech, nullptr);
    // Each speech group is a step and an action, so "2,901" gives action 901 for step 2.
    EXPECT_EQ(*speech->Find(2), 901);
    EXPECT_EQ(*c->BossSpeakData->BossSpeakAttr.Find(3)->Find(0), 7) << "a part that is not a number is 0";
    // Instance 2 has an empty SPEAK_ID and gets no entry at all.
    EXPECT_EQ(c->BossSpeakData->BossSpeakAttr.Find(2), nullptr);
}

TEST(Instance, BadSpeechGroupsAreSkippedASecondSpeakingRowKeepsTheFirst) {
    // A repeated instance with speech: logged, its first speech stays and the other rows load.
    auto twice = Build<T_base_instanceContainer, T_base_instance>(
        "INSTANCE_ID,TYPE,NAME,SPEAK_ID\n1,350,first,\"1,2\"\n1,350,again,\"2,3\"\n4,5,later,\"1,8\"\n");
    const auto* first = twice->BossSpeakData->BossSpeakAttr.Find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Keys(), std::vector<int32_t>{1});
    EXPECT_EQ(*first->Find(1), 2);
    EXPECT_EQ(twice->BossSpeakData->BossSpeakAttr.Keys(), (std::vector<int32_t>{1, 4}));
    ASSERT_NE(twice->GetDataById(4), nullptr);
    EXPECT_EQ(twice->GetDataById(4)->NAME, "later");
    // Only the second speech is dropped. The repeated row itself still counts in the list of its
    // type.
    EXPECT_EQ(twice->GetListByType(350).size(), 2u);
    // A repeated sequence keeps its first action; groups without an action are left out.
    auto c = Build<T_base_instanceContainer, T_base_instance>("INSTANCE_ID,SPEAK_ID\n1,\"1,2;1,3;;4\"\n");
    const auto* speech = c->BossSpeakData->BossSpeakAttr.Find(1);
    ASSERT_NE(speech, nullptr);
    EXPECT_EQ(speech->Keys(), std::vector<int32_t>{1});
    EXPECT_EQ(*speech->Find(1), 2);
    auto none = Build<T_base_instanceContainer, T_base_instance>("INSTANCE_ID,TYPE\n1,5\n");
    EXPECT_TRUE(none->GetMarryList(350).empty());
    EXPECT_FALSE(none->IsMarryInstatnce(1));
}

TEST(Instance, SpeechLookUpsReadTheAction) {
    LoadConfigManager::ResetTables();
    Store<T_base_mosterAIAction>("MosterAIActionContainer", "ID,PARAM1,PARAM2\n900,w900,icon_a\n");
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    auto c = Build<T_base_instanceContainer, T_base_instance>("INSTANCE_ID,SPEAK_ID\n1,\"1,900;2,901\"\n");
    const BossSpeakData& speech = *c->BossSpeakData;
    EXPECT_EQ(speech.GetSpeakContent(1, 1), std::optional<std::string>("MonsterSpeak.w900"));
    EXPECT_EQ(speech.GetBossIcon(1, 1), std::optional<std::string>("icon_a"));
    EXPECT_EQ(speech.GetSpeakContent(1, 2), std::nullopt) << "action 901 has no row";
    EXPECT_EQ(speech.GetBossIcon(2, 1), std::nullopt) << "no speech for instance 2";
    EXPECT_EQ(speech.BackAction(1, 3), nullptr);
    // An unlisted step, or an instance without speech, looks up action 0.
    Store<T_base_mosterAIAction>("MosterAIActionContainer", "ID,PARAM1,PARAM2\n900,w900,icon_a\n0,w0,icon_0\n");
    EXPECT_EQ(speech.GetSpeakContent(1, 3), std::optional<std::string>("MonsterSpeak.w0"));
    EXPECT_EQ(speech.GetBossIcon(2, 1), std::optional<std::string>("icon_0"));
    EXPECT_EQ(speech.GetSpeakContent(1, 1), std::optional<std::string>("MonsterSpeak.w900")) << "a listed step keeps its own";
    // This test has no fixture to tidy up after it, so it removes the callback and the tables
    // itself.
    common::GameTexts::SetLanguage(nullptr);
    LoadConfigManager::ResetTables();
}

TEST(Challenge, FirstRowOfAnIdWinsPerText) {
    // Each of the three texts claims an id separately. Row 1 supplies the rewards and the entry
    // condition, and its empty NEED_PRO leaves room for "5,6;7" from row 2.
    auto c = Build<T_base_challengeContainer, T_base_challenge>(
        "ID,REWARD_INFO,NEED_PRO,NEED_PRO_ENTER\n"
        "1,\"0,1001,2;0,1002,1\",,\"3,4\"\n"
        "1,\"9,9\",\"5,6;7\",\"8\"\n");
    const auto* rewards = c->SplitData->GetSplitData(1);
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[1].index, 1);
    EXPECT_EQ((*rewards)[1].dataStr, (std::vector<std::string>{"0", "1002", "1"}));
    ASSERT_NE(c->SplitData->GetProSplitData(1), nullptr) << "an empty text leaves the id to a later row";
    EXPECT_EQ((*c->SplitData->GetProSplitData(1))[1].data, (std::vector<int32_t>{7}));
    EXPECT_EQ((*c->SplitData->GetEnterProSplitData(1))[0].data, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(c->SplitData->GetSplitData(2), nullptr);
}

TEST(Challenge, RewardGroupByPositionAndTheWholeRewardMap) {
    auto c = Build<T_base_challengeContainer, T_base_challenge>(
        "ID,REWARD_INFO,NEED_PRO,NEED_PRO_ENTER\n"
        "1,\"0,1001,2;0,1002,1\",\"1,30\",\n"
        "2,,\"1,40\",\n"
        "3,\"0,1003,5\",,\n");
    struct Case {
        int32_t id, index;
        const char* item;  // nullptr: no group
    };
    // The index is a position from 0, so 2 and -1 are outside the two groups of id 1. Id 2 has a
    // row without rewards and id 9 has no row, and both give null.
    const Case cases[] = {{1, 0, "1001"}, {1, 1, "1002"}, {1, 2, nullptr}, {1, -1, nullptr},
                          {2, 0, nullptr}, {3, 0, "1003"}, {9, 0, nullptr}};
    for (const Case& k : cases) {
        const ConfigStringDataBase* g = c->SplitData->GetSplitData(k.id, k.index);
        if (!k.item) {
            EXPECT_EQ(g, nullptr) << k.id << "/" << k.index;
            // A case that expects no group ends here, before the checks below dereference the
            // pointer.
            continue;
        }
        ASSERT_NE(g, nullptr) << k.id << "/" << k.index;
        EXPECT_EQ(g->index, k.index);
        ASSERT_EQ(g->dataStr.size(), 3u);
        EXPECT_EQ(g->dataStr[1], k.item);
    }
    // The map holds only the ids with rewards, in table order.
    std::vector<int32_t> ids;
    for (const auto& [id, groups] : c->SplitData->SplitDic()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3}));
}

TEST(Thief, TypeThenHour) {
    auto c = Build<T_base_thiefContainer, T_base_thief>("type,START_HOUR,NPC_ID\n1,8,a\n2,8,b\n1,20,c\n");
    ASSERT_NE(c->dictType.Find(1), nullptr);
    // The outer key is the type as a number, the inner one the hour as text.
    EXPECT_EQ((*c->dictType.Find(1)->Find("20"))->NPC_ID, "c");
    EXPECT_EQ(c->dictType.Find(3), nullptr);
    // The same type and hour twice makes the build throw. The same hour under different types is
    // fine, as rows 1,8 and 2,8 above show.
    EXPECT_THROW((Build<T_base_thiefContainer, T_base_thief>("type,START_HOUR\n1,8\n1,8\n")), std::exception);
}

// The requirement is false when _dict is missing or not accessible. It has to sit in a template,
// where such an access gives false instead of a compile error.
template <class C>
concept OffersItsHourMap = requires(const C& c) { c._dict; };

// The thief times are read by type; the container keeps its map by hour to itself.
TEST(Thief, KeepsItsHourMapToItself) {
    EXPECT_FALSE(OffersItsHourMap<T_base_thiefContainer>);
    // Both rows share hour 8, so this input shows that the clash is confined to the map by hour.
    auto c = Build<T_base_thiefContainer, T_base_thief>("type,START_HOUR,NPC_ID\n1,8,a\n2,8,b\n");
    EXPECT_EQ(c->list.size(), 2u);
    EXPECT_EQ(c->dictType.Find(2)->size(), 1u) << "a later row of another type is kept apart";
}

}  // namespace
