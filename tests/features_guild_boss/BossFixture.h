/*
 * Prepares the state that the guild boss tests share and offers the steps they drive it with.
 * SetUp runs the base fixture first, then resets both timer heaps, installs the texts, diverts
 * outgoing requests into sent, sets the server clock and stores the table rows. After that a test
 * opens one entry of the activities tab with OpenEntry, feeds guild data through the clan object
 * and moves timers on with Run. The send hook and the timer heaps are reached through static calls
 * and outlive a test, so TearDown gives the hook back and resets the heaps before the base fixture
 * ends.
 */
#pragma once
// The guild temple and fund boss pages inside the guild panel from its template, opened on the
// activities tab, with the floor, monster, buff and activity rows of each test, texts that keep
// their arguments, captured requests and a virtual server time.
#include <map>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../features_guild_panel/ClanPanelFixture.h"
#include "common/FrameTimerHeap.h"
#include "common/TimerHeap.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_guildboss.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_skill_buff.h"
#include "features/guild/panels/Clan_Boss1.h"
#include "features/guild/panels/Clan_SingBoss.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild.pb.h"

namespace bosstest {

class BossFixture : public clanpaneltest::ClanPanelFixture {
protected:
    // 2026-12-27 12:00 UTC, a Sunday.
    static constexpr int64_t kServerMs = 1798372800000LL;

    void SetUp() override {
        ClanPanelFixture::SetUp();
        Tavik::Util::TimerHeap::Reset();
        Tavik::Util::FrameTimerHeap::Reset();
        // Texts with arguments keep them visible: "group.key(arg0|arg1)".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // A key outside this map reads as the key itself, so its arguments vanish from the
            // result; a test that checks an argument needs its key here.
            static const std::map<std::string, std::string> withArgs = {
                {"guildActivity.buffeffect", "buff({0}|{1})"}, {"guildActivity.openplayer", "passed({0})"},
                {"guildboss.floor", "floor({0})"},             {"Pvp.PvpMultipItemOpenTime", "days({0})"},
                {"activeitem.opentime", "time({0})"},         {"activeitem.openday", "day({0})"},
            };
            const std::string key = std::string(g) + "." + std::string(k);
            auto it = withArgs.find(key);
            return it == withArgs.end() ? key : it->second;
        });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // A message without content is kept as its bare name, one with content as name, space and
        // fields, such as "C_ENTER_INSTANCE InstanceID: 61003".
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + (m.ByteSizeLong() ? " " + m.ShortDebugString() : ""));
        };
        TimerManager::Main().SetServerTime(kServerMs);
        // Floors 1 to 5 cover the reward cases: 3 has both kinds, 4 only RELEASE_REWARD, 5 only
        // FIRST_REWARD, 1 and 2 none.
        config_tables_test::Store<T_base_guildboss>(
            "ClanBossContainer", "FLOOR,COPY_ID,BOSS_ID,RELEASE_REWARD,FIRST_REWARD,HEAD_ICON\n"
                                 "1,61001,9001,,,\n2,61002,9002,,,\n3,61003,9003,\"1,1001,1\",\"1,1001,2;1,1002,1\",\n"
                                 "4,61004,9004,\"1,1003,1\",,\n5,61005,9005,,\"1,1004,3\",\n");
        config_tables_test::Store<T_base_scene_monster>(
            "SceneMonsterContainer", "SCENE_MONSTER_ID,SCENE_TYPE,WORLD_LEVEL,STYLE,BOSS_HEAD\n"
                                     "9001,0,0,0,h1\n9002,0,0,0,h2\n9003,0,0,0,h3\n9004,0,0,0,h4\n9005,0,0,0,h5\n"
                                     "9101,15,-1,0,f1\n9102,15,50,0,f2\n9103,15,80,0,f3\n");
        // Only floor 3's instance, COPY_ID 61003, gets a buff row, so the buff tests work on floor
        // 3.
        config_tables_test::Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,ADD_BUFF_ID\n61003,700\n");
        config_tables_test::Store<T_base_skill_buff>("SkillBuffContainer",
                                                     "BUFF_ID,ICON,EFFECT_VALUE\n700,buffIcon,\"1,5;2,10\"\n");
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer",
                                                          "KEY,VALUE,DESC\n2021,1000,\n2022,2,\n");
        Activity("1,2,3,4,5,6,7", 0);
    }
    void TearDown() override {
        // The hook captures this, so it must be gone before the fixture is destroyed.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        Tavik::Util::TimerHeap::Reset();
        Tavik::Util::FrameTimerHeap::Reset();
        ClanPanelFixture::TearDown();
    }

    // The fund boss's activity row: open 12:00 to 13:00 on the days of date.
    static void Activity(const std::string& date, int openDay) {
        // DATE is quoted because its day list holds commas that would otherwise split the column.
        config_tables_test::Store<T_base_daily_activity>(
            "DailyActivityContainer", "ACTIVITY_ID,START_HOUR,START_MIN,END_HOUR,END_MIN,DATE,OPEN_DAY,REWARD_INFO\n"
                                      "72,12,0,13,0,\"" + date + "\"," + std::to_string(openDay) + ",\n");
    }

    // The panel on its activities tab with entry link shown, after the page's first frame.
    template <class Page>
    engine::Ref<Page> OpenEntry(int link) {
        Open();
        // A fatal assertion inside Open only leaves Open, so it is asked for here; the caller gets
        // an empty reference to assert on.
        if (HasFatalFailure()) return {};
        panel->SetCurrentToggle(2);
        rt.Frames(1);
        panel->TogActive->AdjustShow(link, 0);
        rt.Frames(1);
        return panel->TogActive->Panels[link]->GetComponent<Page>();
    }

    // ms of real time in frames of 50 ms, both timer heaps ticked after each.
    void Run(int ms) {
        // The time is rounded up to whole frames: Run(350) makes 7 steps, and Run(330) would too.
        for (int t = 0; t < ms; t += 50) {
            rt.Frames(1, 0.05f);
            Tavik::Util::TimerHeap::Tick();
            Tavik::Util::FrameTimerHeap::Tick();
        }
    }

    void Guild(int fund, int week, int state) { clan->UpDataBoss1Info(fund, week, state); }

    std::vector<std::string> TakeSent() { return std::exchange(sent, {}); }

    std::vector<std::string> sent;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace bosstest
