// The skill panel from its packaged template: it opens on the skills tab, lists the groups
// with pooled entries, keeps the back link of the tab it closed on, and every path its
// classes read is bound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../ui/UiTestFixture.h"
#include "../world_scene/TableRows.h"
#include "config/tables/T_base_general.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/skill.pb.h"
#include "protocol/proto/skill_records.pb.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/CombInfo.h"
#include "world/skills/SkillRecords.h"
#include "common/GameEvents.h"
#include "world/skills/skillsInfo.h"
#include "world/skills/ui/Pad_NewSkill.h"
#include "world/skills/ui/SkillPages.h"
#include "world/skills/ui/TalentSkillControl.h"

namespace {

class SkillPanel : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* bin = std::getenv("CORV_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_NewSkill.json",
                                   packageDir() / "UIPrefabs" / "Pad_NewSkill.json",
                                   std::filesystem::copy_options::overwrite_existing);
        LoadConfigManager::ResetTables();
        scene_test::Store("generalContainer", T_base_general::Desc(),
                          {{{"KEY", "skilllearnlevel"}, {"VALUE", "10,20,30,40"}}});
        GameManager::GameConst = &consts;
        consts.InitialGeneralGameConst();
        role.level = 25;
        PlayerManager::characterInfo = &role;
        PadDataManager::DisposAll();
        data = NewSkillsData::Instance();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name());
            if (auto* p = dynamic_cast<const Com::Message::C_PUT_ON_SKILL_POS*>(&m)) putOns.push_back(*p);
        };
        for (uint32_t base : {1001u, 1101u, 1201u}) Row(base, base, 1, 1);
        Row(1002, 1001, 2, 1);
        Row(3001, 3001, 1, 3);
        Com::Message::S_GET_SKILL_DATA msg;
        auto* z = msg.add_zdskillmsg();
        z->set_skillid(1001);
        z->set_level(1);
        data->RecvSkillMsg(msg);
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PadDataManager::DisposAll();
        PlayerManager::characterInfo = nullptr;
        GameManager::GameConst = nullptr;
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    void Row(uint32_t id, int32_t base, uint32_t level, int32_t newType) {
        auto s = std::make_shared<skillsInfo>();
        s->SkId = s->SendSkillId = id;
        s->BaseSkillId = base;
        s->SkLvl = level;
        s->NewType = newType;
        s->SkillType = s->ShowSkillType = 1;
        s->StudyLevel = 1;
        data->AddAllBaseSkillList(1, s);
    }
    Pad_NewSkill* Open() {
        int done = 0;
        ui->RunOpener("ShowPad_Skill", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        EXPECT_EQ(done, 1);
        return Pad_NewSkill::Instance();
    }
    engine::Ref<engine::Transform> Entries(Pad_NewSkill& pad, int group) {
        return pad.transform()->Find("SkillObj/Right/Groups/group_" + std::to_string(group) + "/Children");
    }

    GameConst consts;
    std::vector<std::string> sent;
    std::vector<Com::Message::C_PUT_ON_SKILL_POS> putOns;
    RoleInfo role;
    NewSkillsData* data = nullptr;
};

TEST_F(SkillPanel, EveryBoundPathOfTheTemplateIsThere) {
    engine::LogCapture cap;
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 0u);
    ASSERT_EQ(pad->Toggles.size(), 5u);
    for (const auto& t : pad->Toggles) EXPECT_TRUE(t);
    EXPECT_EQ(pad->LeftReds.size(), 5u);
    EXPECT_TRUE(pad->CloseButton && pad->PlaySkillPreview && pad->SkillObj && pad->TalentSkill);
    ASSERT_TRUE(pad->SkillTogControl);
    EXPECT_TRUE(pad->SkillTogControl->TogPrefab && pad->SkillTogControl->Table);
    const SkillTog& group = *pad->SkillTogControl->TogPrefab;
    EXPECT_TRUE(group.TitleName && group.Red && group.ChildPrefab && group.ChildList);
    const SkillDetail& entry = *group.ChildPrefab;
    EXPECT_TRUE(entry.NameLab && entry.LevelLab && entry.Red && entry.SelectSp);
    ASSERT_TRUE(pad->ShowSkillControl && pad->ShowSkillControl->UpSkill);
    const UpSkillControl& up = *pad->ShowSkillControl->UpSkill;
    EXPECT_TRUE(up.TitleLab && up.CurEffectLab && up.SklilEffectLab && up.CostGold && up.UpSkillLab && up.UpSkillBtn &&
                up.AutoUpSkillBtn && up.MaxObj && up.CostObj);
}

TEST_F(SkillPanel, OpensOnTheSkillsTabAndClosingKeepsTheTabsBackLink) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->CurTogEnum(), Pad_NewSkill::NewSkillEnum::NORMAL_SKILL);
    auto entries = Entries(*pad, 0);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->childCount(), 3);
    EXPECT_EQ(entries->GetChild(0)->Find("Level")->gameObject()->GetComponent<UILabel>()->text(), "Lv.1");
    EXPECT_EQ(entries->GetChild(1)->Find("Level")->gameObject()->GetComponent<UILabel>()->text(), "Lv.0");

    rt.Frames(2);  // the toggles start
    pad->SetCurrentToggle(2);
    EXPECT_EQ(pad->CurTogEnum(), Pad_NewSkill::NewSkillEnum::EQUIP_SKILL);
    pad->Close();
    EXPECT_EQ(pad->needCallBackUrl, "openui_skill_2");
    pad = Open();
    EXPECT_EQ(pad->CurTogEnum(), Pad_NewSkill::NewSkillEnum::NORMAL_SKILL);
}

TEST_F(SkillPanel, EntriesArePooledAndNamedByTheirCounter) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto tog = pad->SkillTogControl->TogAt(0);
    ASSERT_TRUE(tog);
    std::vector<std::shared_ptr<AllSkillInfo>> one(data->ShowSkillInfo.Find(1)->begin(),
                                                   data->ShowSkillInfo.Find(1)->begin() + 1);
    tog->SetChild(one, 0, true);
    auto entries = Entries(*pad, 0);
    ASSERT_EQ(entries->childCount(), 3) << "no entry is destroyed";
    EXPECT_TRUE(entries->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(entries->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(entries->GetChild(2)->gameObject()->activeSelf());
    for (int i = 0; i < 2; ++i) Row(2001 + i * 100, 2001 + i * 100, 1, 1);
    data->SetShowSkill();
    tog->SetChild(*data->ShowSkillInfo.Find(1), 0, true);
    ASSERT_EQ(entries->childCount(), 5);
    EXPECT_EQ(entries->GetChild(4)->gameObject()->name(), "4");
}

TEST_F(SkillPanel, EquipSlotsFollowTheUnlockLevelsAndAReplacementNamesTheSlot) {
    scene_test::Store("generalContainer", T_base_general::Desc(),
                      {{{"KEY", "skilllearnlevel"}, {"VALUE", "10,20,30,40"}},
                       {{"KEY", "xinfa_skilllearnlevel"}, {"VALUE", "10,20,20,30"}},
                       {{"KEY", "bisha_skilllearnlevel"}, {"VALUE", "30"}}});
    consts.InitialGeneralGameConst();
    data->EqpSkillDic[1] = data->GetSkillPtr(1001);
    data->EqpSkillDic[5] = data->GetSkillPtr(1201);
    data->EqpXinSkillList = {3001};
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(2);
    pad->SetCurrentToggle(2);
    ASSERT_TRUE(pad->ShowSkillControl->EquipSkill);
    EquipSkillControl& page = *pad->ShowSkillControl->EquipSkill;
    ASSERT_EQ(page.CarrSkills.size(), 4u);
    ASSERT_EQ(page.XinSkills.size(), 4u);
    auto keys = [](const std::vector<engine::Ref<SkillBox>>& row) {
        std::vector<std::string> out;
        for (const auto& b : row) out.push_back(b->locked ? "locked" : b->key);
        return out;
    };
    // Level 25: slots of levels 10 and 20 open, 30 and 40 locked; three xinfa boxes open.
    EXPECT_EQ(keys(page.CarrSkills), (std::vector<std::string>{"1001", "normal", "locked", "locked"}));
    EXPECT_EQ(keys(page.XinSkills), (std::vector<std::string>{"3001", "normal", "normal", "locked"}));
    EXPECT_TRUE(page.CrtSkill->locked) << "below the critical level even with a critical skill stored";

    putOns.clear();
    page.SetRepleaseSkill(data->GetSkill(1101));
    EXPECT_TRUE(page.CarrSkills[0]->selecting);
    EXPECT_FALSE(page.CarrSkills[2]->selecting) << "locked boxes take no part";
    page.CarrSkills[0]->OnClickIcon();
    ASSERT_EQ(putOns.size(), 1u);
    EXPECT_EQ(putOns[0].pos(), 1);
    EXPECT_EQ(putOns[0].targetid(), 1101);
    EXPECT_EQ(putOns[0].type(), 1);
    for (const auto& b : page.CarrSkills) EXPECT_FALSE(b->selecting);
}

TEST_F(SkillPanel, TheComboTabShowsTheFirstComboAndItsKeysLightForTheCastTime) {
    data->CombInfos.Set(7, std::make_shared<CombInfo>());
    data->CombInfos.Find(7)->get()->Id = 7;
    data->CombInfos.Find(7)->get()->CombSkillInfo = {CombSkillInfo("A,0,1001"), CombSkillInfo("D,0,1101")};
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(2);
    pad->SetCurrentToggle(3);
    ASSERT_TRUE(pad->ShowSkillControl->CombSkill);
    CombSkillControl& page = *pad->ShowSkillControl->CombSkill;
    ASSERT_TRUE(page.gameObject()->activeSelf());
    EXPECT_EQ(page.CmdStr->text(), "[2E5B90]A-D");
    ASSERT_EQ(page.ASD.size(), 3u);
    GameEvents::TriggerCheckEvent<std::string, float>(eGameEventTypes::ShowCombBtn, std::string("D"), 0.1f);
    rt.Frames(1);
    EXPECT_GT(page.ligtDTM, 0.0f);
    rt.Frames(20);
    EXPECT_EQ(page.ligtDTM, 0.0f) << "the light goes out after its cast time";
}

TEST_F(SkillPanel, TheTalentTabSelectsTheFirstTalentAndSurvivesAShortOpenLevelList) {
    for (uint32_t lvl : {1u, 2u}) {
        auto s = std::make_shared<skillsInfo>();
        s->SkId = s->SendSkillId = 5000 + lvl;
        s->BaseSkillId = 5000;
        s->SkLvl = lvl;
        s->NewType = 6;
        s->MiniType = 1;
        s->SkillType = 2;
        data->AddAllBaseSkillList(1, s);
    }
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(2);
    pad->SetCurrentToggle(4);  // no open levels for the talent types at all
    ASSERT_EQ(pad->CurTogEnum(), Pad_NewSkill::NewSkillEnum::TALENT_SKILL);
    ASSERT_TRUE(pad->TalentSkill);
    TalentSkillControl& page = *pad->TalentSkill;
    EXPECT_TRUE(page.gameObject()->activeSelf());
    EXPECT_EQ(page._showBoxs.size(), 9u);
    EXPECT_EQ(page._selectId, 5001) << "the first talent, not learned: its level-1 row";
    EXPECT_FALSE(page._canUp) << "a type without an open level is not takeable";
    EXPECT_EQ(page.SkillLevel->text(), "Lvl :0/2");
    EXPECT_TRUE(page._showBoxs[0]->grey);
    sent.clear();
    page.OnClickAdd();
    EXPECT_TRUE(sent.empty());
}

}  // namespace
