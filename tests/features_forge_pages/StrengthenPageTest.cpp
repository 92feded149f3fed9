// The strengthen page: the level and attribute rows now and next, the extra attributes of the
// threshold levels, the next level's cost with its colours, odds and guarantee, the material the
// strengthen button would buy, and the maximum-level view.
#include <gtest/gtest.h>

#include "ui/UIUtility.h"
#include "ForgePagesFixture.h"

namespace forgepagestest {
namespace {

class StrengthenPage : public ForgePagesFixture {
protected:
    void SetUp() override {
        ForgePagesFixture::SetUp();
        // Type 0 has levels 1 to 10; type 1 rows must not count.
        std::string cost = "STRONG_ID,STRONG_LEVEL,COST_MONEY,RATE,COST_ITEM,LIMINT_NUM,TYPE\n"
                           "1,1,500,755,\"142001,2;142002,1\",10,0\n"
                           "2,2,600,1000,\"142001,1\",0,0\n"
                           "3,3,700,5,\"142001,1;142002,1;142003,1\",10,0\n";
        for (int lv = 4; lv <= 10; ++lv)
            cost += std::to_string(lv) + "," + std::to_string(lv) + ",800,500,\"142001,1\",0,0\n";
        cost += "100,11,900,500,\"142001,1\",0,1\n";
        config_tables_test::Store<T_base_strong_cost>("StrongCostContainer", cost);
        // Slot 1: the strengthen attributes of levels 0 to 2 (attribute 9 has no fighter-property
        // row), extras at levels 3 and 6.
        config_tables_test::Store<T_base_strong_pro>(
            "StrongProContainer",
            "POS,STRONG_LEVEL,PRO,EXTERN_POS,ZHUIJIA_PRO,CLIENT_PRO\n"
            "1,0,\"1,100\",\"1,50;2,30;3,25\",,\n"
            "1,1,\"1,200\",\"1,80;9,5;2,40;3,35\",,\n"
            "1,3,,,,\"1,10;2,5\"\n"
            "1,6,,,,\"3,20\"\n");
        role.gold = 500;
    }
    void Show(int32_t level, int32_t strongNum = 0) {
        strengthen->SetCurrnEqpData(Worn(1002), Stored(Record(1, "", 0, level, strongNum)));
    }
    const Property& Row(size_t i) const { return strengthen->PropertyList[i]; }
    engine::Ref<GuiBagItem> Material(int i) const { return Child(strengthen->NeedItemGrid, i); }
};

TEST_F(StrengthenPage, LevelZeroShowsTheCostsOfLevelOne) {
    Show(0, 3);
    EXPECT_EQ(Text(strengthen->StarsLevel), "0");
    EXPECT_EQ(Text(Row(0).ProNum), "0");
    EXPECT_EQ(Text(Row(0).ProNextNum), "1");
    EXPECT_EQ(Text(Row(0).ProName), "buildequip.arrlevel:{0}");
    EXPECT_EQ(Text(Row(1).ProName), "buildequip.arrcombpt:{0}");
    // The level and score icons draw from the atlas the page ships.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(Row(i).ProIcon->GetAtlasSprite()) << i << ": " << Row(i).ProIcon->DumpDetails();
    EXPECT_EQ(Text(strengthen->OddsLab), "buildstrengthen.succodds:75") << "755 tenths of a percent show 75";
    EXPECT_EQ(Text(strengthen->BaoDiLab), "buildstrengthen.succbaodi:7") << "10 attempts, 3 counted";
    ASSERT_TRUE(Material(0)->gameObject()->activeSelf() && Material(1)->gameObject()->activeSelf());
    EXPECT_FALSE(Material(2)->gameObject()->activeSelf());
    EXPECT_EQ(Material(0)->bagItem()->ItemId, 142001);
    EXPECT_EQ(Material(1)->bagItem()->ItemId, 142002);
    // Each material cell shows the owned-of-needed count.
    ASSERT_TRUE(Material(0)->CountLabel);
    EXPECT_EQ(Text(Material(0)->CountLabel), UIUtility::GetOwnItemStr(142001, 2, "/"));
    EXPECT_NE(Text(Material(0)->CountLabel).find("/2"), std::string::npos) << Text(Material(0)->CountLabel);
    ASSERT_EQ(strengthen->needItem.size(), 2u);
    EXPECT_EQ(strengthen->needItem[0]->ItemId, 142001);
    EXPECT_EQ(strengthen->needItem[0]->Num, 2);
    EXPECT_EQ(strengthen->needItem[1]->Num, 1);
    EXPECT_FALSE(Shown(strengthen->MaxLevelTex));
    EXPECT_TRUE(Shown(strengthen->StrengthenBtn));
    EXPECT_EQ(strengthen->_lastLevel, 1);
    EXPECT_EQ(strengthen->_lastStrongNum, 3);
}

TEST_F(StrengthenPage, GoldEqualToTheCostIsEnough) {
    struct Case {
        int64_t gold;
        bool can;
        const char* text;
    };
    for (const Case& c : {Case{500, true, "[198F4E]500"}, Case{499, false, "[E74444]500"},
                          Case{int64_t(1) << 40, true, "[198F4E]500"}}) {
        role.gold = c.gold;
        Show(0);
        EXPECT_EQ(strengthen->MoneyCan, c.can) << c.gold;
        EXPECT_EQ(Text(strengthen->NeedGold), c.text) << c.gold;
    }
}

TEST_F(StrengthenPage, OddsAndGuaranteeOfEachLevel) {
    struct Case {
        int32_t level;
        const char* odds;
        const char* baodi;
    };
    for (const Case& c : {Case{1, "buildstrengthen.succodds:100", ""}, Case{2, "buildstrengthen.succodds:0",
                                                                           "buildstrengthen.succbaodi:10"}}) {
        Show(c.level);
        EXPECT_EQ(Text(strengthen->OddsLab), c.odds) << c.level;
        EXPECT_EQ(Text(strengthen->BaoDiLab), c.baodi) << c.level;
    }
}

TEST_F(StrengthenPage, TheFirstMissingMaterialTheShopSellsIsTheOneToBuy) {
    Gems({{1, 142001, 5}});  // the first material is owned
    Sold(142002);
    Sold(142003);
    Show(2);
    EXPECT_EQ(strengthen->BuyTpid, 142002);
    EXPECT_FALSE(Material(0)->ClickEffect && Material(0)->ClickEffect->activeSelf()) << "an owned material";
    ASSERT_TRUE(Material(1)->ClickEffect);
    EXPECT_TRUE(Material(1)->ClickEffect->activeSelf()) << "a missing one is marked";

    soldRows.clear();
    config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n");
    strengthen->RefreshGoldAndItem();
    EXPECT_EQ(strengthen->BuyTpid, 0) << "missing materials the shop does not sell";
    EXPECT_EQ(strengthen->needItem.size(), 3u);
}

TEST_F(StrengthenPage, PastTheLastLevelTheMaximumViewShows) {
    Show(10);
    EXPECT_TRUE(Shown(strengthen->MaxLevelTex));
    EXPECT_TRUE(Shown(strengthen->MaxDesLab));
    EXPECT_FALSE(strengthen->NeedItemGrid->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(strengthen->StrengthenBtn));
    EXPECT_FALSE(Shown(strengthen->OddsLab));
    EXPECT_FALSE(Shown(strengthen->NeedGoldObj));
    for (const Property& p : strengthen->PropertyList) EXPECT_FALSE(Shown(p.ProNextNum));
    // Back below the top the cost view returns.
    Show(0);
    EXPECT_FALSE(Shown(strengthen->MaxLevelTex));
    EXPECT_TRUE(strengthen->NeedItemGrid->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(Row(2).ProNextNum));
}

TEST_F(StrengthenPage, AttributeRowsNowAndNext) {
    engine::LogCapture log;
    Show(0);
    // Level 0: a plain attribute with both parts, one with only the added part, a rate attribute.
    EXPECT_EQ(Text(Row(2).ProNum), "+10%+50");
    EXPECT_EQ(Text(Row(3).ProNum), "+30");
    EXPECT_EQ(Text(Row(4).ProNum), "+2.5%");
    // Level 1 has four attributes; the one without a fighter-property row leaves its row empty.
    EXPECT_EQ(Text(Row(2).ProNextNum), "+20%+80");
    EXPECT_EQ(Text(Row(3).ProNextNum), "");
    EXPECT_EQ(Text(Row(4).ProNextNum), "+40");
    EXPECT_EQ(Text(Row(5).ProNextNum), "+3.5%");
    EXPECT_EQ(Text(Row(4).ProName), "buildequip.property_2:{0}");
    EXPECT_EQ(Row(5).ProIcon->spriteName(), "pro_3");
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "attribute 9"));
    for (size_t i = 0; i < strengthen->PropertyList.size(); ++i) EXPECT_EQ(Shown(Row(i).Obj), i < 6) << i;
    // Rows follow the next level's four (not the current three); at level 1 the next level has
    // none and they follow the current level's four.
    Show(1);
    for (size_t i = 0; i < strengthen->PropertyList.size(); ++i) EXPECT_EQ(Shown(Row(i).Obj), i < 6) << i;
    EXPECT_EQ(Text(Row(5).ProNum), "+3.5%");
}

TEST_F(StrengthenPage, ExtraAttributesOfTheThresholdLevels) {
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return k == "addpro" ? std::string("{0}:{1}") : std::string(g) + "." + std::string(k) + ":{0}";
    });
    strengthen->AddProLabs[2]->SetText("kept");
    Show(0);
    EXPECT_EQ(Text(strengthen->AddProLabs[0]), "[6d6d6d]3:攻击+10 防御+5");
    EXPECT_EQ(Text(strengthen->AddProLabs[1]), "[6d6d6d]6:暴击+2%");
    EXPECT_EQ(Text(strengthen->AddProLabs[2]), "kept") << "labels past the thresholds keep their texts";
    strengthen->SetZhuiJiaRroShow(6);
    EXPECT_EQ(Text(strengthen->AddProLabs[0]), "[198f4e]3:攻击+10 防御+5");
    EXPECT_EQ(Text(strengthen->AddProLabs[1]), "[198f4e]6:暴击+2%");
}

TEST_F(StrengthenPage, AMissingCellOrItemRecordChangesNothing) {
    Show(0, 3);
    strengthen->SetCurrnEqpData({}, Record(1, "", 0, 5));
    cell->SetValue(GuiBagItem::Value(), false);
    strengthen->SetCurrnEqpData(cell, Record(1, "", 0, 5));
    EXPECT_EQ(Text(strengthen->StarsLevel), "0");
    EXPECT_EQ(strengthen->_lastLevel, 1);
}

}  // namespace
}  // namespace forgepagestest
