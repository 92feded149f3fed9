// The lucky-bag panel from its packaged template over a small lucky table: its bound paths, the
// bag's items, prices and discount labels, the free draw request, the result animation's four
// laps onto the drawn discount with the result box, and the truncated and fractional prices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "features/shop/CServicesShop.h"
#include "config/tables/T_base_lucky.h"
#include "features/lottery/PadLuckyBagEvents.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "features/lottery/panels/Pad_LuckyBag.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/shop.pb.h"
#include "ui/PadHost.h"
#include "uikit/UILabel.h"

namespace {

using engine::Ref;

class LuckyBagPanel : public lotterypanel::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // One bag with two items, a price of 888 and five discounts. The item and discount lists
        // are quoted; the commas between an item's fields would otherwise split the column. A
        // discount's place in its list is its position on the panel, so 7 is at position 3.
        config_tables_test::Store<T_base_lucky>("LuckyContainer",
                                                "ID,LUCKY_ID,LEVEL,ITEM,DIAMOND,VIP_MIN,VIP_MAX,DURATION,DISCOUNT\n"
                                                "1,1,10,\"1,1001,1;1,1002,3\",888,0,0,0,\"10;9;8;7;6\"\n");
        PadHost::Player.level = 30;
    }
    void TearDown() override {
        // The player is static and outlives the test, so it goes back to its defaults.
        PadHost::Player = {};
        PanelFixture::TearDown();
    }
};

TEST_F(LuckyBagPanel, TheTemplateBindsItsFieldsAndShowsTheUndrawnBag) {
    Pad_LuckyBag* pad = OpenPanel<Pad_LuckyBag>("Pad_LuckyBag", "ShowPad_LuckyBag");
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    ASSERT_EQ(pad->Rewards.size(), 4u);
    ASSERT_EQ(pad->DiscountLab.size(), 5u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(PathOf(pad->Rewards[i], root), "Rewards/" + std::to_string(i));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(PathOf(pad->DiscountLab[i], root), "Discounts/" + std::to_string(i));
    const std::pair<std::string, std::string> bound[] = {
        {PathOf(pad->Select, root), "Discounts/Select"},   {PathOf(pad->ShopPrice, root), "ShopPrice"},
        {PathOf(pad->CurPrice, root), "CurPrice"},         {PathOf(pad->FunBtnLab, root), "FunBtn/Label"},
        {PathOf(pad->Mask, root), "Mask"},                 {PathOf(pad->ResultMask, root), "ResultPanel/ResultMask"},
        {PathOf(pad->ResultPanel, root), "ResultPanel"},   {PathOf(pad->ResultContent, root), "ResultPanel/ResultContent"},
        {PathOf(pad->Bg, root), "Bg"},
    };
    for (const auto& [got, want] : bound) EXPECT_EQ(got, want);
    EXPECT_EQ(pad->Rewards[1]->bagItem()->ItemId, 1002);
    // The row has two items for four slots, so the third slot is switched off.
    EXPECT_FALSE(Active(pad->Rewards[2]));
    EXPECT_EQ(pad->ShopPrice->text(), "luckybag.shopprice 888");
    EXPECT_EQ(pad->CurPrice->text(), "? ?");
    EXPECT_EQ(pad->FunBtnLab->text(), "luckybag.freetest");
    // The first entry, 10, means no reduction and is labelled as the original price instead of a
    // discount of 10.
    EXPECT_EQ(pad->DiscountLab[0]->text(), "luckybag.originprice");
    EXPECT_EQ(pad->DiscountLab[3]->text(), "luckybag.discount 7");
    EXPECT_FALSE(Pad_LuckyBagData::Get()->ShowRed);
    EXPECT_TRUE(pad->_animSwitch);  // the idle run
    EXPECT_FLOAT_EQ(pad->_duration, Pad_LuckyBag::kSlowDur);
}

TEST_F(LuckyBagPanel, TheDrawRunsFourLapsOntoTheDrawnDiscountAndTheBuyConfirms) {
    // The confirmation at the end is read from the tips layer, so that layer has to exist before
    // the buy click.
    LoadTips();
    Pad_LuckyBag* pad = OpenPanel<Pad_LuckyBag>("Pad_LuckyBag", "ShowPad_LuckyBag");
    ASSERT_NE(pad, nullptr);
    pad->OnClickFunBtn();
    Com::Message::C_GET_XYLB_DISCOUNT ask;
    ask.set_id(1);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(ask));
    Com::Message::S_GET_XYLB_DISCOUNT drawn;
    drawn.set_id(1);
    drawn.set_discount(7);
    drawn.set_endtime(100000);
    // The reply is handed straight to the data object. The panel's lap count and end position are
    // checked without a frame in between, so it has to react within this call.
    Pad_LuckyBagData::Get()->HandleGetXYLBDiscount(drawn);
    EXPECT_EQ(pad->_curCirle, Pad_LuckyBag::kCircle);
    // The index of 7 in the list 10, 9, 8, 7, 6.
    EXPECT_EQ(pad->_endPos, 3);
    // Four laps of five steps, then four more onto position 3, a step every 0.06 s.
    int steps = 0;
    // The cap of 200 frames ends the loop if the animation never stops; the check after it then
    // fails.
    for (; pad->_animSwitch && steps < 200; ++steps) rt.Frames(1, 0.06f);
    EXPECT_FALSE(pad->_animSwitch);
    EXPECT_EQ(pad->_curPos, 3);
    EXPECT_FLOAT_EQ(pad->Select->localPosition().x, 94.0f);
    // A lower bound, since a step may take more than one frame: 4 laps of 5 steps are 20, and 4
    // more make 24. A run that skipped a lap would end sooner.
    EXPECT_GE(steps, 24);
    EXPECT_TRUE(Active(pad->ResultPanel));
    EXPECT_EQ(pad->ResultContent->text(), "luckybag.result 7");
    // 888 at seven tenths: 621 shown, 621.6 in the confirmation.
    EXPECT_EQ(pad->CurPrice->text(), "621");
    EXPECT_EQ(pad->FunBtnLab->text(), "common.buy");
    // 888 * 7 / 10 is 621.6, and the shown price drops the fraction instead of rounding up to 622.
    EXPECT_EQ(Pad_LuckyBag::ShownPrice(888, 7), 621);
    // The draw request from the first click is still in the list and would break the check that
    // nothing is sent before confirmation. The same button now buys, because the discount is
    // drawn.
    tables.sent.clear();
    pad->OnClickFunBtn();
    ASSERT_TRUE(tips->ToolDialogTip);
    EXPECT_TRUE(Active(tips->ToolDialogTip));
    EXPECT_NE(DialogText().find("621.6 7"), std::string::npos) << DialogText();
    EXPECT_TRUE(tables.sent.empty());  // only on confirmation
}

}  // namespace

namespace {

// The discount draw of bag 2 on the wire, byte for byte.
TEST_F(LuckyBagPanel, TheDiscountDrawOfBagTwoIsItsFrame) {
    // Calls the sender directly, without opening a panel, and uses an id other than the table's 1,
    // so a fixed id in the sender would show.
    CServicesShop::SendGetXylbDiscount(2);
    ASSERT_EQ(tables.sent.size(), 1u);
    // Written out as literal bytes, while the draw test builds its expected frame with the Frame
    // helper; an error in that helper cannot hide here.
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0, 0, 0, 6, 0, 0, 0x20, 0x54, 0x08, 0x02}));
}

}  // namespace
