// The compiled id-to-handler table of the whole program against the game's full table
// (src/net/HandlerTable.txt): no id twice, every entry in the list under its class name,
// and the ids still waiting for a handler class reported.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "GameHandlerTable.h"
#include "engine/Log.h"
#include "net/MessageHandler.h"

using NetSocket::MessageHandler;

TEST(HandlerTable, WholeProgramMatchesTheFullList) {
    ASSERT_NE(std::getenv("CORV_SOURCE_DIR"), nullptr) << "run through ctest (CORV_SOURCE_DIR)";
    std::vector<int32_t> repeated;
    std::map<int32_t, std::string> full;
    for (const auto& [id, row] : registry::ReadGameHandlerTable(&repeated)) full.emplace(id, row.handlerClass);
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
    std::ostringstream missing;
    size_t count = 0;
    for (const auto& [id, cls] : full) {
        if (!MessageHandler::CompiledHandlerName(id)) {
            missing << ' ' << id << ':' << cls;
            ++count;
        }
    }
    EXPECT_FALSE(log.Contains("twice"));
    std::cout << "[handler table] " << count << " of " << full.size() << " ids still have no handler class:"
              << missing.str().substr(0, 400) << (count > 20 ? " ..." : "") << "\n";
}
