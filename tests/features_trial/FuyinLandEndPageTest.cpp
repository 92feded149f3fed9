// The Fuyin land's result page of the end panel's template as it ships: its bound paths, the
// awards equipment first by quality with unknown items left out, the same banner after a loss,
// the surplus cells of an earlier show hidden, and leaving (a player who is not valid revives).
#include <gtest/gtest.h>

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
    engine::testing::RuntimeFixture rt;
    Ref<engine::GameObject> root;
};

TEST_F(FuyinLandEndPage, TheResultPageShowsEquipmentFirstByQualityAndHidesSurplusCells) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,QUALITY\n1001,丹,1,2\n1002,符,1,4\n1003,石,1,3\n3001,剑,6000,2\n3002,甲,6000,5\n");
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    engine::LogCapture cap;
    auto t = engine::Template::Load(std::filesystem::path(src) / "src/features/instance/guide/ui/pad_CopyEnd.json");
    ASSERT_TRUE(t);
    root = t->Instantiate();
    for (auto& l : cap.Lines())
        if (l.level >= engine::LogLevel::Error && (l.message.find("Fuyin") != std::string::npos || l.message.find("refused") != std::string::npos))
            ADD_FAILURE() << l.message;
    Ref<CopyEndPanel> panel = root->GetComponent<CopyEndPanel>();
    ASSERT_TRUE(panel && panel->FuyinJindiEnd);
    auto* page = dynamic_cast<GS_FuyinJindiEnd*>(panel->FuyinJindiEnd.get());
    ASSERT_NE(page, nullptr) << "the end panel's slot is the land's result page";
    EXPECT_TRUE(page->Bg && page->WinBg && page->WinTitle && page->TweenPos && page->time && page->gift && page->giftParent &&
                page->RewardLab && page->ButtonLab);
    root->SetActive(true);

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

}  // namespace
