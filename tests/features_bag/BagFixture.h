/*
 * Puts the process-wide bag state into a known condition before a test and clears it afterwards. A
 * test builds records with Rec, passes a message to Apply, which takes it as bytes through the
 * registered handler, and then reads the store through Bag(). Effects outside the store are read
 * from the recorded calls by Sends and Pops, from the UI message ids by Posted, and from
 * gainEvents. These records pile up during a test, so ClearAll goes between two steps that are
 * checked separately.
 */
#pragma once
// The bag store on the role fixture (tips layer, virtual clock, recorded requests and pops), with
// item rows written per test, a recorder of the bag's UI messages and of the game event the
// handlers fire, and records built in one call.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role/RoleFixture.h"
#include "common/GameEvents.h"
#include "core/data/GameDataManager.h"
#include "config/tables/T_base_bag_open.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "features/bag/BagPacks.h"
#include "net/MessageHandler.h"
#include "protocol/proto/item_records.pb.h"

namespace bagtest {

// The rows most tests use: a potion, weapons and rings (score by PRO), a suit piece, signets
// with five-element texts, the offline-time items, the relive item, a treasure map.
inline constexpr const char* kItems =
    "ITEM_ID,LEVEL,TYPE,SUB_TYPE,PRO,ITEM_TIMES,IS_BIND,BACK_LOCATION,EFFECT_VALUE2\n"
    "1001,1,1000,0,,5,0,1,\n"
    "1002,1,6000,100,\"1,100\",0,0,1,\n"
    "1003,1,6000,400,\"1,100\",0,0,1,\n"
    "1004,1,6000,400,\"1,101\",0,0,1,\n"
    "1005,1,16000,0,,0,0,1,\n"
    "1006,1,21000,0,,0,0,1,\n"
    "1007,1,2000,0,,0,0,1,\n"
    "1008,1,6000,2600,,0,0,1,\n"
    "1009,1,3000,0,,0,0,7,\n"
    "7501,1,750,751,,0,0,7,\n"
    "1101,1,11000,1101,,0,0,8,\"1,5;2,3\"\n"
    "1102,1,11000,1102,,0,0,8,\"1,4;7\"\n"
    "5010,1,5000,5010,,0,0,1,\n"
    "5011,1,5000,5011,,0,0,1,\n"
    "145010,1,5000,0,,0,0,1,\n"
    "1201,1,5000,4011,,0,0,1,\n";

// A derived fixture that needs other rows stores them after calling this SetUp, which resets the
// tables and writes its own.
class BagFixture : public roletest::RoleFixture {
protected:
    struct BagRecorder : CorvEventFrame::KrellBase {
        std::vector<uint16_t> ids;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override { ids.push_back(m.msgId); }
    };
    // The recorder hears only these ids. Posted gives 0 for an id that is not listed, so an id
    // must be added here before a test can expect it, or expect its absence.
    static constexpr uint16_t kBagIds[] = {39361, 40063, 40204, 39343, 40125, 40253, 40369, 40375, 40376, 39900,
                                           39665, 40361, 40362, 40303, 39941, 39934, 40137, 40397};

    void SetUp() override {
        RoleFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        GameDataManager::itemData = nullptr;
        config_tables_test::Store<T_base_item>("ItemContainer", kItems);
        config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,BATTLE_RATE\n1,1\n");
        config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\n");
        // The row is looked up at the time of the call, so a general table stored later by a test
        // is used too. A missing key gives no text instead of an empty one.
        common::GameTexts::SetGeneral([](std::string_view key) -> std::optional<std::string> {
            const T_base_general* row = LoadConfigManager::GetGeneralConfig(key);
            return row ? std::optional<std::string>(row->VALUE) : std::nullopt;
        });
        CorvEventFrame::UIBase::RegistSelf(&bagUi, kBagIds);
        GameEvents::AddGameEvent(eGameEventTypes::RefreshCurPadGoldAndItem, gainEvent);
    }
    void TearDown() override {
        // The event and UI registries refer to members of this fixture, so both are released here,
        // before the members are destroyed.
        GameEvents::RemoveGameEvent(eGameEventTypes::RefreshCurPadGoldAndItem, gainEvent);
        CorvEventFrame::UIBase::UnRegistSelf(&bagUi, kBagIds);
        BagPacks::Renew();
        GameDataManager::itemData = nullptr;
        common::GameTexts::SetGeneral(nullptr);
        LoadConfigManager::ResetTables();
        RoleFixture::TearDown();
    }

    // The defaults place a record in the ordinary bag, location 1, at index 0; other locations
    // lead to other packs, such as 7 for the suit bag and 8 for the signet bag.
    static Com::Message::PlayerBackpackMsg Rec(int32_t bagId, int32_t itemId, int32_t num, int32_t location = 1,
                                              int32_t index = 0) {
        Com::Message::PlayerBackpackMsg r;
        r.set_playerbackpackid(bagId);
        r.set_itemid(itemId);
        r.set_num(num);
        r.set_location(location);
        r.set_itemindex(index);
        return r;
    }
    // The store after the handler of a message id parsed the message's bytes and ran.
    void Apply(int id, const google::protobuf::Message& m) {
        const std::string bytes = m.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
        // A failure here leaves Apply only; the test itself runs on.
        ASSERT_NE(h, nullptr) << "no handler for " << id;
        h->action();
    }
    BagPacks& Bag() { return BagPacks::Instance(); }
    std::vector<std::string> Sends() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test. The calls keep their order.
        for (const std::string& c : calls)
            if (c.rfind("send ", 0) == 0) out.push_back(c);
        return out;
    }
    std::vector<std::string> Pops() const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.rfind("pop ", 0) == 0) out.push_back(c);
        return out;
    }
    size_t Posted(uint16_t id) const { return size_t(std::count(bagUi.ids.begin(), bagUi.ids.end(), id)); }
    void ClearAll() {
        // The base Clear does not touch the two recorders of this fixture, so a test that calls
        // Clear alone still sees earlier UI messages and events.
        Clear();
        bagUi.ids.clear();
        gainEvents = 0;
    }

    BagRecorder bagUi;
    int gainEvents = 0;
    GameCallBack<> gainEvent{[this] { ++gainEvents; }};
};

}  // namespace bagtest
