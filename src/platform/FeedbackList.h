#pragma once
// The reader of the feedback service's list reply: a JSON array of questions ("time",
// "title", "state", "context"); a reply with an "error" member, or one that does not parse,
// gives no questions.
#include <string_view>
#include <vector>

#include "platform/FeedbackRecords.h"

namespace FeedbackList {
std::vector<BackQuestionData> Read(std::string_view text);
}
