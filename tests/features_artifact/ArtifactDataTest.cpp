// The artifact records read their constants, the registry holds the artifact data object, the
// server's state rebuilds it, and the red-dot command is queued once and gated at level 15.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_common_constant.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "protocol/proto/artifact.pb.h"
#include "ui/CheckRedCommand.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "ui/widgets/CheckRedManager.h"

namespace {

// Stands in for the main screen: keeps each SetRedPoint's kind and check.
struct Screen : CorvEventFrame::KrellBase {
    std::vector<std::pair<AppType, std::function<bool()>>> got;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
        got.emplace_back(m.Data(), m.DataTwo());
    }
};

class Artifact : public ::testing::Test {
protected:
    void SetUp() override {
        config_tables_test::Store<T_base_common_constant>(
            "CommonConstantContainer",
            "KEY,VALUE,DESC\n1803,5,\n1804,3,\n1805,1500,\n1806,250,\n1807,40,\n1808,100,\n1809,60,\n1810,30,\n"
            "1811,90,\n1812,50,\n1813,20,\n");
        PadDataManager::DisposAll();
        saved_ = PadHost::Player;
        savedRead_ = PadHost::ReadPlayer;
        PadHost::ReadPlayer = nullptr;
    }
    void TearDown() override {
        PadHost::Player = saved_;
        PadHost::ReadPlayer = savedRead_;
        PadDataManager::DisposAll();
    }
    static Pad_ShenQiData& Data() { return *Pad_ShenQiData::Current(); }
    engine::testing::RuntimeFixture runtime_;
    PadHost::PlayerFacts saved_;
    decltype(PadHost::ReadPlayer) savedRead_;
};

TEST_F(Artifact, TheRegistryHoldsTheDataObjectAndItsRecordReadsTheConstants) {
    Pad_ShenQiData* d = PadDataManager::Get<Pad_ShenQiData>("_shenQiData");
    ASSERT_NE(d, nullptr) << "the field holds the artifact class, not a bare base";
    EXPECT_EQ(d->PadMemu, "shenqi");
    ShenQiInfo& info = d->GetShenQiData();
    EXPECT_EQ(&info, &d->GetShenQiData()) << "made once and kept";
    EXPECT_EQ(&d->GetJFBaseInfo(), &info.JFInfo);
    EXPECT_EQ(&d->GetJLBaseInfo(), &info.JLInfo);
    const JFBaseInfo& jf = info.JFInfo;
    EXPECT_EQ(jf.dailyNum, 5);
    EXPECT_FLOAT_EQ(jf.hp, 1.5f);
    EXPECT_FLOAT_EQ(jf.attack, 0.25f);
    EXPECT_FLOAT_EQ(jf.escape, 0.04f);
    EXPECT_EQ(std::vector<int>({jf.redNum, jf.orangeNum, jf.yellowNum}), std::vector<int>({100, 60, 30}));
    const JLBaseInfo& jl = info.JLInfo;
    EXPECT_EQ(jl.dailyNum, 3);
    EXPECT_EQ(jl.layerNum, 1);
    EXPECT_EQ(std::vector<int>({jl.redNum, jl.orangeNum, jl.yellowNum}), std::vector<int>({90, 50, 20}));
    EXPECT_EQ(info.shenQiID, 0);
    EXPECT_FALSE(d->IsHasShenQi());

    // The server's state sets the id and the model flag and starts both parts anew.
    info.JFInfo.perfectNum = 70;
    info.JLInfo.layerNum = 4;
    Com::Message::S_INIT_ARTIFACT msg;
    msg.set_artifactid(3);
    msg.set_use(1);
    d->InitAratifact(msg);
    EXPECT_EQ(&d->GetShenQiData(), &info) << "updated in place";
    EXPECT_EQ(info.shenQiID, 3);
    EXPECT_EQ(info.use, 1);
    EXPECT_TRUE(d->IsHasShenQi());
    EXPECT_EQ(info.JFInfo.perfectNum, 0);
    EXPECT_EQ(info.JLInfo.layerNum, 1);
    EXPECT_EQ(info.JFInfo.redNum, 100);

    PadDataManager::DisposAll();
    EXPECT_FALSE(Data().IsHasShenQi()) << "a new role starts without the old artifact";
}

TEST_F(Artifact, TheOwnRuleOfTheRedDot) {
    const struct {
        int id, perfect, jcLeft, jlLeft;
        bool red;
    } cases[] = {
        {0, 0, 3, 3, false},    // no artifact, attempts left
        {1, 0, 1, 1, true},     // both attempts left
        {1, 0, 0, 1, false},    // unsealing neither complete nor possible
        {1, 100, 0, 1, true},   // complete: strengthening alone decides
        {1, 100, 0, 0, false},  //
        {1, 99, 0, 5, false},   // 99 is not complete
        {1, 50, 2, 0, false},   // no strengthening left
    };
    for (const auto& c : cases) {
        ShenQiInfo& info = Data().GetShenQiData();
        info.shenQiID = c.id;
        info.JFInfo.perfectNum = c.perfect;
        info.JFInfo.JC_residue = c.jcLeft;
        info.JLInfo.JL_residue = c.jlLeft;
        EXPECT_EQ(Data().CheckSingleRed(), c.red) << c.id << " " << c.perfect << " " << c.jcLeft << " " << c.jlLeft;
    }
}

TEST_F(Artifact, TheCommandIsQueuedOnceAndItsCheckIsOffAtLevel14) {
    CheckRedManager manager;
    manager.PushCheckCommand(AppType::Shenqi);
    manager.PushCheckCommand(AppType::Shenqi);
    ASSERT_EQ(manager.Count(), 1u) << "a waiting artifact command takes no second";
    ASSERT_NE(manager.Head(), nullptr);
    EXPECT_EQ(manager.Head()->appType, AppType::Shenqi);
    auto cmd = CheckCommandFactory::CreateCommand(AppType::Shenqi);
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->CheckCondition(AppType::Shenqi));
    EXPECT_FALSE(cmd->CheckCondition(AppType::Compose));

    Screen screen;
    static constexpr uint16_t kSetRedPoint[] = {39205};
    CorvEventFrame::UIBase::RegistSelf(&screen, kSetRedPoint);
    manager.ExcuteCommand();
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kSetRedPoint);
    EXPECT_EQ(manager.Count(), 0u);
    ASSERT_EQ(screen.got.size(), 1u);
    EXPECT_EQ(screen.got[0].first, AppType::Shenqi);

    ShenQiInfo& info = Data().GetShenQiData();
    info.shenQiID = 2;
    info.JFInfo.JC_residue = 1;
    info.JLInfo.JL_residue = 1;
    PadHost::Player.level = 14;
    EXPECT_FALSE(screen.got[0].second()) << "level 14 never shows the artifact dot";
    PadHost::Player.level = 15;
    EXPECT_TRUE(screen.got[0].second());
    info.shenQiID = 0;
    EXPECT_FALSE(screen.got[0].second()) << "the check reads the registered object live";
}

}  // namespace
