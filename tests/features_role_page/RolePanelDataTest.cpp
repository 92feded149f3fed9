// The role panel data: the automatic allocation by the table's rows, the stored switch, the
// attribute lists the pages get, the advancement steps and their unlocking, the be-stronger
// limits and the detail table; a missing key ends the operation with a logged error.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RolePageFixture.h"
#include "config/tables/T_base_add_att_point.h"
#include "config/tables/T_base_character_class.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "engine/Log.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "features/role/RoleLinks.h"
#include "features/task/MissionData.h"
#include "protocol/proto/task.pb.h"
#include "ui/PadData_base.h"
#include "ui/PadHost.h"
#include "items/BagItem.h"
#include "ui/tips/TipServices.h"
#include "ui/FeaturePadCalls.h"

namespace {

using rolepage::RolePageFixture;
using Atts = std::vector<std::pair<int32_t, float>>;

Atts Entries(const Pad_RoleInfoData::AttMap& m) {
    Atts out;
    for (const auto& [k, v] : m) out.emplace_back(k, v);
    return out;
}

// Stands in for the bag panel: keeps the lists the data hands it.
class CaptureBag : public PadBase, public BagRolePageCalls {
public:
    void SetBaseAtt(bool isAddPage, const AttMap& atts) override { base.emplace_back(isAddPage, Entries(atts)); }
    void SetSecondAtt(bool isAddPage, const AttMap& atts) override { second.emplace_back(isAddPage, Entries(atts)); }
    void RefreshAddPoint() override {}
    void RefreshPointAtt() override {}
    void RefreshWhenLevelUp() override {}
    std::vector<std::pair<bool, Atts>> base, second;
};

class RolePanelData : public RolePageFixture {
protected:
    // Allocation rows of career 1 at transfer level 0: (POINT, LD, SF, TZ).
    void Allocation(std::vector<std::array<int32_t, 4>> rows) {
        std::vector<scene_test::Values> v;
        int32_t id = 1;
        for (auto [point, ld, sf, tz] : rows)
            v.push_back({{"ID", id++}, {"POINT", point}, {"LD", ld}, {"SF", sf}, {"TZ", tz}, {"CAREER", 1}, {"ZZ_LEVEL", 0}});
        // Another career's row and another transfer level's row are not the role's.
        v.push_back({{"ID", 90}, {"POINT", 1}, {"LD", 9}, {"CAREER", 2}, {"ZZ_LEVEL", 0}});
        v.push_back({{"ID", 91}, {"POINT", 1}, {"LD", 9}, {"CAREER", 1}, {"ZZ_LEVEL", 1}});
        scene_test::Store("AddAttPointContainer", T_base_add_att_point::Desc(), v);
    }
    // Rows 1 to 5 of the Part's example: row 5 is (strength 3, constitution 2), row 2
    // (strength 1, agility 1).
    void FiveRows() { Allocation({{1, 1, 0, 0}, {2, 1, 1, 0}, {3, 2, 0, 1}, {4, 2, 1, 1}, {5, 3, 0, 2}}); }
    Pad_RoleInfoData& Data() { return Pad_RoleInfoData::Instance(); }
};

TEST_F(RolePanelData, AllocationSpendsFullRowsThenTheRemainderRow) {
    FiveRows();
    const struct {
        int32_t left;
        Atts want;
    } cases[] = {
        {0, {}},
        {-4, {}},
        {3, {{62, 2}, {61, 1}}},                   // fewer than the rows: that row alone
        {5, {{62, 3}, {61, 2}}},                   // n: exactly row n
        {10, {{62, 6}, {61, 4}}},                  // a remainder of 0 adds nothing more
        {11, {{62, 7}, {61, 4}}},                  // 2n + 1: twice row n and row 1
        {12, {{62, 7}, {61, 4}, {63, 1}}},         // agility only in the remainder: appended
    };
    for (const auto& c : cases) {
        const std::optional<Pad_RoleInfoData::AttMap> got = Data().AutoAddAttPoint(c.left);
        ASSERT_TRUE(got) << c.left;
        EXPECT_EQ(Entries(*got), c.want) << c.left;
    }
}

TEST_F(RolePanelData, AMissingRowAbandonsTheAllocationAndNothingIsSent) {
    // Rows 1, 2 and 4: three rows, so 3 points need row 3.
    Allocation({{1, 1, 0, 0}, {2, 1, 1, 0}, {4, 2, 1, 1}});
    role.AttributePoint = 3;
    engine::LogCapture cap;
    EXPECT_FALSE(Data().AutoAddAttPoint(3));
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "no row for 3 points"));
    EXPECT_EQ(Data().AutoAddData.size(), 3u) << "what was built stays";
    Data().AutoAddPointWhenEqualCondition();
    EXPECT_TRUE(points.empty());
    // Two points are still allocated from row 2.
    ASSERT_TRUE(Data().AutoAddAttPoint(2));
}

TEST_F(RolePanelData, AutomaticAllocationSendsTheUnassignedPointsWhenSwitchedOn) {
    FiveRows();
    role.AttributePoint = 12;
    role.AttributePointConf = {{62, 0}};
    Data().AutoAddPointWhenEqualCondition();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].funtp(), 2);
    EXPECT_FALSE(points[0].attributetype());
    ASSERT_EQ(points[0].msglist_size(), 3);
    EXPECT_EQ(points[0].msglist(0).key(), 62);
    EXPECT_EQ(points[0].msglist(0).value(), 7);
    EXPECT_EQ(points[0].msglist(2).key(), 63);
    // Switched off: nothing goes out.
    Data().SetAutoAddPointTog(false);
    Data().AutoAddPointWhenEqualCondition();
    EXPECT_EQ(points.size(), 1u);
}

TEST_F(RolePanelData, TheSwitchReadsTheStoredTextOfTheRole) {
    const std::string key = "AutoAddPointPrefab77";
    const struct {
        const char* stored;
        bool want;
    } cases[] = {{nullptr, true}, {"False", false}, {"yes", false}, {"True", true}};
    for (const auto& c : cases) {
        PadDataManager::DisposAll();
        engine::Settings::DeleteKey(key);
        if (c.stored) engine::Settings::SetString(key, c.stored);
        EXPECT_EQ(Data().GetAutoAddPoinTog(), c.want) << (c.stored ? c.stored : "none");
    }
    // Storing leaves the cache until the next read.
    Data().SetAutoAddPointTog(false);
    EXPECT_TRUE(Data().AutoAddAttTog);
    EXPECT_EQ(engine::Settings::GetString(key), "False");
    EXPECT_FALSE(Data().GetAutoAddPoinTog());
}

TEST_F(RolePanelData, SecondListBeginsWithTheRedNameAndHidesAttributesAboveTheLevel) {
    Properties({1, 3, 106, 62, 63}, {{106, 60}});
    role.RedNameValue = 5;
    role.Max_HP = 900;
    role.ATK = 80;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Pad_Bag", ui->UIParent);
    engine::Ref<CaptureBag> bag = go->AddComponent<CaptureBag>();
    ui->pad_Bag = bag;
    Data().GetAtt(false, true);
    Data().GetAtt(true, false);
    ASSERT_EQ(bag->second.size(), 1u);
    EXPECT_TRUE(bag->second[0].first);
    EXPECT_EQ(bag->second[0].second, (Atts{{254, 5}, {1, 900}, {3, 80}}));
    ASSERT_EQ(bag->base.size(), 1u);
    EXPECT_FALSE(bag->base[0].first);
    // The base attributes in their list's order (strength before agility); values the record
    // has no field for read 0.
    EXPECT_EQ(bag->base[0].second, (Atts{{62, 0}, {63, 0}}));
    role.level = 60;
    Data().GetAtt(false, false);
    EXPECT_EQ(bag->second.back().second.back().first, 106);
}

TEST_F(RolePanelData, StepsUnlockByTheirClassLevelOneCondition) {
    scene_test::Store("CharacterContainer", T_base_character_class::Desc(),
                      {{{"UPLEVEL", 1}, {"CLASS_LEVEL", 1}, {"LIMIT_LEVEL", ""}, {"PRO", "3,120;4,60"}},
                       {{"UPLEVEL", 1}, {"CLASS_LEVEL", 2}, {"PRO", "3,240;4,120"}},
                       {{"UPLEVEL", 2}, {"CLASS_LEVEL", 1}, {"LIMIT_LEVEL", "1,1"}},
                       {{"UPLEVEL", 3}, {"CLASS_LEVEL", 1}, {"LIMIT_LEVEL", "2,3"}}});
    Properties({3, 4});
    Pad_RoleInfoData& d = Data();
    d.UpdateStepsData({});
    ASSERT_TRUE(d.myStepData);
    ASSERT_EQ(d.myStepData->size(), 3u);
    EXPECT_FALSE(d.myStepData->at(1).isClockStep) << "an empty condition unlocks at once";
    EXPECT_TRUE(d.myStepData->at(2).isClockStep);
    EXPECT_TRUE(d.myStepData->at(3).isClockStep);
    EXPECT_TRUE(d.isActiveToStep(1));
    d.UpdateStepsData({{1, 1, 0, true}, {2, 2, 0, true}});
    EXPECT_FALSE(d.myStepData->at(2).isClockStep);
    EXPECT_TRUE(d.myStepData->at(3).isClockStep) << "step 2 is below level 3";
    d.UpdateStepsData({{2, 3, 0, true}});
    EXPECT_FALSE(d.myStepData->at(3).isClockStep);
    d.UpdateStepsData({{1, 0, 0, false}});
    EXPECT_FALSE(d.myStepData->at(3).isClockStep) << "a step never locks again";
    // Step 1 at level 1 reads its row and its next level's values.
    d.UpdateStepsData({{1, 1, 0, false}});
    d.GetAdvancedData(1);
    EXPECT_EQ(d.LastStep.labels, (std::vector<std::string>{"P3", "P4"}));
    EXPECT_EQ(d.LastStep.values, (std::vector<std::string>{"120", "60"}));
    EXPECT_EQ(d.LastStep.nextValues, (std::vector<std::string>{"240", "120"}));
}

TEST_F(RolePanelData, TheStepUpGoalCountsWornEquipmentMeetingAnOpenStep) {
    scene_test::Store("CharacterContainer", T_base_character_class::Desc(),
                      {{{"UPLEVEL", 1}, {"CLASS_LEVEL", 1}, {"SUBTYPE", "100,200,300"}, {"EQU_LEVEL", 10},
                        {"EQU_QUALITAT", 2}}});
    // Worn: a sub-type 100 item that meets both, a 200 item of too low a quality.
    T_base_item good, poor;
    good.SUB_TYPE = 100;
    good.LEVEL = 12;
    good.QUALITY = 2;
    poor.SUB_TYPE = 200;
    poor.LEVEL = 30;
    poor.QUALITY = 1;
    BagItemPtr a = BagItem::Create(BagItemType::Generic, 1);
    BagItemPtr b = BagItem::Create(BagItemType::Generic, 2);
    a->ItemConfig = &good;
    b->ItemConfig = &poor;
    TipServices::Get().wornEquipment = [a, b] { return std::vector<BagItemPtr>{b, a}; };
    EXPECT_EQ(MissionLinks::StepUpEquipCount, nullptr) << "set by the role's installer only";
    InstallRoleLinks();
    EXPECT_EQ(MissionLinks::StepUpEquipCount(1), 0) << "no steps read yet";
    Data().UpdateStepsData({});
    EXPECT_EQ(Data().GetEquipByPos(200), b);
    EXPECT_EQ(Data().GetEquipByPos(300), nullptr);
    EXPECT_EQ(MissionLinks::StepUpEquipCount(1), 1);
    EXPECT_EQ(MissionLinks::StepUpEquipCount(2), 0);
    Data().GetAdvancedData(1);
    ASSERT_EQ(Data().LastStep.equips.size(), 3u);
    EXPECT_TRUE(Data().LastStep.equips[1].levelMet);
    EXPECT_FALSE(Data().LastStep.equips[1].qualityMet);
    EXPECT_FALSE(Data().LastStep.equips[2].worn);
    Data().UpdateStepsData({{1, 1, 0, false}});
    EXPECT_EQ(MissionLinks::StepUpEquipCount(1), 0) << "a levelled step counts nothing";
    MissionLinks::StepUpEquipCount = nullptr;
    TipServices::Get().wornEquipment = nullptr;
    BagItemEntity::Release(a);
    BagItemEntity::Release(b);
}

TEST_F(RolePanelData, AStepWithoutClassLevelOneEndsTheUnlockingLogged) {
    scene_test::Store("CharacterContainer", T_base_character_class::Desc(),
                      {{{"UPLEVEL", 1}, {"CLASS_LEVEL", 1}}, {{"UPLEVEL", 2}, {"CLASS_LEVEL", 2}},
                       {{"UPLEVEL", 3}, {"CLASS_LEVEL", 1}}});
    engine::LogCapture cap;
    Data().UpdateStepsData({{7, 1, 0, false}});
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "no step 7"));
    Data().SetClockState();
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "step 2 has no class level 1"));
    EXPECT_FALSE(Data().myStepData->at(1).isClockStep) << "the step before it unlocked";
    EXPECT_TRUE(Data().myStepData->at(3).isClockStep) << "the steps after it wait";
}

TEST_F(RolePanelData, BeStrongerLimitsComeFromConstant87) {
    EXPECT_TRUE(Data().CheckStrongLimit("3")) << "without 87 every entry may show";
    PadDataManager::DisposAll();
    scene_test::Store("CommonConstantExtContainer", T_base_common_constant_ext::Desc(),
                      {{{"KEY", 87}, {"VALUE", "1,5"}}});
    EXPECT_TRUE(Data().CheckStrongLimit("1"));
    EXPECT_TRUE(Data().CheckStrongLimit("5"));
    EXPECT_FALSE(Data().CheckStrongLimit("3"));
    EXPECT_FALSE(Data().CheckStrongLimit(" 5"));
    // An empty text still makes a list, of one empty id: every entry is held back.
    PadDataManager::DisposAll();
    scene_test::Store("CommonConstantExtContainer", T_base_common_constant_ext::Desc(), {{{"KEY", 87}, {"VALUE", ""}}});
    EXPECT_EQ(Data().BeStrongLimit(), std::vector<std::string>{""});
    EXPECT_FALSE(Data().CheckStrongLimit("3"));
}

TEST_F(RolePanelData, RedDotsAndTheDetailTable) {
    Data().removeRed(4);
    EXPECT_TRUE(Data().RedList.empty()) << "removing a missing step adds nothing";
    Data().addRed(4);
    Data().removeRed(4);
    EXPECT_EQ(Data().RedList.at(4), 0);

    role.Max_HP = 900;
    role.exatk = 125;
    role.CAREER = 2;
    Properties({1, 3, 4, 7, 8, 5, 6, 12, 14, 13, 15, 68, 67, 69, 71, 23});
    engine::LogCapture cap;
    Data().GetDetailProperty();
    const auto& g1 = Data().DetailGroups[0];
    ASSERT_EQ(g1.labels.size(), 16u);
    EXPECT_EQ(g1.labels[0], "P1:");
    EXPECT_EQ(g1.values[0], "900");
    EXPECT_EQ(g1.labels[1], "");
    EXPECT_EQ(g1.values[8], "12.5%");
    EXPECT_EQ(g1.labels[12], "P68:") << "the knife's element attack";
    // Group 2 stops at property 25, which has no row; what was built stays.
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "no fighter property 25"));
    EXPECT_EQ(Data().DetailGroups[1].labels.size(), 2u);
    EXPECT_TRUE(Data().DetailGroups[2].labels.empty());
}

// A tab waiting on the current mission opens once the task data has reached it; the role
// record's task id is only the login snapshot and goes stale after a hand-in.
TEST_F(RolePanelData, TabTestsReadTheTaskReachedByTheLatestHandIn) {
    InstallRoleLinks();
    const std::vector<int> row{0, 0, 300};
    std::vector<std::string> asked;
    PadHost::GetSplitData = [&](const std::string& pad, int) -> const std::vector<int>* {
        asked.push_back(pad);
        return &row;
    };
    role.cur_mission_id = 300;
    role.GameTaskID = 299;
    PadData_base data("Pad_Bag", "");
    Com::Message::S_SUBMIT_TASK m;
    m.set_submittaskid(10), m.set_submittasktype(1), m.set_unacceptabletask(300);
    MissionData::Instance().GetSubmitTask(m);
    EXPECT_TRUE(data.CheckToggleShow(0)) << "the hand-in reached task 300";
    EXPECT_EQ(asked, std::vector<std::string>{"pad_bag"});
    role.GameTaskID = 300;
    m.set_unacceptabletask(299);
    MissionData::Instance().GetSubmitTask(m);
    EXPECT_FALSE(data.CheckToggleShow(0)) << "the task data, not the login snapshot, decides";
    PadHost::GetSplitData = nullptr;
}

}  // namespace

// The derived reward lists are built for the main player's camp: after a camp choice a
// skill book of that camp is listed, one of the other camp is not.
TEST_F(RolePanelData, DerivedListsFollowTheRolesCamp) {
    LoadConfigManager::ResetTables();
    scene_test::Store("ItemContainer", T_base_item::Desc(),
                      {{{"ITEM_ID", 4001}, {"SUB_TYPE", 11001}, {"CAMP", 1}},
                       {{"ITEM_ID", 4002}, {"SUB_TYPE", 11001}, {"CAMP", 0}},
                       {{"ITEM_ID", 4003}, {"SUB_TYPE", 11001}, {"CAMP", 2}}});
    role.camp = 1;
    InstallRoleLinks();
    const auto& books = LoadConfigManager::skilllBookList();
    std::vector<int32_t> ids;
    for (const T_base_item* r : books) ids.push_back(int32_t(r->ITEM_ID));
    EXPECT_EQ(ids, (std::vector<int32_t>{4001, 4003}));
    MissionLinks::StepUpEquipCount = nullptr;
    LoadConfigManager::ResetTables();
    LoadConfigManager::currentPlayer = nullptr;
}
