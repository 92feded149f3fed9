/*
 * Parses a feedback reply into question records in the array's order, skipping entries that are no
 * objects and giving an empty list for input it cannot use.
 */
#include "platform/FeedbackList.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace FeedbackList {

namespace {
// A member as text: strings as they are, numbers and booleans in their JSON form, anything else empty.
std::string Member(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null() || it->is_object() || it->is_array()) return {};
    // dump() on a string would keep the JSON quotes, so strings take the other path; the number 3
    // gives "3".
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

std::vector<BackQuestionData> Read(std::string_view text) {
    std::vector<BackQuestionData> out;
    // With exceptions off, bad text yields a discarded value to test.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        if (!text.empty()) engine::LogError("feedback list: the reply is no JSON");
        return out;
    }
    if (doc.is_object() && doc.contains("error")) return out;
    if (!doc.is_array()) {
        engine::LogError("feedback list: the reply is no list");
        return out;
    }
    for (const auto& e : doc) {
        if (!e.is_object()) continue;
        out.push_back({Member(e, "time"), Member(e, "title"), Member(e, "state"), Member(e, "context")});
    }
    return out;
}

}  // namespace FeedbackList
