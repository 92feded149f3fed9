// Message names and ids, the handler registry and the message dumper.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../common/GameLogFile.h"
#include "common/LoggerHelper.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "net/ClientHandler.h"
#include "net/MessageDumper.h"
#include "net/MessageHandler.h"
#include "net/UpkeepHandlers.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/map_records.pb.h"

using namespace NetSocket;

// The rows fix the rule: an underscore goes before a capital other than the first, then everything
// is upper-cased. Digits open no new word, so Last15 becomes LAST15, but a capital after a digit
// does, so S2K becomes S2_K. The name value__ converts to an empty string.
TEST(MsgNames, ConvertMsgName) {
    const std::pair<const char*, const char*> cases[] = {
        {"CHeartbeatCheck", "C_HEARTBEAT_CHECK"},
        {"CSynPath", "C_SYN_PATH"},
        {"value__", ""},
        {"CAuctionGetLast15", "C_AUCTION_GET_LAST15"},
        {"SSynFighterXpvalue", "S_SYN_FIGHTER_XPVALUE"},
        {"S2KCrossChat", "S2_K_CROSS_CHAT"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ClientHandler::ConvertMsgName(in), out) << in;
}

TEST(MsgNames, MapFromTheEnumeration) {
    ClientHandler::InitMsgIdMaps();
    EXPECT_EQ(ClientHandler::GetMsgId("C_HEARTBEAT_CHECK"), 4021);
    EXPECT_EQ(ClientHandler::GetMsgId("S_CROSS_ENTER"), 300011);
    // Both names of a shared id map to it.
    EXPECT_EQ(ClientHandler::GetMsgId("C_YABIAO_BENISON"), 2859);
    EXPECT_EQ(ClientHandler::GetMsgId("S_YABIAO_BENISON"), 2859);
    // An unknown name yields 0 and an error line, so a caller has to treat 0 as "no id" rather
    // than send it.
    engine::LogCapture log;
    EXPECT_EQ(ClientHandler::GetMsgId("C_NOT_A_MESSAGE"), 0);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "GetMsgId error C_NOT_A_MESSAGE, no msg id"));
    // Names can also be added after the maps are built; nothing in this test takes this one out
    // again.
    ClientHandler::AddMsgId("C_WING_XILIAN", 11250);
    EXPECT_EQ(ClientHandler::GetMsgId("C_WING_XILIAN"), 11250);
}

// The registry is static, so a script factory or a removed table entry would reach the tests that
// follow. Resetting it after each test keeps, for example, the removal of 4022 below from breaking
// the tests that expect its compiled handler.
class Registry : public ::testing::Test {
protected:
    void TearDown() override { MessageHandler::ResetForTests(); }
};

TEST_F(Registry, FreshParsedHandlerPerFrame) {
    Com::Message::S_HEARTBEAT_CHECK m;
    m.set_servertime(123456789012LL);
    const std::string bytes = m.SerializeAsString();
    const std::vector<uint8_t> payload(bytes.begin(), bytes.end());
    // Both handlers are kept alive together, so different addresses prove different objects.
    // Sharing one would let a later frame overwrite a message still waiting to be handled.
    auto a = MessageHandler::Handler(payload, 4022);
    auto b = MessageHandler::Handler(payload, 4022);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    auto* h = dynamic_cast<Handler::SHeartBeatCheckHandler*>(a.get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->message()->servertime(), 123456789012LL);

    // Zero bytes are a valid protobuf message with all fields at their defaults, so this gives a
    // handler with code 0, not a null or an exception.
    auto empty = MessageHandler::Handler({}, 999);
    ASSERT_TRUE(empty);
    EXPECT_EQ(dynamic_cast<Handler::SExceptionMsgHandler*>(empty.get())->message()->code(), 0);
}

using test_support::GameLogFile;

TEST_F(Registry, IdsWithoutHandlerYieldNothing) {
    GameLogFile file;
    using Tavik::Util::LoggerHelper;
    // The levels and the filter this test changes are put back whatever it meets.
    struct Restore {
        ~Restore() {
            LoggerHelper::SetCurrentLogLevels(63);
            LoggerHelper::SetDebugFilterStr("");
        }
    } restore;
    LoggerHelper::SetCurrentLogLevels(63);
    LoggerHelper::SetDebugFilterStr("");
    for (int32_t id : {2316, 3049, 0, -5}) {
        // Read before the call, because the line prints the index as it stands and then advances
        // it: with 7 here, the line ends in "Index = 7" and the index is 8 afterwards.
        const uint64_t index = LoggerHelper::Index();
        EXPECT_EQ(MessageHandler::Handler({}, id), nullptr);
        // The logger's debug line: its tag, the caller's class and method, and the running index.
        EXPECT_NE(file.Text().find(" [DEBUG]: MessageHandler.Handler(): " + std::to_string(id) +
                                   " . imh is Null Index = " + std::to_string(index) + "\n"),
                  std::string::npos)
            << id << "\n" << file.Text();
        EXPECT_EQ(LoggerHelper::Index(), index + 1);
    }
    // The logger's filter and level mask hold the line back.
    const auto lines = [&] {
        // The file is read again on each call, so the count includes whatever was logged since the
        // last one.
        const std::string text = file.Text();
        size_t n = 0;
        for (size_t at = text.find("3049 . imh is Null"); at != std::string::npos;
             at = text.find("3049 . imh is Null", at + 1))
            ++n;
        return n;
    };
    // The loop above asked for 3049 once, so one line is the baseline that the silenced calls
    // below must not raise.
    ASSERT_EQ(lines(), 1u);
    // Each row changes one setting from the run above, so either is enough alone: with 63 the
    // filter "bag" does not match the line, and 63 & ~1 is 62, which clears the lowest level bit.
    const std::pair<int, std::string> silent[] = {{63, "bag"}, {63 & ~1, ""}};
    for (const auto& [levels, filter] : silent) {
        LoggerHelper::SetCurrentLogLevels(levels);
        LoggerHelper::SetDebugFilterStr(filter);
        EXPECT_EQ(MessageHandler::Handler({}, 3049), nullptr);
        EXPECT_EQ(lines(), 1u) << levels << " '" << filter << "'";
    }
}

// 0x08 announces field 1 as a varint (1 << 3 | 0) and the data ends there. Bad bytes raise an
// exception while an id without a handler returns null, so callers must keep the two apart.
TEST_F(Registry, PayloadThatDoesNotParseThrows) {
    const std::vector<uint8_t> truncated{0x08};  // a tag without its value
    EXPECT_THROW(MessageHandler::Handler(truncated, 999), std::runtime_error);
}

namespace {
// A type of its own, so that a dynamic_cast shows whether a handler came from the script factory
// or from the compiled table.
struct ScriptHandler : IMessageHandler {
    void buildMessage(std::span<const uint8_t>, int32_t) override {}
    void action() override {}
    std::string getMessageString() override { return "script"; }
};
}  // namespace

TEST_F(Registry, ScriptHandlersComeAfterTheCompiledTable) {
    MessageHandler::SetScriptFactory([](const std::string& type) -> std::unique_ptr<IMessageHandler> {
        if (type == "Hotfix.T") return std::make_unique<ScriptHandler>();
        return nullptr;
    });
    engine::LogCapture log;
    // The id is already in the compiled table, so this logs an error and the compiled handler goes
    // on answering. The script registration is kept all the same: once the compiled entry is
    // removed below, Hotfix.T answers without being added again.
    MessageHandler::AddMessageHandler(4022, "Hotfix.T");
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "message 4022 exist"));
    EXPECT_NE(dynamic_cast<Handler::SHeartBeatCheckHandler*>(MessageHandler::Handler({}, 4022).get()), nullptr);
    MessageHandler::RemoveMainMessageHandler(4022);
    EXPECT_NE(dynamic_cast<ScriptHandler*>(MessageHandler::Handler({}, 4022).get()), nullptr);
    EXPECT_TRUE(log.Contains("IMessageHandler Handler 111111 Hotfix.T"));
}

// Fields at their default are still written, and a comma follows the last one too. Strings are not
// quoted, so an empty key leaves nothing between the colon and the comma; the text is for reading,
// not for a JSON parser.
TEST(MessageDumper, TextForm) {
    Com::Message::IntIntMapMsg ii;
    ii.set_key(1);
    ii.set_value(2);
    EXPECT_EQ(MessageDumper::MessageToText(&ii), R"({ "key_": 1, "value_": 2, })");
    EXPECT_EQ(MessageDumper::MessageToText(&Com::Message::IntIntMapMsg::default_instance()),
              R"({ "key_": 0, "value_": 0, })");
    Com::Message::StringIntMapMsg si;
    si.set_value(3);
    EXPECT_EQ(MessageDumper::MessageToText(&si), R"({ "key_": , "value_": 3, })");

    Com::Message::S_USER_RECONNECTION r;
    // An empty repeated field is left out altogether, unlike a scalar at 0; with one element it
    // appears as a bracketed list.
    EXPECT_EQ(MessageDumper::MessageToText(&r), R"({ "mapID_": 0, "battleType_": 0, "battleOver_": 0, })");
    r.add_auctionstate()->set_key(4);
    EXPECT_EQ(MessageDumper::MessageToText(&r),
              R"({ "mapID_": 0, "battleType_": 0, "battleOver_": 0, "auctionState_": [ { "key_": 4, "value_": 0, }, ], })");
    EXPECT_EQ(MessageDumper::MessageToText(nullptr), "");
    // Format returns an empty string for the same message that MessageToText writes out, so one
    // cannot replace the other.
    EXPECT_EQ(MessageDumper::Format(r), "");
}
