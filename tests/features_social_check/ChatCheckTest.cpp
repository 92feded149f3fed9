// The content check of chat lines against the https stand-in: the twelve fields in order with
// their double encoding and signature, the verdicts ("0" or no integer refuses, any other integer
// passes), each outcome on the channel and private paths (a slow or failing service lets a channel
// line out unjudged with all its arguments; a private line then is held back as refused or
// dropped), the cross-server echo id, and the senders' own rules (event points, line feeds,
// unfiltered friend chat).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Device.h"
#include "engine/io/Digest.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebSettings.h"
#include "../features_role/RoleFixture.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesChat.h"
#include "features/social/CServicesRelation.h"
#include "features/social/ChatCheckRequest.h"
#include "features/social/ChatData.h"
#include "features/social/SocialData.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "peers/login/LoginServiceStandIn.h"
#include "session/LoginSession.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace {

namespace fs = std::filesystem;

constexpr char kKey[] = "Tk3#9vQ!zr7Lm2@pX5wB8nY4cD6f";  // 28 printable characters
constexpr int64_t kServerMs = 1798416000000LL;          // server seconds 1798416000
constexpr char kAddress[] = "10.1.2.3";

class ChatCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // settings.
        data_ = fs::temp_directory_path() / ("corv_chat_check_" + std::to_string(::getpid()));
        fs::create_directories(data_);
        engine::paths::SetDataFolder(data_);
        // Reloaded after the folder is switched, so that settings come from this test's folder and
        // not from what was loaded before.
        engine::Settings::Reload();
        engine::web::SetCaFile(CORV_LOGIN_CA_FILE);
        // Web requests are polled at the start of each frame, so a reply reaches the check while
        // Settle runs frames, not while the test body merely waits.
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::web::PollAll(); });
        service_ = std::make_unique<peers::LoginServiceStandIn>(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
        service_->SetChatCheck(kKey, {"坏话"});
        engine::Settings::SetString(ChatCheckRequest::kUrlSetting, service_->Url("/"));
        engine::Settings::SetString(ChatCheckRequest::kKeySetting, kKey);
        // Fixed, because the address goes into both the ip field and the signed text; the
        // machine's own would make the expected signature vary.
        engine::Device::Facts().hostAddress = kAddress;
        LoginSession::sid = 7;
        // The space and the non-ASCII letters make the encoded name differ from the raw one, so a
        // test can tell which of the two went into a field or into the signature.
        LoginSession::Username = "玩家 01";
        role_.name = "李四";
        role_.playerid = 1001;
        savedRole_ = PlayerManager::characterInfo;
        PlayerManager::characterInfo = &role_;
        TimerManager::Main().SetServerTime(kServerMs);
        // Texts resolve to "group.key" instead of a translation, which is why the refusal tip is
        // compared with "chat.prohibit".
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });

        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Records each message handed to the send hook as its type name followed by its fields. A
        // message that serializes to zero bytes is recorded by name alone, without a trailing
        // space, as "C_RELATION_ADD_BATCH" is in SenderRules.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + (m.ByteSizeLong() ? " " + m.ShortDebugString() : ""));
        };

        uiRoot_ = engine::GameObject::Create("UI Root");
        auto* ui = uiRoot_->AddComponent<GUIManager>().get();
        mainGui_ = engine::GameObject::Create("Pad_MainGUI");
        ui->_MainGUIPanel = mainGui_->AddComponent<PadBase>();
        tipsRoot_ = engine::GameObject::Create("ToolTipsManager");
        tips = tipsRoot_->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
        chat = PadDataManager::Get<ChatData>("chatData");
        ASSERT_NE(chat, nullptr);
    }
    void TearDown() override {
        // The spies hold references to locals of the test body, which are gone by now, so the
        // slots are emptied before anything below could call them. An entry can be null, because a
        // test stores the result of Find before it asserts on it.
        for (hotfix::Slot* s : watched_)
            if (s) s->Clear();
        // The global instance is cleared before the object that owns the component is destroyed,
        // so it never points at a dead one.
        UIToolTipManager::SetInstance(nullptr);
        engine::DestroyImmediate(tipsRoot_);
        engine::DestroyImmediate(mainGui_);
        engine::DestroyImmediate(uiRoot_);
        // The replaced hook captures this fixture, and characterInfo points at its role_ member;
        // both must be restored before the fixture goes away.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = savedRole_;
        engine::Device::Reset();
        service_.reset();
        engine::web::SetCaFile({});
        engine::Settings::DeleteAll();
        engine::Settings::Reload();
        fs::remove_all(data_);
    }

    // Frames of dt until the line left (or was refused) and every request ended, for at most 30 s
    // of wall time. With dt 0 the check's own wait never runs out, however slow the stand-in is.
    void Settle(size_t sends, float dt = 0.0f) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int frames = 0;
        // At least two frames run even when no send is expected, since with sends at 0 and no
        // request active yet the loop would otherwise end at once. Reaching the deadline reports
        // nothing here; the caller's own expectations have to notice it.
        while ((frames < 2 || sent.size() < sends || engine::web::ActiveCount() > 0) &&
               std::chrono::steady_clock::now() < end) {
            engine::web::WaitForActivity(5);
            rt.Frames(1, dt);
            ++frames;
        }
        // Two more frames without advancing time let late effects show up, such as a second send
        // or an echo that follows the end of the request.
        rt.Frames(2, 0.0f);
    }
    // The one check request the stand-in got.
    peers::LoginServiceStandIn::Request OnlyCheck() const {
        const auto requests = service_->Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? peers::LoginServiceStandIn::Request{} : requests.back();
    }
    // Gives the newest echo as "type sender text", or an empty string when there is none. The
    // cross-server list wins whenever it holds anything, so a later echo in the general list stays
    // hidden until the cross list is cleared.
    std::string LastEcho() const {
        if (chat->_message_All.empty() && chat->_message_Cross.empty()) return "";
        const auto& m = chat->_message_Cross.empty() ? chat->_message_All.back() : chat->_message_Cross.back();
        return std::to_string(m->MessageType) + " " + std::to_string(m->SenderId) + " " + m->Condition;
    }

    // Declared before the other members, so it is built first and destroyed last, after the object
    // references below have been released.
    engine::testing::RuntimeFixture rt;
    std::vector<std::string> sent;
    UIToolTipManager* tips = nullptr;
    ChatData* chat = nullptr;
    std::unique_ptr<peers::LoginServiceStandIn> service_;
    // Patch slots a test filled with spies; emptied at its end.
    std::vector<hotfix::Slot*> watched_;

private:
    fs::path data_;
    RoleInfo role_;
    RoleInfo* savedRole_ = nullptr;
    engine::Ref<engine::GameObject> uiRoot_, mainGui_, tipsRoot_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

// Also shows that the line is held: nothing is in sent right after the call, and one message is
// there once the verdict has come.
TEST_F(ChatCheck, ChannelFormHasTwelveFieldsInOrderDoublyEncodedAndSigned) {
    engine::LogCapture log;
    CServicesChat::SendChatWithCheck(ChatData::World, "你好 world", 0, 0, 0, 0, 0);
    EXPECT_TRUE(sent.empty()) << "held back for the verdict";
    Settle(1);
    const auto r = OnlyCheck();
    EXPECT_EQ(r.path, "/checkChatV2.php");
    std::vector<std::string> names;
    for (const auto& [k, v] : r.fields) names.push_back(k);
    EXPECT_EQ(names, (std::vector<std::string>{"game_key", "sid", "username", "actor", "to_username", "to_actor",
                                               "content", "channel", "ip", "time", "sign", "op"}));
    // The stand-in decoded the form once: percent-encoded values still carry their own encoding.
    EXPECT_EQ(r.Field("game_key"), "qplt");
    EXPECT_EQ(r.Field("sid"), "7");
    EXPECT_EQ(r.Field("username"), "%E7%8E%A9%E5%AE%B6%2001");
    EXPECT_EQ(r.Field("actor"), "%E6%9D%8E%E5%9B%9B");
    EXPECT_EQ(r.Field("to_username"), "");
    EXPECT_EQ(r.Field("to_actor"), "");
    EXPECT_EQ(r.Field("content"), "%E4%BD%A0%E5%A5%BD%20world");
    EXPECT_EQ(r.Field("channel"), "1");
    EXPECT_EQ(r.Field("ip"), "10.1.2.3");
    EXPECT_EQ(r.Field("time"), "1798416000");
    // The signed text joins game_key, sid, username, to_username (empty here), channel, ip, time
    // and the key with no separators. The username goes in raw, not in the encoded form that its
    // field carries.
    const std::string sign = engine::digest::Md5Hex(std::string("qplt7玩家 01") + "1" + kAddress + "1798416000" + kKey);
    EXPECT_EQ(r.Field("sign"), sign);
    EXPECT_EQ(r.Field("op"), "vexoguonei");
    ASSERT_EQ(sent.size(), 1u);
    // The protobuf debug text writes non-ASCII bytes as octal escapes: 你 is E4 BD A0, hence
    // \344\275\240. The arguments passed as 0 do not appear.
    EXPECT_EQ(sent[0], "C_SEND_CHAT chatType: 1 content: \"\\344\\275\\240\\345\\245\\275 world\"");
    // Neither the signing key nor the signature reaches the log.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find(kKey), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find(sign), std::string::npos) << line.message;
    }
}

TEST_F(ChatCheck, VerdictBodies) {
    struct Case {
        const char* body;
        bool passes;
    };
    // Passing means any value other than 0, so "-1" passes as "2" does. Text that is no integer,
    // the empty body included, reads as 0, while blanks and a line feed around a number are
    // tolerated.
    for (const Case& c : {Case{"0", false}, Case{"abc", false}, Case{"", false}, Case{"2", true}, Case{" 1\n", true},
                          Case{"-1", true}}) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(ChatCheckRequest::ReadVerdict(c.body) != 0, c.passes);
    }
    // The same rule through the whole path: a reply of 2, not just 1, lets the line out and raises
    // no tip.
    service_->SetChatCheckReply("2");
    CServicesChat::SendChatWithCheck(ChatData::Clan, "过", 0, 0, 0, 0, 0);
    Settle(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(tips->lastPopTip, "");
}

TEST_F(ChatCheck, RefusedLineIsEchoedToItsSenderOnlyWithTheTip) {
    struct Case {
        int channel;
        const char* reply;  // empty: the stand-in's own verdict on its refused word
        int32_t server;
        const char* echo;
    };
    // A cross-server id keeps its full width: server 30000 makes it wider than 32 bits.
    for (const Case& c : {Case{ChatData::World, "", 7, "1 1001 有坏话"},
                          Case{ChatData::World, "no", 7, "1 1001 有坏话"},
                          Case{ChatData::Cross, "", 7, "9 701001 有坏话"},
                          Case{ChatData::Cross, "", 30000, "9 3000001001 有坏话"}}) {
        SCOPED_TRACE(c.echo);
        service_->SetChatCheckReply(c.reply);
        // The server id is part of a cross-server echo's sender id: 7 * 100000 + 1001 = 701001.
        // With 30000 it is 3000001001, above the signed 32-bit maximum of 2147483647, so a
        // narrower type would show a different id.
        LoginSession::sid = c.server;
        tips->lastPopTip.clear();
        CServicesChat::SendChatWithCheck(c.channel, "有坏话", 0, 0, 0, 0, 0);
        // No send is expected, so this waits for the request to end instead of for a message.
        Settle(0);
        EXPECT_TRUE(sent.empty());
        // The lists are not cleared between cases, and LastEcho prefers the cross list, so the
        // World cases have to come before the Cross ones.
        EXPECT_EQ(LastEcho(), c.echo);
        EXPECT_EQ(tips->lastPopTip, "chat.prohibit");
    }
}

TEST_F(ChatCheck, SlowOrFailingServiceSendsTheLineUnjudgedWithAllItsArguments) {
    const std::string horn = "C_SEND_CHAT chatType: 4 content: \"horn\" isLink: 1 costType: 1 chatID: 5 crossChat: 1";
    struct Case {
        const char* fault;  // a --fail rule, or a client setting broken by name
        float afterSeconds;
    };
    // The first two cases make the service itself hang or fail; the other three leave it alone and
    // break one client setting each. The number is the least time the line must be held, 0 where
    // no wait is due.
    for (const Case& c : {Case{"/checkChatV2.php=hang:1", 3.0f}, Case{"/checkChatV2.php=500:1", 0.0f},
                          Case{"wrong key", 0.0f}, Case{"http url", 0.0f}, Case{"no url", 0.0f}}) {
        SCOPED_TRACE(c.fault);
        sent.clear();
        const std::string fault = c.fault;
        std::string error;
        if (fault[0] == '/') ASSERT_TRUE(service_->faults().AddFail(fault, error)) << error;
        if (fault == "wrong key") engine::Settings::SetString(ChatCheckRequest::kKeySetting, "0123456789012345678901234567");
        if (fault == "http url") engine::Settings::SetString(ChatCheckRequest::kUrlSetting, "http://127.0.0.1:1/");
        if (fault == "no url") engine::Settings::DeleteKey(ChatCheckRequest::kUrlSetting);
        const float start = engine::Time().realtimeSinceStartup();
        CServicesChat::SendChatWithCheck(ChatData::Horn, "horn", 1, 0, 1, 5, 1);
        // Quarter-second frames reach the 3 second wait in about twelve steps. The upper bound of
        // 3.6 below leaves room for two more frames, so a smaller margin or a larger step could
        // fail without any change in the client.
        Settle(1, 0.25f);
        ASSERT_EQ(sent.size(), 1u);
        // The non-zero arguments 1, 1, 5 and 1 must all come through the unjudged path; dropping
        // one would remove its field from this text.
        EXPECT_EQ(sent[0], horn);
        // A hanging service holds the line for the whole wait and no longer; the others release it sooner.
        const float held = engine::Time().realtimeSinceStartup() - start;
        if (c.afterSeconds > 0) {
            EXPECT_GE(held, c.afterSeconds);
            EXPECT_LT(held, c.afterSeconds + 0.6f);
        } else {
            EXPECT_LT(held, ChatCheckRequest::kWaitSeconds);
        }
        // Both settings are restored after each case, so the next one starts with a single thing
        // broken.
        engine::Settings::SetString(ChatCheckRequest::kKeySetting, kKey);
        engine::Settings::SetString(ChatCheckRequest::kUrlSetting, service_->Url("/"));
    }
}

TEST_F(ChatCheck, PrivateLineCarriesTheFriendAndChannel99) {
    CServicesRelation::SendFriendChat2("你好", 2002, "acc2002", "路人甲", true);
    Settle(1);
    const auto r = OnlyCheck();
    EXPECT_EQ(r.Field("to_username"), "acc2002");
    EXPECT_EQ(r.Field("to_actor"), "路人甲");  // encoded once, by the form
    EXPECT_EQ(r.Field("channel"), "99");
    // In "acc200299" the account acc2002 is followed directly by channel 99. The friend's account
    // takes the place that is empty in a channel line's signed text.
    EXPECT_EQ(r.Field("sign"), engine::digest::Md5Hex(std::string("qplt7玩家 01acc200299") + kAddress + "1798416000" + kKey));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_RELATION_CHAT content: \"\\344\\275\\240\\345\\245\\275\" receivePlayerID: 2002");
}

// Both paths sign through the shop data's digest: a script that patches the digest signs the
// checks of channel and friend lines alike, given exactly the text to sign.
TEST_F(ChatCheck, ChannelAndFriendChecksAreSignedThroughTheShopDigest) {
    // Pairs a way of sending with the exact text the digest must be given for it.
    struct Case {
        const char* what;
        std::function<void()> send;
        std::string signed_;
    };
    const Case cases[] = {
        {"channel line", [] { CServicesChat::SendChatWithCheck(ChatData::World, "你好", 0, 0, 0, 0, 0); },
         std::string("qplt7玩家 01") + "1" + kAddress + "1798416000" + kKey},
        {"friend line", [] { CServicesRelation::SendFriendChat2("你好", 2002, "acc2002", "路人甲", true); },
         std::string("qplt7玩家 01acc200299") + kAddress + "1798416000" + kKey},
    };
    std::vector<std::string> inputs;
    const std::string patched = "0123456789abcdef0123456789abcdef";
    constexpr char kSlot[] = "__Pad_ShoppingMallData__Md532_String_String__Delegate";
    // The replacement records its input and returns a fixed text, so the sign field shows whether
    // the result was used and inputs shows what was signed. The void* parameter is unused here.
    ASSERT_TRUE(hotfix::FillSlot<std::string(void*, std::string)>(kSlot, [&inputs, patched](void*, const std::string& text) {
        inputs.push_back(text);
        return patched;
    }));
    watched_.push_back(hotfix::ILHFieldDelegateName::Find(kSlot));
    size_t checks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inputs.clear();
        c.send();
        // Whether the line finally leaves is not examined here, so waiting for the request to end
        // is enough.
        Settle(0);
        const auto requests = service_->Requests();
        ASSERT_EQ(requests.size(), ++checks);
        EXPECT_EQ(requests.back().Field("sign"), patched);
        // Comparing the whole list also proves that the digest ran exactly once for the check.
        EXPECT_EQ(inputs, std::vector<std::string>{c.signed_});
    }
}

TEST_F(ChatCheck, RefusedPrivateLineStaysOnThisClientWithTheTip) {
    CServicesRelation::SendFriendChat2("有坏话", 2002, "acc2002", "路人甲", true);
    Settle(0);
    EXPECT_EQ(service_->Requests().size(), 1u);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(tips->lastPopTip, "chat.prohibit");
}

TEST_F(ChatCheck, EachOutcomeOnTheChannelAndThePrivatePath) {
    // What the sender sees, with every argument: private echoes (text, friend, buddy) and tips.
    std::vector<std::string> seen;
    // The spies stand in for the private echo and the pop-up tip and write both into one list, so
    // their order is checked too: the echo comes before the tip.
    const std::pair<const char*, hotfix::Replacement*> spies[] = {
        {"__SocialData__SendMsg_String_Int32_msg_buddy_Void__Delegate",
         new roletest::Spy<std::string, int, const msg_buddy*>(
             [&seen](const std::string& text, const int& to, const msg_buddy* const& buddy) {
                 seen.push_back(fmt::format("private {} to {}{}", text, to, buddy ? " with a buddy" : ""));
             })},
        {"__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate",
         new roletest::Spy<std::string, PopTipMsgType, TipType, int>(
             [&seen](const std::string& m, const PopTipMsgType& type, const TipType& tip, const int& code) {
                 seen.push_back(fmt::format("tip {} {} {} {}", m, int(type), int(tip), code));
             })},
    };
    for (const auto& [name, spy] : spies) {
        watched_.push_back(hotfix::ILHFieldDelegateName::Find(name));
        ASSERT_TRUE(watched_.back() && watched_.back()->Publish(spy)) << name;
    }
    const std::string tip = fmt::format("tip chat.prohibit {} {} 0", int(PopTipMsgType::SYSMSG_TYPE_MIDMSG),
                                        int(TipType::TYPE_NONE));
    const std::string horn = "C_SEND_CHAT chatType: 4 content: \"hello\" isLink: 1 costType: 1 chatID: 5 crossChat: 1";
    const std::string friendLine = "C_RELATION_CHAT content: \"hello\" receivePlayerID: 2002";
    enum Outcome { kPassed, kRefused, kTimedOut, kFailed, kNoService };
    struct Case {
        bool privateLine;
        Outcome outcome;
        std::vector<std::string> sent;
        std::string echo;  // a refused channel line as its sender sees it
        std::vector<std::string> seen;
    };
    // The two paths part when no verdict arrives. A channel line leaves in all three such
    // outcomes. A private line that times out looks refused to its sender, with echo and tip;
    // after a failed request it vanishes with neither; with no service configured it is sent.
    const Case cases[] = {
        {false, kPassed, {horn}, "", {}},
        {false, kRefused, {}, "4 1001 hello", {tip}},
        {false, kTimedOut, {horn}, "", {}},
        {false, kFailed, {horn}, "", {}},
        {false, kNoService, {horn}, "", {}},
        {true, kPassed, {friendLine}, "", {}},
        {true, kRefused, {}, "", {"private hello to 2002", tip}},
        {true, kTimedOut, {}, "", {"private hello to 2002", tip}},
        {true, kFailed, {}, "", {}},
        {true, kNoService, {friendLine}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.privateLine ? "private" : "channel") + " outcome " + std::to_string(c.outcome));
        sent.clear();
        seen.clear();
        // Both lists are emptied, since LastEcho would otherwise report the refused line of an
        // earlier case.
        chat->_message_All.clear();
        chat->_message_Cross.clear();
        std::string error;
        // Outcomes other than a refusal get a passing reply, so a line that stays back was held by
        // the fault and not by a verdict.
        service_->SetChatCheckReply(c.outcome == kRefused ? "0" : "1");
        if (c.outcome == kTimedOut) ASSERT_TRUE(service_->faults().AddFail("/checkChatV2.php=hang:1", error)) << error;
        if (c.outcome == kFailed) ASSERT_TRUE(service_->faults().AddFail("/checkChatV2.php=500:1", error)) << error;
        if (c.outcome == kNoService) engine::Settings::DeleteKey(ChatCheckRequest::kUrlSetting);
        // Created inside the loop, so a warning from one case cannot count for the next.
        engine::LogCapture log;
        if (c.privateLine)
            CServicesRelation::SendFriendChat2("hello", 2002, "acc2002", "路人甲", true);
        else
            CServicesChat::SendChatWithCheck(ChatData::Horn, "hello", 1, 0, 1, 5, 1);
        // Only the time-out needs the wait to run out.
        Settle(c.sent.size(), c.outcome == kTimedOut ? 0.25f : 0.0f);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(LastEcho(), c.echo);
        EXPECT_EQ(seen, c.seen);
        // Every line that leaves or stays without a verdict says so in the log.
        const bool unjudged = c.outcome == kTimedOut || c.outcome == kFailed || c.outcome == kNoService;
        bool warned = false;
        for (const auto& line : log.Lines()) warned = warned || line.message.find("chat check") != std::string::npos;
        // Compared both ways: an unjudged line must warn, and a line that was passed or refused
        // must not.
        EXPECT_EQ(warned, unjudged);
        engine::Settings::SetString(ChatCheckRequest::kUrlSetting, service_->Url("/"));
    }
}

// Uses the plain senders, which do not wait for a verdict, so sent and the log can be read
// straight after each call without Settle.
TEST_F(ChatCheck, SenderRules) {
    // Event points by channel, then the channel-chat point for every line.
    struct Case {
        int channel;
        std::vector<std::string> points;
    };
    const std::string gc = "custom_active/gamechannel_chat/4";
    for (const Case& c : {Case{ChatData::World, {"custom_social/send_msg/1", "custom_social/send_msg/6", gc}},
                          Case{ChatData::Clan, {"custom_social/send_msg/2", gc}},
                          Case{ChatData::Team, {"custom_social/send_msg/3", gc}},
                          Case{ChatData::Cross, {"custom_social/send_msg/4", gc}}, Case{ChatData::Horn, {gc}}}) {
        SCOPED_TRACE(c.channel);
        engine::LogCapture log;
        CServicesChat::SendChat(c.channel, "a", 0, 0, 0, 0, 0);
        std::vector<std::string> points;
        for (const auto& line : log.Lines()) {
            const std::string& m = line.message;
            const auto n = m.find("eventName:"), k = m.find(" eventKey:"), v = m.find(" eventValue:");
            if (n == std::string::npos || k == std::string::npos || v == std::string::npos) continue;
            // Cuts the three values out by the lengths of their labels, 10, 10 and 12 characters
            // with the leading blanks. "eventName:custom_social eventKey:send_msg eventValue:1"
            // becomes "custom_social/send_msg/1". Log lines lacking a label were skipped above.
            points.push_back(m.substr(n + 10, k - n - 10) + "/" + m.substr(k + 10, v - k - 10) + "/" + m.substr(v + 12));
        }
        EXPECT_EQ(points, c.points);
    }
    // Drops the five lines sent by the loop, so the list below holds just the next four calls.
    sent.clear();
    // Carriage returns and line feeds are removed, not turned into blanks, so "two", "wo" and
    // "rds" close up to "twowords".
    CServicesChat::SendChat(ChatData::World, "two\r\nwo\nrds", 0, 0, 0, 0, 0);
    CServicesRelation::SendFriendChat("@x12345raw", 2002);
    // An empty batch is still sent; with no fields set, it is recorded as the bare message name.
    CServicesRelation::SendRelationAddBatch({});
    CServicesChat::SendUseBubble(12);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_SEND_CHAT chatType: 1 content: \"twowords\"",
                                              "C_RELATION_CHAT content: \"@x12345raw\" receivePlayerID: 2002",
                                              "C_RELATION_ADD_BATCH", "C_BUBBLE_WEAR preBubbleID: 12"}));
}

TEST(ChatCheckForm, PercentEncodingKeepsOnlyUnreservedCharacters) {
    // The blank becomes %20 and not "+", while a real "+" becomes %2B, so the two stay distinct. 路
    // is encoded byte by byte from its UTF-8 form, E8 B7 AF, with upper-case digits.
    EXPECT_EQ(ChatCheckRequest::PercentEncode("Az09-._~ +&=/%路"), "Az09-._~%20%2B%26%3D%2F%25%E8%B7%AF");
    EXPECT_EQ(ChatCheckRequest::PercentEncode(""), "");
}

TEST(DeviceHostAddress, TheSetFactWinsOverTheLookup) {
    engine::Device::Reset();
    EXPECT_TRUE(engine::Device::ApplyOption("host_address=192.168.0.9"));
    EXPECT_EQ(engine::Device::HostAddress(), std::optional<std::string>("192.168.0.9"));
    engine::Device::Reset();
    // Unset: resolved from the host name, a text address when the machine has one.
    if (auto a = engine::Device::HostAddress()) EXPECT_FALSE(a->empty());
}

}  // namespace

// The check decides whether a line reaches the game server: no script may replace the private
// entry, the request, the wait or the reading of the verdict. The plain senders beside them stay
// patchable.
TEST(ChatCheckSlots, TheCheckPathHasNoPatchSlot) {
    // Slot names spell out class, method, parameter types and result. Find also returns null for a
    // name that never existed, so when one of these signatures changes its entry here must change
    // too, or the check no longer covers it.
    const char* const unpatchable[] = {
        "__CServicesRelation__SendFriendChat2_String_Int32_String_String_Boolean_Void__Delegate",
        "__ChatCheckRequest__Start_String_Int32_TypedReplacement_String_NoRequest_ChatCheckRequest__Delegate",
        "__ChatCheckRequest__Waiting_Boolean__Delegate",
        "__ChatCheckRequest__Decide_String_Object__Delegate",
        "__ChatCheckRequest__ReadVerdict_String_Int64__Delegate",
        "__ChatCheckRequest__SendWithoutRequest_String_NoRequest_String_Boolean__Delegate",
        "__ChatCheckRequest__SignInput_Int32_String_String_Int32_String_Int32_String_String__Delegate",
        ("__ChatCheckRequest__BuildForm_Int32_String_String_TypedReplacement_String_Int32_String_Int32_String_Object__"
         "Delegate"),
        "__ChatCheckRequest__PercentEncode_String_String__Delegate",
        "__ChatCheckRequest__form_Object__Delegate",
    };
    for (const char* name : unpatchable) EXPECT_EQ(hotfix::ILHFieldDelegateName::Find(name), nullptr) << name;
    // A positive control: the lookup does find a registered slot, so the nulls above are not
    // simply the result of an empty registry.
    EXPECT_NE(hotfix::ILHFieldDelegateName::Find("__CServicesRelation__SendFriendChat_String_Int32_Void__Delegate"),
              nullptr);
}
