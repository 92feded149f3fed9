#pragma once
// One line of a private chat, as it is kept in the conversation's record file.
#include <cstdint>
#include <string>

struct TalkData {
    bool isMyTalk = false;  // the main player wrote it
    int32_t time = 0;       // server seconds when it was recorded
    std::string content;    // as the server delivered it, markup and emoji codes included
};
