// The star requirement panel: its bonus, experience and item sections, the bytes of its two
// requests, and the purchase answer it puts on the bag once however often it is pressed.
#include "TransferStarFixture.h"
#include "common/SingleMsg.h"
#include "common/UtilityTools.h"
#include "features/transfer/TransferRequire.h"
#include "protocol/proto/role.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"

namespace transferstar_test {
namespace {

// The root starts inactive, so the first test's check that it is active proves that Show switched
// it on. L0 alone carries a text: a caption entry that the panel leaves untouched can then be told
// from one that was cleared.
constexpr const char* kRequire = R"({"root": {"name": "Require", "active": false, "components": [{"type": "TransferRequire", "fields": {
  "ExpName": {"ref": "ExpName"}, "UpNeedExp": {"ref": "UpNeedExp"}, "NeedItemName": {"ref": "NeedItemName"},
  "UpNeedItem": {"ref": "UpNeedItem"}, "Name1": {"ref": "Name1"}, "Value1": {"ref": "Value1"},
  "Name2": {"ref": "Name2"}, "Value2": {"ref": "Value2"},
  "Lanbase": [{"ref": "L0"}, {"ref": "L1"}, {"ref": "L2"}, {"ref": "L3"}]}}],
 "children": [
  {"name": "ExpName", "components": [{"type": "UILabel"}]}, {"name": "UpNeedExp", "components": [{"type": "UILabel"}]},
  {"name": "NeedItemName", "components": [{"type": "UILabel"}]}, {"name": "UpNeedItem", "components": [{"type": "UILabel"}]},
  {"name": "Name1", "components": [{"type": "UILabel"}]}, {"name": "Value1", "components": [{"type": "UILabel"}]},
  {"name": "Name2", "components": [{"type": "UILabel"}]}, {"name": "Value2", "components": [{"type": "UILabel"}]},
  {"name": "L0", "components": [{"type": "UILabel", "fields": {"mText": "caption 0"}}]},
  {"name": "L1", "components": [{"type": "UILabel"}]}, {"name": "L2", "components": [{"type": "UILabel"}]},
  {"name": "L3", "components": [{"type": "UILabel"}]}]}})";

class TransferRequireTest : public TransferStarFixture {
protected:
    // A failed ASSERT here leaves SetUp early and GoogleTest then skips the test body, so tests
    // can use panel without checking it again.
    void SetUp() override {
        TransferStarFixture::SetUp();
        auto t = engine::Template::Parse(kRequire, "require");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        panel = go->GetComponent<TransferRequire>();
        ASSERT_TRUE(panel);
    }
    // TearDown runs even after SetUp failed, when go may still be null. The panel is destroyed
    // before the base fixture is taken down, the reverse of the order in which they were built.
    void TearDown() override {
        if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        TransferStarFixture::TearDown();
    }
    std::string Label(engine::Ref<UILabel> l) const { return l ? l->text() : "<none>"; }
    // Counts posts of message 40289, which the purchase test takes as the number of refreshes. It
    // counts over the whole test, so a later check includes the earlier posts.
    int RefreshPosts() const { return int(std::count(starMsgs.ids.begin(), starMsgs.ids.end(), uint16_t(40289))); }

    engine::Ref<engine::GameObject> go;
    engine::Ref<TransferRequire> panel;
};

TEST_F(TransferRequireTest, ShowsBonusColumnsExperienceAndItemOfTheStar) {
    // The role's own experience and the pool are added before the comparison: 12000 + 3000 =
    // 15000, still below the 25000 the star needs.
    role.exp = 12000;
    role.exp_pool = 3000;
    PutInBag(800, 5);
    panel->Show(true, Star(4, 1, 1));
    EXPECT_TRUE(go->activeSelf());
    // Pairs 1 and 3 in column 1, pair 2 in column 2, each on its own line.
    const std::string a9 = UtilityTools::GetColorByCode("a9");
    EXPECT_EQ(Label(panel->Name1), UIUtility::GetAttName(1) + "\n" + UIUtility::GetAttName(3) + "\n");
    // Every entry ends with a line break, the last one too, so names and values stay level in
    // their two separate labels. Each value closes its own colour tag.
    EXPECT_EQ(Label(panel->Value1), a9 + "+10[-]\n" + a9 + "+30[-]\n");
    EXPECT_EQ(Label(panel->Name2), UIUtility::GetAttName(2) + "\n");
    EXPECT_EQ(Label(panel->Value2), a9 + "+20[-]\n");
    // 15000 of 25000: short, both counts in ten-thousands.
    EXPECT_EQ(Label(panel->ExpName), "[e74444]transferRequire.expName");
    EXPECT_EQ(Label(panel->UpNeedExp), "[e74444](" + UIUtility::FormatNum2(15000, 0) + "/" + UIUtility::FormatNum2(25000, 0) + ")");
    // The check above builds its expected text with FormatNum2 as well, so it would still pass if
    // the unit vanished from both sides. This one pins the unit itself.
    EXPECT_NE(Label(panel->UpNeedExp).find("common.wan"), std::string::npos);
    // The item is there: both texts met, and nothing to buy.
    EXPECT_EQ(Label(panel->NeedItemName), "[198f4e]ItemName.800");
    EXPECT_EQ(Label(panel->UpNeedItem), "[198f4e](5/5)");
    EXPECT_EQ(panel->BuyTpid, 0);
    // Four captions: 1 to 3 get their keys; entry 0 keeps its text (name and description need five).
    EXPECT_EQ(Label(panel->Lanbase[0]), "caption 0");
    EXPECT_EQ(Label(panel->Lanbase[1]), "transferRequire.lanbase_2");
    EXPECT_EQ(Label(panel->Lanbase[3]), "transferRequire.lanbase_4");
    // Hiding keeps the texts.
    panel->Close();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(Label(panel->UpNeedItem), "[198f4e](5/5)");
}

TEST_F(TransferRequireTest, ExperienceButtonSendsTheStarRequestBytes) {
    panel->Show(true, Star(4, 1, 2));
    panel->OnUpExpBtnClick();
    const auto asks = Sent("C_TRANSFER_LEVEL_STAR");
    ASSERT_EQ(asks.size(), 1u);
    // In the protobuf encoding each tag byte is the field number times 8 plus the wire type, 0 for
    // a varint: 0x18 is field 3. The pairs read 1=1, 2=1, 3=4, 4=1, 5=2, so fields 3 to 5 carry
    // the level, step and star of Star(4, 1, 2).
    EXPECT_EQ(std::vector<uint8_t>(asks[0].begin(), asks[0].end()),
              (std::vector<uint8_t>{0x08, 0x01, 0x10, 0x01, 0x18, 0x04, 0x20, 0x01, 0x28, 0x02}));
    EXPECT_EQ(NetSocket::ClientHandler::GetMsgId("C_TRANSFER_LEVEL_STAR"), 7319);
}

TEST_F(TransferRequireTest, ItemButtonSendsAtOnceWhenTheItemIsThere) {
    PutInBag(800, 5);
    panel->Show(true, Star(4, 1, 3));
    panel->OnUpItemBtnClick();
    const auto asks = Sent("C_TRANSFER_LEVEL_STAR");
    ASSERT_EQ(asks.size(), 1u);
    Com::Message::C_TRANSFER_LEVEL_STAR ask;
    ASSERT_TRUE(ask.ParseFromString(asks[0]));
    EXPECT_EQ(ask.subtype(), TransferRequire::kSubTypeItem);
    EXPECT_EQ(ask.type(), 1);
    EXPECT_EQ(ask.starlevel(), 3);
    // With all five items in the bag no purchase callback may be left behind, or a later unrelated
    // purchase would refresh the panel.
    EXPECT_FALSE(BagPacks::Instance()._buy_callback);
}

TEST_F(TransferRequireTest, ShortItemOpensTheBuyDialogAndRefreshesOncePerPurchase) {
    PutInBag(800, 2);
    panel->Show(true, Star(4, 1, 1));
    EXPECT_EQ(Label(panel->UpNeedItem), "[e74444](2/5)");
    EXPECT_EQ(panel->BuyTpid, 800);
    // Three presses while the item is short must arm one callback between them. If each press
    // added its own, the single purchase below would post three refreshes.
    panel->OnUpItemBtnClick();
    panel->OnUpItemBtnClick();
    panel->OnUpItemBtnClick();
    EXPECT_TRUE(Sent("C_TRANSFER_LEVEL_STAR").empty());
    EXPECT_TRUE(panel->BuyCallbackPending());
    // The bag is filled before the purchase is reported, because the refresh reads the bag again:
    // 2 + 3 = 5 gives the met text and clears BuyTpid.
    PutInBag(800, 3);
    BagPacks::Instance().OnShopBuyBackCall(800, 3);
    EXPECT_EQ(RefreshPosts(), 1);
    EXPECT_FALSE(panel->BuyCallbackPending());
    EXPECT_EQ(Label(panel->UpNeedItem), "[198f4e](5/5)");
    EXPECT_EQ(panel->BuyTpid, 0);
    // A later purchase without a press refreshes nothing; the next press waits again.
    BagPacks::Instance().OnShopBuyBackCall(800, 1);
    EXPECT_EQ(RefreshPosts(), 1);
}

TEST_F(TransferRequireTest, ItemTextNotOfTwoPartsNamesNoItem) {
    // NEED_ITEM holds the bare 800 here, without a count after a comma; the quoted "0,0" is the
    // POS column. The row must be stored before Star(4, 1, 1) looks it up.
    config_tables_test::Store<T_base_transfer_star>(
        "TransferStarContainer",
        "TRANSFER_STAR_ID,CAREER,SUB_TYPE,TRANSFER_CARR,ZZ_LEVEL,STAR_LEVEL,STAR_ORDER_LEVEL,NEED_EXP,NEED_ITEM,POS\n"
        "401,1,1,11,4,1,1,10,800,\"0,0\"\n");
    engine::LogCapture cap;
    panel->Show(true, Star(4, 1, 1));
    EXPECT_EQ(panel->BuyTpid, 0);
    // Without an item both counts are 0, and 0 of 0 counts as met, hence the same colour as a
    // filled requirement. The press below therefore sends its request at once instead of waiting
    // for a purchase.
    EXPECT_EQ(Label(panel->UpNeedItem), "[198f4e](0/0)");
    panel->OnUpItemBtnClick();
    EXPECT_EQ(Sent("C_TRANSFER_LEVEL_STAR").size(), 1u);
}

}  // namespace
}  // namespace transferstar_test
