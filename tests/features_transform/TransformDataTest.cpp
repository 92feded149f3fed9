// The transformation data object over small tables: the table's order and rows, the split costs,
// the skills' kinds and levels, the login records, attributes and scores, the make-up skill and
// auto-play's quick transformation.
#include <cstdint>
#include <string>
#include <vector>

#include "TransformFixture.h"
#include "config/tables/extras/TransformData.h"
#include "config/tables/extras/TransformUpData.h"
#include "common/GameEvents.h"
#include "net/CServicesPlayer.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/BattleType.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/skill.pb.h"

namespace transformtest {
namespace {

using Rows = Pad_TransformData::SkillRows;

// Flattens rows to their SKILL_ID in list order, so one comparison checks both which rows came
// back and their sequence. Each pointer is dereferenced, so a list passed here must hold no null
// row.
std::vector<int32_t> Ids(const Rows& rows) {
    std::vector<int32_t> out;
    for (const T_base_transform_skill* r : rows) out.push_back(r->SKILL_ID);
    return out;
}

class TransformData : public TransformFixture {};

TEST_F(TransformData, SplitCostsGiveTheFirstGroupAndReadEveryPieceAsANumber) {
    Rows();
    const auto& split = *LoadConfigManager::TransformContainer->SplitData;
    const ConfigStringDataBase* first = split.GetSplitData(5, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->index, 0);
    EXPECT_EQ(first->data, (std::vector<int32_t>{50001, 2}));
    const auto* groups = split.SplitDic().Get(3, 0);
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->size(), 2u);
    // The zero keeps its place in the group: a two-piece group stays two entries long, and the
    // group holding just {0} below still counts as a group with index 1.
    EXPECT_EQ((*groups)[0].data, (std::vector<int32_t>{7, 0}));
    EXPECT_EQ((*groups)[1].data, (std::vector<int32_t>{0}));
    EXPECT_EQ((*groups)[1].index, 1);
    // An unknown second key on a known id and an unknown id both give null, not an empty group, so
    // callers have to test the pointer.
    EXPECT_EQ(split.GetSplitData(5, 7), nullptr);
    EXPECT_EQ(split.GetSplitData(99, 0), nullptr);
    // The same call on this container returns the whole list of groups, where the one above
    // returned a single group. Hence the size check and the index into the result.
    const auto* items = LoadConfigManager::TransformUpContainer->SplitData->GetSplitData(2, 0);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[1].data, (std::vector<int32_t>{60002, 50}));
}

TEST_F(TransformData, TransformationsKeepTheTablesOrderAndTheirRows) {
    Built();
    // The key order 5, 3, 6 is neither ascending nor descending, so a sorted container in its
    // place would fail here.
    EXPECT_EQ(Data().GetAllTransformData().Keys(), (std::vector<int32_t>{5, 3, 6}));
    Pad_TransformData::TransData& five = Trans(5);
    EXPECT_FALSE(five.IsActive());
    EXPECT_EQ(five.GetMaxStar(), 2);
    EXPECT_EQ(five.GetMaxAdvanceLvl(), 1);
    EXPECT_EQ(five.GetStarData(-1)->STAR_LEVEL, 0) << "not owned: the star-0 row";
    // Star 3 lies one above the maximum of 2 and falls back to the star-0 row; it is not clamped
    // to the highest row.
    EXPECT_EQ(five.GetStarData(3)->STAR_LEVEL, 0);
    EXPECT_EQ(five.GetStarData(2)->STAR_LEVEL, 2);
    EXPECT_EQ(five.GetIcon(true), "t5_1");
    EXPECT_EQ(five.GetIcon(false), "t5_0");
    EXPECT_EQ(five.GetProficiReward(), "a1");
    // Advance levels have no such fallback: level 2, one above the maximum of 1, gives null.
    EXPECT_EQ(five.GetAdvanceData(2), nullptr);

    // One star row and an advance group the table lacks.
    Pad_TransformData::TransData& three = Trans(3);
    EXPECT_EQ(three.GetMaxStar(), 0);
    EXPECT_EQ(three.GetProficiReward(), "b0");
    EXPECT_EQ(Data().GetMaxAdvance(3), -1);
    EXPECT_EQ(Data().GetAdvanceData(3, 0), nullptr);
    // With no advance rows the maximum is -1 and the advance counts as finished. Stars differ: the
    // maximum is 0, and it is not reached until SetStar(0) makes the transformation owned.
    EXPECT_TRUE(Data().IsMaxAdvance(3));
    EXPECT_FALSE(Data().IsMaxStar(3));
    three.SetStar(0);
    EXPECT_TRUE(Data().IsMaxStar(3)) << "owned at its only star";

    // Purchases: position n prices purchase n+1; none after the last.
    EXPECT_EQ(five.GetTalentBuyData()->BUY_NUM, 1);
    five.SetTalentBuyNum(1);
    EXPECT_EQ(five.GetTalentBuyData()->BUY_NUM, 2);
    five.SetTalentBuyNum(2);
    EXPECT_EQ(five.GetTalentBuyData(), nullptr);

    // A second login into the same object neither doubles the rows nor loses the state.
    five.SetStar(1);
    Data().InitData();
    // Trans(5) is looked up again instead of reusing the earlier reference, so these checks do not
    // depend on InitData keeping the same object alive.
    EXPECT_EQ(Trans(5).GetMaxStar(), 2);
    EXPECT_EQ(Trans(5).GetMaxAdvanceLvl(), 1);
    EXPECT_EQ(Trans(5).GetSkillMaxLvl(51), 2);
    // This is the star set just before the second InitData; the rows are read again without
    // resetting it.
    EXPECT_EQ(Trans(5).GetCurStar(), 1);
}

TEST_F(TransformData, AnIdTheTableLacksGetsTheFixedAnswers) {
    Built();
    Pad_TransformData& d = Data();
    EXPECT_EQ(d.GetTransData(42), nullptr);
    EXPECT_FALSE(d.CheckIsActive(42));
    EXPECT_FALSE(d.IsMaxStar(42));
    // Transformation 3 answered true with a maximum of -1, and id 42 has the same maximum but
    // answers false. The flag therefore tells an unknown id from one without advance rows, which
    // the number alone cannot.
    EXPECT_FALSE(d.IsMaxAdvance(42));
    // Star and advance queries answer -1 because 0 is a real star and a real advance level.
    for (int32_t v : {d.GetCurStar(42), d.GetMaxStar(42), d.GetMaxAdvance(42), d.GetCurAdvanceLvl(42), d.GetCurAdvanceExp(42)})
        EXPECT_EQ(v, -1);
    for (int32_t v : {d.GetProficiency(42), d.GetMaxSkillLvl(42, 51), d.GetCurSkillLvl(42, 51), d.GetTalentNum(42),
                      d.GetTalentBuyNum(42), d.GetFightValue(42)})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(d.GetStarData(42, 0), nullptr);
    EXPECT_EQ(d.GetTalentBuyData(42), nullptr);
    EXPECT_EQ(d.CalculateProperty(42), nullptr);
    // List queries give an empty list, so a caller can loop over the result without a null test.
    EXPECT_TRUE(d.GetZDSkillData(42).empty());
}

TEST_F(TransformData, SkillKindsComeFromTheFirstRowAndStartingLevelsFromTheLast) {
    Built();
    // Skills are keyed by the id without its last two digits: 3501 is under 35, and 5101 and 5102
    // share key 51 as levels of one skill.
    const Pad_TransformData::TransSkill* mixed = Trans(3).SkillData.Find(35);
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->Type, 2) << "the first row is a talent row";
    EXPECT_EQ(mixed->Lvl, 1) << "the last row is an active row";
    EXPECT_EQ(mixed->MaxLvl, 2);
    EXPECT_EQ(mixed->SkillID, 3501);

    Pad_TransformData::TransData& five = Trans(5);
    EXPECT_EQ(five.GetSkillLvl(51), 1);
    EXPECT_EQ(five.GetSkillMaxLvl(51), 2);
    EXPECT_EQ(five.GetSkillLvl(53), 0);
    EXPECT_EQ(five.GetSkillMaxLvl(54), 3);
    EXPECT_EQ(Ids(five.GetZDSkillData()), (std::vector<int32_t>{5101, 5201}));
    // Skill 53 is listed through row 5301 although its level is 0, so this list is not filtered by
    // learned level.
    EXPECT_EQ(Ids(five.GetTalentSkillData()), (std::vector<int32_t>{5301, 5401}));
}

TEST_F(TransformData, LoginRecordsAndTheSkillDataApplyToKnownTransformationsOnly) {
    Built();
    google::protobuf::RepeatedPtrField<Com::Message::transformMsg> stars;
    for (auto [id, star] : {std::pair{5, 1}, std::pair{77, 3}}) {
        auto* m = stars.Add();
        m->set_transformid(id);
        m->set_transformlevel(star);
    }
    google::protobuf::RepeatedPtrField<Com::Message::bianshenPointMsg> points;
    auto* p = points.Add();
    p->set_bianshenid(5);
    p->set_bianshenpoint(4);
    p->set_buynum(1);
    google::protobuf::RepeatedPtrField<Com::Message::bianshenAdvanceMsg> advances;
    auto* a = advances.Add();
    a->set_bianshenid(5);
    a->set_advancelevel(1);
    a->set_advanceexp(30);
    google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg> awards;
    auto* w = awards.Add();
    w->set_key(5);
    w->set_value(1);
    Pad_TransformData& d = Data();
    // Talent points go in before the star record, while 5 is still unowned, and must still be
    // there once the star arrives.
    d.UpdateTransformTalentData(points);
    d.UpdateTransformStarData(stars);
    d.UpdateTransformAdvanceData(advances);
    d.UpdateCurEquipTransformID(5);
    d.UpdateShulianState(awards);
    EXPECT_EQ(d.GetAllTransformData().size(), 3u) << "no entry for an id the table lacks";
    EXPECT_EQ(d.GetCurStar(5), 1);
    EXPECT_EQ(d.GetTalentNum(5), 4);
    EXPECT_EQ(d.GetTalentBuyNum(5), 1);
    EXPECT_EQ(d.GetCurAdvanceLvl(5), 1);
    EXPECT_EQ(d.GetCurAdvanceExp(5), 30);
    EXPECT_TRUE(Trans(5).GetProficiReceiveState());
    // Compares addresses: the call without an id returns the equipped transformation's own entry,
    // not a copy.
    EXPECT_EQ(d.GetTransData(), &Trans(5));

    // Passive entries and active entries alike, whatever the skill's kind.
    Com::Message::S_GET_SKILL_DATA skills;
    auto add = [](auto* e, int32_t id, int32_t level, int32_t bianshen) {
        e->set_skillid(id);
        e->set_level(level);
        e->set_bianshenid(bianshen);
    };
    add(skills.add_bdskillmsg(), 5102, 2, 5);
    // Level 9 makes a wrong match visible: if this entry were applied after the active one, skill
    // 53 would end at 9 and not at the expected 2.
    add(skills.add_bdskillmsg(), 5302, 9, 0);   // no transformation named
    add(skills.add_zdskillmsg(), 5302, 2, 5);
    add(skills.add_zdskillmsg(), 9999, 1, 5);   // no skill row
    // Applying this to transformation 5 by mistake could put skill 51 back from 5102 at level 2 to
    // 5101 at level 1.
    add(skills.add_zdskillmsg(), 5101, 1, 77);  // a transformation the table lacks
    d.HandleBianshenSkill(skills);
    EXPECT_EQ(Trans(5).SkillData.At(51).SkillID, 5102);
    EXPECT_EQ(Trans(5).GetSkillLvl(51), 2);
    EXPECT_EQ(Trans(5).SkillData.At(53).SkillID, 5302);
    EXPECT_EQ(Trans(5).GetSkillLvl(53), 2);
    // Still four skills: the id without a row, 9999, must not create an entry of its own.
    EXPECT_EQ(Trans(5).SkillData.size(), 4u);
}

TEST_F(TransformData, AttributesCountTheCurrentStarAndAdvanceRowsOnly) {
    Built();
    Pad_TransformData::TransData& five = Trans(5);
    using Map = std::vector<std::pair<int32_t, int32_t>>;
    // Copies the map into a plain list of pairs, so the comparison covers key order as well as
    // values.
    auto pairs = [](const Pad_TransformData::PropertyMap& m) {
        Map out;
        for (const auto& [k, v] : m) out.push_back({k, v});
        return out;
    };
    EXPECT_EQ(pairs(five.CalculateProperty()), (Map{{1, 105}, {2, 10}})) << "not owned: star 0 and advance 0";
    EXPECT_EQ(five.CalculateSkillProperty(), 15) << "not owned: the active skills at any level";
    five.SetStar(1);
    five.SetAdvanceLvl(1);
    EXPECT_EQ(pairs(five.CalculateProperty()), (Map{{1, 207}, {2, 20}})) << "the piece without ',' adds nothing";
    five.SetSkillLvl(52, 0);
    five.SetSkillLvl(53, 1);
    // Skill 51 gives 10 and talent 53 gives 7. Skill 52, which made up the other 5 of the earlier
    // 15, drops out at level 0.
    EXPECT_EQ(five.CalculateSkillProperty(), 10 + 7) << "owned: the skills above level 0";
    // The arguments are attribute keys, as in the pairs above, not transformation ids.
    EXPECT_TRUE(Data().CalculateAllProperty().ContainsKey(1));
    EXPECT_FALSE(Data().CalculateAllProperty().ContainsKey(3)) << "transformation 3 is not owned";
    EXPECT_EQ(Data().GetFightValue(), Data().GetFightValue(5) + Data().GetFightValue(3) + Data().GetFightValue(6));
}

TEST_F(TransformData, TheMakeUpSkillComesFromTheIndexedRow) {
    Built();
    Pad_TransformData& d = Data();
    EXPECT_EQ(d.GetCurTransformMakeUpSkillID(), -1) << "nothing equipped";
    EXPECT_EQ(d.GetSkillIdByTransformId(5), 802) << "the index keeps the last row";
    EXPECT_EQ(d.GetSkillIdByTransformId(0), -1);
    EXPECT_EQ(d.GetSkillIdByTransformId(99), -1);
    // The two directions disagree when a transformation has several rows: 801 leads to 5, but 5
    // leads to 802, so a round trip need not return the starting skill.
    EXPECT_EQ(d.GetTransformIdBySkillId(801), 5) << "the first row in file order";
    EXPECT_EQ(d.GetTransformIdBySkillId(0), -1);
    EXPECT_EQ(d.GetTransformIdBySkillId(12345), -1);
    d.UpdateCurEquipTransformID(5);
    EXPECT_EQ(d.GetCurTransformMakeUpSkillID(), 802);
    EXPECT_EQ(Ids(d.GetCurEquipTransformSkill()), (std::vector<int32_t>{5101, 5201}));
}

TEST_F(TransformData, QuickTransformationNeedsAngerVipTheBigMapAndAnAllowedMap) {
    // The constant row has to be stored before InitData, which reads the forbidden maps from it.
    Rows();
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n115,\"201,202\"\n");
    Data().InitData();
    EXPECT_EQ(Data()._cantTransMap, (std::vector<int32_t>{201, 202}));
    int32_t map = 1;
    auto savedMap = CServicesPlayer::CurrentMapId;
    // The callback refers to the local map variable, so the saved one must be put back before this
    // test returns.
    CServicesPlayer::CurrentMapId = [&map] { return map; };
    Data().UpdateCurEquipTransformID(5);
    // The first case passes and each later one changes a single value, so a failure names its
    // condition: anger 4499 against 4500, vip 4 against 5, battle type 2, or map 201 from the
    // forbidden list.
    struct Case {
        int32_t anger, vip, battle, map;
        bool quick;
    } cases[] = {{4500, 5, 1, 1, true},  {4499, 5, 1, 1, false}, {4500, 4, 1, 1, false},
                 {4500, 5, 2, 1, false}, {4500, 5, 1, 201, false}};
    for (const Case& c : cases) {
        role.Anger = c.anger;
        role.viplvl = c.vip;
        role.PlayerBattleType = c.battle;
        map = c.map;
        EXPECT_EQ(Data().CanQuickTransform(), c.quick) << c.anger << " vip " << c.vip << " map " << c.map;
    }
    // The role keeps the last case's anger, vip and battle type, which all pass. With the map
    // allowed again, the equipped id is the one remaining reason to refuse.
    map = 1;
    Data().UpdateCurEquipTransformID(42);
    EXPECT_FALSE(Data().CanQuickTransform()) << "an equipped id the table lacks";
    CServicesPlayer::CurrentMapId = savedMap;

    // An empty row forbids map 0.
    PadDataManager::DisposAll();
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n115,\n");
    Data().InitData();
    EXPECT_EQ(Data()._cantTransMap, (std::vector<int32_t>{0}));
}

TEST_F(TransformData, AutoPlayTransformsWithTheSettingOnAndAMakeUpSkill) {
    Built();
    auto savedMap = CServicesPlayer::CurrentMapId;
    CServicesPlayer::CurrentMapId = [] { return 1; };
    role.Anger = 4500;
    role.viplvl = 5;
    role.PlayerBattleType = int32_t(BattleType::BATTLE_TYPE_BIG_MAP);
    std::vector<int> used;
    // Kept in a named variable because the same callback is needed again to unregister it. It
    // writes to the local list, so it must not stay registered after the test.
    GameCallBack<int> onUse([&used](int id) { used.push_back(id); });
    GameEvents::AddGameEvent(eGameEventTypes::MainPlayerUseMakeupSkill, onUse);
    Pad_SystemSetData& settings = Pad_SystemSetData::Instance();
    // The settings object is shared beyond this test, so its flag is saved here and restored at
    // the end.
    const bool savedAuto = settings.AutoTransform;

    Data().UpdateCurEquipTransformID(5);
    settings.AutoTransform = false;
    Data().CheckTransform();
    EXPECT_TRUE(used.empty()) << "the setting is off";
    settings.AutoTransform = true;
    Data().CheckTransform();
    EXPECT_EQ(used, std::vector<int>{802});
    Data().UpdateCurEquipTransformID(3);  // its indexed row has no make-up skill
    Data().CheckTransform();
    // Anger, vip, map and setting still pass, so the missing make-up skill alone stops a second
    // event; the count stays at the one from transformation 5.
    EXPECT_EQ(used.size(), 1u);

    GameEvents::RemoveGameEvent(eGameEventTypes::MainPlayerUseMakeupSkill, onUse);
    settings.AutoTransform = savedAuto;
    CServicesPlayer::CurrentMapId = savedMap;
}

}  // namespace
}  // namespace transformtest
