// The pet panel's side list: entries made on the first fill and only grown, the pets of the tab
// in fighting-pet order, hidden and emptied entries past the list, the fighting-pet marker, the
// order text in number words on the feed tab and the stars elsewhere, the tab's red pets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PetPanelFixture.h"
#include "engine/dump/ScreenDump.h"
#include "engine_dump/OwnLines.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/pet/panel/Pet_RightListControl.h"
#include "features/pet/panel/Pet_Right_Info.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

namespace {

using Tab = Pad_Pet::DevelopEnum;

class PetSideList : public petpanel::PetPanelFixture {
protected:
    void SetUp() override {
        PetPanelFixture::SetUp();
        const std::map<std::string, std::string, std::less<>> words = {
            {"Pet.PetOrder", "{0}阶"}, {"Pet.NoPet", "无"}, {"common.Number1", "一"}, {"common.Number2", "二"},
            {"common.Number3", "三"},  {"common.Number4", "四"}, {"common.Number5", "五"}};
        common::GameTexts::SetLanguage([words](std::string_view g, std::string_view k) {
            const std::string key = std::string(g) + "." + std::string(k);
            auto it = words.find(key);
            return it != words.end() ? it->second : key;
        });
    }
    // The pets shown by the active entries, in order.
    static std::vector<int32_t> Shown(const Pet_RightListControl& list) {
        std::vector<int32_t> ids;
        for (const auto& e : list.RightLists)
            if (e && e->gameObject()->activeSelf()) ids.push_back(e->CurPetInfo ? e->CurPetInfo->Id : -1);
        return ids;
    }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
};

TEST_F(PetSideList, SixPetsThenThree) {
    // Fighting pet 4 first, then by combat power.
    const int32_t powers[] = {300, 600, 100, 50, 500, 200};
    for (int32_t i = 0; i < 6; ++i) Own(i + 1, 2, 4, powers[i], 10 + i, i);
    role.PetUseId = 4;
    Pad_Pet* pad = Open();
    ASSERT_NE(pad, nullptr);
    Pet_RightListControl& list = *pad->RightControl;
    ASSERT_EQ(list.RightLists.size(), 6u);
    EXPECT_EQ(Shown(list), (std::vector<int32_t>{4, 2, 5, 1, 6, 3}));
    // Opening the tab selected the first pet and put the frame and the marker on its entry.
    ASSERT_TRUE(pad->SelectInfo);
    EXPECT_EQ(pad->SelectInfo->Id, 4);
    Pet_Right_Info& first = *list.RightLists[0];
    EXPECT_EQ(list.SelectBg->transform()->parent(), first.SelectPos);
    EXPECT_EQ(list.EquipTexture->transform()->parent(), first.EquipPos);
    EXPECT_TRUE(list.EquipTexture->gameObject()->activeSelf());

    data->PetInfos.resize(3);  // pets 1 to 3 stay; the fighting pet is gone
    ASSERT_TRUE(list.SetPetInfo(true, Tab::FEED));
    ASSERT_EQ(list.RightLists.size(), 6u);
    EXPECT_EQ(Shown(list), (std::vector<int32_t>{2, 1, 3}));
    for (size_t i = 3; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(list.RightLists[i]->gameObject()->activeSelf());
        EXPECT_FALSE(list.RightLists[i]->HasPlayerPetInfo());
    }
    EXPECT_FALSE(list.EquipTexture->gameObject()->activeSelf());

    data->PetInfos.clear();
    EXPECT_FALSE(list.SetPetInfo(true, Tab::FEED));
    EXPECT_TRUE(Shown(list).empty());
    EXPECT_EQ(Text(list.NoPetLab), "[407FDC]无");
}

TEST_F(PetSideList, FeedTabShowsOrderWordsOtherTabsStars) {
    // Order rows: 1 is order 3, 3 is order 12 (two digits, two words), 2 is order 4.
    Own(1, 1, 4, 900, 5, 0);
    Own(2, 3, 4, 800, 0, 7);
    Own(3, 2, 3, 700, 12, 2);
    role.PetUseId = 3;
    Pad_Pet* pad = Open();
    ASSERT_NE(pad, nullptr);
    Pet_RightListControl& list = *pad->RightControl;
    struct Row {
        int32_t id;
        bool levelShown;
        std::string level, feedTip, star;
    };
    // Fighting pet 3 first on the feed tab; the level-up tab lists only the pets above grade 3.
    const Row feed[] = {{3, true, "LV.12", "四阶", ""}, {1, true, "LV.5", "三阶", ""}, {2, false, "", "一二阶", ""}};
    ASSERT_EQ(Shown(list), (std::vector<int32_t>{3, 1, 2}));
    for (size_t i = 0; i < std::size(feed); ++i) {
        SCOPED_TRACE(feed[i].id);
        Pet_Right_Info& e = *list.RightLists[i];
        EXPECT_EQ(e.LevelObj->activeSelf(), feed[i].levelShown);
        if (feed[i].levelShown) EXPECT_EQ(Text(e.PetLevelLab), feed[i].level);
        EXPECT_TRUE(e.UpStarTip->gameObject()->activeSelf());
        EXPECT_FALSE(e.UpStarObj->activeSelf());
        EXPECT_EQ(Text(e.UpStarTip), feed[i].feedTip);
    }
    // The shown level marks draw their background under the level text in the dump.
    const std::vector<std::string> marks = dumplines::OwnLines(engine::ScreenDump::Render(), "LevelObj");
    ASSERT_EQ(marks.size(), 2u) << "pets 3 and 1";
    for (const std::string& own : marks) EXPECT_NE(own.find("sprite \"icon底\""), std::string::npos) << own;
    SendInt(uint16_t(PadPetEvents::SetToggle), int32_t(Tab::UPLEVEL));
    ASSERT_EQ(pad->TogEnum(), Tab::UPLEVEL);
    const Row level[] = {{1, true, "LV.5", "", "0"}, {2, false, "", "", "7"}};
    ASSERT_EQ(Shown(list), (std::vector<int32_t>{1, 2}));
    for (size_t i = 0; i < std::size(level); ++i) {
        SCOPED_TRACE(level[i].id);
        Pet_Right_Info& e = *list.RightLists[i];
        EXPECT_FALSE(e.UpStarTip->gameObject()->activeSelf());
        EXPECT_TRUE(e.UpStarObj->activeSelf());
        EXPECT_EQ(Text(e.UpStarLab), level[i].star);
    }
    // The fighting pet is not listed here: no marker.
    EXPECT_FALSE(list.EquipTexture->gameObject()->activeSelf());
}

TEST_F(PetSideList, RedDotsFollowTheOpenTabsList) {
    for (int32_t id = 1; id <= 3; ++id) Own(id, 2, 4, 1000 - id);
    Pad_Pet* pad = Open();
    ASSERT_NE(pad, nullptr);
    Pet_RightListControl& list = *pad->RightControl;
    auto redOf = [&list](size_t i) { return list.RightLists[i]->Red->activeSelf(); };
    struct Case {
        Tab tab;
        std::vector<bool> reds;
    };
    const Case cases[] = {
        {Tab::FEED, {false, true, false}},    // key 0 names pet 2
        {Tab::UPLEVEL, {true, false, true}},  // key 1 names pets 1 and 3
        {Tab::UPSTAR, {false, false, false}}, // key 2 is empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.tab));
        data->Red.PetReds.Set(0, SimplePetRed{{2}});
        data->Red.PetReds.Set(1, SimplePetRed{{1, 3}});
        data->Red.PetReds.Set(2, SimplePetRed{});
        ASSERT_TRUE(list.SetPetInfo(true, c.tab));
        for (size_t i = 0; i < c.reds.size(); ++i) EXPECT_EQ(redOf(i), c.reds[i]) << i;
        // A refresh after a reply reads the same lists.
        for (size_t i = 0; i < c.reds.size(); ++i) list.RightLists[i]->SetRed(!c.reds[i]);
        list.RefreshAllRed(c.tab);
        for (size_t i = 0; i < c.reds.size(); ++i) EXPECT_EQ(redOf(i), c.reds[i]) << i;
    }
}

}  // namespace
