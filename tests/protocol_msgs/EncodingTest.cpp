// Wire forms of the login, role, bag and scene messages: the exact bytes of the encoding
// rules, every class round-tripping with all fields set, and every request class having an id.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>
#include <gtest/gtest.h>

#include "net/ClientHandler.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/forge.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"

using namespace Com::Message;
using Bytes = std::vector<uint8_t>;

namespace {

// Copies the serialized string into unsigned bytes, so that a byte such as AC compares as 172
// whether or not plain char is signed on the platform.
Bytes Encode(const google::protobuf::Message& m) {
    std::string s = m.SerializeAsString();
    return Bytes(s.begin(), s.end());
}

// Parses a payload and drops the fields the class does not know, at every depth, so encoding the
// result again shows just what the class itself reads. A parse failure is recorded with EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value. The message is
// then returned anyway, with whatever was read.
template <class M>
M Decode(const Bytes& b) {
    M m;
    EXPECT_TRUE(m.ParseFromArray(b.data(), int(b.size())));
    m.DiscardUnknownFields();
    return m;
}

// One row of the byte table. The message is built inside the callable, so every row starts from a
// fresh one.
struct ByteCase {
    const char* what;
    std::function<Bytes()> encode;
    Bytes expected;
};

}  // namespace

TEST(MessageBytes, EncodingRulesGiveTheseExactBytes) {
    // Some rows worked out: field 26 as a varint has the tag 26 times 8, or 208, which no longer
    // fits seven bits and becomes D0 01. Field 35 holding a record gives 282, or 9A 02. A negative
    // int32 is widened to 64 bits before it is cut into groups of seven, hence ten bytes for -1.
    // The path holds -25 in ten bytes and 50 in one, so its length byte is 0B. Bytes follow field
    // numbers and not the order of the setters, as the row that sets type before its list shows.
    const ByteCase cases[] = {
        {"pair record", [] { IntIntMapMsg m; m.set_key(1); m.set_value(2); return Encode(m); }, {0x08, 0x01, 0x10, 0x02}},
        {"zero pair still counts as a list element",
         [] { PlayerWealthExtMsg m; m.add_singlepay(); return Encode(m); }, {0x1A, 0x00}},
        {"64-bit pair value",
         [] { IntObjMapMsg m; m.set_key(5); m.set_intvalue(4294967296LL); return Encode(m); },
         {0x08, 0x05, 0x10, 0x80, 0x80, 0x80, 0x80, 0x10}},
        {"text key", [] { StringIntMapMsg m; m.set_key("ab"); m.set_value(3); return Encode(m); },
         {0x0A, 0x02, 0x61, 0x62, 0x10, 0x03}},
        {"negative int32 takes ten bytes", [] { S_QUIT_MAP m; m.set_mapid(-1); return Encode(m); },
         {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"packed field 15",
         [] { MonsterDataMsg m; m.add_buffidlist(1); m.add_buffidlist(2); m.add_buffidlist(300); return Encode(m); },
         {0x7A, 0x04, 0x01, 0x02, 0xAC, 0x02}},
        {"field 16 has a two-byte tag", [] { MonsterDataMsg m; m.set_fanghu(5); return Encode(m); }, {0x80, 0x01, 0x05}},
        {"field 26 of the player view", [] { S_SHOW_PLAYER_INFO m; m.set_mateflag(1); return Encode(m); },
         {0xD0, 0x01, 0x01}},
        {"fighter record lists at 35 and 105",
         [] { PlayerFighterPropertyMsg m; m.add_careermsg(); m.add_extraldatamap(); return Encode(m); },
         {0x9A, 0x02, 0x00, 0xCA, 0x06, 0x00}},
        {"path of -25, 50 is packed after one length byte",
         [] { S_SYN_PATH m; m.add_path(-25); m.add_path(50); return Encode(m); },
         {0x12, 0x0B, 0xE7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x32}},
        {"false and empty are absent", [] { S_SYN_SLEEPING m; m.set_sleeping(false); m.set_fighterid(""); return Encode(m); }, {}},
        {"sale entry of a whole stack carries only its key",
         [] { C_SELL_BACKPACK_ITEM m; m.add_playerbackpackmap()->set_key(9); return Encode(m); }, {0x0A, 0x02, 0x08, 0x09}},
        {"forge info keeps its list between fields 5 and 7",
         [] { S_SHOW_FORGE_INFO m; m.set_finishnum(1); m.add_msglist()->set_key(2); m.set_itemid(3); return Encode(m); },
         {0x28, 0x01, 0x32, 0x02, 0x08, 0x02, 0x38, 0x03}},
        {"list then type", [] { S_SYN_FIGHTER_PROPERTY m; m.set_type(3); m.add_mapmsg()->set_key(1); return Encode(m); },
         {0x0A, 0x02, 0x08, 0x01, 0x10, 0x03}},
        {"title slots sit in field 2", [] { S_BUY_TITLE_CNT m; m.set_titlecnt(4); return Encode(m); }, {0x10, 0x04}},
        {"uploaded head picture carries only field 3",
         [] { C_USE_HEADSHOW m; m.set_playercustomheadshow(1); return Encode(m); }, {0x18, 0x01}},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the label says which row differed.
    for (const auto& c : cases) EXPECT_EQ(c.encode(), c.expected) << c.what;
}

TEST(MessageBytes, RepeatedIntsReadPackedAndUnpackedAlike) {
    // Tag 78 is field 15 as a single varint, repeated for each of 1, 2 and 300. A reader has to
    // accept this form although the class writes the packed one.
    const Bytes unpacked = {0x78, 0x01, 0x78, 0x02, 0x78, 0xAC, 0x02};
    const auto m = Decode<MonsterDataMsg>(unpacked);
    // The size is asserted first because the next line indexes the third element.
    ASSERT_EQ(m.buffidlist_size(), 3);
    EXPECT_EQ(m.buffidlist(2), 300);
    // Writing the same list back gives the packed form: tag 7A, a length of 4, then 1, 2 and 300
    // as AC 02.
    EXPECT_EQ(Encode(m), (Bytes{0x7A, 0x04, 0x01, 0x02, 0xAC, 0x02}));

    // Delete ids mixed: packed under tag 18, single under tag 16, appended in payload order.
    const auto del = Decode<S_SYN_PLAYER_BACKPACK_DELETE>({0x12, 0x02, 0x05, 0x06, 0x10, 0x07});
    // Copied into a vector so that the whole list, its order included, is compared at once.
    EXPECT_EQ(std::vector<int32_t>(del.idlist().begin(), del.idlist().end()), (std::vector<int32_t>{5, 6, 7}));

    // Facade ids under tag 8 one by one pair with the facades by position.
    const auto f = Decode<S_SELECT_PLAYER_FACADE>({0x08, 0x0B, 0x08, 0x0C, 0x08, 0x0D, 0x12, 0x00, 0x12, 0x00, 0x12, 0x02, 0x28, 0x07});
    // The ids are 11, 12 and 13. The first two facades are empty records (12 00) but still take up
    // a place in the list, so the third, which holds 28 07, lines up with id 13. Dropping empty
    // records would shift that pairing.
    ASSERT_EQ(f.playeridlist_size(), 3);
    ASSERT_EQ(f.facademsglist_size(), 3);
    EXPECT_EQ(f.playeridlist(2), 13);
    EXPECT_EQ(f.facademsglist(2).starprecious(), 7);
}

TEST(MessageBytes, UnknownFieldsAreSkippedAndDropped) {
    // OtherDataMsg has no field 2: as a varint, as bytes and as fixed64 it is skipped.
    for (const Bytes& field2 : {Bytes{0x10, 0x05}, Bytes{0x12, 0x01, 0x41}, Bytes{0x11, 1, 2, 3, 4, 5, 6, 7, 8}}) {
        // The unknown field is placed between two known ones: 08 64 is the server time 100 and 38
        // 09 the world level 9. Reading the level correctly shows that the parser skipped exactly
        // the right number of bytes for each wire type.
        Bytes b = {0x08, 0x64};
        b.insert(b.end(), field2.begin(), field2.end());
        b.insert(b.end(), {0x38, 0x09});
        const auto o = Decode<OtherDataMsg>(b);
        EXPECT_EQ(o.servertime(), 100);
        EXPECT_EQ(o.worldlevel(), 9);
        // Decode has already discarded the unknown field, so the bytes that come back are the two
        // known fields alone.
        EXPECT_EQ(Encode(o), (Bytes{0x08, 0x64, 0x38, 0x09})) << "unknown field kept";
    }
    // A reset notice with content still parses to the empty message.
    EXPECT_TRUE(Encode(Decode<S_SYN_PLAYER_DAILY_DATA_RESET>({0x08, 0x01, 0x12, 0x00})).empty());
    // Field 1 is unknown to this class as well, so nothing is left to encode.
    EXPECT_TRUE(Encode(Decode<S_GET_FORGE_DIAMOND>({0x08, 0x01})).empty());
}

TEST(MessageBytes, NestedRecordMetTwiceIsMerged) {
    // S_JUMP_END.PlayerMsg twice: the second occurrence merges, later values win.
    const Bytes b = {0x12, 0x04, 0x18, 0x05, 0x20, 0x06, 0x12, 0x02, 0x18, 0x07, 0x08, 0x03};
    // The first record sets x to 5 and y to 6, and the second carries just x as 7. Merging keeps y
    // at 6, whereas replacing the record would have reset it to 0. The jump id comes last in the
    // payload, which shows that fields may arrive out of number order.
    const auto m = Decode<S_JUMP_END>(b);
    EXPECT_EQ(m.jumpid(), 3);
    EXPECT_EQ(m.playermsg().posx(), 7);
    EXPECT_EQ(m.playermsg().posy(), 6);
    // A record field knows whether it was present, so a missing one can be told apart from one
    // that arrived empty.
    EXPECT_FALSE(Decode<S_JUMP_END>({0x08, 0x03}).has_playermsg());
}

TEST(MessageBytes, BadPayloadsFailToParse) {
    // In the first row a length of 5 is followed by one byte. The last row has one FF more than
    // the ten-byte form of -1 in the table above, so its tenth byte still announces another one.
    const Bytes bad[] = {
        {0x12, 0x05, 0x08},              // length past the end
        {0x08},                          // ends inside a field
        {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},  // varint too long
    };
    for (const auto& b : bad) {
        S_SYN_PATH m;
        // The parser is called directly, because Decode would report the expected failure as an
        // error.
        EXPECT_FALSE(m.ParseFromArray(b.data(), int(b.size())));
    }
}

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// Every field set to a non-default value (records one level deep, two list entries).
void Fill(google::protobuf::Message& m, int depth) {
    // Descriptor and reflection let one function fill any message class, so a class added to a
    // visited file is covered without a change here.
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        // Two entries per list make sure that the order and the separation of elements are tested
        // too.
        const int n = f->is_repeated() ? 2 : 1;
        for (int k = 0; k < n; ++k) {
            switch (f->cpp_type()) {
                case FieldDescriptor::CPPTYPE_INT32:
                    // Field numbers start at 1, so the negated number is not zero and differs from
                    // field to field. Field 3 gets -3, and a list in field 3 gets -3 and -4, so
                    // mixed-up fields or entries change the bytes.
                    f->is_repeated() ? r->AddInt32(&m, f, -f->number() - k) : r->SetInt32(&m, f, -f->number());
                    break;
                case FieldDescriptor::CPPTYPE_INT64:
                    // Five billion does not fit in 32 bits, so a value cut short on the way would
                    // be noticed.
                    f->is_repeated() ? r->AddInt64(&m, f, 5000000000LL + k) : r->SetInt64(&m, f, 5000000000LL);
                    break;
                case FieldDescriptor::CPPTYPE_BOOL:
                    f->is_repeated() ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true);
                    break;
                case FieldDescriptor::CPPTYPE_STRING:
                    // These characters take three bytes each in UTF-8, so a length counted in
                    // characters instead of bytes would not match.
                    f->is_repeated() ? r->AddString(&m, f, "名字" + std::to_string(k)) : r->SetString(&m, f, "名字");
                    break;
                case FieldDescriptor::CPPTYPE_MESSAGE:
                    // The outer message has depth 0, and records are filled at depths 1 and 2.
                    // Record fields of a depth 2 message are not created at all, which ends the
                    // recursion for a class that contains itself.
                    if (depth < 2) Fill(f->is_repeated() ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth + 1);
                    break;
                default:
                    // A field of another type, such as an enum or a double, fails the test by name
                    // instead of being left silently unset.
                    ADD_FAILURE() << d->full_name() << "." << f->name() << " has a type the protocol does not use";
            }
        }
    }
}

}  // namespace

TEST(MessageBytes, EveryClassRoundTripsWithSizeEqualToBytes) {
    // Each class stands for the proto file that declares it, and the loop below visits all
    // top-level messages of that file. If two anchors share a file, its classes are tested and
    // counted again.
    const google::protobuf::Descriptor* anchors[] = {
        S_USER_LOGIN_NEW::descriptor(), C_SELECT_GENDER::descriptor(), S_SYN_PROPERTY::descriptor(),
        S_GET_BACKPACK_LIST::descriptor(), S_FORGE_UPLEVEL::descriptor(), S_ENTER_MAP::descriptor(),
        LoginDataMsg::descriptor(), PlayerDataMsg::descriptor(), MonsterDataMsg::descriptor(),
        PlayerBackpackMsg::descriptor(), playerPosInfoMsg::descriptor(), TeamLeaderMsg::descriptor(),
        PetPlayMsg::descriptor(), ExtralDataMapMsg::descriptor()};
    int classes = 0;
    for (const auto* anchor : anchors) {
        const FileDescriptor* file = anchor->file();
        for (int i = 0; i < file->message_type_count(); ++i) {
            const auto* d = file->message_type(i);
            // The factory keeps ownership of the prototype. New creates a separate instance, which
            // the unique_ptr owns.
            std::unique_ptr<google::protobuf::Message> m(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(d)->New());
            // With nothing set, no field may take up space, so the size must be zero.
            EXPECT_EQ(m->ByteSizeLong(), 0u) << d->name();
            Fill(*m, 0);
            const std::string bytes = m->SerializeAsString();
            // ByteSizeLong computes the length in advance, and it has to agree with the bytes
            // actually written.
            EXPECT_EQ(m->ByteSizeLong(), bytes.size()) << d->name();
            // Creates an empty message of the same class, so nothing from the filled one can hide
            // a field that was lost in parsing.
            std::unique_ptr<google::protobuf::Message> back(m->New());
            ASSERT_TRUE(back->ParseFromString(bytes)) << d->name();
            // Comparing the bytes again covers all filled fields without a comparison written for
            // each class.
            EXPECT_EQ(back->SerializeAsString(), bytes) << d->name();
            ++classes;
        }
    }
    // Keeps the test from passing when the loops reach only a few classes.
    EXPECT_GT(classes, 200);
}

TEST(MessageIds, EveryRequestAndServerClassHasItsId) {
    // The name and id tables have to be filled before the lookups below.
    NetSocket::ClientHandler::InitMsgIdMaps();
    const google::protobuf::Descriptor* anchors[] = {S_USER_LOGIN_NEW::descriptor(), C_SELECT_GENDER::descriptor(),
                                                     S_SYN_PROPERTY::descriptor(), S_GET_BACKPACK_LIST::descriptor(),
                                                     S_FORGE_UPLEVEL::descriptor(), S_ENTER_MAP::descriptor()};
    for (const auto* anchor : anchors) {
        const FileDescriptor* file = anchor->file();
        for (int i = 0; i < file->message_type_count(); ++i) {
            const std::string name = file->message_type(i)->name();
            // This is the one class in these files that is expected to have no id; a lookup of it
            // gives 0. All other top-level messages in these files must have one, so a plain
            // record declared here would fail the check.
            if (name == "C_ADD_MONSTER_NEAR_SELF") {
                EXPECT_EQ(NetSocket::ClientHandler::GetMsgId(name), 0);
                continue;
            }
            EXPECT_NE(NetSocket::ClientHandler::GetMsgId(name), 0) << name;
        }
    }
    // The loop above checks only that an id exists, while these samples fix actual values. The
    // names are lookup keys and must keep their spelling exactly.
    const std::pair<const char*, int32_t> samples[] = {
        {"C_SYN_POS", 2004}, {"C_SYN_PATH", 2002}, {"S_USER_REQUEST_DATA_NEW", 1039}, {"C_SELL_BACKPACK_ITEM", 6005},
        {"S_SOME_BODY_LEAVE_VIEM", 2007}, {"C_BACKPACK_DESTORY", 6013}, {"S_WABAO_AWARD", 2029}, {"C_GET_FORGE_DIAMOND", 6140}};
    for (const auto& [name, id] : samples) EXPECT_EQ(NetSocket::ClientHandler::GetMsgId(name), id) << name;
}

#include "protocol/DiscardUnknown.h"

TEST(MessageBytes, UnknownFieldsInsideRecordsAreDroppedToo) {
    // S_GET_BACKPACK_LIST { BackPackList { ItemID 3, BesetMsg { Key 1, field 7 }, field 99 }, field 9 }
    const Bytes b = {0x0A, 0x0B, 0x18, 0x03, 0x42, 0x04, 0x08, 0x01, 0x38, 0x05, 0x98, 0x06, 0x01, 0x48, 0x02};
    // Starts from an empty message and parses directly, because Decode would already have
    // discarded the unknown fields this test needs.
    auto m = Decode<S_GET_BACKPACK_LIST>({});
    ASSERT_TRUE(m.ParseFromArray(b.data(), int(b.size())));
    // The copy is taken before anything is dropped, so the library and the project's own function
    // start from the same content.
    S_GET_BACKPACK_LIST library = m;
    library.DiscardUnknownFields();
    Com::Message::DiscardUnknown(m);
    EXPECT_EQ(Encode(m), Encode(library));
    // Both lengths shrink with the dropped fields: the outer record goes from 0B to 06 and the
    // inner one from 04 to 02.
    EXPECT_EQ(Encode(m), (Bytes{0x0A, 0x06, 0x18, 0x03, 0x42, 0x02, 0x08, 0x01}));
}

TEST(MessageBytes, ScanFindsEveryFieldTheClassesDoNotRead) {
    // The flag is the answer expected from the scan. In the wire type row, 1A is field 3 with a
    // length, while the class reads field 3 as a varint (18), so it counts as unknown. C0 3E is
    // the tag of field 1000.
    struct Case {
        const char* what;
        Bytes bytes;
        bool unknown;
    } cases[] = {
        {"known fields only", {0x0A, 0x06, 0x18, 0x03, 0x42, 0x02, 0x08, 0x01, 0x10, 0x02}, false},
        {"empty payload", {}, false},
        {"unknown inside a record of a record", {0x0A, 0x06, 0x18, 0x03, 0x42, 0x02, 0x38, 0x05}, true},
        {"unknown at the top", {0x48, 0x02, 0x98, 0x06, 0x01}, true},
        {"known number, other wire type", {0x0A, 0x03, 0x1A, 0x01, 0x41}, true},
        {"unknown number above the dense table", {0x0A, 0x03, 0xC0, 0x3E, 0x01}, true},
    };
    for (const Case& c : cases) {
        S_GET_BACKPACK_LIST m;
        ASSERT_TRUE(m.ParseFromArray(c.bytes.data(), int(c.bytes.size()))) << c.what;
        // The scan gets the message together with the payload it was parsed from, so this must run
        // before the message is changed.
        EXPECT_EQ(Com::Message::HasUnknownFields(m, c.bytes), c.unknown) << c.what;
        S_GET_BACKPACK_LIST library = m;
        library.DiscardUnknownFields();
        // This form also takes the payload. Its result must equal the library's for rows without
        // unknown fields too, where nothing may be lost.
        Com::Message::DiscardUnknown(m, c.bytes);
        EXPECT_EQ(Encode(m), Encode(library)) << c.what;
    }
}

// Mutated payloads that still parse: the scan-guided drop gives what the library's drop gives.
TEST(MessageBytes, ScanGuidedDropMatchesTheLibraryOnMutatedPayloads) {
    // The seed mixes nested records, text, a packed list and large and negative numbers, so that
    // mutations can hit lengths, tags and values at several depths.
    S_USER_REQUEST_DATA_NEW seed;
    auto* d = seed.mutable_logindata();
    d->mutable_playerpropertymsg()->set_name("name");
    d->mutable_playerpropertymsg()->set_exp(-5);
    // Adds 0, 300, 600 and 900, giving the list both one-byte and two-byte entries.
    for (int i = 0; i < 4; ++i) d->mutable_dailydatamsg()->add_dailyhongbaolist(i * 300);
    d->add_exitbattlemsg()->set_key("exitBattleType");
    // The cast comes before the shift, since shifting a 32-bit int by 40 would be undefined.
    d->mutable_vipmsg()->set_vipendtime(int64_t(1) << 40);
    const Bytes base = Encode(seed);
    // A fixed start value makes each run produce the same payloads, so a failing round can be
    // repeated. The unsigned arithmetic wraps around by definition.
    uint32_t rng = 12345;
    auto next = [&] { return rng = rng * 1664525u + 1013904223u; };
    int parsed = 0, withUnknown = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes b = base;
        // Applies one to three changes, each to the result of the one before.
        for (int k = 1 + next() % 3; k > 0; --k) {
            // The position may equal the size, which lets an insertion append at the end.
            // Overwriting and erasing check for that case and then do nothing. Adding one also
            // avoids a remainder by zero if the buffer were empty.
            const size_t at = next() % (b.size() + 1);
            switch (next() % 3) {
                case 0:
                    if (at < b.size()) b[at] = uint8_t(next());
                    break;
                case 1:
                    b.insert(b.begin() + at, uint8_t(next()));
                    break;
                default:
                    if (at < b.size()) b.erase(b.begin() + at);
                    break;
            }
        }
        S_USER_REQUEST_DATA_NEW m;
        // Broken payloads are expected here and skipped, since the comparison needs a parsed
        // message.
        if (!m.ParseFromArray(b.data(), int(b.size()))) continue;
        ++parsed;
        // The bool adds 0 or 1. The scan runs before the drop, while the message still matches its
        // payload.
        withUnknown += Com::Message::HasUnknownFields(m, b);
        S_USER_REQUEST_DATA_NEW library = m;
        library.DiscardUnknownFields();
        Com::Message::DiscardUnknown(m, b);
        // Stops at the first difference and reports the round that caused it.
        ASSERT_EQ(Encode(m), Encode(library)) << "round " << round;
    }
    // These two minimums keep the test from passing on too few parsed payloads or on payloads that
    // hardly ever contain an unknown field.
    EXPECT_GT(parsed, 100);
    EXPECT_GT(withUnknown, 10);
}
