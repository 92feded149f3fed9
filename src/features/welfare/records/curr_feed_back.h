#pragma once
// The questionnaire the script layer fills for the feedback pages: its questions are the quiz's
// old question records and its gift the award cards' item records, so it sits above both.
#include <cstdint>
#include <vector>

#include "features/minigame/QuestionRecords.h"
#include "features/social/AwardRecords.h"

struct curr_feed_back {
    uint32_t id = 0;
    bool isgot = false;
    std::vector<msg_ques> ques;
    std::vector<msg_itm> ques_itm;
};
