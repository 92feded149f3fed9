#pragma once
// The guild fixture with the guild data reachable by the handlers, messages received from their
// bytes, and the config tables dropped around each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_guild/GuildFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "net/MessageHandler.h"
#include "ui/DataRedCheckCommonds.h"

namespace guildtest {

class TopicsFixture : public GuildFixture {
protected:
    // Records the id with a carried boolean; an instance-guide opening runs its ready action.
    struct Detailed : CorvEventFrame::KrellBase {
        std::vector<std::string>* out = nullptr;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            std::string line = "ui " + std::to_string(m.msgId);
            if (auto* b = dynamic_cast<MsgOneParam<bool>*>(&m)) line += b->Data() ? " true" : " false";
            using Guide = MsgThreeParam<bool, bool, std::function<void()>>;
            auto* g = dynamic_cast<Guide*>(&m);
            out->push_back(line);
            if (g && g->DataThree()) g->DataThree()();
        }
    };

    void SetUp() override {
        LoadConfigManager::ResetTables();
        GuildFixture::SetUp();
        savedLookup_ = DataRedCheckCommond::GameDataObject;
        DataRedCheckCommond::GameDataObject = [this](std::string_view f) -> PadData_base* {
            return f == "clanData" ? &clan : nullptr;
        };
        // Texts that take arguments show them; the others are their group and key.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "systemtips" || k == "money" || k == "ShareTask") text += ":{0}";
            if (k == "finishYaBiao") text += ":{0}/{1}";
            return text;
        });
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kTaken);
        more.out = &calls;
        CorvEventFrame::UIBase::RegistSelf(&more, kMore);
        CorvEventFrame::UIBase::RegistSelf(&more, kValued);
    }
    void TearDown() override {
        CorvEventFrame::UIBase::UnRegistSelf(&more, kValued);
        CorvEventFrame::UIBase::UnRegistSelf(&more, kMore);
        CorvEventFrame::UIBase::RegistSelf(&ui, kTaken);
        DataRedCheckCommond::GameDataObject = savedLookup_;
        GuildFixture::TearDown();
        LoadConfigManager::ResetTables();
    }
    void Receive(int32_t id, const google::protobuf::Message& msg) {
        const std::string payload = msg.SerializeAsString();
        std::vector<uint8_t> bytes(payload.begin(), payload.end());
        auto h = NetSocket::MessageHandler::Handler(bytes, id);
        ASSERT_TRUE(h) << id;
        h->action();
    }

    // The topic pages' events, the instance guide, the main screen's boxes and effects.
    static constexpr uint16_t kMore[] = {39505, 39520, 39521, 39052, 39146, 39651, 39680, 39690, 39524, 39525,
                                         39526, 39527, 39499, 39217, 39218, 39979, 39497, 39498, 39517, 39522, 39523, 39528, 39652, 39676, 39677};
    // Events whose boolean the tests read.
    static constexpr uint16_t kValued[] = {39219, 39216, 39008, 39136, 39510, 39511};
    // Those of them the guild fixture records by id alone.
    static constexpr uint16_t kTaken[] = {39219};

    Detailed more;

private:
    decltype(DataRedCheckCommond::GameDataObject) savedLookup_;
};

}  // namespace guildtest
