// The item cell: its templates, value forms, display steps, arrow, marks, long press and the
// cell factory's layouts.
#include <gtest/gtest.h>

#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../world_scene/TableRows.h"
#include "common/GameTexts.h"
#include "common/ItemServices.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "items/BagConst.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using engine::Ref;

// The root comes from CORV_SOURCE_DIR. Without it the paths are relative to the working directory,
// so the tests must then run from the source root.
std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// Builds one cell from the shipped template over a handful of table rows and stubbed services. The
// tables, the item pool, the services and the cell links are static state shared by the whole
// process, so what SetUp installs TearDown takes out again.
class ItemCell : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows and pooled records left by an earlier test would mix with the ones stored below, so
        // both are emptied first.
        LoadConfigManager::ResetTables();
        BagItemEntity::ClearPool();
        // Each row serves a case: 1001 has a framed quality and an icon, 1008 a quality past the
        // framed ones, 6001 is equipment with a scored property, and 6002 asks for career 3 while
        // the role below has career 1.
        scene_test::Store("ItemContainer", T_base_item::Desc(),
                          {{{"ITEM_ID", 1001}, {"QUALITY", 4}, {"ICON", std::string("i1001")}},
                           {{"ITEM_ID", 1008}, {"QUALITY", 8}},
                           {{"ITEM_ID", 6001}, {"TYPE", 6000}, {"SUB_TYPE", 100}, {"QUALITY", 5}, {"PRO", std::string("1,10")}},
                           {{"ITEM_ID", 6002}, {"TYPE", 6000}, {"SUB_TYPE", 100}, {"CAREER", 3}}});
        // Property 1 counts with rate 1, so the PRO "1,10" of item 6001 puts it level with a worn
        // score of 10. The arrow test depends on that number.
        scene_test::Store("FighterPropertyContainer", T_base_fighter_property::Desc(),
                          {{{"TYPE", 1}, {"BATTLE_RATE", std::string("1")}}});
        // A text of group "common" comes back as its own key and one of another group as empty, so
        // the cell gets predictable texts without the language file.
        common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
            return group == "common" ? std::string(key) : std::string();
        });
        // The number forms the UI home installs.
        RewardCell::SetServices({.bagCount = [](int32_t id) -> int64_t { return id == 1001 ? 7 : 0; },
                                 .shortNum = [](int64_t n) {
                                     // Whole-number division cuts instead of rounding: 12345 gives
                                     // 12345 / 10000 = 1 and 2345 / 1000 = 2, so "1.2wan".
                                     return n < 10000 ? std::to_string(n)
                                                      : std::to_string(n / 10000) + "." + std::to_string(n % 10000 / 1000) + "wan";
                                 }});
        GuiBagItem::links().formatNum = [](const std::string& t) {
            // Only a text that is exactly a whole number survives the round trip through atoi.
            // "[ff0000]3/5" reads as 0, which differs from the text, so it comes back unchanged.
            // The limit is strict: "10000" stays and "25000" becomes "2wan".
            const int v = std::atoi(t.c_str());
            return std::to_string(v) == t && v > 10000 ? std::to_string(v / 10000) + "wan" : t;
        };
        // The player has career 1 and id 77. The unsuitable mark is judged against these: item
        // 6002 fails on career, and a record with PlayerID 99 belongs to someone else.
        common::ItemServices::SetRole([] {
            common::ItemServices::RoleFacts f;
            f.CAREER = 1;
            f.playerid = 77;
            return std::optional(f);
        });
        // The template is loaded after the tables and services are in place, so a cell that asks
        // for them while it is created finds the stubs.
        auto t = engine::Template::Load(SourceDir() / "src/items/ui/template_bagitem.json");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        cell = go->GetComponent<GuiBagItem>();
        ASSERT_TRUE(cell);
        rt.Frames(1);
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp stopped it early, and then there may be no
        // object to destroy. The cell goes first, while the services it uses are still installed.
        if (go) engine::DestroyImmediate(Ref<engine::Object>(go));
        RewardCell::SetServices({});
        // Tests store lambdas here that hold references to their own locals, such as worn and
        // spawned. Emptying the links keeps a later test from calling into one that has ended.
        GuiBagItem::links() = {};
        common::ItemServices::SetRole(nullptr);
        common::GameTexts::SetLanguage(nullptr);
        BagItemEntity::ClearPool();
        LoadConfigManager::ResetTables();
    }
    // Makes a record of the given id with its count and place set, in the bag unless told
    // otherwise. The place matters to the cell: it decides the worn size and whether an arrow may
    // show.
    BagItemPtr Item(int32_t id, int32_t num, PositionType pos = PositionType::Bag) {
        BagItemPtr b = BagItem::Create(BagItemType::Generic, id);
        b->Num = num;
        b->posType = pos;
        return b;
    }
    // Declared before the references below, so it is built first and destroyed last, and the
    // runtime outlives the objects that live in it.
    engine::testing::RuntimeFixture rt;
    Ref<engine::GameObject> go;
    Ref<GuiBagItem> cell;
};

// Needs no tables or services, because it looks only at which parts the templates bind; hence its
// own runtime instead of the ItemCell fixture.
TEST(ItemCellTemplates, TheCellTemplateAndTheFourPanelsBindTheCellsParts) {
    engine::testing::RuntimeFixture rt;
    struct Case {
        const char* file;
        const char* cellPath;  // "" for the root
        std::vector<const char*> parts;  // parts that must be bound
    };
    const Case cases[] = {
        {"src/items/ui/template_bagitem.json", "",
         {"BgSprite", "QualSprite", "IconSprite", "CountLabel", "SelectedSprite", "MaskSprite", "ArrowSprite", "AddSprite",
          "Eff", "LableName", "LableObj", "DownName", "HaveNum", "HaveNum1", "EquipLevel"}},
        {"src/ui/tips/ui/ToolTipsManager.json", "ToolPopTip/TopItem/Item", {"IconSprite", "QualSprite", "CountLabel"}},
        {"src/world/skills/ui/Pad_NewSkill.json", "SkillObj/Left/UpSkill/Cost/Items/0", {"IconSprite", "CountLabel", "ClickEffect"}},
        {"src/world/scene/ui/mapPanel.json", "ItemTemplate", {"BgSprite", "IconSprite", "QualSprite", "CountLabel"}},
        {"src/features/mainui/ui/Pad_MainGUI.json", "HpReserveTip/Items/Item0", {"IconSprite", "QualSprite", "CountLabel"}},
    };
    for (const Case& c : cases) {
        auto t = engine::Template::Load(SourceDir() / c.file);
        ASSERT_TRUE(t) << c.file;
        Ref<engine::GameObject> root = t->Instantiate();
        // An empty path means that the root itself carries the cell. Otherwise the path is looked
        // up from the root's transform, so it does not include the root's own name.
        Ref<engine::GameObject> node = *c.cellPath ? root->transform()->Find(c.cellPath)->gameObject() : root;
        ASSERT_TRUE(node) << c.file;
        auto g = node->GetComponent<GuiBagItem>();
        ASSERT_TRUE(g) << c.file;
        // Turns part names into bound or unbound so that a case can list them as text. The lookup
        // below uses at(), which throws for an unknown name, so a part newly listed in a case
        // needs an entry here too.
        const std::map<std::string, bool> bound = {
            {"BgSprite", bool(g->BgSprite)},     {"QualSprite", bool(g->QualSprite)},   {"IconSprite", bool(g->IconSprite)},
            {"CountLabel", bool(g->CountLabel)}, {"SelectedSprite", bool(g->SelectedSprite)},
            {"MaskSprite", bool(g->MaskSprite)}, {"ArrowSprite", bool(g->ArrowSprite)}, {"AddSprite", bool(g->AddSprite)},
            {"Eff", bool(g->Eff)},               {"LableName", bool(g->LableName)},     {"LableObj", bool(g->LableObj)},
            {"DownName", bool(g->DownName)},     {"HaveNum", bool(g->HaveNum)},         {"HaveNum1", bool(g->HaveNum1)},
            {"EquipLevel", bool(g->EquipLevel)}, {"ClickEffect", bool(g->ClickEffect)}};
        for (const char* p : c.parts) EXPECT_TRUE(bound.at(p)) << c.file << ": " << p;
        // The map's drop cells open the item's tip under a finger.
        if (std::string(c.file).find("mapPanel") != std::string::npos)
            EXPECT_TRUE(node->GetComponent<engine::BoxCollider>()) << c.file << ": a finger cannot tap the cell";
        // Only the cell's own template is held to this layout: the count sits directly under
        // CountBg, and the corner label's text directly under LableObj, the object that SetLable
        // switches on and off.
        if (std::string(c.file).find("template_bagitem") != std::string::npos) {
            EXPECT_EQ(g->CountLabel->transform()->parent()->gameObject()->name(), "CountBg");
            EXPECT_EQ(g->LableName->transform()->parent()->gameObject(), g->LableObj);
        }
        engine::DestroyImmediate(Ref<engine::Object>(root));
    }
}

// One cell takes the rows in turn, so each row also shows that a refill replaces what the last one
// left. After 12345 shows "1.2wan", a count of 1 has to clear the text.
TEST_F(ItemCell, CountsFramesAndTheWornSize) {
    struct Case {
        int32_t id;
        int32_t num;
        PositionType pos;
        std::string count;
        std::string frame;  // "" no frame shown
        int side;
    };
    // A count shows from 2 up; 1, 0 and negative numbers leave the label empty. The side is 82
    // except for the worn item, which gets 90.
    const Case cases[] = {
        {1001, 12345, PositionType::Bag, "1.2wan", "紫", 82},
        {1001, 1, PositionType::Bag, "", "紫", 82},
        {1001, 0, PositionType::Bag, "", "紫", 82},
        {1001, -3, PositionType::Bag, "", "紫", 82},
        {1008, 5, PositionType::Bag, "5", "", 82},       // quality 8: no frame
        {6001, 9, PositionType::Body, "", "橙", 90},      // equipment never shows a count; worn 90 x 90
    };
    for (const Case& c : cases) {
        cell->SetValue(GuiBagItem::Value(Item(c.id, c.num, c.pos)), false);
        EXPECT_EQ(cell->CountLabel->text(), c.count) << c.id << " x " << c.num;
        EXPECT_EQ(cell->QualSprite->gameObject()->activeSelf(), !c.frame.empty()) << c.id;
        if (!c.frame.empty()) EXPECT_EQ(cell->QualSprite->spriteName(), c.frame) << c.id;
        // The width is checked for the frameless row as well: the hidden frame sprite still has
        // its 82.
        EXPECT_EQ(cell->QualSprite->width(), c.side) << c.id;
    }
    // GetItemNum gives what the bag holds, not the count on the shown record. The last row was
    // item 6001 with a count of 9, and the bagCount stub answers 0 for it.
    EXPECT_EQ(cell->GetItemNum(), 0);
    cell->SetIntValue(1001);
    EXPECT_EQ(cell->GetItemNum(), 7);
    // Filling by id alone makes a record with a count of 1, while the bag still reports 7 for the
    // same id.
    EXPECT_EQ(cell->bagItem()->Num, 1);

    // Special count texts: 25000 is written as 2 + "wan"; 1 only with showone; 0 never.
    struct Num {
        std::string txt;
        bool showone;
        std::string shown;
    };
    // The order of these rows matters, since a refused text leaves the label as it was. "1"
    // without showone still shows the "10000" of the row before, and "0" still shows the "1"
    // before it.
    for (const Num& n : {Num{"25000", false, "2wan"}, Num{"9999", false, "9999"}, Num{"10000", false, "10000"},
                         Num{"1", false, "10000"}, Num{"1", true, "1"}, Num{"0", true, "1"}, Num{"[ff0000]3/5", false, "[ff0000]3/5"}}) {
        cell->SetSpecialNum(n.txt, true, false, n.showone);
        EXPECT_EQ(cell->CountLabel->text(), n.shown) << n.txt;
    }

    // With the background hidden the frame stays as it was.
    cell->SetValue(GuiBagItem::Value(Item(1001, 2)), false);
    cell->BgSprite->gameObject()->SetActive(false);
    cell->SetQualSprite("", "");
    EXPECT_TRUE(cell->QualSprite->gameObject()->activeSelf());
}

TEST_F(ItemCell, ValueFormsResetsAndTheUnsuitableMark) {
    int taps = 0;
    cell->SetOnClickAction([&](GuiBagItem&) { ++taps; }, true);
    cell->SetPressAction([](GuiBagItem&) {});
    // The second argument is holdaction. With true, even an empty value leaves the click and press
    // actions in place; the same call with false below drops both.
    cell->SetValue(GuiBagItem::Value(), true);
    EXPECT_TRUE(cell->ActionOnClick && cell->ActionOnPress) << "holdaction keeps the actions";
    // Switched off by hand to show that a refill without holdaction also makes the cell clickable
    // again.
    cell->CanOnClick = false;
    cell->SetValue(GuiBagItem::Value(), false);
    EXPECT_FALSE(cell->ActionOnClick || cell->ActionOnPress);
    EXPECT_TRUE(cell->CanOnClick);
    // An empty value still leaves a record in the cell, one without a config row. Code that reads
    // bagItem() therefore has to check ItemConfig, not just the pointer.
    ASSERT_TRUE(cell->bagItem());
    EXPECT_EQ(cell->bagItem()->ItemConfig, nullptr);

    // Id 0 gives a record with ItemId 0 and keeps the icon hidden.
    cell->SetValue(GuiBagItem::Value(int32_t(0)), false);
    EXPECT_EQ(cell->bagItem()->ItemId, 0);
    EXPECT_FALSE(cell->IconSprite->gameObject()->activeSelf());
    // In the text form the second number is the item id and the third the count: "1,1001,3,1" is
    // three of item 1001.
    cell->SetValue(GuiBagItem::Value(std::string("1,1001,3,1")), false);
    EXPECT_EQ(cell->bagItem()->ItemId, 1001);
    EXPECT_EQ(cell->bagItem()->Num, 3);
    EXPECT_EQ(cell->IconSprite->spriteName(), "i1001");

    // The career does not fit: the red mark for the player's own item, never for another's.
    BagItemPtr other = Item(6002, 1);
    // PlayerID has not been set on this record, and the cell treats such an item as the player's
    // own, so the career mismatch brings up the mark.
    cell->SetValue(GuiBagItem::Value(other), false);
    EXPECT_TRUE(cell->MaskSprite->gameObject()->activeSelf());
    EXPECT_EQ(cell->MaskSprite->spriteName(), "红色符合");
    other->PlayerID = 99;
    // The same record is set again after its owner changed. The cell has to judge it afresh
    // instead of skipping a pointer it already holds.
    cell->SetValue(GuiBagItem::Value(other), false);
    EXPECT_FALSE(cell->MaskSprite->gameObject()->activeSelf());

    // A colour-changed item asks for the rainbow effect once per cell.
    int spawned = 0;
    // The stub only counts and creates nothing under the icon. A single call after two refills
    // thus means that the cell remembers having asked.
    GuiBagItem::links().spawnRainbow = [&spawned](Ref<engine::Transform>) { ++spawned; };
    BagItemPtr rainbow = Item(1001, 1);
    rainbow->HuanCaiId = 3;
    cell->SetValue(GuiBagItem::Value(rainbow), false);
    cell->SetValue(GuiBagItem::Value(rainbow), false);
    EXPECT_EQ(spawned, 1);

    // The rainbow's particle object is found by its component, whatever sits before it under
    // the icon (a set star here): a plain item then hides the rainbow and leaves the star alone.
    {
        engine::Ref<engine::Transform> icon = cell->IconSprite->transform();
        engine::Ref<engine::GameObject> star = engine::GameObject::Create("Star2", icon);
        // The star is moved to the front, so code that simply took the icon's first child would
        // switch the star instead of the effect.
        star->transform()->SetSiblingIndex(0);
        engine::Ref<engine::GameObject> fx = engine::GameObject::Create("rainbow", icon);
        engine::Ref<engine::GameObject> colour = engine::GameObject::Create("colour", fx->transform());
        // The component sits on a child of "rainbow", one level below the icon's own children, so
        // the search has to go deeper than those. It is added by its registered name, and the
        // assertion stops the test if that name is unknown.
        ASSERT_TRUE(engine::TypeRegistry::AddComponentByName(*colour, "ParticleStartColorUIBasicSprite"));
        cell->SetIconParticle(true);
        EXPECT_TRUE(colour->activeSelf());
        cell->SetIconParticle(false);
        EXPECT_FALSE(colour->activeSelf());
        EXPECT_TRUE(star->activeSelf());
        // Both objects are removed so that the rest of the test works with the icon as the
        // template made it.
        engine::DestroyImmediate(star);
        engine::DestroyImmediate(fx);
    }

    // The cell shares the item: the bag letting it go leaves the shown record whole.
    BagItemPtr shown = Item(1001, 4);
    cell->SetValue(GuiBagItem::Value(shown), false);
    // The record is released while the cell still shows it, and the reset then drops this test's
    // own share. Were it handed out again by the Create below, the count of 50 would turn up in
    // the cell instead of 4.
    BagItemEntity::Release(shown);
    shown.reset();
    BagItemPtr next = BagItem::Create(BagItemType::Generic, 1001);
    next->Num = 50;
    EXPECT_NE(next.get(), cell->bagItem().get());
    EXPECT_EQ(cell->bagItem()->Num, 4);
}

TEST_F(ItemCell, ArrowAgainstTheWeakestWornItem) {
    // The link captures this by reference, so each row sets the worn score just by assigning it
    // before the refill.
    int32_t worn = 0;
    GuiBagItem::links().wornScore = [&worn](int32_t, int32_t) { return worn; };
    struct Case {
        int32_t wornScore;
        PositionType pos;
        bool shown;
        std::string sprite;
        bool high;
    };
    // Item 6001 scores 10. Against 0 it is better and gets the up arrow, against 10 it is equal
    // and gets none, against 20 it is worse and gets the down arrow. In the storehouse or on the
    // body there is no arrow, even against 0.
    for (const Case& c : {Case{0, PositionType::Bag, true, "提升箭头", true}, Case{10, PositionType::Bag, false, "", false},
                          Case{20, PositionType::Bag, true, "下箭头", false}, Case{0, PositionType::StoreHouse, false, "", false},
                          Case{0, PositionType::Body, false, "", false}}) {
        worn = c.wornScore;
        BagItemPtr eq = Item(6001, 1, c.pos);
        cell->SetValue(GuiBagItem::Value(eq), false);
        EXPECT_EQ(cell->ArrowSprite->gameObject()->activeSelf(), c.shown) << c.wornScore;
        if (c.shown) EXPECT_EQ(cell->ArrowSprite->spriteName(), c.sprite);
        // True only with the up arrow. The first row sets it, so the later ones also prove that a
        // refill clears it.
        EXPECT_EQ(cell->IsHighEqp(), c.high);
    }
}

TEST_F(ItemCell, MarksOnAFilledCell) {
    cell->SetValue(GuiBagItem::Value(Item(1001, 3)), false);
    cell->SetEquipStrongerLevel(5);
    EXPECT_EQ(cell->CountLabel->text(), "3") << "only common equipment shows a strengthen level";
    cell->SetValue(GuiBagItem::Value(Item(6001, 1)), false);
    cell->SetEquipStrongerLevel(5);
    EXPECT_EQ(cell->CountLabel->text(), "+5");
    // Level 0 empties the label instead of writing "+0".
    cell->SetEquipStrongerLevel(0);
    EXPECT_EQ(cell->CountLabel->text(), "");

    // The level decides whether the label is visible and the type whether its text is written.
    // Level 0 of type 1 writes "+0" but stays hidden; level 5 of type 2 becomes visible with the
    // old text.
    cell->SetEquipLevel(0, 1);
    EXPECT_EQ(cell->EquipLevel->text(), "+0");
    EXPECT_FALSE(cell->EquipLevel->gameObject()->activeSelf());
    cell->SetEquipLevel(5, 2);
    EXPECT_EQ(cell->EquipLevel->text(), "+0") << "another type keeps the text";
    EXPECT_TRUE(cell->EquipLevel->gameObject()->activeSelf());

    cell->SetLable(true, "new", 7);
    EXPECT_EQ(cell->LableObj->GetComponent<UISprite>()->spriteName(), "当前");
    cell->SetLable(true, "xp", 0);
    EXPECT_EQ(cell->LableObj->GetComponent<UISprite>()->spriteName(), "标签底 经验");
    // Switching the label off ignores the other arguments, so the text stays "xp" and "gone" is
    // never written.
    cell->SetLable(false, "gone", 1);
    EXPECT_FALSE(cell->LableObj->activeSelf());
    EXPECT_EQ(cell->LableName->text(), "xp");

    cell->SetDownName("", "", false);
    // The owned count takes the height of the name line while that line is hidden, and moves 40
    // below it once the name shows. SetDownName has to come first, because SetHaveNum places the
    // count by the name's state at that moment.
    cell->SetHaveNum("3/5", true);
    EXPECT_EQ(cell->HaveNum->transform()->localPosition().y, cell->DownName->transform()->localPosition().y);
    cell->SetDownName("Sword", "[ff0000]", true);
    cell->SetHaveNum("3/5", true);
    EXPECT_EQ(cell->DownName->text(), "[ff0000]Sword");
    EXPECT_EQ(cell->HaveNum->transform()->localPosition().y, cell->DownName->transform()->localPosition().y - 40.0f);

    cell->ShowRedPoint(false);
    // Red has to exist even after a call that only hides it.
    ASSERT_TRUE(cell->Red);
    EXPECT_FALSE(cell->Red->activeSelf());
    cell->SetTextureIcon("first");
    auto texture = cell->IconTexture;
    // A second icon reuses the texture object made for the first instead of adding another.
    cell->SetTextureIcon("second");
    EXPECT_EQ(cell->IconTexture, texture);

    // A refill clears the corner label and names but not the red point.
    cell->ShowRedPoint(true);
    cell->SetValue(GuiBagItem::Value(Item(1001, 2)), false);
    EXPECT_FALSE(cell->DownName->gameObject()->activeSelf());
    EXPECT_TRUE(cell->Red->activeSelf());
}

// Steps the hold timer by hand, without real frames, and notes the time of each repeat.
TEST_F(ItemCell, HeldCellRepeatsFromAboutEightTenthsThenFaster) {
    std::vector<float> fires;
    float now = 0.0f;
    cell->SetPressAction([&](GuiBagItem&) { fires.push_back(now); });
    cell->OnPressItem(true);
    const float dt = 0.001f;
    // Six seconds in steps of a millisecond. The first repeat comes at 0.8 and the 29 shrinking
    // intervals add up to 4.35, so the fastest rate is reached near 5.15 and the remaining time
    // gives well over the 35 repeats required below.
    for (int i = 0; i < 6000; ++i) {
        // The clock moves before the check, so a repeat is noted with the time at the end of its
        // step. Repeats can only fall on a step, which is why the comparisons allow 0.003.
        now += dt;
        cell->CheckOnPress(dt);
    }
    ASSERT_GE(fires.size(), 35u);
    EXPECT_NEAR(fires[0], 0.8f, 0.003f);
    // Intervals 0.29, 0.28, ... down to 0.01, then 0.01 on.
    for (size_t i = 1; i < 30; ++i) EXPECT_NEAR(fires[i] - fires[i - 1], 0.3f - 0.01f * float(i), 0.003f) << i;
    for (size_t i = 31; i < fires.size(); ++i) EXPECT_NEAR(fires[i] - fires[i - 1], 0.01f, 0.003f) << i;
    cell->OnPressItem(false);
    const size_t n = fires.size();
    // A further second of steps after the release must add no repeat.
    for (int i = 0; i < 1000; ++i) cell->CheckOnPress(dt);
    EXPECT_EQ(fires.size(), n);
}

TEST_F(ItemCell, TheFactoryPlacesRowsColumnsAndGrids) {
    auto toolsGo = engine::GameObject::Create("tools");
    auto tools = toolsGo->AddComponent<GuiBagItemTools>();
    auto parent = engine::GameObject::Create("parent");
    EXPECT_TRUE(tools->CreateGuiBagItems(parent->transform(), 3, 80).empty()) << "no template: no cells";
    // The fixture's own cell serves as the template. It still belongs to the fixture, which
    // destroys it in TearDown.
    tools->guiBagItem = go;
    // Collects one coordinate of each cell in creation order: y when the flag is true, otherwise
    // x.
    auto xs = [](const std::vector<Ref<GuiBagItem>>& cells, bool y) {
        std::vector<float> v;
        for (auto& c : cells) v.push_back(y ? c->transform()->localPosition().y : c->transform()->localPosition().x);
        return v;
    };
    using D = BagItemDiret;
    using P = BagItemStartingPoint;
    // Three cells 80 apart: center spreads them around 0, left and up end at 0, right and down
    // start from 0. The parent keeps the cells of earlier calls, and these must not shift the new
    // ones.
    EXPECT_EQ(xs(tools->CreateGuiBagItems(parent->transform(), 3, 80, D::horizontal, P::center), false), (std::vector<float>{-80, 0, 80}));
    EXPECT_EQ(xs(tools->CreateGuiBagItems(parent->transform(), 3, 80, D::horizontal, P::left), false), (std::vector<float>{-160, -80, 0}));
    EXPECT_EQ(xs(tools->CreateGuiBagItems(parent->transform(), 3, 80, D::horizontal, P::right), false), (std::vector<float>{0, 80, 160}));
    EXPECT_EQ(xs(tools->CreateGuiBagItems(parent->transform(), 3, 80, D::vertical, P::up), true), (std::vector<float>{160, 80, 0}));
    EXPECT_EQ(xs(tools->CreateGuiBagItems(parent->transform(), 3, 80, D::vertical, P::down), true), (std::vector<float>{0, -80, -160}));
    // Two columns 80 apart and three rows 90 apart, filled row by row. Index 3 is therefore the
    // second cell of the second row, at 80 across and 90 down.
    auto grid = tools->CreateGuiBagItems(parent->transform(), 2, 80, 3, 90);
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[3]->transform()->localPosition(), engine::Vector3(80, -90, 0));
    EXPECT_TRUE(BagConst::IsInAllIcon2("icon_mount_1"));
    EXPECT_FALSE(BagConst::IsInAllIcon3(""));
    // The cells made above hang under the parent and go with it.
    engine::DestroyImmediate(Ref<engine::Object>(parent));
    engine::DestroyImmediate(Ref<engine::Object>(toolsGo));
}

}  // namespace
