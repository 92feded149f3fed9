/*
 * Lets marriage code run without a connection: Deliver pushes a reply through its real handler,
 * and hooks set by the fixture catch what comes out. Posted UI messages land in ui.seen, requests
 * in sent, joystick calls in joystick and opened links in links, each in the order they happened.
 * The hooks are global and several capture the fixture, so SetUp installs them after the tips
 * layer is up and TearDown removes them before it goes.
 */
#pragma once
// The marriage data object anew, the real tips layer (with the marriage dialog), the language
// lookup answering "group.key", the requests as their class names and bytes, and the UI messages
// of the couple-instance end with the drops of the end panel's battle result.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "../ui_tips/TipsFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "features/instance/CopyMapData.h"
#include "features/marry/MarryData.h"
#include "features/marry/ToolMarryTip.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"

namespace marrytest {

// Sends the message through its serialized form, so the handler parses real bytes before it acts.
// The span only borrows the string, which therefore has to outlive buildMessage.
template <class Handler, class Msg>
void Deliver(const Msg& msg) {
    Handler h;
    const std::string bytes = msg.SerializeAsString();
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    h.action();
}

class MarryNetFixture : public tipstest::TipsFixture {
protected:
    using BattleResult = std::shared_ptr<Com::Message::S_BATTLE_RESULT>;
    // Only ids listed in kIds reach the recorder. A new message to be checked has to be added to
    // both lists, and tests compare it as decimal text such as "39045".
    static constexpr uint16_t kShowPadEndCopy = 39045, kShowPadCopyGuide = 39052, kShowPadGetMarry = 39081,
                              kChangeAlpha = 39126, kShowSimplePanel = 39588;
    static constexpr uint16_t kIds[] = {kShowPadEndCopy, kShowPadCopyGuide, kShowPadGetMarry, kChangeAlpha,
                                        kShowSimplePanel};

    // Every posted id; for the end panel also its drops as "item*num".
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<std::string> seen;
        // The cast picks out messages that carry a battle result; others, or one with a null
        // result, leave the bare id. Drops 10001 once and 10003 four times give "39588 10001*1
        // 10003*4".
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            std::string line = std::to_string(m.msgId);
            if (auto* p = dynamic_cast<MsgOneParam<BattleResult>*>(&m); p && p->Data()) {
                for (const auto& d : p->Data()->resultmsg().insdroplist())
                    line += fmt::format(" {}*{}", d.itemid(), d.num());
            }
            seen.push_back(std::move(line));
        }
    };

    void SetUp() override {
        TipsFixture::SetUp();
        // Kept data objects are dropped before anything is hooked up, so no marriage or instance
        // state from an earlier case is seen.
        PadDataManager::DisposAll();
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // A request becomes its class name and its bytes in hex, for example "C_DO_MARRY_SWEET 08
        // 01". Reading the bytes as unsigned char keeps values above 7F at two digits.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::string c = m.GetDescriptor()->name();
            for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
            sent.push_back(std::move(c));
        };
        PadHost::ShowJoyStick = [this](bool show) { joystick.push_back(show); };
        PadHost::Linkfun = [this](const std::string& link, PadConst::OpenUiType) { links.push_back(link); };
        ASSERT_NE(MarryData::Get(), nullptr);
        ASSERT_NE(CopyMapData::Get(), nullptr);
    }
    void TearDown() override {
        PadHost::ShowJoyStick = nullptr;
        PadHost::Linkfun = nullptr;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        TipsFixture::TearDown();
    }

    MarryData& Marry() { return *MarryData::Get(); }
    ToolMarryTip& Dialog() {
        auto* t = dynamic_cast<ToolMarryTip*>(tips->ToolMarryTip.get());
        EXPECT_NE(t, nullptr);
        return *t;
    }
    static std::string Text(const engine::Ref<UILabel>& lab) { return lab ? lab->text() : "<none>"; }
    static std::string Caption(const engine::Ref<engine::GameObject>& button) {
        auto lab = button ? button->GetComponentInChildren<UILabel>(true) : engine::Ref<UILabel>();
        return lab ? lab->text() : "<none>";
    }
    // A tap as the touch dispatch hands it to the button's listener.
    static void Tap(const engine::Ref<engine::GameObject>& button) {
        // A failed ASSERT here leaves only this helper, not the calling test. Nothing checks that
        // the button is active, so a test has to check visibility itself.
        ASSERT_TRUE(button);
        auto l = UIEventListener::Get(button);
        ASSERT_TRUE(l->onClick);
        l->onClick(button);
    }

    Recorder ui;
    std::vector<std::string> sent;
    std::vector<bool> joystick;
    std::vector<std::string> links;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace marrytest
