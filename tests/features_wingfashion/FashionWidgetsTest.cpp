// The fashion row widgets on their templates: every path the classes read is bound; the
// wardrobe line's three states, attribute texts, stars and buttons; the list cell's badge and
// grey look; the collection row's progress; and the panel's part tables for its preview model.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "WingFashionFixture.h"
#include "common/ExtensionMethods.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_add.h"
#include "config/tables/T_base_fashion_store.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/fashion/Pad_Fashion.h"
#include "features/fashion/template_cabinet_line.h"
#include "features/fashion/template_fashion_add.h"
#include "features/fashion/template_fashion_show.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;
using engine::GameObject;
using engine::Ref;
using wingfashion::UiRecorder;

// Templates are loaded from below this directory. With the variable unset it is the working
// directory, so a run started elsewhere finds no template and Make fails.
std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// The node a component sits on, as a path below root ("" for the root itself).
template <class C>
std::string PathOf(const Ref<C>& c, const Ref<GameObject>& root) {
    // An unbound field yields a text that no expected path equals, so it shows up as a readable
    // mismatch instead of a null dereference.
    if (!c) return "<unset>";
    std::string path;
    // Climbs from the component's node and puts each parent's name in front: "condtion_text"
    // first, then "item_lock/condtion_text". It stops before root, whose own name is never part of
    // the path.
    for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

bool Grey(const Ref<UIWidget>& w) { return ExtensionMethods::IsGray(w); }

class FashionWidgets : public wingfashion::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Texts come back as "group.key", so a check can tell which text a widget asked for. Only
        // "conditions" gets a real pattern, because the locked line fills its two places with
        // numbers.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "fashionWardrobe" && k == "conditions") return std::string("%s级或%s钻石");
            return std::string(g) + "." + std::string(k);
        });
        // Fashion 10 has two attribute pairs and costs two of item 7001. Fashion 11 differs in its
        // EXTRA_PRO of 1500, and fashion 12 has an empty PRO. The expected values below depend on
        // these numbers.
        Store<T_base_fashion>("FashionContainer",
                              "ID,TYPE,SEX,COST_ITEM,STYLE,PRO,EXTRA_PRO,ITEM_SHOW,FASHION_SHOW,ICON\n"
                              "10,2,2,\"7001,2\",201,\"1,100;2,40\",1000,0,0,i10\n"
                              "11,3,2,\"7001,1\",301,\"1,100\",1500,0,0,i11\n"
                              "12,4,2,\"7001,1\",401,,1000,0,0,i12\n");
        // The tests look these rows up by fashion id and level joined with an underscore, such as
        // "10_3".
        Store<T_base_fashion_uplevel>("FashionUplevelContainer",
                                      "FASHION_ID,CURRENT_LEVEL,MULTI_PRO\n10,3,500\n11,3,500\n");
        Store<T_base_fashion_store>("FashionStoreContainer", "ID,LEVEL,COST_DIAMOND\n1,40,100\n2,50,0\n3,60,300\n4,70,400\n");
        data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use data
        // without checking it for null.
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        // The widgets go before the base fixture is torn down, the reverse of the order in which
        // they were set up.
        for (Ref<GameObject>& go : made)
            if (go) engine::DestroyImmediate(Ref<engine::Object>(go));
        Fixture::TearDown();
    }
    // Loads the widget's JSON template, instantiates it and returns the W on its root object. If
    // the template does not load, the result is empty and rootOut keeps its old value, so a caller
    // has to check before using either.
    template <class W>
    Ref<W> Make(const std::string& name, Ref<GameObject>* rootOut = nullptr) {
        auto t = engine::Template::Load(SourceDir() / "src/features/fashion/ui" / (name + ".json"));
        EXPECT_TRUE(t) << name;
        if (!t) return {};
        // The Ref is copied out of the vector on purpose: a reference into made would dangle once
        // a later emplace_back makes it grow.
        Ref<GameObject> go = made.emplace_back(t->Instantiate());
        go->SetActive(true);
        if (rootOut) *rootOut = go;
        return go->GetComponent<W>();
    }
    // The first two ids are easy to swap because both are int32_t: first the player's own record,
    // then the row in the fashion table. Fields not set here keep their defaults.
    std::shared_ptr<playerFashionMsg> Record(int32_t playerFashionId, int32_t fashionId, int32_t level, int32_t state) {
        auto r = std::make_shared<playerFashionMsg>();
        r->PlayerFashionID = playerFashionId;
        r->FashionID = fashionId;
        r->Level = level;
        r->State = state;
        return r;
    }
    // Borrowed from PadDataManager; the fixture does not delete it.
    Pad_FasionShowData* data = nullptr;
    // Holds the objects the tests create, so TearDown also destroys them when an ASSERT leaves a
    // test early.
    std::vector<Ref<GameObject>> made;
};

TEST_F(FashionWidgets, TemplatesBindEveryPathTheWidgetsRead) {
    Ref<GameObject> root;
    auto line = Make<template_cabinet_line>("template_cabinet_line", &root);
    ASSERT_TRUE(line);
    // Whole paths are compared, so a node that keeps its name but moves to another parent fails
    // too. They are worked out here because the next Make points root at another widget.
    const std::vector<std::pair<std::string, std::string>> linePaths = {
        {PathOf(line->item_show, root), "item_Backdrop/item_show"},
        {PathOf(line->item_Backdrop, root), "item_Backdrop"},
        {PathOf(line->item_lock, root), "item_lock"},
        {PathOf(line->Name, root), "Name"},
        {PathOf(line->attr_name, root), "attr_name"},
        {PathOf(line->attr_value, root), "attr_value"},
        {PathOf(line->condtion_text, root), "item_lock/condtion_text"},
        {PathOf(line->btn_pick, root), "btn_pick"},
        {PathOf(line->cabinetStars, root), "cabinetStars"},
    };
    for (const auto& [got, want] : linePaths) EXPECT_EQ(got, want);
    // The star check in the wardrobe test relies on this count: it expects exactly five grey
    // flags.
    EXPECT_EQ(line->cabinetStars->transform()->childCount(), 5);
    ASSERT_GT(line->btn_pick->transform()->childCount(), 0);  // the pick button's sprite child

    auto cell = Make<template_fashion_show>("template_fashion_show", &root);
    ASSERT_TRUE(cell);
    // The empty path for toggle means that it sits on the cell's root object itself.
    const std::vector<std::pair<std::string, std::string>> cellPaths = {
        {PathOf(cell->itemicon, root), "itemicon"}, {PathOf(cell->topicon, root), "topicon"},
        {PathOf(cell->name, root), "name"},         {PathOf(cell->bg, root), "bg"},
        {PathOf(cell->toggle, root), ""},           {PathOf(cell->btn_show, root), "btn_show"},
        {PathOf(cell->Red, root), "Red"},
    };
    for (const auto& [got, want] : cellPaths) EXPECT_EQ(got, want);

    auto add = Make<template_fashion_add>("template_fashion_add", &root);
    ASSERT_TRUE(add);
    const std::vector<std::pair<std::string, std::string>> addPaths = {
        {PathOf(add->desc, root), "desc"},         {PathOf(add->condition, root), "condition"},
        {PathOf(add->attrname, root), "attrname"}, {PathOf(add->attrvalue, root), "attrvalue"},
        {PathOf(add->done, root), "done"},         {PathOf(add->bg, root), "bg"},
    };
    for (const auto& [got, want] : addPaths) EXPECT_EQ(got, want);
}

TEST_F(FashionWidgets, WardrobeLineShowsLockedEmptyOrFilled) {
    // Level 45 lies between the LEVEL of slot 1 (40) and those of slot 2 (50) and slot 3 (60).
    role.level = 45;
    // The map goes from slot to PlayerFashionID; 0 means that nothing is stored in the slot.
    data->_dicAllCupboard.Set(2, 0);
    const auto* slots = LoadConfigManager::FashionStoreContainer;
    // Slot 1: level reached (empty); slot 2: above the level without a price (empty); slot 3 locked.
    const struct {
        int32_t slot;
        bool lockShown, showShown;
        std::string name;
    } cases[] = {
        {1, false, true, "fashionWardrobe.empty"},
        {2, false, true, "fashionWardrobe.empty"},
        {3, true, false, ""},
    };
    for (const auto& c : cases) {
        auto line = Make<template_cabinet_line>("template_cabinet_line");
        line->SetData(slots->dic.Get(c.slot), 0);
        EXPECT_EQ(line->item_lock->gameObject()->activeSelf(), c.lockShown) << c.slot;
        EXPECT_EQ(line->item_show->gameObject()->activeSelf(), c.showShown) << c.slot;
        // An empty name in the table marks the locked case, where the unlock condition is checked
        // instead of the name and the button.
        if (!c.name.empty()) {
            EXPECT_EQ(line->Name->text(), c.name);
            EXPECT_EQ(line->btn_pick->normalSprite(), "加号");
        } else {
            // Slot 3's LEVEL 60 and COST_DIAMOND 300 fill the two places of the pattern in that
            // order.
            EXPECT_EQ(line->condtion_text->text(), "60级或300钻石");
        }
    }
    // Filled: stars from the level, values with the up-level multiplier and the extra rate.
    data->_dicAllCupboard.Set(1, 5);
    auto line = Make<template_cabinet_line>("template_cabinet_line");
    line->SetData(slots->dic.Get(1), 0);
    // Record 5 is the one entered for slot 1 above. Its fashion 10 at level 3 finds row "10_3"
    // with MULTI_PRO 500: 100 x 1.5 gives 150 and 40 x 1.5 gives 60. An EXTRA_PRO of 1000 leaves
    // both as they are.
    line->SetCabinetData(Record(5, 10, 3, 1));
    EXPECT_EQ(line->Name->text(), "fashionName.10");
    EXPECT_EQ(line->attr_name->text(), "AttName.1\nAttName.2");
    EXPECT_EQ(line->attr_value->text(), "+150\n+60");
    EXPECT_EQ(line->btn_pick->normalSprite(), "撤销");
    std::vector<bool> grey;
    for (const auto& s : line->cabinetStars->GetComponentsInChildren<UISprite>(true)) grey.push_back(Grey(Ref<UIWidget>(s)));
    // Level 3 keeps the first three stars coloured and greys the other two.
    EXPECT_EQ(grey, (std::vector<bool>{false, false, false, true, true}));
    // A holder without star sprites greys nothing and hides nothing.
    Ref<GameObject> empty = made.emplace_back(GameObject::Create("noStars"));
    line->SetStar(empty);
    EXPECT_TRUE(line->item_show->gameObject()->activeSelf());
    EXPECT_TRUE(line->attr_value->gameObject()->activeSelf());
}

TEST_F(FashionWidgets, ShowProScalesByLevelAndExtraRate) {
    auto line = Make<template_cabinet_line>("template_cabinet_line");
    const auto* fashions = LoadConfigManager::FashionContainer;
    const auto* ups = LoadConfigManager::FashionUplevelContainer;
    // Both rates are in thousandths, the level's on top of the base. Fashion 11 with its row gives
    // 100 x 1.5 x 1.5 = 225; without the row only EXTRA_PRO counts, 100 x 1.5 = 150.
    const struct {
        int32_t fashion;
        const char* up;  // key of the up-level row, null for none
        const char* values;
    } cases[] = {
        {10, "10_3", "+150\n+60"},
        {11, "11_3", "+225"},
        {11, nullptr, "+150"},  // no up-level row: the level adds nothing
        {12, nullptr, ""},      // no attributes: nothing to cut
    };
    for (const auto& c : cases) {
        // One line serves all the cases, so old texts are cleared first. Otherwise fashion 12,
        // which expects no text, could still show the "+150" of the case before it.
        line->attr_name->SetText("");
        line->attr_value->SetText("");
        line->ShowPro(*fashions->dict.Get(c.fashion), c.up ? ups->dict.Get(c.up) : nullptr);
        EXPECT_EQ(line->attr_value->text(), c.values) << c.fashion;
    }
}

TEST_F(FashionWidgets, WardrobeLineButtons) {
    role.level = 45;
    role.yb = 250;
    const auto* slots = LoadConfigManager::FashionStoreContainer;
    // Set up before the first click, so that the message posted by OnClikPick is caught in
    // ui.posted.
    UiRecorder ui({39840});
    auto line = Make<template_cabinet_line>("template_cabinet_line");
    line->SetData(slots->dic.Get(2), 0);
    line->OnClikPick();  // empty: asks for the chooser of slot 2
    EXPECT_EQ(ui.posted, std::vector<uint16_t>{39840});
    // The same button now acts differently, because the line holds a record.
    line->SetCabinetData(Record(5, 10, 1, 1));
    line->OnClikPick();  // stored: takes it out
    ASSERT_EQ(sent.size(), 1u);
    // The request joins data from two calls: PlayerFashionID 5 comes from the record, Index 2 from
    // the slot row given to SetData.
    EXPECT_EQ(sent[0], "Com.Message.C_FASHION_CUPBOARD Type: 1 PlayerFashionID: 5 PutState: 1 Index: 2");
    EXPECT_EQ(sounds, 2);

    // The first slot has no slot before it: only the sound. Slot 4 waits for locked slot 3.
    auto first = Make<template_cabinet_line>("template_cabinet_line");
    first->SetData(slots->dic.Get(1), 0);
    first->OnClickLock();
    EXPECT_EQ(sounds, 3);
    EXPECT_TRUE(tips->lastPopTip.empty());
    auto third = Make<template_cabinet_line>("template_cabinet_line");
    // Level 30 is below the LEVEL of both slot 3 (60) and slot 4 (70).
    role.level = 30;
    third->SetData(slots->dic.Get(4), 0);
    third->OnClickLock();
    EXPECT_EQ(tips->lastPopTip, "fashionWardrobe.activePrevious");
    // Still only the request from the pick button: neither click on a lock sent anything.
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(FashionWidgets, ListCellBadgeAndGreyLook) {
    const auto* fashions = LoadConfigManager::FashionContainer;
    // Slot 1 holds the player's fashion 8, which only the last case uses.
    data->_dicAllCupboard.Set(1, 8);
    // A playerFashionId of 0 stands for a fashion not owned. Activating fashion 10 takes two of
    // item 7001, so one item gives no badge and two give it, while the icon stays grey either way.
    const struct {
        int32_t playerFashionId, state;
        int64_t items;
        bool badge, grey;
    } cases[] = {
        {0, 0, 1, false, true},  // not owned, the bag short of the activation items
        {0, 0, 2, true, true},   // "kejihuo"
        {3, 1, 0, false, false},
        {3, 2, 0, true, false},  // worn
        {8, 0, 0, true, false},  // in the wardrobe whatever its state
    };
    for (const auto& c : cases) {
        // The bag count must be in place before SetData, since the looks are checked straight
        // after it with no further refresh.
        bag[7001] = c.items;
        auto cell = Make<template_fashion_show>("template_fashion_show");
        cell->InitData(fashions->dict.Get(10));
        cell->SetData(Record(c.playerFashionId, 10, 1, c.state), {});
        EXPECT_EQ(cell->topicon->gameObject()->activeSelf(), c.badge) << c.playerFashionId << "/" << c.state;
        EXPECT_EQ(Grey(Ref<UIWidget>(cell->itemicon)), c.grey) << c.playerFashionId << "/" << c.state;
        EXPECT_EQ(cell->name->text(), "fashionName.10");
        EXPECT_FALSE(cell->Red->activeSelf());  // no panel on the up-star tab
    }
}

TEST_F(FashionWidgets, CollectionRowProgress) {
    Store<T_base_fashion_add>("FashionAddContainer",
                              "ID,TYPE,CONDITION_VALUE,PRO,DESC\n1,4,\"10,11,12\",\"1,100;2,5\",d1\n2,1,2,,d2\n3,11,1,,d3\n");
    data->PFdata.PFashionDic.Set(10, Record(1, 10, 1, 1));
    data->PFdata.PFashionDic.Set(11, Record(2, 11, 1, 2));
    // The list is filled from the dictionary's own entries, so both describe the same two
    // fashions. Find is dereferenced unchecked, which holds because both keys were set just above.
    data->PFdata.PFashion = {*data->PFdata.PFashionDic.Find(10), *data->PFdata.PFashionDic.Find(11)};
    const auto& rows = LoadConfigManager::FashionAddContainer->list;
    // Row 0 lists fashions 10, 11 and 12, of which two are owned, hence 2/3. Row 1 asks for a
    // count of 2, which is met, so it alone gets the done mark and the other background.
    const struct {
        size_t row;
        const char* progress;
        const char* bg;
        bool done;
    } cases[] = {
        {0, "2/3", "侧标签_灰化", false},
        {1, "2/2", "侧标签_未选中", true},
        {2, "0/1", "侧标签_灰化", false},  // counts by type are not settled: 0
    };
    for (const auto& c : cases) {
        auto add = Make<template_fashion_add>("template_fashion_add");
        // SetData hands over the table row and UpdateData, which takes no arguments, works from
        // it, so this order matters.
        add->SetData(&rows[c.row]);
        add->UpdateData();
        EXPECT_EQ(add->condition->text(), c.progress);
        EXPECT_EQ(add->bg->spriteName(), c.bg);
        EXPECT_EQ(add->done->gameObject()->activeSelf(), c.done);
    }
    auto add = Make<template_fashion_add>("template_fashion_add");
    add->SetData(&rows[0]);
    add->UpdateData();
    EXPECT_EQ(add->attrname->text(), "AttName.1\nAttName.2");
    // The values stand one per line in the order of the names, without the plus sign that the
    // wardrobe line puts in front.
    EXPECT_EQ(add->attrvalue->text(), "100\n5");
    EXPECT_EQ(add->desc->text(), "d1");
}

TEST_F(FashionWidgets, PartTablesOfThePreviewModel) {
    Ref<GameObject> go = made.emplace_back(GameObject::Create("FashionPanel"));
    auto pad = go->AddComponent<Pad_Fashion>();
    Ref<GameObject> modelGo = made.emplace_back(GameObject::Create("Model"));
    // The panel is built bare rather than from a template, so its model has to be attached by hand
    // before a part can be changed.
    pad->modelParent = modelGo->AddComponent<GuiModelBag>();
    // Each read picks the model field that the case is about. A want of 7 means the style was
    // passed on, 0 that the field was left as reset.
    const struct {
        Pad_Fashion::eFashionModelType model;
        int32_t type;
        std::function<int(const GuiModelBag&)> read;
        int want;
    } cases[] = {
        {Pad_Fashion::eFashionModelType::MajorModel, 4, [](const GuiModelBag& b) { return b._showWingsStyle; }, 7},
        {Pad_Fashion::eFashionModelType::FullModel, 4, [](const GuiModelBag& b) { return b._showWingsStyle; }, 0},
        // Over a whole model the character is built again first; the part follows once it stands.
        {Pad_Fashion::eFashionModelType::FullModel, 2, [](const GuiModelBag& b) { return b._showClothStyle; }, 0},
        {Pad_Fashion::eFashionModelType::MajorModel, 11, [](const GuiModelBag& b) { return b._showWarSoule; }, 7},
        {Pad_Fashion::eFashionModelType::FullModel, 11, [](const GuiModelBag& b) { return b._showWarSoule; }, 0},
        {Pad_Fashion::eFashionModelType::MajorModel, 12, [](const GuiModelBag& b) { return b._showClothStyle; }, 0},
    };
    for (const auto& c : cases) {
        // The cases share one model, so its fields are reset each time; otherwise the 7 written by
        // the first case would still be there when the second expects 0.
        pad->modelParent->_showWingsStyle = pad->modelParent->_showClothStyle = pad->modelParent->_showWarSoule = 0;
        // Set before the call, because the same part type gives different results under the two
        // model types.
        pad->_curFashionModelType = c.model;
        pad->ChangeMajorModelPart(c.type, 7);
        EXPECT_EQ(c.read(*pad->modelParent), c.want) << c.type << "/" << int(c.model);
    }
    // Type 1 is checked on the panel's own field, not on the model. The model type is still
    // MajorModel from the last case.
    pad->ChangeMajorModelPart(1, 1101);
    EXPECT_EQ(pad->_showRightWeaponStyle, 1101);
}

}  // namespace
