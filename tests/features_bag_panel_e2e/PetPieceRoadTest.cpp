// The built game_client on map 1 against the login service and the bag session: a pet piece in the
// bag, carrying its pet, put on from its item tip. The tip's pet request goes out through the pet
// home's sender ahead of the put-on, the frames the stand-in receives in that order.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "features_bag_panel_e2e/OneStackRoad.h"
#include "peers/gameserver/PetSessionPanel.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace pet_piece_road {

using peers::BagSession;

constexpr int32_t kPetPiece = 180101;  // 灵狐, a pet piece for slot 18
constexpr int32_t kPet = 9;

class PetPieceRoad : public bag_roads::OneStackRoad {
protected:
    PetPieceRoad() : OneStackRoad({301, kPetPiece, 1, kPet}) {}
};

TEST_F(PetPieceRoad, ThePutOnFromTheTipAsksForThePetFirstThenWearsThePiece) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_piece_put_on.txt", &out, &err), 0) << err << "\n" << out;
    ASSERT_TRUE(game.WaitForClientGone(std::chrono::seconds(30)));
    std::vector<int32_t> order;
    std::vector<std::vector<uint8_t>> pets, wears;
    for (const auto& f : game.Received()) {
        if (f.id == peers::kPetPutOn) pets.push_back(f.payload);
        if (f.id == BagSession::kEquipmentPutOn) wears.push_back(f.payload);
        if (f.id == peers::kPetPutOn || f.id == BagSession::kEquipmentPutOn) order.push_back(f.id);
    }
    // C_PET_PUTON: Type 1, ID 9.
    EXPECT_EQ(pets, (std::vector<std::vector<uint8_t>>{{0x08, 0x01, 0x10, 0x09}})) << err;
    // C_EQUIPMENT_PUT_ON: stack 301 into slot 18.
    ASSERT_EQ(wears.size(), 1u) << err;
    EXPECT_EQ(wears[0], (std::vector<uint8_t>{0x08, 0xAD, 0x02, 0x10, 0x12}));
    EXPECT_EQ(order, (std::vector<int32_t>{peers::kPetPutOn, BagSession::kEquipmentPutOn})) << "the pet first";
}

}  // namespace pet_piece_road
