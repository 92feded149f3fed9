// The ask-trust page: the area under the pointer at the borders, the stake by area, the
// request it goes with (the chain's next task, the day's first task by level or 100200), the
// trust left and the prediction's end; missing values stop nothing but are logged.
#include <gtest/gtest.h>

#include "TutorialMiscFixture.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_general.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "features/tutorial/Pad_ElfPredict.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "protocol/proto/daily_task.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

class AskTrustPage : public tutmisc::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        config_tables_test::Store<T_base_daily_task>("DailyTaskContainer",
                                                     "DAILY_TASK_ID,TYPE,FUN_TYPE,BEFORE_TASK_ID,NEXT_TASK_ID,MIN_LEVEL,MAX_LEVEL\n"
                                                     "501,17,60,0,502,1,200\n502,17,72,501,0,1,200\n"
                                                     "700,17,60,0,701,50,60\n");
        config_tables_test::Store<T_base_general>("generalContainer",
                                                  "KEY,VALUE\nelfpercentbase,100\nelfpercent,\"30,60,33.3\"\n");
        data = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData");
        page = engine::GameObject::Create("AskTrust");
        ask = page->AddComponent<AskTrust>();
        ask->Point = engine::GameObject::Create("Point", page->transform())->transform();
        ask->Start();
        PlayerManager::characterInfo = &role;
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        Fixture::TearDown();
    }
    void RoleLevel(int level) { role.level_(uint32_t(level)); }
    void At(float x) { ask->Point->SetLocalPosition(engine::Vector3(x, 0, 0)); }
    // The accept requests sent: (task, stake).
    std::vector<std::pair<int32_t, int32_t>> Accepts() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& [name, bytes] : sent)
            if (name == "C_ACCEPT_DAILY_TASK") {
                Com::Message::C_ACCEPT_DAILY_TASK m;
                m.ParseFromString(bytes);
                out.emplace_back(m.taskid(), m.param());
            }
        return out;
    }
    RoleInfo role;
    Pad_ElfPredictData* data = nullptr;
    engine::Ref<engine::GameObject> page;
    engine::Ref<AskTrust> ask;
};

TEST_F(AskTrustPage, AreaAtTheBorders) {
    const std::pair<float, int> cases[] = {{-70, 2}, {73, 2}, {0, 2},     {-185, 1}, {189, 1}, {-71, 1},
                                           {74, 1},  {-186, 0}, {190, 0}, {-312, 0}, {312, 0}, {-400, 0}};
    for (const auto& [x, area] : cases) {
        At(x);
        EXPECT_EQ(ask->GetArea(), area) << x;
    }
}

TEST_F(AskTrustPage, StakeGoesWithTheNextTask) {
    const struct {
        float x;
        int trust, last, level;
        bool ext109;
        std::pair<int32_t, int32_t> accept;
        int left;
    } cases[] = {
        {-250, 100, 501, 10, true, {502, 30}, 70},     // bad area: 30 %, the chain's next task
        {-100, 100, 501, 10, true, {502, 60}, 40},     // good area
        {0, 100, 501, 10, true, {502, 33}, 67},        // a share of 0.333 truncates
        {0, 100, 0, 55, true, {700, 33}, 67},          // the day's first task for level 55
        {0, 100, 0, 10, true, {100200, 33}, 67},       // none fits level 10
        {-100, 20, 501, 10, true, {502, 60}, 0},       // a stake above the trust: 0 left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.last << " " << c.level << " " << c.ext109);
        sent.clear();
        config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                                              c.ext109 ? "KEY,VALUE\n109,\"9999,700\"\n" : "KEY,VALUE\n");
        RoleLevel(c.level);
        data->SetTrustValue(c.trust);
        data->SetLastSubmitTask(c.last);
        ask->StartAsk();
        At(c.x);
        ask->EndAsk();
        EXPECT_EQ(Accepts(), (std::vector<std::pair<int32_t, int32_t>>{c.accept}));
        EXPECT_EQ(data->TrustValue(), c.left);
        EXPECT_EQ(ask->_state, AskTrust::State::End);
    }
    // Without ext 109 or the stake base the ask stops there: logged, nothing asked, no trust spent.
    for (const char* missing : {"ext109", "elfpercentbase"}) {
        SCOPED_TRACE(missing);
        sent.clear();
        const bool ext = std::string(missing) == "ext109";
        config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                                              ext ? "KEY,VALUE\n" : "KEY,VALUE\n109,\"9999,700\"\n");
        if (!ext) config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nelfpercent,\"30,60,100\"\n");
        RoleLevel(10);
        data->SetTrustValue(100);
        data->SetLastSubmitTask(0);
        ask->StartAsk();
        At(0);
        ask->EndAsk();
        EXPECT_TRUE(Accepts().empty());
        EXPECT_EQ(data->TrustValue(), 100);
        EXPECT_EQ(ask->_state, AskTrust::State::End);
        EXPECT_TRUE(Logged(ext ? "ext 109" : "\"elfpercentbase\" is missing"));
    }
    config_tables_test::Store<T_base_general>("generalContainer",
                                              "KEY,VALUE\nelfpercentbase,100\nelfpercent,\"30,60,33.3\"\n");
    // At the chain end nothing is sent (the stake still counts); the button does nothing in End.
    sent.clear();
    data->SetTrustValue(100);
    data->SetLastSubmitTask(502);
    ask->StartAsk();
    ask->EndAsk();
    ask->OnClickFunBtn();
    EXPECT_TRUE(Accepts().empty());
    EXPECT_EQ(data->TrustValue(), 70);
}

}  // namespace
