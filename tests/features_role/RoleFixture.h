/*
 * Makes a role the live one and turns its outward effects into plain lists that a test can
 * compare. Spies in the patch slots and the replaced send hook append strings to one list in call
 * order, while UI message ids go to a second list in the recorder. A test drives the role,
 * compares both lists and empties them with Clear before its next phase. Much of what SetUp
 * touches is global and ends up pointing into the fixture, so TearDown has to detach it before the
 * members are destroyed. A derived fixture therefore runs the base SetUp before its own and the
 * base TearDown after its own.
 */
#pragma once
// The role record as the live record, the real tips layer, a recorder of the UI messages the role
// posts, and spies in the patch slots of the calls the role makes on tips, reports and senders.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../ui_tips/TipsFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_player.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleUiEvents.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/tips/TipType.h"
#include "world/entity/PlayerManager.h"

namespace roletest {

// Adapts a callable to a patch slot whose function returns void. D lists the plain argument types,
// which arrive as const references; the leading pointer is ignored, so a spy cannot tell which
// object the call was made on.
template <class... D>
class Spy final : public hotfix::TypedReplacement<void, D...> {
public:
    explicit Spy(std::function<void(const D&...)> f) : f_(std::move(f)) {}
    void Invoke(void*, const D&... a) const override { f_(a...); }

private:
    std::function<void(const D&...)> f_;
};

class RoleFixture : public tipstest::TipsFixture {
protected:
    // Keeps the message ids in order of arrival and drops the payloads, so a test can check which
    // messages were posted and in what order, but not what they carried.
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<uint16_t> ids;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override { ids.push_back(m.msgId); }
    };

    void SetUp() override {
        TipsFixture::SetUp();
        // The global points at a member of this fixture, so TearDown resets it before the role is
        // destroyed.
        PlayerManager::characterInfo = &role;
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        // Each text resolves to its own group and key followed by a placeholder, so a recorded tip
        // shows which text was asked for and its first argument. Group "card", key "lvluptip" and
        // argument 6 give "card.lvluptip:6".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            return std::string(g) + "." + std::string(k) + ":{0}";
        });
        Watch<int, int>("__UIToolPopTip__ShowItemPop_Int32_Int32_Void__Delegate",
                        [this](const int& id, const int& n) { Call("item " + std::to_string(id) + " " + std::to_string(n)); });
        Watch<std::string, TipType, std::string>(
            "__UIToolPopTip__ShowMoney_String_TipType_String_Void__Delegate",
            [this](const std::string& m, const TipType& t, const std::string& add) {
                Call("money " + m + " " + std::to_string(int(t)) + " '" + add + "'");
            });
        // Only the text is recorded. The message type, tip type and number are dropped, so a test
        // cannot see a change in them.
        Watch<std::string, PopTipMsgType, TipType, int>(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate",
            [this](const std::string& m, const PopTipMsgType&, const TipType&, const int&) { Call("pop " + m); });
        Watch<int>("__UIToolTipManager__ShowPowerChangeEff_Int32_Void__Delegate",
                   [this](const int& o) { Call("power " + std::to_string(o)); });
        Watch<std::string, std::string, std::string>(
            "__PlatformSdkManager__SDKEventPoint_String_String_String_Void__Delegate",
            [this](const std::string& n, const std::string& k, const std::string& v) { Call("sdk " + n + " " + k + " " + v); });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The handler is shared beyond this fixture, and the replacement captures this, so the
        // previous hook is kept for TearDown to put back.
        savedSend_ = h.OnClientSendRpcData;
        // A request is its class name and its payload bytes in hex (none for an empty one).
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::string c = "send " + m.GetDescriptor()->name();
            // Reading the bytes as unsigned char keeps them in the range 0 to 255, which gives two
            // hex digits for each; a byte of 10 is appended as " 0A".
            for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
            Call(std::move(c));
        };
        Constants({{2387, 10}});
    }
    void TearDown() override {
        // The spies capture this, so the slots are emptied while the fixture still exists.
        for (hotfix::Slot* s : watched_) s->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        common::GameTexts::SetLanguage(nullptr);
        // The config globals are raw pointers to containers owned by this fixture's unique_ptrs
        // and would dangle once it is destroyed.
        LoadConfigManager::CommonConstantContainer = nullptr;
        LoadConfigManager::PlayerContainer = nullptr;
        PlayerManager::characterInfo = nullptr;
        TimerManager::Main().ClearAll();
        TipsFixture::TearDown();
    }

    // The argument types D are given by the caller and F is deduced. A failed ASSERT returns from
    // this function alone, so SetUp carries on after an unknown slot name, with the failure
    // recorded.
    template <class... D, class F>
    void Watch(const char* slot, F f) {
        hotfix::Slot* s = hotfix::ILHFieldDelegateName::Find(slot);
        ASSERT_NE(s, nullptr) << slot;
        ASSERT_TRUE(s->Publish(new Spy<D...>(std::function<void(const D&...)>(std::move(f))))) << slot;
        // Slots published from a test body are remembered too, so TearDown also clears those.
        watched_.push_back(s);
    }
    void Call(std::string c) { calls.push_back(std::move(c)); }
    // Empties both logs together and leaves the role's state alone, so the next phase continues
    // from the values already reached.
    void Clear() {
        calls.clear();
        ui.ids.clear();
    }
    // Replaces the whole table, including the row that SetUp put in. Each key is stored twice, as
    // the number in KEY and as decimal text for the row name, so 2387 is also filed under "2387".
    // The global is assigned after Fill, which receives the owning pointer.
    void Constants(std::vector<std::pair<int32_t, int32_t>> kv) {
        std::vector<std::pair<std::string, T_base_common_constant>> rows;
        for (auto [k, v] : kv) {
            T_base_common_constant r;
            r.KEY = k;
            r.VALUE = v;
            rows.emplace_back(std::to_string(k), r);
        }
        config_test::Fill(constants_, rows);
        LoadConfigManager::CommonConstantContainer = constants_.get();
    }
    // Works like Constants, but the row keys and the EXP values are both given as text.
    void Players(std::vector<std::pair<std::string, std::string>> keyToExp) {
        std::vector<std::pair<std::string, T_base_player>> rows;
        for (auto& [k, e] : keyToExp) {
            T_base_player r;
            r.EXP = e;
            rows.emplace_back(k, r);
        }
        config_test::Fill(players_, rows);
        LoadConfigManager::PlayerContainer = players_.get();
    }
    // Game time and the timer heap together, as the game manager's tick runs them.
    void Advance(int frames, float dt) {
        // Timers are updated after each single frame, not once at the end, so a callback sees the
        // time of its own frame. Fifty frames of 0.02 make one second.
        for (int i = 0; i < frames; ++i) {
            rt.Frames(1, dt);
            TimerManager::Main().update();
        }
    }

    // The same list serves for registering and unregistering, which keeps the two in step. An id
    // that is absent here is not recorded, so an empty ui.ids says nothing about it.
    static constexpr uint16_t kIds[] = {
        RoleUiEvents::UpdateTransformBtn.id, RoleUiEvents::CheckLevelOrMission.id, RoleUiEvents::SetCharacterInfo.id,
        RoleUiEvents::UpdateExp.id, RoleUiEvents::SetFightValue.id, RoleUiEvents::CheckWarLetter.id,
        RoleUiEvents::UpDataReserveHp.id, RoleUiEvents::ShowTreatureTip.id, RoleUiEvents::SendCheckRedMsg.id,
        RoleUiEvents::RefreshOnlineExpInfo.id, RoleUiEvents::UpdateVipInfo, RoleUiEvents::RefreshSkillPoint,
        RoleUiEvents::RefreshXinSkillPoint, RoleUiEvents::UpdateDigongBossInfo, RoleUiEvents::SetStoneUpLevelData,
        RoleUiEvents::UpDateDailyReward, RoleUiEvents::RefreshShopHonor, RoleUiEvents::UpdateKillBossNum,
        RoleUiEvents::handleChangeJobOver, RoleUiEvents::RefreshPrice, RoleUiEvents::AddQuestPopMsg,
        RoleUiEvents::ShowLevelUp, RoleUiEvents::UpdateCoin, RoleUiEvents::RefreshCion,
        RoleUiEvents::OnTransferLevelMsgReturn, RoleUiEvents::OnTransferOver, RoleUiEvents::UpdateBallUpgrade,
    };

    // GoogleTest builds a new fixture object for each test, so the role and both logs start fresh.
    RoleInfo role;
    Recorder ui;
    std::vector<std::string> calls;

private:
    std::vector<hotfix::Slot*> watched_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
    std::unique_ptr<T_base_common_constantContainer> constants_;
    std::unique_ptr<T_base_playerContainer> players_;
};

}  // namespace roletest
