// The skill data object: display lists, learned state, upgrades, slots, talents, red dots and
// the record rules.
#include <gtest/gtest.h>

#include "../config_tables/TableFixture.h"
#include "SkillsFixture.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "engine/Log.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/stronger/BeStrongRed.h"
#include "protocol/proto/skill_records.pb.h"

using skills_test::Row;
using skills_test::SkillsTest;

namespace {

// Returns the address of the list's own shared pointer, or null when the base skill is not listed.
// The result is good only until the list is rebuilt or changed, and callers here dereference it
// unchecked, so a missing entry crashes the test.
const std::shared_ptr<AllSkillInfo>* Entry(const NewSkillsData::ShowList& list, int32_t base) {
    for (const auto& e : list)
        if (e->Skinfo->BaseSkillId == base) return &e;
    return nullptr;
}

}  // namespace

TEST_F(SkillsTest, EachBaseSkillShowsOnceAtItsLearnedLevelOrAsTheOfferToLearnIt) {
    // Row values run: id, base id, level, type, show type, study level. Talent tests add talent
    // type, prerequisite row and points asked.
    auto l1 = Add({1001, 1001, 1, 1, 1, 10});
    Add({1002, 1001, 2, 1, 1, 10});
    Add({1003, 1001, 3, 1, 1, 20});
    auto offer = Add({1101, 1101, 1, 1, 1, 5});
    offer->AcitveCostMoney = 77;
    offer->CostMoney = 500;
    Add({1102, 1101, 2, 1});
    Add({1, 2, 1, 0});  // never listed
    // Only level 3 is reported as learned. Levels 1 and 2 of the same base skill must not produce
    // entries of their own, so two base skills give exactly two entries.
    Com::Message::S_GET_SKILL_DATA msg;
    auto* z = msg.add_zdskillmsg();
    z->set_skillid(1003);
    z->set_level(3);
    data->RecvSkillMsg(msg);

    const auto* list = data->ShowSkillInfo.Find(1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(data->ShowSkillInfo.size(), 1u);
    const auto& learned = *Entry(*list, 1001);
    EXPECT_EQ(learned->Skinfo->SkId, 1003u);
    EXPECT_NE(learned->Skinfo.get(), data->GetSkill(1003)) << "a copy until an upgrade reply";
    // Nothing of base 1101 is learned, so its first row is shown as an offer: level 0, with
    // AcitveCostMoney (77) standing in the cost field in place of the upgrade cost (500). The
    // entry holds a copy, which is why those changes do not reach the catalogue.
    const auto& toLearn = *Entry(*list, 1101);
    EXPECT_EQ(toLearn->Skinfo->SkId, 1101u);
    EXPECT_EQ(toLearn->Skinfo->SkLvl, 0u);
    EXPECT_EQ(toLearn->Skinfo->CostMoney, 77);
    EXPECT_EQ(data->GetSkill(1101)->CostMoney, 500) << "the catalogue row keeps its costs";
    EXPECT_EQ(data->GetSkill(1101)->SkLvl, 1u);
    (void)l1;
}

TEST_F(SkillsTest, ListsSortByFirstRowStudyLevelThenBaseId) {
    Add({300, 300, 1, 1, 1, 10});
    Add({900, 900, 1, 1, 1, 5});
    data->SetShowSkill();
    const auto& list = *data->ShowSkillInfo.Find(1);
    ASSERT_EQ(list.size(), 2u);
    // The sort key is study level times 1000000 plus base id: 5 * 1000000 + 900 = 5000900 and 10 *
    // 1000000 + 300 = 10000300. Study level therefore outweighs the base id, and 900 comes before
    // 300.
    EXPECT_EQ(list[0]->Sotrindex, 5000900);
    EXPECT_EQ(list[1]->Sotrindex, 10000300);
}

TEST_F(SkillsTest, ALearnedSpecialRowShowsAsPassive) {
    auto bd = Add({500, 500, 1, 3, SkillConst::BD_SKILL_TYPE});
    // Row 500 names row 600 as its special row. 600 is stored with the FZ show type, yet with both
    // learned its display entry must report the BD type.
    bd->SpFzSkId = 600;
    Add({600, 600, 1, 1, SkillConst::FZ_SKILL_TYPE});
    Com::Message::S_GET_SKILL_DATA msg;
    // The reply carries each kind of skill in its own list, so the second number only picks which
    // list the id goes into.
    for (auto [id, kind] : {std::pair{500, 2}, std::pair{600, 3}}) {
        if (kind == 2) {
            auto* r = msg.add_bdskillmsg();
            r->set_skillid(id);
            r->set_level(1);
        } else {
            auto* r = msg.add_fzskillmsg();
            r->set_skillid(id);
            r->set_level(1);
        }
    }
    data->RecvSkillMsg(msg);
    EXPECT_EQ((*Entry(*data->ShowSkillInfo.Find(1), 600))->Skinfo->ShowSkillType, SkillConst::BD_SKILL_TYPE);
}

TEST_F(SkillsTest, SkillIsLearnCountsHigherLevelsOfTheBaseSkill) {
    Add({2001, 2000, 1, 1});
    Add({2002, 2000, 2, 1});
    Add({2003, 2000, 3, 1});
    struct Case {
        std::vector<int32_t> learned;
        uint32_t ask;
        bool want;
    };
    // A learned row counts for a lower or equal level of the same base skill: having 2003 (level
    // 3) answers yes for 2002, having 2001 answers no. 4242 has no catalogue row, so it has no
    // base skill to compare by.
    const Case cases[] = {{{2003}, 2002, true}, {{2001}, 2002, false}, {{2002}, 2002, true}, {{2003}, 4242, false}};
    for (const Case& c : cases) {
        data->AllLearnSkillsDic.Clear();
        for (int32_t id : c.learned) data->AllLearnSkillsDic.Set(id, data->GetSkillPtr(id));
        int32_t base = -1;
        EXPECT_EQ(data->SkillIsLearn(c.ask, base), c.want) << c.ask;
        // The out value is written on both outcomes. On a no it becomes 0, even for 2002, whose
        // base skill is known, so it means something only when the call returns true.
        EXPECT_EQ(base, c.want ? 2000 : 0);
    }
}

TEST_F(SkillsTest, AFullReplyNeverUnlearnsAndLevelZeroLearnsNothing) {
    Add({1001, 1001, 1, 1});
    Add({1101, 1101, 1, 1});
    Com::Message::S_GET_SKILL_DATA first;
    auto* a = first.add_zdskillmsg();
    a->set_skillid(1001);
    a->set_level(1);
    auto* b = first.add_zdskillmsg();
    b->set_skillid(1101);
    // Level 0 marks a skill the role has but has not learned, so it must not enter the learned
    // set.
    b->set_level(0);
    auto* outside = first.add_zdskillmsg();
    // No catalogue row has this id. The record is skipped and the others in the same reply still
    // count.
    outside->set_skillid(7777);
    outside->set_level(1);
    data->RecvSkillMsg(first);
    EXPECT_TRUE(data->AllLearnSkillsDic.ContainsKey(1001));
    EXPECT_FALSE(data->AllLearnSkillsDic.ContainsKey(1101));
    EXPECT_FALSE(data->AllLearnSkillsDic.ContainsKey(7777));
    // Replies are merged into the learned set. An empty one removes nothing, so 1001 stays.
    data->RecvSkillMsg(Com::Message::S_GET_SKILL_DATA{});
    EXPECT_TRUE(data->AllLearnSkillsDic.ContainsKey(1001));
}

TEST_F(SkillsTest, AnUpgradeReplyMovesTheEntryTheLearnedRowAndTheSlot) {
    Add({1001, 1001, 1, 1});
    Add({1002, 1001, 2, 1});
    Learn({1001});
    Com::Message::S_GET_SKILL_POS_DATA pos;
    auto* p = pos.add_posmsg();
    p->set_pos(2);
    p->set_type(1);
    p->set_targetid(1001);
    data->UpdateSkillPos(pos);
    // Learning and placing the skill may raise events too. Clearing here makes the counts below
    // belong to the upgrade alone.
    recorder.ids.clear();
    recorder.entries.clear();

    // The new id comes first, the old one second. The call swaps the learned row, updates the
    // display entry and, because the old row sat in slot 2, sends a put-on request for the new row
    // with that same slot and type.
    data->UpdateSkill(1002, 1001);
    EXPECT_TRUE(data->AllLearnSkillsDic.ContainsKey(1002));
    EXPECT_FALSE(data->AllLearnSkillsDic.ContainsKey(1001));
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::UpSkillRes), 1);
    ASSERT_EQ(recorder.entries.size(), 1u);
    // Before the upgrade the entry held its own copy. From here it shares the catalogue object, so
    // a change made through the entry would change the catalogue row as well.
    EXPECT_EQ(recorder.entries[0]->Skinfo.get(), data->GetSkill(1002)) << "the catalogue row takes the copy's place";
    ASSERT_EQ(putOns.size(), 1u);
    EXPECT_EQ(putOns[0].pos(), 2);
    EXPECT_EQ(putOns[0].targetid(), 1002);
    EXPECT_EQ(putOns[0].type(), 1);
}

TEST_F(SkillsTest, AXinfaUpgradeReplacesTheBoxEntry) {
    Add({3001, 3000, 1, 3, SkillConst::BD_SKILL_TYPE});
    Add({3002, 3000, 2, 3, SkillConst::BD_SKILL_TYPE});
    Com::Message::S_GET_SKILL_DATA msg;
    auto* r = msg.add_bdskillmsg();
    r->set_skillid(3001);
    r->set_level(1);
    data->RecvSkillMsg(msg);
    // Xinfa boxes hold plain skill ids in a list, unlike the slots, which map a position to a row.
    data->EqpXinSkillList = {3001};
    data->UpdateSkill(3002, 3001);
    EXPECT_EQ(data->EqpXinSkillList, (std::vector<int32_t>{3002}));
    EXPECT_TRUE(putOns.empty()) << "xinfa skills sit in boxes, not slots";
}

TEST_F(SkillsTest, AnUpgradeWithoutAMatchingEntryStillPlaysAndMovesTheSlot) {
    Add({1001, 1001, 1, 1});
    Add({1002, 1001, 2, 1});
    // The slot is filled directly and no display list has been built, so the upgrade finds no
    // entry to update.
    data->EqpSkillDic[1] = data->GetSkillPtr(1001);
    data->UpdateSkill(1002, 1001);
    // The event carries an entry and is not raised without one. The slot is handled separately, so
    // its put-on request still goes out for slot 1.
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::UpSkillRes), 0);
    ASSERT_EQ(putOns.size(), 1u);
    EXPECT_EQ(putOns[0].pos(), 1);
}

TEST_F(SkillsTest, TheNextCareerSlotFollowsTheOpeningLevels) {
    Add({1, 1, 1, 1});
    Add({2, 2, 1, 1});
    Add({3, 3, 1, 1});
    struct Case {
        std::vector<int32_t> held;
        uint32_t level;
        bool found;
        int32_t pos;
    };
    const Case cases[] = {
        {{}, 1, true, 1},          // nothing equipped: slot 1 even below its level
        {{1, 2}, 30, true, 3},     // slot 3 open
        {{1, 2, 3}, 30, false, 0}, // slot 4 closed at level 30
        {{1, 2, 3}, 40, true, 4},
        {{1}, 15, false, 0},       // slot 2 opens at 20
    };
    // Each case rebuilds the slots and the level, since data and role are shared by the whole
    // loop.
    for (const Case& c : cases) {
        data->EqpSkillDic.clear();
        for (int32_t pos : c.held) data->EqpSkillDic[pos] = data->GetSkillPtr(1);
        role.level = c.level;
        // Starting from -1 shows that the call writes the position even when it finds none: the
        // failing cases expect 0.
        int32_t pos = -1;
        EXPECT_EQ(data->GetNextCarrSkillPos(1, pos), c.found) << c.level;
        EXPECT_EQ(pos, c.pos);
    }
    int32_t pos = -1;
    EXPECT_FALSE(data->GetNextCarrSkillPos(2, pos));
}

TEST_F(SkillsTest, XinfaBoxesAreFullOnlyWhenTheCountEqualsTheOpenBoxes) {
    role.level = 30;  // three boxes open
    struct Case {
        std::vector<int32_t> list;
        bool full;
        int32_t next;
    };
    // When the boxes are not full, next is the number of skills already in them, so two ids give
    // 2. When they are full it is 0.
    const Case cases[] = {{{1, 2, 3}, true, 0}, {{1, 2}, false, 2}, {{1, 2, 3, 4}, false, 4}};
    for (const Case& c : cases) {
        data->EqpXinSkillList = c.list;
        int32_t next = -1;
        EXPECT_EQ(data->IsMaxEquipBdSkill(next), c.full);
        EXPECT_EQ(next, c.next);
    }
}

TEST_F(SkillsTest, EquipActionsSendThePlaceTheSkillBelongsTo) {
    // The type and the show type decide different things: the critical type sends the skill to its
    // own slot 5, and the FZ show type becomes request type 4.
    auto cri = Add({1201, 1200, 1, SkillConst::NEW_TYPE_CRI, SkillConst::FZ_SKILL_TYPE});
    NewSkillsData::EqpSkill(cri.get(), true);
    ASSERT_EQ(putOns.size(), 1u);
    EXPECT_EQ(putOns[0].pos(), 5);
    EXPECT_EQ(putOns[0].type(), 4);
    EXPECT_EQ(putOns[0].targetid(), 1201);
    // Field numbers of the put-on request: Pos 1, Type 2, TargetID 3.
    const std::string bytes = putOns[0].SerializeAsString();
    // Each field is a tag byte, field number times 8 for a varint, then its value: 08 05 is Pos 5,
    // 10 04 is Type 4, 18 opens TargetID. 1201 needs two bytes, low seven bits first: b1 09 is 49
    // + 9 * 128.
    EXPECT_EQ(bytes, std::string("\x08\x05\x10\x04\x18\xb1\x09", 7));

    auto act = Add({2001, 2000, 1, 1});
    role.level = 30;
    // All three slots open at level 30 are taken. An active skill then raises the replacement
    // event, and no request is sent: putOns still holds only the critical skill's.
    data->EqpSkillDic = {{1, act}, {2, act}, {3, act}};
    NewSkillsData::EqpSkill(act.get(), true);
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::RepleaseSkillEqp), 1);
    EXPECT_EQ(putOns.size(), 1u);
}

// An ordinary auxiliary skill takes the first free ordinary slot; with none free it asks for
// slot 0 (the server decides) and no replacement is offered.
TEST_F(SkillsTest, AnAuxiliarySkillWithNoFreeSlotAsksForSlotZero) {
    auto act = Add({2001, 2000, 1, 1});
    auto aux = Add({3001, 3000, 1, SkillConst::NEW_TYPE_CARRER, SkillConst::FZ_SKILL_TYPE});
    role.level = 30;  // slots 1 to 3 open
    data->EqpSkillDic = {{1, act}, {2, act}, {3, act}};
    NewSkillsData::EqpSkill(aux.get(), true);
    ASSERT_EQ(putOns.size(), 1u);
    EXPECT_EQ(putOns[0].pos(), 0);
    EXPECT_EQ(putOns[0].type(), 4);
    EXPECT_EQ(putOns[0].targetid(), 3001);
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::RepleaseSkillEqp), 0);
    // Emptying the middle slot shows that the search goes by gaps: it returns 2 and does not
    // continue after the highest slot held.
    data->EqpSkillDic.erase(2);
    NewSkillsData::EqpSkill(aux.get(), true);
    ASSERT_EQ(putOns.size(), 2u);
    EXPECT_EQ(putOns[1].pos(), 2);
    EXPECT_EQ(putOns[1].type(), 4);
    EXPECT_EQ(putOns[1].targetid(), 3001);
}

TEST_F(SkillsTest, APutOnReplyFillsSlotsAndTellsTheBar) {
    Add({1001, 1001, 1, 1});
    Add({1101, 1101, 1, 1});
    Learn({1001, 1101});
    // Slot 1 already holds the skill that the first record names, so the reply mixes an unchanged
    // slot, a new one and an id without a catalogue row.
    data->EqpSkillDic[1] = data->GetSkillPtr(1001);
    Com::Message::S_PUT_ON_SKILL_POS msg;
    auto* same = msg.add_posmsg();
    same->set_pos(1);
    same->set_type(1);
    same->set_targetid(1001);
    auto* fill = msg.add_posmsg();
    fill->set_pos(2);
    fill->set_type(4);
    fill->set_targetid(1101);
    auto* outside = msg.add_posmsg();
    outside->set_pos(3);
    outside->set_targetid(9999);
    data->PutOnSkillPos(msg);
    // The record for 9999 leaves no slot 3 behind. A null row stored there would make the slot
    // look taken.
    EXPECT_EQ(data->EqpSkillDic.size(), 2u);
    // The type sent by the server is kept on the equipped row.
    EXPECT_EQ(data->EqpSkillDic[2]->SendSkillType, 4);
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::UpSkillRes), 2);
    // The bar is told once for the whole reply, although two of its records were applied.
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::RefreshEqpSkill), 1);
    EXPECT_EQ(recorder.Count(MainPanelSkillEvents::PutOnSkillPos.id), 1);

    recorder.ids.clear();
    data->SwapOldSkill(4);  // an empty place still refreshes
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::RefreshEqpSkill), 1);
    EXPECT_EQ(recorder.Count(MainPanelSkillEvents::UpdateSkillPosTwo.id), 1);
}

TEST_F(SkillsTest, TalentsOrderByLevelAndCountTheirBaseSkills) {
    // Levels are added as 2, 1, 3, so the ordered result below comes from sorting and not from
    // insertion order.
    Add({5002, 5000, 2, 6, 2, 1, 1});
    Add({5001, 5000, 1, 6, 2, 1, 1});
    Add({5003, 5000, 3, 6, 2, 1, 1});
    Add({5101, 5100, 1, 6, 2, 1, 2});
    const auto& talents = data->GetTalentSkillData();
    ASSERT_NE(talents.Find(1), nullptr);
    // Talents are grouped by talent type first and by base skill second.
    const auto& rows = talents.Find(1)->at(5000);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->SkId, 5001u);
    EXPECT_EQ(rows[2]->SkId, 5003u);
    // Four rows but two base skills, 5000 and 5100: further levels of one talent do not count
    // again.
    EXPECT_EQ(data->MaxTalentPoint(), 2);

    data->AllLearnSkillsDic.Set(5002, data->GetSkillPtr(5002));
    // With level 2 learned the next row is level 3. Once level 3 itself is learned there is no
    // next row, and the result is null, which callers must check.
    EXPECT_EQ(data->GetNextSk(5000, rows)->SkId, 5003u);
    data->AllLearnSkillsDic.Clear();
    data->AllLearnSkillsDic.Set(5003, data->GetSkillPtr(5003));
    EXPECT_EQ(data->GetNextSk(5000, rows), nullptr);
}

TEST_F(SkillsTest, TalentPointsAndPrerequisites) {
    // Each pair is a talent type and points. A type may occur more than once and its pairs are
    // summed: 3 + 2 = 5 for type 1, and 5 + 4 = 9 over all types.
    role.ZzPointConf = {{1, 3}, {2, 4}, {1, 2}};
    EXPECT_EQ(data->GetTalentPutPoint(TALENT_TYPE::a), 5);
    EXPECT_EQ(data->GetAllTalentPutPoint(), 9);
    auto needsB = Add({6001, 6000, 1, 6, 2, 1, 1, 0, {0, 5}});
    EXPECT_FALSE(data->CheckTalentCanUp(needsB.get())) << "no level list for talent types: not takeable";
}

// Whether a talent row may be taken: its type's level limit (a negative limit never holds it back,
// a type outside the list never passes), its prerequisite row learned at least to that row, and
// the points put into each talent type.
TEST_F(SkillsTest, ATalentIsTakenByItsTypesLevelItsPrerequisiteAndThePointsPutIn) {
    // The limits are listed by talent type starting from 1, so type 1 needs level 20, type 2 has
    // no limit and type 3 needs level 30.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                                          "KEY,VALUE,DESC\n52,\"20,-1,30\",\n");
    consts = std::make_unique<GameConst>();
    // The assignment above destroyed the previous object, so the shared pointer must be moved to
    // the new one at once. The constants are read only afterwards, from the table row just stored.
    GameManager::GameConst = consts.get();
    consts->InitialGeneralGameConst();
    ASSERT_EQ(consts->TargetSkillLimit(), (GameConst::IntList{20, -1, 30}));
    role.level = 25;
    role.ZzPointConf = {{1, 3}, {2, 4}, {1, 2}};  // 5 points in type 1, 4 in type 2
    Add({7001, 7000, 1, 6, 2, 1, 1});
    Add({7002, 7000, 2, 6, 2, 1, 1});
    Add({7003, 7000, 3, 6, 2, 1, 1});
    struct Case {
        Row row;
        std::vector<uint32_t> learned;
        bool takeable;
    };
    // In these rows the seventh value is the talent type, the eighth the prerequisite row (0 for
    // none), and the braces give the points asked of type 1, type 2 and so on.
    const Case cases[] = {
        {{8001, 8000, 1, 6, 2, 1, 1}, {}, true},                  // type 1 opens at 20, the role is 25
        {{8002, 8000, 1, 6, 2, 1, 2}, {}, true},                  // a negative limit
        {{8003, 8000, 1, 6, 2, 1, 3}, {}, false},                 // type 3 opens at 30
        {{8004, 8000, 1, 6, 2, 1, 0}, {}, false},                 // no type
        {{8005, 8000, 1, 6, 2, 1, 4}, {}, false},                 // past the list
        {{8006, 8000, 1, 6, 2, 1, 1, 7002}, {}, false},           // the prerequisite's skill not learned
        {{8007, 8000, 1, 6, 2, 1, 1, 7002}, {7001}, false},       // learned below the prerequisite
        {{8008, 8000, 1, 6, 2, 1, 1, 7002}, {7002}, true},        // learned at it
        {{8009, 8000, 1, 6, 2, 1, 1, 7002}, {7003}, true},        // and past it
        {{8010, 8000, 1, 6, 2, 1, 1, 7999}, {7003}, false},       // a prerequisite outside the catalogue
        {{8011, 8000, 1, 6, 2, 1, 1, 0, {5, 4}}, {}, true},       // exactly the points asked
        {{8012, 8000, 1, 6, 2, 1, 1, 0, {6}}, {}, false},         // one point short in type 1
        {{8013, 8000, 1, 6, 2, 1, 1, 0, {0, 5}}, {}, false},      // one point short in type 2
    };
    for (const Case& c : cases) {
        // Rows pile up in the catalogue over the loop, so every case needs its own id. It also
        // leaves 8001 in place for the level check after the loop.
        auto row = Add(c.row);
        data->AllLearnSkillsDic.Clear();
        for (uint32_t id : c.learned) data->AllLearnSkillsDic.Set(id, data->GetSkillPtr(id));
        EXPECT_EQ(data->CheckTalentCanUp(row.get()), c.takeable) << c.row.id;
    }
    EXPECT_FALSE(data->CheckTalentCanUp(nullptr));
    // One below type 1's limit of 20. Row 8001 has no prerequisite and asks no points, and it
    // passed at level 25, so only the level can refuse it now.
    role.level = 19;
    EXPECT_FALSE(data->CheckTalentCanUp(data->GetSkill(8001))) << "below type 1's level";
}

TEST_F(SkillsTest, TheResetRemovesOnlyTalents) {
    Add({1001, 1001, 1, 1});
    Add({5001, 5000, 1, 6, 2});
    data->AllLearnSkillsDic.Set(1001, data->GetSkillPtr(1001));
    data->AllLearnSkillsDic.Set(5001, data->GetSkillPtr(5001));
    Com::Message::S_BD_SKILL_RESET reset;
    // 6 is the type of row 5001. Row 1001 is of type 1 and must stay learned.
    reset.set_type(6);
    data->ResetTalentSkillRes(&reset);
    EXPECT_TRUE(data->AllLearnSkillsDic.ContainsKey(1001));
    EXPECT_FALSE(data->AllLearnSkillsDic.ContainsKey(5001));
    EXPECT_EQ(recorder.Count(PadNewSkillEvents::ResetTalentSkill), 1);
}

TEST_F(SkillsTest, CanUpSkillNeedsEveryCondition) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. They get the
        // skill and the role as arguments.
        void (*change)(skillsInfo&, RoleInfo&);
        bool want;
    };
    // Each case breaks or stretches one condition of a setup that otherwise passes. For the large
    // gold case, 3000000000 cut to 32 bits would turn into -1294967296 and look too little, so the
    // comparison has to be made in 64 bits.
    const Case cases[] = {
        {"all met", [](skillsInfo&, RoleInfo&) {}, true},
        {"top level", [](skillsInfo& s, RoleInfo&) { s.IsMax = true; }, false},
        {"level equals the player's", [](skillsInfo& s, RoleInfo& r) { s.SkLvl = r.level; }, false},
        {"study level", [](skillsInfo& s, RoleInfo&) { s.StudyLevel = 26; }, false},
        {"negative study level", [](skillsInfo& s, RoleInfo&) { s.StudyLevel = -1; }, true},
        {"transfer career 0 vs 1", [](skillsInfo&, RoleInfo& r) { r.ZzCAREER = 1; }, false},
        {"energy", [](skillsInfo& s, RoleInfo&) { s.CostXinFa = 1; }, false},
        {"gold above 2^31", [](skillsInfo& s, RoleInfo& r) { s.CostMoney = 2000000000; r.gold = 3000000000LL; }, true},
        {"gold short", [](skillsInfo& s, RoleInfo&) { s.CostMoney = 1001; }, false},
    };
    for (const Case& c : cases) {
        skillsInfo s;
        s.SkLvl = 1;
        // Study level and cost equal the role's level and gold, so the unchanged case also shows
        // that equality is enough for both. The skill's own level is stricter: it must stay below
        // the player's.
        s.StudyLevel = 25;
        s.CostMoney = 1000;
        // The role belongs to the fixture. Without a new one, the career or gold set by one case
        // would carry over to the next.
        role = RoleInfo{};
        role.level = 25;
        role.gold = 1000;
        c.change(s, role);
        EXPECT_EQ(s.CanUpSkill(), c.want) << c.what;
    }
}

// The whole feature's dot: nothing under the level gate; an equip place to fill, or else the
// skills tab's answer alone (the xinfa tab and the talents are not asked).
TEST_F(SkillsTest, TheFeaturesDotAsksTheEquipPlacesThenOnlyTheSkillsTab) {
    SkillRed red;
    red.XinTog = std::make_unique<SkillTypeTog>();
    red.XinTog->TypeTogs.push_back(SkillTogRed{{SkillBaseRed{true, false}}});
    red.Talent.AddSk(1, 5000);
    role.level = 25;
    EXPECT_FALSE(red.CanRed()) << "an xinfa dot or a talent is not asked";
    red.CanEqp = true;
    EXPECT_TRUE(red.CanRed());
    EXPECT_TRUE(red.GetCanEqp());
    // The equip flag is taken away again so that the next check can be met by the skills tab
    // alone.
    red.CanEqp = false;
    red.NormalTog.TypeTogs.push_back(SkillTogRed{{SkillBaseRed{false, true}}});
    EXPECT_TRUE(red.CanRed());
    role.level = 3;  // below check_all_skill_level 5
    // Both sources now ask for a dot, the equip flag and the skills tab, so the level gate must be
    // what holds it back. GetCanEqp goes through the same gate.
    red.CanEqp = true;
    EXPECT_FALSE(red.CanRed());
    EXPECT_FALSE(red.GetCanEqp());
}

TEST_F(SkillsTest, RedDotsFollowTheLevelGateAndTheEquipPlaces) {
    Add({1001, 1001, 1, 1, 1, 1});
    Add({1002, 1001, 2, 1, 1, 1});
    role.gold = 0;
    role.level = 3;  // below check_all_skill_level 5
    data->SetShowSkill();
    // The guide's list lives in a singleton and may hold entries from earlier tests. It is emptied
    // so that the counts below start from zero.
    Pad_RoleInfoData::Instance().StrongRed.Reset();
    EXPECT_FALSE(data->CheckSingleRed());
    EXPECT_EQ(Pad_RoleInfoData::Instance().StrongRed.Count(), 1u) << "the guide entry is registered even so";
    EXPECT_FALSE(Pad_RoleInfoData::Instance().StrongRed.CheckCanShow());
    role.level = 25;
    // Passing the gate changes only the answer. This second call finds the guide entry already
    // registered and does not add another.
    EXPECT_TRUE(data->CheckSingleRed()) << "the level-1 row can be learned";
    EXPECT_EQ(Pad_RoleInfoData::Instance().StrongRed.Count(), 1u) << "once";
    EXPECT_TRUE(data->_strong->Get(StrongEnum::NORMAL_SKILL));
    // The limit check is a static shared by the whole program, so it is put back afterwards. The
    // check in between is an EXPECT, which carries on after a failure and so cannot skip the
    // restore.
    const auto savedLimit = BeStrongRed::CheckStrongLimit;
    BeStrongRed::CheckStrongLimit = [](const std::string&) { return true; };  // the role's limit admits it
    EXPECT_TRUE(Pad_RoleInfoData::Instance().StrongRed.CheckCanShow()) << "the growth guide shows the skills";
    BeStrongRed::CheckStrongLimit = savedLimit;

    // Two open career slots, one held, two learned skills: one active, one auxiliary.
    Add({1101, 1101, 1, 1, SkillConst::FZ_SKILL_TYPE});
    data->AllLearnSkillsDic.Set(1002, data->GetSkillPtr(1002));
    data->AllLearnSkillsDic.Set(1101, data->GetSkillPtr(1101));
    // The display lists are built from the learned set. Rows put into that set by hand do not show
    // until the lists are built again.
    data->SetShowSkill();
    data->EqpSkillDic = {{1, data->GetSkillPtr(1002)}};
    EXPECT_FALSE(data->CheckEqpSkill()) << "the auxiliary skill does not count for the career slots";
    Add({1301, 1301, 1, 1});
    data->AllLearnSkillsDic.Set(1301, data->GetSkillPtr(1301));
    // With 1301 there is a second learned active skill and slot 2 is free for it, which is what
    // lights the dot.
    data->SetShowSkill();
    EXPECT_TRUE(data->CheckEqpSkill());

    // A learned critical skill below the critical unlock level gives no equip dot.
    data->EqpSkillDic = {{1, data->GetSkillPtr(1002)}, {2, data->GetSkillPtr(1301)}};
    Add({1401, 1401, 1, 2});
    data->AllLearnSkillsDic.Set(1401, data->GetSkillPtr(1401));
    data->SetShowSkill();
    EXPECT_FALSE(data->CheckEqpSkill());
    role.level = 30;
    // Level 30 opens slot 3 as well. Filling it keeps a free career slot from lighting the dot, so
    // the answer comes from the critical skill's own place.
    data->EqpSkillDic[3] = data->GetSkillPtr(1101);
    EXPECT_TRUE(data->CheckEqpSkill());
}

TEST_F(SkillsTest, TalentDotNeedsPointsLeft) {
    Add({5001, 5000, 1, 6, 2, 1, 1});
    role.ZzSkillPoint = 10;
    // All 10 points are already put into type 1, leaving 10 - 10 = 0 for the talent row that is
    // still unlearned.
    role.ZzPointConf = {{1, 10}};
    EXPECT_FALSE(data->CheckTalent());
}
