// Wire forms of the combat, skill, task, instance, equipment, pet, transformation, guild, team
// and social messages: exact bytes of the encoding rules, both forms of packed lists, skipped
// fields, absent versus empty records, 64-bit and negative values.
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "WireCases.h"
#include "protocol/DiscardUnknown.h"

using familya::Encode;
using familya::FromText;
using familya::Hex;
using familya::ToHex;
using google::protobuf::util::MessageDifferencer;

namespace {

// Pins the wire form of messages in both directions with tables of cases. A row here holds a
// message name, its content in protobuf text format and the bytes it must encode to; the first
// test builds the message, compares the bytes and reads them back. DecodeCase rows start from the
// bytes, among them unpacked lists and undeclared fields, and give the text they must read as.
// Messages are made by name through familya::New and FromText, so a new case needs a row and no
// code. The last two tests cover record presence and cut input.
struct EncodeCase {
    const char* what;
    const char* message;
    // Fields left out stay at their defaults. A scalar set to 0, as in state: 0, is not written
    // either, while an empty record such as Pet {} counts as present and is.
    const char* text;  // protobuf text format of the fields set
    // Hex pairs, empty when the message writes nothing. A tag is the field number times 8 plus the
    // wire type: 70 D2 09 is 14 * 8 + 0, then 0x52 + 9 * 128 = 1234, low seven bits first. From
    // field 16 on the tag needs a second byte, so field 100 with type 2 gives 802, written A2 06.
    const char* bytes;
};

// Each message writes exactly these bytes, and reading them back gives the same message.
constexpr EncodeCase kEncode[] = {
    {"grid position below zero is a ten-byte varint", "C_RELEASE_SKILL", "PosX: -12 PosY: 99",
     "20 F4 FF FF FF FF FF FF FF FF 01 28 63"},
    {"release without targets, extra data, no-damage flag or combo writes none of them", "C_RELEASE_SKILL",
     "AttackID: \"a\" SkillID: 1", "0A 01 61 10 01"},
    {"combo ratio 1.2345 goes out as 1234", "C_RELEASE_SKILL", "ComboMultiple: 1234", "70 D2 09"},
    {"field 100 takes a two-byte tag", "SkillBuffMsg", "BuffID: 3 ExtralDataMap { Key: 1 }", "10 03 A2 06 02 08 01"},
    {"item buff end time beyond 32 bits", "ItemBuffMsg", "EndTime: 1700000000000", "18 80 D0 95 FF BC 31"},
    {"evolution request writes its empty food record", "C_PET_UPGRADE", "ID: 5 PetID: 203 Type: 3 FoodItem {}",
     "08 05 10 CB 01 18 03 22 00"},
    {"feed request leaves the zero form out", "C_PET_UPGRADE",
     "ID: 5 Type: 1 FoodItem { ItemID: 901 Cnt: 1 IsBestFood: true }", "08 05 18 01 22 07 08 85 07 10 01 18 01"},
    {"put-on reply carries its type as field 4", "S_PET_PUTON", "ID: 7 Type: 1", "08 07 20 01"},
    {"pet fields from 16 on take two-byte tags", "PlayerPetMessage", "ID: 300 RecNum: 2", "08 AC 02 A0 01 02"},
    {"pet record at defaults writes nothing", "PlayerPetMessage", "", ""},
    {"wash reply with one saved attribute", "S_PET_RECOMBINE", "Type: 2 RecPro { Id: 3 Value: 150 } ID: 5",
     "08 02 12 05 08 03 10 96 01 40 05"},
    {"present empty pet record", "S_PET_SYN", "Pet {}", "12 00"},
    {"absent pet record", "S_PET_SYN", "", ""},
    {"locked wing skills packed", "C_WING_XILIAN", "SuoDingSkillID: [101, 205]", "0A 03 65 CD 01"},
    {"fashion due list packed", "C_FASHION_DUE", "PlayerFashionID: 7", "0A 01 07"},
    {"open hole in slot form", "C_BLACKSMITH_OPEN_HOLE", "Pos: 3", "18 03"},
    {"decompose entries", "C_BLACKSMITH_DECOMPOSE",
     "DecomposeItem { Key: 101 Value: 7 } DecomposeItem { Key: 102 Value: 7 }", "0A 04 08 65 10 07 0A 04 08 66 10 07"},
    {"empty key/value entry keeps its place", "C_BLACKSMITH_DECOMPOSE", "DecomposeItem {}", "0A 00"},
    {"packed list keeps a zero", "C_SUCCINCT_PRO", "Pos: 3 LockProList: [0, 2]", "08 03 1A 02 00 02"},
    {"refined line with colour", "S_SUCCINCT_PRO", "SuccinctPro { Pro: 1 Value: 250 ColorID: 4 } SuccinctNum: 2 Pos: 3",
     "0A 07 08 01 10 FA 01 18 04 10 02 18 03"},
    {"suit id before page", "C_QUANTAO_SUIT_CHANGE", "Idx: 1 Page: 2 SuitID: 3", "08 01 10 03 18 02"},
    {"suit change reply", "S_QUANTAO_SUIT_CHANGE", "Idx: 2 InlayList { Key: 7 Value: 51001 } SuitID: 3 SuitLevel: 1",
     "08 02 12 06 08 07 10 B9 8E 03 18 03 20 01"},
    {"holy equipment split list", "C_SHENGQI_FENJIE", "PlayerBackpackID: [300, 5]", "0A 03 AC 02 05"},
    {"artifact put-on", "S_PUT_ARTIFACT", "Use: 1 FighterID: \"a1\" ArtifactID: 7", "08 01 12 02 61 31 18 07"},
    {"star gem compose", "C_STARPRECIOUS_COMPOSE", "PlayerStarpreciousID: 3 ComposeID: 11 Pos: 2 ItemList: [7, 7]",
     "08 03 10 0B 18 02 22 02 07 07"},
    {"negative contribution change", "S_GUILD_DONATE", "type: 100 thisTimeContribution: -5",
     "40 64 48 FB FF FF FF FF FF FF FF FF 01"},
    {"packed zero inside donation counts", "S_GUILD_DONATE", "times: [1, 0, 2]", "3A 03 01 00 02"},
    {"guild member record starts at field 2", "GuildPlayerMsg", "playerID: 7", "10 07"},
    {"online time is a plain varint", "GuildPlayerMsg", "onlineTime: 1099511627776", "48 80 80 80 80 80 20"},
    {"guild log time is a plain varint", "GuildLogMsg", "createTime: 1099511627776", "18 80 80 80 80 80 20"},
    {"guild red packets got, field 17", "GuildMsg", "hongbaoGot: [3, 300]", "8A 01 03 03 AC 02"},
    {"team member's first field is 4", "TeamPlayerMsg", "zzLevel: 1 teamID: 2", "20 01 30 02"},
    {"leader's follow call ended writes nothing", "C_FOLLOW_TEAMLEADER", "state: 0", ""},
    {"leader's follow call", "C_FOLLOW_TEAMLEADER", "state: 1", "10 01"},
    {"follow state of members", "S_FOLLOW_TEAMLEADER", "playerID: [5, 6] state: 1", "0A 02 05 06 10 01"},
    {"team robots and team id", "S_REQ_TEAM_DATA", "employeeIDList: [1, 2] teamID: 7", "5A 02 01 02 60 07"},
    {"present empty leader record", "S_SOME_BODY_JOIN_TEAM", "leaderMsg {} teamID: 9", "0A 00 30 09"},
    {"absent leader record", "S_SOME_BODY_JOIN_TEAM", "teamID: 9", "30 09"},
    {"team goal and level range", "C_CHANGE_TEAM_INFO", "srcID: 1001 minLevel: 30 maxLevel: 40", "08 E9 07 10 1E 18 28"},
    {"team follow has no field 1", "S_TEAM_FOLLOW", "state: 1 followID: 7", "10 01 18 07"},
    {"packed list between scalars", "S_OPEN_INSTANCE", "num: 1 playerID: [5, 6] instanceId: 300",
     "08 01 12 02 05 06 20 AC 02"},
    {"chat fields from 16 on take two-byte tags", "S_SEND_CHAT", "playerCustomHeadShow: 1 wuxunID: 5", "80 01 01 A8 01 05"},
    {"mail ids packed", "C_DELETE_MAIL_BY_IDS", "mailInboxIDs: [1, 300]", "0A 03 01 AC 02"},
    {"present empty sender record", "S_RELATION_CHAT", "playerMsg {}", "2A 00"},
    {"bubble that never expires", "S_BUBBLE_WEAR", "bubbleMsg { Key: 2 Value: -1 }",
     "12 0D 08 02 10 FF FF FF FF FF FF FF FF FF 01"},
    {"id 8118 request", "C_GUILD_CHANGE_CHAIRMEN", "playerID: 1234", "08 D2 09"},
    {"revived monster present and empty", "S_MONSTER_RELIVE", "MonsterDataMsg {}", "0A 00"},
    {"revived monster absent", "S_MONSTER_RELIVE", "", ""},
    {"negative pet id takes ten bytes", "C_PET_UPGRADE", "ID: -1", "08 FF FF FF FF FF FF FF FF FF 01"},
};

}  // namespace

TEST(FamilyABytes, MessagesEncodeToTheseBytesAndReadBack) {
    for (const EncodeCase& c : kEncode) {
        SCOPED_TRACE(c.what);
        auto msg = FromText(c.message, c.text);
        // An ASSERT leaves the whole test, so a row that fails here also hides the rows after it;
        // the EXPECT lines let the loop go on.
        ASSERT_NE(msg, nullptr);
        const familya::Bytes expected = Hex(c.bytes);
        EXPECT_EQ(ToHex(Encode(*msg)), ToHex(expected));
        // The computed size has to agree with the bytes written, because the length prefixes of
        // nested records are made from it.
        EXPECT_EQ(msg->ByteSizeLong(), expected.size());
        auto back = familya::New(c.message);
        // Reads the expected bytes, not the output of Encode, so reading is checked on its own
        // even when writing went wrong above.
        ASSERT_TRUE(back->ParseFromArray(expected.data(), int(expected.size())));
        // Equals tells a present empty record from an absent one, so 12 00 must bring Pet back as
        // present. Comparing field values alone would not show that loss.
        EXPECT_TRUE(MessageDifferencer::Equals(*back, *msg)) << back->ShortDebugString();
    }
}

namespace {

// Bytes to read and the content they must give. The input is not compared with a new encoding,
// because several inputs can mean the same message: 08 05 08 06 and 0A 02 05 06 are both the list
// 5, 6 in field 1.
struct DecodeCase {
    const char* what;
    const char* message;
    const char* bytes;
    const char* text;  // what the bytes read as, unknown fields dropped
};

// Input the client must accept in more than one form, or whose extra fields it must drop.
constexpr DecodeCase kDecode[] = {
    {"buff ids partly packed, partly one per field, in wire order", "S_REMOVE_BUFF", "0A 01 61 12 02 05 06 10 07 10 05",
     "TargetID: \"a\" BuffID: [5, 6, 7, 5]"},
    {"shield message with a field 2 reads as if it had none", "S_SYN_FIGHTER_HUDUN", "08 05 10 09 1A 01 61",
     "Hudun: 5 FighterID: \"a\""},
    {"unpacked pre-skill ids equal the packed form", "S_WING_XILIAN", "18 65 18 CD 01", "PreSkillID: [101, 205]"},
    {"expeditions ended, unpacked", "S_PET_EXPEDITION", "08 02 38 04 38 07", "Type: 2 IdList: [4, 7]"},
    {"expeditions ended, packed", "S_PET_EXPEDITION", "08 02 3A 02 04 07", "Type: 2 IdList: [4, 7]"},
    {"fashion due reply unpacked", "S_FASHION_DUE", "08 07", "PlayerFashionID: 7"},
    {"locked lines unpacked", "C_SUCCINCT_PRO", "18 00 18 02", "LockProList: [0, 2]"},
    {"glove bag keys unpacked", "C_QUANTAO_SYNTHETIZE", "08 0B 08 0C 08 0D", "BackpackIDList: [11, 12, 13]"},
    {"guild size is field 4; a field 3 is skipped", "S_GUILD_GET_INFO", "18 05 20 09", "size: 9"},
    {"empty guild record is present with guild id 0", "S_GUILD_GET_INFO", "0A 00", "guild {}"},
    {"member value under tag 8 is skipped", "GuildPlayerMsg", "08 03 10 07", "playerID: 7"},
    {"red packets got, unpacked", "GuildMsg", "88 01 03 88 01 AC 02", "hongbaoGot: [3, 300]"},
    {"helped ids unpacked; wire type 1 under field 2 skipped", "S_SHOW_GUILD_HELP",
     "10 03 10 AC 02 11 01 02 03 04 05 06 07 08", "id: [3, 300]"},
    {"freight items also read unpacked", "GuildCarrySelectItemMsg", "08 04 09 01 02 03 04 05 06 07 08 0A 01 05",
     "item: [4, 5]"},
    {"shared task absent", "S_SHARE_GUILD_TASK", "", ""},
    {"shared task present and empty", "S_SHARE_GUILD_TASK", "0A 00", "taskMsg {}"},
    {"follow ids one by one", "S_FOLLOW_TEAMLEADER", "08 05 08 06 10 01", "playerID: [5, 6] state: 1"},
    {"team robots one by one", "S_REQ_TEAM_DATA", "58 01 58 02 60 07", "employeeIDList: [1, 2] teamID: 7"},
    {"team follow field 1 dropped", "S_TEAM_FOLLOW", "08 04 10 01 18 07", "state: 1 followID: 7"},
    {"dismissed robots unpacked", "S_EMPLOY_REMOVE", "08 03 08 07", "id: [3, 7]"},
    {"instance players unpacked", "S_OPEN_INSTANCE", "08 01 10 05 10 06 20 AC 02",
     "num: 1 playerID: [5, 6] instanceId: 300"},
    {"mail ids unpacked", "C_DELETE_MAIL_BY_IDS", "08 01 08 AC 02", "mailInboxIDs: [1, 300]"},
};

}  // namespace

// Reads a row, drops what the message does not declare and compares with the message built from
// the text. For S_GUILD_GET_INFO the bytes 18 05 20 09 carry field 3 = 5 and field 4 = 9; the
// first is undeclared and vanishes, which leaves size: 9.
TEST(FamilyABytes, InputReadsAsTheClientExpects) {
    for (const DecodeCase& c : kDecode) {
        SCOPED_TRACE(c.what);
        const familya::Bytes in = Hex(c.bytes);
        auto msg = familya::New(c.message);
        ASSERT_NE(msg, nullptr) << c.message;
        // Undeclared fields do not make a parse fail. The wire type tells the parser how many
        // bytes to step over: 11 is field 2 with type 1, so the eight bytes after it are skipped.
        ASSERT_TRUE(msg->ParseFromArray(in.data(), int(in.size())));
        // Must come before the comparison: the parser keeps unknown fields in the message, and
        // both Equals and Encode would take them into account.
        Com::Message::DiscardUnknown(*msg);
        auto want = FromText(c.message, c.text);
        ASSERT_NE(want, nullptr);
        EXPECT_TRUE(MessageDifferencer::Equals(*msg, *want)) << msg->ShortDebugString();
        // Nothing undeclared survives to be written again.
        EXPECT_EQ(ToHex(Encode(*msg)), ToHex(Encode(*want)));
    }
}

// The two messages differ only in presence. Reading the pet's own fields gives defaults for both,
// so code that needs to know has to ask whether the field is set.
TEST(FamilyABytes, PresentEmptyRecordDiffersFromAbsent) {
    auto absent = FromText("S_PET_SYN", "");
    auto empty = FromText("S_PET_SYN", "Pet {}");
    // The descriptor belongs to the message type, so the field found through absent also serves
    // for empty. The lookup gives null for an unknown name, which HasField must not get.
    const auto* pet = absent->GetDescriptor()->FindFieldByName("Pet");
    ASSERT_NE(pet, nullptr);
    EXPECT_FALSE(absent->GetReflection()->HasField(*absent, pet));
    EXPECT_TRUE(empty->GetReflection()->HasField(*empty, pet));
}

TEST(FamilyABytes, TruncatedInputIsRefused) {
    // A length prefix longer than the rest, and a varint that never ends.
    for (const char* bytes : {"0A 05 61", "20 FF FF", "A2 06 09 08"}) {
        SCOPED_TRACE(bytes);
        const familya::Bytes in = Hex(bytes);
        auto msg = familya::New("C_RELEASE_SKILL");
        // 0A 05 announces five bytes and one follows. 20 opens field 4, and both FF bytes have the
        // continuation bit set, so the number has no last byte. A2 06 09 announces nine bytes for
        // field 100 and one follows. Skipping an undeclared field needs its full length too, so
        // these inputs fail whether or not the message declares the field.
        EXPECT_FALSE(msg->ParseFromArray(in.data(), int(in.size())));
    }
}
