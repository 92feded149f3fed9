// Help pets: the bonus text of an aptitude row in its three forms, the comparison of two rows,
// the combined text of the placed pets, and the recommended kinds still missing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PetPartsFixture.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_zz.h"
#include "protocol/proto/map_records.pb.h"

namespace {

using config_tables_test::Store;

// Kind 101: attribute 1 (+7.9, +12.4); 102: two attributes (no text) or a rate; 103: rate and
// amount; 104 is of grade 3; 105 has no order row.
constexpr const char* kZz =
    "ZZ_ID,PET_BASE_ID,ZZ_LEVEL,HELP_SUBTYPE,HELP_PRO,HELP_RATE,HELP_VALUE\n"
    "1,101,3,7,\"1,7.9\",0,0\n"
    "2,101,5,7,\"1,12.4\",0,0\n"
    "3,102,1,7,\"1,5;2,6\",0,0\n"
    "4,102,2,7,\"1,5;2,6\",50,0\n"
    "5,102,3,7,,125,0\n"
    "6,103,1,8,,120,3\n"
    "7,103,2,8,,125,8\n"
    "8,104,1,7,\"1,9\",0,0\n";
constexpr const char* kOrders =
    "PET_ID,PET_BASE_ID,EQUAL_ORDER\n"
    "1011,101,4\n1021,102,4\n1031,103,5\n1041,104,3\n";
constexpr const char* kHelp =
    "ID,TYPE,SUB_TYPE,NUM,PARAM\n"
    "1,3,7,2,\"101,102\"\n"
    "2,6,8,1,103\n";

class PetHelp : public pettest::PetPartsFixture {
protected:
    void SetUp() override {
        PetPartsFixture::SetUp();
        Store<T_base_pet_zz>("PetZzContainer", kZz);
        Store<T_base_pet_order>("PetOrderContainer", kOrders);
        Store<T_base_pet_help>("PetHelpContainer", kHelp);
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,IS_RATE\n1,a,0\n2,b,0\n");
        for (int id : {101, 102, 104}) texts["PetHelp." + std::to_string(id)] = "<" + std::to_string(id) + " %s>";
        texts["PetHelp.103"] = "<103 %s %s>";
        texts["PetHelp.MapDesc"] = "[%s]";
        texts["AttName.1"] = "atk";
    }
    static const T_base_pet_zz* Row(int32_t baseId, int32_t zz) { return PetData::GetShowData(baseId, zz); }
    static std::vector<Com::Message::IntIntMapMsg> Slots(std::vector<std::pair<int32_t, int32_t>> pairs) {
        std::vector<Com::Message::IntIntMapMsg> out;
        for (auto [key, value] : pairs) {
            Com::Message::IntIntMapMsg& p = out.emplace_back();
            p.set_key(key);
            p.set_value(value);
        }
        return out;
    }
};

TEST_F(PetHelp, BonusTextOfOneRowByForm) {
    struct Case { int32_t baseId, zz; std::string text; };
    const Case cases[] = {
        {101, 3, "<101 atk+7>"},   // the attribute value is cut before it is shown
        {102, 1, ""},              // two attributes and no rate: no bonus
        {102, 2, "<102 5%>"},      // two attributes and a rate: the rate form
        {102, 3, "<102 12.5%>"},
        {103, 1, "<103 12% 3>"},   // rate and amount
        {101, 9, ""},              // no such row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PetData::GetPetDesc(Row(c.baseId, c.zz), c.baseId), c.text) << c.baseId << " " << c.zz;
        EXPECT_EQ(PetData::GetPetDesc(Row(c.baseId, c.zz), c.baseId, "Arena"), c.text.empty() ? "" : "[Arena]" + c.text);
    }
}

TEST_F(PetHelp, ComparisonOfTwoAptitudeRows) {
    EXPECT_EQ(PetData::GetPetDesc(Row(101, 3), Row(101, 5), 101), "<101 atk[198f4e]7[-][d12200]+5[-]>");
    EXPECT_EQ(PetData::GetPetDesc(Row(102, 2), Row(102, 3), 102), "<102 12.5%>");  // only the target rate
    EXPECT_EQ(PetData::GetPetDesc(Row(103, 1), Row(103, 2), 103), "<103 [198f4e]12%[-][d12200]+0.5%[-] 8>");
    EXPECT_EQ(PetData::GetPetDesc(Row(102, 1), Row(102, 2), 102), "");
    EXPECT_EQ(PetData::GetPetDesc(Row(101, 3), nullptr, 101), "");
}

TEST_F(PetHelp, KindBonusNeedsAnEvolvedKindWithAnOrderRow) {
    EXPECT_EQ(PetData::GetHelpPetAtt(101, 3), "<101 atk+7> ");
    EXPECT_EQ(PetData::GetHelpPetAtt(104, 1), "");  // grade 3
    EXPECT_EQ(PetData::GetHelpPetAtt(105, 1), "");  // no order row: no text, no fault
    EXPECT_EQ(PetData::GetMapType(Row(103, 1)), 6);
    EXPECT_EQ(PetData::GetMapType(Row(101, 3)), 3);
    EXPECT_EQ(PetData::GetMapType(nullptr), 0);
}

TEST_F(PetHelp, PlacedPetsTextOneKindOnceByTheHigherAptitude) {
    Own(1, 101, 1011, 4, 3);
    Own(2, 101, 1011, 4, 5);
    Own(3, 102, 1021, 4, 3);
    Own(4, 104, 1041, 3, 1);
    Own(5, 101, 1011, 4, 3);
    struct Case { std::vector<std::pair<int32_t, int32_t>> slots; std::string rec, text; };
    const Case cases[] = {
        {{{1, 101}, {2, 101}}, "101", "<101 atk+12>"},  // level 5 wins
        {{{2, 101}, {1, 101}}, "101", "<101 atk+12>"},
        {{{1, 101}, {5, 101}}, "101", "<101 atk+7>"},   // a tie: the later pet
        {{{3, 102}, {1, 101}}, "101,102", "<102 12.5%> <101 atk+7>"},
        {{{1, 101}}, "1012", "<101 atk+7>"},             // 1012 contains 101
        {{{1, 101}}, "102", ""},
        {{{4, 104}}, "104", ""},                         // grade 3 adds nothing
        {{{99, 101}, {3, 102}}, "101,102", "<102 12.5%>"},  // a pet no longer owned adds nothing
    };
    for (const Case& c : cases) {
        const auto slots = Slots(c.slots);
        EXPECT_EQ(data->GetHelpPetAtt(&slots, c.rec), c.text) << c.rec << " " << c.slots.size();
    }
    EXPECT_EQ(data->GetHelpPetAtt(nullptr, "101"), "");
    // Full-width commas go, and the ends are trimmed.
    const auto one = Slots({{1, 101}});
    texts["PetHelp.101"] = " ，%s， ";
    EXPECT_EQ(data->GetHelpPetAtt(&one, "101"), "atk+7");
    texts["PetHelp.101"] = " ，，\u3000";
    EXPECT_EQ(data->GetHelpPetAtt(&one, "101"), "");
    // Every white space counts, not only blanks and the ideographic space.
    texts["PetHelp.101"] = "\u00A0\u2002%s\u2009\u00A0";
    EXPECT_EQ(data->GetHelpPetAtt(&one, "101"), "atk+7");
}

TEST_F(PetHelp, MissingRecommendedKinds) {
    const auto slots = Slots({{1, 101}});
    EXPECT_EQ(data->GetNotOwnedPet(&slots, ""), std::nullopt);
    EXPECT_EQ(data->GetNotOwnedPet(&slots, "101,x,101"), (std::vector<int32_t>{101, 0, 101}));  // no pets: all
    Own(1, 101);
    Own(2, 102);
    EXPECT_EQ(data->GetNotOwnedPet(&slots, "101,102,103,101"), (std::vector<int32_t>{102, 103}));
    EXPECT_EQ(data->GetNotOwnedPet(nullptr, "101"), (std::vector<int32_t>{101}));
    EXPECT_TRUE(PetData::PetIsFighting(101, &slots));
    EXPECT_FALSE(PetData::PetIsFighting(1, &slots));
}

}  // namespace
