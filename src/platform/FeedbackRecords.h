#pragma once
// The records of the player feedback: the question being written, the list request and one
// earlier question as the feedback service returns it.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

struct PostData {
    int32_t Uid = 0;
    int32_t PlayerId = 0;
    std::string Uname;
    std::string GameSite;
    std::string PhoneNum;  // never logged
    std::string QqNum;     // never logged
    int32_t QuestionType = 0;
    std::string Title;
    std::string Context;
    std::shared_ptr<engine::Texture2D> Tex;
};

struct PostGetData {
    std::string Uname;
    std::string GameSite;
    int32_t PlayerId = 0;
};

struct BackQuestionData {
    std::string TimeStr;
    std::string Title;
    std::string State;
    std::string Content;
};
