// The pet skill page on its template: the learn and upgrade checks and the tip of the last
// failing one, what an entry shows learned or not, its button, the upgrade panel, the slots.
#include <memory>
#include <string>
#include <vector>

#include "PetPageFixture.h"
#include "engine/object/GameObject.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PetSkillContral.h"
#include "features/pet/PetSkillDescInfo.h"
#include "features/pet/panel/PetSkill.h"
#include "protocol/proto/mount.pb.h"
#include "items/GuiBagItem.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using petpagetest::PetPageFixture;

class PetSkillPageTest : public PetPageFixture {
protected:
    void SetUp() override {
        PetPageFixture::SetUp();
        page = Page<PetSkill>("PetSkill");
        ASSERT_TRUE(page);
        page->InitPage();
        role.PetUseId = 7;
        role.level = 30;
    }
    static std::unique_ptr<BaseItemInfo> Item(uint32_t id, uint32_t n) {
        auto i = std::make_unique<BaseItemInfo>();
        i->tpid = id;
        i->cnt = n;
        return i;
    }
    // A skill not learned whose learning needs n of item 1001.
    static std::shared_ptr<PetSkillDescInfo> Unlearned(int32_t base, int32_t type, uint32_t need = 1) {
        auto d = std::make_shared<PetSkillDescInfo>();
        d->BaseSkillId = base;
        d->SkillId = base * 100 + 1;
        d->SkillIsType = type;
        d->SkillName = "skill" + std::to_string(base);
        d->OriginTxt = "origin" + std::to_string(base);
        d->CurSkillDesc = "desc" + std::to_string(base);
        d->NeedActiveItems = Item(1001, need);
        return d;
    }
    // A learned skill at level 1; its upgrade costs n of item 1002 unless it is at the top.
    static std::shared_ptr<PetSkillDescInfo> Learned(int32_t base, bool top, uint32_t cost = 1) {
        auto d = std::make_shared<PetSkillDescInfo>();
        d->BaseSkillId = base;
        d->SkillId = base * 100 + 1;
        d->SkillIsType = 2;
        d->SkillLevel = 1;
        d->IsActive = true;
        d->IsMax = top;
        d->SkillName = "skill" + std::to_string(base);
        d->CurSkillDesc = "cur" + std::to_string(base);
        d->NextSkillDesc = "next" + std::to_string(base);
        d->SkillTip = "tip" + std::to_string(base);
        if (!top) {
            d->UpGradeCostItems.emplace();
            d->UpGradeCostItems->push_back(Item(1002, cost));
        }
        return d;
    }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static std::string Upgrade(int32_t type, int32_t id, int32_t skill) {
        Com::Message::C_OTHER_SKILL_UPGRADE m;
        m.set_type(type);
        m.set_id(id);
        m.set_skillid(skill);
        return Sent(m);
    }

    engine::Ref<PetSkill> page;
};

TEST_F(PetSkillPageTest, CanUpSkillNamesTheLastFailingCheck) {
    struct Case {
        const char* what;
        bool learned;
        int held;  // of the item the step needs
        int32_t study, carr, zz;
        int64_t gold;
        int32_t money;
        bool top;
        bool can;
        const char* tip;
    };
    // The role: level 30, career 2, transfer level 3.
    const Case cases[] = {
        {"all pass; career 0 and transfer 0 pass any role", false, 1, 30, 0, 0, 100, 100, false, true, ""},
        {"a study level below 0 passes", false, 1, -1, 2, 3, 100, 100, false, true, ""},
        {"item held, study level above the role, gold missing", false, 1, 31, 0, 0, 99, 100, false, false,
         "Pet.SkillNoMoney"},
        {"transfer level 2 against 3 (equality, not reach)", false, 1, 1, 0, 2, 100, 0, false, false,
         "Pet.SkillNoZzlevel"},
        {"transfer level 4 against 3", false, 1, 1, 0, 4, 100, 0, false, false, "Pet.SkillNoZzlevel"},
        {"item missing only", false, 0, 1, 0, 0, 100, 0, false, false, "Pet.SkillNoItem"},
        {"level and career failing: career is later", false, 1, 40, 1, 0, 100, 0, false, false, "Pet.SkillNoCarr"},
        {"upgrade cost missing", true, 0, 1, 0, 0, 100, 0, false, false, "Pet.SkillNoItem"},
        {"upgrade cost held", true, 1, 1, 2, 3, 100, 0, false, true, ""},
        {"at the top level", true, 5, 1, 0, 0, 100, 0, true, false, "Pet.SkillIsMax"},
    };
    role.CAREER = 2;
    role.ZzLevel = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto info = c.learned ? Learned(9, c.top) : Unlearned(9, 2);
        info->StduyLevel = c.study;
        info->Carr = c.carr;
        info->Zzlevel = c.zz;
        info->Money = c.money;
        role.gold = c.gold;
        BagPacks::Renew();
        if (c.held > 0) Hold(c.learned ? 1002 : 1001, c.held);
        std::string tip = "stale";
        EXPECT_EQ(PetSkillContral::CanUpSkill(*info, !c.learned, tip), c.can);
        EXPECT_EQ(tip, c.tip);
    }
}

TEST_F(PetSkillPageTest, EntriesShowLearnedAndUnlearnedSkillsAndTheirButtonsAct) {
    Hold(1001, 1);
    role.gold = 1000;
    auto innate = Unlearned(11, 1);
    auto blocked = Unlearned(12, 2, 5);  // needs 5, holds 1
    auto top = Learned(13, true);
    auto upgradable = Learned(14, false);
    Hold(1002, 1);
    data->PetSkills.SkillItems = {innate, blocked, top, upgradable};
    page->ShowPage(true);

    ASSERT_GE(page->_controls.size(), 5u);
    const auto& e0 = page->_controls[0];
    // Learnable: the learn button, the need-item block, no obtain tip, the not-learned mark, grey icon.
    EXPECT_EQ(Text(e0->SkillBtnLab), "Pet.SkillAcitve");
    EXPECT_TRUE(Shown(e0->NotAcitveObj));
    EXPECT_EQ(Text(e0->SkillGetTip), "");
    EXPECT_TRUE(Shown(e0->UnActiveSp));
    EXPECT_EQ(Text(e0->AcitiveLab), "Pet.SkillNeedItem:");
    EXPECT_EQ(Text(e0->NeedItemLab), "ItemName.1001");
    EXPECT_EQ(Text(e0->SkillDesc), "desc11");
    EXPECT_EQ(Text(e0->SkillLevelLab), "0common.level");
    // Not learnable: the obtain text, and still the need-item block since it names an item.
    const auto& e1 = page->_controls[1];
    EXPECT_EQ(Text(e1->SkillGetTip), "origin12");
    EXPECT_TRUE(Shown(e1->NotAcitveObj));
    // Learned: the upgrade button, both effects, the skill's tip, no need-item block.
    const auto& e3 = page->_controls[3];
    EXPECT_EQ(Text(e3->SkillBtnLab), "Pet.SkillUpGrade");
    EXPECT_FALSE(Shown(e3->NotAcitveObj));
    EXPECT_FALSE(Shown(e3->UnActiveSp));
    EXPECT_EQ(Text(e3->SkillDesc), "cur14");
    EXPECT_EQ(Text(e3->NextSkillDesc), "next14");
    EXPECT_EQ(Text(e3->SkillGetTip), "tip14");
    // The first entry unfolded, the others folded; the entries past the list hidden.
    EXPECT_TRUE(Shown(e0->ChildScale->gameObject()));
    EXPECT_FALSE(Shown(e1->ChildScale->gameObject()));
    EXPECT_FLOAT_EQ(e1->ChildScale->transform()->localScale().y, 0.01f);
    for (size_t i = 4; i < page->_controls.size(); ++i) EXPECT_FALSE(Shown(page->_controls[i]->gameObject()));

    // Learning sends type 1 for an innate skill; a blocked one says why; the top one says so.
    e0->OnClickBtn();
    e1->OnClickBtn();
    page->_controls[2]->OnClickBtn();
    EXPECT_EQ(calls, (std::vector<std::string>{Upgrade(1, 7, 1101), "pop Pet.SkillNoItem", "pop Pet.SkillIsMax"}));
    EXPECT_FALSE(Shown(page->UpGradeSkillPanel));

    // The upgrade panel without a skill, then opened by the learned entry and asked.
    calls.clear();
    page->OnClickUpGradeSkill();
    e3->OnClickBtn();
    ASSERT_TRUE(Shown(page->UpGradeSkillPanel));
    EXPECT_EQ(Text(page->UpGradeSkillName), "skill14");
    EXPECT_EQ(Text(page->UpGradeNextDesc), "next14");
    EXPECT_EQ(Text(page->UpGradeCostItemNames[0]), "ItemName.1002");
    EXPECT_TRUE(Shown(page->_upGradeItems[0]->gameObject()));
    EXPECT_FALSE(Shown(page->_upGradeItems[1]->gameObject()));
    page->OnClickUpGradeSkill();
    EXPECT_EQ(calls, (std::vector<std::string>{"pop Pet.CanNotUpGradeSkill", Upgrade(3, 7, 1401)}));
    // A refresh closes the panel and keeps the folds.
    page->RefreshSkill();
    EXPECT_FALSE(Shown(page->UpGradeSkillPanel));
    EXPECT_FALSE(Shown(e1->ChildScale->gameObject()));
}

TEST_F(PetSkillPageTest, AnInnateSkillLearnsWithTypeOneAnotherWithTypeTwo) {
    Hold(1001, 1);
    role.gold = 1000;
    data->PetSkills.SkillItems = {Unlearned(21, 2), Unlearned(22, 1)};
    page->ShowPage(true);
    page->_controls[0]->OnClickBtn();
    page->_controls[1]->OnClickBtn();
    EXPECT_EQ(calls, (std::vector<std::string>{Upgrade(2, 7, 2101), Upgrade(1, 7, 2201)}));
}

TEST_F(PetSkillPageTest, SlotsShowOpenLockedAndHiddenWidgets) {
    struct Case {
        const char* what;
        std::vector<bool> locked;  // per slot; empty: no slot data
        std::vector<bool> shown, lock;  // per widget
    };
    const Case cases[] = {
        {"four slots, the last locked", {false, false, false, true},
         {true, true, true, true, false, false}, {false, false, false, true, false, false}},
        {"no slot data: the template's two lock pictures", {},
         {true, true, false, false, false, false}, {true, true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->PetSkills.LeftSkillBox.clear();
        for (size_t i = 0; i < c.locked.size(); ++i) {
            auto box = std::make_shared<PetSkillBox>();
            box->Index = int32_t(i + 1);
            box->Islock = c.locked[i];
            box->SkillId = c.locked[i] || i != 1 ? 0 : 900301;
            box->PetSkillIcon = c.locked[i] ? "技能锁" : (i == 1 ? "icon_9003" : "");
            data->PetSkills.LeftSkillBox.push_back(box);
        }
        page->ShowPage(true);
        ASSERT_EQ(page->_leftSkillObj.size(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            SCOPED_TRACE(i);
            const engine::Ref<BoxItem>& w = page->_leftSkillObj[i];
            EXPECT_EQ(Shown(w->gameObject()), c.shown[i]);
            if (!c.shown[i]) continue;
            EXPECT_EQ(w->Icon->spriteName() == "技能锁", c.lock[i]);
            // The mask covers a locked slot of the slot data.
            EXPECT_EQ(Shown(w->CirBg->gameObject()), c.lock[i] && !c.locked.empty());
            if (!c.locked.empty()) EXPECT_EQ(w->PetSkillInfo, data->PetSkills.LeftSkillBox[i]);
            // An open slot holding a skill shows its icon and its take-off button.
            if (!c.locked.empty() && i == 1) {
                EXPECT_EQ(w->Icon->spriteName(), "icon_9003");
                EXPECT_TRUE(Shown(w->DropDownBtn->gameObject()));
            }
        }
    }
}

}  // namespace
