// The forging scores: strengthen multipliers on the first attribute group, the gem extraction
// bonus, the upgrade rows' level counts, the whole-body sums and the chain level.
#include <gtest/gtest.h>

#include "config/tables/T_base_equipment_chain_pro.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_levelup_pro.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "config/tables/T_base_strong_pro.h"
#include "features/equip/EquipLinks.h"
#include "features_equip/ForgeFixture.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"

namespace {

class ForgeScores : public forge_test::Forge {
protected:
    void SetUp() override {
        Forge::SetUp();
        // Attribute 1 scores one point per unit, attribute 2 two.
        config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer",
                                                          "TYPE,NAME,BATTLE_RATE\n1,生命,1\n2,攻击,2\n");
        Items("1002,w,1,6000,100,1,\"1,100|2,50\",\n140101,g,1,12000,301,1,\"1,105\",\n");
    }
    void Record(int32_t pos, int32_t level, int32_t strong, const char* beset = "") {
        Com::Message::S_GET_PLAYERPOS_INFO m;
        auto* r = m.add_playerposinfomsglist();
        r->set_pos(pos);
        r->set_level(level);
        r->set_stronglevel(strong);
        r->set_beset(beset);
        Data().SetEquipPosData(m);
    }
};

TEST_F(ForgeScores, StrengthenMultipliesOnlyTheFirstGroupAndOnlyWhereAFlatValueExists) {
    config_tables_test::Store<T_base_strong_pro>("StrongProContainer",
                                                 "POS,STRONG_LEVEL,PRO,EXTERN_POS,CLIENT_PRO\n"
                                                 "1,1,\"1,200;2,500\",\"1,10\",\"1,4\"\n"
                                                 "1,2,\"1,300\",\"1,20\",\n");
    auto piece = Wear(1, 1002);
    // 10 flat + 200 per mille of 100, then the additional 4; attribute 2 has no flat value.
    EXPECT_EQ(Data().GetCurrnPosEqpStrengthenCombpt(*piece, 1, 1), 34);
    EXPECT_EQ(Data()._externPro.GetOr(1), 34);
    EXPECT_EQ(Data()._externPro.Find(2), nullptr);
    // The base score counts both groups: 100 x 1 + 50 x 2.
    EXPECT_EQ(Data().GetCurrnEqpBaseCombpt(piece.get()), 200);

    // The additional attributes accumulate onto a map the caller keeps.
    Pad_BuildEquipData::AttMap pro, ext, add;
    Data().GetCurrnPosStrengthenPro(1, 2, pro, ext, &add);
    Data().GetCurrnPosStrengthenPro(1, 2, pro, ext, &add);
    EXPECT_EQ(add.GetOr(1), 8);
    EXPECT_EQ(ext.GetOr(1), 20);
}

// The per-mille share is a double quotient: 650 per mille of 180 is 117 (a float quotient
// truncates to 116).
TEST_F(ForgeScores, StrengthenShareIsADoubleQuotient) {
    Items("1002,w,1,6000,100,1,\"1,180\",\n");
    config_tables_test::Store<T_base_strong_pro>("StrongProContainer",
                                                 "POS,STRONG_LEVEL,PRO,EXTERN_POS,CLIENT_PRO\n"
                                                 "1,1,\"1,650\",\"1,0\",\n");
    auto piece = Wear(1, 1002);
    EXPECT_EQ(Data().GetCurrnPosEqpStrengthenCombpt(*piece, 1, 1), 117);
    EXPECT_EQ(Data()._externPro.GetOr(1), 117);
}

TEST_F(ForgeScores, GemExtractionBonusTruncatesPerEntry) {
    config_tables_test::Store<T_base_stone_cuiqu>("StoneCuiQuContainer",
                                                  "LEVEL,COST_ITEM,PRO\n2,\"142111,1\",\"1,333;2,100\"\n");
    Record(1, 0, 0, "140101,2,0;140101,7,0;0,0,0;140101,2");
    // 105 + 34 at level 2, 105 plainly at level 7 (no row), the two-field entry left out.
    EXPECT_EQ(Data().GetCurrnPosEqpStoneCombpt(1), 139 + 105);
    EXPECT_EQ(Data().GetCurrnPosEqpStoneCombpt(3), 0) << "no record";
}

TEST_F(ForgeScores, UpgradeRowsCountTheLevelsPassedAndARowWithItsMaximumBelowItsMinimumCountsNegatively) {
    config_tables_test::Store<T_base_levelup_pro>("LevelUpProContainer",
                                                  "ID,POS,STRONG_LEVEL_MIN,STRONG_LEVEL_MAX,PRO,EXTERN_PRO\n"
                                                  "1,1,11,20,,\"1,1\"\n"
                                                  "2,1,30,25,,\"1,100\"\n");
    engine::LogCapture log;
    struct Case {
        int32_t level;
        int32_t value;
    };
    // Past row 2's maximum its count is 25 - 30 + 1 = -4: 10 - 400.
    for (const Case c : {Case{10, 0}, Case{15, 5}, Case{25, 10}, Case{40, -390}}) {
        Pad_BuildEquipData::AttMap att;
        Data().GetEqpUpLevelProData(1, c.level, att);
        EXPECT_EQ(att.GetOr(1), c.value) << c.level;
    }
    EXPECT_TRUE(log.Contains("属性计算错误")) << "the inverted row is reported";
}

TEST_F(ForgeScores, BodySumsAndTheChainLevelOfSixPieces) {
    EXPECT_EQ(Data().GetAllBodyEqpUplevelCombpt(), 0);
    EXPECT_EQ(Data().GetAllBodyEqpBaseCombpt(), 0) << "nothing worn";
    config_tables_test::Store<T_base_equipment_chain_pro>("ChainContainer",
                                                          "TYPE,LEVEL,MIN_LEVEL,MAX_LEVEL,PRO\n"
                                                          "2,1,5,9,\n2,3,10,14,\n2,2,8,9,\n1,9,1,1,\n");
    // Six pieces in the slots 1-6 (sub types by slot), five of them at strengthen level 10.
    Items("1,a,1,6000,100,1,,\n2,b,1,6000,200,1,,\n3,c,1,6000,300,1,,\n4,d,1,6000,310,1,,\n"
          "5,e,1,6000,400,1,,\n6,f,1,6000,500,1,,\n");
    for (int i = 1; i <= 6; ++i) {
        Wear(i, i);
        Record(i, 1, i < 6 ? 10 : 8);
    }
    EXPECT_EQ(Data().GetEquipMentStrengthenLevelNum(10), 5);
    // Rows qualify at 5 and 8 but not at 10; the last qualifying row in table order wins.
    EXPECT_EQ(Data().GetStrengthenChainLevel(), 2);
    Record(6, 1, 10);
    EXPECT_EQ(Data().GetStrengthenChainLevel(), 2) << "the row of level 3 comes before the row of level 2";
    EXPECT_EQ(Data().GetEquipMentUpLevelNum(1), 6);
    // The main player's model reads it through the forging home's installer.
    InstallEquipLinks();
    ASSERT_TRUE(PlayerManagerHooks::MainStrengthenChainLevel);
    EXPECT_EQ(PlayerManagerHooks::MainStrengthenChainLevel(), 2);
}

// The whole-body sums take each worn slot's record through the slot reader, so a script that
// replaces the reader changes the sums too.
TEST_F(ForgeScores, BodySumsReadEachWornSlotThroughTheSlotReader) {
    Wear(1, 1002);
    Record(1, 3, 2);
    struct Reader final : hotfix::TypedReplacement<Pad_BuildEquipData::PosInfo, int32_t> {
        std::vector<int32_t>* asked = nullptr;
        Pad_BuildEquipData::PosInfo Invoke(void*, const int32_t& pos) const override {
            asked->push_back(pos);
            Pad_BuildEquipData::PosInfo r;
            r.set_pos(pos);
            return r;
        }
    };
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__Pad_BuildEquipData__GetPosInfo_Int32_playerPosInfoMsg__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<int32_t> asked;
    auto* reader = new Reader;
    reader->asked = &asked;
    ASSERT_TRUE(slot->Publish(reader));
    Data().GetAllBodyEqpUplevelCombpt();
    Data().GetAllBodyEqpStrengthenCombpt();
    Data().GetAllBodyEqpLianHuaCombpt();
    slot->Clear();
    EXPECT_EQ(asked, (std::vector<int32_t>{1, 1, 1}));
}

}  // namespace
