// The transformation red dots: the single rules over bag, level and gold, the panel's snapshot and
// its tab questions, and the red-dot manager's walk with its be-stronger flags.
#include <cstdint>
#include <string>
#include <vector>

#include "TransformFixture.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongTrasnform.h"
#include "ui/PadHost.h"

namespace transformtest {
namespace {

// Checks the red-dot rules against data built from the fixture's small tables, moving one input at
// a time (bag, role level, gold, stored state) so that each refusal or success has a known cause.
// The single checks come first, then the snapshot CheckAllRedPoint fills in Red, then
// CheckSingleRed, which leaves its findings in the be-stronger flags. Two sources of item counts
// matter: the bag map answers the item-count service, while PutInBag fills the real main bag that
// the advance rule reads.
class TransformRedDots : public TransformFixture {
protected:
    void SetUp() override {
        TransformFixture::SetUp();
        Built();
    }
    // Storing a star, even 0, is what makes a transformation count as owned; after InitData alone
    // it is not.
    Pad_TransformData::TransData* Owned(int32_t id, int32_t star) {
        Pad_TransformData::TransData& t = Trans(id);
        t.SetStar(star);
        return &t;
    }
};

TEST_F(TransformRedDots, ActivationAndStarUpCountTheCostItemAndTheSubstitute) {
    Pad_TransformData& d = Data();
    bag[50001] = 1;
    EXPECT_FALSE(d.CheckCanAct(&Trans(5))) << "1 of 2";
    // The star 0 row also lists 50002,5, and the bag has none of it: the second pair does not hold
    // activation back.
    bag[50001] = 2;
    EXPECT_TRUE(d.CheckCanAct(&Trans(5)));
    EXPECT_FALSE(d.CheckUpStar(&Trans(5))) << "not owned";

    Pad_TransformData::TransData* five = Owned(5, 0);
    EXPECT_FALSE(d.CheckUpStar(five)) << "2 of 3";
    // 50009 is the substitute because constant 1421 names it. The star 1 row asks for 3 of 50001,
    // so 2 + 1 is just enough.
    bag[50009] = 1;
    EXPECT_TRUE(d.CheckUpStar(five)) << "2 plus 1 substitute";
    five->SetStar(2);
    // Ten copies rule out the cost as the reason: the rows for 5 end at star 2.
    bag[50001] = 10;
    EXPECT_FALSE(d.CheckUpStar(five)) << "at the highest star";
    EXPECT_FALSE(d.CheckCanAct(nullptr));
    EXPECT_FALSE(d.CheckUpStar(nullptr));
}

TEST_F(TransformRedDots, TalentsNeedPointsTheOpeningLevelAndTheSpentPoints) {
    Pad_TransformData& d = Data();
    Pad_TransformData::TransData* five = Owned(5, 0);
    five->SetTalentNum(1);
    // The first talent at 2 of 2, the second at 0 of 3 asking for 3 spent points.
    five->SkillData.Find(53)->SetMaxLvl(2);
    // With its maximum lowered to 2, talent 53 is full and cannot light the dot itself. That
    // leaves talent 54, whose limit of 3 is not met by the 2 points spent, although a point is
    // free.
    five->SetSkillLvl(53, 2);
    EXPECT_FALSE(d.CheckTalent(five));
    five->SkillData.Find(53)->SetMaxLvl(3);
    five->SetSkillLvl(53, 3);
    EXPECT_TRUE(d.CheckTalent(five)) << "3 of 3: 3 spent";
    five->SetTalentNum(0);
    EXPECT_FALSE(d.CheckTalent(five)) << "no points";
    five->SetTalentNum(1);
    role.level = 9;
    EXPECT_FALSE(d.CheckTalent(five)) << "below transform_talent_open_level";
}

TEST_F(TransformRedDots, AdvanceNeedsRoomTheLevelAndAnExperienceItem) {
    Pad_TransformData& d = Data();
    Pad_TransformData::TransData* five = Owned(5, 0);
    EXPECT_FALSE(d.CheckUpGrade(five)) << "no experience item";
    // Counted as owned (a currency or a signet of that id) but not in the bags: nothing to feed.
    bag[60002] = 5;
    EXPECT_FALSE(d.CheckUpGrade(five)) << "only the bags' copies count";
    PutInBag(60002, 1);
    EXPECT_TRUE(d.CheckUpGrade(five));
    // 100 is the whole COST_NUM of level 0. A full bar still counts here because a level 1 row
    // follows; at 200 on level 1, the last row, it no longer does.
    five->SetAdvanceExp(100);
    EXPECT_TRUE(d.CheckUpGrade(five)) << "full below the last row";
    five->SetAdvanceLvl(1);
    EXPECT_FALSE(d.CheckUpGrade(five)) << "level 1 feeds another item";
    PutInBag(60001, 1);
    role.level = 39;
    EXPECT_FALSE(d.CheckUpGrade(five)) << "level 40 needed";
    // All of level 1's conditions now hold: role level 40, a 60001 in the main bag, and experience
    // at 100 of 200.
    role.level = 40;
    EXPECT_TRUE(d.CheckUpGrade(five));
    five->SetAdvanceExp(200);
    EXPECT_FALSE(d.CheckUpGrade(five)) << "full at the last row";
}

TEST_F(TransformRedDots, OnlyTheFirstActiveSkillIsACandidate) {
    Pad_TransformData& d = Data();
    Pad_TransformData::TransData* five = Owned(5, 0);
    five->SetAdvanceLvl(1);
    bag[50001] = 1;
    // The upgrade is judged by the condition row of the next skill, 5102: advance level 1, 100
    // gold and one 50001. The list has one entry although transformation 5 has two active skills,
    // 51 and 52.
    EXPECT_EQ(d.CheckZdSkillBack(five), (std::vector<bool>{true}));
    EXPECT_TRUE(d.CheckZdSkill(five));
    role.gold = 99;
    EXPECT_FALSE(d.CheckZdSkill(five)) << "gold short of 100";
    role.gold = 100;
    five->SetAdvanceLvl(0);
    EXPECT_FALSE(d.CheckZdSkill(five)) << "advance level 1 needed";
    five->SetAdvanceLvl(1);
    // 5102 is the last row of base 51, so there is no next row to upgrade to, even with gold, item
    // and advance level in place.
    five->SetSkillData(51, 5102);
    EXPECT_EQ(d.CheckZdSkillBack(five), (std::vector<bool>{false})) << "at the top level";
    EXPECT_EQ(d.GetNextConfig(LoadConfigManager::TransformSkillContainer->dict.Get("5201")), nullptr)
        << "the next row is another base";
}

TEST_F(TransformRedDots, ThePanelsSnapshotAndItsTabs) {
    std::vector<bool> asked;
    // The replacement takes over the proficiency part of the pass: it records the flag it is asked
    // with and answers false, so no dot below comes from proficiency.
    Watch<bool, bool>("__Pad_TransformData__SetShulianduRed_Boolean_Boolean__Delegate", [&asked](const bool& need) {
        asked.push_back(need);
        return false;
    });
    Owned(5, 0);
    Owned(6, 0);
    PutInBag(60001, 1);  // transformation 5 can advance
    Data().CheckAllRedPoint();
    role.level = 45;
    Data().CheckAllRedPoint();
    EXPECT_EQ(asked, (std::vector<bool>{false, true})) << "levels 44 and 45";
    const TransformRed& red = Data().Red;
    // The keys follow the order of the table rows, with transformation 3 between 5 and 6.
    EXPECT_EQ(red.AllReds.Keys(), (std::vector<int32_t>{5, 3, 6}));
    EXPECT_TRUE(red.CanpGradeRed());
    // Both owned transformations sit at star 0 with an empty bag map, so neither can pay for star
    // 1. Advancing is possible all the same, because 60001 lies in the main bag.
    EXPECT_FALSE(red.CanUpStarRed());
    EXPECT_TRUE(red.AllReds.At(5).CanRed());
    EXPECT_FALSE(red.AllReds.At(6).CanRed());

    // A transformation not owned whose activation cost (item 7, count 0) is held: its cell, no tab.
    Data().CheckAllRedPoint();
    EXPECT_TRUE(Data().Red.AllReds.At(3).CanActive);
    EXPECT_TRUE(Data().Red.AllReds.At(3).CanRed());
    EXPECT_FALSE(Data().Red.CanUpStarRed());

    TransfromSimpleRed skills;
    skills.IsActive = true;
    // One upgradable skill is enough, wherever it stands in the list.
    skills.CanUpZdSkills = {false, true};
    EXPECT_TRUE(skills.CanRed());
    TransformRed talents;
    TransfromSimpleRed t;
    t.IsActive = true;
    t.CanUpTalent = true;
    talents.AllReds.Set(1, t);
    EXPECT_FALSE(talents.CanTalentRed(9)) << "below the opening level";
    EXPECT_TRUE(talents.CanTalentRed(10));
    EXPECT_TRUE(talents.AllReds.At(1).CanRed());
    // An opening level that is not a number is logged, not thrown: the pass goes on as unlimited.
    Store<T_base_general>("generalContainer", "KEY,VALUE\ntransform_talent_open_level,ten\n");
    // Level 9 was refused above while the opening level was 10; with the text unreadable the same
    // call lets it through.
    bool unlimited = false;
    EXPECT_NO_THROW(unlimited = talents.CanTalentRed(9));
    EXPECT_TRUE(unlimited);
}

TEST_F(TransformRedDots, TheWalkStopsAtTheFirstRedTransformation) {
    auto* roleData = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    ASSERT_NE(roleData, nullptr);
    Pad_TransformData& d = Data();
    EXPECT_TRUE(d.CheckSingleRed()) << "transformation 3's activation (item 7, count 0) is held";
    EXPECT_EQ(d._strong->Count(), 0u) << "no owned transformation visited";
    // Star 2 is the top for transformation 5, which rules out a star-up. The single point can go
    // to talent 53, whose limit is 0.
    Pad_TransformData::TransData* five = Owned(5, 2);
    five->SetTalentNum(1);  // red for talents only
    Owned(6, 0);
    bag[50003] = 1;  // transformation 6 could rise a star
    ASSERT_TRUE(d.CheckUpStar(&Trans(6)));
    EXPECT_TRUE(d.CheckSingleRed());
    EXPECT_TRUE(d._strong->Get(StrongEnum::TALENT_TRANSFROM));
    EXPECT_FALSE(d._strong->Get(StrongEnum::UPSTAR_TRANSFROM)) << "transformation 6 is not visited";
    // Three flags are stored for transformation 5 though only talents is due, so flags are kept
    // for a false result too.
    EXPECT_EQ(d._strong->Count(), 3u);
    EXPECT_EQ(roleData->StrongRed.Count(), 1u);
    // A second pass must not add another entry for the same sort index to the role data's list.
    d.CheckSingleRed();
    EXPECT_EQ(roleData->StrongRed.Count(), 1u) << "one entry per sort index";
}

TEST_F(TransformRedDots, TheBeStrongerEntryNamesAndOpensTheTabWithSomethingToDo) {
    std::vector<std::string> links;
    // Linkfun is shared by the whole process and the replacement refers to a local list, so the
    // saved function has to be put back before the test returns.
    auto saved = PadHost::Linkfun;
    PadHost::Linkfun = [&links](const std::string& link, PadConst::OpenUiType) { links.push_back(link); };
    StrongTrasnform entry;
    EXPECT_EQ(entry.GetSortIndex(), 3);
    entry.Add(StrongEnum::TALENT_TRANSFROM, true);
    EXPECT_EQ(entry.GetBtnName(), "StrongBtnName.3_0");
    entry.LinkFun();
    // The flags pile up on one entry, and each link shows which wins: advance takes over from
    // talents, and star-up then takes over from both.
    entry.Add(StrongEnum::UPGRADE_TRANSFROM, true);
    EXPECT_EQ(entry.GetBtnName(), "StrongBtnName.3");
    entry.LinkFun();
    entry.Add(StrongEnum::UPSTAR_TRANSFROM, true);
    entry.LinkFun();
    EXPECT_EQ(links, (std::vector<std::string>{"openui_transform", "openui_transform_1", "openui_transform_0"}));
    PadHost::Linkfun = saved;
}

}  // namespace
}  // namespace transformtest
