// The title displays outside the page and the player info card: every template binds the paths
// its class reads; the new-title tip's close actions and tap; the get-title tip's countdown (a
// second showing lasts its own 15 s); the title card's time line and button; the caption entry's
// lock; the card's summary, model styles and the items of one answer only.
#include "features_role_titlepage/TitlePageFixture.h"

#include <algorithm>
#include <cmath>

#include "config/tables/T_base_fashion.h"
#include "engine/io/Device.h"
#include "config/tables/T_base_photograph_info.h"
#include "features/role/BagTitle_Tips.h"
#include "features/role/Pad_LookInfo.h"
#include "features/role/PhotoTitleInfo.h"
#include "features/role/TemplateTitle.h"
#include "features/role/ToolGetTitle.h"
#include "features/role/ToolShowGetNewTitleTip.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UIRoot.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UITable.h"
#include "uikit/UITexture.h"
#include "uikit/SpringPanel.h"

namespace {

using titlepage::TitlePageFixture;

// Checks the title displays around the page by filling them from config rows, owned titles or a
// built server answer, then reading their widgets and the recorded calls. Widgets come from three
// places: the fixture's tips layer, templates loaded from the source tree, and objects put
// together by hand where a test wants control over each field. Time moves when a test advances
// frames or sets the server clock, so countdown texts can be compared exactly. Tests that build
// their own objects or touch input state tidy up at the end, since later tests run in the same
// process.
class TitleTips : public TitlePageFixture {
protected:
    // The layer holds this tip under a base type, and the cast gives access to the labels and
    // sprites the tests read.
    ToolShowGetNewTitleTip& NewTitleTip() { return *dynamic_cast<ToolShowGetNewTitleTip*>(tips->ToolShowGetNewTitleTips.get()); }
    // Looks the tip up by name below the layer's object. The result is an empty ref when that name
    // is not found, so callers assert it first.
    engine::Ref<ToolGetTitle> GetTitleTip() {
        engine::Ref<engine::Transform> t = go->transform()->Find("ToolGetTitle");
        return t ? t->gameObject()->GetComponent<ToolGetTitle>() : engine::Ref<ToolGetTitle>();
    }
    // Each call makes a new card from the template file, or returns an empty ref when the template
    // does not load. Nothing here keeps track of the instance, so its end is up to the calling
    // test.
    engine::Ref<Pad_LookInfo> Card() {
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/role/ui/Pad_LookInfoCard.json");
        if (!t) return {};
        engine::Ref<engine::GameObject> card = t->Instantiate();
        return card->GetComponent<Pad_LookInfo>();
    }
};

TEST_F(TitleTips, EveryTemplateBindsThePathsItsClassesRead) {
    // The title page and its entry templates.
    const BagTitle& p = *page;
    EXPECT_TRUE(p.TitleTipsObj && p.grid && p.GotParent && p.usedParent && p.attrTitle && p.attrFightValue &&
                p.attrParent && p.empty && p.empty_text && p.tilteLeftScrollView);
    ASSERT_EQ(p.TogLabs.size(), 2u);
    ASSERT_EQ(p.TopTitleToggles.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(p.TogLabs[i] && p.TopTitleToggles[i]);
        // Toggles of one group switch each other off, so both tabs must carry the page's group
        // number. Their names end in 1 and 2, in step with the page's tab index, which starts at
        // 1.
        EXPECT_EQ(p.TopTitleToggles[i]->group, BagTitle::kTabGroup);
        EXPECT_EQ(p.TopTitleToggles[i]->gameObject()->name(), "type_" + std::to_string(i + 1));
    }
    EXPECT_GE(p.attrParent->gameObject()->GetComponentsInChildren<UILabel>(true).size(), 6u);
    // The prototypes are asserted before they are dereferenced below; the nested template_item is
    // covered by the check on its category.
    ASSERT_TRUE(p.template_got && p.template_categroy && p.template_used);
    const template_got_title& got = *p.template_got;
    EXPECT_TRUE(got.bg && got.title_bg && got.title_lab && got.title_name && got.checkbox);
    EXPECT_TRUE(got.checkbox->gameObject()->GetComponent<UIButton>()) << "a tap on the check box selects";
    const template_title_categroy& cat = *p.template_categroy;
    EXPECT_TRUE(cat.ScrollView && cat.arrow && cat.categroy_title && cat.tween && cat.parent && cat.template_item);
    const template_title_item& item = *cat.template_item;
    EXPECT_TRUE(item.TitleBg && item.titleIcon && item.title_lab);
    const template_title_used& used = *p.template_used;
    EXPECT_TRUE(used.title_bg && used.title_name && used.title_lab && used.title_lock && used.needLevelObj &&
                used.needLevelLab);
    EXPECT_EQ(used.title_bg->gameObject(), used.gameObject()) << "the slot entry itself receives the tap";
    const BagTitle_Tips& tip = *p.TitleTipsObj;
    EXPECT_TRUE(tip.title_lab && tip.title_sprite && tip.title_time && tip.title_attr_name && tip.title_attr_value &&
                tip.title_desc && tip.mask);

    // The tips layer's title tips.
    const ToolShowGetNewTitleTip& nt = NewTitleTip();
    EXPECT_TRUE(nt.titleLabel && nt.titleIcon && nt.Bg && nt.title && nt.leftBtnLab && nt.rightBtnLab && nt.tipsLab);
    engine::Ref<ToolGetTitle> gt = GetTitleTip();
    ASSERT_TRUE(gt);
    EXPECT_TRUE(gt->TitleTexture && gt->GetTitleBtn && gt->GetTitleLab && gt->Timer);

    // The info card.
    engine::Ref<Pad_LookInfo> card = Card();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->BigTitleLab && card->InfoObj && card->HeadIcon && card->TitleLab && card->NameLab &&
                card->ProValueLab && card->FightValue && card->ModelObj && card->ModelMgr && card->tex);
    EXPECT_TRUE(card->ModelObj->transform()->Find("ModelDrag"));
    // Gathering pointers to the three lists lets one loop check them all. Each must hold at least
    // one cell, because an empty list would pass the inner loop without checking anything.
    for (const auto* group : {&card->gbisEquipmentItemsLeft, &card->gbisEquipmentItemsRight, &card->gbisEquipmentItemsBottom}) {
        ASSERT_FALSE(group->empty());
        for (const auto& cell : *group) EXPECT_TRUE(cell);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(card->gameObject()));
}

// A finger dragging over the card's model area turns the shown model.
TEST_F(TitleTips, AFingerDraggingOverTheCardsModelTurnsIt) {
    // Device and pointer state outlive a single test, so both are reset before the first touch.
    // The pointer state is reset again at the end, after the touched objects are destroyed.
    engine::Device::Reset();
    UICamera::ResetInputState();
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    // Touches are resolved through a UICamera, so the card gets a small UI tree of its own.
    // Destroying the root at the end takes the camera and the card with it.
    engine::GameObject::Create("Camera", root->transform())->AddComponent<UICamera>();
    engine::Ref<Pad_LookInfo> card = Card();
    ASSERT_TRUE(card && card->ModelMgr);
    card->transform()->SetParent(root->transform(), false);
    card->gameObject()->SetActive(true);
    // A plain object below ModelMgr serves as the model. The finger lands on a different object,
    // ModelDrag, so the turn has to be passed on from one to the other.
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("model");
    model->transform()->SetParent(card->ModelMgr->transform(), false);
    rt.Frames(1);
    // The card's own button shows the model.
    ASSERT_TRUE(card->InfoObj);
    engine::Ref<engine::Transform> show = card->InfoObj->transform()->Find("ShowModel");
    ASSERT_TRUE(show);
    ASSERT_TRUE(UICamera::TapObject(show->gameObject()));
    ASSERT_TRUE(card->ModelObj->activeInHierarchy());
    engine::Ref<engine::Transform> drag = card->ModelObj->transform()->Find("ModelDrag");
    ASSERT_TRUE(drag);
    // Through the touch screen: what lies at that point takes the drag.
    const engine::Vector2 from = UICamera::ScreenPointOf(drag->gameObject());
    // Makes sure that nothing lies on top of the drag area; otherwise the drag would go to that
    // other object and the rotation check would fail for a less obvious reason.
    EXPECT_EQ(UICamera::ObjectAt(from), drag->gameObject());
    UICamera::Drag(from, from + engine::Vector2(60, 0));
    // The model was created without this component, so finding it here means that handling the
    // drag attached it.
    EXPECT_TRUE(model->GetComponent<UIDragRotation>()) << "the drag reached the model area";
    // The absolute value accepts a turn in either direction, and the limit of 1 degree keeps
    // rounding noise from counting as a turn.
    EXPECT_GT(std::abs(model->transform()->eulerAngles().y), 1.0f);
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    UICamera::ResetInputState();
}

TEST_F(TitleTips, TheNewTitleTipRunsItsCloseActionOnceAndATapOpensTheTitlePage) {
    int closed = 0;
    tips->ShowGetTitleTips(true, BagTitle::Row(301), [&closed] { ++closed; });
    // The same tip object serves both showings in this test, so this reference is still good when
    // title 303 is shown below.
    ToolShowGetNewTitleTip& nt = NewTitleTip();
    EXPECT_TRUE(nt.gameObject()->activeInHierarchy());
    EXPECT_EQ(Text(nt.title), "bagtitle.activeTitle:{0}");
    EXPECT_EQ(Text(nt.titleLabel), "ItemName.1301:{0}") << "a text title shows its name";
    EXPECT_FALSE(nt.titleIcon->gameObject()->activeSelf());
    // Hiding uses the close action up: the first call runs it, and the second finds nothing left
    // to run.
    tips->SetToolTipsHide();
    EXPECT_EQ(closed, 1);
    tips->SetToolTipsHide();
    EXPECT_EQ(closed, 1) << "hiding again runs nothing";

    // A tap on the background while it shows a title: the bag's title page opens, every tip hides.
    tips->ShowGetTitleTips(true, BagTitle::Row(303), nullptr);
    EXPECT_TRUE(nt.titleIcon->gameObject()->activeSelf()) << "a picture title shows its sprite";
    // The tip shows icon_303, whereas the title card further down shows pic_303 for the same
    // title, so the two take their sprite from different columns of the row.
    EXPECT_EQ(nt.titleIcon->spriteName(), "icon_303");
    Clear();
    ASSERT_TRUE(UICamera::TapObject(nt.Bg->gameObject()));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "link openui_bag_3_0"), 1);
    EXPECT_FALSE(nt.gameObject()->activeSelf());
}

TEST_F(TitleTips, TheGetTitleTipCountsDownFifteenSecondsFromItsLastShowing) {
    engine::Ref<ToolGetTitle> gt = GetTitleTip();
    ASSERT_TRUE(gt);
    // SetTitle writes the label itself, so it reads 15s before a single frame has run.
    gt->SetTitle(true, 301);
    EXPECT_TRUE(gt->gameObject()->activeSelf());
    EXPECT_EQ(Text(gt->Timer), "15s") << "right away";
    // 500 frames of 0.02 s make 10 seconds, which leaves 5.
    Advance(50 * 10, 0.02f);
    EXPECT_EQ(Text(gt->Timer), "5s");
    // Shown again 10 s in: the first countdown ends, the new one runs its full 15 s.
    gt->SetTitle(true, 302);
    EXPECT_EQ(Text(gt->Timer), "15s");
    // Now 20 s have passed since the first showing and 10 since the second. A first countdown
    // still running would have reached its end at 15 s and hidden the tip.
    Advance(50 * 10, 0.02f);
    EXPECT_TRUE(gt->gameObject()->activeSelf()) << "the first countdown would have hidden it by now";
    // Five seconds are left. The 5 extra frames, 0.1 s in all, leave room for rounding in the
    // summed frame times.
    Advance(50 * 5 + 5, 0.02f);
    EXPECT_FALSE(gt->gameObject()->activeSelf()) << "15 s after the second showing";
}

TEST_F(TitleTips, TheTitleCardShowsTimeStatusAndItsButton) {
    // The clock is set before Now() is read, so the end times below are relative to it. The cast
    // comes before the multiplication because the product does not fit in 32 bits.
    TimerManager::Main().SetServerTime(int64_t(1767225600) * 1000);
    const int32_t now = Now();
    // The three ends cover a running time with 90 s left, no limit (0) and a time that ran out 10
    // s ago. 306 is left unowned for the locked case.
    Own({Title(301, true, 1, now + 90), Title(302, false, 1, 0), Title(303, false, 1, now - 10)});
    engine::Ref<engine::GameObject> cardGo = engine::GameObject::Create("Card");
    engine::Ref<TemplateTitle> card = cardGo->AddComponent<TemplateTitle>();
    // The fields are assigned directly, so the child names are free here and no template is
    // involved.
    auto lab = [&](const char* n) { return engine::GameObject::Create(n, cardGo->transform())->AddComponent<UILabel>(); };
    auto spr = [&](const char* n) { return engine::GameObject::Create(n, cardGo->transform())->AddComponent<UISprite>(); };
    card->TitleLab = lab("TitleLab");
    card->TitleDes = lab("TitleDes");
    card->TitleDes1 = lab("TitleDes1");
    card->TitleDes2 = lab("TitleDes2");
    card->ButtonLab = lab("ButtonLab");
    card->ButtonSpr = spr("ButtonSpr");
    // The button's object is the sprite's own object, so hiding the button for a locked title
    // hides its sprite as well.
    card->ButtonObj = card->ButtonSpr->gameObject();
    card->TitleSpr = spr("TitleSpr");
    card->SelectSpr = spr("SelectSpr");
    card->LockObj = engine::GameObject::Create("Lock", cardGo->transform());
    struct Case {
        int32_t id;
        std::string line, button, sprite;
        bool locked;
    };
    // The button names what a tap will do: the worn 301 offers taking off, the unworn 302 and 303
    // putting on. For the locked 306 the button is hidden, so its text and sprite stay blank here
    // and are not compared.
    const Case cases[] = {
        {301, "[E74444]00:01:30[-]", "bagtitle.putdown:{0}", "黄色按钮小", false},
        {302, "[198F4E]common.AllTime:{0}[-]", "bagtitle.puton:{0}", "绿色按钮", false},
        // Owned past its end time: nothing left, not a wrapped count of days.
        {303, "[E74444]00:00:00[-]", "bagtitle.puton:{0}", "绿色按钮", false},
        {306, "[6d6d6d]bagtitle.gotoget:{0}[-]", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        card->InitTitleContent(BagTitle::Row(c.id));
        EXPECT_EQ(Text(card->TitleDes1), c.line);
        EXPECT_EQ(card->LockObj->activeSelf(), c.locked);
        EXPECT_EQ(card->ButtonObj->activeSelf(), !c.locked);
        if (!c.locked) {
            EXPECT_EQ(Text(card->ButtonLab), c.button);
            EXPECT_EQ(card->ButtonSpr->spriteName(), c.sprite);
        }
    }
    // The loop ended on the locked 306, so the card is filled with 301 again before its button is
    // tried.
    card->InitTitleContent(BagTitle::Row(301));
    Clear();
    card->OnClickBtn();
    EXPECT_EQ(calls, std::vector<std::string>{"send C_PUT_DOWN_TITLE 08 AD 02"}) << "worn: take it off";
    card->SelectItem(false);
    EXPECT_EQ(card->SelectSpr->alpha(), 0.0f);
    // Going from the text title 301 to the picture title 303 on one card checks the switch: the
    // sprite has to come on and the earlier name has to be emptied.
    card->InitTitleContent(BagTitle::Row(303));
    EXPECT_TRUE(card->TitleSpr->gameObject()->activeSelf()) << "a picture title shows the sprite of its NAME";
    EXPECT_EQ(card->TitleSpr->spriteName(), "pic_303");
    EXPECT_EQ(Text(card->TitleLab), "");
    engine::DestroyImmediate(engine::Ref<engine::Object>(cardGo));
}

// The title page's template holds a title card and an attribute entry among its prototypes,
// bound, for the downloaded scripts to copy: the card fills from a title and its button takes
// a worn title off.
TEST_F(TitleTips, ThePageTemplateCarriesABoundTitleCardAndAttributeEntry) {
    engine::Ref<engine::Transform> cardNode = page->transform()->Find("Templates/title");
    ASSERT_TRUE(cardNode);
    engine::Ref<TemplateTitle> card = cardNode->gameObject()->GetComponent<TemplateTitle>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->TitleLab && card->TitleDes && card->TitleDes1 && card->TitleDes2 && card->ButtonLab &&
                card->ButtonObj && card->ButtonSpr && card->TitleSpr && card->LockObj && card->SelectSpr);
    engine::Ref<engine::Transform> attrNode = page->transform()->Find("Templates/attr");
    ASSERT_TRUE(attrNode);
    engine::Ref<template_title_attr> attr = attrNode->gameObject()->GetComponent<template_title_attr>();
    ASSERT_TRUE(attr);
    EXPECT_TRUE(attr->bg && attr->left && attr->right);

    const int32_t now = Now();
    Own({Title(301, true, 1, now + 90)});
    card->InitTitleContent(BagTitle::Row(301));
    EXPECT_EQ(Text(card->TitleDes1), "[E74444]00:01:30[-]");
    Clear();
    auto button = card->ButtonObj->GetComponent<UIButton>();
    ASSERT_TRUE(button);
    // Runs the delegates bound in the template instead of calling OnClickBtn directly, so a button
    // wired to nothing would leave calls empty and fail the check below.
    EventDelegate::Execute(button->onClick);
    EXPECT_EQ(calls, std::vector<std::string>{"send C_PUT_DOWN_TITLE 08 AD 02"});
    // The selection mark answers the call by name that the scripts and templates make.
    ASSERT_TRUE(card->CallMethod("SelectItem", std::any(true)));
    EXPECT_FLOAT_EQ(card->SelectSpr->alpha(), 1.0f);
    ASSERT_TRUE(card->CallMethod("SelectItem", std::any(false)));
    EXPECT_FLOAT_EQ(card->SelectSpr->alpha(), 0.0f);
}

TEST_F(TitleTips, ACaptionEntryShowsItsTextAndOnlyALockedOneAnswersATapOnItsLock) {
    engine::Ref<engine::GameObject> entryGo = engine::GameObject::Create("Caption");
    // While the object is inactive the component's start-up code waits. It runs at
    // SetActive(true), when the fields are assigned, and writes the button text into btnLabel.
    entryGo->SetActive(false);
    engine::Ref<PhotoTitleInfo> entry = entryGo->AddComponent<PhotoTitleInfo>();
    for (const char* n : {"select", "lock", "use"}) engine::GameObject::Create(n, entryGo->transform());
    entry->selectBg = entryGo->transform()->Find("select")->gameObject();
    entry->lockBg = entryGo->transform()->Find("lock")->gameObject();
    entry->useBg = entryGo->transform()->Find("use")->gameObject();
    entry->des = engine::GameObject::Create("des", entryGo->transform())->AddComponent<UILabel>();
    entry->btnLabel = engine::GameObject::Create("btn", entryGo->transform())->AddComponent<UILabel>();
    entryGo->SetActive(true);
    EXPECT_EQ(Text(entry->btnLabel), "Photo.other_0:{0}");
    // This provider puts two separators into each text, such as Photo|des_4|end, so replacing just
    // the first would be noticed. It is set after the btnLabel check, which expects the usual
    // form.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "|" + std::string(k) + "|end";
    });
    T_base_photograph_info row;
    row.ID = 4;
    struct Case {
        bool have;
        int selected;
        size_t pops;
    };
    // The first case is locked and selected, as 4 equals the row's ID; the second is owned and not
    // selected. Lock, use mark and selection frame are thus each seen both on and off on the same
    // entry.
    for (const Case& c : {Case{false, 4, 1}, Case{true, 9, 0}}) {
        SCOPED_TRACE(c.have);
        entry->SetInfoData(&row, c.have, c.selected);
        EXPECT_EQ(Text(entry->des), "Photo,des_4,end") << "every | becomes ,";
        EXPECT_EQ(entry->lockBg->activeSelf(), !c.have);
        EXPECT_EQ(entry->useBg->activeSelf(), c.have);
        EXPECT_EQ(entry->selectBg->activeSelf(), c.selected == 4);
        Clear();
        // Called for the unlocked entry as well, so the method itself has to stay silent when
        // there is nothing locked.
        entry->OnClickLock();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("pop ") + PhotoTitleInfo::kLockedText), long(c.pops));
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(entryGo));
}

// An info answer of a player with one worn piece (and a piece of an unknown item).
Com::Message::S_SHOW_PLAYER_INFO Answer(int32_t teamNum, int32_t allTeam, const std::string& guild,
                                        std::vector<int32_t> fashions, std::vector<std::pair<int32_t, int32_t>> pieces) {
    Com::Message::S_SHOW_PLAYER_INFO a;
    // A mutable accessor creates its submessage on first use. So playermsg is present in each
    // answer built here, while the facade message appears just when there is a fashion to add.
    auto* p = a.mutable_playermsg();
    p->set_name("路人甲");
    p->set_level(33);
    p->set_career(2);
    p->set_gender(1);
    a.set_matename("路人乙");
    a.set_battlevalue(4321);
    a.set_guildname(guild);
    a.set_teamnum(teamNum);
    a.set_allteamnum(allTeam);
    for (int32_t f : fashions) a.mutable_playerfacademsg()->add_fashionidlist(f);
    // Each pair is a backpack id, the key under which the card files the piece, and an item id,
    // which has to be in the item table for the piece to be kept.
    for (auto [backpackId, itemId] : pieces) {
        auto* piece = a.add_backpacklist();
        piece->set_playerbackpackid(backpackId);
        piece->set_itemid(itemId);
    }
    return a;
}

// The viewed player's pieces carry the G attributes they have (the record's first list), not
// those their owner is offered.
TEST_F(TitleTips, TheInfoCardsPiecesCarryTheirOwnGAttributes) {
    // Item 1005 must be in the table before the answer arrives, since the card skips pieces whose
    // item it does not know.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,SUB_TYPE,STYLE\n1005,200,1001\n");
    engine::Ref<Pad_LookInfo> card = Card();
    ASSERT_TRUE(card);
    card->gameObject()->SetActive(true);
    Com::Message::S_SHOW_PLAYER_INFO a = Answer(0, 0, "", {}, {{1, 1005}});
    // Extends the piece that Answer has already added. The two list names differ by a single
    // letter, so each list gets its own key and value: reading the wrong one would give {5, 70}
    // instead of {3, 10}.
    auto* piece = a.mutable_backpacklist(0);
    auto* has = piece->add_ghuapromsg();
    has->set_key(3);
    has->set_value(10);
    auto* offered = piece->add_ghuapremsg();
    offered->set_key(5);
    offered->set_value(70);
    card->OnShowPlayerInfo(a);
    ASSERT_EQ(card->EquipmentPackIndexs.size(), 1u);
    const auto& g = (*card->EquipmentPackIndexs.Find(1))->gHuaProMsg;
    EXPECT_EQ(g, (std::vector<IntintMapMsg>{{3, 10}}));
}

TEST_F(TitleTips, TheInfoCardShowsOneAnswerAndDressesTheModel) {
    config_tables_test::Store<T_base_item>("ItemContainer",
                                           "ITEM_ID,SUB_TYPE,STYLE\n1005,200,1001\n1006,100,2001\n1002,100,11\n");
    config_tables_test::Store<T_base_fashion>("FashionContainer", "ID,TYPE,STYLE\n21,2,5005\n22,3,7\n");
    engine::Ref<Pad_LookInfo> card = Card();
    ASSERT_TRUE(card);
    card->gameObject()->SetActive(true);
    EXPECT_EQ(Text(card->BigTitleLab), "查看信息");
    struct Case {
        int32_t team, all;
        std::string guild, summary;
    };
    // The summary has one line each for level, career, battle value, guild and team. Without a
    // guild the fourth line stays empty instead of being dropped, and a team number of 0 reads -/-
    // even though the total is 5.
    const Case cases[] = {
        {0, 5, "", "33\ncommon.carrer2:{0}\n4321\n\n-/-"},
        {3, 5, "青龙会", "33\ncommon.carrer2:{0}\n4321\n青龙会\n3/5"},
    };
    for (const Case& c : cases) {
        // Both answers go to the same card. Item 9999 is not in the table, so backpack id 1 is the
        // one piece left after each round.
        card->OnShowPlayerInfo(Answer(c.team, c.all, c.guild, {}, {{1, 1005}, {2, 9999}}));
        EXPECT_EQ(Text(card->ProValueLab), c.summary);
    }
    EXPECT_EQ(card->HeadIcon->spriteName(), "head_2_2_c");
    EXPECT_EQ(Text(card->TitleLab), "路人甲");
    EXPECT_EQ(Text(card->NameLab), "路人乙");
    EXPECT_EQ(Text(card->FightValue), "4321");
    ASSERT_EQ(card->EquipmentPackIndexs.size(), 1u) << "unknown items skipped; the earlier answer's piece gone";
    EXPECT_EQ((*card->EquipmentPackIndexs.Find(1))->posType, PositionType::Other);

    // A second answer: only its own pieces stay.
    card->OnShowPlayerInfo(Answer(0, 0, "", {21, 22}, {{7, 1006}}));
    // Key 7 takes the place of key 1, so the list is emptied for each answer and not merged.
    ASSERT_EQ(card->EquipmentPackIndexs.size(), 1u);
    EXPECT_TRUE(card->EquipmentPackIndexs.ContainsKey(7));

    // The model: the fashion's cloth over the worn piece's, the worn weapon without a fashion one.
    ModelEquipInfo spawned;
    // Copies the model data out of the spawn call, so the chosen styles can be read afterwards. It
    // has to be set before ShowModel, which triggers that call.
    Watch<ModelEquipInfo, float, std::function<void()>, float, float>(
        "__GuiModelBag__SpawnGuiCharModel_ModelEquipInfo_Single_Action_Single_Single_Void__Delegate",
        [&spawned](const ModelEquipInfo& m, const float&, const std::function<void()>&, const float&, const float&) {
            spawned = m;
        });
    // Piece 1005 alone would give cloth 1001, but fashion 21 overrides it with 5005. Fashion 22
    // and piece 1006 came with the previous answer, so neither style 7 nor 2001 may linger, and
    // the weapon is 11 from piece 1002.
    card->OnShowPlayerInfo(Answer(0, 0, "", {21}, {{1, 1005}, {3, 1002}}));
    card->ShowModel();
    EXPECT_TRUE(card->ModelObj->activeSelf());
    EXPECT_FALSE(card->InfoObj->activeSelf());
    EXPECT_EQ(Text(card->BigTitleLab), "路人甲");
    EXPECT_EQ(spawned.Job, 2);
    EXPECT_EQ(spawned.ClothStyle, 5005) << "the fashion's cloth";
    EXPECT_EQ(spawned.RightWeaponStyle, 11) << "the worn weapon";
    // Leaving the model view has to put the general heading back in place of the viewed player's
    // name.
    card->CloseModel();
    EXPECT_EQ(Text(card->BigTitleLab), "查看信息");

    // Hidden, it runs its close action once and destroys itself.
    int closed = 0;
    card->OnCloseDo = [&closed] { ++closed; };
    card->Closed();
    // One frame is run so that the card's destruction has taken effect before the ref is tested. A
    // ref to a destroyed object reads as false, and the test needs no destroy call of its own for
    // this card.
    rt.Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(card);
}

}  // namespace
