// The item tip on the tips layer's real template: its bound widgets, the frame (kinds, clip
// heights, comparison copy, show positions, time limit, alpha), the plain item and fashion
// sections, the header, the attribute row and the model view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_mount.h"
#include "common/TimerHeap.h"
#include "engine/anim/Animator.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_zz.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"
#include "features/ghua/GhuaLinks.h"
#include "features/ghua/panel/Pad_Ghua.h"
#include "hotfix/FillSlot.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "items/ItemLinks.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "protocol/proto/fashion.pb.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipBase.h"
#include "ui/tips/TipItemParts.h"
#include "ui/tips/TipServices.h"
#include "uikit/UIWidget.h"
#include "ui/tips/UIToolTipBase_lable.h"
#include "ui/widgets/ItemTable.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UITextLayout.h"

namespace {

using config_tables_test::Store;

// Fifteen columns, and the rows stored in SetUp follow their order. A cell that holds commas
// itself, such as PRO, has to be quoted.
constexpr const char* kItemColumns =
    "ITEM_ID,TYPE,SUB_TYPE,QUALITY,LEVEL,CAREER,ZZ_CAREER,ZZ_LEVEL,STYLE,PRO,ITEM_TIMES,VIP_LEVEL_ADD,ITEM_ADD_TIMES,"
    "AVOID_TIME,SHOW_PRO\n";

// Shared ground of the tip tests: a small item table, texts that read as their keys, and services
// that answer from the members below. The service lambdas read those members when they are called,
// so a test changes role, usesLeft, held, slots or wornBagId and shows the tip again.
class ItemTip : public tipstest::TipsFixture {
protected:
    // The globals are saved before anything replaces them. The language is set before the base
    // fixture builds the tips layer, because the button captions are read when the layer is
    // created.
    void SetUp() override {
        savedServices_ = TipServices::Get();
        savedItemLinks_ = ItemLinks::Get();
        savedAtlas_ = PadHost::GetPreloadUI;
        LoadConfigManager::ResetTables();
        // Texts read as their keys, so the tests see which text went where; item names and
        // the VIP limit line get a form of their own.
        common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) -> std::string {
            // Item names get an "N" so a title can be told from a bare id. The VIP line keeps its
            // two slots: item 1001 with VIP_LEVEL_ADD 2 and ITEM_ADD_TIMES 1 reads "VIP2+1".
            if (group == "ItemName") return "N" + std::string(key);
            if (key == "LimitUseTips") return "VIP{0}+{1}";
            if (group == "PetHelp" && key == "MapDesc") return "[%s]";
            if (group == "PetHelp" && key == "7") return "B%s";
            if (group == "PetHelpInstance") return "map" + std::string(key);
            return std::string(key);
        });
        TipsFixture::SetUp();
        tip = tips->ToolTipItem->gameObject()->GetComponent<UIToolTipBase>();
        ASSERT_TRUE(tip);
        // 1001 is the plain item: level 5, 3 uses. 1002 and 1003 are equipment of classes 1 and 2
        // with qualities 3 and 4. 300001 shares TYPE and SUB_TYPE with 1002. 1201 carries an
        // attribute list with a missing property and an entry without value, and 1202 an empty
        // one. 9001 has STYLE 77, which the model tests give a model row.
        Store<T_base_item>("ItemContainer", std::string(kItemColumns) +
                                                "1001,1000,0,1,5,0,0,0,0,,3,2,1,0,\n"
                                                "1002,6000,100,3,1,1,0,0,0,\"1,10\",0,0,0,0,\n"
                                                "1003,6000,200,4,1,2,0,0,0,,0,0,0,0,\n"
                                                "300001,6000,100,1,1,0,0,0,0,,0,0,0,0,\n"
                                                "1201,12000,0,2,1,0,0,0,0,\"1,10;999,5;101,25;2\",0,0,0,0,\n"
                                                "1202,12000,0,2,1,0,0,0,0,,0,0,0,0,\n"
                                                "1311,13000,13111,1,0,0,0,0,0,,0,0,0,0,\n"
                                                "9001,9000,9001,1,0,0,0,0,77,,0,0,0,0,\n"
                                                "1801,1800,1801,1,0,0,0,0,0,,0,0,0,0,\n"
                                                "7501,750,20001,1,0,0,0,0,0,,0,0,0,0,\n");
        // 101 is the one rate attribute. 999 is left out on purpose, since item 1201 names it to
        // test an attribute without a row.
        Store<T_base_fighter_property>("FighterPropertyContainer",
                                       "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,hp,0.5,0\n2,atk,5,0\n101,strike,30,1\n");
        TipServices& s = TipServices::Get();
        s.roleFacts = [this] { return role; };
        s.itemUseNum = [this](int) { return usesLeft; };
        s.itemCount = [this](int) { return held; };
        // By default no other player is being looked at; the test that needs one sets this itself.
        s.lookedAtSlots = nullptr;
        ItemLinks& links = ItemLinks::Get();
        // Sub type 100 goes to server slot 1 and any other to slot 2, while set pieces share slot
        // 40, so a test can tell by the number which lookup was used.
        links.equipSvrPos = [](int32_t subType) { return subType == 100 ? 1 : 2; };
        links.suitEquipSvrPos = [](int32_t) { return 40; };
        // A slot missing from `slots` answers with its position only, which leaves both levels at
        // the message's default of 0.
        links.posInfo = [this](int32_t pos) {
            Com::Message::playerPosInfoMsg m;
            m.set_pos(pos);
            if (auto it = slots.find(pos); it != slots.end()) {
                m.set_level(it->second.first);
                m.set_stronglevel(it->second.second);
            }
            return m;
        };
        // Both wornBagId and the bag id of Item() default to 0, so an item made without a bag id
        // answers as worn. Tests that need an unworn piece pass another id.
        links.isWorn = [this](int32_t bagId) { return bagId == wornBagId; };
    }
    // Both service structs are put back whole, which also drops the hooks a single test added.
    // Many of those capture locals of the test by reference and would dangle otherwise.
    void TearDown() override {
        TipServices::Get() = savedServices_;
        ItemLinks::Get() = savedItemLinks_;
        PadHost::GetPreloadUI = savedAtlas_;
        TipsFixture::TearDown();
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
    }
    // Builds the item as a place in the game would hold it. ItemConfig comes from the table stored
    // in SetUp, so the id should have a row there.
    BagItemPtr Item(int id, PositionType place, int bagId = 0) {
        BagItemPtr item = std::make_shared<BagItem>();
        item->ItemId = id;
        item->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
        item->posType = place;
        item->PlayerBackpackID = bagId;
        return item;
    }
    static std::string Text(const engine::Ref<UILabel>& label) { return label ? label->text() : "<none>"; }
    int CenterRows() const { return tip->CenterPanelScrollView->childCount(); }
    // In a clip region x and y are the centre, z the width and w the height.
    float ClipHeight(const engine::Ref<engine::Transform>& t) const {
        return t->gameObject()->GetComponent<UIPanel>()->baseClipRegion().w;
    }

    // The item tip of the layer that the base fixture builds; a test shows it repeatedly without
    // making a new one.
    engine::Ref<UIToolTipBase> tip;
    TipServices::RoleFacts role{10, 1, 0, 1, 0};
    int usesLeft = 3;
    int64_t held = 0;
    int wornBagId = 0;
    // First is read back as `level`, second as `stronglevel`.
    std::map<int, std::pair<int, int>> slots;  // server slot -> (forge level, strengthen level)

private:
    // Copies of the global structs and not references, since the tests write into the globals
    // themselves.
    TipServices savedServices_;
    ItemLinks savedItemLinks_;
    decltype(PadHost::GetPreloadUI) savedAtlas_;
};

// Every reference field of the tip, its row template and the comparison script is bound by the
// template (LinkObjs is the source page's list, filled at run time).
TEST_F(ItemTip, TheTemplateBindsEveryFieldOfTheTipItsRowAndItsCopyScript) {
    struct Case {
        const char* type;
        engine::Ref<engine::Object> object;
    };
    auto row = tip->template_;
    ASSERT_TRUE(row);
    auto ref = tip->MainPage->GetComponent<TipItemReference>();
    ASSERT_TRUE(ref);
    // The checked fields are those the type registry lists for each type itself, so a field
    // registered later is covered without a change here.
    for (const Case& c : {Case{"UIToolTipBase", tip}, Case{"UIToolTipBase_lable", row}, Case{"TipItemReference", ref}}) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(c.type);
        ASSERT_NE(info, nullptr) << c.type;
        int refs = 0;
        for (const engine::FieldInfo& f : info->ownFields()) {
            const engine::FieldValue v = f.get(*c.object);
            // Lists are passed over because they are filled while the tip runs; whatever is left
            // must hold an object.
            if (v.kind == engine::FieldValue::Kind::List) continue;
            ++refs;
            EXPECT_TRUE(engine::Ref<engine::Object>(v.object)) << c.type << "." << f.name << " is not set";
        }
        // Without this a type whose registration lists nothing would pass the loop untested.
        EXPECT_GT(refs, 0) << c.type;
    }
    // A field can be set and still point at the wrong widget, so two of them are also checked
    // against the object they should name.
    EXPECT_EQ(tip->ButtonUse->gameObject()->name(), "ButtonUse");
    EXPECT_EQ(Node("ToolTipItem/MainPage/Table/Center"), tip->CenterPanelScrollView->gameObject());
}

// CacheShowPos is the place of the next show. It starts at height 43, and closing sets it to the
// origin, so a caller who wants another place writes it after the close and before the show.
TEST_F(ItemTip, FirstShowSitsHigherLaterShowsAtTheOriginUnlessTheCallerPlacesIt) {
    EXPECT_EQ(tip->CacheShowPos, engine::Vector3(0, 43, 0));
    tip->Show(Item(1001, PositionType::Bag), true, true);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->transform()->localPosition(), engine::Vector3(0, 43, 0));
    // A null item with false is how these tests close the tip.
    tip->Show(nullptr, false, true);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->CacheShowPos, engine::Vector3(0, 0, 0));
    tip->Show(Item(1001, PositionType::Bag), true, true);
    EXPECT_EQ(tip->transform()->localPosition(), engine::Vector3(0, 0, 0));
    tip->Show(nullptr, false, true);
    tip->CacheShowPos = engine::Vector3(-130, -22, 0);
    tip->Show(Item(1001, PositionType::Bag), true, true);
    EXPECT_EQ(tip->transform()->localPosition(), engine::Vector3(-130, -22, 0));
}

// Alpha drops to 0.01 at the show and returns to 1 when a timer fires. The test advances the clock
// by one frame and then updates the timer manager itself, so both steps are needed.
TEST_F(ItemTip, TheBodyIsHiddenUntilTheLayoutTimerRestoresItsAlpha) {
    tip->Show(Item(1001, PositionType::Bag), true, true);
    auto panel = tip->GetComponent<UIPanel>();
    EXPECT_FLOAT_EQ(panel->alpha(), 0.01f);
    rt.Frames(1, 0.01f);
    TimerManager::Main().update();
    EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
}

TEST_F(ItemTip, AnItemWithoutDescriptionKeepsNoneOfThePreviousItem) {
    // Replaces the fixture's texts with one description, for item 1001. The markup
    // "<#68FF54heals/>" becomes "[68FF54]heals[-]" behind the tip's own colour prefix; an empty
    // description gets no prefix either, so the label is truly blank.
    common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) -> std::string {
        return group == "ItemDesc" && key == "1001" ? "<#68FF54heals/>" : "";
    });
    tip->Show(Item(1001, PositionType::Bag), true, true);
    EXPECT_EQ(Text(tip->BotoomTips), "[FFCC26][68FF54]heals[-]");
    tip->Show(Item(1002, PositionType::Bag), true, true);
    EXPECT_EQ(Text(tip->BotoomTips), "");
}

// Both items have TYPE 6000 and SUB_TYPE 100, so those two columns cannot be what tells them
// apart. The rod gets the plain type line and no level; the weapon gets its position and "1level"
// from LEVEL 1.
TEST_F(ItemTip, FishingRodsShowAsPlainItemsAndEquipmentGetsItsHeader) {
    tip->Show(Item(300001, PositionType::Shop), true, false);
    EXPECT_EQ(Text(tip->PositionLabel), "Position1type_6000") << "the plain item's type line";
    EXPECT_EQ(Text(tip->TopLevelLabel), "");
    tip->Show(Item(1002, PositionType::Shop), true, false);
    EXPECT_EQ(Text(tip->PositionLabel), "[FFFFFF]PositionRightWeapon");
    EXPECT_EQ(Text(tip->TopLevelLabel), "1level");
}

TEST_F(ItemTip, ThePlaceDecidesTheButtonList) {
    tip->Show(Item(1002, PositionType::Body), true, true);
    EXPECT_TRUE(tip->GoButtonList->activeSelf());
    EXPECT_TRUE(tip->BtnBg->gameObject()->activeSelf());
    // Captions come from the language group at creation; a worn piece's put-on reads "PutOff".
    EXPECT_EQ(Text(tip->ButtonUse->transform()->Find("Label")->gameObject()->GetComponent<UILabel>()), "Use");
    EXPECT_EQ(Text(tip->ButtonPutOnEquipment->transform()->Find("Label")->gameObject()->GetComponent<UILabel>()), "PutOff");
    // Buttons are allowed in this call too, so the shop as the place is what hides the list and
    // its background.
    tip->Show(Item(1002, PositionType::Shop), true, true);
    EXPECT_FALSE(tip->GoButtonList->activeSelf());
    EXPECT_FALSE(tip->BtnBg->gameObject()->activeSelf());
}

// The screen rectangle of a widget: its world corners' x and y extents.
struct Rect {
    // Expects x0 <= x1 and y0 <= y1, which RectOf ensures by sorting its corners.
    float x0, y0, x1, y1;
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: x 0 to
    // 10 and x 10 to 20 are apart.
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
Rect RectOf(const UIWidget& w) {
    // Corners 0 and 2 lie on a diagonal, so these two are enough for the extents of an unrotated
    // widget.
    const auto c = w.worldCorners();
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

// What of a label shows: its rectangle within the clip of the list that holds it.
Rect ShownPart(const UILabel& l) {
    // Climbs from the label to the nearest parent panel that clips and cuts the rectangle to it.
    // Without this, rows scrolled out of a list would count as text lying outside the frame.
    Rect r = RectOf(l);
    for (const engine::Transform* t = l.owner()->transformRef().parentPtr(); t; t = t->parentPtr()) {
        auto p = t->owner()->GetComponent<UIPanel>();
        if (!p || !p->hasClipping()) continue;
        const engine::Vector4 c = p->baseClipRegion();
        const engine::Vector3 at = t->position();
        // The clip is centred at the panel's position plus its offset: a panel at x 100 with
        // centre 158 and width 396 shows x 60 to 456. The scale is not applied, so the result
        // holds for panels at world scale 1.
        r = {std::max(r.x0, at.x + c.x - c.z / 2), std::max(r.y0, at.y + c.y - c.w / 2), std::min(r.x1, at.x + c.x + c.z / 2),
             std::min(r.y1, at.y + c.y + c.w / 2)};
        break;
    }
    return r;
}

// The item's texts lie inside the tip's frame, and the button column beside it covers none of
// them: a bag item with its use, sale and buy buttons, and a worn piece with its own.
TEST_F(ItemTip, TheButtonColumnLiesBesideTheFrameClearOfTheItemsTexts) {
    // The two cases bring up different button lists, since the place of an item decides which
    // buttons it gets.
    for (auto [id, place] : {std::pair{1001, PositionType::Bag}, std::pair{1002, PositionType::Body}}) {
        SCOPED_TRACE(id);
        tip->Show(Item(id, place), true, true);
        // One second of frames and a timer update let the delayed layout finish, and two more
        // frames let the widgets settle; measured earlier, the positions could still be those from
        // before the layout.
        rt.Frames(10, 0.1f);
        TimerManager::Main().update();
        rt.Frames(2);
        const auto frame = tip->transform()->Find("MainPage/background")->gameObject()->GetComponent<UIWidget>();
        ASSERT_TRUE(frame);
        const Rect box = RectOf(*frame);
        std::vector<std::pair<std::string, Rect>> texts;
        // Disabled and empty labels are left out, because nothing of them is seen.
        for (const auto& l : tip->transform()->Find("MainPage/Table")->gameObject()->GetComponentsInChildren<UILabel>())
            if (l->isActiveAndEnabled() && !l->text().empty()) texts.push_back({l->owner()->name(), ShownPart(*l)});
        ASSERT_FALSE(texts.empty());
        for (const auto& [name, r] : texts) {
            // Half a unit of tolerance absorbs rounding in the corner positions.
            EXPECT_GE(r.x0, box.x0 - 0.5f) << name;
            EXPECT_LE(r.x1, box.x1 + 0.5f) << name;
        }
        int buttons = 0;
        for (int i = 0; i < tip->GoButtonList->transform()->childCount(); ++i) {
            engine::Ref<engine::GameObject> b = tip->GoButtonList->transform()->GetChild(i)->gameObject();
            // Hidden buttons keep their place in the list but cover nothing.
            if (!b->activeInHierarchy()) continue;
            ++buttons;
            const Rect r = RectOf(*b->GetComponent<UIWidget>());
            EXPECT_GE(r.x0, box.x1) << b->name() << " lies on the frame";
            for (const auto& [name, t] : texts) EXPECT_FALSE(r.Overlaps(t)) << b->name() << " covers " << name;
        }
        // Asked of the worn piece alone: the bag item would pass without a visible button, and
        // then the loop above checks nothing.
        if (place == PositionType::Body) EXPECT_GT(buttons, 0) << "the worn piece's put-off and strengthen";
    }
}

// The clip is 38 high per row and stops at 8 rows, 8 * 38 = 304; an empty list keeps a height of
// 10. SetEqpBottom sets the clip and returns whether the list has to scroll, which begins with the
// ninth row.
TEST_F(ItemTip, EquipmentListClipGrowsByRowUpToEightRows) {
    tip->Show(Item(1002, PositionType::Shop), true, false);
    struct Case {
        int rows;
        float clip;
    };
    for (const Case& c : {Case{0, 10}, Case{1, 38}, Case{8, 304}, Case{9, 304}, Case{12, 304}}) {
        // Goes backwards because DestroyImmediate takes the child out at once, which would shift
        // the indices still to come.
        for (int i = CenterRows() - 1; i >= 0; --i)
            engine::DestroyImmediate(engine::Ref<engine::Object>(tip->CenterPanelScrollView->GetChild(i)->gameObject()));
        for (int i = 0; i < c.rows; ++i) tip->AddRow(tip->CenterPanelScrollView, "a", "b", "", false);
        const bool scrolls = tip->SetEqpBottom(tip->_currentBagItem);
        EXPECT_FLOAT_EQ(ClipHeight(tip->CenterPanelScrollView), c.clip) << c.rows << " rows";
        EXPECT_EQ(scrolls, c.rows > 8) << c.rows << " rows";
    }
}

// Both clips hang from the same top edge: -195 + 386 / 2 = -2 and -89 + 174 / 2 = -2. Showing the
// tall item first proves that the next item gets the normal height back.
TEST_F(ItemTip, DescriptionClipIsTallForSubType13111) {
    tip->Show(Item(1311, PositionType::Shop), true, false);
    auto tall = tip->ItemPanelScrollView->gameObject()->GetComponent<UIPanel>()->baseClipRegion();
    EXPECT_EQ(tall, engine::Vector4(158, -195, 396, 386));
    tip->Show(Item(1001, PositionType::Shop), true, false);
    auto normal = tip->ItemPanelScrollView->gameObject()->GetComponent<UIPanel>()->baseClipRegion();
    EXPECT_EQ(normal, engine::Vector4(158, -89, 396, 174));
}

// The first item is the one compared and stays in the tip; the second is the worn piece and goes
// into a copy to the left of it.
TEST_F(ItemTip, ComparisonShowsTheWornCopyBesideWithoutButtonsAndClosingDestroysIt) {
    tip->ShowCompareItem(Item(1003, PositionType::Bag), Item(1002, PositionType::Body));
    ASSERT_TRUE(tip->_compareObj);
    EXPECT_EQ(tip->_compareObj->transform()->localPosition(), engine::Vector3(-463, -82, 0));
    EXPECT_EQ(tip->_compareObj->transform()->localScale(), engine::Vector3(1, 1, 1));
    // Both 440-wide pages on the 1280-wide screen: the pair is centred where the tips live.
    const float tipX = tip->transform()->localPosition().x;
    // Half a page is 220 and half the screen 640, so each centre must lie within 420 of the
    // middle. With the copy 463 to the left, the tip's x has to be between 43 and 420.
    for (const float centre : {tipX - 463, tipX})
        EXPECT_LE(std::abs(centre) + 220, 640) << "a page centred at x " << centre << " runs off the screen";
    auto copyButtons = tip->_compareObj->transform()->FindDeep("BtnList");
    ASSERT_TRUE(copyButtons);
    EXPECT_FALSE(copyButtons->gameObject()->activeSelf());
    // The copy shows the worn piece; the tip itself the compared one, with buttons.
    auto copyTitle = tip->_compareObj->transform()->Find("Table/Top/Title")->gameObject()->GetComponent<UILabel>();
    // The title's colour follows the quality: 3 for item 1002 and 4 for item 1003. That the two
    // differ proves that the copy and the tip were filled separately.
    EXPECT_EQ(Text(copyTitle), "[3fb0ff]N1002");
    EXPECT_EQ(Text(tip->TitleNameLabel), "[d07eff]N1003");
    EXPECT_TRUE(tip->_isShowBtn);
    // Held apart from the tip's field: a reference to a destroyed object reads as false, so this
    // shows that the copy itself was destroyed and not merely forgotten by the tip.
    const engine::Ref<engine::GameObject> copy = tip->_compareObj;
    tip->Show(nullptr, false, true);
    EXPECT_FALSE(copy);
}

// AvoidTime is the second at which the item expires, and the server time is given in milliseconds,
// hence the factor 1000.
TEST_F(ItemTip, TimeLimitCountsDownInRedAndAnExpiredItemSaysSoAtOnce) {
    const int64_t now = 1'700'000'000;
    TimerManager::Main().SetServerTime(now * 1000);
    struct Case {
        int64_t left;
        const char* text;
    };
    // 3725 s is 1 h, 2 min and 5 s. 400000 s is 111 h (399600 s) plus 400 s, so the hours run past
    // 24 and are not turned into days. A time already past gives the over text in place of a
    // clock.
    for (const Case& c : {Case{3725, "[E74444]LeftTime01:02:05"}, Case{400000, "[E74444]LeftTime111:06:40"},
                          Case{-10, "[E74444]LeftTimeLeftTimeOver"}}) {
        BagItemPtr item = Item(1001, PositionType::Shop);
        item->AvoidTime = int32_t(now + c.left);
        tip->Show(item, true, false);
        // Called directly, so the text is checked without waiting for the countdown to tick.
        tip->ShowTimeLeft();
        EXPECT_TRUE(tip->Left_Time->gameObject()->activeSelf()) << c.left;
        EXPECT_EQ(Text(tip->Left_Time), c.text) << c.left;
    }
    // An item without a limit must also clear what the expired one before it left, the label as
    // well as the stored time.
    BagItemPtr forever = Item(1001, PositionType::Shop);
    tip->Show(forever, true, false);
    EXPECT_FALSE(tip->Left_Time->gameObject()->activeSelf());
    EXPECT_EQ(tip->_tmLong, 0);
}

TEST_F(ItemTip, UseLineShowsUsesLeftRedWhenSpentAndTheVipLimitBelowItsLevel) {
    struct Case {
        int left, vip;
        const char* uses;
        const char* vipLine;
    };
    // Item 1001 grants its extra use from VIP level 2. At VIP 0 the line names that level, and at
    // exactly 2 it is gone. No uses left turns the count red.
    for (const Case& c : {Case{2, 0, "useNum2", "VIP2+1"}, Case{0, 0, "[E74444]useNum0", "VIP2+1"},
                          Case{3, 2, "useNum3", ""}}) {
        usesLeft = c.left;
        role.vip = c.vip;
        BagItemPtr item = Item(1001, PositionType::Bag);
        tip->Show(item, true, true);
        EXPECT_EQ(Text(tip->useNum), c.uses);
        EXPECT_EQ(Text(tip->vipLimitTips), c.vipLine);
        EXPECT_EQ(item->UseNum, c.left) << "the tip writes the uses left on the item";
    }
    // The fixture's role passes the level check; with level 3 it falls below the item's LEVEL of
    // 5.
    role.level = 3;
    tip->Show(Item(1001, PositionType::Bag), true, true);
    EXPECT_EQ(Text(tip->uselevel), "[E74444]uselevel5") << "below the item's level";
}

// PRO is "1,10;999,5;101,25;2". Entry 1 shows its number as it is; 101 is a rate in tenths of a
// percent, so 25 reads 2.5%; 999 keeps its row but loses the value 5, having no property row to
// say how to write it.
TEST_F(ItemTip, PropertyListHasATitleAndOneRowPerShownAttribute) {
    tip->Show(Item(1201, PositionType::Shop), true, false);
    ASSERT_EQ(CenterRows(), 4) << "the title and attributes 1, 999 and 101; '2' has no value";
    // Reads the row anew at each call, since every show rebuilds the list.
    auto row = [&](int i) { return tip->CenterPanelScrollView->GetChild(i)->gameObject()->GetComponent<UIToolTipBase_lable>(); };
    EXPECT_EQ(Text(row(0)->left_lable), "BaseAtt");
    EXPECT_TRUE(row(0)->titlebg->gameObject()->activeSelf());
    struct Want {
        const char* name;
        const char* value;
    } want[] = {{"1", "10"}, {"999", ""}, {"101", "2.5%"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].name);
        // Row 0 is the title, so attribute i sits in row i + 1.
        EXPECT_EQ(Text(row(i + 1)->left_lable), want[i].name);
        EXPECT_EQ(Text(row(i + 1)->center_lable), "");
        EXPECT_EQ(Text(row(i + 1)->right_lable), want[i].value) << "no fighter property row: an empty value";
    }
    // Also proves that the four rows of the item before are cleared.
    tip->Show(Item(1202, PositionType::Shop), true, false);
    EXPECT_EQ(CenterRows(), 0) << "an empty PRO has no list";
}

// The fashion list's middle column is the entry's text after ',' as the table writes it, for an
// attribute without a fighter property row too; an entry with one part has no row.
TEST_F(ItemTip, FashionAttributeRowsShowTheValueAsWritten) {
    T_base_fashion fashion;
    fashion.ID = 50;
    // "10.5" and "07" would both change if they were read as whole numbers, so they show that the
    // text is copied. "3" has no comma and gets no row, which leaves the title and two entries.
    fashion.PRO = "1,10.5;999,07;3";
    BagItemPtr item = Item(1001, PositionType::Shop);
    // The item keeps a plain pointer to this local row, so the row has to outlive the shows.
    item->fashionConfig = &fashion;
    tip->SetPanel(item, true);
    // Removes the rows SetPanel may have made, so the count below is that of SetFashionCenterPanel
    // alone.
    for (int i = CenterRows() - 1; i >= 0; --i)
        engine::DestroyImmediate(engine::Ref<engine::Object>(tip->CenterPanelScrollView->GetChild(i)->gameObject()));
    tip->SetFashionCenterPanel(item);
    ASSERT_EQ(CenterRows(), 3);
    auto row = [&](int i) { return tip->CenterPanelScrollView->GetChild(i)->gameObject()->GetComponent<UIToolTipBase_lable>(); };
    EXPECT_EQ(Text(row(0)->left_lable), "BaseAtt");
    EXPECT_EQ(Text(row(1)->left_lable), "1");
    EXPECT_EQ(Text(row(1)->center_lable), "10.5");
    EXPECT_EQ(Text(row(2)->left_lable), "999");
    EXPECT_EQ(Text(row(2)->center_lable), "07");
}

// The row reads held over needed, and holding exactly the 3 asked for is enough to turn it green.
TEST_F(ItemTip, FashionCostRowIsGreenWhenHeldAndRedWhenShort) {
    T_base_fashion fashion;
    fashion.ID = 50;
    fashion.COST_ITEM = "1001,3";
    struct Case {
        int64_t held;
        const char* line;
    };
    for (const Case& c : {Case{2, "[E74444]N1001(2/3)"}, Case{3, "[68FF54]N1001(3/3)"}}) {
        held = c.held;
        BagItemPtr item = Item(1001, PositionType::Shop);
        item->fashionConfig = &fashion;
        tip->Show(item, true, false);
        // Must follow Show, which destroys the cost rows of the round before; that is why the list
        // has two entries in both rounds, a title and the cost line.
        tip->SetNeedItem(item);
        ASSERT_EQ(tip->tmplist.size(), 2u);
        EXPECT_EQ(tip->tmplist[0]->gameObject()->name(), "1");
        EXPECT_EQ(Text(tip->tmplist[0]->left_lable), "[FFEDBE]jihuo");
        EXPECT_EQ(Text(tip->tmplist[1]->left_lable), c.line);
    }
    tip->Show(Item(1001, PositionType::Shop), true, false);
    EXPECT_TRUE(tip->tmplist.empty()) << "every show destroys the cost rows";
}

// Level 3 lights stars 0 to 2 and greys 3 to 5. The row has seven stars in the template, but a
// fashion uses six of them.
TEST_F(ItemTip, FashionStarsGreyFromItsLevelAndTheSeventhIsHidden) {
    T_base_fashion fashion;
    fashion.ID = 50;
    fashion.PRO = "1,10";
    auto data = std::make_shared<Com::Message::PlayerFashionMsg>();
    data->set_level(3);
    BagItemPtr item = Item(1001, PositionType::Shop);
    item->fashionConfig = &fashion;
    item->fashionData = data;
    tip->SetPanel(item, true);
    tip->SetFashionCenterPanel(item);
    engine::Transform& grid = *tip->stars->transform();
    ASSERT_EQ(grid.childCount(), 7);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(grid.GetChild(i)->gameObject()->GetComponent<UISprite>()->isGray(), i >= 3) << "star " << i;
    EXPECT_FALSE(grid.GetChild(6)->gameObject()->activeSelf());
}

TEST_F(ItemTip, WornPieceTitleCarriesItsForgeLevelAndTheCellItsStrengthenLevel) {
    // Sub type 100 is server slot 1, so item 1002 reads this pair: 5 goes into the title as the
    // forge level and 7 onto the cell as the strengthen mark. Both depend on bag id 301 being the
    // worn one.
    slots[1] = {5, 7};
    wornBagId = 301;
    tip->Show(Item(1002, PositionType::Body, 301), true, true);
    EXPECT_EQ(Text(tip->TitleNameLabel), "[3fb0ff]N1002  5level");
    EXPECT_EQ(Text(tip->MainGuiBagItem->CountLabel), "+7");
    EXPECT_TRUE(tip->IsEqpObj->activeSelf());
    // The worn badge names its picture behind its caption (the template check holds its atlas).
    engine::Ref<UISprite> badge = tip->IsEqpObj->GetComponent<UISprite>();
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->spriteName().empty());
    // From the bag, not worn: no forge level and no strengthen mark.
    tip->Show(Item(1002, PositionType::Bag, 302), true, true);
    EXPECT_EQ(Text(tip->TitleNameLabel), "[3fb0ff]N1002");
    EXPECT_EQ(Text(tip->MainGuiBagItem->CountLabel), "");
    EXPECT_FALSE(tip->IsEqpObj->activeSelf());
}

// The role has class 1, so class 1 reads white and class 2 red. 300001 shows as a plain item and
// gets no class line at all.
TEST_F(ItemTip, ClassLineIsRedOnlyForAnotherClass) {
    struct Case {
        int id;
        const char* line;
    };
    role.career = 1;
    for (const Case& c : {Case{1002, "[FFFFFF]carrer1"}, Case{1003, "[E74444]carrer2"}, Case{300001, ""}}) {
        tip->Show(Item(c.id, PositionType::Shop), true, false);
        EXPECT_EQ(Text(tip->TopCarrerLabel), c.line) << c.id;
    }
    BagItemPtr anyClass = Item(1002, PositionType::Shop);
    // Works on a copy of the row, so the table's own entry keeps its class. The item points at
    // this local from here on.
    T_base_item row = *anyClass->ItemConfig;
    row.CAREER = 0;
    anyClass->ItemConfig = &row;
    role.career = 3;
    tip->Show(anyClass, true, false);
    EXPECT_EQ(Text(tip->TopCarrerLabel), "[FFFFFF]carrer0") << "class 0 is never red";
}

// In a title row the middle text goes into the left label, which moves to x 12; a normal row puts
// it back at 56. SetData's three flags ask for the hole, the free text and the title in that
// order, and the calls below reuse one row to show that an earlier kind leaves nothing behind.
TEST_F(ItemTip, RowsPlaceTitlesAndNamesAndShowTheirHoleIcons) {
    auto row = tip->AddRow(tip->CenterPanelScrollView, "L", "M", "R", true);
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->left_lable), "M");
    EXPECT_EQ(row->left_lable->transform()->localPosition(), engine::Vector3(12, -2, 0));
    EXPECT_TRUE(row->titlebg->gameObject()->activeSelf());
    row->SetData("L", "M", "R", true, false, false);
    EXPECT_EQ(Text(row->left_lable), "L");
    EXPECT_EQ(Text(row->center_lable), "M");
    EXPECT_EQ(Text(row->right_lable), "R");
    EXPECT_EQ(row->left_lable->transform()->localPosition(), engine::Vector3(56, -2, 0));
    EXPECT_FALSE(row->titlebg->gameObject()->activeSelf());
    EXPECT_TRUE(row->hole->gameObject()->activeSelf());
    row->SetData("free", "", "", false, true, false);
    EXPECT_EQ(Text(row->item_label), "free");
    EXPECT_EQ(Text(row->left_lable), "");
    EXPECT_EQ(row->left_lable->transform()->localPosition(), engine::Vector3(56, -2, 0)) << "left where it was";
    EXPECT_FALSE(row->hole->gameObject()->activeSelf()) << "a free text row shows its hole only when asked";
    // A free text row made from a title row's copy drops the title background; its hole follows the ask.
    row->SetData("L", "M", "R", false, false, true);
    ASSERT_TRUE(row->titlebg->gameObject()->activeSelf());
    row->SetData("free", "", "", true, true, false);
    EXPECT_FALSE(row->titlebg->gameObject()->activeSelf());
    EXPECT_TRUE(row->hole->gameObject()->activeSelf());

    // The atlases are empty: only the sprite's name and which atlas object it was given are
    // compared.
    std::map<std::string, std::shared_ptr<UIAtlas>> atlases{{"TipsManager_Atlas", std::make_shared<UIAtlas>("TipsManager_Atlas")},
                                                            {"AllIcon_Atlas", std::make_shared<UIAtlas>("AllIcon_Atlas")}};
    // Captures a local by reference; the fixture's TearDown puts the former hook back.
    PadHost::GetPreloadUI = [&atlases](const std::string& name) { return atlases[name]; };
    // A hole's state picks both the picture and the atlas. Locked and open need no item, while a
    // gem takes its picture from the item's ICON.
    row->SetInlayIcon(nullptr, UIToolTipBase_lable::kHoleLocked);
    EXPECT_EQ(row->holeMark->spriteName(), "锁");
    EXPECT_EQ(row->holeMark->atlas(), atlases["TipsManager_Atlas"]);
    row->SetInlayIcon(nullptr, UIToolTipBase_lable::kHoleOpen);
    EXPECT_EQ(row->holeMark->spriteName(), "");
    T_base_item gem;
    gem.ICON = "gem_red";
    row->SetInlayIcon(&gem, UIToolTipBase_lable::kHoleGem);
    EXPECT_EQ(row->holeMark->spriteName(), "gem_red");
    EXPECT_EQ(row->holeMark->atlas(), atlases["AllIcon_Atlas"]);
}

// Item 9001 has STYLE 77, which is the ID of the model row stored here. The bag and the shop show
// the same item, so the place alone decides about the model.
TEST_F(ItemTip, ModelShowsFromTheShopNotFromTheBagAndADragTurnsItByAThird) {
    Store<T_base_modelshow>("ModelShowContainer", "ID,RESNAME,UISCALE\n77,mount_77,100\n");
    TipServices::Get().showsModelSubtype = [](int subType) { return subType == 9001; };
    tip->Show(Item(9001, PositionType::Bag), true, true);
    EXPECT_FALSE(tip->ModelPanel->activeSelf());
    tip->Show(Item(9001, PositionType::Shop), true, false);
    EXPECT_TRUE(tip->ModelPanel->activeSelf());
    tip->Show(nullptr, false, true);
    EXPECT_FALSE(tip->ModelPanel->activeSelf()) << "closing hides the model view";

    // A drag with no model does nothing; with one it turns it by a third of the drag.
    engine::Transform& holder = *tip->modelBag->transform();
    // Clears the holder, so the first drag truly finds no model, whatever the shows above put
    // there.
    for (int i = holder.childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(engine::Ref<engine::Object>(holder.GetChild(i)->gameObject()));
    tip->_dragRotate = {};
    tip->OnDragModel({}, engine::Vector2(90, 0));
    EXPECT_FALSE(tip->_dragRotate);
    auto model = engine::GameObject::Create("model");
    model->transform()->SetParent(tip->modelBag->transform(), false);
    tip->OnDragModel({}, engine::Vector2(90, 0));
    ASSERT_TRUE(tip->_dragRotate);
    // A drag of 90 must turn the model as far as a drag of 30 turns a plain object with the same
    // component. Comparing the two keeps the test independent of the direction of the turn.
    auto reference = engine::GameObject::Create("reference");
    reference->AddComponent<UIDragRotation>()->OnDragObject(engine::Vector2(30, 0));
    const engine::Vector3 turned = model->transform()->rotation().eulerAngles();
    const engine::Vector3 expected = reference->transform()->rotation().eulerAngles();
    EXPECT_NEAR(turned.y, expected.y, 0.01f);
    // A distance of 150 from 180 means 30 or 330, which is a turn of 30 degrees either way. It
    // rules out that both objects stayed still and merely agreed.
    EXPECT_NEAR(std::abs(expected.y - 180.0f), 150.0f, 0.01f) << "a turn of 30 degrees";
    engine::DestroyImmediate(engine::Ref<engine::Object>(reference));
}

// A pet item below grade 4 shows its item text; from grade 4 the pet help lines of its zz level
// and of the best one; a single help attribute is named, several show the help rate.
TEST_F(ItemTip, PetItemsShowTheItemTextBelowGradeFourAndThePetHelpFromIt) {
    // Two zz levels of pet base 7. The first has one help attribute and is written as "1+50"; the
    // second has two and is written by its HELP_RATE, 155 in tenths of a percent, so 15.5%.
    Store<T_base_pet_zz>("PetZzContainer", "ZZ_ID,PET_BASE_ID,ZZ_LEVEL,HELP_SUBTYPE,HELP_PRO,HELP_RATE,HELP_VALUE\n"
                                           "1,7,1,5,\"1,50\",0,0\n"
                                           "2,7,2,6,\"1,10;2,20\",155,3\n");
    Store<T_base_pet_help>("PetHelpContainer", "ID,TYPE,SUB_TYPE\n1,4,5\n");
    struct Case {
        int grade;
        const char* text;
    };
    for (const Case& c : {Case{3, "1801"}, Case{4, "CurPetAtt[map4]B1+50\nMaxPetAtt[map4]B15.5%"}}) {
        // Answers for pet 88 alone and captures the loop's case by reference, so it is set again
        // in each round.
        TipServices::Get().petInfo = [&c](int petId) -> std::optional<TipServices::PetFacts> {
            if (petId != 88) return std::nullopt;
            return TipServices::PetFacts{c.grade, 20, 0, 7, 1};
        };
        BagItemPtr item = Item(1801, PositionType::Shop);
        item->PetId = 88;
        tip->Show(item, true, false);
        EXPECT_EQ(Text(tip->BotoomTips), c.text) << "grade " << c.grade;
    }
    // Without a config row there is nothing to describe, and the text says that it is not open.
    EXPECT_EQ(UIToolTipBase::GetPetDesc(nullptr, 7, "m"), "NotOpen");
}

// A fashion set dresses the first fitting fashion of each type; a single id is taken as it is.
TEST_F(ItemTip, FashionSetTakesTheFashionThatFitsThePlayerPerType) {
    // For a role of sex 1 and class 1, 504 fails on CAREER 3 and 501 on SEX 0. 502 fits by its
    // sex, and 503 passes with SEX 2; CAREER 0 suits any class.
    Store<T_base_fashion>("FashionContainer",
                          "ID,TYPE,SEX,CAREER,STYLE\n501,2,0,0,11\n502,2,1,0,12\n503,4,2,0,13\n504,2,1,3,14\n");
    role.sex = 1;
    role.career = 1;
    struct Case {
        const char* showPro;
        std::map<int, int> dressed;
    };
    // 501 loses inside the set but is worn when it is the only id, since a single id is not tested
    // for fit. An id without a table row dresses nothing, and the empty result also shows that the
    // earlier choice is cleared.
    for (const Case& c : {Case{"504,501,502,503", {{2, 502}, {4, 503}}}, Case{"501", {{2, 501}}}, Case{"999", {}}}) {
        tip->ShowFashionsModel(c.showPro);
        EXPECT_EQ(tip->CacheFashionIds, c.dressed) << c.showPro;
    }
}

// A listed mount plays its animation at the mount row's speed for one second, then at 1.
TEST_F(ItemTip, ListedMountPlaysFasterForOneSecond) {
    // The chain is item 9001, STYLE 77, model row 77, then the mount whose MODLE_ID is 77, with
    // speed 3. The speed applies because 77 is also in the list the service returns.
    Store<T_base_modelshow>("ModelShowContainer", "ID,RESNAME\n77,mount_77\n");
    Store<T_base_mount>("MountContainer", "MOUNT_ID,MODLE_ID,ANIMATIONSPEED\n1,77,3\n");
    TipServices::Get().tipAnimationSpeedModels = [] { return std::vector<int32_t>{77}; };
    // Starts from an empty heap and ticks once, so the delay is counted from now and not from an
    // earlier test's time.
    Tavik::Util::TimerHeap::Reset();
    Tavik::Util::TimerHeap::Tick();
    tip->SetPanel(Item(9001, PositionType::Shop), true);
    auto mount = engine::GameObject::Create("mount");
    auto animator = mount->AddComponent<engine::Animator>();
    tip->ToolTipAnimationSpeed(1, mount, "");
    EXPECT_FLOAT_EQ(animator->speed, 3.0f);
    // Five frames of 0.1 s make 0.5 s, still inside the fast second; the six that follow bring it
    // to 1.1 s, just past it.
    for (int i = 0; i < 5; ++i) {
        rt.Frames(1, 0.1f);
        Tavik::Util::TimerHeap::Tick();
    }
    EXPECT_FLOAT_EQ(animator->speed, 3.0f);
    for (int i = 0; i < 6; ++i) {
        rt.Frames(1, 0.1f);
        Tavik::Util::TimerHeap::Tick();
    }
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    // An unlisted model keeps its speed.
    TipServices::Get().tipAnimationSpeedModels = [] { return std::vector<int32_t>{}; };
    animator->speed = 1;
    tip->ToolTipAnimationSpeed(1, mount, "");
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    engine::DestroyImmediate(engine::Ref<engine::Object>(mount));
    // Leaves no timer behind that could still refer to the destroyed mount.
    Tavik::Util::TimerHeap::Reset();
}

// While the tip shows, the model of the panel behind it hides its equipment particles, and it
// shows them again when the tip closes: the bag's model while the bag shows, else the G-hua
// panel's model (through the panel's own hook) while that panel shows, else no model.
TEST_F(ItemTip, TheModelBehindTheTipIsTheBagsElseTheGhuaPanelsWhileEachShows) {
    // The name is the key of the slot, so filling and clearing it must use the very same text.
    constexpr const char* kParticles = "__GuiModelBag__ShowLoadEquipParticle_Boolean_Void__Delegate";
    auto root = engine::GameObject::Create("UIRoot");
    auto gui = root->AddComponent<GUIManager>();
    auto bagGo = engine::GameObject::Create("Pad_Bag");
    gui->pad_Bag = bagGo->AddComponent<PadBase>();
    auto bagModelGo = engine::GameObject::Create("BagModel");
    const engine::Ref<GuiModelBag> bagModel = bagModelGo->AddComponent<GuiModelBag>();
    TipServices::Get().tipBackModel = [bagModel] { return bagModel; };
    auto ghuaGo = engine::GameObject::Create("Pad_GHua");
    ghuaGo->SetActive(false);
    engine::Ref<Pad_Ghua> ghua = ghuaGo->AddComponent<Pad_Ghua>();
    auto ghuaModelGo = engine::GameObject::Create("PlayerMode");
    ghua->PlayerMode = ghuaModelGo->AddComponent<GuiModelBag>();
    gui->_pad_GHua = ghua;
    InstallGhuaLinks();
    std::vector<std::string> told;
    // The hook receives a bare pointer, so the models are told apart by address.
    const void* bagAt = bagModel.get();
    const void* ghuaAt = ghua->PlayerMode.get();
    ASSERT_TRUE(hotfix::FillSlot<void(void*, bool)>(kParticles, [&](void* model, bool show) {
        told.push_back(std::string(model == bagAt ? "bag" : model == ghuaAt ? "ghua" : "other") + (show ? " show" : " hide"));
    }));
    struct Case {
        bool bagShown, ghuaShown;
        std::vector<std::string> told;
    };
    // A panel that shows hides the others, so at most one of the two shows.
    for (const Case& c : {Case{true, false, {"bag hide", "bag show"}}, Case{false, true, {"ghua hide", "ghua show"}},
                          Case{false, false, {}}}) {
        // Both panels are hidden before one is shown, so a round does not depend on the one before
        // it.
        bagGo->SetActive(false);
        ghuaGo->SetActive(false);
        bagGo->SetActive(c.bagShown);
        ghuaGo->SetActive(c.ghuaShown);
        // Closes the tip first and then empties the record, so calls caused by the setup are not
        // counted as the tip's.
        tip->Show(nullptr, false, false);
        told.clear();
        tip->Show(Item(1001, PositionType::Bag), true, false);
        tip->Show(nullptr, false, false);
        EXPECT_EQ(told, c.told) << "bag shown " << c.bagShown << ", G-hua shown " << c.ghuaShown;
    }
    // The slot is global and its function refers to locals of this test, so it is emptied before
    // they go.
    hotfix::ClearSlot(kParticles);
    for (auto* go : {&ghuaModelGo, &ghuaGo, &bagModelGo, &bagGo, &root}) engine::DestroyImmediate(engine::Ref<engine::Object>(*go));
}

// While the look-info panel shows another player, that player's slot records give the forge
// and strengthen levels; a set piece always takes its strengthen level from the own set slot.
TEST_F(ItemTip, AnotherPlayersPieceTakesItsLevelsFromTheLookedAtRecord) {
    auto root = engine::GameObject::Create("UIRoot");
    auto gui = root->AddComponent<GUIManager>();
    // The tip finds the look-info panel through the global instance; the test would prove nothing
    // if that were another manager.
    ASSERT_EQ(GUIManager::Instance(), gui.get());
    auto lookGo = engine::GameObject::Create("Pad_LookInfo");
    gui->_pad_lookinfo = lookGo->AddComponent<PadBase>();
    // The own slots deliberately differ from the looked-at record, 5 and 7 against 9 and 4, so the
    // number shown tells its source.
    slots[1] = {5, 7};
    slots[40] = {0, 3};
    TipServices::Get().lookedAtSlots = [] {
        return std::optional<TipServices::SlotLevelMap>(TipServices::SlotLevelMap{{1, {9, 4}}});
    };
    struct Case {
        bool panelShown;
        const char* title;
        const char* mark;
    };
    // With the panel open the piece shows 9 and +4 from the record. With it closed the strengthen
    // mark falls back to the own slot's +7, and the forge level vanishes because bag id 555 is not
    // worn.
    for (const Case& c : {Case{true, "[3fb0ff]N1002  9level", "+4"}, Case{false, "[3fb0ff]N1002", "+7"}}) {
        lookGo->SetActive(c.panelShown);
        tip->Show(Item(1002, PositionType::LookInfo, 555), true, false);
        EXPECT_EQ(Text(tip->TitleNameLabel), c.title) << "panel shown " << c.panelShown;
        EXPECT_EQ(Text(tip->MainGuiBagItem->CountLabel), c.mark) << "panel shown " << c.panelShown;
        // The set piece reads the own slot 40, strengthen level 3, whether the panel shows or not.
        tip->Show(Item(7501, PositionType::LookInfo, 556), true, false);
        EXPECT_EQ(Text(tip->TitleNameLabel), "[ffffff]N7501 + 3") << "panel shown " << c.panelShown;
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(lookGo));
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
}

// The treasure storage's take-out goes through the storage's own sender with the item's slot; an
// item of another place, or one without a slot, asks for nothing.
TEST_F(ItemTip, StorageTakeOutGoesThroughTheStorageSender) {
    std::vector<int> taken;
    // 0 stands for an item that has no slot in the storage.
    TipServices::Get().lotteryStorageId = [](int itemId) { return itemId == 1002 ? 42 : 0; };
    TipServices::Get().takeOutOfStorage = [&taken](int storageId) { taken.push_back(storageId); };
    const struct {
        int item;
        PositionType place;
        std::vector<int> want;
    } cases[] = {
        {1002, PositionType::XunBaoWareHouse, {42}},
        {1002, PositionType::Bag, {}},
        {1001, PositionType::XunBaoWareHouse, {}},
    };
    for (const auto& c : cases) {
        taken.clear();
        tip->Show(Item(c.item, c.place), true, true);
        // Calls the handler directly, so it must check the place and the slot itself and cannot
        // rely on the button being hidden.
        tip->OnClickTranToTeampware({});
        EXPECT_EQ(taken, c.want) << c.item;
    }
}

// A won item waiting in the lucky store runs none of the button rules: its list holds the take-out
// and, for an item with a purchase link, the link purchase's buy button, but not the discount or
// use the same item shows from the bag; with buttons disallowed it shows no list at all.
TEST_F(ItemTip, ALuckyStoreItemShowsItsTakeOutAndLinkPurchaseButNoOtherRule) {
    // Replaces the fixture's columns with a table that has USE_TYPE and LINK. The two items differ
    // only in LINK, 5 against 0, so the buy button must come from it.
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,QUALITY,USE_TYPE,LINK\n"
                                        "142110,1000,0,1,1,5\n"
                                        "1001,1000,0,1,1,0\n");
    // On in all the rounds, so a missing discount button in the store is due to the place.
    TipServices::Get().discountOn = [] { return true; };
    // Reads the button's own flag and not its parents', so a hidden list cannot make a wrongly
    // active button look right.
    const auto shown = [](const engine::Ref<UIButton>& b) { return b && b->gameObject()->activeSelf(); };
    const struct {
        int item;
        PositionType place;
        bool buttons;
        bool takeOut, buy, discount, use, list;
    } cases[] = {
        {142110, PositionType::XunBaoWareHouse, true, true, true, false, false, true},
        {1001, PositionType::XunBaoWareHouse, true, true, false, false, false, true},
        {142110, PositionType::Bag, true, false, true, true, true, true},
        {142110, PositionType::XunBaoWareHouse, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " at " << int(c.place) << " buttons " << c.buttons);
        tip->Show(Item(c.item, c.place), true, c.buttons);
        EXPECT_EQ(shown(tip->ButtonTakeOut), c.takeOut);
        EXPECT_EQ(shown(tip->ButtonGouMai), c.buy);
        EXPECT_EQ(shown(tip->ButtonDiscount), c.discount);
        EXPECT_EQ(shown(tip->ButtonUse), c.use);
        EXPECT_EQ(tip->GoButtonList->activeSelf(), c.list);
        EXPECT_EQ(tip->BtnBg->gameObject()->activeSelf(), c.list);
        // The background is 60 high per active button plus a margin of 17, so two buttons need
        // 137.
        if (c.list) EXPECT_EQ(tip->BtnBg->height(), 60 * tip->GetActiveBtnNum() + 17);
    }
}

// The strengthen-level label of a cell: text and outline colour by level band, always the
// eight-way outline at 1.5; no strengthen is white on white even on a label that showed a level.
TEST_F(ItemTip, StrengthenLevelLabelsTakeTheirBandsOutlineAndNoLevelIsWhiteOnWhite) {
    // The bands are 1 to 4, 5 to 7, 8 and 9, 10, 11, and 12 upwards; both ends of the wider ones
    // are tested. The label is reused in this order, so 0 after 40 and -3 after 11 prove that a
    // former colour is overwritten.
    auto go = engine::GameObject::Create("strong");
    UILabel* label = go->AddComponent<UILabel>().get();
    const struct {
        int32_t level;
        const char* text;
        const char* outline;
    } cases[] = {
        {1, "9cff82", "254030"},  {4, "9cff82", "254030"},  {5, "7ac2ff", "002e73"},  {7, "7ac2ff", "002e73"},
        {8, "c586ff", "46176f"},  {9, "c586ff", "46176f"},  {10, "ffa32c", "672400"}, {11, "ff2c2c", "580a0a"},
        {12, "ff56f1", "610a58"}, {40, "ff56f1", "610a58"}, {0, "ffffff", "ffffff"},  {11, "ff2c2c", "580a0a"},
        {-3, "ffffff", "ffffff"},
    };
    // A fresh label with no level shown yet gets the outline too.
    UIToolTipBase::SetStrongerLevelColor(label, 0);
    EXPECT_EQ(label->effectStyle(), UILabel::Effect::Outline8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        UIToolTipBase::SetStrongerLevelColor(label, c.level);
        EXPECT_EQ(label->color(), UITextLayout::ParseColor24(c.text));
        EXPECT_EQ(label->effectStyle(), UILabel::Effect::Outline8);
        EXPECT_EQ(label->effectColor(), UITextLayout::ParseColor24(c.outline));
        EXPECT_FLOAT_EQ(label->effectDistance().x, 1.5f);
        EXPECT_FLOAT_EQ(label->effectDistance().y, 1.5f);
    }
    UIToolTipBase::SetStrongerLevelColor(nullptr, 5);  // no label: nothing to colour
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

// The header's star row and worn marker as the tip ships: each draws its picture from the atlas
// the package ships (a pet's or a fashion's stars would otherwise be an empty row).
TEST(ItemTipShipped, EachHeaderStarAndTheWornBadgeDrawFromTheirAtlas) {
    engine::testing::RuntimeFixture rt;
    // Has to come before Instantiate, since the atlases are resolved while the copy is made.
    const engine::AssetResolver saved = uitest::ResolveShippedAtlases();
    auto t = engine::Template::Load(tipstest::SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> go = t->Instantiate();
    engine::Ref<engine::Transform> stars = go->transform()->Find("ToolTipItem/MainPage/Table/Top/Stars");
    ASSERT_TRUE(stars);
    // All seven stars are checked, including the last, which a fashion hides.
    ASSERT_EQ(stars->childCount(), 7);
    for (int i = 0; i < stars->childCount(); ++i) {
        engine::Ref<UISprite> star = stars->GetChild(i)->gameObject()->GetComponent<UISprite>();
        ASSERT_TRUE(star) << i;
        // Null when the atlas is missing as well as when it lacks the picture, so one check covers
        // both; the dump says which it was.
        EXPECT_TRUE(star->GetAtlasSprite()) << i << ": " << star->DumpDetails();
    }
    // The worn marker's badge sits behind its caption.
    engine::Ref<engine::Transform> worn = go->transform()->Find("ToolTipItem/MainPage/Table/Top/IsEqp");
    ASSERT_TRUE(worn);
    engine::Ref<UISprite> badge = worn->gameObject()->GetComponent<UISprite>();
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->GetAtlasSprite()) << badge->DumpDetails();
    // The copy goes before the former resolver returns, so it lives entirely under the resolver it
    // was made with.
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    engine::SetAssetResolver(saved);
}

}  // namespace
