// The compiled id-to-handler table of the whole program against the game's full table
// (src/net/HandlerTable.txt): no id twice, every entry in the list under its class name,
// and every id answered by a compiled handler class.
#include <cstdlib>
#include <functional>
#include <iterator>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameHandlerTable.h"
#include "engine/Log.h"
#include "net/MessageHandler.h"

using NetSocket::MessageHandler;

namespace {

// The ids of the game's table that no compiled handler class answers, as "id:Class".
std::vector<std::string> Unanswered(const std::map<int32_t, std::string>& full,
                                    const std::function<bool(int32_t)>& compiled) {
    std::vector<std::string> out;
    for (const auto& [id, cls] : full)
        if (!compiled(id)) out.push_back(std::to_string(id) + ':' + cls);
    return out;
}

std::map<int32_t, std::string> FullTable(std::vector<int32_t>* repeated) {
    std::map<int32_t, std::string> full;
    for (const auto& [id, row] : registry::ReadGameHandlerTable(repeated)) full.emplace(id, row.handlerClass);
    return full;
}

bool Compiled(int32_t id) { return MessageHandler::CompiledHandlerName(id).has_value(); }

}  // namespace

TEST(HandlerTable, WholeProgramMatchesTheFullList) {
    ASSERT_NE(std::getenv("CORV_SOURCE_DIR"), nullptr) << "run through ctest (CORV_SOURCE_DIR)";
    std::vector<int32_t> repeated;
    const std::map<int32_t, std::string> full = FullTable(&repeated);
    EXPECT_TRUE(repeated.empty()) << ::testing::PrintToString(repeated);
    EXPECT_EQ(full.size(), 804u);

    engine::LogCapture log;
    std::map<int32_t, int> seen;
    for (const auto& e : MessageHandler::BuiltInTable()) {
        EXPECT_EQ(++seen[e.id], 1) << "id " << e.id << " has two compiled entries";
        auto it = full.find(e.id);
        if (it == full.end()) continue;  // handlers registered for ids outside the game's table
        EXPECT_EQ(it->second, e.handlerClass) << e.id;
    }
    // A frame whose id has no handler is dropped: every id of the game's table needs its class.
    EXPECT_EQ(Unanswered(full, &Compiled), std::vector<std::string>{});
    EXPECT_FALSE(log.Contains("twice"));
}

// The same check with one registration taken away: it names exactly that id.
TEST(HandlerTable, AMissingRegistrationIsNamed) {
    ASSERT_NE(std::getenv("CORV_SOURCE_DIR"), nullptr) << "run through ctest (CORV_SOURCE_DIR)";
    const std::map<int32_t, std::string> full = FullTable(nullptr);
    ASSERT_FALSE(full.empty());
    const auto& [dropped, cls] = *std::next(full.begin(), std::ptrdiff_t(full.size() / 2));
    ASSERT_TRUE(Compiled(dropped));
    const auto without = [dropped = dropped](int32_t id) { return id != dropped && Compiled(id); };
    EXPECT_EQ(Unanswered(full, without), std::vector<std::string>{std::to_string(dropped) + ':' + cls});
}
