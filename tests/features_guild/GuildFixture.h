/*
 * Replaces the client's outward hooks with lambdas that each append one line of text to `calls`,
 * so a test runs a guild operation and compares the text it gets from Take(). Because the sources
 * share one list, the order between a tip, a panel event and a request is checked too. SetUp
 * copies the link tables and the send hook before changing them, and TearDown puts them back; the
 * lambdas capture the fixture, so none may stay installed after it. Derived fixtures run this
 * SetUp first and this TearDown last.
 */
#pragma once
// A fresh guild data object with the role as the live record, the real tips layer, and one list
// of what the guild did outward: panel events, tips, event points, chat lines, head lines and
// requests (class name and payload bytes in hex).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../features_role/RoleFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildTaskHandlers.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild.pb.h"
#include "ui/tips/TipType.h"
#include "world/entity/PlayerManager.h"

namespace guildtest {

// googletest builds a new fixture object for each test, so the role, the guild data and the call
// list start fresh without being cleared by hand.
class GuildFixture : public tipstest::TipsFixture {
protected:
    // Keeps only the message id, as in "ui 39490"; what an event carries besides its id has to be
    // checked on the guild data. `out` is null until SetUp sets it, which must happen before the
    // recorder is registered.
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<std::string>* out = nullptr;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override { out->push_back("ui " + std::to_string(m.msgId)); }
    };

    void SetUp() override {
        TipsFixture::SetUp();
        // Tests use 100 as the player's own id, as in Member(100, 1), so changing it here changes
        // who counts as the player there.
        role.cid = 100;
        role.playerid = 100;
        role.name = "Me";
        PlayerManager::characterInfo = &role;
        ui.out = &calls;
        // The recorder is registered for the ids in kIds, and TearDown unregisters with the same
        // list. A test that expects another panel event needs its id added there.
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        // Makes each text its own name plus a placeholder, so a tip shows both the key and the
        // argument: group guildContribution with key downjijing gives
        // "guildContribution.downjijing:{0}", which 30 turns into
        // "guildContribution.downjijing:30". A key formatted with braces needs a branch here,
        // since the others get %s.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            return std::string(g) + "." + std::string(k) + (k == "changePosition" ? ":{0}/{1}" : k.ends_with("jijing") ? ":{0}" : ":%s");
        });
        Watch<std::string, PopTipMsgType, TipType, int>(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate",
            [this](const std::string& m, const PopTipMsgType&, const TipType&, const int&) { calls.push_back("tip " + m); });
        Watch<std::string, std::string, std::string>(
            "__PlatformSdkManager__SDKEventPoint_String_String_String_Void__Delegate",
            [this](const std::string& n, const std::string& k, const std::string& v) {
                calls.push_back("point " + n + " " + k + " " + v);
            });
        savedRole_ = RoleLinks::links();
        RoleLinks::links().chatSendMsg = [this](int32_t type, const std::string& text, bool local, bool charge) {
            calls.push_back(fmt::format("line {} {}{}{}", type, text, local ? " (local)" : "", charge ? " (charge)" : ""));
        };
        // `up` is a reference to the live table, so the copy has to be taken before the
        // assignments below.
        auto& up = NetSocket::Handler::GuildTasks::links();
        savedUp_ = up;
        up.mainPlayerSchool = [this](const std::string& s, uint32_t clan, int32_t, bool) {
            calls.push_back(fmt::format("school '{}' {}", s, clan));
        };
        up.clearClanChat = [this] { calls.push_back("clear clan chat"); };
        // Every argument is kept, so a link flag and a whisper target that trade places show.
        up.sendChat = [this](int32_t type, const std::string& text, int32_t isLink, int32_t to, int32_t cost,
                             int32_t notice, int32_t reach) {
            calls.push_back(fmt::format("chat {} {} | link {} to {} cost {} notice {} reach {}", type, text, isLink, to,
                                        cost, notice, reach));
        };
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Requests end here as text: the message's name, then each payload byte as two hex digits.
        // A message whose field 1 is 1 adds " 08 01", an empty one adds nothing.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::string c = "send " + m.GetDescriptor()->name();
            for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
            calls.push_back(std::move(c));
        };
    }
    // The watched slots are cleared first, as their spies call back into this object, and
    // characterInfo is set to null because it points at the `role` member.
    void TearDown() override {
        for (hotfix::Slot* s : watched_) s->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        NetSocket::Handler::GuildTasks::links() = savedUp_;
        RoleLinks::links() = savedRole_;
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        common::GameTexts::SetLanguage(nullptr);
        PlayerManager::characterInfo = nullptr;
        TipsFixture::TearDown();
    }

    // D lists the slot's parameter types and cannot be deduced, so the caller spells it out; F is
    // deduced from the lambda. A slot is remembered for TearDown only once publishing has
    // succeeded.
    template <class... D, class F>
    void Watch(const char* slot, F f) {
        hotfix::Slot* s = hotfix::ILHFieldDelegateName::Find(slot);
        ASSERT_NE(s, nullptr) << slot;
        ASSERT_TRUE(s->Publish(new roletest::Spy<D...>(std::function<void(const D&...)>(std::move(f))))) << slot;
        watched_.push_back(s);
    }
    // Returns the lines since the last Take and leaves the list empty. Tests also call it with the
    // result unused, to drop the lines of their preparation.
    std::vector<std::string> Take() {
        std::vector<std::string> c;
        c.swap(calls);
        return c;
    }
    // The guild id is fixed at 7 to agree with the guild that Info builds.
    static Com::Message::GuildPlayerMsg Member(int32_t id, int32_t position, const std::string& name = "P") {
        Com::Message::GuildPlayerMsg m;
        m.set_playerid(id);
        m.set_guildid(7);
        m.set_position(position);
        m.set_playername(name);
        return m;
    }
    // Guild 7 "龙门" of `population` with the given members.
    static Com::Message::S_GUILD_GET_INFO Info(int32_t population, std::vector<Com::Message::GuildPlayerMsg> members) {
        // The population is set apart from the member list and is not checked against its size.
        Com::Message::S_GUILD_GET_INFO msg;
        msg.mutable_guild()->set_guildid(7);
        msg.mutable_guild()->set_guildname("龙门");
        msg.mutable_guild()->set_populationnum(population);
        for (auto& m : members) *msg.add_guildplayerlist() = m;
        return msg;
    }

    // The guild panel's events, the main screen's notice icons and its fund-boss tip.
    static constexpr uint16_t kIds[] = {39490, 39491, 39492, 39493, 39494, 39504, 39506, 39507, 39508, 39515,
                                        39519, 39529, 39139, 39219};

    RoleInfo role;
    ClanData clan;
    Recorder ui;
    std::vector<std::string> calls;

private:
    std::vector<hotfix::Slot*> watched_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
    NetSocket::Handler::GuildTasks::Links savedUp_;
    RoleLinks savedRole_;
};

}  // namespace guildtest
