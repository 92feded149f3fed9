// The bag's request senders on the wire: the sale's batches of 20 in the order the entries
// were added, the use request's four fields, the forging senders of the table.
#include <gtest/gtest.h>

#include "features/bag/BagLinks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/equip/CServicesBlackSmith.h"
#include "features_bag_use/BagUseFixture.h"
#include "protocol/proto/bag.pb.h"
#include "ui/tips/TipServices.h"

namespace {

using baguse_test::Bytes;
using namespace Com::Message;

class BagRequests : public baguse_test::SendRecorder {};

TEST_F(BagRequests, ASaleGoesInBatchesOfTwentyInTheOrderAdded) {
    // The bytes of one whole-stack sale: the value 0 stays off the wire.
    common::OrderedMap<int32_t, int32_t> one;
    one.Set(301, 0);
    CServicesBackPack::SendSellBackPackItem(one);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_SELL_BACKPACK_ITEM");
    EXPECT_EQ(sent[0].bytes, (Bytes{0x0A, 0x03, 0x08, 0xAD, 0x02}));

    struct Case {
        int entries;
        std::vector<int> batches;
    };
    const Case cases[] = {{0, {}}, {20, {20}}, {21, {20, 1}}, {41, {20, 20, 1}}};
    for (const Case& c : cases) {
        sent.clear();
        // Keys added in falling order, so that a sorted map would show.
        common::OrderedMap<int32_t, int32_t> sale;
        for (int i = 0; i < c.entries; ++i) sale.Set(1000 - i, i % 4);
        CServicesBackPack::SendSellBackPackItem(sale);
        const auto msgs = SentOf<C_SELL_BACKPACK_ITEM>();
        ASSERT_EQ(msgs.size(), c.batches.size()) << c.entries;
        int next = 0;
        for (size_t k = 0; k < msgs.size(); ++k) {
            ASSERT_EQ(msgs[k].playerbackpackmap_size(), c.batches[k]) << c.entries;
            for (const auto& e : msgs[k].playerbackpackmap()) {
                EXPECT_EQ(e.key(), 1000 - next);
                EXPECT_EQ(e.value(), next % 4);
                ++next;
            }
        }
    }
}

TEST_F(BagRequests, SendersFillTheirFieldsInTableOrder) {
    CServicesBackPack::SendUseBackPackItem(301, 2, 0, 1);
    CServicesBackPack::SendOpenBackPack(5);
    CServicesBackPack::SendSelectItemInfo(77, 301);
    CServicesBackPack::SendSoldItemInfo(301);
    // No request of its own: only a script gives it a body.
    CServicesBackPack::SendGetPartnerInfo(77, 301, 900);
    CServicesBlackSmith::SendBlackSmithOpenHole(401, 2, 3);
    CServicesBlackSmith::SendBlackSmithbeset(401, 2, 3, 9001);
    CServicesBlackSmith::SendBlacksmithStrong(401, 2);
    CServicesBlackSmith::SendBlackSmithBesetClear(401, 2, 3);
    CServicesBlackSmith::SendWashEquipMsg(401, 2, 1);
    ASSERT_EQ(sent.size(), 7u);
    const std::pair<const char*, Bytes> expected[] = {
        {"C_USE_BACKPACK_ITEM", {0x08, 0xAD, 0x02, 0x10, 0x02, 0x20, 0x01}},
        {"C_OPEN_BACKPACK_GRID", {0x08, 0x05}},
        {"C_SELECT_ITEM_INFO", {0x08, 0x4D, 0x10, 0xAD, 0x02}},
        {"C_SOLD_ITEM_INFO", {}},
        {"C_BLACKSMITH_OPEN_HOLE", {0x08, 0x91, 0x03, 0x10, 0x02, 0x18, 0x03}},
        {"C_BLACKSMITH_BESET", {}},
        {"C_BLACK_SMITH_XILIAN", {0x08, 0x91, 0x03, 0x10, 0x02, 0x18, 0x01}},
    };
    for (size_t i = 0; i < sent.size() && i < std::size(expected); ++i) {
        EXPECT_EQ(sent[i].name, expected[i].first);
        EXPECT_EQ(sent[i].bytes, expected[i].second) << expected[i].first;
    }
}

// The bottom-right notice's cell opening goes out through the bag's sender.
TEST_F(BagRequests, TheTipsCellOpeningIsTheBagSender) {
    const TipServices saved = TipServices::Get();
    InstallBagLinks();
    ASSERT_TRUE(TipServices::Get().openBagCells);
    TipServices::Get().openBagCells(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_OPEN_BACKPACK_GRID");
    EXPECT_EQ(sent[0].bytes, (Bytes{0x08, 0x01}));
    TipServices::Get() = saved;
}

}  // namespace
