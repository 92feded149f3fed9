// The pet senders on the wire: the feed requests' one food record and the pet id kept off the
// wire at 0 or below, one-key feeding always of type 1, expeditions carrying only their type's fields.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pet/CServicesPet.h"
#include "protocol/proto/pet.pb.h"
#include "protocol/proto/pet_home.pb.h"
#include "protocol_msgs/SentRequests.h"

namespace {

using senders::Bytes;
using namespace Com::Message;

class PetSenders : public senders::SentRequests {
protected:
    // The last request sent, parsed as M.
    template <class M>
    M Last() const {
        M m;
        EXPECT_FALSE(sent_.empty());
        if (!sent_.empty()) m.ParseFromArray(sent_.back().data(), int(sent_.back().size()));
        return m;
    }
};

TEST_F(PetSenders, FeedAppendsItsOneFoodAndKeepsPetIdAboveZeroOnly) {
    struct Case { int32_t petId; int32_t wirePetId; };
    for (const Case& c : {Case{0, 0}, Case{-3, 0}, Case{20100, 20100}}) {
        CServicesPet::SendFeedPetMsg(7, c.petId, 3, 500501, 2, true);
        const auto m = Last<C_PET_UPGRADE>();
        EXPECT_EQ(names_.back(), "C_PET_UPGRADE");
        EXPECT_EQ(m.id(), 7);
        EXPECT_EQ(m.petid(), c.wirePetId) << c.petId;
        EXPECT_EQ(m.type(), 3);
        ASSERT_EQ(m.fooditem_size(), 1);
        EXPECT_EQ(m.fooditem(0).itemid(), 500501);
        EXPECT_EQ(m.fooditem(0).cnt(), 2);
        EXPECT_TRUE(m.fooditem(0).isbestfood());
    }
    // The bytes of a pet-less feed: ID 7, Type 1, one food {5005 x 1}.
    CServicesPet::SendFeedPetMsg(7, 0, 1, 5005, 1, false);
    EXPECT_EQ(sent_.back(), (Bytes{0x08, 0x07, 0x18, 0x01, 0x22, 0x05, 0x08, 0x8D, 0x27, 0x10, 0x01}));
}

TEST_F(PetSenders, OneKeyFeedIsTypeOneWithTheListInOrder) {
    std::vector<FoodItem> list(2);
    list[0].set_itemid(11);
    list[0].set_cnt(3);
    list[1].set_itemid(12);
    list[1].set_cnt(4);
    CServicesPet::SendOnekEyFeedPetMsg(9, 0, list);
    auto m = Last<C_PET_UPGRADE>();
    EXPECT_EQ(m.type(), 1);
    EXPECT_EQ(m.petid(), 0);
    ASSERT_EQ(m.fooditem_size(), 2);
    EXPECT_EQ(m.fooditem(0).itemid(), 11);
    EXPECT_EQ(m.fooditem(1).cnt(), 4);
    CServicesPet::SendOnekEyFeedPetMsg(9, 5, {});
    m = Last<C_PET_UPGRADE>();
    EXPECT_EQ(m.petid(), 5);
    EXPECT_EQ(m.fooditem_size(), 0);
}

TEST_F(PetSenders, ExpeditionFillsOnlyTheFieldsOfItsType) {
    // Arguments (type, expedition 101, pet 7, id 3, count 2) for each type.
    const std::pair<int32_t, Bytes> cases[] = {
        {1, {0x08, 0x01, 0x10, 0x65, 0x18, 0x07, 0x20, 0x03}},
        {2, {0x08, 0x02}},
        {3, {0x08, 0x03, 0x20, 0x03}},
        {4, {0x08, 0x04, 0x20, 0x03, 0x28, 0x02}},
        {5, {0x08, 0x05, 0x20, 0x03}},
        {6, {0x08, 0x06}},
    };
    for (const auto& [type, wire] : cases)
        Run({"expedition", [type = type] { CServicesPet::SendExpedition(type, 101, 7, 3, 2); }, "C_PET_EXPEDITION", wire});
}

TEST_F(PetSenders, WashWithoutLocksSendsNoLockRecords) {
    CServicesPet::SendWashPet(1, 7, {});
    const auto m = Last<C_PET_RECOMBINE>();
    EXPECT_EQ(m.type(), 1);
    EXPECT_EQ(m.id(), 7);
    EXPECT_EQ(m.lockidx_size(), 0);
}

}  // namespace
