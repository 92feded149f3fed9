/*
 * Surrounds a task screen with replaceable parts for one test and puts the shared state back
 * afterwards. SetUp points the settings at a per-process folder, installs a lambda language and
 * hooks that append links and requests to vectors, fixes the server clock, and then builds the
 * tips layer through its base. A test stores table rows, drives an entry, and reads the vectors,
 * the chat recorder or the newest tip. The hooks capture the fixture, so TearDown has to replace
 * them before the fixture dies, once the tips layer is down.
 */
#pragma once
// The task screens over stored tables, the real tips layer (its floating messages), a temporary
// settings folder, a language of "group.key" texts with a few real patterns, and records of the
// text links run, the requests sent and the chat panel's UI messages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config_tables/TableFixture.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_task_help.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine/template/Template.h"
#include "features/task/MissionData.h"
#include "hotfix/FillSlot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadHost.h"
#include "ui/widgets/BubbleText.h"
#include "ui/tips/UIToolPopTip.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/UILabel.h"

namespace taskentry {

// The chat panel's messages the help request posts: open (39017), tab (39347), send (39346).
class ChatRecorder : public CorvEventFrame::KrellBase {
public:
    // The constructor and destructor both pass this array, so an id added here is registered and
    // unregistered together.
    static constexpr uint16_t kIds[] = {39017, 39346, 39347};
    ChatRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~ChatRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    // The id is noted first, whatever the message carries; the casts then pick the payload by its
    // parameter types. The open message's callback is stored, not run, so the test decides when
    // the panel counts as open.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        if (auto* open = dynamic_cast<MsgThreeParam<bool, bool, std::function<void()>>*>(&msg)) done = open->DataThree();
        if (auto* tab = dynamic_cast<MsgOneParam<int>*>(&msg)) toggles.push_back(tab->Data());
        if (auto* send = dynamic_cast<MsgThreeParam<int, std::string, int>*>(&msg))
            chats.push_back(std::to_string(send->Data()) + "|" + send->DataTwo() + "|" + std::to_string(send->DataThree()));
    }
    std::vector<uint16_t> ids;
    std::vector<int> toggles;
    std::vector<std::string> chats;
    std::function<void()> done;
};

class EntryFixture : public tipstest::TipsFixture {
    // TearDown clears the slot under this same name, so filling and clearing must keep sharing it.
    static constexpr const char* kLinkSlot = "__UrlTrigger__Linkfun_String_Action_OpenUiType_Boolean__Delegate";

protected:
    void SetUp() override {
        // The skip returns from this function alone, so a derived SetUp must check IsSkipped()
        // before it goes on.
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        LoadConfigManager::ResetTables();
        dir_ = std::filesystem::temp_directory_path() / ("features_task_entry_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // The old folder is saved before the switch, and the settings reload after it, so that
        // they read from the test's folder.
        savedData_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_);
        engine::Settings::Reload();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // A text without a pattern below comes back as its own key, so a test can expect
            // "missiontransfer.noitem" literally.
            const std::string key = std::string(g) + "." + std::string(k);
            if (key == "missionmiantime.titlename") return std::string("[FFCC26]{0}[-]");
            if (key == "missionmiantime.finishdes") return std::string("Lv{0} {1}");
            // The numbers follow the arguments, not the reading order: role 77, task 95040 and
            // item 1001 give "[url=SendTaskQiuZhu_77_95040]ItemName.1001x1001[/url]".
            if (key == "task.qiuzhuurl") return std::string("[url=SendTaskQiuZhu_{2}_{3}]{1}x{0}[/url]");
            if (key == "dailymission.predict") return std::string("预言");
            if (key == "elf.trusttip") return std::string("trust {0}");
            return key;
        });
        PadHost::Linkfun = [this](const std::string& l, PadConst::OpenUiType) { links.push_back(l); };
        // An entry label's own text-link trigger runs its links: recorded alike.
        ASSERT_TRUE((hotfix::FillSlot<bool(void*, std::string, std::function<void()>, PadConst::OpenUiType)>(
            kLinkSlot, [this](void*, std::string url, std::function<void()>, PadConst::OpenUiType) {
                links.push_back(url);
                return true;
            })));
        MissionLinks::StartGuildLinkfun = [this](const std::string& l, const T_base_guild_task* row,
                                                 const Com::Message::GuildTaskMsg* task) {
            // The row and task pointers are stored as given, so they are good only while their
            // objects live.
            guildLinks.push_back({l, row, task});
        };
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        // The clock takes milliseconds; the LL keeps the product from overflowing 32 bits.
        TimerManager::Main().SetServerTime(kNow * 1000LL);
        tipstest::TipsFixture::SetUp();
    }
    void TearDown() override {
        // gtest runs TearDown after a skip too. Nothing was saved then, and going on would put an
        // empty function into the shared client handler.
        if (!std::getenv("CORV_SOURCE_DIR")) return;
        tipstest::TipsFixture::TearDown();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        hotfix::ClearSlot(kLinkSlot);
        PadHost::Reset();
        MissionLinks::StartGuildLinkfun = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        // The wipe has to come before the folder is switched back, or it would hit the settings of
        // the earlier folder.
        engine::Settings::DeleteAll();
        engine::paths::SetDataFolder(savedData_);
        engine::Settings::Reload();
        std::filesystem::remove_all(dir_);
        LoadConfigManager::ResetTables();
    }
    // The newest floating message of the tips layer, "" when none shows.
    std::string NewestTip() const {
        const BubbleText::Entry* newest = nullptr;
        // Entries with time 0 are passed over; on equal times the later entry in the list wins.
        for (const auto& e : tips->ToolPopTip->bubble->entries())
            if (e.time != 0 && (!newest || e.time >= newest->time)) newest = &e;
        return newest && newest->label ? newest->label->text() : std::string();
    }
    static void Daily(const std::string& rows) {
        config_tables_test::Store<T_base_daily_task>("DailyTaskContainer",
                                                     "DAILY_TASK_ID,NAME,TYPE,FUN_TYPE,FLYING_SHOES\n" + rows);
    }
    static void Help(const std::string& rows) {
        config_tables_test::Store<T_base_task_help>("TaskHelpContainer", "TASK_ID,ITEM_ID,TASK_TYPE,FUN_TYPE,ADD_EXP\n" + rows);
    }
    // Real seconds pass (and the server clock with them), one frame each tenth of a second.
    void Seconds(float s) { rt.Frames(int(s * 10 + 0.5f), 0.1f); }

    static constexpr int32_t kNow = 1767225600;
    ChatRecorder chat;
    std::vector<std::string> links, sent;
    // The guild links a tap ran, with the guild row and task record handed along.
    struct GuildLink {
        std::string link;
        const T_base_guild_task* row;
        const Com::Message::GuildTaskMsg* task;
    };
    std::vector<GuildLink> guildLinks;

private:
    std::filesystem::path dir_, savedData_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace taskentry
