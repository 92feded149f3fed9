/*
 * Surrounds each chat test with known global state and offers helpers that feed data in as the
 * running client gets it: tables as binary resources, server messages as serialized bytes. What
 * the chat then does is read from Chat() and from posted, which keeps the ids in the order they
 * arrived. A class that overrides SetUp must call the base version first, because that one resets
 * the tables and would wipe any stored earlier.
 */
#pragma once
// A fresh chat data object in the registry, demo-like tables stored by hand, the role as the
// live record, the language lookup answering "group.key" (or a text a test sets), and one list
// of the UI messages the chat posts.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "engine/object/RuntimeFixture.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "protocol/proto/social.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace chattest {

// CORV_CONFIG_TABLES expands to one if per table, each comparing the table's field name as text.
// An unknown name falls through to 0.
inline int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

template <class Record>
void Store(std::string_view field, std::string_view csv) {
    auto bytes = config::WriteResFromCsv(Record::Desc(), csv);
    // A failed ASSERT leaves only this helper, so the calling test runs on without the table.
    ASSERT_TRUE(LoadConfigManager::StoreTable(QueueNo(field), bytes, field)) << field;
}

template <class Handler, class Msg>
void Deliver(const Msg& msg) {
    Handler h;
    const std::string bytes = msg.SerializeAsString();
    // The span only points into bytes, which therefore has to outlive both calls on the handler.
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    h.action();
}

inline Com::Message::S_SEND_CHAT Line(int type, const std::string& text, int kind = 0) {
    Com::Message::S_SEND_CHAT m;
    m.set_chattype(type);
    m.set_content(text);
    m.set_sendplayertype(kind);
    return m;
}

class ChatFixture : public ::testing::Test {
protected:
    struct Recorder : CorvEventFrame::KrellBase {
        std::vector<uint16_t>* out = nullptr;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override { out->push_back(m.msgId); }
    };
    // Only these ids reach posted. A test that expects another one must add it here, or its
    // absence proves nothing.
    static constexpr uint16_t kIds[] = {39341, 39122, 39220, 39342, 39344, 39955, 39956, 39670, 39668, 39222, 39165, 39166};

    void SetUp() override {
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        role.playerid = 9001;
        role.cid = 9001;
        role.name = "英雄";
        role.level = 30;
        PlayerManager::characterInfo = &role;
        ui.out = &posted;
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        // texts is read at lookup time, so a test may add entries after SetUp.
        common::GameTexts::SetLanguage([this](std::string_view g, std::string_view k) {
            auto it = texts.find(std::string(g) + "." + std::string(k));
            return it != texts.end() ? it->second : std::string(g) + "." + std::string(k);
        });
    }
    // The static pointers and the lambda refer to members of this fixture and must be gone before
    // it is destroyed.
    void TearDown() override {
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        common::GameTexts::SetLanguage(nullptr);
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
    ChatData& Chat() { return *PadDataManager::Get<ChatData>("chatData"); }
    static std::vector<std::string> Texts(const ChatMessageList& list) {
        std::vector<std::string> out;
        for (const auto& m : list) out.push_back(m->Condition);
        return out;
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    Recorder ui;
    std::vector<uint16_t> posted;
    std::map<std::string, std::string> texts;
};

}  // namespace chattest
