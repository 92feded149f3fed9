// The slot numberings at their edges, which worn piece a new one replaces, and the free partner
// index.
#include <gtest/gtest.h>

#include "features/equip/EquipConst.h"
#include "features_equip/ForgeFixture.h"

namespace {

// Sub types, display positions and worn slots are three separate numberings. The cases sit at the
// ends of their ranges and at the exceptions, where 0 is the answer for "no such place".
TEST(EquipConst, NumberingsAtTheirEdges) {
    struct Case {
        const char* what;
        int got;
        int want;
    };
    // Some pairs look alike but part ways: 1801 is worn at 18 yet has no display position, while
    // 1800 is displayed at 9. Suit sub types have a lookup of their own, which answers 0 for a
    // body sub type such as 100.
    const Case cases[] = {
        {"display 0", EquipConst::GetEquipByIndex(0), 0},
        {"display 16", EquipConst::GetEquipByIndex(16), 0},
        {"display 8 is the fight pet slot", EquipConst::GetEquipByIndex(8), 110},
        {"1801 has no display position", EquipConst::GetEquipPosBySubType(999, 1801), 0},
        {"1800 shows at 9", EquipConst::GetEquipPosBySubType(0, 1800), 9},
        {"111 shows at 15", EquipConst::GetEquipPosBySubType(0, 111), 15},
        {"1801 is worn at 18", EquipConst::GetEquipSvrPosBySubType(1801), 18},
        {"2600 is worn at 110", EquipConst::GetEquipSvrPosBySubType(2600), 110},
        {"1600 is worn nowhere", EquipConst::GetEquipSvrPosBySubType(1600), 0},
        {"slot 18 answers 1801", EquipConst::GetEquipSubTypeBySvrPos(18), 1801},
        {"slot 17 answers 111", EquipConst::GetEquipSubTypeBySvrPos(17), 111},
        {"slot 14 answers 2000", EquipConst::GetEquipSubTypeBySvrPos(14), 2000},
        {"slot 8 answers nothing", EquipConst::GetEquipSubTypeBySvrPos(8), 0},
        {"slot 12 has no display", EquipConst::GetEquipPosBySvrPos(12), 0},
        {"signet wing", EquipConst::GetSuitEquipSvrPosBySubType(11007), 130},
        {"signet bracers", EquipConst::GetSuitEquipSvrPosBySubType(11011), 126},
        {"holy-suit bracers", EquipConst::GetSuitEquipSvrPosBySubType(20010), 49},
        {"past the holy suit", EquipConst::GetSuitEquipSvrPosBySubType(20011), 0},
        {"a body sub type", EquipConst::GetSuitEquipSvrPosBySubType(100), 0},
        {"signet strengthen type of 0", EquipConst::GetSignetStrengthenTypeBySubType(0), 2},
        {"signet head", EquipConst::GetSignetStrengthenTypeBySubType(11002), 3},
        {"signet tail", EquipConst::GetSignetStrengthenTypeBySubType(11010), 3},
        {"signet wing", EquipConst::GetSignetStrengthenTypeBySubType(11007), 2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    // Going from display position to worn slot and back must return the start for 1 to 15,
    // including 8, which passes through slot 110. Positions 0 and 16 are left out because they
    // have no slot.
    for (int p = 1; p <= 15; ++p) EXPECT_EQ(EquipConst::GetEquipPosBySvrPos(EquipConst::GetEquipByIndex(p)), p) << p;
}

class EquipConstWorn : public forge_test::Forge {
protected:
    void SetUp() override {
        Forge::SetUp();
        // Items 1 to 3 share sub type 600 and differ only in their attribute value, 50 or 40. Item
        // 4 is the 1800 piece used for the partner indexes.
        Items("1,a,1,6000,600,1,\"2,50\",\n2,b,1,6000,600,1,\"2,40\",\n3,c,1,6000,600,1,\"2,40\",\n"
              "4,d,1,6000,1800,1,,\n");
        // Attribute 2 weighs 1, so a piece's score equals its attribute value: 50 times 1 is 50.
        config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer",
                                                          "TYPE,NAME,BATTLE_RATE\n2,攻击,1\n");
    }
};

TEST_F(EquipConstWorn, ReplaceNamesTheWeakerOfFirstAndLastOrTheFirstWeakerThanTheNewPiece) {
    EXPECT_EQ(EquipConst::GetReplaceEquip(30, 600), -1) << "nothing worn";
    // The arguments are the piece's own id, its item row and its worn slot; the slot is what
    // GetReplaceEquip answers with.
    Wear(10, 1, 9);  // score 50
    EXPECT_EQ(EquipConst::GetReplaceEquip(50, 600), -1) << "one piece, not weaker";
    EXPECT_EQ(EquipConst::GetReplaceEquip(60, 600), 9);
    Wear(11, 2, 19);  // score 40
    // A new score of 30 beats neither piece, so the two worn ones are compared with each other and
    // 40 at slot 19 loses to 50 at slot 9.
    EXPECT_EQ(EquipConst::GetReplaceEquip(30, 600), 19) << "the weaker of first and last";
    // At 45 the piece at slot 9 is passed over because 50 is not weaker, and the search goes on to
    // the 40 at slot 19.
    EXPECT_EQ(EquipConst::GetReplaceEquip(45, 600), 19) << "the first piece weaker than the new one";
    worn.Clear();
    Wear(10, 2, 9);
    Wear(11, 3, 19);
    // On a tie the first piece wins, so the comparison with the last one must stay strict.
    EXPECT_EQ(EquipConst::GetReplaceEquip(30, 600), 9) << "equal scores: the first";
    EXPECT_EQ(EquipConst::GetHaveEquip(600), 2);
    EXPECT_TRUE(EquipConst::GetHaveEquipByPos(19));
    EXPECT_FALSE(EquipConst::GetHaveEquipByPos(20));
}

TEST_F(EquipConstWorn, PartnerTakesTheFirstFreeIndexUntilTenAreWorn) {
    Wear(1, 4, 70);
    Wear(2, 4, 72);
    // The gap between 70 and 72 is filled first; the answer does not simply follow the highest
    // index worn.
    EXPECT_EQ(EquipConst::getPartner(), 71);
    // Fills the gap and then the rest: i = 0 gives 71, i = 1 gives 73 and i = 7 gives 79. With 70
    // and 72 that makes ten, one on each index from 70 to 79.
    for (int i = 0; i < 8; ++i) Wear(10 + i, 4, 71 + (i < 1 ? 0 : i + 1));
    ASSERT_EQ(EquipConst::GetHaveEquip(1800), 10);
    engine::LogCapture log;
    // With no index left the answer is -1, so a caller has to check for it before using the result
    // as a slot.
    EXPECT_EQ(EquipConst::getPartner(), -1);
}

}  // namespace
