#pragma once
// A guild task's state and its text, as scripts exchange them; the client itself keeps its tasks
// as the server's task records.
#include <cstdint>
#include <string>

struct GuildTaskBaseData {
    int32_t state = 0;
    std::string info;
};
