// The role's shared feature data keeps the quiz's own answer records: one record type, so a
// file that reads both builds and a stored answer keeps its fields.
#include <gtest/gtest.h>

#include "features/minigame/QuestionRecords.h"
#include "features/role/PlayerFunData.h"

namespace {

TEST(AnswerRecords, TheRoleDataKeepsTheQuizsRecordWithItsDefaults) {
    PlayerFunData fun;
    msg_answer_list answer;
    EXPECT_EQ(answer.exp, -9999999) << "no experience given yet";
    answer.id = 7;
    answer.flag = 1;
    fun.answerdata[3].push_back(answer);
    ASSERT_EQ(fun.answerdata.at(3).size(), 1u);
    EXPECT_EQ(fun.answerdata.at(3)[0].id, 7u);
    EXPECT_EQ(fun.answerdata.at(3)[0].flag, 1u);
    EXPECT_EQ(fun.answerdata.at(3)[0].exp, -9999999);
}

}  // namespace
