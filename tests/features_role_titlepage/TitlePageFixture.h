#pragma once
// The title page made from its template over the real tips layer, with title, attribute, item,
// constant, general and link rows, on the virtual clock. Requests are recorded as their class
// name and payload bytes ("send C_PUT_ON_TITLE 08 AD 02"), texts are "group.key:{0}".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role/RoleFixture.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_title.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/role/BagTitle.h"
#include "features/role/BagTitleEntries.h"
#include "features/role/Pad_RoleInfoData.h"
#include "protocol/proto/role.pb.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace titlepage {

// Attributes: 1 flat, 4 in hundredths of a percent, 5 in tenths of a percent.
inline constexpr const char* kProperties =
    "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,生命,0.5,0\n2,攻击,5,0\n4,暴击,20,2\n5,伤害加成,30,1\n";
// Titles: 301 and 302 share flat property 1 (100 + 100) and the percent property 4 (25 + 26).
inline constexpr const char* kTitles =
    "TITLE_ID,CATEGORY,SUB_TYPE,QUALITY,PRO,ICON,NAME,DES,CONTENT,SHOW_ITEM\n"
    "301,1,1,4,\"1,100;4,25\",icon_301,pic_301,des301,content301,1301\n"
    "302,1,2,2,\"1,100;4,26\",icon_302,pic_302,des302,content302,1302\n"
    "303,2,3,5,\"2,10\",icon_303,pic_303,des303,content303,1303\n"
    "304,1,4,6,,icon_304,pic_304,des304,content304,1304\n"
    "305,1,2,1,\"5,15\",icon_305,pic_305,des305,content305,9999\n"
    "306,1,1,3,\"2,5\",icon_306,pic_306,des306,content306,1306\n"
    "307,1,1,3,\"2,5\",icon_307,pic_307,des307,content307,1306\n";
// Show items: 1302 lasts a day once gained; 1303 has no limit.
inline constexpr const char* kItems = "ITEM_ID,USE_TIME\n1301,0\n1302,86400\n1303,0\n1304,3600\n1306,0\n";

class TitlePageFixture : public roletest::RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        LoadConfigManager::ResetTables();
        config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer", kProperties);
        config_tables_test::Store<T_base_title>("TitleContainer", kTitles);
        config_tables_test::Store<T_base_item>("ItemContainer", kItems);
        config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nOpenInlandPost,True\n");
        config_tables_test::Store<T_base_link>("LinkContainer",
                                               "LINL_ID,NAME,LINK\n384,vip,[url=openui_charge_1][/url]\n");
        SlotConstants({0, 200, 300, 500, 800, 1200}, {20, 30, 40, 50, 60, 70});
        PadDataManager::Dispos();
        PadHost::Linkfun = [this](const std::string& url, PadConst::OpenUiType) { Call("link " + url); };
        PadHost::PlayUISound = [this] { Call("sound"); };
        role.level = 10;
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/role/ui/BagTitle.json");
        ASSERT_TRUE(t);
        pageGo = t->Instantiate();
        page = pageGo->GetComponent<BagTitle>();
        ASSERT_TRUE(page);
    }
    void TearDown() override {
        if (pageGo) engine::DestroyImmediate(engine::Ref<engine::Object>(pageGo));
        rt.Frames(1);
        PadDataManager::Dispos();
        LoadConfigManager::ResetTables();
        RoleFixture::TearDown();
    }

    // Prices of slots 1..6 (constants 2000..2005) and their levels (2006..2011).
    void SlotConstants(std::vector<int32_t> prices, std::vector<int32_t> levels) {
        std::string csv = "KEY,VALUE\n";
        for (size_t i = 0; i < prices.size(); ++i) csv += std::to_string(2000 + i) + "," + std::to_string(prices[i]) + "\n";
        for (size_t i = 0; i < levels.size(); ++i) csv += std::to_string(2006 + i) + "," + std::to_string(levels[i]) + "\n";
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", csv);
    }

    static Com::Message::PlayerTitleMsg Title(int32_t id, bool worn, int32_t created, int32_t end = 0) {
        Com::Message::PlayerTitleMsg t;
        t.set_titleid(id);
        t.set_state(worn ? 1 : 0);
        t.set_createtime(created);
        t.set_avoidtime(end);
        return t;
    }
    // The role owns these titles (in this arrival order) with that many open slots.
    void Own(const std::vector<Com::Message::PlayerTitleMsg>& titles, int32_t slots = 1) {
        Com::Message::S_GET_TITLE_DATA m;
        for (const auto& t : titles) *m.add_titlemsg() = t;
        m.set_titlecnt(slots);
        Pad_RoleInfoData::Instance().OnGetTitleData(m);
    }

    // The page initialised and shown as the bag shows it; the tab toggles start on its first frame.
    void Show() {
        page->InitGameObject();
        page->InitLanguage();
        page->ShowPage(true);
        rt.Frames(1);
    }

    std::string Text(const engine::Ref<UILabel>& l) const { return l ? l->text() : "<none>"; }
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    template <class W>
    static bool Active(const engine::Ref<W>& w) {
        return w && w->gameObject()->activeInHierarchy();
    }

    // The owned-title entries that show, in the grid's order.
    std::vector<int32_t> ShownOwned() {
        std::vector<int32_t> ids;
        for (const auto& t : page->GotParent->GetChildList())
            if (auto e = t->gameObject()->GetComponent<template_got_title>(); e && t->gameObject()->activeSelf())
                ids.push_back(e->titleID);
        return ids;
    }
    engine::Ref<template_got_title> EntryOf(int32_t id) {
        for (const auto& e : page->gotList)
            if (e && e->titleID == id && e->gameObject()->activeSelf()) return e;
        return {};
    }
    int32_t Now() const { return TimerManager::Main().GetServerSeconds(); }
    std::string DialogText() const {
        return tips->ToolDialogTip && tips->ToolDialogTip->labTitle ? tips->ToolDialogTip->labTitle->text() : "";
    }
    bool DialogShown() const { return tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf(); }

    engine::Ref<engine::GameObject> pageGo;
    engine::Ref<BagTitle> page;
};

}  // namespace titlepage
