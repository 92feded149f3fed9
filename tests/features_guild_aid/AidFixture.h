#pragma once
// The guild aid page inside the guild panel from its template, opened on the welfare tab, with
// the help table and limits of each test, captured requests and a virtual server time.
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../features_guild_panel/ClanPanelFixture.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_guild_help.h"
#include "config/tables/T_base_item.h"
#include "features/bag/BagPacks.h"
#include "items/BagItem.h"
#include "features/guild/panels/Clan_Aid.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_task.pb.h"

namespace aidtest {

class AidFixture : public clanpaneltest::ClanPanelFixture {
protected:
    // 2026-12-28 00:00 UTC.
    static constexpr int64_t kServerMs = 1798416000000LL;

    void SetUp() override {
        ClanPanelFixture::SetUp();
        BagPacks::Renew();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + (m.ByteSizeLong() ? " " + m.ShortDebugString() : ""));
        };
        TimerManager::Main().SetServerTime(kServerMs);
        // Time units are their keys, as the time-left texts read them from the text hint rows.
        common::GameTexts::SetTextHint([](std::string_view k) { return std::optional<std::string>(std::string(k)); });
        // Help table: HELP_ID,ORDER,ITEM_ID,MAX_NUM.
        HelpTable({"1,1,1001,5", "2,3,140101,2", "3,1,9101,3", "4,3,140201,2", "5,2,1002,1"});
        config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,ICON\n1001,a,1000,i1\n140101,b,12000,i2\n"
                                                                "9101,c,1000,i3\n140201,d,12000,i4\n");
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer",
                                                          "KEY,VALUE,DESC\n1401,3,\n1402,5,\n");
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        BagPacks::Renew();
        common::GameTexts::SetTextHint(nullptr);
        ClanPanelFixture::TearDown();
    }

    static void HelpTable(const std::vector<std::string>& rows) {
        std::string csv = "HELP_ID,ORDER,ITEM_ID,MAX_NUM,TIME\n";
        for (const std::string& r : rows) csv += r + ",3600\n";
        config_tables_test::Store<T_base_guild_help>("GuildHelpContainer", csv);
    }

    // The panel on its welfare tab with the aid entry shown, after the page's first start.
    void OpenAid() {
        Open();
        if (HasFatalFailure()) return;
        panel->SetCurrentToggle(1);
        rt.Frames(1);
        panel->TogWelfare->AdjustShow(2, 0);
        aid = panel->TogWelfare->Panels[2]->GetComponent<Clan_Aid>();
        ASSERT_TRUE(aid);
        ASSERT_TRUE(aid->gameObject()->activeInHierarchy());
        rt.Frames(1);
    }

    static Com::Message::playerHelpMsg Ask(int id, int item, int have, int want, int secondsLeft,
                                           const char* name = "云中鹤") {
        Com::Message::playerHelpMsg m;
        m.set_id(id);
        m.set_playerid(9000 + id);
        m.set_itemid(item);
        m.set_havenum(have);
        m.set_itemnum(want);
        m.set_restime(secondsLeft);
        m.set_name(name);
        return m;
    }
    // The guild's asks as the server's answer gives them, routed to the open panel.
    void Asks(const std::vector<Com::Message::playerHelpMsg>& asks, std::vector<int> helped = {}, int helpNum = 0) {
        Com::Message::S_SHOW_GUILD_HELP msg;
        for (const auto& a : asks) *msg.add_playerhelpinfo() = a;
        for (int id : helped) msg.add_id(id);
        msg.set_helpnum(helpNum);
        clan->getClanHelpMsg(msg);
    }
    static void Hold(int32_t itemId, int32_t n) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
        bi->PlayerBackpackID = itemId;
        bi->Num = n;
        BagPacks::Instance().BagItemPackIndexs.Set(itemId, bi);
    }
    std::vector<std::string> TakeSent() { return std::exchange(sent, {}); }

    engine::Ref<Clan_Aid> aid;
    std::vector<std::string> sent;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace aidtest
