// The forging replies through the handler registry: each acting reply reaches its setter, the
// G confirmation posts its refresh, and the slot-only replies change nothing.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "features_equip/ForgeFixture.h"
#include "net/MessageHandler.h"
#include "protocol/proto/equip_refine.pb.h"
#include "protocol/proto/equip_signet.pb.h"
#include "protocol/proto/equip_socket.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"

namespace {

using namespace Com::Message;

class ForgeHandlers : public forge_test::Forge {};

// The cases run in order against one data object, so slot state builds up from one reply to the
// next.
TEST_F(ForgeHandlers, EachActingReplyReachesItsSetter) {
    struct Case {
        int32_t id;
        std::function<std::string()> payload;
        // Evaluated after the handler's action has run; it reads the stored slot record or the
        // recorded messages.
        std::function<bool()> reached;
    };
    // Looks the slot up afresh on each use. The result is null for a slot without a record, which
    // is why most cases test it before reading a field.
    auto slot = [](int32_t pos) { return Data().FindPosInfo(pos); };
    // Order matters in places. 5504 reads slot 9 without a null test, relying on the record that
    // 5502 created just before; 6606 overwrites the "7,0,0" that 6604 put in slot 6; 6966 changes
    // the gem string 6964 left in slot 7. The last three replies are checked by their exact
    // messages instead: 5510 must post three ids in the listed order, 6968 must carry its success
    // flag as "(true)", and 6970 must post 39776 alone.
    const Case cases[] = {
        {6958, [] { S_BLACK_SMITH_LEVELUP m; m.set_pos(1); m.set_level(3); return m.SerializeAsString(); },
         [&] { return slot(1) && slot(1)->level() == 3; }},
        {6960, [] { S_GET_PLAYERPOS_INFO m; auto* r = m.add_playerposinfomsglist(); r->set_pos(2); r->set_level(7); return m.SerializeAsString(); },
         [&] { return slot(2) && slot(2)->level() == 7; }},
        {6962, [] { S_BLACKSMITH_AVG_LEVELUP m; auto* p = m.add_poslevelmsg(); p->set_key(3); p->set_value(4); return m.SerializeAsString(); },
         [&] { return slot(3) && slot(3)->level() == 4; }},
        {5904, [] { S_BLACKSMITH_STRONG m; m.set_pos(4); m.set_stronglevel(2); return m.SerializeAsString(); },
         [&] { return slot(4) && slot(4)->stronglevel() == 2; }},
        {6603, [] { S_BLACKSMITH_OPEN_HOLE m; m.set_pos(5); m.set_holenum(2); return m.SerializeAsString(); },
         [&] { return slot(5) && slot(5)->holenum() == 2; }},
        {6604, [] { S_BLACKSMITH_BESET m; m.set_pos(6); m.set_beset("7,0,0"); return m.SerializeAsString(); },
         [&] { return slot(6) && slot(6)->beset() == "7,0,0"; }},
        {6606, [] { S_BLACK_SMITH_BESET_CLEAR m; m.set_pos(6); m.set_beset("0,0,0"); return m.SerializeAsString(); },
         [&] { return slot(6) && slot(6)->beset() == "0,0,0"; }},
        {6964, [] { S_STONE_LEVELUP m; m.set_pos(7); m.set_beset("8,0,0"); return m.SerializeAsString(); },
         [&] { return slot(7) && slot(7)->beset() == "8,0,0"; }},
        {6966, [] { S_STONE_CUIQU m; m.set_pos(7); m.set_beset("8,1,0"); return m.SerializeAsString(); },
         [&] { return slot(7) && slot(7)->beset() == "8,1,0"; }},
        {5502, [] { S_SUCCINCT_PRO m; m.set_pos(9); m.set_succinctnum(5); return m.SerializeAsString(); },
         [&] { return Data().SuccinctProNum == 5 && slot(9); }},
        {5504, [] { S_SUCCINCT_OPEN_HOLE m; m.set_pos(9); m.set_openholenum(3); return m.SerializeAsString(); },
         [&] { return slot(9)->succinctholenum() == 3; }},
        {5506, [] { S_SUCCINCT_HIGH_PRO m; m.set_pos(10); m.add_succinctpro()->set_value(4); return m.SerializeAsString(); },
         [&] { return slot(10) && slot(10)->succinctpro_size() == 1; }},
        {5508, [] { S_ACTIVATE_POS m; m.set_pos(11); m.set_posstate(1); return m.SerializeAsString(); },
         [&] { return slot(11) && slot(11)->posstate() == 1; }},
        {5510, [] { S_EQUIPMENT_HUANCAI m; m.set_succ(1); return m.SerializeAsString(); },
         [&] { return ui.posted == std::vector<std::string>{"39758", "39762", "39778"}; }},
        {6968, [] { S_EQUIPMENT_G m; m.set_succ(1); return m.SerializeAsString(); },
         [&] { return ui.posted == std::vector<std::string>{"39779(true)"}; }},
        {6970, [] { S_G_COMFIRM m; return m.SerializeAsString(); },
         [&] { return ui.posted == std::vector<std::string>{"39776"}; }},
    };
    for (const Case& c : cases) {
        // Keeps messages of earlier setters out of the exact comparisons in the last cases.
        ui.posted.clear();
        // Held in a named string because the span passed to the handler only views these bytes; a
        // temporary would be gone before the action runs.
        const std::string bytes = c.payload();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), c.id);
        // Ends the test when the id has no handler, as the next line dereferences it.
        ASSERT_TRUE(h) << c.id;
        h->action();
        EXPECT_TRUE(c.reached()) << c.id;
    }
}

TEST_F(ForgeHandlers, SlotOnlyRepliesChangeNothing) {
    // Crucible, development, wash, ascription, enchant, armour refit and star-equipment replies.
    const int32_t ids[] = {6121, 6123, 6125, 6127, 6129, 6131, 6212, 6404, 6702, 6704, 6706,
                           6802, 6804, 6954, 6956, 3032, 11044, 11046, 11313, 11317, 11319,
                           11321, 11323, 11334, 11336, 11338, 11340};
    // An empty payload is a valid protobuf message with its fields at their defaults, so these
    // replies need no content.
    for (int32_t id : ids) {
        ui.posted.clear();
        auto h = NetSocket::MessageHandler::Handler({}, id);
        ASSERT_TRUE(h) << id;
        h->action();
        EXPECT_TRUE(ui.posted.empty()) << id;
        // The store starts empty and is shared by the whole loop, so a record created by one id
        // would also fail the ids after it.
        EXPECT_EQ(Data()._equipPosData.size(), 0u) << id;
    }
    // The star-spirit replies are in no registry entry.
    engine::LogCapture log;
    // Contrast with the loop above: there a handler exists and does nothing, here the lookup
    // itself comes back empty.
    for (int32_t id : {11325, 11327, 11329, 11342, 11344}) EXPECT_FALSE(NetSocket::MessageHandler::Handler({}, id)) << id;
}

}  // namespace
