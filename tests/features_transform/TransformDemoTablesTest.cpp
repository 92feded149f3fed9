// The demo transformation rows of assets/config, loaded from the package as the client loads
// them: the stand-in's transformations build with stars, advances, purchases and skills, every
// cost and attribute list reads as pairs, each active skill's upgrade has its condition row, and
// with the bag session's stacks the owned transformation can rise a star.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "TransformFixture.h"
#include "config/DownLoadFile.h"
#include "config/TextPieces.h"
#include "engine/Paths.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/TransformSession.h"

namespace transformtest {
namespace {

namespace fs = std::filesystem;

class TransformDemoTables : public TransformFixture {
protected:
    void SetUp() override {
        TransformFixture::SetUp();
        data_ = fs::temp_directory_path() / ("transform_demo_" + std::to_string(::getpid()));
        fs::create_directories(data_);
        engine::paths::SetDataFolder(data_);
        const char* bin = std::getenv("CORV_BINARY_DIR");
        engine::paths::SetPackageFolder(fs::path(bin ? bin : ".") / "package");
        manager_.SetFetcher(&fetcher_);
        manager_.LoadFromLocal();
        for (int i = 0; i < 200 && !manager_.isLoadComplate(); ++i) fetcher_.Update();
        ASSERT_TRUE(manager_.isLoadComplate());
    }
    void TearDown() override {
        TransformFixture::TearDown();
        std::error_code ec;
        fs::remove_all(data_, ec);
    }
    // Every entry two numbers (an empty text is no list).
    static bool Pairs(std::string_view text) {
        if (text.empty()) return true;
        bool ok = true;
        config::ForEachPiece(text, ';', [&ok](std::string_view e) {
            const auto parts = config::SplitKeep(e, ',');
            ok = ok && parts.size() == 2 && !parts[0].empty() && !parts[1].empty() &&
                 parts[0].find_first_not_of("-0123456789") == std::string::npos &&
                 parts[1].find_first_not_of("-0123456789") == std::string::npos;
        });
        return ok;
    }

    fs::path data_;
    config::ConfigFileFetcher fetcher_;
    LoadConfigManager manager_;
};

TEST_F(TransformDemoTables, TheStandInsTransformationsAreComplete) {
    for (const T_base_transform& row : LoadConfigManager::TransformContainer->list)
        EXPECT_TRUE(Pairs(row.COST_ITEM) && Pairs(row.GEN_PRO)) << row.TRANSFORM_ID << " star " << row.STAR_LEVEL;
    for (const T_base_transform_up& row : LoadConfigManager::TransformUpContainer->list)
        EXPECT_TRUE(Pairs(row.ITEM_EXP) && Pairs(row.GEN_PRO)) << "advance group " << row.GROUP_ID;
    EXPECT_GT(LoadConfigManager::GetCommonConstant("1421"), 0);
    EXPECT_GE(config::GeneralValues::GetIntValue("transform_talent_open_level"), 0);

    using peers::TransformSession;
    Data().InitData();
    for (int32_t id : {TransformSession::kOwned, TransformSession::kOther}) {
        Pad_TransformData::TransData& t = Trans(id);
        EXPECT_GE(t.GetMaxStar(), 1) << id;
        EXPECT_GE(t.GetMaxAdvanceLvl(), 1) << id;
        EXPECT_FALSE(t.TalentBuyData.empty()) << id;
        EXPECT_FALSE(t.GetTalentSkillData().empty()) << id;
        ASSERT_FALSE(t.GetZDSkillData().empty()) << id;
        EXPECT_NE(Data().GetSkillIdByTransformId(id), -1) << id;
        for (const T_base_transform_skill* row : t.GetZDSkillData()) {
            const T_base_transform_skill* next = Data().GetNextConfig(row);
            ASSERT_NE(next, nullptr) << row->SKILL_ID;
            EXPECT_NE(LoadConfigManager::ZdSkillContainer->dict.Get(next->SKILL_ID), nullptr) << next->SKILL_ID;
        }
    }

    // The role at login: the owned transformation's first star-up is in the bag.
    Trans(TransformSession::kOwned).SetStar(TransformSession::kOwnedStar);
    for (const auto& s : peers::BagSession::kStacks) bag[s.itemId] += s.num;
    EXPECT_TRUE(Data().CheckUpStar(&Trans(TransformSession::kOwned)));
    EXPECT_FALSE(Data().CheckCanAct(&Trans(TransformSession::kOther))) << "activation wants more than the bag holds";
}

}  // namespace
}  // namespace transformtest
