// The title page: owned titles newest first and the sums over every owned title, the tab of all
// titles by sub type, the quality looks (shared with the head plates), the seven slots with
// their needed levels, automatic opening and buy offers, the wearing check box, and the tip
// window's remaining time.
#include "features_role_titlepage/TitlePageFixture.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "common/Extensions.h"
#include "features/role/BagTitle_Tips.h"
#include "engine/physics/BoxCollider.h"
#include "features/role/RoleInfo.h"
#include "features/role/TemplateTitle.h"
#include "platform/PlatformSdkManager.h"
#include "ui/GuiModelBag.h"
#include "uikit/UICamera.h"
#include "uikit/UITable.h"
#include "world/effects/headwords/HeadsDisplay.h"

namespace {

using titlepage::TitlePageFixture;

// Drives the title page through a shared fixture: the tests hand over owned titles and a count of
// open slots, show or redraw the page, tap widgets and read back labels, sprites and active flags.
// Requests, links and sounds arrive as text lines in the shared calls list, which is cleared just
// before the step being measured. Changes made straight to the player data are followed by
// OpenTitleChanged or UpdateUsedList, which redraw the page. Loops that reuse one widget also
// check that each round overwrites what the last one left.
class TitlePage : public TitlePageFixture {};

// A colour as six lower-case hex digits.
std::string Hex(engine::Color c) {
    std::string h = Extensions::ColorToHex(c, false);
    // tolower is defined for unsigned char values and EOF, so a char that may be negative is cast
    // first.
    for (char& ch : h) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return h;
}

// Every non-empty attribute line of the page.
std::vector<std::string> Lines(BagTitle& page) {
    std::vector<std::string> out;
    // The true argument takes in inactive labels as well, so a hidden line that kept its old text
    // would still be listed. An empty result therefore means that the texts themselves were
    // emptied.
    for (const auto& l : page.attrParent->gameObject()->GetComponentsInChildren<UILabel>(true))
        if (!l->text().empty()) out.push_back(l->text());
    return out;
}

TEST_F(TitlePage, OwnedTitlesShowNewestFirstAndTheSumsCountEveryOwnedTitle) {
    // Worn or not, every owned title counts; 25 and 26 in hundredths of a percent give 2 + 2.
    const int32_t now = Now();
    // The gain times lie 400, 100, 200 and 500 seconds back, so the expected order differs from
    // the order passed in. 301 is worn yet comes third: being worn does not lift an entry here.
    Own({Title(301, true, now - 400), Title(302, false, now - 100), Title(305, false, now - 200),
         Title(999, false, now - 500)},
        2);
    Show();
    EXPECT_EQ(page->_curToggleIndex, 1) << "tab 1 starts on";
    EXPECT_EQ(ShownOwned(), (std::vector<int32_t>{302, 305, 301, 999})) << "newest gain time first";
    EXPECT_FALSE(Active(page->empty));
    // The 4 pins where the division happens: 25 / 10 and 26 / 10 are cut to 2 each, whereas adding
    // first would give 51 / 10 = 5.
    EXPECT_EQ(Lines(*page), (std::vector<std::string>{"AttName.4:{0}    +%4", "AttName.5:{0}    +%15",
                                                      "AttName.1:{0}    +200"}))
        << "percent sums first, then flat ones";
    // 100 x 0.5 + 25 x 20 + 100 x 0.5 + 26 x 20 + 15 x 30
    EXPECT_EQ(Text(page->attrFightValue), "bagtitle.zhanli:{0}" + std::to_string(50 + 500 + 50 + 520 + 450));
    EXPECT_EQ(Text(page->TogLabs[0]), "bagtitle.togglename_0:{0}");
    EXPECT_EQ(Text(page->attrTitle), "bagtitle.title3:{0}");

    // Losing a title leaves one entry fewer; putting one on moves it to the top.
    Pad_RoleInfoData::Instance().OnLoseTitle(305);
    page->OpenTitleChanged();
    EXPECT_EQ(ShownOwned(), (std::vector<int32_t>{302, 301, 999}));
    Com::Message::S_PUT_ON_TITLE on;
    on.set_titleid(301);
    // The answer is fed straight to the data, as if the server had granted a put-on request. 301
    // then passes 302 although its original gain time was older.
    Pad_RoleInfoData::Instance().SPutOnTitle(on);
    page->OpenTitleChanged();
    EXPECT_EQ(ShownOwned().front(), 301);

    // Nothing owned: the hint, a fight value of 0 and no attribute line.
    PadDataManager::Dispos();
    // The same page goes from filled to empty, so the rows, sums and lines drawn earlier have to
    // be removed.
    page->OpenTitleChanged();
    EXPECT_TRUE(ShownOwned().empty());
    EXPECT_TRUE(Active(page->empty));
    EXPECT_EQ(Text(page->empty_text), "bagtitle.notitletips:{0}");
    EXPECT_EQ(Text(page->attrFightValue), "bagtitle.zhanli:{0}0");
    EXPECT_TRUE(Lines(*page).empty());
}

// An owned title leaves this tab when its end time is 0. With a nonzero end, here -5 or now + 600,
// it stays listed. 302 and 305 pass no end and count as endless.
TEST_F(TitlePage, AllTitlesGroupBySubTypeAndHideOwnedOnes) {
    const int32_t now = Now();
    // 306 owned without end (hidden), 307 owned with a negative end (shown), 303 owned and ending
    // later (shown); group 2 (302, 305) is wholly owned.
    Own({Title(306, false, 1, 0), Title(307, false, 1, -5), Title(303, false, 1, now + 600), Title(302, false, 1),
         Title(305, false, 1)});
    Show();
    // The argument counts tabs from 0 while _curToggleIndex counts from 1, so opening tab 1 gives
    // index 2.
    page->OpenTopToggle(1);
    EXPECT_EQ(page->_curToggleIndex, 2);
    EXPECT_TRUE(Active(page->grid));
    EXPECT_FALSE(Active(page->GotParent));
    EXPECT_EQ(page->title_subtype.size(), 3u) << "sub type 4 joins sub type 3";
    ASSERT_EQ(page->categroyList.size(), 3u);
    // The tuple holds copies of the three refs, and the const reference keeps that temporary alive
    // to the end of the test. The size check above has to come first because of the indexing.
    const auto& [group1, group2, group3] = std::tuple(page->categroyList[0], page->categroyList[1], page->categroyList[2]);
    EXPECT_EQ(Text(group3->categroy_title), "bagtitle.sub_type3:{0}");
    EXPECT_EQ(group3->itemList.size(), 2u) << "303 (sub type 3) and 304 (sub type 4)";
    EXPECT_TRUE(Active(group1));
    EXPECT_FALSE(Active(group2)) << "every title of sub type 2 is owned";
    // Searches every group for the id and reads the entry's own active flag, not its parents', so
    // an entry inside a hidden group could still report true. An id that no group holds reports
    // false.
    auto shown = [&](int32_t id) {
        for (const auto& group : page->categroyList)
            for (const auto& item : group->itemList)
                if (item->_data->TITLE_ID == id) return item->gameObject()->activeSelf();
        return false;
    };
    EXPECT_FALSE(shown(306)) << "owned without end";
    EXPECT_TRUE(shown(307)) << "owned with a negative end";
    EXPECT_TRUE(shown(303)) << "owned with a running end";
    EXPECT_TRUE(shown(301)) << "not owned";
}

TEST_F(TitlePage, EachQualityHasItsColoursAndBackgroundAndTheHeadPlateDrawsTheSame) {
    struct Case {
        int32_t quality;
        const char *top, *bottom, *outline, *bg;
    };
    // Qualities 0 and 7 lie just outside the range 1 to 6 and take the look of quality 1. They
    // come after red on the same label and sprite, so they pass only if the white look is really
    // written again.
    const Case cases[] = {
        {1, "ffffff", "e1e1e1", "444c54", "称号白底"}, {2, "fcffdb", "e1e1e1", "396809", "称号绿底"},
        {3, "e9feff", "6cdcff", "026089", "称号蓝底"}, {4, "e9feff", "6cdcff", "48236a", "称号紫底"},
        {5, "ffe3bf", "ff9d67", "6e250c", "称号黄底"}, {6, "ffd8ce", "ff8170", "6c0e0e", "称号红底"},
        {0, "ffffff", "e1e1e1", "444c54", "称号白底"}, {7, "ffffff", "e1e1e1", "444c54", "称号白底"},
    };
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Name");
    engine::Ref<UILabel> lab = go->AddComponent<UILabel>();
    engine::Ref<engine::GameObject> plateGo = engine::GameObject::Create("PlateName");
    engine::Ref<UILabel> plate = plateGo->AddComponent<UILabel>();
    // The decoration is a child named icon below the plate's label. HeadsDisplay is handed just
    // the label and the row, so it has to reach the sprite from there.
    engine::Ref<UISprite> deco = engine::GameObject::Create("icon", plateGo->transform())->AddComponent<UISprite>();
    engine::Ref<UISprite> bg = engine::GameObject::Create("Bg")->AddComponent<UISprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        T_base_title row;
        row.QUALITY = c.quality;
        row.SHOW_ITEM = 1301;
        // The icon name differs in each round, so a decoration left from the round before cannot
        // pass for the new one.
        row.ICON = "deco_" + std::to_string(c.quality);
        BagTitle::SetTitleNameShow(lab.get(), &row);
        EXPECT_EQ(lab->text(), "ItemName.1301:{0}");
        EXPECT_EQ(lab->effectStyle(), UILabel::Effect::Outline8);
        EXPECT_EQ(lab->effectDistance().x, 2);
        EXPECT_TRUE(lab->applyGradient());
        EXPECT_EQ(Hex(lab->gradientTop()), c.top);
        EXPECT_EQ(Hex(lab->gradientBottom()), c.bottom);
        EXPECT_EQ(Hex(lab->effectColor()), c.outline);
        BagTitle::SetTitleBg(bg.get(), &row);
        EXPECT_EQ(bg->spriteName(), c.bg);
        HeadsDisplay::SetTitleNameShow(*plate, row);
        EXPECT_EQ(Hex(plate->effectColor()), c.outline) << "the plate's look is the page's";
        EXPECT_EQ(deco->spriteName(), row.ICON);
    }
    BagTitle::SetTitleNameShow(nullptr, nullptr);  // no label, no title: nothing
}

TEST_F(TitlePage, ThreeOpenSlotsShowTheFirstWornTitlesAndLockedOnesTheirLevels) {
    // Five worn titles with three open slots: the first three in arrival order fill slots 0-2.
    Own({Title(301, true, 1), Title(302, true, 2), Title(303, true, 3), Title(306, true, 4), Title(307, true, 5)}, 3);
    Show();
    ASSERT_EQ(page->usedList.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const template_title_used& slot = *page->usedList[size_t(i)];
        // The object's name carries data: SlotNumber reads the slot from it, and the slot's price
        // and level constants follow from that number.
        EXPECT_EQ(slot.gameObject()->name(), std::to_string(i));
        EXPECT_EQ(slot.IsLocked(), i >= 3);
        EXPECT_EQ(slot.title_bg->spriteName(), i >= 3 ? "称号栏" : "默认栏");
    }
    EXPECT_EQ(page->usedList[0]->_config->TITLE_ID, 301);
    EXPECT_EQ(page->usedList[1]->_config->TITLE_ID, 302);
    EXPECT_EQ(page->usedList[2]->_config->TITLE_ID, 303);
    EXPECT_TRUE(Active(page->usedList[0]->title_lab)) << "a text title shows its name";
    EXPECT_TRUE(Active(page->usedList[2]->title_name)) << "a picture title its picture";
    // Slot 3 needs const(2008) = 40 > level 10: its note shows, from "text37".
    EXPECT_TRUE(Active(page->usedList[3]->needLevelObj));
    EXPECT_EQ(Text(page->usedList[3]->needLevelLab), "textmsg.text37:40");
    // At level 50 slots 3 and 4 need no note; slot 5 (60) still does.
    role.level = 50;
    // The needed levels rise by slot: 40, 50 and 60 for slots 3, 4 and 5. A level equal to the
    // needed one is enough, and this redraw brings the new role level into the notes.
    page->UpdateUsedList();
    EXPECT_FALSE(Active(page->usedList[3]->needLevelObj));
    EXPECT_TRUE(Active(page->usedList[5]->needLevelObj));

    // Slot 1's note has its own text; a slot name that is no number takes slot 1's constants.
    PadDataManager::Dispos();
    // Dropping the player data also drops the count of open slots, so slot 1, open until now, gets
    // the note text of a locked slot.
    page->UpdateUsedList();
    EXPECT_EQ(Text(page->usedList[1]->needLevelLab), "bagtitle.titleNeedVipAndLv:20");
    // Slots 1 to 6 map to prices 2000 to 2005 and levels 2006 to 2011; slot 3, for example, has
    // level constant 2008. Numbers outside that range, here 0 and 9, fall back to slot 1 instead
    // of reaching a neighbouring constant.
    EXPECT_EQ(template_title_used::PriceConstId(0), 2000);
    EXPECT_EQ(template_title_used::LevelConstId(9), 2006);
    // A name that is no number reads as slot 0, and 0 in turn leads to slot 1's constants.
    page->usedList[4]->gameObject()->SetName("x");
    EXPECT_EQ(page->usedList[4]->SlotNumber(), 0);
}

TEST_F(TitlePage, LockedSlotsAskForOpeningOncePerShowing) {
    // One open slot: slot 1 (price const(2000), level const(2006)) is the first locked one.
    struct Case {
        const char* what;
        int32_t vip, price, level;
        size_t requests;
    };
    // A VIP role has slot 1 requested though it costs 200 and needs level 30. Without VIP the slot
    // has to be free and its level reached. In the last row level 5 is below the role's 10, so the
    // price alone holds the request back.
    const Case cases[] = {
        {"slot 1 on a VIP role", 1, 200, 30, 1},
        {"slot 1 on a VIP role, free and its level reached: one request", 1, 0, 5, 1},
        {"free slot whose needed level is negative", 0, 0, -1, 1},
        {"priced slot on a role without VIP", 0, 200, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role.viplvl = c.vip;
        // The first list holds the prices of slots 1 to 6, the second their needed levels. The
        // cases vary slot 1's pair and leave the others as they are.
        SlotConstants({c.price, 200, 300, 500, 800, 1200}, {c.level, 30, 40, 50, 60, 70});
        Clear();
        // Imitates a new showing: the list is emptied and the slot objects are destroyed at once,
        // so UpdateUsedList has to build new entries, which may ask again. With the old ones kept,
        // the next case would be one more redraw.
        page->usedList.clear();
        for (auto& t : page->usedParent->GetChildList()) engine::DestroyImmediate(engine::Ref<engine::Object>(t->gameObject()));
        // Reads the list anew at each call, so it counts the requests since the last Clear.
        auto buys = [this] { return size_t(std::count(calls.begin(), calls.end(), "send C_BUY_TITLE_CNT")); };
        page->UpdateUsedList();
        EXPECT_EQ(buys(), c.requests);
        page->UpdateUsedList();
        EXPECT_EQ(buys(), c.requests) << "a second redraw of the same showing asks nothing";
    }
}

TEST_F(TitlePage, TappingALockedSlotOffersTheNextOneOnly) {
    // Four open slots are numbers 0 to 3, which makes 4 the next one to buy and 5 the one after
    // it.
    Own({}, 4);
    Show();
    ASSERT_TRUE(UICamera::TapObject(page->usedList[4]->gameObject()));
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(), "bagtitle.buytips:{0}") << "the price fills a %s, which this text has none of";
    tips->ToolDialogTip->OnClickSure();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "send C_BUY_TITLE_CNT"), calls.end());

    // The purchase above was just recorded and no answer raised the count, so slot 4 is still the
    // next one and slot 5 is refused.
    ASSERT_TRUE(UICamera::TapObject(page->usedList[5]->gameObject()));
    EXPECT_EQ(DialogText(), "bagtitle.cantbuytips:{0}");
    // Without this the request sent for slot 4 would still be listed and the count of 0 below
    // would fail.
    Clear();
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "send C_BUY_TITLE_CNT"), 0) << "its sure does nothing";
}

TEST_F(TitlePage, TickingWearsATitleOrOffersASlotWhenEveryOpenSlotIsWorn) {
    // One open slot with nothing worn leaves room, so the first tick goes through. The cases
    // further down fill every open slot first.
    Own({Title(301, false, 1), Title(302, false, 2)}, 1);
    Show();
    // A tap on the check box: the tick shows, the put-on request goes out.
    engine::Ref<template_got_title> entry = EntryOf(301);
    ASSERT_TRUE(entry);
    Clear();
    ASSERT_TRUE(UICamera::TapObject(entry->checkbox->gameObject()));
    EXPECT_TRUE(entry->isToggleOn);
    // The bytes are the protobuf form of the title id: 08 marks field 1 as a varint, and 301 = 2 x
    // 128 + 45 becomes 45 + 128 = AD, then 02. In the same way 302 becomes AE 02.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "send C_PUT_ON_TITLE 08 AD 02"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "sound"), calls.end());

    struct Case {
        const char* what;
        int32_t open;
        std::string dialog;
        const char* sure;
    };
    // The count of open slots is also the number of the next slot, so 2 leads to slot 2's price.
    // With 7 open there is no slot 7, as they run from 0 to 6, and the price falls back to slot
    // 1's.
    const Case cases[] = {
        {"one open slot: the VIP offer", 1, "bagtitle.buytips1:{0}", "link openui_charge_1"},
        {"two open slots: slot 2's price", 2, "bagtitle.buytips:{0}", "send C_BUY_TITLE_CNT"},
        {"seven open, seven worn: slot 1's price", 7, "bagtitle.buytips:{0}", "send C_BUY_TITLE_CNT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the titles and the slot count of the round before, so that exactly c.open titles
        // are worn.
        PadDataManager::Dispos();
        std::vector<Com::Message::PlayerTitleMsg> owned;
        // The step of 1000 keeps the ids distinct: 306, 1307, 2306 and so on up to 6306. All of
        // them are worn, which leaves no slot for 302.
        for (int32_t i = 0; i < c.open; ++i) owned.push_back(Title(306 + (i % 2) + 1000 * i, true, 10 + i));
        owned.push_back(Title(302, false, 1));
        Own(owned, c.open);
        page->OpenTitleChanged();
        rt.Frames(1);  // new entries start
        engine::Ref<template_got_title> free = EntryOf(302);
        ASSERT_TRUE(free);
        // Cleared after the redraw, so that requests the locked slots send by themselves do not
        // mix with what the tap causes.
        Clear();
        ASSERT_TRUE(UICamera::TapObject(free->checkbox->gameObject()));
        EXPECT_FALSE(free->checkbox->value()) << "the tick goes off again";
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "send C_PUT_ON_TITLE 08 AE 02"), 0);
        EXPECT_EQ(DialogText(), c.dialog);
        tips->ToolDialogTip->OnClickSure();
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.sure), calls.end());
    }
}

TEST_F(TitlePage, PricesOfTheOffersComeFromTheSlotConstants) {
    // A buy text with a %s shows the price of the slot the count names.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        // The key is compared whole, so buytips gets the placeholder while buytips1 and
        // cantbuytips keep their plain text.
        return std::string(g) + "." + std::string(k) + (k == "buytips" ? ":%s" : "");
    });
    Own({Title(301, true, 1), Title(306, true, 2), Title(302, false, 3)}, 2);
    Show();
    ASSERT_TRUE(UICamera::TapObject(EntryOf(302)->checkbox->gameObject()));
    EXPECT_EQ(DialogText(), "bagtitle.buytips:200") << "const(2001)";
    ASSERT_TRUE(UICamera::TapObject(page->usedList[2]->gameObject()));
    EXPECT_EQ(DialogText(), "bagtitle.buytips:200") << "the locked slot 2 is the next one: the same price";
}

TEST_F(TitlePage, UntickingTakesOffAndLevel14ReportsItsRecordPoint) {
    // The watch has to be set before the tap, as it turns the three reported strings into a line
    // in calls. Its template arguments repeat the parameter types spelled out in the delegate's
    // name.
    Watch<std::string, std::string, std::string>(
        "__PlatformSdkManager__InlandGameRecordPoint_String_String_String_Void__Delegate",
        [this](const std::string& id, const std::string& k, const std::string& v) { Call("point " + id + " " + k + " " + v); });
    engine::Ref<engine::GameObject> sdk = engine::GameObject::Create("Sdk");
    sdk->AddComponent<PlatformSdkManager>();
    // At level 14 the tap also reports a record point made of the player id, the key Level14 and
    // the level as text.
    role.level = 14;
    role.playerid = 77;
    Own({Title(301, true, 1)}, 1);
    Show();
    engine::Ref<template_got_title> entry = EntryOf(301);
    ASSERT_TRUE(entry && entry->checkbox->value());
    Clear();
    ASSERT_TRUE(UICamera::TapObject(entry->checkbox->gameObject()));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "send C_PUT_DOWN_TITLE 08 AD 02"), calls.end());
    EXPECT_FALSE(entry->isToggleOn);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "point 77 Level14 14"), calls.end());
    engine::DestroyImmediate(engine::Ref<engine::Object>(sdk));
}

TEST_F(TitlePage, TheTipShowsConditionAttributesAndRemainingTime) {
    const int32_t now = Now();
    Own({Title(302, false, 1, now + 90)});
    Show();
    BagTitle_Tips& tip = *page->TitleTipsObj;
    struct Case {
        int32_t id;
        std::string names, values, time;
        bool counting;
    };
    // For the owned, timed title the text is still empty right after showing: the running
    // countdown writes it later, and countTime above 0 shows that it has started. 304 comes next
    // in the same window, so showing it has to stop that countdown.
    const Case cases[] = {
        {302, "生命\n暴击", "+100\n+0.26%", "", true},  // owned, timed: a countdown
        {304, "bagtitle.noproperty:{0}", "", "bagtitle.limitTime:{0}1common.Hour:{0}", false},  // timed, not owned
        {303, "攻击", "+10", "bagtitle.notime:{0}", false},                              // no limit
        {305, "伤害加成", "+1.5%", "", false},                                            // no show item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        page->ShowTitleTips(*BagTitle::Row(c.id));
        EXPECT_TRUE(Active(page->TitleTipsObj));
        EXPECT_EQ(Text(tip.title_desc), "bagtitle.tiaojian_" + std::to_string(c.id) + ":{0}");
        EXPECT_EQ(Text(tip.title_attr_name), c.names);
        // The scale of a percent value depends on the attribute: 302's 26 prints as 0.26%, while
        // 305's 15 prints as 1.5%.
        EXPECT_EQ(Text(tip.title_attr_value), c.values);
        EXPECT_EQ(Text(tip.title_time), c.time);
        EXPECT_EQ(tip.countTime > 0, c.counting);
    }
    // The loop ended on 305, which has no countdown, so 302 is shown afresh. Fifty frames of 0.02
    // s then take one second off its 90, and 89 s reads as 1 minute 29 seconds.
    page->ShowTitleTips(*BagTitle::Row(302));
    Advance(50, 0.02f);  // one second
    EXPECT_EQ(Text(tip.title_time), "bagtitle.time:{0}1common.Min:{0}29common.Second:{0}");
    ASSERT_TRUE(UICamera::TapObject(tip.mask));
    EXPECT_FALSE(Active(page->TitleTipsObj)) << "a tap on the mask closes it";
}

}  // namespace

namespace {

TEST_F(TitlePage, TheRoleModelHidesWhileTheTitlesShow) {
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Model");
    // Assigned before Show, because showing the page is what switches off the model below this
    // holder.
    page->modelbag = holder->AddComponent<GuiModelBag>();
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("Role", holder->transform());
    Show();
    EXPECT_FALSE(model->activeSelf());
    page->ShowPage(false);
    EXPECT_TRUE(model->activeSelf());
    EXPECT_FALSE(pageGo->activeSelf());
    engine::DestroyImmediate(engine::Ref<engine::Object>(holder));
}

}  // namespace

// Cards copied from the title template the scripts fill (on the title page and on the bag's title
// page, each as it ships): a finger on a card shows its selection frame, a finger on another card
// moves the frame there; a card starts unselected.
TEST_F(TitlePage, ATappedCardShowsItsSelectionAndTheNextCardTakesIt) {
    Show();
    // The bag panel is loaded to try its own card prototype. It has to live until the loop is
    // done, as the second prototype is a child of it.
    auto bagTemplate = engine::Template::Load(tipstest::SourceDir() / "src/features/bag/ui/Pad_Bag.json");
    ASSERT_TRUE(bagTemplate);
    engine::Ref<engine::GameObject> bag = bagTemplate->Instantiate();
    struct Case {
        const char* name;
        engine::Ref<engine::Transform> prototype;
    } cases[] = {
        {"title page", page->transform()->Find("Templates/title")},
        {"bag title page", bag->transform()->Find("TitlePage/Templates/title")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.prototype) << c.name;
        // The copies go where the page's scripts put them (the bag panel itself stays closed).
        engine::Ref<engine::Transform> holder = page->transform()->Find("Templates");
        std::vector<engine::Ref<TemplateTitle>> cards;
        for (int i = 0; i < 2; ++i) {
            engine::Ref<engine::GameObject> copy = engine::Instantiate(c.prototype->gameObject(), holder);
            copy->SetActive(true);
            cards.push_back(copy->GetComponent<TemplateTitle>());
            ASSERT_TRUE(cards.back() && cards.back()->SelectSpr) << c.name;
            ASSERT_TRUE(copy->GetComponent<engine::BoxCollider>()) << c.name << ": the card takes a finger";
        }
        // activeInHierarchy needs every parent to be active too, so switching on the copies alone
        // would not make them visible or tappable.
        holder->gameObject()->SetActive(true);
        rt.Frames(1);
        ASSERT_TRUE(cards[0]->gameObject()->activeInHierarchy()) << c.name;
        // The selection is carried by the sprite's alpha, 0 or 1, and not by its active flag.
        for (const auto& card : cards) EXPECT_FLOAT_EQ(card->SelectSpr->alpha(), 0.0f) << c.name;
        ASSERT_TRUE(UICamera::TapObject(cards[0]->gameObject())) << c.name;
        EXPECT_FLOAT_EQ(cards[0]->SelectSpr->alpha(), 1.0f) << c.name;
        EXPECT_FLOAT_EQ(cards[1]->SelectSpr->alpha(), 0.0f) << c.name;
        ASSERT_TRUE(UICamera::TapObject(cards[1]->gameObject())) << c.name;
        EXPECT_FLOAT_EQ(cards[0]->SelectSpr->alpha(), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(cards[1]->SelectSpr->alpha(), 1.0f) << c.name;
        // The copies go before the next round, so the second pair does not share the holder with
        // cards of the first.
        for (const auto& card : cards) engine::DestroyImmediate(engine::Ref<engine::Object>(card->gameObject()));
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(bag));
}
