// The feature tips on the loaded tips layer: every field of the manager resolves to the component
// its tip is, and the manager's show operations reach them with their arguments.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "TipsFixture.h"
#include "CellFrames.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_vip_privilege.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/ToolShowVipBuyNum.h"
#include "features/equip/UIToolSelectBagItem.h"
#include "features/fashion/ToolFashionDue.h"
#include "features/instance/SaoDangData.h"
#include "features/instance/UIToolSaoDangTip.h"
#include "features/lottery/panels/RobPacket.h"
#include "features/mainui/UIToolSavingPower.h"
#include "features/pet/ToolInstancePetTip.h"
#include "features/pet/ToolPetHelp.h"
#include "features/pet/ToolTipGetPet.h"
#include "features/shop/panels/ToolNormanBuyTip.h"
#include "features/role/RoleInfo.h"
#include "features/task/ToolTaskQiuZhuTip.h"
#include "features/tutorial/ToolChapter.h"
#include "features/tutorial/ToolPredictEffect.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_daily_task_reward.h"
#include "config/tables/T_base_item.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "hotfix/FillSlot.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "uikit/UIGrid.h"
#include "ui/utility/UIUtilityHost.h"
#include "features/mainui/UIToolOpenFunction.h"
#include "uikit/UIAtlas.h"
#include "config/tables/T_base_menu_authority.h"
#include "uikit/UISprite.h"
#include "config/tables/T_base_menu_advance.h"
#include "ui/tips/UIToolPreview.h"
#include "ui/GuiModelBag.h"
#include "features/mainui/UIToolRollTip.h"
#include "ui/widgets/RichText.h"
#include "features/mainui/UISKillUseTipManager.h"
#include "features/mainui/ShowPowerAndAdd.h"
#include "features/login/Pad_VerifiedPanelTool.h"
#include "uikit/UIEventListener.h"
#include "ui/PadHost.h"
#include "ui/widgets/ShowVipBuyData.h"
#include "uikit/UIButton.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/combat/UIToolBuffTip.h"
#include "world/combat/UIToolDeathTip.h"
#include "world/entity/PlayerManager.h"
#include "world/player/UIToolPauseAutoGame.h"
#include "world/skills/ToolShowSkillInfoTip.h"

namespace {

using tipstest::TipsFixture;
using FeatureTips = TipsFixture;

// A null reference counts as not shown. The check reads the tip's own active flag, so a tip left
// on still counts as shown when a parent above it is switched off.
bool Shown(const engine::Ref<engine::Behaviour>& tip) { return tip && tip->gameObject()->activeSelf(); }

// The walk uses the type registry, so a field added to the manager's registration is covered here
// without an edit. It looks at the manager's own fields and not at those registered by a base
// type.
TEST_F(FeatureTips, EveryReferenceFieldResolvesInTheLoadedLayer) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find("UIToolTipManager");
    ASSERT_NE(info, nullptr);
    int refs = 0;
    for (const engine::FieldInfo& f : info->ownFields()) {
        const engine::FieldValue v = f.get(*tips);
        // List fields are judged by their entries: an empty list fails, and so does an entry whose
        // reference is null. They skip the count below, which is about single references.
        if (v.kind == engine::FieldValue::Kind::List) {
            EXPECT_FALSE(v.list.empty()) << f.name;
            for (const engine::FieldValue& item : v.list)
                EXPECT_TRUE(engine::Ref<engine::Object>(item.object)) << f.name << " holds an empty entry";
            continue;
        }
        ++refs;
        // Both checks are expectations rather than assertions, so one run names every unbound
        // field instead of stopping at the first.
        EXPECT_EQ(v.kind, engine::FieldValue::Kind::ObjectRef) << f.name;
        EXPECT_TRUE(engine::Ref<engine::Object>(v.object)) << f.name << " is not set by the template";
    }
    // The loop would pass without checking anything if the type had no registered fields, so this
    // lower bound makes a lost registration fail. The counter goes up before the field is judged,
    // so it measures fields seen and not fields that resolved.
    EXPECT_GE(refs, 70);
}

// The combat and skill tips as their template ships: every reference of their own components
// is set (a tip bound to nothing shows an empty frame or takes no tap).
TEST_F(FeatureTips, TheCombatAndSkillTipsBindEveryReferenceTheirComponentsHold) {
    // These are names of manager fields, not of types. The type whose fields are checked is taken
    // from the object found in the field, so a tip of a derived type would be checked by that
    // type's own fields.
    for (const char* field : {"ToolDeathTip", "ToolMultiplayerDeathTip", "ToolChangePk", "ToolShowSkillInfoTips",
                              "ToolBuffTip", "pauseAutoGameTip", "ToolOpenNewSkill"}) {
        const engine::FieldInfo* f = engine::TypeRegistry::Find("UIToolTipManager")->FindField(field);
        ASSERT_NE(f, nullptr) << field;
        engine::Ref<engine::Object> tip(f->get(*tips).object);
        ASSERT_TRUE(tip) << field;
        const engine::TypeInfo* info = engine::TypeRegistry::OfObject(*tip);
        ASSERT_NE(info, nullptr) << field;
        for (const engine::FieldInfo& own : info->ownFields()) {
            const engine::FieldValue v = own.get(*tip);
            // Values of other kinds, such as numbers or text, pass unchecked because the template
            // may leave them at their defaults. For a list it is enough that it has entries; the
            // entries themselves are not looked at here.
            if (v.kind == engine::FieldValue::Kind::ObjectRef)
                EXPECT_TRUE(engine::Ref<engine::Object>(v.object)) << field << "." << own.name << " is not set by the template";
            else if (v.kind == engine::FieldValue::Kind::List)
                EXPECT_FALSE(v.list.empty()) << field << "." << own.name << " lists nothing";
        }
    }
}

// On the left is the manager's field name, on the right the registered type name its object must
// have. The two often differ: ToolTipQiuZhu holds a ToolTaskQiuZhuTip. The names are compared
// exactly, so a subclass in a field fails as well, even though a cast to the base would accept it.
TEST_F(FeatureTips, EachFeatureTipFieldHoldsTheComponentOfItsTip) {
    const std::pair<const char*, const char*> table[] = {
        {"ToolBossAttention", "ToolBossAttention"},   {"ToolPredictEffect", "ToolPredictEffect"},
        {"ToolPvpMate", "ToolPvpMate"},               {"ToolActivityTip", "ToolActivityTip"},
        {"ToolKingdomHorn", "ToolKingdomHorn"},       {"ToolOpenNewSkill", "ToolOpenNewSkill"},
        {"ToolBuyGold", "ToolBuyGold"},               {"ToolOpenFunction", "UIToolOpenFunction"},
        {"ToolTipQiuZhu", "ToolTaskQiuZhuTip"},       {"ToolPublicSale", "UIToolPublicSale"},
        {"ToolTipOpenChapter", "ToolOpenChapter"},    {"ToolTipItem", "UIToolTipBase"},
        {"ToolUseItems", "ToolUseItem"},              {"ToolJiaoFeiTip", "UIToolJiaoFeiTip"},
        {"ToolCheckInfoTip", "UIToolCheckInfoTip"},   {"ToolChangePk", "UIToolChangePK"},
        {"ToolRightBottonTip", "UIToolRightBottonTip"}, {"ToolSkillUseTip", "UISKillUseTipManager"},
        {"ToolRollTip", "UIToolRollTip"},             {"ToollinkbagTip", "UIToolLinkBag"},
        {"ToolTeamTip", "UIToolTeamTip"},             {"ToolBuffTip", "UIToolBuffTip"},
        {"ToolDeathTip", "UIToolDeathTip"},           {"ToolMultiplayerDeathTip", "UIToolMultiplayerDeathTip"},
        {"ToolApplyPanelTip", "UIToolApplyPanel"},    {"ToolInvitePanelTip", "UIToolInvitePanel"},
        {"ToolJctSaodangTip", "UIToolSaoDangTip"},    {"ToolTeamPanelTip", "UIToolTeamPanel"},
        {"ToolVerifiedPanel", "Pad_VerifiedPanelTool"}, {"ToolLinkFuncTips", "UIToolLinkFuncTips"},
        {"savingPowerTip", "UIToolSavingPower"},      {"pauseAutoGameTip", "UIToolPauseAutoGame"},
        {"touchEff", "UISpriteAnimation"},            {"ToolShowPartner", "UIToolShowPartner"},
        {"showPower", "ShowPowerAndAdd"},             {"SelectBagItem", "UIToolSelectBagItem"},
        {"itemShow", "UIToolTipsItemShow"},           {"ToolChapter", "ToolChapter"},
        {"ToolOpenBox", "ToolOpenBox"},               {"ToolTipFlowers", "ToolTipFlowers"},
        {"TooltipGetPet", "ToolTipGetPet"},           {"ToolMarryTip", "ToolMarryTip"},
        {"ToolBuyTip", "ToolBuyTip"},                 {"toolAttrTip", "ToolAttriTip"},
        {"ToolEnterTeamTip", "UIToolEnterTeamTip"},   {"ToolNormanBuyTip", "ToolNormanBuyTip"},
        {"ToolShowSkillInfoTips", "ToolShowSkillInfoTip"}, {"ToolShowGetNewTitleTips", "ToolShowGetNewTitleTip"},
        {"ToolStrongTips", "ToolStrongTip"},          {"PetHelpTip", "ToolPetHelp"},
        {"toolShowRank", "ToolShowRank"},             {"ToolRobPacket", "RobPacket"},
        {"toolShowVipBuyNum", "ToolShowVipBuyNum"},   {"InstancePetTip", "ToolInstancePetTip"},
        {"FashionDue", "ToolFashionDue"},             {"BossReliveList", "ToolBossReliveList"},
    };
    const engine::TypeInfo* info = engine::TypeRegistry::Find("UIToolTipManager");
    ASSERT_NE(info, nullptr);
    for (const auto& [field, type] : table) {
        const engine::FieldInfo* f = info->FindField(field);
        // A missing field or an empty one ends the test, because the steps after it need the
        // object. A wrong type is only recorded, and the next row is still checked.
        ASSERT_NE(f, nullptr) << field;
        engine::Ref<engine::Object> tip(f->get(*tips).object);
        ASSERT_TRUE(tip) << field;
        const engine::TypeInfo* actual = engine::TypeRegistry::OfObject(*tip);
        ASSERT_NE(actual, nullptr) << field;
        EXPECT_EQ(actual->name(), type) << field;
    }
}

// The prediction effect and the chapter banner: every widget they drive is bound.
TEST_F(FeatureTips, PredictEffectAndChapterBannerNodesBindTheirWidgets) {
    // The manager holds its tips by a general component type, so the cast gives null when the node
    // carries another component. The assertion on it must come before any widget is read.
    auto* fx = dynamic_cast<ToolPredictEffect*>(tips->ToolPredictEffect.get());
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->tex1 && fx->tex2 && fx->Effect1 && fx->Effect2 && fx->Des && fx->Tips && fx->FunBtnLab);
    EXPECT_TRUE(fx->Grid && fx->tempBagitem && fx->Effect3);
    EXPECT_EQ(fx->_holdEffect1, 1000);
    EXPECT_EQ(fx->_holdEffect3, 1000);
    auto* banner = dynamic_cast<ToolChapter*>(tips->ToolChapter.get());
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->Chapter_db && banner->Chapter_rw && banner->NewChapter && banner->Label_UP &&
                banner->Label_Down && banner->Label_Describe && banner->mTarget);
}

// Effect 3, the bridge to the next stake, shows something while it fades in: its caption.
TEST_F(FeatureTips, ThePredictionsBridgeEffectShowsItsCaption) {
    auto* fx = dynamic_cast<ToolPredictEffect*>(tips->ToolPredictEffect.get());
    ASSERT_NE(fx, nullptr);
    ASSERT_TRUE(fx->Effect3);
    // The effect is started with an empty argument, so the caption found below cannot have come
    // from the caller.
    fx->ShowEffect3({});
    ASSERT_TRUE(fx->Effect3->gameObject()->activeInHierarchy());
    std::vector<std::string> texts;
    // The caption is searched for among the labels under the effect and not by a node name, so
    // moving or renaming the label in the template does not break the test. One label with text is
    // enough.
    for (const auto& label : fx->Effect3->gameObject()->GetComponentsInChildren<UILabel>(false))
        if (!label->text().empty()) texts.push_back(label->text());
    EXPECT_FALSE(texts.empty()) << "effect 3 fades in an empty widget";
    fx->FinishEvent(3);
}

// The prediction's result shows the succeeded tasks' rewards in cells made from the tip's own
// reward cell, each with its item's quality frame over the icon.
TEST_F(FeatureTips, ThePredictionResultsRewardCellsShowTheirQualityFrames) {
    // The config tables are shared by the whole process. They are emptied before the rows are
    // stored and again at the end, so that neither this test nor a later one sees the other's
    // rows.
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,QUALITY\n7,a,2\n9,c,6\n");
    config_tables_test::Store<T_base_daily_task>("DailyTaskContainer", "DAILY_TASK_ID,TYPE\n501,17\n502,17\n");
    // The reward text is quoted because its commas would otherwise split the CSV column. Task 501
    // gives "1,7,5", which is item 7 five times, and item 7 has quality 2. Task 502 gives "1,9,2",
    // which is item 9 twice, with quality 6. That is where the expected frames {2, 6} come from.
    config_tables_test::Store<T_base_daily_task_reward>("DailyTaskRewardContainer",
                                                        "DAILY_TASK_ID,STAR,REWARD_INFO\n501,0,\"1,7,5\"\n"
                                                        "502,0,\"1,9,2\"\n");
    // This hook turns a split reward entry into an item: field 1 is the item id and field 2 the
    // amount. An entry with fewer than three fields gives null, which also keeps the two index
    // reads within the vector.
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool) -> BagItemPtr {
        if (f.size() < 3) return nullptr;
        BagItemPtr item = BagItem::Create(1, std::stoi(f[1]));
        item->Num = std::stoi(f[2]);
        return item;
    };
    auto* data = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData");
    ASSERT_NE(data, nullptr);
    // The finished tasks have to be set before the effect is shown, since the result page builds
    // its cells from them. The ids are given as one comma-separated string.
    data->UpdateSucPredictTask("501,502");
    auto* fx = dynamic_cast<ToolPredictEffect*>(tips->ToolPredictEffect.get());
    ASSERT_NE(fx, nullptr);
    ASSERT_TRUE(fx->Grid);
    fx->ShowEffect2(true);
    // The vectors are compared in order, so the cells must follow the tasks: 501 first, then 502.
    // Hidden cells are skipped by the helper, and an extra visible cell would make the lists
    // differ in length.
    EXPECT_EQ(cellframes::Shown(fx->Grid->transform()), cellframes::Of({2, 6}));
    // Clean-up runs from the user to what it uses: the tip lets go of its items first, then the
    // item hook, the data objects and the tables are taken away. Dropping the tables earlier would
    // pull the rows from under cells that are still filled.
    data->UpdateSucPredictTask("");
    fx->ShowEffect2(false);  // gives the merged items back
    UIUtilityHost::GetBagItem = nullptr;
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}

// The auto-play pause notice as its template ships: shown by the tip manager, it carries the
// language table's pause text on its label.
TEST_F(FeatureTips, PauseNoticeShowsTheLanguageTablesText) {
    // This language function answers each lookup with "group/key", so the expected text proves
    // which entry was asked for: "pauseAutoGame/1" means group pauseAutoGame, key 1. The function
    // is shared by all tests and is therefore set back to null at the end.
    common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
        return std::string(group) + "/" + std::string(key);
    });
    auto* pause = dynamic_cast<UIToolPauseAutoGame*>(tips->pauseAutoGameTip.get());
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->label);
    tips->ShowPauseAutoGameTip(true);
    // One frame runs between the show and the checks, so that work the notice leaves to its start
    // or update is done before the label is read.
    rt.Frames(1);
    EXPECT_TRUE(pause->shown);
    EXPECT_EQ(pause->label->text(), "pauseAutoGame/1");
    tips->ShowPauseAutoGameTip(false);
    EXPECT_FALSE(pause->shown);
    common::GameTexts::SetLanguage(nullptr);
}

// However the skill tip is hidden, it closes: the tip layer's background goes with it and its
// close action runs once.
TEST_F(FeatureTips, TheSkillTipHiddenByItsShowClosesTheLayer) {
    int closed = 0;
    tips->ShowSkillInfoTips(true, 3101, [&] { ++closed; }, engine::Vector3(5, 6, 0));
    auto* tip = tips->ToolShowSkillInfoTips.as<ToolShowSkillInfoTip>().get();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tips->bg->activeSelf());
    // The hide goes to the tip itself and not through the manager. The checks below make sure that
    // this route also switches off the background and runs the close action, as a hide from the
    // layer would.
    tip->Show(false, 0, nullptr, engine::Vector3(0, 0, 0));
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_FALSE(tips->bg->activeSelf()) << "closing hides the other tips and the background";
    EXPECT_EQ(closed, 1);
    // Here the tip is shown without an action. Had the first action still been held, the hide that
    // follows would run it again and bring the counter to 2.
    tips->ShowSkillInfoTips(true, 3101, nullptr, engine::Vector3(5, 6, 0));
    tips->SetToolTipsHide();
    EXPECT_EQ(closed, 1) << "the action ran once and was cleared";

    // Close actions added beside the caller's run with it; one taken off does not; a new
    // caller's action replaces them all.
    std::string ran;
    tips->ShowSkillInfoTips(true, 3101, [&] { ran += "caller,"; }, engine::Vector3(5, 6, 0));
    tip->AddActionOnClose([&] { ran += "added,"; });
    tip->AddActionOnClose([&] { ran += "removed,"; });
    // The argument is a position counted from zero. The caller's action sits at 0, "added" at 1
    // and "removed" at 2, so 2 takes off the last one.
    tip->RemoveActionOnClose(2);
    tips->SetToolTipsHide();
    EXPECT_EQ(ran, "caller,added,");
    // This action is added while the tip is closed. The next show brings an action of its own,
    // which replaces the whole list, so "stale," never reaches the string.
    tip->AddActionOnClose([&] { ran += "stale,"; });
    tips->ShowSkillInfoTips(true, 3101, [&] { ran += "second,"; }, engine::Vector3(5, 6, 0));
    tips->SetToolTipsHide();
    // The string is not cleared between the two rounds, so the text of the first is still in
    // front. Just "second," may be new.
    EXPECT_EQ(ran, "caller,added,second,");

    // Showing does nothing of its own when the tip comes on; a fix's enable handler runs with it.
    constexpr const char* kEnable = "__ToolShowSkillInfoTip__OnEnable_Void__Delegate";
    std::vector<void*> enabled;
    // The tip was hidden just above, so the show below really switches it on and fires the enable
    // handler. Filling the slot reports success, and without that the test could not tell a silent
    // tip from an unknown slot name.
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kEnable, [&enabled](void* self) { enabled.push_back(self); }));
    tips->ShowSkillInfoTips(true, 3101, nullptr, engine::Vector3(5, 6, 0));
    // The handler holds a reference to a local vector. It is removed straight after the show,
    // before any check, so that a later show of the tip cannot write into a vector that is gone.
    hotfix::ClearSlot(kEnable);
    // Comparing with a vector of one checks two things at once: the handler ran exactly once, and
    // it was given the tip's own address.
    EXPECT_EQ(enabled, std::vector<void*>{tip});
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    tips->SetToolTipsHide();
}

// The function-open card as its template ships: the widgets it fills and the burst under it.
TEST_F(FeatureTips, FunctionOpenCardFillsItsWidgetsAndSpawnsItsBurst) {
    common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
        return std::string(group) + "/" + std::string(key);
    });
    std::vector<std::pair<std::string, engine::Ref<engine::Transform>>> spawned;
    auto keep = PadHost::SpawnUIEffect;
    // The effect hook records the name and the parent and makes no effect. The previous hook is
    // kept in a local and put back at the end, because the hook is shared and the lambda refers to
    // a local list.
    PadHost::SpawnUIEffect = [&](std::string name, engine::Ref<engine::Transform> parent, auto) {
        spawned.emplace_back(name, parent);
        return 1;
    };
    auto* open = dynamic_cast<UIToolOpenFunction*>(tips->ToolOpenFunction.get());
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->Title && open->Des && open->Icon && open->tempTrans && open->AnimScale && open->AnimPos);
    ASSERT_TRUE(open->Mask && open->Star && open->TitleLab && open->Effect && open->AppAnim && open->TempSp &&
                open->TempLab);
    T_base_menu_authority row;
    // The id 19 comes back in the title, where it forms the language key "appname_19". The
    // description and the icon name are expected on the widgets unchanged.
    row.MENU_AUTHORITY_ID = 19, row.DESCRIPTION = "desc", row.ICON = "icon_fashion", row.FLY_POS = "1";
    auto target = engine::GameObject::Create("icon");
    open->PlayEffect(row, target->transform(), [] {});
    rt.Frames(1);
    EXPECT_TRUE(open->gameObject()->activeSelf());
    // The title is two lookups joined with nothing between them: "maingui/appname_19" for the
    // function's name, then "tooltip/open" for the words after it.
    EXPECT_EQ(open->Title->text(), "maingui/appname_19tooltip/open");
    EXPECT_EQ(open->Des->text(), "desc");
    EXPECT_EQ(open->Icon->spriteName(), "icon_fashion");
    // The row's ATLAS_NAME picks the icon's atlas from the list the template ships.
    ASSERT_EQ(open->Atlas.size(), 1u);
    ASSERT_TRUE(open->Icon->atlas());
    EXPECT_EQ(open->Icon->atlas()->name(), "Common_Atlas");
    EXPECT_EQ(open->TitleLab->text(), "openfun/titlelab");
    // The count is asserted before the first entry is read, and it also catches a burst spawned
    // twice. The parent matters as much as the name, since it places the burst under the card's
    // own effect node.
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].first, "ui_bao_02");
    EXPECT_EQ(spawned[0].second, open->Effect);
    PadHost::SpawnUIEffect = keep;
    common::GameTexts::SetLanguage(nullptr);
}

// The roll line, the skill-use cards, the power display and the verification form as the layer
// ships them: each binds its widgets, and the roll line and a card work on them.
TEST_F(FeatureTips, RollLineSkillCardsPowerAndVerificationFormBindTheirWidgets) {
    auto* roll = dynamic_cast<UIToolRollTip*>(tips->ToolRollTip.get());
    ASSERT_NE(roll, nullptr);
    ASSERT_TRUE(roll->labInfo && roll->Bg && roll->Sender && roll->rolltext);
    auto* power = dynamic_cast<ShowPowerAndAdd*>(tips->showPower.get());
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(power->Minus && power->effect && power->Add && power->AddPowerLabel && power->CurPowerLabel &&
                power->MinusPowerLabel && power->CurPowerLabelMinus && power->AddTweena && power->MinusTweena);
    auto* form = dynamic_cast<Pad_VerifiedPanelTool*>(tips->ToolVerifiedPanel.get());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->tips);
    // These two nodes are looked up by their path under the layer, so renaming them in the
    // template breaks this check even if the form's fields stay bound.
    EXPECT_TRUE(Node("ToolVerifiedPanel/Name") && Node("ToolVerifiedPanel/IDCardNum"));

    EXPECT_TRUE(roll->gameObject()->activeSelf()) << "the line stays active; only its band moves out";
    tips->ShowRollTipMessage("[ff0000]维护通知[-]", 1, "");
    rt.Frames(2);
    // The colour tags must still be in the label's text: the roll line hands the message over as
    // it came and does not strip the markup.
    EXPECT_EQ(roll->labInfo->text(), "[ff0000]维护通知[-]");

    auto* cards = dynamic_cast<UISKillUseTipManager*>(tips->ToolSkillUseTip.get());
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->gameObject()->activeSelf()) << "the cards' row stands ready";
    int tapped = 0;
    engine::Ref<engine::GameObject> card = cards->AddSkillUseTip("icon", "freeze", [&] { ++tapped; });
    ASSERT_TRUE(card);
    auto single = card->GetComponent<UISkillUseSingleTip>();
    ASSERT_TRUE(single && single->label && single->listener);
    EXPECT_EQ(single->label->text(), "freeze");
    // The tap is made by calling the listener's handler directly with the card as its sender, so
    // the test needs no touch input and no camera.
    single->listener->onClick(card);
    EXPECT_EQ(tapped, 1);
    // The card is found by the name it was added with. It is still there after the tap, so running
    // the action does not by itself take the card off the row.
    EXPECT_TRUE(cards->HasSkill("freeze"));
}

// Eight tips are opened, then everything is hidden at once. Some belong to flows that must outlast
// such a hide and stay open, while others go. Both groups are checked, so a change to the
// manager's hide list in either direction shows up here.
TEST_F(FeatureTips, HideAllLeavesTheDeathSweepPetFashionAndModelTipsOpen) {
    tips->ShowDeathTip([] {}, [] {}, "Wolf", 1);
    // A null list still opens the sweep tip, which is why it can be expected among the open ones
    // below.
    tips->ShowJctSaoDangPanelTip(nullptr, [] {});
    tips->ShowPetHelp(true, 2);
    const std::vector<int> pets{31, 32};
    tips->ShowPetHelpTip(true, &pets);
    const std::vector<int> fashions{501};
    tips->ShowFahsion(true, &fashions, false);
    tips->ShowGetPetTips(9001, true, "PetScene");
    ShowVipBuyData vip;
    vip.needMoney = 50;
    tips->ShowVipBuyNum(true, &vip, false);
    tips->ToolRobPacket.as<RobPacket>()->Show(true, 1);
    tips->ShowBuffPad(true, "buff", 0);
    tips->SetToolTipsHide();
    // The loop runs over addresses of the manager's fields, so the references are not copied and a
    // failure can name the node of the tip concerned.
    for (auto* field : {&tips->ToolDeathTip, &tips->ToolJctSaodangTip, &tips->InstancePetTip, &tips->FashionDue,
                        &tips->TooltipGetPet})
        EXPECT_TRUE(Shown(*field)) << (*field)->gameObject()->name();
    // The pet help tip is not on the hide-all list either.
    EXPECT_TRUE(Shown(tips->PetHelpTip));
    // These three were opened as well and must be gone. Without them the test would also pass if
    // the hide did nothing at all.
    for (auto* field : {&tips->toolShowVipBuyNum, &tips->ToolRobPacket, &tips->ToolBuffTip})
        EXPECT_FALSE(Shown(*field)) << (*field)->gameObject()->name();
}

TEST_F(FeatureTips, ShowsPassTheirArgumentsAndTheGuardedHidesActOnlyOnAShownTip) {
    const std::vector<int> pets{31, 32};
    auto instancePets = tips->InstancePetTip.as<ToolInstancePetTip>();
    tips->ShowPetHelpTip(true, &pets);
    // The tip keeps what it was given, and the pointer is asserted before it is followed. The
    // lists are then compared by content.
    ASSERT_TRUE(instancePets->_last);
    EXPECT_EQ(*instancePets->_last, pets);
    tips->ShowPetHelpTip(false, nullptr);
    EXPECT_FALSE(Shown(tips->InstancePetTip));

    auto fashion = tips->FashionDue.as<ToolFashionDue>();
    const std::vector<int> ids{501, 502};
    tips->ShowFahsion(true, &ids, true);
    EXPECT_TRUE(Shown(tips->FashionDue));
    ASSERT_TRUE(fashion->Other);
    EXPECT_FALSE(fashion->Other->activeSelf());  // the model only: no buy part
    tips->ShowFahsion(false, nullptr, false);
    EXPECT_FALSE(Shown(tips->FashionDue));
    // The same tip is opened again with the flag turned round. The part hidden by the first show
    // must come back, so the show has to set it both ways and not just switch it off.
    tips->ShowFahsion(true, &ids, false);
    EXPECT_TRUE(fashion->Other->activeSelf());
    tips->ShowFahsion(false, nullptr, false);

    tips->ShowPetHelp(true, 3);
    EXPECT_EQ(tips->PetHelpTip.as<ToolPetHelp>()->tog, 3);
    EXPECT_TRUE(tips->bg->activeSelf());
    // The pet help tip brings the layer's background with it, so its hide has to take the
    // background away too.
    tips->ShowPetHelp(false, 3);
    EXPECT_FALSE(Shown(tips->PetHelpTip));
    EXPECT_FALSE(tips->bg->activeSelf());

    tips->ShowGetPetTips(9001, true, "PetScene");
    auto pet = tips->TooltipGetPet.as<ToolTipGetPet>();
    EXPECT_EQ(pet->_modelID, 9001);
    EXPECT_EQ(pet->_sceneName, "PetScene");

    int confirmed = 0;
    ShowVipBuyData vip;
    vip.Type = 0;  // arena refreshes: no instance row needed
    vip.needMoney = 50;
    vip.instanceId = 7;
    vip.nowTimes = 2;
    vip.ConfirmAc = [&](int) { ++confirmed; };
    tips->ShowVipBuyNum(true, &vip, true);
    auto vipTip = tips->toolShowVipBuyNum.as<ToolShowVipBuyNum>();
    EXPECT_EQ(vipTip->CacheData.needMoney, 50);
    EXPECT_EQ(vipTip->NowInstanceId, 7);
    // The request's own confirm action is the one listener at this point. The two added below join
    // it, and the checks after the confirm rest on that start.
    ASSERT_EQ(vipTip->OnClickSure.size(), 1u);
    // The callbacks are events: another listener joins the request's own, and leaves again.
    int joined = 0;
    // The delegate is kept in a variable because removal needs the same one that was added. The
    // second listener is passed as a temporary and stays until the confirm.
    const common::Delegate<int> join([&](int n) { joined += n; });
    vipTip->AddOnClickSure(join);
    vipTip->AddOnClickSure(common::Delegate<int>([&](int n) { joined += 10 * n; }));
    vipTip->RemoveOnClickSure(join);
    // Confirming with 2 calls the request's action once and the remaining listener, which adds 10
    // * 2 = 20. If the removed listener were still on the list, it would add 2 more and the sum
    // would be 22.
    vipTip->Sure(2);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(joined, 20);
    EXPECT_TRUE(vipTip->OnClickSure.empty()) << "a confirm clears its listeners";
    tips->ShowVipBuyNum(false, nullptr, false);
    EXPECT_FALSE(Shown(tips->toolShowVipBuyNum));

    int closed = 0;
    auto sweep = tips->ToolJctSaodangTip.as<UIToolSaoDangTip>();
    tips->ShowJctSaoDangPanelTip(nullptr, [&] { ++closed; });
    EXPECT_FALSE(sweep->OnPanelCloseAc) << "a null list keeps the close action as it was";
    const std::vector<SaoDangData> none;
    // An empty list is not the same as a null one: it is accepted, and the close action is stored
    // with it. Closing twice then has to count once, so the first close must clear the action.
    tips->ShowJctSaoDangPanelTip(&none, [&] { ++closed; });
    sweep->OnClickClose();
    sweep->OnClickClose();
    EXPECT_EQ(closed, 1) << "the close action runs once";

    Com::Message::S_CAN_GIVE_HELP_ITEM help;
    help.set_taskid(4242);
    // A task without a help row asks for nothing: the tip stays hidden.
    tips->ShowOpenTaskQiuZhu(help);
    EXPECT_FALSE(Shown(tips->ToolTipQiuZhu));
    // The tip must also hold no row after the refused request, or a later step could work on a
    // task that was never shown.
    EXPECT_EQ(tips->ToolTipQiuZhu.as<ToolTaskQiuZhuTip>()->_curnCof, nullptr);
}

// The first three shows lack something they need: a title, an action with its items, or a skill id
// other than 0. None of them may switch off the layer, and the selection tip must stay hidden. The
// full calls that follow show that the same operations work once the arguments are there.
TEST_F(FeatureTips, ShowsWithAMissingArgumentLeaveTheLayerAsItWas) {
    int act = 0;
    tips->ShowGetTitleTips(true, nullptr, nullptr);
    tips->ShowSelectBagItemTips(true, nullptr, engine::Vector3(0, 0, 0), nullptr);
    tips->ShowSkillInfoTips(true, 0, nullptr, engine::Vector3(0, 0, 0));
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(Shown(tips->SelectBagItem));

    const std::vector<int> items{142101, 142102};
    tips->ShowSelectBagItemTips(true, [&](int) { ++act; }, engine::Vector3(10, 20, 0), &items);
    auto select = tips->SelectBagItem.as<UIToolSelectBagItem>();
    EXPECT_TRUE(Shown(tips->SelectBagItem));
    EXPECT_EQ(select->bagitemlist, items);
    EXPECT_EQ(select->transform()->localPosition(), engine::Vector3(10, 20, 0));
    EXPECT_FALSE(tips->bg->activeSelf()) << "the selection tip shows no background";
    ASSERT_EQ(select->ActionOnSave.size(), 1u);
    // The stored action is called straight from the list, without going through the save button,
    // which shows that the caller's action was the one kept.
    select->ActionOnSave[0](1);
    EXPECT_EQ(act, 1);

    tips->ShowSkillInfoTips(true, 3101, [] {}, engine::Vector3(5, 6, 0));
    EXPECT_EQ(tips->ToolShowSkillInfoTips.as<ToolShowSkillInfoTip>()->skillID, 3101);
    EXPECT_TRUE(tips->bg->activeSelf());

    // This hide switches off the layer's root and not just the title tip. It therefore comes last,
    // as the checks before it need the layer on.
    tips->ShowGetTitleTips(false, nullptr, nullptr);
    EXPECT_FALSE(go->activeSelf()) << "a hide through the title tip hides the layer";
}

TEST_F(FeatureTips, BuffAnchorsDeathActionsAndThePkSwitch) {
    tips->ShowBuffPad(true, "poison", 0);
    auto buff = tips->ToolBuffTip.as<UIToolBuffTip>();
    ASSERT_TRUE(buff->pos);
    EXPECT_EQ(buff->desc, "poison");
    // Both buff shows use the same tip and differ in where its inner node goes. The first puts it
    // at (-530, 232); the player-versus-player one must move it to (285, -90) and not leave it at
    // the earlier place.
    EXPECT_EQ(buff->pos->localPosition(), engine::Vector3(-530, 232, 0));
    tips->ShowPvpBuffPad(true, "pvp", 1'900'000'000);
    EXPECT_EQ(buff->pos->localPosition(), engine::Vector3(285, -90, 0));
    EXPECT_EQ(buff->endtime, 1'900'000'000);

    int sure = 0, cancel = 0;
    tips->ShowDeathTip([&] { ++sure; }, [&] { ++cancel; }, "Wolf", 2);
    // The second show gives a sure action but no cancel action. Calling the held ones then yields
    // 10 and not 11 for sure, as the first action was replaced, and 1 for cancel, as that one was
    // kept. Both lists stay at one entry.
    tips->ShowDeathTip([&] { sure += 10; }, nullptr, "Bear", 1);
    auto death = tips->ToolDeathTip.as<UIToolDeathTip>();
    ASSERT_EQ(death->ActionOnSure.size(), 1u);
    ASSERT_EQ(death->ActionOnCancel.size(), 1u);
    death->ActionOnSure[0]();
    death->ActionOnCancel[0]();
    EXPECT_EQ(sure, 10) << "a given action replaces the held one";
    EXPECT_EQ(cancel, 1) << "a missing one keeps it";
    EXPECT_TRUE(death->shown);
    EXPECT_EQ(death->type, 1) << "the time-out layout";
    // The time-out layout tells why the count runs: its reason line is shown, not hidden with
    // the revival layout's rows.
    common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
        return std::string(group) + "/" + std::string(key);
    });
    // The tip is shown once more because its texts are looked up during the show, and the language
    // function was not set at the earlier calls.
    tips->ShowDeathTip(nullptr, nullptr, "Bear", 1);
    common::GameTexts::SetLanguage(nullptr);
    ASSERT_TRUE(death->deathLabTex);
    EXPECT_TRUE(death->deathLabTex->gameObject()->activeInHierarchy()) << "the time-out reason is hidden";
    EXPECT_EQ(death->deathLabTex->text(), "deathtips/outtime");

    RoleInfo role;
    role.pk_state = 3;
    // The manager of players keeps a plain pointer to this local role. It is set just for the call
    // that reads it and cleared right after, before the role goes out of scope.
    PlayerManager::characterInfo = &role;
    // The background is switched on by hand first, so finding it off afterwards proves that the
    // show turned it off.
    tips->bg->SetActive(true);
    UIToolTipManager::ShowPK();
    PlayerManager::characterInfo = nullptr;
    EXPECT_FALSE(tips->bg->activeSelf());
    EXPECT_TRUE(Shown(tips->ToolChangePk));
    // The role's state picks the toggle by number: state 3 selects Toggle3. Toggle0 is checked as
    // well, so a panel that switched on every toggle would fail.
    auto toggle = Node("ToolChangePk/Toggle3")->GetComponent<UIToggle>();
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->value());
    EXPECT_FALSE(Node("ToolChangePk/Toggle0")->GetComponent<UIToggle>()->value());
}

TEST_F(FeatureTips, SavingPowerTextPauseNoticeAndTheLinkBagClose) {
    common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
        return std::string(group) + "/" + std::string(key);
    });
    tips->ShowSavingPowerTip(true, true);
    auto saving = tips->savingPowerTip.as<UIToolSavingPower>();
    EXPECT_TRUE(Shown(tips->savingPowerTip));
    EXPECT_EQ(saving->savingPowerLabel->text(), "savepower/1");
    // The second argument decides about the text alone: without it the tip stays open and its
    // label is emptied, so the words of the earlier show do not linger.
    tips->ShowSavingPowerTip(true, false);
    EXPECT_EQ(saving->savingPowerLabel->text(), "");
    tips->ShowSavingPowerTip(false, false);
    EXPECT_FALSE(Shown(tips->savingPowerTip));
    common::GameTexts::SetLanguage(nullptr);

    auto pause = tips->pauseAutoGameTip.as<UIToolPauseAutoGame>();
    tips->ShowPauseAutoGameTip(true);
    EXPECT_TRUE(Shown(tips->pauseAutoGameTip)) << "a hidden notice comes back into view";
    // The place is noted while the notice is in view. Hiding moves it away, and the next show must
    // bring it back to exactly this position, so the tip has to remember its home and not add up
    // offsets.
    const engine::Vector3 home = pause->transform()->localPosition();
    tips->ShowPauseAutoGameTip(false);
    EXPECT_NE(pause->transform()->localPosition(), home) << "parked off screen";
    tips->ShowPauseAutoGameTip(true);
    EXPECT_EQ(pause->transform()->localPosition(), home);

    // The bag link tip's close button is the layer's tap outside a tip.
    int joystick = 0;
    // The hook counts calls and ignores the flag it is given, so the check below says that closing
    // reported to the joystick once. It refers to a local counter and is therefore taken off at
    // the end.
    PadHost::ShowJoyStick = [&](bool) { ++joystick; };
    tips->ShowSystemTip("system", [] {}, nullptr);
    auto close = Node("ToollinkbagTip/Close")->GetComponent<UIButton>();
    ASSERT_TRUE(close);
    // The button sits on the link bag tip, yet the system tip is the one that was opened. Its
    // closing shows that the button acts on the layer and not just on its own tip.
    close->OnClick();
    EXPECT_FALSE(tips->ToolSystemTip->IsShown());
    EXPECT_EQ(joystick, 1);
    PadHost::ShowJoyStick = nullptr;
}

// The bulk purchase of the VIP tip: the bottom line is the colour, then what is left of the
// day's allowance over the allowance (no count before the bracket).
TEST_F(FeatureTips, VipBulkPurchaseShowsTheLeftAllowanceInItsBottomLine) {
    LoadConfigManager::ResetTables();
    // The row for VIP level 3 allows 10 arena purchases, and type 0 of the request reads that
    // column. With 5 as the current count, 5 of the 10 are left, which gives "(5/10)" after the
    // colour tag.
    config_tables_test::Store<T_base_vip_privilege>("VipPrivilegeContainer",
                                                    "VIP_LEVEL,ARENA_NUM,GUILD_DONATE_NUM\n3,10,\"2,1\"\n");
    RoleInfo role;
    role.viplvl = 3;
    PlayerManager::characterInfo = &role;
    ShowVipBuyData vip;
    vip.Type = 0;
    vip.needMoney = 50;
    vip.nowTimes = 5;
    int bought = 0;
    vip.ConfirmAc = [&](int n) { bought = n; };
    tips->ShowVipBuyNum(true, &vip, true);
    auto vipTip = tips->toolShowVipBuyNum.as<ToolShowVipBuyNum>();
    ASSERT_TRUE(vipTip);
    // The first confirm does not buy: it opens the second window, where the amount is chosen. The
    // role has to be set until here because its VIP level picks the table row.
    vipTip->OnClickSureBtn();
    PlayerManager::characterInfo = nullptr;
    auto buy = tips->ToolNormanBuyTip.as<ToolNormanBuyTip>();
    ASSERT_TRUE(buy && buy->BottomLab);
    EXPECT_TRUE(Shown(tips->ToolNormanBuyTip));
    EXPECT_EQ(buy->BottomLab->text(), "[198F4E](5/10)");
    // The request's action would store the amount it is called with, so 0 means that it has not
    // run yet.
    EXPECT_EQ(bought, 0) << "nothing is bought before the window's own confirmation";
    LoadConfigManager::ResetTables();
}

}  // namespace

namespace {

// The preview tip as it ships holds a model holder: a row with an icon hides it and shows the
// icon instead.
TEST_F(FeatureTips, ThePreviewTipHoldsAModelHolderThatAnIconRowHides) {
    // This tip is reached by its node path and not through a field of the manager. The path must
    // be written exactly as the template spells it.
    engine::Ref<engine::GameObject> node = Node("previewTpis");
    ASSERT_TRUE(node);
    auto preview = node->GetComponent<UIToolPreview>();
    ASSERT_TRUE(preview);
    ASSERT_TRUE(preview->modelParent);
    // The holder is switched on first, so that finding it off after the panel is set proves that
    // the icon row hid it.
    preview->modelParent->gameObject()->SetActive(true);
    T_base_menu_advance row;
    row.MENU_ADVANCE_ID = 3;
    // The icon name decides the case: with one set, the sprite is shown under that name in place
    // of the model.
    row.ICON = "icon_wing";
    preview->SetPanel(&row);
    EXPECT_FALSE(preview->modelParent->gameObject()->activeSelf());
    ASSERT_TRUE(preview->iconSprite);
    EXPECT_TRUE(preview->iconSprite->gameObject()->activeSelf());
    EXPECT_EQ(preview->iconSprite->spriteName(), "icon_wing");
}

}  // namespace
