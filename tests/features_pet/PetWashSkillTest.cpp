// Pet wash replies and pet skills: the learned skills, the fighting pet's skill list (which
// type-2 skills belong to it), the slot row with its open and locked boxes, and the slot and
// upgrade replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetPartsFixture.h"
#include "config/tables/T_base_other_skill.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_recombine.h"
#include "config/tables/T_base_pet_skill_grid.h"
#include "config/tables/T_base_skill_release.h"
#include "features/pet/PadPetEvents.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/mount.pb.h"
#include "protocol/proto/pet.pb.h"
#include "protocol/proto/skill.pb.h"
#include "world/skills/skillsInfo.h"

namespace {

using config_tables_test::Store;

// 901: every pet (levels 1 and 2, level 1 free); 911: pets of kinds 10, 11, 12; 921: pets whose
// order names skill 55; 931: a mount skill; 941: every pet, level 1 costs items.
constexpr const char* kSkills =
    "SKILL_ID,BASE_SKILL_ID,SKILL_LEVEL,STUDY_LEVEL,CAREER,ZZ_LEVEL,COST_MONEY,COST_ITEM,CONTENT_PARAM,OTHER_ID,"
    "OTHER_TYPE,OTHER_NEED_PARAM\n"
    "9001,901,1,20,1,2,300,0,\"1,2\",0,1,\n"
    "9002,901,2,25,1,3,400,\"5002,3\",\"3,4\",0,1,\n"
    "9101,911,1,20,0,0,0,0,,0,2,\"10,11,12\"\n"
    "9201,921,1,0,0,0,0,0,,55,2,\n"
    "9301,931,1,0,0,0,0,0,,0,3,\n"
    "9401,941,1,20,2,1,100,\"5001,2\",,0,1,\n";
// PET_SKILL_ID is matched against a skill's OTHER_ID: order 101 names 55, as row 9201 does, so
// base skill 921 belongs to a pet of that order. Kind 12's order names 0 and gets its type-2 skill
// through the kind list "10,11,12" instead.
constexpr const char* kOrders =
    "PET_ID,PET_BASE_ID,EQUAL_ORDER,PET_SKILL_ID\n"
    "1201,12,4,0\n"
    "101,1,4,55\n";

// Sets up two owned pets that reach their type-2 skills by different routes: pet 7 by its kind 12,
// pet 8 by its order 101. Pet 7 is the fighting pet until a test changes role.PetUseId.
class PetSkills : public pettest::PetPartsFixture {
protected:
    void SetUp() override {
        PetPartsFixture::SetUp();
        Store<T_base_other_skill>("PetSkillContainer", kSkills);
        Store<T_base_pet_order>("PetOrderContainer", kOrders);
        // Row 1 gives 6 slots with 2 open from the start, so the open count is 2 plus the bought
        // slots in role.PetSkillNum.
        Store<T_base_pet_skill_grid>("PetSkillGridContainer", "SKILL_GRID_ID,SKILL_GRID_MAX,SKILL_GRID_INIT\n1,6,2\n");
        // Base skill 901 alone has an icon row, which the slot row test relies on for its icon
        // texts.
        Store<T_base_skill_release>("SkillReleaseContainer", "BASE_SKILL_ID,ICON\n901,icon901\n");
        Own(7, 12, 1201);
        Own(8, 1, 101);
        role.PetUseId = 7;
    }
    // Keeps the list's own order, so comparing the result checks order as well as membership.
    std::vector<int32_t> ListedBaseSkills() const {
        std::vector<int32_t> out;
        for (const auto& item : data->PetSkills.SkillItems) out.push_back(item->BaseSkillId);
        return out;
    }
    // The pointer is borrowed from the list, which owns the item; look it up again after a reply
    // instead of keeping it across one.
    const PetSkillDescInfo* Item(int32_t baseId) const {
        for (const auto& item : data->PetSkills.SkillItems)
            if (item->BaseSkillId == baseId) return item.get();
        return nullptr;
    }
    // Builds the reply from pairs of full skill id (such as 9002, not base id 901) and level. The
    // pairs keep their order, which matters when two share a base skill.
    static Com::Message::S_GET_SKILL_DATA Learned(std::vector<std::pair<int32_t, int32_t>> skillLevels) {
        Com::Message::S_GET_SKILL_DATA msg;
        for (auto [id, level] : skillLevels) {
            auto* s = msg.add_otherskillmsg();
            s->set_skillid(id);
            s->set_level(level);
        }
        return msg;
    }
};

TEST_F(PetSkills, ListHoldsEveryPetSkillAndTheKindsOwnOnes) {
    struct Case { int32_t petUse; std::vector<int32_t> skills; };
    const Case cases[] = {
        {7, {901, 911, 941}},  // kind 12 is an entry of "10,11,12"
        {8, {901, 921, 941}},  // kind 1 is only part of entries; its order names skill 55
        {0, {}},               // no fighting pet: no list
        {99, {}},              // not owned
    };
    // The cases share one PetData. The two empty ones run after a list of three was built, so they
    // also prove that a rebuild drops the old items.
    for (const Case& c : cases) {
        role.PetUseId = c.petUse;
        data->GetAllPetSkillId();
        EXPECT_EQ(ListedBaseSkills(), c.skills) << c.petUse;
    }
    // Entries are compared whole: "1" is a substring of "10" but no entry of the list, and an
    // empty text has no entries.
    EXPECT_TRUE(PetData::HasStr("10,11,12", "12"));
    EXPECT_FALSE(PetData::HasStr("10,11,12", "1"));
    EXPECT_FALSE(PetData::HasStr("", "1"));
}

TEST_F(PetSkills, LearnedSkillsKeepTheFirstRecordOfABaseSkill) {
    // One of the five records survives. 9001 shares base skill 901 with the earlier 9002, 9301 is
    // a mount skill, 9101 has level 0 and 12345 has no table row.
    data->PetSkillRes(Learned({{9002, 2}, {9001, 1}, {9301, 1}, {9101, 0}, {12345, 1}}));
    ASSERT_EQ(data->AllLearnSkills.size(), 1u);
    const skillsInfo* learned = data->GetLearnSkill(901);
    ASSERT_NE(learned, nullptr);
    EXPECT_EQ(learned->SkId, 9002u);
    EXPECT_EQ(learned->SkLvl, 2u);

    // The test never calls GetAllPetSkillId here; the reply alone is enough for the list to show
    // the new state.
    const PetSkillDescInfo* top = Item(901);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->IsActive);
    // Base skill 901 has rows for levels 1 and 2, so level 2 is its top.
    EXPECT_TRUE(top->IsMax);
    EXPECT_EQ(top->SkillId, 9002);
    EXPECT_EQ(top->SkillLevel, 2);
    EXPECT_EQ(top->SkillTip, "PetSkillTip.901");
    EXPECT_EQ(top->SkillTypeName, "Pet.SkillTypeName1");
    EXPECT_EQ(top->SkillIcon, "icon901");

    // Not learned, level 1 free: no activation item and no requirements.
    const PetSkillDescInfo* free = Item(911);
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(free->IsActive);
    EXPECT_EQ(free->SkillId, 9101);
    EXPECT_EQ(free->NeedActiveItems, nullptr);
    // Row 9101 does have STUDY_LEVEL 20, but an unlearned skill that is free to activate shows 0.
    EXPECT_EQ(free->StduyLevel, 0);
    EXPECT_EQ(free->OriginTxt, "PetSkillOrigin.911");
    EXPECT_EQ(free->SkillTypeName, "Pet.SkillTypeName2");
    // Not learned, level 1 costs items: the first item and the requirements.
    const PetSkillDescInfo* paid = Item(941);
    ASSERT_NE(paid, nullptr);
    ASSERT_NE(paid->NeedActiveItems, nullptr);
    EXPECT_EQ(paid->NeedActiveItems->tpid, 5001u);
    EXPECT_EQ(paid->StduyLevel, 20);
    EXPECT_EQ(paid->Carr, 2);
    EXPECT_EQ(paid->Zzlevel, 1);
    EXPECT_EQ(paid->Money, 100);

    // A level-1 skill: its next level's cost and requirements.
    data->PetSkillRes(Learned({{9001, 1}}));
    // The second reply replaces the first: 901 is back at level 1 although 9002 was learned
    // before. The figures below therefore come from row 9002, the next level: item 5002, study
    // level 25, money 400.
    const PetSkillDescInfo* low = Item(901);
    ASSERT_NE(low, nullptr);
    EXPECT_FALSE(low->IsMax);
    ASSERT_TRUE(low->UpGradeCostItems);
    ASSERT_EQ(low->UpGradeCostItems->size(), 1u);
    EXPECT_EQ((*low->UpGradeCostItems)[0]->tpid, 5002u);
    EXPECT_EQ(low->StduyLevel, 25);
    EXPECT_EQ(low->Money, 400);
}

TEST_F(PetSkills, SlotRowOpensTheInitialAndBoughtSlots) {
    // One bought slot plus the 2 initial ones gives openCount 3, so indexes 0 to 2 are open and 3
    // to 5 locked.
    role.PetSkillNum = 1;
    // Keys are slot numbers counted from 1, values full skill ids. Slot 5 lies beyond the open
    // ones on purpose.
    role.PetSkillMap = {{1, 9001}, {5, 9002}};
    data->GetSkillLeftData();
    EXPECT_EQ(data->openCount, 3);
    EXPECT_EQ(data->openMax, 6);
    const auto& boxes = data->PetSkills.LeftSkillBox;
    ASSERT_EQ(boxes.size(), 6u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i]->Index, int32_t(i + 1));
        EXPECT_EQ(boxes[i]->Islock, i >= 3) << i;
        // The lock icon wins over a placed skill's icon, as slot 5 shows; open slots without a
        // skill have an empty icon.
        EXPECT_EQ(boxes[i]->PetSkillIcon, i >= 3 ? "技能锁" : (i == 0 ? "icon901" : "")) << i;
    }
    EXPECT_EQ(boxes[0]->BaseSkillId, 901);
    EXPECT_EQ(boxes[0]->PetSkillLevel, 1);
    EXPECT_EQ(boxes[4]->SkillId, 9002);  // placed in a locked slot: shown locked
    // A locked box keeps the placed SkillId, but its base skill is not filled in.
    EXPECT_EQ(boxes[4]->BaseSkillId, 0);

    // Without the grid's row 1 there are no slots.
    Store<T_base_pet_skill_grid>("PetSkillGridContainer", "SKILL_GRID_ID,SKILL_GRID_MAX,SKILL_GRID_INIT\n2,6,2\n");
    // The table still has a row, with id 2, so this shows that the lookup goes by id 1 and that
    // the earlier boxes and openMax 6 are reset.
    data->GetSkillLeftData();
    EXPECT_TRUE(data->PetSkills.LeftSkillBox.empty());
    EXPECT_EQ(data->openMax, 0);
}

TEST_F(PetSkills, SlotRepliesPatchTheRowAndTheRolesMap) {
    data->GetSkillLeftData();  // slots 1-2 open of 6
    struct Step { int32_t type, skill, idx; std::vector<int32_t> boxSkills; std::vector<std::pair<int32_t, int32_t>> map; int32_t open; };
    // Type 1 places a skill in slot idx, type 2 empties that slot and type 3 opens one more. The
    // steps build on each other, so their order matters. The third expects {2, 9002} before {1,
    // 9001}: the role's map keeps insertion order, not key order.
    const Step steps[] = {
        {1, 9001, 2, {0, 9001, 0, 0, 0, 0}, {{2, 9001}}, 2},
        {1, 9002, 2, {0, 9002, 0, 0, 0, 0}, {{2, 9002}}, 2},
        {1, 9001, 1, {9001, 9002, 0, 0, 0, 0}, {{2, 9002}, {1, 9001}}, 2},
        {2, 0, 2, {9001, 0, 0, 0, 0, 0}, {{1, 9001}}, 2},
        {3, 0, 3, {9001, 0, 0, 0, 0, 0}, {{1, 9001}}, 3},
    };
    for (const Step& s : steps) {
        Com::Message::S_PET_SKILL_INFO msg;
        msg.set_type(s.type);
        msg.set_skillid(s.skill);
        msg.set_idx(s.idx);
        // Cleared per step so that the check below sees exactly one event for this reply.
        posted.ids.clear();
        data->ChangeSkillPosRes(&msg);
        std::vector<int32_t> skills;
        for (const auto& b : data->PetSkills.LeftSkillBox) skills.push_back(b->SkillId);
        EXPECT_EQ(skills, s.boxSkills) << s.type << " " << s.idx;
        std::vector<std::pair<int32_t, int32_t>> map;
        for (const auto& p : role.PetSkillMap) map.emplace_back(p.Key, p.Value);
        EXPECT_EQ(map, s.map) << s.type << " " << s.idx;
        EXPECT_EQ(data->openCount, s.open);
        EXPECT_EQ(posted.ids, (std::vector<uint16_t>{uint16_t(PadPetEvents::ChangeUseSkill)}));
    }
    // Opening slot 3 is recorded as a bought slot: 2 initial plus 1 bought gives the open count of
    // 3.
    EXPECT_EQ(role.PetSkillNum, 1);
    EXPECT_FALSE(data->PetSkills.LeftSkillBox[2]->Islock);  // the opened slot
    // A null reply must be tolerated; the check is simply that the call returns.
    data->ChangeSkillPosRes(nullptr);
}

TEST_F(PetSkills, UpgradeRepliesOfTheMountTypesAreNotThePets) {
    data->PetSkillRes(Learned({{9001, 1}}));
    // Type 1 comes last because it raises the skill to 9002; the mount types before it must still
    // find 9001.
    for (int type : {4, 5, 6, 1}) {
        Com::Message::S_OTHER_SKILL_UPGRADE msg;
        msg.set_type(type);
        msg.set_newskillid(9002);
        posted.ids.clear();
        data->UpPetSkillRes(&msg);
        const bool pets = type <= 3;
        EXPECT_EQ(data->GetLearnSkill(901)->SkId, pets ? 9002u : 9001u) << type;
        EXPECT_EQ(Item(901)->SkillLevel, pets ? 2 : 1) << type;
        EXPECT_EQ(posted.ids.size(), pets ? 1u : 0u) << type;
    }
    // A newly learned skill that the list does not show changes no item.
    Com::Message::S_OTHER_SKILL_UPGRADE mount;
    mount.set_type(2);
    // 9201 belongs to pets whose order names skill 55, while the fighting pet 7 has order 1201.
    // The skill is therefore learned but has no item in the list.
    mount.set_newskillid(9201);
    data->UpPetSkillRes(&mount);
    EXPECT_NE(data->GetLearnSkill(921), nullptr);
    EXPECT_EQ(Item(921), nullptr);
    data->UpPetSkillRes(nullptr);
}

class PetWash : public pettest::PetPartsFixture {};

TEST_F(PetWash, RepliesChangeTheOwnedPetAndAlwaysPost) {
    PlayerPetPtr pet = Own(7, 12);
    // A known old attribute, id 1, lets the test tell when the saved list is really replaced.
    pet->RecPro.emplace_back().set_id(1);
    // The saved list carries id 4 and the pending copy id 5, so the checks can tell which of the
    // two a reply type used.
    auto reply = [](int32_t type, int32_t id) {
        Com::Message::S_PET_RECOMBINE m;
        m.set_type(type);
        m.set_id(id);
        m.set_recexp(50);
        m.set_reclevel(3);
        m.set_recnum(2);
        auto* a = m.add_recpro();
        a->set_id(4);
        a->set_value(40);
        auto* b = m.add_recprocopy();
        b->set_id(5);
        b->set_value(55);
        return m;
    };
    // Type 1 stores the pending copy and leaves RecPro alone, yet already updates the wash level.
    data->PetWashRes(reply(1, 7));
    ASSERT_TRUE(pet->RecProCopy);
    ASSERT_EQ(pet->RecProCopy->size(), 1u);
    EXPECT_EQ((*pet->RecProCopy)[0].value(), 55);
    EXPECT_EQ(pet->RecPro[0].id(), 1);  // not saved yet
    EXPECT_EQ(pet->RecLevel, 3);
    // Type 2 saves: RecPro is taken from the reply's own list (id 4), not from the pending copy
    // (id 5), and the copy is dropped.
    data->PetWashRes(reply(2, 7));
    EXPECT_FALSE(pet->RecProCopy);
    ASSERT_EQ(pet->RecPro.size(), 1u);
    EXPECT_EQ(pet->RecPro[0].id(), 4);
    EXPECT_EQ(pet->RecExp, 50);
    data->PetWashRes(reply(3, 7));
    EXPECT_EQ(pet->RecNum, 2);
    data->PetWashRes(reply(1, 99));  // not owned
    data->PetWashRes(reply(8, 7));   // no such type
    const auto res = uint16_t(PadPetEvents::WashRes), save = uint16_t(PadPetEvents::WashSave);
    // Five replies give four events: the unknown type 8 posts nothing, whereas the pet that is not
    // owned still posts WashRes, with a null pet.
    EXPECT_EQ(posted.ids, (std::vector<uint16_t>{res, save, res, res}));
    EXPECT_EQ(posted.pets, (std::vector<PlayerPetPtr>{pet, pet, pet, nullptr}));

    // The leftover 9 shows that the output list is cleared even when there are no attributes to
    // read.
    std::vector<int32_t> quals{9};
    EXPECT_FALSE(data->GetAttByMsg(nullptr, 1, quals));
    EXPECT_TRUE(quals.empty());
    const auto atts = data->GetAttByMsg(&pet->RecPro, 1, quals);
    ASSERT_TRUE(atts);
    ASSERT_EQ(atts->size(), 1u);
    EXPECT_EQ((*atts)[0].Att, 4);
    EXPECT_EQ((*atts)[0].Value, 40);
    // The call refills quals with one entry for the one attribute, here -1.
    EXPECT_EQ(quals, (std::vector<int32_t>{-1}));
}

}  // namespace
