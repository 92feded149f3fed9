#pragma once
// One older quiz answer record (a question id, its flag and the experience it gave). The quiz's
// records list it and the role's shared feature data keeps lists of it by question set, so it
// lives here, below both.
#include <cstdint>

struct msg_answer_list {
    uint32_t id = 0;
    uint32_t flag = 0;
    int32_t exp = -9999999;
};
