// Feature data objects: renewal on leaving the map step, on account change and between fuzz
// inputs, and the tests.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {

class PetDataForTest : public PadData_base {
public:
    PetDataForTest(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {
        ++made;
    }
    bool CheckSingleRed() override { return red; }
    bool red = true;
    int serverState = 0;
    static inline int made = 0;
};

const PadDataManager::Registration<PetDataForTest> kPet("PadPetData");

class PadDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        PadHost::Reset();
        PadDataManager::DisposAll();
    }
    void TearDown() override { PadHost::Reset(); }
};

TEST_F(PadDataTest, DisposRenewsAllButTheTwoKeptObjects) {
    EXPECT_EQ(PadDataManager::FieldCount(), 66u);
    auto* pet = PadDataManager::Get<PetDataForTest>("PadPetData");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->PadName, "Pad_Pet");
    EXPECT_EQ(pet->PadMemu, "pet");
    pet->serverState = 7;
    PadData_base* tower = PadDataManager::Get("_BaBieTaData");
    PadData_base* lottery = PadDataManager::Get("_lotteryNormalData");
    PadDataManager::Dispos();
    auto* renewed = PadDataManager::Get<PetDataForTest>("PadPetData");
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(renewed->serverState, 0);
    EXPECT_EQ(PadDataManager::Get("_BaBieTaData"), tower);
    EXPECT_EQ(PadDataManager::Get("_lotteryNormalData"), lottery);
    // A new account keeps nothing.
    PadDataManager::DisposAll();
    EXPECT_NE(PadDataManager::Get("_BaBieTaData"), tower);
    EXPECT_NE(PadDataManager::Get("_lotteryNormalData"), lottery);
}

TEST_F(PadDataTest, AccountChangeRenewsEveryObjectAndTheRegistryStaysUsable) {
    // Mark the state of every field's object as the previous account's.
    for (const PadDataManager::FieldSpec& f : PadDataManager::Fields()) {
        PadData_base* d = PadDataManager::Get(f.field);
        ASSERT_NE(d, nullptr) << f.field;
        d->PadName = "previous account";
    }
    PadDataManager::DisposAll();
    for (const PadDataManager::FieldSpec& f : PadDataManager::Fields()) {
        PadData_base* d = PadDataManager::Get(f.field);
        ASSERT_NE(d, nullptr) << f.field;
        EXPECT_EQ(d->PadName, f.padName) << f.field;
    }
    // The next account's play works as the first one's: leaving the map keeps the two.
    PadData_base* tower = PadDataManager::Get("_BaBieTaData");
    tower->PadName = "this account";
    PadDataManager::Dispos();
    EXPECT_EQ(PadDataManager::Get("_BaBieTaData")->PadName, "this account");
}

// The message fuzzer's renewal between inputs: an object reached through Get since it was made
// is made anew, one not reached is left as it is, and the two Dispos keeps stay.
TEST_F(PadDataTest, DisposReachedRenewsOnlyTheObjectsReachedSinceTheyWereMade) {
    const int made = PetDataForTest::made;
    PadDataManager::DisposReached();  // nothing reached since the fixture made them all
    EXPECT_EQ(PetDataForTest::made, made);
    PadDataManager::Get<PetDataForTest>("PadPetData")->serverState = 7;
    PadDataManager::Get("_BaBieTaData")->PadName = "this account";
    PadDataManager::DisposReached();
    EXPECT_EQ(PetDataForTest::made, made + 1);
    EXPECT_EQ(PadDataManager::Get<PetDataForTest>("PadPetData")->serverState, 0);
    EXPECT_EQ(PadDataManager::Get("_BaBieTaData")->PadName, "this account");
    // Reached by the read just above: renewed by the next call, not by the one after it.
    PadDataManager::DisposReached();
    PadDataManager::DisposReached();
    EXPECT_EQ(PetDataForTest::made, made + 2);
}

TEST_F(PadDataTest, TabOpenRule) {
    static const std::vector<int> kTab{10, 1, 500};  // level, transfer level, mission id
    PadHost::GetSplitData = [](const std::string& pad, int index) -> const std::vector<int>* {
        return pad == "pad_pet" && index == 1 ? &kTab : nullptr;
    };
    struct Case {
        int level, zz, curMission, taskId;
        bool open;
    } cases[] = {
        {9, 1, 600, 600, false},   // level too low
        {10, 0, 600, 600, false},  // transfer level too low
        {10, 1, 501, 0, true},     // mission passed
        {10, 1, 500, 499, false},  // current mission equals the tab's: GameTaskID decides
        {10, 1, 500, 500, true},
    };
    PadData_base data("Pad_Pet", "pet");
    for (const Case& c : cases) {
        PadHost::Player = {c.level, c.zz, c.curMission, c.taskId};
        EXPECT_EQ(data.CheckToggleShow(1), c.open) << c.level << " " << c.zz << " " << c.curMission << " " << c.taskId;
    }
    EXPECT_TRUE(data.CheckToggleShow("Pad_Other", 0));
    PadData_base unnamed("", "");
    EXPECT_FALSE(unnamed.CheckToggleShow(0));
}

TEST_F(PadDataTest, BaseRedNeedsLevelFifteenAndAnOpenMenu) {
    auto* pet = PadDataManager::Get<PetDataForTest>("PadPetData");
    PadHost::Player.level = 14;
    EXPECT_FALSE(pet->CheckBaseSingleRed());
    PadHost::Player.level = 15;
    EXPECT_TRUE(pet->CheckBaseSingleRed());
    PadHost::CheckOpenCondition = [](const std::string&) { return PadHost::OpenCondition{20, -1}; };
    EXPECT_FALSE(pet->CheckBaseSingleRed());
}

}  // namespace
