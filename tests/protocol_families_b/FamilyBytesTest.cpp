// Wire forms of the PvP, ranking, shop, recharge, marriage, lottery, welfare and activity
// messages: the exact bytes of the encoding rules and every class round-tripping.
#include <functional>
#include <memory>

#include <google/protobuf/reflection.h>
#include <gtest/gtest.h>

#include "FamilyTestUtil.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle_result.pb.h"
#include "protocol/proto/camp_war.pb.h"
#include "protocol/proto/cross_relay.pb.h"
#include "protocol/proto/golden_egg.pb.h"
#include "protocol/proto/hunt_roll.pb.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/marry.pb.h"
#include "protocol/proto/rank.pb.h"
#include "protocol/proto/rebate_hall.pb.h"
#include "protocol/proto/recharge_shop.pb.h"
#include "protocol/proto/red_packet.pb.h"
#include "protocol/proto/timed_instance.pb.h"
#include "protocol/proto/trade.pb.h"
#include "protocol/proto/trade_market_records.pb.h"
#include "protocol/proto/vip.pb.h"
#include "protocol/proto/war_band_records.pb.h"

using namespace Com::Message;
using familytest::Bytes;
using familytest::Decode;
using familytest::Encode;

namespace {

// One row of a byte table. The label names the row in failure output, the factory builds a new
// message at each call, and the bytes serve twice: as the expected encoding and as the input for
// decoding.
struct ByteCase {
    const char* what;
    std::function<std::unique_ptr<google::protobuf::Message>()> make;
    Bytes expected;
};

// Turns a filling lambda into a factory for class M. M is named by the caller and F deduced; the
// lambda is captured by value because the factory outlives this call. It receives the concrete
// class, so it can use the generated setters, and only then is the message handed out as the base
// type.
template <class M, class F>
std::function<std::unique_ptr<google::protobuf::Message>()> Make(F fill) {
    return [fill] {
        auto m = std::make_unique<M>();
        fill(*m);
        return std::unique_ptr<google::protobuf::Message>(std::move(m));
    };
}

}  // namespace

// Each message encodes to exactly these bytes and decodes from them to an equal message.
TEST(FamilyBytes, MessagesEncodeToTheseBytesAndBack) {
    // A tag is the field number times 8 plus the wire type: 0 for a varint, 2 for anything with a
    // length. So field 1 as a number is 0x08 and field 2 as a list, text or nested message is
    // 0x12. Plain fields at zero are not written, which is why several rows expect fewer fields
    // than the class has, or no bytes.
    const ByteCase cases[] = {
        {"head-show update skips fields 2 to 10",
         Make<S2K_UPDATE_WAR_BAND_HEADSHOW>([](auto& m) {
             // The fields set are 1, 11, 12 and 13, so the tags run 0x08, then 11 * 8 = 0x58, 0x60
             // and 0x68.
             m.set_reqid(1);
             m.set_playercustomheadshow(1);
             m.set_wearheadshowid(5);
             m.set_wearheadshowframid(3);
         }),
         {0x08, 0x01, 0x58, 0x01, 0x60, 0x05, 0x68, 0x03}},
        {"packed list keeps its zero",
         Make<K2S_CROSS_BOSS_GET_PLAYER_NUM>([](auto& m) {
             // The list is one record: tag 0x12, a length of 3, then the values bare. A zero
             // inside a list is a value with a position, so it is written, unlike a single field
             // at zero.
             m.set_pid(7);
             m.add_numlist(3);
             m.add_numlist(0);
             m.add_numlist(12);
         }),
         {0x08, 0x07, 0x12, 0x03, 0x03, 0x00, 0x0C}},
        {"repeated text keeps an empty entry in place",
         Make<K2S_SYSTEM_WORLD_NOTICE>([](auto& m) {
             // Text cannot be packed, so each entry has its own 0x12 tag. The empty one is 12 00;
             // dropping it would move "b" to index 1.
             m.set_id(64);
             m.add_noticedata("a");
             m.add_noticedata("");
             m.add_noticedata("b");
         }),
         {0x08, 0x40, 0x12, 0x01, 0x61, 0x12, 0x00, 0x12, 0x01, 0x62}},
        {"present empty nested message", Make<K2S_GET_PVP_RANK>([](auto& m) { m.mutable_crossmsg(); }), {0x12, 0x00}},
        {"absent nested message", Make<K2S_GET_PVP_RANK>([](auto&) {}), {}},
        {"trade request", Make<C_TRADE_REQUEST>([](auto& m) { m.set_targetplayerid(300); }), {0x08, 0xAC, 0x02}},
        {"vip boxes packed",
         Make<S_BUY_VIP_BOX>([](auto& m) {
             for (int v : {1, 2, 3}) m.add_viplevel(v);
         }),
         {0x0A, 0x03, 0x01, 0x02, 0x03}},
        {"empty list is no field", Make<S_BUY_VIP_BOX>([](auto&) {}), {}},
        {"level invest request",
         Make<C_REBATE_HALL_LEVEL_INVEST>([](auto& m) {
             // 300 does not fit in seven bits: its low seven are 44, sent as 0x2C + 0x80 = 0xAC to
             // mark that more follows, and the rest is 2, since 2 * 128 + 44 = 300.
             m.set_diamond(300);
             m.set_type(2);
         }),
         {0x08, 0xAC, 0x02, 0x10, 0x02}},
        {"level invest reply has no field 1",
         Make<S_REBATE_HALL_LEVEL_INVEST>([](auto& m) {
             // The same values as in the request, but under fields 2 and 3, so the tags are 0x10
             // and 0x18. Numbers must not be carried over from one direction to the other.
             m.set_diamond(300);
             m.set_type(2);
         }),
         {0x10, 0xAC, 0x02, 0x18, 0x02}},
        {"level invest state list",
         Make<S_REBATE_HALL_LEVEL_INVEST_INFO>([](auto& m) {
             // The entry is a nested message in field 2: tag 0x12, length 4, then its own key (30
             // = 0x1E) and value with tags counted afresh from field 1.
             auto* e = m.add_levelstate();
             e->set_key(30);
             e->set_value(1);
         }),
         {0x12, 0x04, 0x08, 0x1E, 0x10, 0x01}},
        {"level invest type list",
         Make<S_REBATE_HALL_LEVEL_INVEST_INFO>([](auto& m) {
             // Differs from the row above by the outer tag: 0x1A is field 3, so the two lists
             // cannot be taken for each other.
             auto* e = m.add_typestate();
             e->set_key(1);
             e->set_value(1);
         }),
         {0x1A, 0x04, 0x08, 0x01, 0x10, 0x01}},
        {"sum pay ids packed",
         Make<S_REBATE_HALL_OPEN_SUM_PAY_INFO>([](auto& m) {
             for (int v : {1, 2, 3}) m.add_idlist(v);
         }),
         {0x0A, 0x03, 0x01, 0x02, 0x03}},
        {"all zero is zero bytes", Make<C_REBATE_HALL_WEEK_INVEST_RECEIVE>([](auto& m) { m.set_pos(0); }), {}},
        {"negative int32 takes ten bytes", Make<C_REBATE_HALL_WEEK_INVEST_RECEIVE>([](auto& m) { m.set_pos(-1); }),
         {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"pay shop limit",
         Make<S_PAY_SHOP_INFO>([](auto& m) {
             // 999 is 7 * 128 + 103, sent as E7 07. That makes the entry five bytes long, which is
             // the length after the outer tag.
             auto* e = m.add_itemmap();
             e->set_key(5);
             e->set_value(999);
         }),
         {0x0A, 0x05, 0x08, 0x05, 0x10, 0xE7, 0x07}},
        {"zero draws left not written",
         Make<S_GET_NIUDAN_REWARD>([](auto& m) {
             // Field 1 is left at zero and so is missing from the bytes, which begin at field 2
             // with 0x10. 1001 is 7 * 128 + 105, sent as E9 07.
             m.set_itemid(1001);
             m.set_itemnum(2);
         }),
         {0x10, 0xE9, 0x07, 0x18, 0x02}},
        {"server draw once", Make<C_DO_SERVER_LUCK_DRAW>([](auto& m) { m.set_type(1); }), {0x08, 0x01}},
        {"server draw exchange",
         Make<C_DO_SERVER_LUCK_DRAW>([](auto& m) {
             m.set_type(4);
             m.set_cnt(1);
             m.set_exchangeid(7);
         }),
         {0x08, 0x04, 0x10, 0x01, 0x18, 0x07}},
        {"server draw count reward",
         Make<C_DO_SERVER_LUCK_DRAW>([](auto& m) {
             // The exchange id of the row above stays at zero here, so the message ends after the
             // count, 50 = 0x32.
             m.set_type(3);
             m.set_cnt(50);
         }),
         {0x08, 0x03, 0x10, 0x32}},
        {"luck draw info page 0", Make<C_GET_APP_LUCK_DRAW_INFO>([](auto& m) { m.set_type(3); }), {0x08, 0x03}},
        {"luck draw hides the name",
         Make<C_DO_LUCK_DRAW>([](auto& m) {
             // The second value lands in field 4 (0x20); fields 2 and 3 are zero and leave no
             // trace.
             m.set_type(5);
             m.set_isshow(1);
         }),
         {0x08, 0x05, 0x20, 0x01}},
        {"richest toggle on",
         Make<C_GET_APP_RICHEST_WORLD_INFO>([](auto& m) {
             m.set_type(3);
             m.set_isshow(1);
         }),
         {0x08, 0x03, 0x10, 0x01}},
        {"dice board state",
         Make<C_SHOW_DRAGON_HUNT_INFO>([](auto& m) {
             // The pay type, field 2, is unset, so the count follows directly under 0x18. The
             // purchase row below sets all three.
             m.set_type(1);
             m.set_cnt(1);
         }),
         {0x08, 0x01, 0x18, 0x01}},
        {"dice board purchase",
         Make<C_SHOW_DRAGON_HUNT_INFO>([](auto& m) {
             m.set_type(2);
             m.set_paytype(2);
             m.set_cnt(3);
         }),
         {0x08, 0x02, 0x10, 0x02, 0x18, 0x03}},
        {"star ruins money buy",
         Make<C_BUY_XINGXING_NUM>([](auto& m) {
             m.set_buytype(2);
             m.set_buynum(1);
         }),
         {0x08, 0x02, 0x10, 0x01}},
        {"charm rank men", Make<C_GET_CHARM_RANK>([](auto& m) { m.set_page(1); }), {0x08, 0x01}},
        {"charm rank women",
         Make<C_GET_CHARM_RANK>([](auto& m) {
             // Gender is field 3. The men's row above leaves it at zero, so the two requests
             // differ just by the bytes 18 01.
             m.set_page(1);
             m.set_gender(1);
         }),
         {0x08, 0x01, 0x18, 0x01}},
        {"pvp rank without page", Make<C_GET_PVP_RANK>([](auto& m) { m.set_type(2); }), {0x10, 0x02}},
        {"generic rank type 130", Make<C_GET_RANK>([](auto& m) { m.set_type(130); }), {0x10, 0x82, 0x01}},
        {"page 0 filter 0", Make<C_GET_PET_RANK>([](auto&) {}), {}},
        {"guild vitality request as sent", Make<C_GET_GUILDVITALITY_RANK>([](auto&) {}), {}},
        {"int64 end time",
         Make<S_VIP_BUY>([](auto& m) { m.set_vipendtime(4294967296LL); }),
         {0x08, 0x80, 0x80, 0x80, 0x80, 0x10}},
        {"int64 log time",
         Make<TradeMarketLogMsg>([](auto& m) { m.set_createtime(-1); }),
         {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"guild name (8) goes out after the rank (7)",
         Make<BaseRankMsg>([](auto& m) {
             // The setters run in the order 2, 8, 7 while the bytes come out as 2, 7, 8: fields
             // are written by number, whatever order the code sets them in.
             m.set_playername("a");
             m.set_guildname("b");
             m.set_rank(3);
         }),
         {0x12, 0x01, 0x61, 0x38, 0x03, 0x42, 0x01, 0x62}},
        {"field 16 takes a two-byte tag",
         Make<BaseRankMsg>([](auto& m) { m.add_extraldatamap(); }),
         {0x82, 0x01, 0x00}},
        {"arena packed lists keep their keys",
         Make<PlayerArenaInfoMessage>([](auto& m) { m.add_arenaptawdflaglist(2); }),
         {0x32, 0x01, 0x02}},
        {"arena equipment list",
         Make<PlayerArenaMessage>([](auto& m) { m.add_equipidlist(9); }),
         {0x6A, 0x01, 0x09}},
        {"absent marriage record", Make<S_MARRY_GET_INFO>([](auto&) {}), {}},
        {"present empty marriage record", Make<S_MARRY_GET_INFO>([](auto& m) { m.mutable_marrymsg(); }), {0x0A, 0x00}},
        {"camp war rank below zero takes ten bytes", Make<S_ENTER_CAMP_WAR>([](auto& m) { m.set_myrank(-1); }),
         {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"camp war end time beyond 32 bits", Make<S_ENTER_CAMP_WAR>([](auto& m) { m.set_endtime(int64_t(1) << 40); }),
         {0x30, 0x80, 0x80, 0x80, 0x80, 0x80, 0x20}},
        {"red packet money below zero takes ten bytes", Make<S_GET_REDPACKET>([](auto& m) { m.set_getmoney(-1); }),
         {0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"present empty red packet record", Make<S_GET_REDPACKET>([](auto& m) { m.mutable_redpacketinfo(); }),
         {0x0A, 0x00}},
        {"absent red packet record", Make<S_GET_REDPACKET>([](auto&) {}), {}},
        {"box-fight end time beyond 32 bits", Make<S_ENTER_QZBG>([](auto& m) { m.set_endtime(int64_t(1) << 40); }),
         {0x30, 0x80, 0x80, 0x80, 0x80, 0x80, 0x20}},
        {"golden egg items packed", Make<S_DO_GOLDEN_EGGS>([](auto& m) {
             // The length counts bytes, not entries: 7 and 0 take one each and 300 takes two, so
             // three items give a length of 4.
             for (int v : {7, 0, 300}) m.add_items(v);
         }),
         {0x2A, 0x04, 0x07, 0x00, 0xAC, 0x02}},
    };
    for (const auto& c : cases) {
        // Names the row in each failure below, since all rows share the same lines.
        SCOPED_TRACE(c.what);
        const auto m = c.make();
        EXPECT_EQ(Encode(*m), c.expected);
        // The size is computed apart from the writing, so it is checked on its own against the
        // same bytes.
        EXPECT_EQ(m->ByteSizeLong(), c.expected.size());
        std::unique_ptr<google::protobuf::Message> back(m->New());
        // Reads the literal bytes, not the output of Encode, so that a mistake made alike in
        // writing and reading cannot cancel out. A refusal ends the whole test, leaving the later
        // rows unrun.
        ASSERT_TRUE(Decode(c.expected, *back));
        // The generic Message has no equality operator, so equality is judged by what both write.
        // Decode drops undefined fields, so a value that landed under no known field would be
        // missing here.
        EXPECT_EQ(back->SerializeAsString(), m->SerializeAsString());
    }
}

// The war band records: each field under its own number, both ways (a field set alone writes its
// one-byte key and value; those bytes read back into that field), and the wire forms the bands,
// members, applicants, rank rows and battle rows rely on.
TEST(FamilyBytes, WarBandRecordsCarryEachFieldUnderItsNumber) {
    using google::protobuf::FieldDescriptor;
    // A field as the test expects it: the name is looked up in the descriptor exactly as spelled,
    // and the number gives the expected tag.
    struct Field {
        const char* name;
        int number;
    };
    // One class with its full field list; the factory gives an empty message for the descriptor
    // and a new one for each field tried.
    struct Record {
        std::function<std::unique_ptr<google::protobuf::Message>()> make;
        std::vector<Field> fields;
    };
    // Takes an empty message by value and keeps a copy inside the returned factory, so the
    // temporaries in the table below may go. Each call then makes an empty message of the same
    // class.
    const auto New = [](auto proto) {
        return [proto] { return std::unique_ptr<google::protobuf::Message>(proto.New()); };
    };
    // The numbers are written out here, independent of the generated code, so renumbering a field
    // shows up as a failure. Gaps are deliberate parts of the lists: the applicant record has no
    // fields 1 and 3.
    const Record records[] = {
        {New(WarBandMsg()),
         {{"WarBandPlayerMsg", 1}, {"Name", 2}, {"Logo", 3}, {"Combat", 4}, {"WarBandID", 5}, {"PlayerID", 6},
          {"AutoAgree", 7}, {"TotalPoint", 8}, {"ExtralDataMap", 9}}},
        {New(WarBandPlayerMsg()),
         {{"PlayerID", 1}, {"PlayerName", 2}, {"WarBandID", 3}, {"WarBandPoints", 4}, {"PlayerCustomHeadShow", 5},
          {"WearHeadShowID", 6}, {"WearHeadShowFramID", 7}, {"Career", 8}, {"Sex", 9}, {"PlayerFacadeMsg", 10},
          {"State", 11}, {"WarBandPlayerCombat", 12}, {"ExtralDataMap", 13}, {"VipLevel", 14}, {"Level", 15}}},
        {New(WarBandPlayerAppInvMsg()),
         {{"PlayerID", 2}, {"Career", 4}, {"PlayerLevel", 5}, {"PlayerName", 6}, {"Combat", 7}, {"State", 8},
          {"Sex", 9}, {"PlayerCustomHeadShow", 10}, {"WearHeadShowID", 11}, {"WearHeadShowFramID", 12},
          {"ExtralDataMap", 13}}},
        {New(WarBandRankMsg()),
         {{"WarBandID", 1}, {"Name", 2}, {"Logo", 3}, {"TotalPoint", 4}, {"Rank", 5}, {"PlayerID", 6},
          {"PlayerCustomHeadShow", 7}, {"WearHeadShowID", 8}, {"WearHeadShowFramID", 9}, {"Career", 10},
          {"Sex", 11}, {"PlayerName", 12}, {"TotalCombat", 13}, {"ExtralDataMap", 14}}},
        {New(WarBandResultMsg()),
         {{"PlayerID", 1}, {"IsMvp", 2}, {"PlayerName", 3}, {"WarBandName", 4}, {"Combat", 5}, {"Level", 6},
          {"Career", 7}, {"Renown", 8}, {"WarBandPoint", 9}, {"ThisPoint", 10}, {"Opt", 11}, {"Succ", 12},
          {"ExtralDataMap", 13}}},
    };
    for (const Record& rec : records) {
        const auto blank = rec.make();
        const auto* d = blank->GetDescriptor();
        SCOPED_TRACE(d->name());
        // Together with the lookup by name below, the equal count means that the class has the
        // listed fields and no others. Adding a field to one of these classes needs a new entry
        // above.
        EXPECT_EQ(d->field_count(), int(rec.fields.size())) << "a field the records do not have";
        for (const Field& f : rec.fields) {
            SCOPED_TRACE(f.name);
            const FieldDescriptor* fd = d->FindFieldByName(f.name);
            // Fatal, because the descriptor is dereferenced right after.
            ASSERT_NE(fd, nullptr);
            auto m = rec.make();
            const auto* r = m->GetReflection();
            Bytes expected;
            // The tag is built as one byte, which holds for numbers up to 15: 15 * 8 + 2 = 122.
            // Field 16 would need a second tag byte and a different expectation. The number and
            // text branches use the singular setters, so they rely on such fields not being
            // repeated. The value 7 is used because zero would not be written.
            if (fd->cpp_type() == FieldDescriptor::CPPTYPE_INT32) {
                r->SetInt32(m.get(), fd, 7);
                expected = {uint8_t(f.number << 3), 0x07};
            } else if (fd->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
                r->SetString(m.get(), fd, "a");
                // The shift binds tighter than the or: field 2 gives 2 * 8 + 2 = 0x12, followed by
                // length 1 and the letter.
                expected = {uint8_t(f.number << 3 | 2), 0x01, 'a'};
            } else if (fd->is_repeated()) {
                // An entry with nothing set still counts, as a tag and length 0; for field 9 that
                // is 4A 00.
                r->AddMessage(m.get(), fd);
                expected = {uint8_t(f.number << 3 | 2), 0x00};
            } else {
                // Asking for the mutable message is enough to make it present; nothing has to be
                // set inside it.
                r->MutableMessage(m.get(), fd);
                expected = {uint8_t(f.number << 3 | 2), 0x00};
            }
            EXPECT_EQ(Encode(*m), expected);
            std::unique_ptr<google::protobuf::Message> back(m->New());
            ASSERT_TRUE(Decode(expected, *back));
            // Had the bytes gone into a field with another number, writing them back would give
            // another tag; had they been dropped as unknown, it would give nothing.
            EXPECT_EQ(back->SerializeAsString(), m->SerializeAsString()) << "the bytes read into another field";
        }
    }

    // Whole-message cases for the same records, with several fields together, larger values and
    // nesting. The battle result row shows a two-byte tag: field 27 is 27 * 8 + 2 = 218, which as
    // a varint is 90 + 128 = 0xDA, then 0x01.
    const ByteCase cases[] = {
        {"an applicant's first field is 2", Make<WarBandPlayerAppInvMsg>([](auto& m) { m.set_playerid(5); }),
         {0x10, 0x05}},
        {"an applicant's career follows with no field 3 between",
         Make<WarBandPlayerAppInvMsg>([](auto& m) {
             // Field 2 is followed by field 4 (0x20), with nothing for the number between them.
             m.set_playerid(5);
             m.set_career(2);
         }),
         {0x10, 0x05, 0x20, 0x02}},
        {"band id 300", Make<WarBandMsg>([](auto& m) { m.set_warbandid(300); }), {0x28, 0xAC, 0x02}},
        {"the battle's MVP", Make<WarBandResultMsg>([](auto& m) { m.set_ismvp(1); }), {0x10, 0x01}},
        {"a member's extra data between its combat and its VIP level",
         Make<WarBandPlayerMsg>([](auto& m) {
             // Set out of order on purpose of the check: the bytes must still come as fields 12,
             // 13, 14 and 15, with the empty extra entry as 6A 00 in its place.
             m.set_level(1);
             m.set_viplevel(1);
             m.add_extraldatamap();
             m.set_warbandplayercombat(1);
         }),
         {0x60, 0x01, 0x6A, 0x00, 0x70, 0x01, 0x78, 0x01}},
        {"a member's present empty appearance", Make<WarBandPlayerMsg>([](auto& m) { m.mutable_playerfacademsg(); }),
         {0x52, 0x00}},
        {"a member's absent appearance", Make<WarBandPlayerMsg>([](auto&) {}), {}},
        {"each member its own entry",
         Make<WarBandMsg>([](auto& m) {
             // Nested messages are never packed, so each member repeats the 0x0A tag with its own
             // length of 2.
             m.add_warbandplayermsg()->set_playerid(1);
             m.add_warbandplayermsg()->set_playerid(2);
         }),
         {0x0A, 0x02, 0x08, 0x01, 0x0A, 0x02, 0x08, 0x02}},
        {"a band of no members", Make<WarBandMsg>([](auto&) {}), {}},
        {"a battle result's war band rows under tag 218",
         Make<BattleResultMsg>([](auto& m) { m.add_warbandresult()->set_ismvp(1); }), {0xDA, 0x01, 0x02, 0x10, 0x01}},
        {"the 3v3 rank rows of the PvP rank reply", Make<S_GET_PVP_RANK>([](auto& m) { m.add_warbandranklist()->set_rank(1); }),
         {0x22, 0x02, 0x28, 0x01}},
    };
    // The same two-way check as for the first table, leaving out the separate size comparison.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto m = c.make();
        EXPECT_EQ(Encode(*m), c.expected);
        std::unique_ptr<google::protobuf::Message> back(m->New());
        ASSERT_TRUE(Decode(c.expected, *back));
        EXPECT_EQ(back->SerializeAsString(), m->SerializeAsString());
    }

    // An applicant read with entries under keys 8 and 24 (fields 1 and 3) keeps only its id.
    WarBandPlayerAppInvMsg app;
    // 08 09 and 18 03 are well-formed values under numbers this class lacks, so parsing succeeds
    // and Decode then discards them. Without that step protobuf would keep them and write them out
    // again, and the last check would see six bytes in place of two.
    ASSERT_TRUE(Decode({0x08, 0x09, 0x10, 0x05, 0x18, 0x03}, app));
    EXPECT_EQ(app.playerid(), 5);
    EXPECT_EQ(Encode(app), (Bytes{0x10, 0x05}));
    // A member's appearance read twice merges the second into the first.
    WarBandPlayerMsg member;
    // Field 10 (0x52) comes twice, first with field 5 = 3 and then with field 6 = 4 inside. A
    // reader that replaced the first by the second would lose the 3, which is why both values are
    // checked.
    ASSERT_TRUE(Decode({0x52, 0x02, 0x28, 0x03, 0x52, 0x02, 0x30, 0x04}, member));
    EXPECT_EQ(member.playerfacademsg().starprecious(), 3);
    EXPECT_EQ(member.playerfacademsg().wingid(), 4);
}

// Repeated int32 fields read single values as well as packed runs, into one list.
TEST(FamilyBytes, RepeatedIntsReadUnpackedToo) {
    {
        // Here each value has its own tag 0x10, field 2 as a plain varint, where the packed form
        // uses 0x12 once. The zero must again keep its place.
        K2S_CROSS_BOSS_GET_PLAYER_NUM m;
        ASSERT_TRUE(Decode({0x10, 0x03, 0x10, 0x00, 0x10, 0x0C}, m));
        EXPECT_EQ(std::vector<int32_t>(m.numlist().begin(), m.numlist().end()), (std::vector<int32_t>{3, 0, 12}));
    }
    {
        // Three separate values under 0x08, for the list that is written as one 0x0A record.
        S_BUY_VIP_BOX m;
        ASSERT_TRUE(Decode({0x08, 0x01, 0x08, 0x02, 0x08, 0x03}, m));
        EXPECT_EQ(m.viplevel_size(), 3);
    }
    {
        // packed run then a single value: one list of both
        S_REBATE_HALL_OPEN_SUM_PAY_INFO m;
        // The run 0A 02 01 02 gives 1 and 2, then 08 03 appends 3. Order on the wire is order in
        // the list, whichever form an entry takes.
        ASSERT_TRUE(Decode({0x0A, 0x02, 0x01, 0x02, 0x08, 0x03}, m));
        EXPECT_EQ(std::vector<int32_t>(m.idlist().begin(), m.idlist().end()), (std::vector<int32_t>{1, 2, 3}));
    }
    {
        PlayerArenaMessage m;  // EquipIDList unpacked under key 104
        // 104 is 13 * 8, or 0x68; the packed form of the same field has 0x6A.
        ASSERT_TRUE(Decode({0x68, 0x07, 0x68, 0x08}, m));
        EXPECT_EQ(m.equipidlist_size(), 2);
        PlayerArenaInfoMessage info;  // ArenaPtAwdFlagList unpacked under key 48
        ASSERT_TRUE(Decode({0x30, 0x01}, info));
        EXPECT_EQ(info.arenaptawdflaglist_size(), 1);
    }
    {
        S_DO_GOLDEN_EGGS m;  // golden egg items one by one under key 40
        // The last value spans two bytes, AC 02, so seven bytes hold three entries.
        ASSERT_TRUE(Decode({0x28, 0x07, 0x28, 0x00, 0x28, 0xAC, 0x02}, m));
        EXPECT_EQ(std::vector<int32_t>(m.items().begin(), m.items().end()), (std::vector<int32_t>{7, 0, 300}));
    }
    {
        S_GET_ARENAANDPVP_SHOP_INFO m;  // the four lists under their unpacked keys 8, 16, 24, 32
        // One value for each list, all different, so a list read under its neighbour's number
        // would show the wrong value.
        ASSERT_TRUE(Decode({0x08, 0x05, 0x10, 0x06, 0x18, 0x07, 0x20, 0x08}, m));
        EXPECT_EQ(m.arenashopid(0), 5);
        EXPECT_EQ(m.pvpshopid(0), 6);
        EXPECT_EQ(m.gcshopid(0), 7);
        EXPECT_EQ(m.shangjinshopid(0), 8);
    }
}

// Fields a class does not define are skipped on reading and not kept.
TEST(FamilyBytes, UndefinedFieldsAreSkipped) {
    // field 2 (10 07) and field 10 (50 01) lie in the head-show update's gap
    S2K_UPDATE_WAR_BAND_HEADSHOW m;
    // The two undefined fields sit between defined ones, so this also shows that reading resumes
    // correctly after each of them.
    ASSERT_TRUE(Decode({0x08, 0x01, 0x10, 0x07, 0x50, 0x01, 0x60, 0x05}, m));
    EXPECT_EQ(m.reqid(), 1);
    EXPECT_EQ(m.wearheadshowid(), 5);
    // Writing the message again proves that the skipped values were not kept aside as unknown
    // fields.
    EXPECT_EQ(Encode(m), (Bytes{0x08, 0x01, 0x60, 0x05}));

    // Id 4386 carries both directions: a request read as the reply gives an empty reply.
    C_GET_SHENGZHUANG_RANK req;
    req.set_page(1);
    S_GET_SHENGZHUANG_RANK reply;
    // Succeeds because the request is well formed on the wire, though its page has no matching
    // field in the reply. Parsing alone therefore cannot tell the directions apart.
    ASSERT_TRUE(Decode(Encode(req), reply));
    EXPECT_EQ(reply.shengzhuanglist_size(), 0);
    // Covers the whole reply, not just the list, and would also count unknown fields if Decode had
    // left them in.
    EXPECT_EQ(reply.ByteSizeLong(), 0u);

    // An empty payload leaves a nested message absent; an empty body makes it present.
    K2S_GET_PVP_RANK absent;
    ASSERT_TRUE(Decode({}, absent));
    EXPECT_FALSE(absent.has_crossmsg());
    K2S_GET_PVP_RANK present;
    // 12 00 is field 2 with length 0: no content, but the field was sent, and that alone sets its
    // presence.
    ASSERT_TRUE(Decode({0x12, 0x00}, present));
    EXPECT_TRUE(present.has_crossmsg());
}

// Truncated or malformed payloads are refused rather than half-read.
TEST(FamilyBytes, BadPayloadsFailToParse) {
    // Each payload breaks the wire format itself, not a rule of one class, so a single message
    // type serves for all of them. In the first, the length promises five bytes and one follows;
    // in the third, the varint is one byte over the limit of ten.
    const Bytes bad[] = {
        {0x0A, 0x05, 0x08},              // record longer than the payload
        {0x08},                          // tag without its value
        {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},  // varint of 11 bytes
        {0x0B},                          // group start
        {0x00, 0x01},                    // field number 0
    };
    for (const auto& b : bad) {
        // A new message for each payload, so nothing read before a failure carries over.
        S_GET_BATTLE_VALUE_RANK m;
        EXPECT_FALSE(Decode(b, m)) << b.size();
    }
}

namespace {

// Sets every field of m (nested records one level deep) to a value that is written.
void Fill(google::protobuf::Message& m, int depth) {
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const auto* f = d->field(i);
        using FD = google::protobuf::FieldDescriptor;
        if (f->is_repeated()) {
            switch (f->cpp_type()) {
                // The first entry is negative and so takes ten bytes: index 0 gives -1, index 2
                // gives -3. The zero after it checks that lists keep zeros.
                case FD::CPPTYPE_INT32: r->AddInt32(&m, f, -i - 1); r->AddInt32(&m, f, 0); break;
                // Needs more than 32 bits, so any narrowing on the way would change it.
                case FD::CPPTYPE_INT64: r->AddInt64(&m, f, -(int64_t(1) << 40)); break;
                // Adds text outside ASCII, where bytes and characters differ in number, and an
                // empty entry that must keep its place.
                case FD::CPPTYPE_STRING: r->AddString(&m, f, "文" + std::to_string(i)); r->AddString(&m, f, ""); break;
                case FD::CPPTYPE_BOOL: r->AddBool(&m, f, true); break;
                case FD::CPPTYPE_MESSAGE: {
                    auto* sub = r->AddMessage(&m, f);
                    if (depth < 2) Fill(*sub, depth + 1);
                    break;
                }
                // A field type without a case is reported by its full name, so it cannot pass the
                // round trip unfilled and unnoticed.
                default: ADD_FAILURE() << f->full_name();
            }
            // The setters below are for single fields; reflection aborts the program when they are
            // used on a repeated one.
            continue;
        }
        switch (f->cpp_type()) {
            // Starts at 100000 for index 0, so it is never the zero that would be left unwritten,
            // and it takes more than one varint byte.
            case FD::CPPTYPE_INT32: r->SetInt32(&m, f, 100000 * (i + 1)); break;
            case FD::CPPTYPE_INT64: r->SetInt64(&m, f, int64_t(1) << 40); break;
            case FD::CPPTYPE_STRING: r->SetString(&m, f, "名" + std::to_string(i)); break;
            case FD::CPPTYPE_BOOL: r->SetBool(&m, f, true); break;
            case FD::CPPTYPE_MESSAGE: {
                // Makes the field present even where the depth limit leaves it empty.
                auto* sub = r->MutableMessage(&m, f);
                if (depth < 2) Fill(*sub, depth + 1);
                break;
            }
            default: ADD_FAILURE() << f->full_name();
        }
    }
}

}  // namespace

// Every class starts empty, counts its size exactly and round-trips with every field set.
TEST(FamilyBytes, EveryClassRoundTripsWithSizeEqualToBytes) {
    int classes = 0;
    for (const auto* file : familytest::FamilyFiles()) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            const auto* d = file->message_type(i);
            SCOPED_TRACE(d->name());
            std::unique_ptr<google::protobuf::Message> m(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(d)->New());
            // Must come before Fill: a new message has to have no content, so that what is written
            // later comes from Fill alone.
            EXPECT_EQ(m->ByteSizeLong(), 0u);
            Fill(*m, 0);
            const std::string bytes = m->SerializeAsString();
            EXPECT_EQ(m->ByteSizeLong(), bytes.size());
            std::unique_ptr<google::protobuf::Message> back(m->New());
            // Plain parsing is enough here, without Decode's dropping of unknown fields, because
            // the bytes come from the same class.
            ASSERT_TRUE(back->ParseFromString(bytes));
            EXPECT_EQ(back->SerializeAsString(), bytes);
            ++classes;
        }
    }
    // Guards against a pass with little or nothing visited, for instance when the file list
    // shrinks. The count covers top-level classes; types nested inside another are reached just
    // through their parent's fields.
    EXPECT_GT(classes, 750);
}
