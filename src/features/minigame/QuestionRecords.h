#pragma once
// Older question records the quiz neither makes nor reads: the script layer fills them (the
// welfare questionnaire carries a list of msg_ques). Kept apart from the quiz's data object so
// that records above it include no protocol headers.
#include <cstdint>
#include <string>
#include <vector>

#include "features/role/msg_answer_list.h"

struct msg_ques_answer {
    uint32_t id = 0;
    std::string option;
    uint32_t per = 0;
};
struct msg_ques {
    uint32_t id = 0;
    std::string title;
    uint32_t multi = 0;
    std::vector<msg_ques_answer> answer;
    uint32_t choice = 0;
};
