// The skill panel from its packaged template: it opens on the skills tab, lists the groups
// with pooled entries, keeps the back link of the tab it closed on, and every path its
// classes read is bound.
#include <gtest/gtest.h>

#include <tuple>

#include <any>
#include <cstdlib>
#include <filesystem>

#include "../ui/UiTestFixture.h"
#include "../world_scene/TableRows.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/skill.pb.h"
#include "protocol/proto/skill_records.pb.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "uikit/UIScrollView.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/CombInfo.h"
#include "world/skills/SkillRecords.h"
#include "common/GameEvents.h"
#include "world/skills/skillsInfo.h"
#include "world/skills/ui/Pad_NewSkill.h"
#include "hotfix/FillSlot.h"
#include "world/skills/ui/SkillPages.h"
#include "world/skills/ui/TalentSkillControl.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"
#include "uikit/UIButton.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UISprite.h"
#include "world/skills/ui/SkillBox.h"
#include "config/tables/T_base_shop.h"
#include "config_tables/TableFixture.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/ToolAttriTip.h"
#include "features/shop/panels/ToolBuyGold.h"
#include "items/BagConst.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/widgets/UiSceneManagerBase.h"
#include "world/skills/FlySkillInfo.h"
#include "world/skills/ToolOpenNewSkill.h"
#include "world/skills/UIToolOpenSkill.h"
#include "world/skills/stage/SkillSceneManager.h"

namespace {

// Opens the skill panel from its packaged template over hand-made skill records and a level 25
// player, then reads the widgets and the requests that result. SetUp puts the templates, tables,
// constants and player in place before it fills NewSkillsData. Open runs the opener and returns
// the panel; the tests then switch tabs, tap entries or call a page directly. The client handle's
// callback records the name of each request in sent, and slot requests whole in putOns. The stage
// scene is a hook that keeps its completion callback in stageLoaded. TearDown takes back the
// process-wide pointers and hooks that SetUp set.
class SkillPanel : public uitest::UiFixture {
protected:
    // The panel on its combo tab, with one two-key combo (id 7) known.
    Pad_NewSkill* OpenOnTheComboTab() {
        // The combo goes in before the panel opens, so the tab finds it whenever it reads the
        // data.
        data->CombInfos.Set(7, std::make_shared<CombInfo>());
        data->CombInfos.Find(7)->get()->Id = 7;
        // The first field of each string is the combo's key: the combo page shows these two as
        // A-D, and the key light is asked for by the name D.
        data->CombInfos.Find(7)->get()->CombSkillInfo = {CombSkillInfo("A,0,1001"), CombSkillInfo("D,0,1101")};
        Pad_NewSkill* pad = Open();
        if (!pad) return nullptr;
        rt.Frames(2);
        pad->SetCurrentToggle(3);
        return pad;
    }
    void SetUp() override {
        UiFixture::SetUp();
        const char* bin = std::getenv("CORV_BINARY_DIR");
        // A fatal failure here leaves SetUp early. GoogleTest then skips the test body but still
        // runs TearDown, so TearDown has to cope with a half-made fixture.
        ASSERT_NE(bin, nullptr);
        // The built templates are copied into the fixture's own package directory. Without
        // overwrite_existing, copy_file reports an error when the target is already there.
        for (const char* name : {"Pad_NewSkill", "UIToolOpenSkill", "UIToolSkilltip"})
            std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / (std::string(name) + ".json"),
                                       packageDir() / "UIPrefabs" / (std::string(name) + ".json"),
                                       std::filesystem::copy_options::overwrite_existing);
        // The stage's scene loads when the test says so.
        UiSceneManagerBase::LoadUIScene = [this](std::string name, engine::Ref<UiSceneManagerBase> ui,
                                                 UiSceneManagerBase::SceneAct act) {
            stageLoads.push_back(name);
            // The completion is kept instead of run, so a test can look at the panel before the
            // stage is ready and finish the load by calling stageLoaded. A later load request
            // replaces the callback kept here.
            stageLoaded = [ui, act = std::move(act)](const std::string& n) { act(ui, n); };
            return true;
        };
        LoadConfigManager::ResetTables();
        scene_test::Store("generalContainer", T_base_general::Desc(),
                          {{{"KEY", "skilllearnlevel"}, {"VALUE", "10,20,30,40"}}});
        // Cost items are records of the item table.
        scene_test::Store("ItemContainer", T_base_item::Desc(),
                          {{{"ITEM_ID", 7001}}, {{"ITEM_ID", 7002}}, {{"ITEM_ID", 7003}}, {{"ITEM_ID", 142112}}});
        GameManager::GameConst = &consts;
        // The constants are read out of the general table, so this has to follow its Store. Tests
        // that store other unlock levels call it again for the same reason.
        consts.InitialGeneralGameConst();
        // Level 25 lies between the unlock levels 20 and 30, so a page with four slots has both
        // open and locked ones.
        role.level = 25;
        PlayerManager::characterInfo = &role;
        // Disposal comes before Instance, because data is a plain pointer: taken first, it could
        // be left pointing at a disposed object.
        PadDataManager::DisposAll();
        data = NewSkillsData::Instance();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // The descriptor's name is the message type without its package, such as
            // C_BD_SKILL_UPGRADE.
            sent.push_back(m.GetDescriptor()->name());
            // Copied whole, because m belongs to the sender and is only lent for the call; the
            // tests read its position, type and target later.
            if (auto* p = dynamic_cast<const Com::Message::C_PUT_ON_SKILL_POS*>(&m)) putOns.push_back(*p);
        };
        // Three active skills at level 1, then the second level of 1001 and one xinfa skill. The
        // skills tab lists a base skill once, so its first group gets three entries and not four.
        for (uint32_t base : {1001u, 1101u, 1201u}) Row(base, base, 1, 1);
        Row(1002, 1001, 2, 1);
        Row(3001, 3001, 1, 3);
        // Only 1001 is reported as learned; 1101 and 1201 stay offers, which entries and boxes
        // draw differently. The reply comes after the rows, so the id it names is already known.
        Com::Message::S_GET_SKILL_DATA msg;
        auto* z = msg.add_zdskillmsg();
        z->set_skillid(1001);
        z->set_level(1);
        data->RecvSkillMsg(msg);
    }
    void TearDown() override {
        UiSceneManagerBase::LoadUIScene = nullptr;
        // A header without rows empties the shop table, so a mall entry stored by one test is not
        // on sale in the next.
        config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n");
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PadDataManager::DisposAll();
        PlayerManager::characterInfo = nullptr;
        GameManager::GameConst = nullptr;
        LoadConfigManager::ResetTables();
        // The base goes down last, in the reverse order of SetUp.
        UiFixture::TearDown();
    }
    // Adds one level of a skill to the data: id is the level's own id and base the one shared by
    // all its levels, so Row(1002, 1001, 2, 1) is level 2 of skill 1001. SkillType is 1 whatever
    // newType says; a test that needs another type sets it on its own record.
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
        // The count is checked right after the call, so the opener has to finish before it returns
        // and report completion once. The panel can still be null, which is why callers test it
        // before use.
        int done = 0;
        ui->RunOpener("ShowPad_Skill", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        EXPECT_EQ(done, 1);
        return Pad_NewSkill::Instance();
    }
    // The equip page at level 25 with the unlock levels of the constants table: the slots of levels
    // 10 and 20 open, 30 and 40 locked; skill 1001 in the first slot, xinfa 3001 in the first box.
    EquipSkillControl* OpenEquipPage() {
        scene_test::Store("generalContainer", T_base_general::Desc(),
                          {{{"KEY", "skilllearnlevel"}, {"VALUE", "10,20,30,40"}},
                           {{"KEY", "xinfa_skilllearnlevel"}, {"VALUE", "10,20,20,30"}},
                           {{"KEY", "bisha_skilllearnlevel"}, {"VALUE", "30"}}});
        // SetUp already filled the constants from a table with the career levels alone. Without
        // this second call the xinfa and critical unlock levels stored above would not take
        // effect.
        consts.InitialGeneralGameConst();
        // Positions in EqpSkillDic start at 1, so this entry belongs to the box CarrSkills[0]. The
        // xinfa list has no positions of its own: its first element goes to the first box.
        data->EqpSkillDic[1] = data->GetSkillPtr(1001);
        data->EqpXinSkillList = {3001};
        Pad_NewSkill* pad = Open();
        if (!pad) return nullptr;
        rt.Frames(2);
        pad->SetCurrentToggle(2);
        // The panel keeps ownership; the caller gets a plain pointer that is good for as long as
        // the panel lives.
        return pad->ShowSkillControl->EquipSkill.get();
    }
    // Finds the list under a group by the group's index, which is also its object name. Its
    // children are pooled entries, so childCount includes hidden ones. The result is empty when
    // there is no such group, so callers check it.
    engine::Ref<engine::Transform> Entries(Pad_NewSkill& pad, int group) {
        return pad.transform()->Find("SkillObj/Right/Groups/" + std::to_string(group) + "/Children/List");
    }

    // The tips layer from its template (quick-buy, buy-gold and new-skill windows).
    void Tips() {
        // Unlike the binary directory, this variable may be missing: the path is then taken from
        // the working directory.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        // An assertion in a helper leaves only the helper. The calling test goes on after a
        // failure here, so tests that need a tip window check it again.
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        // The manager is expected to be registered only after a frame with its object active.
        rt.Frames(1);
        ASSERT_TRUE(UIToolTipManager::Instance());
    }
    // Pooled items, given back with the list.
    static SkillCostItems Items(std::vector<std::pair<int32_t, int32_t>> idNum) {
        // Each pair is an item id and the number required. The caller has to keep the returned
        // SkillCostItems alive while it uses items.get(), since the pooled items go back when the
        // list does.
        std::vector<BagItemPtr> out;
        for (auto [id, num] : idNum) {
            BagItemPtr b = BagItem::Create(BagItemType::Generic, id);
            b->Num = num;
            out.push_back(b);
        }
        SkillCostItems items;
        items = std::move(out);
        return items;
    }

    GameConst consts;
    std::vector<std::string> stageLoads;
    std::function<void(const std::string&)> stageLoaded;
    // Empty until Tips is called, and a test may destroy the object itself; TearDown tests it for
    // both reasons.
    engine::Ref<engine::GameObject> tipsGo;
    std::vector<std::string> sent;
    std::vector<Com::Message::C_PUT_ON_SKILL_POS> putOns;
    RoleInfo role;
    // Borrowed from NewSkillsData::Instance() and usable until TearDown disposes the data.
    NewSkillsData* data = nullptr;
};

TEST_F(SkillPanel, EveryBoundPathOfTheTemplateIsThere) {
    // The capture starts before the panel opens, so warnings raised while the template is loaded
    // and bound are counted.
    engine::LogCapture cap;
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 0u);
    // The size is asserted first, because the loop below would pass on an empty list.
    ASSERT_EQ(pad->Toggles.size(), 5u);
    for (const auto& t : pad->Toggles) EXPECT_TRUE(t);
    EXPECT_EQ(pad->LeftReds.size(), 5u);
    EXPECT_TRUE(pad->CloseButton && pad->CloseTexture && pad->PlaySkillPreview && pad->SkillObj && pad->TalentSkill);
    ASSERT_TRUE(pad->SkillTogControl);
    EXPECT_TRUE(pad->SkillTogControl->TogPrefab && pad->SkillTogControl->Table && pad->SkillTogControl->XinSkillHelpLab);
    const SkillTog& group = *pad->SkillTogControl->TogPrefab;
    EXPECT_TRUE(group.TitleName && group.Red && group.ChildPrefab && group.ChildList);
    const SkillDetail& entry = *group.ChildPrefab;
    EXPECT_TRUE(entry.NameLab && entry.LevelLab && entry.Red && entry.SelectSp);
    ASSERT_TRUE(pad->ShowSkillControl && pad->ShowSkillControl->UpSkill);
    const UpSkillControl& up = *pad->ShowSkillControl->UpSkill;
    EXPECT_TRUE(up.TitleLab && up.CurEffectLab && up.SklilEffectLab && up.CostGold && up.UpSkillLab && up.UpSkillBtn &&
                up.AutoUpSkillBtn && up.MaxObj && up.CostObj);
    EXPECT_TRUE(up.SpecialBtnObj && up.UpSkillTogBtn && up.FlySkillTogBtn && up._upSkillTogSp && up._upSkillTogBtnLab &&
                up._upSkillTogRed && up._flySkillTogSp && up._flySkillTogBtnLab && up._flySkillTogRed);
    EXPECT_TRUE(up.SelectSkillBox && up.CostGoldObj && up.CostGoldLab && up.AutoUpSkillBtnLab && up.MaxLab &&
                up.CriEffect && up.FlyCriEffect && up.FlyCriEffectLab && up.FlyCriLevel && up.FlyAttLab &&
                up.FlyNextAttLab && up.FlyNextAttArrow && up.XinFaAttr);
    ASSERT_EQ(up.CostItems.size(), 3u);
    ASSERT_EQ(up.CostItemNum.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(up.CostItems[i] && up.CostItemNum[i]);
    // Label i names attribute i, so the two lists must have the same length before one index can
    // serve both.
    ASSERT_EQ(up.xinLab.size(), up.xinAttr.size());
    for (size_t i = 0; i < up.xinLab.size(); ++i) EXPECT_TRUE(up.xinLab[i] && up.xinAttr[i]);
    ASSERT_TRUE(pad->SkSceneManager);
    // The panel holds its stage through a base type; the cast checks that the object behind it is
    // the skill stage.
    EXPECT_NE(dynamic_cast<SkillSceneManager*>(pad->SkSceneManager.get()), nullptr);
    EXPECT_EQ(stageLoads, (std::vector<std::string>{"skillland"})) << "the stage opens with the panel";

    auto openSkill = ui->LoadPrefeb<UIToolOpenSkill>("UIToolOpenSkill");
    ASSERT_TRUE(openSkill);
    EXPECT_TRUE(openSkill->uispriteIcon && openSkill->uilabelTitle && openSkill->twPos && openSkill->twScl &&
                openSkill->allChld);
    auto tip = ui->LoadPrefeb<UIToolSkilltip>("UIToolSkilltip");
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->uispriteIcon && tip->uilabelTitle && tip->uiexplain);
    Tips();
    auto* newSkill = dynamic_cast<ToolOpenNewSkill*>(UIToolTipManager::Instance()->ToolOpenNewSkill.get());
    ASSERT_NE(newSkill, nullptr);
    EXPECT_TRUE(newSkill->Title && newSkill->Des && newSkill->Icon && newSkill->tempTrans && newSkill->AnimPos &&
                newSkill->AnimScale && newSkill->Star);
}

// Nothing in the client opens these two windows; the downloaded scripts do, by skill id through
// the static-call door, which loads each window under the UI root once.
TEST_F(SkillPanel, ScriptsOpenTheSkillWindowsBySkillId) {
    // Arguments go by position, and std::any holds each with its exact type: int for the id, bool
    // for the flags.
    auto call = [](const char* type, const char* method, std::vector<std::any> args) {
        engine::TypeRegistry::InvokeStatic(type, method, args);
    };
    // 1002 is level 2 of base skill 1001, hence the title 1001 and an explanation that begins with
    // Lv.2.
    call("UIToolSkilltip", "Show", {std::any(1002), std::any(true), std::any(true)});
    auto tips = engine::FindObjectsOfType<UIToolSkilltip>();
    ASSERT_EQ(tips.size(), 1u);
    engine::Ref<UIToolSkilltip> tip = tips[0];
    EXPECT_TRUE(tip->shown && tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->uilabelTitle->text(), "1001");
    // rfind with position 0 can match only at the start of the text, so a result of 0 means that
    // it begins with Lv.2.
    EXPECT_EQ(tip->uiexplain->text().rfind("Lv.2", 0), 0u) << tip->uiexplain->text();
    call("UIToolSkilltip", "Show", {std::any(1002), std::any(false), std::any(false)});
    EXPECT_FALSE(tip->gameObject()->activeSelf());

    call("UIToolOpenSkill", "Show", {std::any(1001), std::any(true)});
    auto opens = engine::FindObjectsOfType<UIToolOpenSkill>();
    ASSERT_EQ(opens.size(), 1u);
    engine::Ref<UIToolOpenSkill> open = opens[0];
    EXPECT_TRUE(open->gameObject()->activeSelf());
    EXPECT_EQ(open->uilabelTitle->text(), "1001");
    call("UIToolOpenSkill", "Close", {});
    EXPECT_FALSE(open->gameObject()->activeSelf());

    engine::LogCapture cap;
    // The window was closed just above, so an unknown id that opened it anyway would show in the
    // check below.
    call("UIToolOpenSkill", "Show", {std::any(9999), std::any(true)});
    EXPECT_TRUE(cap.Contains("no skill 9999")) << "a skill the data does not hold opens nothing";
    EXPECT_FALSE(open->gameObject()->activeSelf());
}

TEST_F(SkillPanel, UpgradeResultsShowOnceTheStageHasLoadedAndClosingUnloadsIt) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The opener has finished, yet the load flag stays false until the stage reports its scene.
    EXPECT_FALSE(pad->isLoadSucceed);
    ASSERT_TRUE(stageLoaded);
    stageLoaded("skillland");
    EXPECT_TRUE(pad->isLoadSucceed);
    std::vector<std::string> unloads;
    UiSceneManagerBase::UnloadUIScene = [&](const std::string& name) { unloads.push_back(name); };
    pad->Close();
    EXPECT_FALSE(pad->isLoadSucceed);
    EXPECT_EQ(unloads, (std::vector<std::string>{"skillland"}));
    // The hook holds a reference to the local vector, so it has to be removed before the test
    // returns.
    UiSceneManagerBase::UnloadUIScene = nullptr;
}

TEST_F(SkillPanel, TappingAnEntryPlaysItOnTheStageOnceUntilAnotherIsShown) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    std::vector<int32_t> played;
    // Registered after the panel has opened, so a skill shown during opening is not counted. It
    // refers to the local vector and has to be removed with the same callback object.
    GameCallBack<int32_t> onUse([&](int32_t id) { played.push_back(id); });
    GameEvents::AddGameEvent(eGameEventTypes::UseSkill, onUse);
    auto entries = Entries(*pad, 0);
    ASSERT_TRUE(entries);
    auto entry = [&](int i) { return entries->GetChild(i)->gameObject()->GetComponent<SkillDetail>(); };
    entry(1)->OnClickSelect();
    entry(1)->OnClickSelect();  // shown already, same level
    entry(0)->OnClickSelect();
    pad->PlayerSkill();  // the preview button plays the shown skill again
    GameEvents::RemoveGameEvent(eGameEventTypes::UseSkill, onUse);
    // Four calls give three plays. The second tap on entry 1 adds nothing, entry 0 adds 1001, and
    // the preview button adds 1001 once more although it is already shown.
    EXPECT_EQ(played, (std::vector<int32_t>{int32_t(entry(1)->_skill->Skinfo->SkId), 1001, 1001}));
}

TEST_F(SkillPanel, CostCellsLayOutByTheirNumber) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    UpSkillControl& up = *pad->ShowSkillControl->UpSkill;
    struct Case {
        size_t n;
        std::vector<float> xs;
    };
    // The cells stand 120 apart and are centred on 0: two of them at -60 and 60, three at -120, 0
    // and 120.
    for (const Case& c : {Case{1, {0}}, Case{2, {-60, 60}}, Case{3, {-120, 0, 120}}}) {
        std::vector<std::pair<int32_t, int32_t>> ids;
        for (size_t i = 0; i < c.n; ++i) ids.emplace_back(int32_t(7001 + i), 1);
        SkillCostItems items = Items(ids);
        up.SetItemArray(true, items.get());
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(up.CostItems[i]->gameObject()->activeSelf(), i < c.n) << c.n << " costs, cell " << i;
            if (i < c.n) {
                EXPECT_FLOAT_EQ(up.CostItems[i]->transform()->localPosition().x, c.xs[i]) << c.n << " costs";
            }
        }
    }
    // A null list means no costs and hides the cells left visible by the three-item case.
    up.SetItemArray(true, nullptr);
    for (const auto& cell : up.CostItems) EXPECT_FALSE(cell->gameObject()->activeSelf());
    // The vertical layout shows all three cells; the spare ones look locked until a later fill
    // puts an item there.
    for (size_t n : {1u, 3u}) {
        // One item comes before three on purpose: the first pass locks cells 1 and 2, and the
        // second has to unlock them again.
        std::vector<std::pair<int32_t, int32_t>> ids;
        for (size_t i = 0; i < n; ++i) ids.emplace_back(int32_t(7001 + i), 1);
        SkillCostItems items = Items(ids);
        up.SetItemArray(false, items.get());
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(up.CostItems[i]->gameObject()->activeSelf()) << n << " costs, cell " << i;
            EXPECT_EQ(up.CostItems[i]->IsLock, i >= n) << n << " costs, cell " << i;
        }
    }
}

// A cost cell shows its item as every item cell does: framed, with the quality ring of the
// item's quality over the icon; a spare cell of the vertical layout shows the locked look.
TEST_F(SkillPanel, CostCellsShowTheirItemsQualityFrame) {
    scene_test::Store("ItemContainer", T_base_item::Desc(),
                      {{{"ITEM_ID", 7001}, {"QUALITY", 3}}, {{"ITEM_ID", 7002}, {"QUALITY", 5}}, {{"ITEM_ID", 7003}}});
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    UpSkillControl& up = *pad->ShowSkillControl->UpSkill;
    SkillCostItems items = Items({{7001, 1}, {7002, 1}, {7003, 1}});
    up.SetItemArray(true, items.get());
    // The empty third name stands for item 7003, which is stored without a quality: its cell must
    // have the ring hidden.
    const std::string quals[] = {BagConst::QualSpriteName(3), BagConst::QualSpriteName(5), ""};
    for (size_t i = 0; i < 3; ++i) {
        GuiBagItem& cell = *up.CostItems[i];
        ASSERT_TRUE(cell.QualSprite && cell.BgSprite) << "cell " << i;
        EXPECT_EQ(cell.QualSprite->gameObject()->activeSelf(), !quals[i].empty()) << "cell " << i;
        if (!quals[i].empty()) EXPECT_EQ(cell.QualSprite->spriteName(), quals[i]) << "cell " << i;
    }
    // The single item fills cell 0, which makes cell 2, filled a moment ago, a spare one.
    SkillCostItems one = Items({{7001, 1}});
    up.SetItemArray(false, one.get());
    EXPECT_TRUE(up.CostItems[2]->IsLock);
    EXPECT_FALSE(up.CostItems[2]->QualSprite->gameObject()->activeSelf()) << "a spare cell shows no quality";
}

TEST_F(SkillPanel, ALackingMallItemOpensTheQuickBuyAndShortMoneyTheBuyGoldTool) {
    Tips();
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    UpSkillControl& up = *pad->ShowSkillControl->UpSkill;
    auto* quick = dynamic_cast<ToolAttriTip*>(UIToolTipManager::Instance()->toolAttrTip.get());
    auto* gold = dynamic_cast<ToolBuyGold*>(UIToolTipManager::Instance()->ToolBuyGold.get());
    ASSERT_TRUE(quick && gold);
    // A copy of the record, so the costs and types changed below do not alter the skill held by
    // the data.
    auto record = std::make_shared<skillsInfo>(*data->GetSkill(1101));
    auto shown = std::make_shared<AllSkillInfo>();
    // The page is given shown, which shares record. Later changes to record are therefore seen by
    // the next SendUpSkillMsg without another SetSkillInfo.
    shown->Skinfo = record;
    record->StudyLevel = 1;

    // An item the player lacks and the mall sells: only the quick-buy tip, no request.
    record->CostItem = Items({{7001, 5}});
    // No money cost in this step, so that the lacking item is the only thing in the way.
    record->CostMoney = 0;
    // The row puts item 7001 on sale as shop entry 31; it is stored before the upgrade is tried,
    // since only an item the mall sells leads to the quick-buy tip.
    config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n" "31,0,7001\n");
    up.SetSkillInfo(shown);
    // Cleared after the skill is shown, so that only requests made by the upgrade itself are
    // counted.
    sent.clear();
    up.SendUpSkillMsg();
    EXPECT_TRUE(quick->shown);
    EXPECT_EQ(quick->itemID, 7001);
    EXPECT_FALSE(gold->shown);
    EXPECT_TRUE(sent.empty());

    // Money short for a career skill: the buy-gold tool opens and nothing is sent.
    quick->shown = false;
    // The item cost is dropped, leaving 5000 money against the player's 10 as the only shortage.
    record->CostItem.reset();
    record->CostMoney = 5000;
    role.gold = 10;
    up.SendUpSkillMsg();
    EXPECT_FALSE(quick->shown);
    EXPECT_TRUE(gold->shown);
    EXPECT_TRUE(sent.empty());

    // A xinfa skill with its energy is sent even with money short (the tool still opens).
    gold->Show(false);
    // NewType 3 with SkillType 2 makes the same record a xinfa skill. Its cost of 2 is covered by
    // the player's energy of 5, while the money is still short.
    record->NewType = 3;
    record->SkillType = 2;
    record->CostXinFa = 2;
    role.XinFaEnergy = 5;
    up.SendUpSkillMsg();
    EXPECT_TRUE(gold->shown);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_BD_SKILL_UPGRADE"}));
    sent.clear();
    up.AutoUpSkillMsg();
    EXPECT_TRUE(sent.empty()) << "the automatic upgrade never sends a xinfa skill";
}

TEST_F(SkillPanel, TheFlyPageOpensFromItsLevelAndNotForACriticalSkill) {
    scene_test::Store("generalContainer", T_base_general::Desc(),
                      {{{"KEY", "skilllearnlevel"}, {"VALUE", "10,20,30,40"}},
                       {{"KEY", "feisheng_skilllearnlevel"}, {"VALUE", "40"}}});
    // Reads the fly level of 40 into the constants; the row stored above has no effect until then.
    consts.InitialGeneralGameConst();
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    UpSkillControl& up = *pad->ShowSkillControl->UpSkill;
    auto shown = std::make_shared<AllSkillInfo>();
    shown->Skinfo = std::make_shared<skillsInfo>(*data->GetSkill(1001));
    shown->FlySkInfo = std::make_shared<FlySkillInfo>();
    // Level is left unset, so the skill has a fly record at level 0 and the button offers
    // activation instead of an upgrade.
    shown->FlySkInfo->BaseSkillId = 1001;
    up.SetSkillInfo(shown);
    EXPECT_FALSE(up.CanOpenFlyObj()) << "level 25 is below the fly level 40";
    up.OnClickFlyTog(nullptr);
    EXPECT_EQ(up._OpenType, UpSkillControl::SkillPage::UPSKILL);
    // The player manager points at this same object, so the new level counts at the next check. 40
    // is the limit itself, which is enough.
    role.level = 40;
    EXPECT_TRUE(up.CanOpenFlyObj());
    up.OnClickFlyTog(nullptr);
    EXPECT_EQ(up._OpenType, UpSkillControl::SkillPage::FLY);
    EXPECT_TRUE(up.FlyCriEffect->activeSelf());
    EXPECT_FALSE(up.CriEffect->activeSelf());
    EXPECT_FALSE(up.AutoUpSkillBtn->gameObject()->activeSelf());
    EXPECT_EQ(up.UpSkillLab->text(), "Acitve") << "fly level 0";
    EXPECT_EQ(up.FlyCriLevel->text(), "Level");  // the key text, with "%s" only in a real table
    // A critical skill shown while the fly page is open brings the upgrade page back.
    shown->Skinfo->NewType = 2;
    // Setting the skill again is what makes the page look at the changed type and leave the fly
    // page.
    up.SetSkillInfo(shown);
    EXPECT_EQ(up._OpenType, UpSkillControl::SkillPage::UPSKILL);
    up.OnClickFlyTog(nullptr);
    EXPECT_EQ(up._OpenType, UpSkillControl::SkillPage::UPSKILL) << "critical skills have no fly page";
}

TEST_F(SkillPanel, TheXinfaLayoutShowsTheAttributeTableAndTheEnergyCost) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(2);
    pad->SetCurrentToggle(1);
    ASSERT_EQ(pad->CurTogEnum(), Pad_NewSkill::NewSkillEnum::XIN_SKILL);
    UpSkillControl& up = *pad->ShowSkillControl->UpSkill;
    EXPECT_EQ(pad->SkillTogControl->XinSkillHelpLab->text(), "XinSkillHelpTip");
    EXPECT_TRUE(up.XinFaAttr->activeSelf());
    EXPECT_FALSE(up.SpecialBtnObj->activeSelf());
    EXPECT_FALSE(up.CostGoldObj->activeSelf()) << "xinfa skills show no money cost";
    // The attributes fill the rows in the map's order and not by id: id 1 goes to row 0 and id 3
    // to row 1. Values lose trailing zeros, so 40.0 reads 40.
    common::OrderedMap<int32_t, float> attrs;
    attrs.Set(1, 12.5f);
    attrs.Set(3, 40.0f);
    up.SetXinFaAttribute(&attrs);
    EXPECT_EQ(up.xinAttr[0]->text(), "12.5");
    EXPECT_EQ(up.xinAttr[1]->text(), "40");
    role.XinFaEnergy = 3;
    // This item id stands for the xinfa energy, so the cell compares the required 8 with the
    // player's energy instead of a bag count. With 3 it reads 3/8 in the colour for too little,
    // with 9 it reads 9/8 in the other one.
    SkillCostItems items = Items({{UpSkillControl::kXinFaEnergyItem, 8}});
    up.SetItemArray(true, items.get());
    EXPECT_EQ(up.CostItemNum[0]->text(), "[E74444]3/8");
    role.XinFaEnergy = 9;
    // The cell is refreshed without a new SetItemArray, so the page must still know the cost it
    // was given.
    up.RefreshXinFa();
    EXPECT_EQ(up.CostItemNum[0]->text(), "[198F4E]9/8");
    // Emptied while items is still alive, so the energy cell is not left on a list that has been
    // given back.
    up.SetItemArray(true, nullptr);
}

TEST_F(SkillPanel, OpensOnTheSkillsTabAndClosingKeepsTheTabsBackLink) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->CurTogEnum(), Pad_NewSkill::NewSkillEnum::NORMAL_SKILL);
    auto entries = Entries(*pad, 0);
    ASSERT_TRUE(entries);
    // The entries are 1001, 1101 and 1201. The second level of 1001 gets none of its own, and
    // xinfa 3001 belongs to another tab.
    ASSERT_EQ(entries->childCount(), 3);
    EXPECT_EQ(entries->GetChild(0)->Find("Level")->gameObject()->GetComponent<UILabel>()->text(), "Lv.1");
    EXPECT_FALSE(entries->GetChild(1)->Find("Level")->gameObject()->activeSelf()) << "not learned: no level";
    EXPECT_EQ(entries->GetChild(1)->Find("FlyLevel")->gameObject()->GetComponent<UILabel>()->text(), "[E74444]")
        << "the offer's copy has no study level left to show";

    rt.Frames(2);  // the toggles start
    pad->SetCurrentToggle(2);
    EXPECT_EQ(pad->CurTogEnum(), Pad_NewSkill::NewSkillEnum::EQUIP_SKILL);
    pad->Close();
    // The number at the end is the index of the tab open at closing. Opening again does not follow
    // it by itself and starts on the skills tab.
    EXPECT_EQ(pad->needCallBackUrl, "openui_skill_2");
    pad = Open();
    EXPECT_EQ(pad->CurTogEnum(), Pad_NewSkill::NewSkillEnum::NORMAL_SKILL);
}

TEST_F(SkillPanel, EntriesArePooledAndNamedByTheirCounter) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto tog = pad->SkillTogControl->GetSkillTog(0);
    ASSERT_TRUE(tog);
    // A list with just the group's first skill, shorter than the three entries already made.
    std::vector<std::shared_ptr<AllSkillInfo>> one(data->ShowSkillInfo.Find(1)->begin(),
                                                   data->ShowSkillInfo.Find(1)->begin() + 1);
    tog->SetChild(one, 0, true);
    auto entries = Entries(*pad, 0);
    ASSERT_EQ(entries->childCount(), 3) << "no entry is destroyed";
    EXPECT_TRUE(entries->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(entries->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(entries->GetChild(2)->gameObject()->activeSelf());
    for (int i = 0; i < 2; ++i) Row(2001 + i * 100, 2001 + i * 100, 1, 1);
    // Row only adds to the base records. The shown lists have to be rebuilt before the group is
    // filled from them, and the list is looked up anew afterwards.
    data->SetShowSkill();
    tog->SetChild(*data->ShowSkillInfo.Find(1), 0, true);
    // Five skills need five entries: the three existing ones are used again, including the two
    // hidden above, and two are made. Names are indices, so the last one is 4.
    ASSERT_EQ(entries->childCount(), 5);
    EXPECT_EQ(entries->GetChild(4)->gameObject()->name(), "4");
    // A fresh entry starts at the list's origin at its own size, not where the template was drawn.
    engine::Ref<SkillDetail> fresh = tog->GetSkillTog(5);
    // Index 5 is past the five entries in use, so this one had to be made by the call.
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(fresh->transform()->localScale(), engine::Vector3(1, 1, 1));
}

// The group toggle at an index is made once and reused; one a shorter list put away comes back
// shown; a negative index has none.
TEST_F(SkillPanel, TheGroupToggleAtAnIndexIsReusedAndShownAgain) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    RightSkillControl& list = *pad->SkillTogControl;
    auto fresh = list.GetSkillTog(6);  // beyond every tab's groups
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->gameObject()->name(), "6");
    EXPECT_EQ(fresh->transform()->parent(), list.Table->transform());
    EXPECT_EQ(fresh->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(fresh->transform()->localScale(), engine::Vector3(1, 1, 1));
    auto second = list.GetSkillTog(1);
    ASSERT_TRUE(second);
    // The argument is the number of groups still in use: toggles from index 1 on are put away, not
    // destroyed.
    list.CloseUnUseObj(1);
    ASSERT_FALSE(second->gameObject()->activeSelf());
    // Asking for the toggle is enough to show it again, so a caller need not activate it.
    EXPECT_EQ(list.GetSkillTog(1), second);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_FALSE(list.GetSkillTog(-1));
}

// The equip tab's dot is the red record's own answer (a fix of it decides), not the panel's
// reading of its fields.
TEST_F(SkillPanel, TheEquipTabsDotShowsTheRedRecordsAnswer) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->_redObjs.count(Pad_NewSkill::NewSkillEnum::EQUIP_SKILL));
    engine::Ref<engine::GameObject> dot = pad->_redObjs.at(Pad_NewSkill::NewSkillEnum::EQUIP_SKILL);
    ASSERT_TRUE(dot);
    // The name of a replaceable operation: while its slot is filled, the function given here
    // answers in place of GetCanEqp.
    constexpr const char* kSlot = "__SkillRed__GetCanEqp_Boolean__Delegate";
    // Both answers are forced in turn, so one of them has to differ from what the data alone would
    // give.
    for (bool answer : {true, false}) {
        ASSERT_TRUE(hotfix::FillSlot<bool(void*)>(kSlot, [answer](void*) { return answer; }));
        pad->CheckThisRedPoint();
        // Cleared before the check, so a failing expectation cannot leave the operation replaced.
        hotfix::ClearSlot(kSlot);
        EXPECT_EQ(dot->activeSelf(), answer);
    }
}

// A group refilled with its reset shows the list from its top again, wherever it was dragged;
// a refill without the reset leaves the list where it is. The combo form resets the same way.
TEST_F(SkillPanel, ARefilledGroupWithItsResetTakesTheListBackToItsTop) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto tog = pad->SkillTogControl->GetSkillTog(0);
    ASSERT_TRUE(tog);
    ASSERT_TRUE(tog->ScrollView) << "the group knows the list's scroll view";
    UIScrollView& view = *tog->ScrollView;
    EXPECT_EQ(view.transform()->GetPath(), pad->transform()->Find("SkillObj/Right/Groups")->GetPath());
    const auto& skills = *data->ShowSkillInfo.Find(1);
    tog->SetChild(skills, 0, true);
    // Measured right after a refill with its reset, so it is the resting position that later ones
    // are compared with.
    const float top = view.transform()->localPosition().y;
    // Moves the list by 80 and makes sure it really moved; otherwise the reset checks would pass
    // on a list that never left its top.
    auto drag = [&] {
        view.MoveRelative({0, 80, 0});
        ASSERT_NE(view.transform()->localPosition().y, top);
    };
    drag();
    tog->SetChild(skills, 0, false);
    EXPECT_NE(view.transform()->localPosition().y, top) << "no reset asked";
    tog->SetChild(skills, 0, true);
    EXPECT_FLOAT_EQ(view.transform()->localPosition().y, top);
    drag();
    tog->SetChild(std::vector<std::shared_ptr<CombInfo>>{}, true);
    // The combo refill rests at drag amount (0, 0): asking for it again moves nothing.
    const float combos = view.transform()->localPosition().y;
    // The list was dragged 80 from its top, so top + 80 is where it would still be without the
    // combo form's reset.
    EXPECT_NE(combos, top + 80) << "combo list left where it was dragged";
    view.SetDragAmount(0, 0, false);
    EXPECT_FLOAT_EQ(view.transform()->localPosition().y, combos) << "combo list";
}

TEST_F(SkillPanel, EquipSlotsFollowTheUnlockLevelsAndAReplacementNamesTheSlot) {
    // Position 5 belongs to the critical box. It is filled before the page opens, to show that the
    // level lock wins over a stored skill.
    data->EqpSkillDic[5] = data->GetSkillPtr(1201);
    EquipSkillControl* equip = OpenEquipPage();
    ASSERT_NE(equip, nullptr);
    EquipSkillControl& page = *equip;
    ASSERT_EQ(page.CarrSkills.size(), 4u);
    ASSERT_EQ(page.XinSkills.size(), 4u);
    // Reduces a row to readable text: locked, or else the box's key, which is normal for an open
    // slot with nothing in it.
    auto keys = [](const std::vector<engine::Ref<SkillBox>>& row) {
        std::vector<std::string> out;
        for (const auto& b : row) out.push_back(b->IsLocked ? "locked" : b->key);
        return out;
    };
    // Level 25: slots of levels 10 and 20 open, 30 and 40 locked; three xinfa boxes open.
    EXPECT_EQ(keys(page.CarrSkills), (std::vector<std::string>{"1001", "normal", "locked", "locked"}));
    // The xinfa levels are 10, 20, 20 and 30, so at level 25 three boxes are open, one more than
    // in the career row.
    EXPECT_EQ(keys(page.XinSkills), (std::vector<std::string>{"3001", "normal", "normal", "locked"}));
    EXPECT_TRUE(page.CrtSkill->IsLocked) << "below the critical level even with a critical skill stored";

    putOns.clear();
    // Choosing a skill to equip puts the open boxes of its row into selection; the next tap on one
    // of them decides the slot.
    page.SetRepleaseSkill(data->GetSkill(1101));
    EXPECT_TRUE(page.CarrSkills[0]->selecting);
    EXPECT_FALSE(page.CarrSkills[2]->selecting) << "locked boxes take no part";
    page.CarrSkills[1]->OnClickIcon();  // an empty slot: nothing sent, the others still selecting
    EXPECT_TRUE(putOns.empty());
    EXPECT_TRUE(page.CarrSkills[0]->selecting);
    EXPECT_FALSE(page.CarrSkills[1]->selecting) << "the tapped box ends its own";
    page.CarrSkills[0]->OnClickIcon();
    ASSERT_EQ(putOns.size(), 1u);
    // Box index 0 is sent as position 1, since positions in the request start at 1.
    EXPECT_EQ(putOns[0].pos(), 1);
    EXPECT_EQ(putOns[0].targetid(), 1101);
    EXPECT_EQ(putOns[0].type(), 1);
    for (const auto& b : page.CarrSkills) EXPECT_FALSE(b->selecting);

    // The xinfa row: only the first box holds an equipped xinfa.
    sent.clear();
    // A xinfa skill selects in the other row, and its replacement goes out as a different request,
    // C_PUT_ON_BD_SKILL.
    page.SetRepleaseSkill(data->GetSkill(3001));
    ASSERT_TRUE(page.XinSkills[0]->selecting);
    page.XinSkills[2]->OnClickIcon();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(page.XinSkills[0]->selecting);
    EXPECT_TRUE(page.XinSkills[1]->selecting);
    page.XinSkills[0]->OnClickIcon();
    EXPECT_EQ(sent, std::vector<std::string>{"C_PUT_ON_BD_SKILL"});
    for (const auto& b : page.XinSkills) EXPECT_FALSE(b->selecting);
}

// A tapped slot of either row runs the page's own replacement operation with the slot and the skill,
// so a fix of it takes the tap over: nothing is sent and the row stays selecting.
TEST_F(SkillPanel, ATappedSlotRunsThePagesReplacementOfItsRow) {
    EquipSkillControl* equip = OpenEquipPage();
    ASSERT_NE(equip, nullptr);
    EquipSkillControl& page = *equip;
    // Each case names the replaceable operation, a skill of the matching kind and the row itself.
    // The row is a reference, so the checks look at the page's own boxes.
    const struct {
        const char* slot;
        int32_t skill;
        std::vector<engine::Ref<SkillBox>>& row;
    } cases[] = {{"__EquipSkillControl__RepleaceCarrerSkillAct_Int32_Int32_Void__Delegate", 1101, page.CarrSkills},
                 {"__EquipSkillControl__ReplaceXinSkillAct_Int32_Int32_Void__Delegate", 3001, page.XinSkills}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        std::vector<std::tuple<void*, int, int32_t>> seen;
        ASSERT_TRUE(hotfix::FillSlot<void(void*, int, int32_t)>(
            c.slot, [&](void* self, int index, int32_t skill) { seen.emplace_back(self, index, skill); }));
        putOns.clear();
        sent.clear();
        page.SetRepleaseSkill(data->GetSkill(c.skill));
        ASSERT_FALSE(c.row.empty());
        c.row[0]->OnClickIcon();
        // The filled function refers to seen, which lives for one pass only, so the slot is
        // cleared before the pass ends.
        hotfix::ClearSlot(c.slot);
        // The operation gets the page, the box index counted from 0 and the skill id. The position
        // counted from 1 appears only in the request.
        EXPECT_EQ(seen, (std::vector<std::tuple<void*, int, int32_t>>{{&page, 0, c.skill}}));
        EXPECT_TRUE(putOns.empty());
        EXPECT_TRUE(sent.empty()) << "the replaced operation sent nothing";
        // The replaced operation did not end the selection, so it is ended here for each box
        // before the next row is tried.
        for (const auto& b : c.row) b->DoSelectFin();
    }
}

TEST_F(SkillPanel, TheComboTabShowsTheFirstComboAndItsKeysLightForTheCastTime) {
    Pad_NewSkill* pad = OpenOnTheComboTab();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->ShowSkillControl->CombSkill);
    CombSkillControl& page = *pad->ShowSkillControl->CombSkill;
    ASSERT_TRUE(page.gameObject()->activeSelf());
    EXPECT_EQ(page.CmdStr->text(), "[2E5B90]A-D");
    // There are three key widgets although this combo uses two keys.
    ASSERT_EQ(page.ASD.size(), 3u);
    // The event carries the key's name and the cast time in seconds. After one frame some of it
    // must be left, and 20 more frames must use it up.
    GameEvents::TriggerCheckEvent<std::string, float>(eGameEventTypes::ShowCombBtn, std::string("D"), 0.1f);
    rt.Frames(1);
    EXPECT_GT(page.ligtDTM, 0.0f);
    rt.Frames(20);
    EXPECT_EQ(page.ligtDTM, 0.0f) << "the light goes out after its cast time";
}

// The show area remembers the combo it showed while a skill is shown, and a reset of the tabs
// keeps both: the list entries compare against them until the next show.
TEST_F(SkillPanel, TheShowAreaKeepsWhatItShowedUntilTheNextShow) {
    Pad_NewSkill* pad = OpenOnTheComboTab();
    ASSERT_NE(pad, nullptr);
    LeftSkillShowControl& show = *pad->ShowSkillControl;
    // Filled in by IsCanShowComb through a reference; the comparison further down shows that it is
    // the object held by CombInfos, not a copy.
    CombInfo* combo = nullptr;
    ASSERT_TRUE(show.IsCanShowComb(combo));
    EXPECT_EQ(show.combId, 7);
    pad->SetCurrentToggle(0);
    // The frames come before SkId is read, so the tab change has taken effect and the first skill
    // is shown.
    rt.Frames(2);
    const int32_t shownSkill = show.SkId;
    ASSERT_GT(shownSkill, 0) << "the skills tab shows its first skill";
    EXPECT_TRUE(show.IsCanShowComb(combo)) << "showing a skill forgets the combo";
    EXPECT_EQ(combo, data->CombInfos.Find(7)->get());
    pad->ResetTog();
    EXPECT_EQ(show.SkId, shownSkill);
    EXPECT_EQ(show.combId, 7);
    EXPECT_TRUE(show.IsCanShowComb(combo));
}

// A reset of the whole panel lands on the skills tab, whatever tab was open.
TEST_F(SkillPanel, AResetOfAllSkillsGoesBackToTheSkillsTab) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(2);
    pad->SetCurrentToggle(2);
    ASSERT_EQ(pad->CurTogEnum(), Pad_NewSkill::NewSkillEnum::EQUIP_SKILL);
    pad->ResetAllSkill();
    EXPECT_EQ(pad->CurTogEnum(), Pad_NewSkill::NewSkillEnum::NORMAL_SKILL);
    ASSERT_TRUE(pad->Toggles[0] && pad->Toggles[2]);
    // The toggles are checked apart from CurTogEnum, because the widget states have to follow the
    // tab, not only the panel's own record of it.
    EXPECT_TRUE(pad->Toggles[0]->value());
    EXPECT_FALSE(pad->Toggles[2]->value());
}

TEST_F(SkillPanel, TheTalentTabSelectsTheFirstTalentAndSurvivesAShortOpenLevelList) {
    // Built by hand, because Row sets no MiniType and gives SkillType 1. The two levels of talent
    // 5000 make its maximum 2, which is why the label reads 0/2 before it is learned.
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
    // The number of boxes is fixed by the page: nine exist although the data holds a single
    // talent.
    EXPECT_EQ(page._showBoxs.size(), 9u);
    EXPECT_EQ(page._selectId, 5001) << "the first talent, not learned: its level-1 row";
    EXPECT_FALSE(page._canUp) << "a type without an open level is not takeable";
    EXPECT_EQ(page.SkillLevel->text(), "Lvl :0/2");
    EXPECT_TRUE(page._showBoxs[0]->grey);
    // The talent boards draw their boxes at the normal size, and the selection frame sits centred
    // on the selected box's first child.
    SkillBox& first = *page._showBoxs[0];
    // Checked before its width is read, since a failed binding would leave it empty.
    ASSERT_TRUE(first.IconBg);
    EXPECT_EQ(first.IconBg->width(), SkillBox::NORMAL_SKILL_BG_SIZE[0]);
    ASSERT_TRUE(page.SelectSp);
    ASSERT_GT(first.transform()->childCount(), 0);
    EXPECT_EQ(page.SelectSp->transform()->parent(), first.transform()->GetChild(0));
    const engine::Vector3 at = page.SelectSp->transform()->localPosition();
    EXPECT_TRUE(at.x == 0 && at.y == 0 && at.z == 0);
    EXPECT_TRUE(page.SelectSp->activeSelf());
    sent.clear();
    // With _canUp false the add button has to be refused on the client, without a request.
    page.OnClickAdd();
    EXPECT_TRUE(sent.empty());
}

// The talent reset goes out at once only when it costs nothing; a paid reset waits for the
// player's yes in its dialog, and without a tip manager to ask it nothing is sent.
TEST_F(SkillPanel, APaidTalentResetIsOnlySentFromItsConfirmation) {
    struct Case {
        const char* what;
        bool costRow, tips;
        std::vector<std::string> sentAtOnce;
        bool dialog;
    };
    // The order saves work: the tips layer made for the first case is used by the second, and the
    // last case removes it.
    const Case cases[] = {
        {"no cost row: sent at once", false, true, {"C_BD_SKILL_RESET"}, false},
        {"a cost row: the dialog asks first", true, true, {}, true},
        {"a cost row and no tip manager: nothing sent", true, false, {}, false},
    };
    for (const Case& c : cases) {
        // This reset finds its cost under key 51. With key 52 the table is still filled but has no
        // row for it, so the reset counts as free.
        scene_test::Store("CommonConstantExtContainer", T_base_common_constant_ext::Desc(),
                          {{{"KEY", c.costRow ? 51 : 52}, {"VALUE", "7001,2"}}});
        if (c.tips && !tipsGo) Tips();
        if (!c.tips && tipsGo) {
            engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
            // The static instance is cleared along with the object, because the page asks for the
            // manager through it.
            UIToolTipManager::SetInstance(nullptr);
        }
        Pad_NewSkill* pad = Open();
        ASSERT_NE(pad, nullptr);
        rt.Frames(2);
        pad->SetCurrentToggle(4);
        ASSERT_TRUE(pad->TalentSkill);
        // Cleared after opening and switching tabs, so that only the reset's own request is
        // compared.
        sent.clear();
        engine::LogCapture log;
        pad->TalentSkill->OnClickReStart();
        EXPECT_EQ(sent, c.sentAtOnce) << c.what;
        if (c.tips) {
            UIToolTipManager* tips = UIToolTipManager::Instance();
            ASSERT_TRUE(tips && tips->ToolDialogTip) << c.what;
            EXPECT_EQ(tips->ToolDialogTip->gameObject()->activeSelf(), c.dialog) << c.what;
            // Hidden again so that a dialog left open by one case cannot count for the next.
            tips->ToolDialogTip->Show(false);
        } else {
            EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no tip manager for the reset's confirmation"))
                << c.what;
        }
    }
}

TEST_F(SkillPanel, AnEntryShowsTheLastRequirementOrItsFlyLevelAndOnTheEquipTabItsAddButton) {
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto entries = Entries(*pad, 0);
    ASSERT_TRUE(entries);
    engine::Ref<SkillDetail> entry = entries->GetChild(1)->gameObject()->GetComponent<SkillDetail>();
    auto shown = std::make_shared<AllSkillInfo>();
    // A copy, so the levels and requirements set by the cases stay out of the data; s below refers
    // to this same copy.
    shown->Skinfo = std::make_shared<skillsInfo>(*data->GetSkill(1101));
    skillsInfo& s = *shown->Skinfo;
    struct Case {
        const char* what;
        int32_t level, study, zzLevel, zzCareer, fly;
        const char* flyText;
    };
    // The requirement line has an order of precedence: a fly level comes first, then a transfer
    // requirement, then the study level. With study 30 and fly level 3 it reads FlyLevel, and once
    // the skill is learned without a fly level it is empty.
    const Case cases[] = {
        {"study level only", 0, 30, 0, 0, 0, "[E74444]ActiveLevel"},
        {"a transfer line replaces the level", 0, 30, 1, 2, 0, "[E74444]ActiveZzCarrer"},
        {"a fly level replaces the requirement", 0, 30, 0, 0, 3, "FlyLevel"},
        {"learned: the level line, no requirement", 2, 30, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        s.SkLvl = c.level;
        s.StudyLevel = c.study;
        s.ZzLevel = c.zzLevel;
        s.ZzCareer = c.zzCareer;
        // Dropped in each case, or the fly level of the third would still be shown in the fourth.
        shown->FlySkInfo.reset();
        if (c.fly > 0) {
            shown->FlySkInfo = std::make_shared<FlySkillInfo>();
            shown->FlySkInfo->Level = c.fly;
        }
        entry->SetSkillBox(shown, false);
        EXPECT_EQ(entry->FlyLevel->text(), c.flyText) << c.what;
        EXPECT_EQ(entry->SkilLevelObj->activeSelf(), c.level != 0) << c.what;
        EXPECT_EQ(entry->Bg->spriteName(), c.level != 0 ? "侧标签_未选中" : "侧标签_灰化") << c.what;
        EXPECT_EQ(entry->Box->grey, c.level == 0) << c.what;
    }
    // The last case leaves the skill at level 2, which these two labels and the equip check below
    // rely on.
    EXPECT_EQ(entry->LevelLab->text(), "Lv.2");
    EXPECT_EQ(entry->NameLab->text(), "[407FDC]1101");

    // On the equip tab a learned, unequipped active skill offers its add button once the
    // player reaches the first career slot's level (10; the player is 25).
    rt.Frames(2);
    pad->SetCurrentToggle(2);
    // Filled again after the tab change, because whether an entry offers its add button depends on
    // the open tab.
    entry->SetSkillBox(shown, false);
    EXPECT_TRUE(entry->Box->AddSp->gameObject()->activeSelf());
    EXPECT_EQ(entry->Box->AddSp->spriteName(), "加号按钮2");
    role.level = 5;
    // True only asks for the button. At level 5, below the first slot's 10, the entry still has to
    // keep it hidden.
    entry->ShowEquip(true);
    EXPECT_FALSE(entry->Box->AddSp->gameObject()->activeSelf());
}

TEST_F(SkillPanel, AGroupTitleOpensItsGroupAndClosesTheOthersThroughTheirTweens) {
    Row(4001, 4001, 1, 2);  // a critical skill: a second group on the skills tab
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Lets the opening tween run to its end; the alpha and the shown panels are only settled then.
    rt.Frames(20);
    auto tog0 = pad->SkillTogControl->GetSkillTog(0), tog1 = pad->SkillTogControl->GetSkillTog(1);
    ASSERT_TRUE(tog0 && tog1 && tog0->ChilePanel && tog1->ChilePanel && tog0->PlayTween);
    ASSERT_TRUE(tog1->gameObject()->activeSelf());
    EXPECT_TRUE(tog0->ChilePanel->gameObject()->activeSelf());
    EXPECT_NEAR(tog0->Alpha(), 1.0f, 1e-4) << "the first group opens";
    EXPECT_FALSE(tog1->ChilePanel->gameObject()->activeSelf());
    EXPECT_TRUE(tog0->OpenArrow->activeSelf());
    EXPECT_TRUE(tog1->CloseArrow->activeSelf());

    // One tap has two effects: this group's tween plays forward, and the open group's plays back
    // and hides its panel at the end. That is why frames have to pass before the checks.
    tog1->OnClickTitle();
    rt.Frames(20);
    EXPECT_TRUE(tog1->ChilePanel->gameObject()->activeSelf());
    EXPECT_NEAR(tog1->Alpha(), 1.0f, 1e-4);
    EXPECT_FALSE(tog0->ChilePanel->gameObject()->activeSelf()) << "played back and hidden";
    EXPECT_TRUE(tog1->OpenArrow->activeSelf());
    EXPECT_TRUE(tog0->CloseArrow->activeSelf());
    EXPECT_EQ(tog1->TtileSprite->spriteName(), "左标签大（选中）");
    EXPECT_EQ(tog0->TtileSprite->spriteName(), "左标签大");
}

// A tap selects the entry within its own group only: the other groups keep their selection.
TEST_F(SkillPanel, ATappedEntryChangesTheSelectionOfItsOwnGroupOnly) {
    Row(4001, 4001, 1, 2);  // a critical skill: a second group on the skills tab
    Pad_NewSkill* pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(20);
    auto career = Entries(*pad, 0);
    ASSERT_TRUE(career);
    ASSERT_GE(career->childCount(), 3);
    auto at = [](const engine::Ref<engine::Transform>& list, int i) {
        return list->GetChild(i)->gameObject()->GetComponent<SkillDetail>();
    };
    // The second group lists the career group's last skill.
    auto second = pad->SkillTogControl->GetSkillTog(1);
    // The group must be shown before it is refilled, since the taps below stand for a player's on
    // visible entries.
    ASSERT_TRUE(second && second->gameObject()->activeSelf());
    // Both groups now show the same skill. An entry selected by skill instead of by its own group
    // would light the career group's third entry too, which the last check rules out.
    second->SetChild({at(career, 2)->_skill}, 1, false);
    auto other = Entries(*pad, 1);
    ASSERT_TRUE(other && other->childCount() >= 1);
    auto selected = [](const engine::Ref<SkillDetail>& e) { return e->SelectSp && e->SelectSp->activeSelf(); };
    // This selection is made first and in the other group, so the tap that follows has something
    // it could wrongly clear.
    at(career, 1)->OnClickSelect();
    EXPECT_TRUE(selected(at(career, 1)));
    EXPECT_FALSE(selected(at(career, 0))) << "the group's other entries are unselected";
    at(other, 0)->OnClickSelect();
    EXPECT_TRUE(selected(at(other, 0)));
    EXPECT_TRUE(selected(at(career, 1))) << "another group's tap leaves this group's selection";
    EXPECT_FALSE(selected(at(career, 2)));
}

}  // namespace
