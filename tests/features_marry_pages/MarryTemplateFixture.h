#pragma once
// A marriage panel from its template: the role, a team, the marriage record, captured
// requests and tips, language texts as "group.key" (the shortage text as its row, "{0}不足") and a
// virtual clock.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "features/role/LookInfoHandlers.h"
#include "net/CServicesPlayer.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/team.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace marryfixture {

struct Member {
    int32_t id;
    int32_t sex;
    std::string name;
    int32_t career = 2;
};

// Panel is the panel class; TemplatePath() is specialised for it beside its fixture.
template <class Panel>
class MarryTemplateFixture : public config_tables_test::StoredTables {
protected:
    static const char* TemplatePath();
    static constexpr int32_t kOwn = 5001, kMate = 2002;

    void SetUp() override {
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        Tavik::Util::FrameTimerHeap::Reset();
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.clear();
        savedAddAct_ = CServicesPlayer::AddShowPlayerInfoAct;
        CServicesPlayer::AddShowPlayerInfoAct = &NetSocket::Handler::SShowPlayerInfoHandler::AddAct;
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        // Texts are their group and key; the shortage text keeps its placeholder, as the table's row does.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "ItemNotEnough" && k == "base") return std::string("{0}不足");
            return std::string(g) + "." + std::string(k);
        });
        // Time units are their keys, as the countdowns read them from the text hint rows.
        common::GameTexts::SetTextHint([](std::string_view k) { return std::optional<std::string>(std::string(k)); });
        tipsGo_ = engine::GameObject::Create("ToolTipsManager");
        tips = tipsGo_->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
        role.cid = kOwn;
        role.playerid = kOwn;
        role.sex = 1;
        role.CAREER = 1;
        role.name = "Me";
        PlayerManager::characterInfo = &role;
        savedFighter_ = Pad_TeamData::OwnFighterId;
        Pad_TeamData::OwnFighterId = [] { return std::string("F5001"); };
        Team({}, "");
        // The panel's atlases as the package ships them, so a sprite is looked up as it draws.
        savedResolver_ = uitest::ResolveShippedAtlases();
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / TemplatePath());
        ASSERT_TRUE(t);
        go = t->Instantiate();
        go->SetActive(true);
        panel = go->GetComponent<Panel>().get();
        ASSERT_NE(panel, nullptr);
        rt.Frames(1);
        sent.clear();
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        Pad_TeamData::OwnFighterId = savedFighter_;
        Team({}, "");
        CServicesPlayer::AddShowPlayerInfoAct = savedAddAct_;
        NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.clear();
        PlayerManager::characterInfo = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        common::GameTexts::SetTextHint(nullptr);
        PadDataManager::DisposAll();
        engine::SetAssetResolver(savedResolver_);
        StoredTables::TearDown();
    }

    MarryData& Marry() { return *MarryData::Get(); }
    // Married (step 2) to the mate, the mate's record known.
    void Married(int32_t giftType = 1, int32_t online = 1) {
        auto rec = std::make_shared<Com::Message::PlayerMarryMsg>();
        rec->set_playerid(kOwn);
        rec->set_mateid(kMate);
        rec->set_step(2);
        rec->set_betrothalgiftstype(giftType);
        Marry().MyMarryInfo = rec;
        auto mate = std::make_shared<Com::Message::BasePlayerMsg>();
        mate->set_playerid(kMate);
        mate->set_name("路人甲");
        mate->set_gender(2);
        mate->set_online(online);
        Marry().MateBasePlayerMsg = mate;
    }
    // The team in this order; the leader by id ("" none).
    void Team(const std::vector<Member>& members, const std::string& leader) {
        Com::Message::S_REQ_TEAM_DATA msg;
        msg.set_fighterid(leader);
        msg.set_teamid(members.empty() ? 0 : 9);
        for (const Member& m : members) {
            Com::Message::TeamPlayerMsg* p = msg.add_playermsg();
            p->set_fighterid("F" + std::to_string(m.id));
            p->mutable_baseplayermsg()->set_playerid(m.id);
            p->mutable_baseplayermsg()->set_gender(m.sex);
            p->mutable_baseplayermsg()->set_name(m.name);
            p->mutable_baseplayermsg()->set_career(m.career);
        }
        Pad_TeamData::Instance().ResTeamData(msg);
    }
    // The server clock at that UTC+8 time of 2026-12-28.
    void At(int h, int m) {
        TimerManager::Main().SetServerTime(int64_t(TimerManager::createByYMDHMS(2026, 12, 28, h, m, 0, 0)) * 1000);
    }
    std::string Tip() const { return tips->lastPopTip; }
    // Item rows with only their names (the names a shortage tip shows).
    static void NameItems(const std::vector<std::pair<int32_t, std::string>>& items) {
        std::string csv = "ITEM_ID,NAME\n";
        for (const auto& [id, name] : items) csv += std::to_string(id) + "," + name + "\n";
        config_tables_test::Store<T_base_item>("ItemContainer", csv);
    }
    // The requests of one message name.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& s : sent)
            if (s.rfind(name + " ", 0) == 0) out.push_back(s);
        return out;
    }
    template <class P>
    bool Shown(const engine::Ref<P>& page) const {
        return page && page->gameObject()->activeSelf();
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    UIToolTipManager* tips = nullptr;
    engine::Ref<engine::GameObject> go;
    Panel* panel = nullptr;
    std::vector<std::string> sent;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
    decltype(CServicesPlayer::AddShowPlayerInfoAct) savedAddAct_;
    std::function<std::string()> savedFighter_;
    engine::AssetResolver savedResolver_;
    engine::Ref<engine::GameObject> tipsGo_;
};

}  // namespace marryfixture
