// The transfer rules: whether a star can be lit now, whether a step, a chart's small stars or
// its big stars are lit; and the transfer red-dot command.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "TransferFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "config/tables/extras/TranferStarData.h"
#include "features/transfer/TransferExtralMethed.h"
#include "ui/CheckRedCommand.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

using transfertest::Ints;
using transfertest::TransferFixture;

// Calls the static rules of TransferExtralMethed with prices, charts and lit lists made up on the
// spot, then runs the red-dot command. CheckCanOpen weighs a star's row against the fixture's bag
// and role, while the other rules compare a chart or a number with the lit list they are handed,
// where null counts as nothing lit. The last test follows the command's message to a listening
// screen and calls the function inside, which works on the shared Pad_TransferData.
class TransferRules : public TransferFixture {};

TEST_F(TransferRules, AStarIsPaidWithItsItemOrWithExperience) {
    struct Case {
        const char* item;
        int32_t needExp;
        int64_t held, exp, pool;
        bool can;
    };
    // Item and experience are separate ways to pay, and part of one does not make up for the
    // other: 4 of 5 items with 500 + 499 experience fails, while one more in the pool makes 1000
    // and passes. Meeting either price exactly is enough.
    const Case cases[] = {
        {"9101,5", 1000, 5, 0, 0, true},       // the item alone
        {"9101,5", 1000, 4, 500, 499, false},  // one item and one experience short
        {"9101,5", 1000, 4, 500, 500, true},   // experience with the pool
        {"9101,5", 0, 0, 0, 0, true},          // nothing asked
        {"9101", 1000, 99, 0, 0, false},       // an item text not of two parts counts no item
        {"9101", 1000, 0, 1000, 0, true},
        {"", 10, 0, 9, 0, false},
    };
    for (const Case& c : cases) {
        T_base_transfer_star row;
        row.NEED_ITEM = c.item;
        row.NEED_EXP = c.needExp;
        TranferStarData star;
        star.SetData(row);
        bag[9101] = c.held;
        role.exp = c.exp;
        role.exp_pool = c.pool;
        EXPECT_EQ(TransferExtralMethed::CheckCanOpen(star), c.can) << c.item << " held " << c.held << " exp " << c.exp;
    }
}

TEST_F(TransferRules, StepsAndChartsAreCompleteOnlyWhenEveryStarIsLit) {
    Rows();
    const Pad_TransferData::StepMap& chart = *Data().NotSelectTransferStar()->Find(5);  // steps 1, 2 of stars 1, 2
    const Pad_TransferData::StarMap& step1 = *chart.Find(1);
    // The first list is out of order, so passing with it shows that the rule looks for each star
    // anywhere in the list.
    const Ints both{2, 1}, one{1};
    EXPECT_TRUE(TransferExtralMethed::CheckCanTransferStarUpStep(step1, &both));
    EXPECT_FALSE(TransferExtralMethed::CheckCanTransferStarUpStep(step1, &one));
    EXPECT_FALSE(TransferExtralMethed::CheckCanTransferStarUpStep(step1, nullptr));
    EXPECT_TRUE(TransferExtralMethed::CheckCanTransferStarUpStep(Pad_TransferData::StarMap{}, &one)) << "no stars";

    Pad_TransferData::StepStars server;
    server.Set(1, both);
    EXPECT_FALSE(TransferExtralMethed::CheckCanTransferStarUpLevel(chart, &server)) << "step 2 missing";
    server.Set(2, one);
    EXPECT_FALSE(TransferExtralMethed::CheckCanTransferStarUpLevel(chart, &server));
    server.Set(2, both);
    EXPECT_TRUE(TransferExtralMethed::CheckCanTransferStarUpLevel(chart, &server));
    EXPECT_FALSE(TransferExtralMethed::CheckCanTransferStarUpLevel(chart, nullptr));
    Pad_TransferData::StepMap three;  // steps 1 to 3 of one star each
    // These stars have no row set, so the answer has to rest on step and star numbers.
    for (int32_t s = 1; s <= 3; ++s) three.GetOrAdd(s).Set(1, std::make_shared<TranferStarData>());
    Pad_TransferData::StepStars lit;
    lit.Set(1, one);
    lit.Set(2, one);
    EXPECT_FALSE(TransferExtralMethed::CheckCanTransferStarUpLevel(three, &lit)) << "the server map lacks step 3";
    lit.Set(3, one);
    EXPECT_TRUE(TransferExtralMethed::CheckCanTransferStarUpLevel(three, &lit));

    // The same lists now read as steps whose big star is lit: {1} leaves step 2 of the chart open,
    // {2, 1} covers both.
    EXPECT_FALSE(TransferExtralMethed::CheckCanTransferStar(chart, &one));
    EXPECT_TRUE(TransferExtralMethed::CheckCanTransferStar(chart, &both));
    EXPECT_FALSE(TransferExtralMethed::CheckCanTransferStar(chart, nullptr));
    EXPECT_TRUE(TransferExtralMethed::CheckHasOpenTransferStar(&both, 2));
    EXPECT_FALSE(TransferExtralMethed::CheckHasOpenTransferStar(nullptr, 2));
    EXPECT_TRUE(TransferExtralMethed::CheckHasOpenBigStar(&one, 1));
    EXPECT_FALSE(TransferExtralMethed::CheckHasOpenBigStar(&one, 2));
}

TEST_F(TransferRules, TheRedCommandPostsTheDataObjectsOwnRule) {
    Rows();
    auto cmd = CheckCommandFactory::CreateCommand(AppType::Zhuanzhi);
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->CheckCondition(AppType(43)));
    EXPECT_FALSE(cmd->CheckCondition(AppType::Wing));
    struct Screen : CorvEventFrame::KrellBase {
        std::vector<std::pair<AppType, std::function<bool()>>> got;
        void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
            auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
            got.emplace_back(m.Data(), m.DataTwo());
        }
    } screen;
    static constexpr uint16_t kSetRedPoint[] = {39205};
    CorvEventFrame::UIBase::RegistSelf(&screen, kSetRedPoint);
    cmd->Excute();
    // The screen is a local registered by pointer, so it must come off before the ASSERT below can
    // leave the test early.
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kSetRedPoint);
    ASSERT_EQ(screen.got.size(), 1u);
    EXPECT_EQ(screen.got[0].first, AppType::Zhuanzhi);
    role.ZzLevel = 4;
    // The message carries a function and not a finished answer: the same one says false here and
    // true once the role has 100 experience.
    EXPECT_FALSE(screen.got[0].second());
    role.exp = 100;
    EXPECT_TRUE(screen.got[0].second()) << "a star of level 4 can be lit";
    // Calling the function also filled the data object's own list with 5, one above the role's
    // transfer level.
    EXPECT_EQ(Data().RedTransferLevel, (Ints{5}));
}

}  // namespace
