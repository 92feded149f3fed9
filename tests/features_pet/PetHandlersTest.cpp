// The pet handlers from their wire payloads: each parses its message and hands it to the pet
// data, the role or the instance queues, and posts what the game's pages wait for.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "PetDataFixture.h"
#include "config/tables/T_base_other_skill.h"
#include "features/pet/PetSkillDescInfo.h"
#include "items/BaseItemInfo.h"
#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"

namespace pettest {
namespace {

class PetHandlersTest : public PetDataFixture {
protected:
    void Run(int32_t messageId, std::vector<uint8_t> payload) {
        std::unique_ptr<NetSocket::IMessageHandler> h =
            NetSocket::MessageHandler::Handler(std::span<const uint8_t>(payload), messageId);
        ASSERT_NE(h, nullptr) << messageId;
        h->action();
    }
};

TEST_F(PetHandlersTest, PutOnSetsTheFightingPetAndRebuildsItsSkillsOnlyForAPet) {
    config_tables_test::Store<T_base_other_skill>("PetSkillContainer",
                                                  "SKILL_ID,BASE_SKILL_ID,SKILL_LEVEL,OTHER_TYPE\n501,50,1,1\n");
    Own(7, 3051, 305);
    struct Case {
        std::vector<uint8_t> payload;
        int32_t petUseId;
        bool rebuilt;
    };
    const Case cases[] = {
        {{0x08, 0x07, 0x20, 0x01}, 7, true},  // ID 7, Type 1
        {{0x20, 0x01}, 0, false},             // ID 0: no pet fights
    };
    for (const Case& c : cases) {
        ui.posts.clear();
        role.PetUseId = 3;
        // A marker entry survives unless the skill list is rebuilt.
        Data().PetSkills.SkillItems = {std::make_shared<PetSkillDescInfo>()};
        Run(11455, c.payload);
        EXPECT_EQ(role.PetUseId, c.petUseId);
        EXPECT_EQ(Ids(), (std::vector<uint16_t>{39799, 39134, 39208}));
        ASSERT_EQ(Data().PetSkills.SkillItems.size(), 1u);
        EXPECT_EQ(Data().PetSkills.SkillItems[0]->SkillId == 501, c.rebuilt) << c.petUseId;
    }
}

TEST_F(PetHandlersTest, EmptyPlayListStillRefreshesTheHandbook) {
    Run(11447, {});
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39797}));
}

TEST_F(PetHandlersTest, PlayQueuesDecideWhichPetsAreFreeForAHelpType) {
    PlayerPetPtr first = Own(1, 3051, 305);
    PlayerPetPtr second = Own(2, 3051, 305);
    // S_PETPLAY: pet 1 queued for help type 2.
    Run(11447, {0x12, 0x06, 0x08, 0x02, 0x12, 0x02, 0x08, 0x01});
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39797}));
    EXPECT_EQ(Data().GetOwnRestPetInfo(305, 1), second) << "busy for another type";
    EXPECT_EQ(Data().GetOwnRestPetInfo(305, 2), first) << "queued for this type counts as free";
    EXPECT_EQ(Data().GetOwnHelpFightPetInfo(305, 2), first);
    EXPECT_EQ(Data().GetOwnHelpFightPetInfo(305, 1), nullptr);
    EXPECT_EQ(Data().GetSuitPetWithoutGrade(nullptr, 1), (std::vector<PlayerPetPtr>{second}));
}

TEST_F(PetHandlersTest, UpgradeRepliesByType) {
    Own(5, 1031, 103);
    // S_PET_UPGRADE: ID 5, PetID 3051, Type 3 (evolution).
    Run(11453, {0x08, 0x05, 0x10, 0xEB, 0x17, 0x28, 0x03});
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39806, 39215, 39793}));
    ASSERT_FALSE(ui.posts.empty());
    EXPECT_EQ(ui.posts[0].flag, false);
    EXPECT_EQ(Data().GetPetInfoById(5)->Grade, 4);
    ui.posts.clear();
    // ID 5, Type 4: the pet was given up.
    Run(11453, {0x08, 0x05, 0x28, 0x04});
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39792}));
    EXPECT_EQ(Data().GetPetInfoById(5), nullptr);
}

TEST_F(PetHandlersTest, HomeHandbookAndGainedPetReplies) {
    Run(11465, {0x08, 0x02});  // S_PET_HOME ID 2
    EXPECT_EQ(role.PetHomeId, 2);
    Run(11470, {0x0A, 0x04, 0x08, 0x01, 0x10, 0x0B});  // S_PET_HANDBOOK {1: 11}
    EXPECT_EQ(role.HandBookMap, (std::vector<IntIntPair>{{1, 11}}));
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39798, 39797}));
    Run(11468, {0x12, 0x02, 0x08, 0x09});  // S_PET_SYN Pet{ID 9}
    ASSERT_NE(Data().GetPetInfoById(9), nullptr);
    Run(11455, {0x08, 0x09});
    Run(11463, {0x08, 0x09, 0x10, 0x04});  // S_PET_TRANSFORMATION ID 9 TfID 4
    EXPECT_EQ(Data().GetPetInfoById(9)->TfId, 4);
}

}  // namespace
}  // namespace pettest
