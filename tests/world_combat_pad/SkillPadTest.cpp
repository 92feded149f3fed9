// The skill pad on the virtual clock, built from its own node template: the held normal
// attack, combo drags, cancelled and disabled releases, the cooldown label and covers, the
// common cover and the multi-stage window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_transform.h"
#include "engine/physics/Collider.h"
#include "features/transform/Pad_TransformData.h"
#include "ui/PadDataManager.h"
#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/io/Device.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/mainui/Pad_MainGUI.h"
#include "hotfix/FillSlot.h"
#include "net/NetworkManager.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "ui/PadHost.h"
#include "uikit/UIAtlas.h"
#include "uikit/TweenPosition.h"
#include "features/role/RoleInfo.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "world/combat/SkillMgr.h"
#include "ui/GUIManager.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "world/entity/PlayerManager.h"
#include "world/player/SkillUIButton.h"

namespace {

using E = eGameEventTypes;

struct Use {
    int id;
    std::string cmd;
};

class SkillPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        PlayerManager::characterInfo = &role;
        role.level = 30;
        const char* src = std::getenv("CORV_SOURCE_DIR");
        const std::filesystem::path file =
            std::filesystem::path(src ? src : ".") / "tests/world_combat_pad/PadTest.json";
        auto t = engine::Template::Load(file);
        ASSERT_TRUE(t) << file;
        root = engine::Instantiate(*t);
        pad = root->transform()->Find("SkillArea/SkillPad")->gameObject()->GetComponent<PlayerSkillUseController>().get();
        ASSERT_NE(pad, nullptr);
        listener_ = GameCallBack<int, bool, std::string, engine::Vector2>::Bind<&SkillPadTest::OnUse>(this);
        GameEvents::AddGameEvent(E::MainPlayerUseSkill, listener_);
        multistage_ = GameCallBack<int>::Bind<&SkillPadTest::OnMultistage>(this);
        GameEvents::AddGameEvent(E::CheckMultistageSkill, multistage_);
        Frames(1);
        for (int slot : {0, 1, 2, 3, 4, 5}) pad->AddSkill(1000 + slot, 10 + slot, slot);
        Pad_MainGUI::CancelSkill = false;
    }
    void TearDown() override {
        GameEvents::RemoveGameEvent(E::MainPlayerUseSkill, listener_);
        GameEvents::RemoveGameEvent(E::CheckMultistageSkill, multistage_);
        engine::Runtime::Reset(false);
        PlayerManager::characterInfo = nullptr;
        engine::SetClock(prev_);
    }
    void OnUse(int id, bool, std::string cmd, engine::Vector2) { uses.push_back({id, cmd}); }
    void OnMultistage(int id) { stages.push_back(id); }
    void Frames(int n, float dt = 0.03f) { engine::Runtime::RunFrames(n, dt); }
    SkillUIButton& Button(int slot) { return *pad->GetSkilContainerByIndex(slot)->skillbtn; }
    engine::Ref<engine::GameObject> BtnObject(int slot) { return Button(slot).gameObject(); }
    float Scale(int slot) { return pad->GetSkilContainerByIndex(slot)->skillGo->transform()->localScale().x; }
    SkillBtnContainer& C(int slot) { return *pad->GetSkilContainerByIndex(slot); }
    bool Shown(const engine::Ref<UIWidget>& w) { return w && !w->IsMoveOut; }
    // The skills of the buttons the auto-fight reads now.
    std::vector<int32_t> AutoFightIds() const {
        std::vector<int32_t> ids;
        for (const SkillBtnContainer* c : pad->CurrentAutoFightList()) ids.push_back(c->skillId);
        return ids;
    }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    RoleInfo role;
    engine::Ref<engine::GameObject> root;
    PlayerSkillUseController* pad = nullptr;
    GameCallBack<int, bool, std::string, engine::Vector2> listener_;
    GameCallBack<int> multistage_;
    std::vector<Use> uses;
    std::vector<int> stages;
};

TEST_F(SkillPadTest, BuildsThirteenSlotsAndThePartnerButtonInTheirLayout) {
    ASSERT_EQ(pad->skillBtnContainersList.size(), 13u);
    ASSERT_EQ(pad->partnerSKillBtnContainersList.size(), 1u);
    for (int slot = 0; slot <= 12; ++slot) {
        ASSERT_TRUE(C(slot).skillbtn) << slot;
        EXPECT_EQ(C(slot).skillbtn->SkillButtonID, slot);
        EXPECT_EQ(bool(C(slot).CoolImage), slot != 0 && slot != 12) << slot;
    }
    EXPECT_EQ(C(9).skillbtnType, eSkillBtnType::Combo);
    EXPECT_EQ(C(12).skillbtnType, eSkillBtnType::Hide);
    EXPECT_EQ(pad->CurrentSkillPadMode, eSkillPadMode::Normal);
    EXPECT_EQ(pad->GetNormalAttackID(), 1000);
    EXPECT_EQ(pad->GetSKillPosBySkid(1003), 3);
    EXPECT_EQ(pad->GetSKillPosBySkid(4242), -1);
    // The auto-fight reads slots 1-4 of the normal layout.
    EXPECT_EQ(AutoFightIds(), (std::vector<int32_t>{1001, 1002, 1003, 1004}));
}

// A button the template gives no lock label stays as it is when locked; without a GUI manager
// a button's icon is not loaded at all.
TEST_F(SkillPadTest, LockingLeavesAButtonWithoutALockLabelAndIconsComeOnlyThroughTheLoader) {
    SkillBtnContainer& c = C(3);
    ASSERT_TRUE(c.locklable);
    c.locklable = {};
    const int before = c.skillId;
    ASSERT_GT(before, 0);
    pad->LockSkill(&c);
    EXPECT_EQ(c.skillId, before);
    EXPECT_NE(c.btndata.skillbtnState, SkillBtnState::Locked);

    ASSERT_EQ(GUIManager::Instance(), nullptr);
    ASSERT_TRUE(c.skillicon);
    c.skillicon->SetSpriteName("before");
    c.btndata.IconName = "skill_icon_3";
    pad->InitialSkillBtn(&c);
    EXPECT_EQ(c.skillicon->spriteName(), "") << "no loader, no icon";
}

TEST_F(SkillPadTest, HeldNormalAttackFiresOnTheFirstFrameThenEveryTenthOfASecond) {
    Button(0).OnBtnPressed.Raise(0);
    Frames(1);
    ASSERT_EQ(uses.size(), 1u) << "the first frame of the hold";
    EXPECT_EQ(uses[0].id, 1000);
    Frames(3);  // 0.09 s later: not yet past the gap
    EXPECT_EQ(uses.size(), 1u);
    Frames(1);  // 0.12 s
    EXPECT_EQ(uses.size(), 2u);
    Button(0).OnBtnUp.Raise(0, false);
    Frames(10);
    EXPECT_EQ(uses.size(), 2u) << "released: no more attacks";

    // A release before the next frame fires none; a disable ends a hold too.
    uses.clear();
    Button(0).OnBtnPressed.Raise(0);
    Button(0).OnBtnUp.Raise(0, true);
    Frames(5);
    EXPECT_TRUE(uses.empty());
}

TEST_F(SkillPadTest, ComboDragsFormTheCommandAndReleasesThatMustNotFireDoNot) {
    struct Case {
        const char* name;
        std::vector<int> passed;  // buttons entered and left after the press on slot 9
        bool cancel, fromDisable;
        std::string want;  // empty: nothing fired
    };
    const Case cases[] = {
        {"across 10 and 11", {10, 11}, false, false, "ASD"},
        {"10 twice in a row counts once", {10, 10, 11}, false, false, "ASD"},
        {"only 11", {11}, false, false, "AD"},
        {"over the cancel zone", {10, 11}, true, false, ""},
        {"from disabling", {10, 11}, false, true, ""},
    };
    for (const Case& c : cases) {
        uses.clear();
        Pad_MainGUI::CancelSkill = false;
        engine::Ref<engine::GameObject> dragged = BtnObject(9);
        Button(9).OnBtnPressed.Raise(9);
        EXPECT_TRUE(PlayerSkillUseController::IsDragComboSkill) << c.name;
        Button(9).OnBtnDragOut.Raise(9, dragged);  // leaving the pressed button adds nothing new
        for (int slot : c.passed) {
            Button(slot).OnBtnDragOver.Raise(slot, dragged);
            EXPECT_FLOAT_EQ(Scale(slot), 1.2f) << c.name;
            Button(slot).OnBtnDragOut.Raise(slot, dragged);
        }
        Pad_MainGUI::CancelSkill = c.cancel;
        Button(9).OnBtnUp.Raise(9, c.fromDisable);
        if (c.want.empty()) {
            EXPECT_TRUE(uses.empty()) << c.name;
        } else {
            ASSERT_EQ(uses.size(), 1u) << c.name;
            EXPECT_EQ(uses[0].id, 0);
            EXPECT_EQ(uses[0].cmd, c.want) << c.name;
        }
        for (int slot : {9, 10, 11}) EXPECT_FLOAT_EQ(Scale(slot), 1.0f) << c.name << " slot " << slot;
        EXPECT_FALSE(PlayerSkillUseController::IsDragComboSkill);
    }
    Pad_MainGUI::CancelSkill = false;
}

TEST_F(SkillPadTest, SkillTapUsesItsSlotAndLayoutsMoveBetweenModes) {
    Button(2).OnBtnPressed.Raise(2);
    Button(2).OnBtnUp.Raise(2, false);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].id, 1002);
    EXPECT_EQ(uses[0].cmd, "");

    UICamera::TapObject(pad->switchSkillPad);  // the layout switch
    EXPECT_EQ(pad->CurrentSkillPadMode, eSkillPadMode::Combo);
    EXPECT_TRUE(AutoFightIds().empty());
    EXPECT_FALSE(C(0).btndata.IsBtnShow);
    EXPECT_TRUE(C(9).btndata.IsBtnShow);
    pad->ChangeBuffSkillPadState(true);
    EXPECT_EQ(pad->CurrentSkillPadMode, eSkillPadMode::SkillBuff);
    pad->ChangeSkillPad();
    EXPECT_EQ(pad->CurrentSkillPadMode, eSkillPadMode::SkillBuff) << "no layout switch in the skill-buff layout";
    pad->ChangeBuffSkillPadState(false);
    EXPECT_EQ(pad->CurrentSkillPadMode, eSkillPadMode::Normal) << "leaving lands in the normal layout";
    EXPECT_TRUE(C(1).btndata.IsBtnShow);
}

TEST_F(SkillPadTest, CooldownLabelCountsUpFromTheCeilingAndNeverShowsZero) {
    UILabel& label = *C(1).CoolTimeShow;
    pad->InitCDTime(1, 120.4f);
    EXPECT_EQ(label.text(), "121");
    EXPECT_TRUE(C(1).btndata.isInCd);
    EXPECT_TRUE(pad->IsSkillInCdStateBySkillId(1001));
    EXPECT_TRUE(Shown(C(1).CoolImage));
    // The game runs slowed: the cooldown follows real time.
    clock_->SetTimeScale(0.25f);
    std::vector<std::string> seen;
    for (int i = 0; i < 1300; ++i) {
        Frames(1, 0.1f);
        if (seen.empty() || seen.back() != label.text()) seen.push_back(label.text());
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "0"), 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "99"), seen.end());
    EXPECT_EQ(seen.back(), "1");
    EXPECT_FALSE(C(1).btndata.isInCd);
    EXPECT_FLOAT_EQ(C(1).btndata.LeftCdTime, 0);
    EXPECT_FALSE(Shown(C(1).CoolImage));
    EXPECT_FALSE(Shown(C(1).CoolTimeShow));
    EXPECT_EQ(C(1).uieffect->namePrefix(), "CD_lan_0");
    EXPECT_FALSE(pad->IsSkillInCdStateBySkillId(1001));
    EXPECT_TRUE(pad->IsSkillInCdStateBySkillId(4242)) << "a skill in no slot counts as cooling down";
}

TEST_F(SkillPadTest, CommonCoverSkipsCritNormalComboLockedAndCoolingButtons) {
    pad->AddSkill(0, -1, 4);  // slot 4 locked again
    pad->InitCDTime(2, 30);
    pad->ShowActionCd(1, 1.0f);
    Frames(1);
    EXPECT_TRUE(Shown(C(1).CoolImage)) << "the cast skill's neighbours (and itself, ready) get the cover";
    EXPECT_TRUE(Shown(C(3).CoolImage));
    EXPECT_FALSE(Shown(C(4).CoolImage)) << "locked";
    EXPECT_FALSE(Shown(C(5).CoolImage)) << "the crit box";
    EXPECT_FLOAT_EQ(C(2).CoolImage->fillAmount() > 0.95f, true) << "cooling: its own cover";
    // The common cover follows game time: at half speed 1 s takes 2 s.
    clock_->SetTimeScale(0.5f);
    Frames(15, 0.1f);
    EXPECT_TRUE(Shown(C(3).CoolImage));
    Frames(10, 0.1f);
    EXPECT_FALSE(Shown(C(3).CoolImage));
    pad->ShowActionCd(0, 1.0f);
    Frames(1);
    EXPECT_FALSE(Shown(C(3).CoolImage)) << "the normal attack casts no common cover";
}

TEST_F(SkillPadTest, MultistageWindowFiresOnceWhenItRunsOutAndNotWhenTheNextStageCame) {
    pad->InitMultistageCDTime(1, 1.0f);
    pad->ShowAcitonMultistageCd(1, 1.0f);
    Frames(5, 0.1f);
    pad->InitCDTime(1, 3.0f);  // the next stage came in time
    Frames(20, 0.1f);
    EXPECT_TRUE(stages.empty());

    pad->InitMultistageCDTime(2, 1.0f);
    pad->ShowAcitonMultistageCd(2, 1.0f);
    Frames(15, 0.1f);
    EXPECT_EQ(stages, std::vector<int>{1002});
}

// The window cover comes only over a button the layout shows: the combo slots are hidden in the
// normal layout, and their covers stay away.
TEST_F(SkillPadTest, WindowCoverShowsOnlyOverAShownButton) {
    ASSERT_TRUE(C(1).DelayImage && C(9).DelayImage);
    ASSERT_TRUE(C(1).btndata.IsBtnShow);
    ASSERT_FALSE(C(9).btndata.IsBtnShow);
    pad->OpenDelayImg(1, true);
    pad->OpenDelayImg(9, true);
    EXPECT_TRUE(Shown(C(1).DelayImage));
    EXPECT_FALSE(Shown(C(9).DelayImage)) << "hidden combo slot";
    pad->OpenDelayImg(1, false);
    EXPECT_FALSE(Shown(C(1).DelayImage));
}

// The first-use hint of the shape button waits until the skill area's slide has arrived: the
// first hide tween's object standing at the hide point means slid away.
TEST_F(SkillPadTest, TheShapeHintStaysAwayOnlyOnceTheSkillAreaHasSlidToItsHidePoint) {
    role.cur_mission_id = 800;
    engine::Ref<engine::GameObject> guiGo = engine::GameObject::Create("Pad_MainGUI");
    Pad_MainGUI* gui = guiGo->AddComponent<Pad_MainGUI>().get();
    Pad_MainGUI::SetInstance(gui);
    gui->firstClickShapeTipPanel = engine::GameObject::Create("hint", guiGo->transform());
    engine::Ref<engine::GameObject> first = engine::GameObject::Create("skill1", guiGo->transform());
    gui->HideSKillEffects = {first->AddComponent<TweenPosition>()};
    const struct {
        engine::Vector3 at;
        bool hinted;
    } cases[] = {{{75, -55, 0}, false}, {{40, -30, 0}, true}, {{0, 0, 0}, true}};
    for (const auto& c : cases) {
        gui->firstClickShapeTipPanel->SetActive(false);
        first->transform()->SetLocalPosition(c.at);
        pad->CheckFirstClickShapeTipsShow();
        EXPECT_EQ(gui->firstClickShapeTipPanel->activeSelf(), c.hinted) << c.at.x << "," << c.at.y;
    }
    Pad_MainGUI::SetInstance(nullptr);
    engine::DestroyImmediate(guiGo);
    role.cur_mission_id = 0;
}

TEST_F(SkillPadTest, MakeUpLayoutShowsTheDisguiseSlotsAndGoesBackToNormal) {
    pad->ChangeSkillPad();  // combo first: leaving the make-up layout still lands in normal
    pad->ChangeMakeupSkillPadState(true);
    EXPECT_EQ(pad->CurrentSkillPadMode, eSkillPadMode::MakeUp);
    for (int slot = 0; slot <= 12; ++slot)
        EXPECT_EQ(C(slot).btndata.IsBtnShow, slot == 0 || (slot >= 6 && slot <= 8)) << slot;
    EXPECT_EQ(pad->CurrentAutoFightList().size(), 4u);
    pad->ChangeMakeupSkillPadState(false);
    EXPECT_EQ(pad->CurrentSkillPadMode, eSkillPadMode::Normal);
    EXPECT_TRUE(C(1).btndata.IsBtnShow);
    EXPECT_FALSE(C(6).btndata.IsBtnShow);
}

TEST_F(SkillPadTest, ShamMakeUpSpreadsItsSkillsOverSlotsSixToEight) {
    struct Case {
        std::vector<int> ids;
        std::vector<int> want;  // slots 6, 7, 8
    };
    const Case cases[] = {
        {{71, 72, 73}, {71, 72, 73}},
        {{81, 82}, {81, 82, 81}},
        {{}, {81, 82, 81}},  // no ids: the slots keep what they hold
    };
    for (const Case& c : cases) {
        pad->UpdateShamMakeUpSkillData(900, c.ids);
        EXPECT_EQ((std::vector<int>{C(6).skillId, C(7).skillId, C(8).skillId}), c.want);
        EXPECT_EQ(C(0).skillId, 900);
        EXPECT_FALSE(C(1).btndata.IsBtnShow) << "slots outside the make-up layout hide";
        EXPECT_EQ(pad->CurrentSkillPadMode, eSkillPadMode::Normal) << "the sham make-up keeps the layout";
    }
}

TEST_F(SkillPadTest, TransformationCooldownEmptiesTheAngerCoverThenEnds) {
    ASSERT_TRUE(pad->AngerCD);
    pad->InitbianshenCDTime(30, 0.5f);
    EXPECT_EQ(pad->bianshenCDState, 1);
    EXPECT_TRUE(pad->AngerCD->gameObject()->activeSelf());
    EXPECT_NEAR(pad->AngerCD->fillAmount(), 0.5f, 0.01f);
    Frames(150, 0.1f);  // 15 s
    EXPECT_NEAR(pad->AngerCD->fillAmount(), 0.0f, 0.01f);
    EXPECT_EQ(pad->bianshenCDState, 1) << "still running";
    Frames(160, 0.1f);
    EXPECT_EQ(pad->bianshenCDState, 0);
    EXPECT_FALSE(pad->AngerCD->gameObject()->activeSelf());
    pad->InitbianshenCDTime(0, 1);
    EXPECT_EQ(pad->bianshenCDState, 0) << "no time: nothing starts";
}

// A cooldown started while the pad is hidden runs on the shared runner; it still counts on the
// pad, and it stops when the pad goes, so nothing draws on a pad that no longer is.
TEST_F(SkillPadTest, AHiddenPadsTransformationCooldownEndsWithThePad) {
    engine::Ref<UISprite> cover = pad->AngerCD;
    ASSERT_TRUE(cover);
    pad->gameObject()->SetActive(false);
    pad->InitbianshenCDTime(1, 1.0f);
    Frames(5, 0.1f);
    EXPECT_NEAR(cover->fillAmount(), 0.5f, 0.06f) << "the shared runner counts it";
    pad->InitbianshenCDTime(30, 0.5f);
    engine::DestroyImmediate(engine::Ref<engine::Object>(pad->gameObject()));
    pad = nullptr;
    ASSERT_TRUE(cover) << "the cover lives on under the skill area";
    cover->SetFillAmount(0.25f);
    Frames(20, 0.1f);
    EXPECT_FLOAT_EQ(cover->fillAmount(), 0.25f) << "a count ran on after its pad";
}

// The shape-shift button's look by the player's level, the equipped transformation and the
// special transformation's full proficiency and cooldown.
class TransformButtonTest : public SkillPadTest {
protected:
    // The tables come before the pad, which reads its open level when it starts.
    void SetUp() override {
        saved_ = {LoadConfigManager::CommonConstantContainer, LoadConfigManager::generalContainer,
                  LoadConfigManager::TransformContainer};
        auto constant = [](int32_t key, int32_t value) {
            T_base_common_constant c;
            c.KEY = key;
            c.VALUE = value;
            return std::pair<std::string, T_base_common_constant>{std::to_string(key), c};
        };
        config_test::Fill(constants_, std::vector<std::pair<std::string, T_base_common_constant>>{
                                          constant(1630, 20), constant(1724, kSpecial), constant(1726, 300),
                                          constant(1727, 600)});
        T_base_general icon;
        icon.KEY = "tran_special_icon";
        icon.VALUE = "special_face";
        config_test::Fill(general_, std::vector<std::pair<std::string, T_base_general>>{{icon.KEY, icon}});
        std::vector<std::pair<int32_t, T_base_transform>> rows;
        for (int32_t id : {kPlain, kSpecial})
            for (int32_t star : {0, 1, 2}) {
                T_base_transform r;
                r.TRANSFORM_ID = id;
                r.STAR_LEVEL = star;
                r.MAX_EXP = 100;
                r.ICON_0 = "face_" + std::to_string(id);
                r.ICON_1 = "face_on_" + std::to_string(id);
                r.TRANSFORMSKILLID = 7000 + id;
                rows.emplace_back(id, r);
            }
        config_test::Fill(transforms_, rows);
        LoadConfigManager::CommonConstantContainer = constants_.get();
        LoadConfigManager::generalContainer = general_.get();
        LoadConfigManager::TransformContainer = transforms_.get();
        SkillPadTest::SetUp();
        data_ = Pad_TransformData::Get();
        ASSERT_NE(data_, nullptr);
    }
    void TearDown() override {
        std::tie(LoadConfigManager::CommonConstantContainer, LoadConfigManager::generalContainer,
                 LoadConfigManager::TransformContainer) = saved_;
        PadDataManager::DisposAll();
        SkillPadTest::TearDown();
    }
    // Equips the transformation at that star and proficiency.
    void Equip(int32_t id, int32_t star, int32_t proficiency) {
        if (!data_->GetTransData(id)) data_->InitData();
        Pad_TransformData::TransData* e = data_->GetTransData(id);
        ASSERT_NE(e, nullptr) << id;
        e->Star = star;
        e->Proficiency = proficiency;
        data_->CurEquipTransformID = id;
    }
    std::string Face() const { return pad->angryBg2Face->spriteName(); }
    std::string Slider() const { return pad->angrySlider->spriteName(); }
    bool Clickable() const {
        auto col = pad->ShapeChangeBtn->GetComponent<engine::Collider>();
        return col && col->enabled();
    }

    static constexpr int32_t kPlain = 5, kSpecial = 9;
    std::tuple<const T_base_common_constantContainer*, const T_base_generalContainer*, const T_base_transformContainer*>
        saved_;
    std::unique_ptr<T_base_common_constantContainer> constants_;
    std::unique_ptr<T_base_generalContainer> general_;
    std::unique_ptr<T_base_transformContainer> transforms_;
    Pad_TransformData* data_ = nullptr;
};

TEST_F(TransformButtonTest, LockedBelowTheOpenLevelAndWithoutATransformation) {
    EXPECT_EQ(pad->_transformOpenLvl, 20) << "constant 1630";
    role.level = 10;
    Equip(kPlain, 1, 0);
    pad->UpdateTransformBtn(true);
    EXPECT_EQ(Face(), "锁");
    EXPECT_EQ(Slider(), "blueangryslider") << "locked: never the full bar";
    role.level = 30;
    data_->CurEquipTransformID = 0;
    pad->UpdateTransformBtn(true);
    EXPECT_EQ(Face(), "锁") << "nothing equipped";
    EXPECT_EQ(pad->angryBg1->spriteName(), "blueangrybg1");
}

TEST_F(TransformButtonTest, TheAngerBarIsFullOnlyWhileTheButtonIsOn) {
    Equip(kPlain, 1, 0);
    const struct {
        bool on;
        const char* slider;
    } cases[] = {{true, "yellowangryslider"}, {false, "blueangryslider"}, {true, "yellowangryslider"}};
    for (const auto& c : cases) {
        pad->UpdateTransformBtn(c.on);
        EXPECT_EQ(Slider(), c.slider) << c.on;
    }
}

TEST_F(TransformButtonTest, TheSpecialTransformationAtFullProficiencyGoesByItsOwnCooldown) {
    const int32_t now = TimerManager::Main().GetServerSeconds();
    role.BianshenCD = now - 1;
    Equip(kSpecial, 1, 99);
    pad->UpdateTransformBtn(false);
    EXPECT_NE(Face(), "special_face") << "short of full proficiency: the plain rules";
    Equip(kSpecial, 1, 100);
    pad->UpdateTransformBtn(false);
    EXPECT_EQ(Face(), "special_face");
    EXPECT_TRUE(Clickable()) << "its cooldown is over";
    EXPECT_TRUE(pad->CanbianshenState);
    EXPECT_FLOAT_EQ(pad->AngerCDTime, 600) << "below the top star: constant 1727";

    // A cooldown still running shows its share of the star's cooldown (the top star: 1726).
    pad->firstcheckbianshenCD = true;
    role.BianshenCD = now + 150;
    Equip(kSpecial, 2, 100);
    pad->UpdateTransformBtn(false);
    EXPECT_FLOAT_EQ(pad->AngerCDTime, 300);
    EXPECT_EQ(pad->bianshenCDState, 1);
    EXPECT_NEAR(pad->AngerCD->fillAmount(), 0.5f, 0.02f);
}

// A tap on the shape-shift button: the special transformation, its cooldown over and its anger
// bar short of full, sends the release and locks the button; anything else (the bar full, the
// cooldown running, another transformation) uses the make-up skill; in a duel or a cross-server
// copy the tap does nothing.
class ShapeShiftTapTest : public TransformButtonTest {
protected:
    void SetUp() override {
        TransformButtonTest::SetUp();
        makeup_ = GameCallBack<int>::Bind<&ShapeShiftTapTest::OnMakeup>(this);
        GameEvents::AddGameEvent(E::MainPlayerUseMakeupSkill, makeup_);
        saved_send_ = Net().OnClientSendRpcData;
        Net().OnClientSendRpcData = [this](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
    }
    void TearDown() override {
        Net().OnClientSendRpcData = saved_send_;
        GameEvents::RemoveGameEvent(E::MainPlayerUseMakeupSkill, makeup_);
        TransformButtonTest::TearDown();
    }
    static NetSocket::ClientHandler& Net() { return NetSocket::NetworkManager::ClientHandle(); }
    void OnMakeup(int id) { makeups.push_back(id); }

    GameCallBack<int> makeup_;
    decltype(NetSocket::ClientHandler::OnClientSendRpcData) saved_send_;
    std::vector<std::string> sent;
    std::vector<int> makeups;
};

TEST_F(ShapeShiftTapTest, TheSpecialOneReadyAndShortOfFullIsReleasedElseTheMakeUpSkillIsUsed) {
    struct Case {
        const char* what;
        int32_t equipped;
        int cdState;
        bool canBianshen;
        float fill;
        int32_t battleType = 0;
        bool crossCopy = false;
        // What the tap does: 'r' the release, 'm' the make-up skill, '-' nothing.
        char does = 'm';
    };
    const Case cases[] = {
        {"ready, the bar short of full", kSpecial, 0, true, 0.5f, 0, false, 'r'},
        {"ready, the bar empty", kSpecial, 0, true, 0.0f, 0, false, 'r'},
        {"the bar full", kSpecial, 0, true, 1.0f},
        {"its cooldown running", kSpecial, 1, true, 0.5f},
        {"already released", kSpecial, 2, true, 0.5f},
        {"not allowed to transform now", kSpecial, 0, false, 0.5f},
        {"another transformation", kPlain, 0, true, 0.5f},
        {"a one-on-one duel", kSpecial, 0, true, 0.5f, 21, false, '-'},
        {"a three-on-three fight", kPlain, 0, true, 0.5f, 22, false, '-'},
        {"a transformed three-on-three", kPlain, 0, true, 0.5f, 23, false, '-'},
        {"a cross-server copy", kPlain, 0, true, 0.5f, 0, true, '-'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Equip(c.equipped, 1, 100);
        pad->bianshenCDState = c.cdState;
        pad->CanbianshenState = c.canBianshen;
        pad->AngerState = false;
        pad->angrySlider->SetFillAmount(c.fill);
        pad->ShapeChangeBtn->GetComponent<engine::Collider>()->SetEnabled(true);
        role.PlayerBattleType = c.battleType;
        role.IsInCrossSingleCopy = c.crossCopy;
        sent.clear();
        makeups.clear();

        pad->OnClickShapeShiftBtn();

        if (c.does == 'r') {
            EXPECT_EQ(sent, std::vector<std::string>{"Com.Message.C_RELEASE_BIANSHEN_SKILL"});
            EXPECT_EQ(pad->bianshenCDState, 2);
            EXPECT_FALSE(pad->CanbianshenState);
            EXPECT_FALSE(Clickable()) << "locked until the answer";
            EXPECT_TRUE(makeups.empty());
            EXPECT_FALSE(pad->AngerState);
        } else {
            EXPECT_TRUE(sent.empty()) << sent.size();
            EXPECT_EQ(pad->bianshenCDState, c.cdState);
            EXPECT_EQ(pad->CanbianshenState, c.canBianshen);
            EXPECT_TRUE(Clickable());
            EXPECT_EQ(pad->AngerState, c.does == 'm');
            EXPECT_EQ(makeups, c.does == 'm' ? std::vector<int>{7000 + c.equipped} : std::vector<int>{});
        }
    }
}

// The main screen as its template ships, none when the template does not load.
engine::Ref<engine::GameObject> ShippedMainScreen() {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/features/mainui/ui/Pad_MainGUI.json");
    return t ? engine::Instantiate(*t) : engine::Ref<engine::GameObject>();
}

// Where the shipped main screen keeps a pad button: the normal and make-up skills (1-8) lie in
// the group the screen parks while idle, the normal attack, the combo buttons and slot 12 on the
// pad itself.
std::string ShippedButton(int slot) {
    return std::string("SkillArea/SkillPad/") + (slot >= 1 && slot <= 8 ? "CanHideSkills/" : "") + "skill" +
           std::to_string(slot);
}

// The main screen's skill buttons as the template ships them: each carries its aiming ring and
// thumb, hidden until an aimed press shows them and its release hides them again.
TEST_F(SkillPadTest, TheShippedSkillButtonsShowTheirAimWhileAnAimedPressHolds) {
    engine::Ref<engine::GameObject> main = ShippedMainScreen();
    ASSERT_TRUE(main);
    Frames(1);
    int buttons = 0;
    for (int slot = 0; slot <= 12; ++slot) {
        engine::Ref<engine::Transform> at =
            main->transform()->Find(ShippedButton(slot) + "/btn_skill");
        ASSERT_TRUE(at) << slot;
        auto b = at->gameObject()->GetComponent<SkillUIButton>();
        ASSERT_TRUE(b) << slot;
        ASSERT_TRUE(b->bg && b->thumb) << "skill" << slot << " has no aiming ring or thumb";
        EXPECT_FALSE(b->bg->gameObject()->activeSelf()) << slot;
        EXPECT_FALSE(b->thumb->gameObject()->activeSelf()) << slot;
        ++buttons;
    }
    EXPECT_EQ(buttons, 13);
    auto b = main->transform()->Find(ShippedButton(1) + "/btn_skill")->gameObject()->GetComponent<SkillUIButton>();
    b->isUseChooseArea = true;
    b->OnPress(true);
    EXPECT_TRUE(b->bg->gameObject()->activeSelf());
    EXPECT_TRUE(b->thumb->gameObject()->activeSelf());
    b->OnPress(false);
    EXPECT_FALSE(b->bg->gameObject()->activeSelf());
    EXPECT_FALSE(b->thumb->gameObject()->activeSelf());
    engine::DestroyImmediate(main);
}

// The pad the shipped main screen builds holds every button where the template keeps it (those
// in the group the screen parks while idle as well as those on the pad) and its layout switch.
TEST_F(SkillPadTest, ThePadOfTheShippedMainScreenFindsEveryButtonAndItsSwitch) {
    engine::Ref<engine::GameObject> main = ShippedMainScreen();
    ASSERT_TRUE(main);
    main->SetActive(true);
    Frames(1);
    const auto node = [&](const std::string& path) {
        engine::Ref<engine::Transform> t = main->transform()->Find(path);
        return t ? engine::Ref<engine::GameObject>(t->gameObject()) : engine::Ref<engine::GameObject>();
    };
    auto pad = node("SkillArea/SkillPad")->GetComponent<PlayerSkillUseController>();
    ASSERT_TRUE(pad);
    ASSERT_EQ(pad->skillBtnContainersList.size(), 13u);
    for (int slot = 0; slot <= 12; ++slot) {
        SkillBtnContainer* c = pad->GetSkilContainerByIndex(slot);
        ASSERT_NE(c, nullptr) << slot;
        ASSERT_TRUE(node(ShippedButton(slot))) << slot;
        EXPECT_EQ(c->skillGo, node(ShippedButton(slot))) << slot;
        EXPECT_EQ(c->skillbtn.get(), node(ShippedButton(slot) + "/btn_skill")->GetComponent<SkillUIButton>().get())
            << slot;
        EXPECT_TRUE(c->skillicon && c->skillLock && c->locklable) << slot;
    }
    EXPECT_EQ(pad->switchSkillPad, node("SkillArea/SkillPad/CanHideSkills/ChanagerSkill/btn_switchPad"));
    engine::DestroyImmediate(main);
}

// The combo buttons of the shipped main screen, once given a skill, draw their fixed icons from the
// skill icon atlas the package ships, through the GUI manager's loader.
TEST_F(SkillPadTest, AComboSlotGivenASkillDrawsItsIconFromTheShippedSkillAtlas) {
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::shared_ptr<UIAtlas> skills = atlases.Get("AllIcon_Atlas2");
    ASSERT_TRUE(skills) << "the package ships the skill icon atlas";
    struct Preload {
        decltype(PadHost::GetPreloadUI) saved = PadHost::GetPreloadUI;
        ~Preload() { PadHost::GetPreloadUI = saved; }
    } preload;
    std::vector<std::string> asked;
    PadHost::GetPreloadUI = [&](const std::string& name) {
        asked.push_back(name);
        return atlases.Get(name);
    };
    engine::Ref<engine::GameObject> uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<GUIManager>();
    ASSERT_NE(GUIManager::Instance(), nullptr);
    engine::Ref<engine::GameObject> main = ShippedMainScreen();
    ASSERT_TRUE(main);
    main->SetActive(true);
    Frames(1);
    auto shipped = main->transform()->Find("SkillArea/SkillPad")->gameObject()->GetComponent<PlayerSkillUseController>();
    ASSERT_TRUE(shipped);
    for (const auto& [slot, icon] : std::vector<std::pair<int, std::string>>{{9, "sk_1015"}, {10, "sk_1017"}, {11, "sk_1016"}}) {
        asked.clear();
        shipped->AddSkill(2000 + slot, 20 + slot, slot);
        SkillBtnContainer* c = shipped->GetSkilContainerByIndex(slot);
        ASSERT_TRUE(c && c->skillicon) << slot;
        EXPECT_EQ(asked, std::vector<std::string>{"AllIcon_Atlas2"}) << slot;
        EXPECT_EQ(c->skillicon->spriteName(), icon) << slot;
        EXPECT_EQ(c->skillicon->atlas(), skills) << slot;
        EXPECT_NE(skills->GetSprite(icon), nullptr) << icon << " is not in the shipped skill icon atlas";
    }
    engine::DestroyImmediate(main);
    engine::DestroyImmediate(uiRoot);
}

// Every slot a newly learned skill flies to (the four skills and the auxiliary one) carries the
// unlock effect its arrival shows, hidden until then, with the label it writes.
TEST_F(SkillPadTest, TheSlotsANewSkillFliesToCarryTheirUnlockEffect) {
    engine::Ref<engine::GameObject> main = ShippedMainScreen();
    ASSERT_TRUE(main);
    for (int slot = 1; slot <= 5; ++slot) {
        engine::Ref<engine::Transform> effect =
            main->transform()->Find(ShippedButton(slot) + "/UnLockEffect");
        ASSERT_TRUE(effect) << "skill" << slot;
        EXPECT_FALSE(effect->gameObject()->activeSelf()) << slot;
        EXPECT_TRUE(effect->Find("Label")) << slot;
    }
    engine::DestroyImmediate(main);
}

// The aim's frame: a screen point in the UI camera's own space; the screen's centre is the
// camera's axis and a point to the right lies to the right of it.
TEST_F(SkillPadTest, AScreenPointTurnsIntoTheUiCamerasOwnSpace) {
    EXPECT_EQ(SkillUIButton::ScreenPos_to_QorxPos({10, 10}), engine::Vector3()) << "no UI camera: nothing";
    engine::Ref<engine::GameObject> ui = engine::GameObject::Create("UI Root");
    ui->transform()->SetPosition({40, 7, 0});
    ui->AddComponent<UICamera>();
    Frames(1);
    const float w = float(engine::Device::ScreenWidth()), h = float(engine::Device::ScreenHeight());
    const engine::Vector3 centre = SkillUIButton::ScreenPos_to_QorxPos({w / 2, h / 2});
    EXPECT_NEAR(centre.x, 0, 1e-3f);
    EXPECT_NEAR(centre.y, 0, 1e-3f);
    const engine::Vector3 right = SkillUIButton::ScreenPos_to_QorxPos({w / 2 + 100, h / 2});
    EXPECT_GT(right.x, 0);
    EXPECT_NEAR(right.y, 0, 1e-3f);
    engine::DestroyImmediate(ui);
}

// A skill tap takes the cancel area away through the controller's HideCancel: a fix of it keeps the
// area shown while the skill is still used; without one the tap hides it.
TEST_F(SkillPadTest, ASkillTapHidesTheCancelAreaThroughHideCancel) {
    constexpr const char* kSlot = "__PlayerSkillUseController__HideCancel_Void__Delegate";
    int hidden = 0;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kSlot, [&](void* self) {
        EXPECT_NE(self, nullptr);
        ++hidden;
    }));
    Pad_MainGUI::IsShowCancelSkill = true;
    Button(2).OnBtnPressed.Raise(2);
    Button(2).OnBtnUp.Raise(2, false);
    hotfix::ClearSlot(kSlot);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Pad_MainGUI::IsShowCancelSkill) << "the replaced HideCancel left the area";
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].id, 1002);
    Button(2).OnBtnPressed.Raise(2);
    Button(2).OnBtnUp.Raise(2, false);
    EXPECT_FALSE(Pad_MainGUI::IsShowCancelSkill);
    EXPECT_EQ(uses.size(), 2u);
}

}  // namespace

