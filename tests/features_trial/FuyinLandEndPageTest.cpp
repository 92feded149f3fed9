// The Fuyin land's result page of the end panel's template as it ships: its bound paths, the
// awards equipment first by quality with unknown items left out, the same banner after a loss,
// the surplus cells of an earlier show hidden, and leaving (a player who is not valid revives).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/instance/guide/CopyEndPanel.h"
#include "features/instance/guide/GS_CopyEnd_Gift.h"
#include "features/trial/views/GS_FuyinJindiEnd.h"
#include "protocol/proto/battle_result.pb.h"
#include "TrialFixture.h"
#include "uikit/UISprite.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

class FuyinLandEndPage : public trialtest::TrialFixture {
protected:
    void TearDown() override {
        if (root) engine::DestroyImmediate(Ref<engine::Object>(root));
        TrialFixture::TearDown();
    }
    // The end panel from its template, active, and its land result page.
    GS_FuyinJindiEnd* Load() {
        root = trialtest::InstantiateSourceTemplate("src/features/instance/guide/ui/pad_CopyEnd.json");
        if (!root) return nullptr;
        panel = root->GetComponent<CopyEndPanel>();
        EXPECT_TRUE(panel && panel->FuyinJindiEnd);
        if (!panel || !panel->FuyinJindiEnd) return nullptr;
        root->SetActive(true);
        return dynamic_cast<GS_FuyinJindiEnd*>(panel->FuyinJindiEnd.get());
    }
    // The countdown line's texts, each once, over frames of a quarter second while the page shows.
    std::vector<std::string> Count(GS_FuyinJindiEnd* page, float seconds, float* shownFor = nullptr) {
        std::vector<std::string> seen;
        float t = 0;
        for (; t < seconds && page->gameObject()->activeSelf(); t += 0.25f) {
            rt.Frames(1, 0.25f);
            const std::string text = page->time->text();
            if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
        }
        if (shownFor) *shownFor = t;
        return seen;
    }
    engine::testing::RuntimeFixture rt;
    Ref<engine::GameObject> root;
    Ref<CopyEndPanel> panel;
};

TEST_F(FuyinLandEndPage, TheResultPageShowsEquipmentFirstByQualityAndHidesSurplusCells) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,QUALITY\n1001,丹,1,2\n1002,符,1,4\n1003,石,1,3\n3001,剑,6000,2\n3002,甲,6000,5\n");
    GS_FuyinJindiEnd* page = Load();
    ASSERT_NE(page, nullptr) << "the end panel's slot is the land's result page";
    EXPECT_TRUE(page->Bg && page->WinBg && page->WinTitle && page->TweenPos && page->time && page->gift && page->giftParent &&
                page->RewardLab && page->ButtonLab);

    Com::Message::BattleResultMsg result;
    result.set_iswin(0);
    for (auto [id, num] : std::vector<std::pair<int32_t, int32_t>>{{1001, 5}, {3001, 1}, {1002, 2}, {9999, 1}, {3002, 1}, {1003, 4}}) {
        auto* d = result.add_detaillist();
        d->set_id(id);
        d->set_num(num);
    }
    page->Show(result, Ref<PadBase>(panel.get()));
    EXPECT_EQ(page->tempCacheInfo, (std::vector<std::string>{"0,3002,1", "0,3001,1", "0,1002,2", "0,1003,4", "0,1001,5"}));
    EXPECT_EQ(page->WinBg->spriteName(), "胜利底") << "a loss shows the same banner";
    ASSERT_EQ(page->gifts.size(), 5u);
    result.clear_detaillist();
    auto* one = result.add_detaillist();
    one->set_id(1001);
    one->set_num(1);
    page->Show(result, Ref<PadBase>(panel.get()));
    EXPECT_TRUE(page->gifts[0]->gameObject()->activeSelf());
    EXPECT_FALSE(page->gifts[1]->gameObject()->activeSelf()) << "the first show's surplus cells hide";
    result.clear_detaillist();
    EXPECT_TRUE(GS_FuyinJindiEnd::Awards(result).empty());
    sent.clear();
    page->OnClickExit();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_PLAYER_REVIVAL") << "no valid main player: revive";
    EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{0x08, 0x02, 0x10, 0x01}));
}

// Twenty ticks a little over a second apart: the line reads 19 down to 1 (seconds in green, then
// the caption), and the twentieth tick leaves; the exit button stops the count at once.
TEST_F(FuyinLandEndPage, TheCountdownReadsNineteenToOneAndTheTwentiethTickLeaves) {
    GS_FuyinJindiEnd* page = Load();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->time);
    Com::Message::BattleResultMsg result;
    result.set_iswin(1);
    rt.Frames(8, 0.25f);  // the page's last tick (none yet) lies two seconds back
    sent.clear();
    page->Show(result, Ref<PadBase>(panel.get()));
    float shownFor = 0;
    const std::vector<std::string> seen = Count(page, 40.f, &shownFor);
    std::vector<std::string> want;
    for (int s = 19; s >= 1; --s) want.push_back("[68ff54]" + std::to_string(s) + "[-]copyend.timeextdes");
    EXPECT_EQ(seen, want);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_FALSE(root->activeSelf()) << "the end panel hides with the page";
    EXPECT_GT(shownFor, 19.f) << "nineteen whole seconds after the first tick";
    EXPECT_LT(shownFor, 26.f);
    ASSERT_EQ(sent.size(), 1u) << "one leave request, at the last tick";
    EXPECT_EQ(sent[0].name, "C_PLAYER_REVIVAL");

    // Shown again: the count starts over; the exit button leaves before its end, once.
    root->SetActive(true);
    sent.clear();
    page->Show(result, Ref<PadBase>(panel.get()));
    const std::vector<std::string> again = Count(page, 3.f);
    EXPECT_NE(std::find(again.begin(), again.end(), want.front()), again.end()) << "counting from 19 again";
    page->OnClickExit();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    rt.Frames(100, 0.25f);
    EXPECT_EQ(sent.size(), 1u) << "the count ended with the exit";
}

}  // namespace
