// The server-opening investment data: amounts to reward ids, the selection kept unless complete,
// the week investment's balance check and the claim requests, and the duration words.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../features_lottery/LotteryFixture.h"
#include "common/GameTexts.h"
#include "engine/object/RuntimeFixture.h"
#include "features/haoli/CardData.h"
#include "features/newserver/LGUINewKfActivityData.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

namespace {

class KfActivityData : public lotterytest::LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        PlayerManager::characterInfo = &role;
        common::GameTexts::SetTextHint([](std::string_view key) -> std::optional<std::string> {
            if (key == "day") return "天";
            if (key == "hour") return "时";
            if (key == "min") return "分";
            if (key == "sec") return "秒";
            return std::nullopt;
        });
    }
    void TearDown() override {
        common::GameTexts::SetTextHint(nullptr);
        PlayerManager::characterInfo = nullptr;
        LotteryFixture::TearDown();
    }
    int32_t SentId(size_t i) const {
        return (int32_t(sent[i][4]) << 24) | (int32_t(sent[i][5]) << 16) | (int32_t(sent[i][6]) << 8) | int32_t(sent[i][7]);
    }
    LGUINewKfActivityData data;
    RoleInfo role;
    engine::testing::RuntimeFixture rt;
};

TEST_F(KfActivityData, AmountsChooseTheRewardIdsAndThePageEventsSendTheirClaims) {
    struct Case {
        int32_t amount, danbi, kaifu;
    };
    // Each amount after the one before: an amount outside the table keeps both ids.
    const Case cases[] = {{500, 21, 0}, {5000, 24, 2}, {600, 24, 2}, {88888, 24, 6}, {1000, 22, 6}, {150000, 22, 7}};
    for (const Case& c : cases) {
        data.evtCallBack("clkpay", c.amount);
        EXPECT_EQ(data.danbi, c.danbi) << c.amount;
        EXPECT_EQ(data.kaifu, c.kaifu) << c.amount;
        EXPECT_EQ(data.meiri, c.amount);
    }
    EXPECT_TRUE(sent.empty());
    data.evtCallBack("danbi", 1000);
    data.evtCallBack("kaifu", 88888);
    data.evtCallBack("meiri", 0);
    data.evtCallBack("unknown", 0);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(SentId(0), 9201);
    EXPECT_EQ(sent[0].size(), 10u);  // RewardID 22
    EXPECT_EQ(SentId(1), 9301);
    EXPECT_EQ(SentId(2), 9401);
}

// The level investment's confirmation acts on the data object that raised it while that object
// lives (confirmed, its balance check asks for diamonds); confirmed after the object was replaced,
// it does nothing.
TEST_F(KfActivityData, AnInvestmentConfirmedAfterTheDataWasReplacedDoesNothing) {
    engine::Ref<engine::GameObject> go = tipstest::MakeTipsLayer(rt);
    ASSERT_TRUE(go);
    engine::Ref<UIToolTipManager> tips = go->GetComponent<UIToolTipManager>();
    ASSERT_TRUE(tips);
    ASSERT_EQ(UIToolTipManager::Instance(), tips.get());
    UIToolDialogTip& dialog = *tips->ToolDialogTip;
    role.yb = 10;
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "alive");
        auto kf = std::make_unique<LGUINewKfActivityData>();
        kf->evtCallBack("askInvestYb", 3000);
        ASSERT_TRUE(dialog.gameObject()->activeInHierarchy());
        ASSERT_NE(dialog.labTitle->text().find("3000"), std::string::npos) << dialog.labTitle->text();
        if (replaced) kf.reset();
        dialog.OnClickSure();
        rt.Frames(1);
        if (replaced) {
            EXPECT_EQ(dialog.labTitle->text().find("noYB"), std::string::npos) << dialog.labTitle->text();
        } else {
            EXPECT_TRUE(dialog.gameObject()->activeInHierarchy());
            EXPECT_EQ(dialog.labTitle->text(), "ui_text.noYB");
        }
        tips->ToolDialogTip->gameObject()->SetActive(false);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    UIToolTipManager::SetInstance(nullptr);
}

TEST_F(KfActivityData, TheWeekInvestmentNeedsAHundredDiamonds) {
    role.yb = 99;
    data.evtCallBack("buyWeek", 0);
    EXPECT_TRUE(sent.empty());
    role.yb = 100;
    data.evtCallBack("buyWeek", 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(SentId(0), 9001);
    // The level investment only checks the balance.
    role.yb = 3000;
    data.evtCallBack("investYb", 3000);
    EXPECT_EQ(sent.size(), 1u);
}

// The week reward's claim goes out with the card data's week day (empty while it is unset).
TEST_F(KfActivityData, TheWeekRewardClaimSendsTheCardDataWeekDay) {
    data.evtCallBack("getWeekAwd", 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(SentId(0), 9005);
    EXPECT_EQ(sent[0].size(), 8u) << "no card data: day 0, an empty message";
    CardData cards;
    cards.Weekday1 = 3;
    CardData::Current = [&cards] { return &cards; };
    data.evtCallBack("getWeekAwd", 0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(SentId(1), 9005);
    EXPECT_EQ(sent[1].size(), 10u) << "Pos 3";
    // A tab event switches the card data's tab, which asks for the opening recharge's info.
    data.evtCallBack("onRadio", 1);
    CardData::Current = nullptr;
    EXPECT_EQ(cards._curIndex, 1);
    EXPECT_GT(sent.size(), 2u);
}

TEST_F(KfActivityData, TheSelectionNeedsAllThreeAndTheTimeTextsLeaveOutZeroParts) {
    data.RefreshActivityInfo(3, "a", 7);
    data.RefreshActivityInfo(3, "", 8);
    data.RefreshActivityInfo(0, "b", 9);
    EXPECT_EQ(data._curSelectActMode, 3u);
    EXPECT_EQ(data._curSelectActType, "a");
    EXPECT_EQ(data._curSelectActId, 7);
    EXPECT_EQ(data.TimeStampToTime(90061, false), "1天1时1分1秒");
    EXPECT_EQ(data.TimeStampToTime(3600, false), "1时");
    // The red tips of the tabs: the daily recharge's from the role's flag, the cumulative tab's cleared.
    data.ChargeBackRedTips[4] = 1;
    role.meirileichong = 0;
    const std::vector<msg_cards> cards(2);
    data._setShowData(cards, 1);
    EXPECT_EQ(data.ChargeBackRedTips[2], 1);
    role.meirileichong = 5;
    data._setShowData(cards, 1);
    data._setShowData({}, 2);
    EXPECT_EQ(data.ChargeBackRedTips[2], 0);
    EXPECT_EQ(data.ChargeBackRedTips[4], 0);
}

}  // namespace
