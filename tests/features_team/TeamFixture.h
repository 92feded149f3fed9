/*
 * Gives each team test a team data object of its own and turns what the team code does to the
 * outside into two logs: `calls`, text lines for popups and sent requests in the order they
 * happen, and `ui.ids`, the posted UI message ids. SetUp hooks the popup slot, the network send
 * and the own-id lookups, then fills the config tables; TearDown takes these out again, because
 * they are shared by the whole process while the hooks capture the fixture. Tests change Team() or
 * deliver a message, compare the logs, and call Clear() between steps. The general table is not
 * part of SetUp, so a test that needs it calls General() itself.
 */
#pragma once
// The team data object anew, the real tips layer, demo-sized team tables, the requests as their
// class names and bytes, the floating messages and the posted UI messages in one call list.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../ui_tips/TipsFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_team_aim.h"
#include "config/tables/T_base_team_employee.h"
#include "config/tables/T_base_team_src.h"
#include "features/team/PadTeamEvents.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"

namespace teamtest {

// Hands a slot's typed call on to a lambda, dropping the untyped first argument. D must list the
// slot's parameter types in their order, as plain value types.
template <class... D>
class Spy final : public hotfix::TypedReplacement<void, D...> {
public:
    explicit Spy(std::function<void(const D&...)> f) : f_(std::move(f)) {}
    void Invoke(void*, const D&... a) const override { f_(a...); }

private:
    std::function<void(const D&...)> f_;
};

class TeamFixture : public tipstest::TipsFixture {
protected:
    // Keeps just the message id, so a test sees the order and the repeats of posted messages but
    // not what they carry.
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<uint16_t> ids;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override { ids.push_back(m.msgId); }
    };

    void SetUp() override {
        TipsFixture::SetUp();
        PadDataManager::DisposAll();
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        // Texts come out as group, key and an open placeholder, so expectations don't depend on a
        // language. A text used without an argument stays "teaminfo.teamtxt1:{0}", while one
        // formatted with a name reads "textmsg.text32:Bob".
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k) + ":{0}"; });
        hotfix::Slot* pop =
            hotfix::ILHFieldDelegateName::Find("__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(pop, nullptr);
        // Only the message goes into the log; the message type, tip type and number are dropped,
        // so tests can't tell popups apart by them.
        ASSERT_TRUE(pop->Publish(new Spy<std::string, PopTipMsgType, TipType, int>(
            [this](const std::string& m, const PopTipMsgType&, const TipType&, const int&) { calls.push_back("pop " + m); })));
        // Remembered so that TearDown empties the slot; the lambda in it captures this fixture.
        watched_.push_back(pop);
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::string c = "send " + m.GetDescriptor()->name();
            // Reading the bytes as unsigned keeps those above 7F at two hex digits. A message
            // whose fields are at their defaults serializes to no bytes and logs just its name.
            for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
            calls.push_back(std::move(c));
        };
        // Both lookups read the fixture's fields at call time, so a test may change ownFighter or
        // ownId after SetUp.
        Pad_TeamData::OwnFighterId = [this] { return ownFighter; };
        Pad_TeamData::OwnPlayerId = [this] { return ownId; };
        Tables();
    }
    void TearDown() override {
        // Slots, handlers and table pointers are reset here, before the fixture's members are
        // destroyed, or they would point at dead objects in the next test. A hook or table that a
        // test installs itself must be reset by that test.
        for (hotfix::Slot* s : watched_) s->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::TeamSrcContainer = nullptr;
        LoadConfigManager::teamAimContainer = nullptr;
        LoadConfigManager::TeamEmployeeContainer = nullptr;
        LoadConfigManager::generalContainer = nullptr;
        LoadConfigManager::MapContainer = nullptr;
        Pad_TeamData::OwnFighterId = nullptr;
        Pad_TeamData::OwnPlayerId = nullptr;
        PadDataManager::DisposAll();
        TipsFixture::TearDown();
    }

    // Targets 2001 (30,40,50,60) and 2002 (three levels only); instance 23000 for 2001; robots 101
    // and 102 of that instance; maps 1 and 4 ordinary, 9 an instance map (type 3).
    void Tables() {
        std::vector<std::pair<int32_t, T_base_team_src>> src;
        for (auto [id, area] : {std::pair{2001, "30,40,50,60"}, std::pair{2002, "30,40,50"}}) {
            T_base_team_src r;
            r.SRC_ID = id;
            r.TYPE = 2;
            r.LEVEL_AREA = area;
            src.emplace_back(id, r);
        }
        // The container pointer is taken after Fill, since Fill receives the owning pointer and
        // may put a new container in it.
        config_test::Fill(src_, src);
        LoadConfigManager::TeamSrcContainer = src_.get();

        T_base_team_aim aim;
        aim.INSTANCE = 23000;
        aim.SRC_ID = 2001;
        config_test::Fill(aim_, std::vector<std::pair<int32_t, T_base_team_aim>>{{23000, aim}});
        // The lookup by SRC_ID points at the row inside the container's own list, so it can be set
        // only once the list is filled. It leads from target 2001 to instance 23000.
        aim_->dictSrc.Set(2001, &aim_->list[0]);
        LoadConfigManager::teamAimContainer = aim_.get();

        config_test::Bytes none = config_test::Table(1, 0);
        ByteArray bytes(none.b);
        robots_ = std::make_unique<T_base_team_employeeContainer>(bytes);
        for (int32_t id : {101, 102}) {
            T_base_team_employee r;
            r.ID = id;
            r.NAME = "robot" + std::to_string(id);
            r.LEVEL = 30;
            r.STYLE = 3000;
            r.MARK = 1200;
            r.INSTANCE_ID = 23000;
            robots_->list.push_back(r);
        }
        // A second loop, because the index keeps addresses of rows in the list, and adding more
        // rows could move them. Both robots land under the one key 23000.
        for (const T_base_team_employee& r : robots_->list) robots_->dict.GetOrAdd(r.INSTANCE_ID).push_back(&r);
        LoadConfigManager::TeamEmployeeContainer = robots_.get();

        std::vector<std::pair<int32_t, T_base_map>> maps;
        for (auto [id, type] : {std::pair{1, 1}, std::pair{4, 1}, std::pair{9, 3}}) {
            T_base_map m;
            m.MAP_ID = id;
            m.TYPE = type;
            maps.emplace_back(id, m);
        }
        config_test::Fill(maps_, maps);
        LoadConfigManager::MapContainer = maps_.get();
    }
    // With a value the table holds the single row "pvp_team_num"; with nullopt it exists but has
    // no rows, which is not the same as having no table.
    void General(std::optional<std::string> teamNum) {
        std::vector<std::pair<std::string, T_base_general>> rows;
        if (teamNum) {
            T_base_general g;
            g.KEY = "pvp_team_num";
            g.VALUE = *teamNum;
            rows.emplace_back(g.KEY, g);
        }
        config_test::Fill(general_, rows);
        LoadConfigManager::generalContainer = general_.get();
    }
    Pad_TeamData& Team() { return Pad_TeamData::Instance(); }
    // Empties the logs but leaves the team data as it is, so a test can go on from the state it
    // has reached.
    void Clear() {
        calls.clear();
        ui.ids.clear();
    }
    // The requests without the popups, in sending order, for tests that don't pin down the popups.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.starts_with("send ")) out.push_back(c);
        return out;
    }

    // A member record in state 1 whose name follows from the id: id 7 gives "n7".
    static Com::Message::TeamPlayerMsg Member(int32_t id, const std::string& fighter, int32_t level = 30) {
        Com::Message::TeamPlayerMsg m;
        m.set_fighterid(fighter);
        m.set_state(1);
        m.mutable_baseplayermsg()->set_playerid(id);
        m.mutable_baseplayermsg()->set_name("n" + std::to_string(id));
        m.mutable_baseplayermsg()->set_level(level);
        return m;
    }

    // The ids the recorder listens to. SetUp and TearDown must use the same list, and an empty
    // `ui.ids` says nothing about messages that are not in it.
    static constexpr uint16_t kIds[] = {
        uint16_t(PadTeamEvents::RefreshSelfTeamMates), uint16_t(PadTeamEvents::RefreshMuBiaoData),
        uint16_t(PadTeamEvents::SetToPlayerState),     uint16_t(PadTeamEvents::SetToTeamState),
        uint16_t(PadTeamEvents::SetFollowState),       uint16_t(PadTeamEvents::RefreshAllModel),
        uint16_t(PadTeamEvents::RefreshTeamList),      Pad_TeamData::kSetMainTeamInfo.id,
        Pad_TeamData::kRefrehModel,
    };

    Recorder ui;
    std::vector<std::string> calls;
    std::string ownFighter = "f_me";
    int32_t ownId = 9001;

private:
    std::vector<hotfix::Slot*> watched_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
    std::unique_ptr<T_base_team_srcContainer> src_;
    std::unique_ptr<T_base_team_aimContainer> aim_;
    std::unique_ptr<T_base_team_employeeContainer> robots_;
    std::unique_ptr<T_base_generalContainer> general_;
    std::unique_ptr<T_base_mapContainer> maps_;
};

}  // namespace teamtest
