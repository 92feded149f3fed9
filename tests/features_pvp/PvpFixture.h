/*
 * Swaps the outgoing side of the PvP code for in-memory recorders, so that a test can drive
 * PvpData and then read what it showed, posted or sent. SetUp resets the shared tables and data,
 * points the global hooks at members of the fixture and builds one game object that carries the
 * tips manager and its recorders. Calls then land in vectors, in call order. TearDown undoes the
 * hooks, because they are process-wide and would otherwise point into a destroyed fixture.
 */
#pragma once
// The PvP data with its config tables, a main player, the tips layer's stage-up show, matching
// window and answer dialogs as recorders, the PvP panel's UI messages and the requests sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "session/LoginSession.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/entity/PlayerManager.h"

namespace pvptest {

// The stage-up show and the matching window: every call with its arguments.
class TipRecorder : public engine::Behaviour, public TipShowIdCalls, public PvpMateCalls {
public:
    void Show(bool isShow, int id) override { shows.emplace_back(isShow, id); }
    void ShowTimeCount(bool isshow, int counttype, std::function<void()> matchSucAct,
                       std::function<void()> cancelMatchAct, int cancelWaitTime, int type, int sucCountDown,
                       const std::vector<Com::Message::BasePlayerMsg1>& players, bool needSendMateMsg) override {
        // Filled by position, so the order must match the fields of Mate; several are plain ints
        // and a swap would still compile. The callbacks are stored and not run, which lets a test
        // call suc or cancel itself to play out either ending.
        mates.push_back(Mate{isshow, counttype, std::move(matchSucAct), std::move(cancelMatchAct), cancelWaitTime, type,
                             sucCountDown, players, needSendMateMsg});
    }
    void Close() override { ++closes; }
    struct Mate {
        bool isshow;
        int counttype;
        std::function<void()> suc, cancel;
        int cancelWait, type, sucCountDown;
        std::vector<Com::Message::BasePlayerMsg1> players;
        bool needSend;
    };
    std::vector<std::pair<bool, int>> shows;
    std::vector<Mate> mates;
    int closes = 0;
};

// An answer dialog: its title and both answers, and whether the player still wants it shown.
class DialogRecorder : public engine::Behaviour, public TeamTipCalls {
public:
    void ClearSwitch() override {}
    void SetData(const std::string& title, std::function<void()> sure, std::function<void()> cancel, int time,
                 bool openSwitch, int type) override {
        shown.push_back(Shown{title, std::move(sure), std::move(cancel), time, openSwitch, type});
    }
    // Answers from a plain flag, so a test can set showTips to false to act as a player who has
    // turned the dialog off.
    bool ShowTips() const override { return showTips; }
    struct Shown {
        std::string title;
        std::function<void()> sure, cancel;
        int time;
        bool openSwitch;
        int type;
    };
    std::vector<Shown> shown;
    bool showTips = true;
};

// Every PvP panel message with its one int parameter when it has one.
class PvpMsgRecorder : public CorvEventFrame::KrellBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
    int Count(uint16_t id) const { return int(std::count(ids.begin(), ids.end(), id)); }
};

class PvpFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Tables and data are reset here as well as in TearDown, so a test starts clean whatever
        // ran before it.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        role.level = 30;
        role.playerid = 7;
        role.cid = 7;
        role.name = "我";
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // One line per message: its type name, a space, then its set fields as text. With no
            // field set, the line is the name and the trailing space.
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k) + "|{0}|{1}"; });
        tipsObj = engine::GameObject::Create("ToolTipsManager");
        tips = tipsObj->AddComponent<UIToolTipManager>().get();
        recorder = tipsObj->AddComponent<TipRecorder>().get();
        // One recorder stands behind both slots; its shows and mates vectors keep the two kinds of
        // call apart.
        tips->toolShowRank = engine::Ref<engine::Behaviour>(recorder);
        tips->ToolPvpMate = engine::Ref<engine::Behaviour>(recorder);
        // Both lists are filled in the same order, so dialogs[i] is the i-th dialog added to the
        // manager here.
        for (int i = 0; i < 3; ++i) {
            DialogRecorder* d = tipsObj->AddComponent<DialogRecorder>().get();
            dialogs.push_back(d);
            tips->ToolRepeatDialogTips.push_back(engine::Ref<engine::Behaviour>(d));
        }
        UIToolTipManager::SetInstance(tips);
        CorvEventFrame::UIBase::RegistSelf(&posted, PadPvpEvents::kAll);
        // These two are static state that DisposAll is not relied on to restore, so copies are
        // kept and put back in TearDown.
        savedLinks = PvpData::links();
        savedSeason = LoginSession::SeasonOpenTime;
    }
    void TearDown() override {
        CorvEventFrame::UIBase::UnRegistSelf(&posted, PadPvpEvents::kAll);
        PvpData::links() = savedLinks;
        LoginSession::SeasonOpenTime = savedSeason;
        // The instance is a component of tipsObj, so the global pointer is cleared before the
        // object is destroyed.
        UIToolTipManager::SetInstance(nullptr);
        if (tipsObj) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsObj));
        tipsObj = {};
        // The lambda captured this; left in place, a later send would write into a dead fixture.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }

    static PvpData& Pvp() { return PvpData::Instance(); }
    // The timer takes milliseconds: 1700000000 is passed on as 1700000000000.
    static void ServerSeconds(int64_t s) { TimerManager::Main().SetServerTime(s * 1000); }

    // Declared first, so it is built before the other members and destroyed after them, including
    // the engine reference in tipsObj.
    engine::testing::RuntimeFixture fx_;
    RoleInfo role;
    std::vector<std::string> sent;
    engine::Ref<engine::GameObject> tipsObj;
    // This and the recorder pointers below do not own anything; they are valid only until TearDown
    // destroys tipsObj.
    UIToolTipManager* tips = nullptr;
    TipRecorder* recorder = nullptr;
    std::vector<DialogRecorder*> dialogs;
    PvpMsgRecorder posted;
    PvpData::Links savedLinks;
    std::array<int32_t, 3> savedSeason{};
};

}  // namespace pvptest
