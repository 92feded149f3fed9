// The numbered properties that belong to feature data objects: each home's installer routes its
// keys into its data object, with the entry's value, text and login flag.
#include <functional>
#include <string>
#include <vector>

#include "RoleFixture.h"
#include "core/data/GameDataManager.h"
#include "features/activity/ActivityLinks.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/Pad_DailyChargeData.h"
#include "features/artifact/ArtifactLinks.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/equip/EquipLinks.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/fish/FishLinks.h"
#include "features/fish/Pad_FishData.h"
#include "features/glove/GloveLinks.h"
#include "features/glove/Pad_GloveData.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildLinks.h"
#include "features/haoli/HaoliLinks.h"
#include "features/haoli/Pad_FirstChargeData.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/holysuit/HolySuitLinks.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/PvpLinks.h"
#include "features/tail/Pad_TailData.h"
#include "features/tail/TailLinks.h"
#include "features/card/Pad_CardData.h"
#include "features/card/CardLinks.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "features/tutorial/TutorialLinks.h"
#include "features/wing/Pad_WingData.h"
#include "features/wing/WingLinks.h"
#include "protocol/proto/role.pb.h"
#include "ui/PadDataManager.h"

namespace {

using roletest::RoleFixture;

// Throws when no object is registered under the field, so the table's lambdas can dereference the
// result without a null check. GoogleTest turns the exception into a test failure whose text names
// the field.
template <class T>
T& Data(const char* field) {
    T* d = PadDataManager::Get<T>(field);
    if (!d) throw std::runtime_error(std::string("no data object ") + field);
    return *d;
}

// Each test starts from disposed managers with the feature installers run again, then feeds the
// role single-entry messages through Send and reads the result from the data objects.
class FeatureKeys : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // Both managers are disposed before the installers run. In the other order the disposal
        // could take away what the installers had just set up.
        PadDataManager::DisposAll();
        GameDataManager::Dispos();
        // The braced list deduces one element type, so an installer added here must have the same
        // function signature as the rest.
        for (auto install : {InstallTailLinks, InstallGloveLinks, InstallWingLinks, InstallCardLinks, InstallPvpLinks,
                             InstallGuildLinks, InstallEquipLinks, InstallActivityLinks, InstallHaoliLinks,
                             InstallHolySuitLinks, InstallArtifactLinks, InstallTutorialLinks, InstallFishLinks})
            install();
    }
    // Builds a message with exactly one entry and hands it to the role directly, without
    // serializing it. Value and text are both set each time; a case fills the one its key uses and
    // leaves the other at 0 or empty. A login of 1 marks the entry as part of the login, 0 as a
    // later update.
    void Send(int32_t login, int32_t key, int32_t value, const std::string& text) {
        Com::Message::S_SYN_PROPERTY_NEW m;
        m.set_login(login);
        auto* e = m.add_propertylist();
        e->set_key(key);
        e->set_value(value);
        e->set_strvalue(text);
        role.UpdateSynPropertyNew(m);
    }
};

// The rows share one role and one set of data objects with no reset between them, so each check
// has to look at state that its own key writes. Keys 243 and 244, for instance, are told apart by
// two counters on the same object.
TEST_F(FeatureKeys, EachKeyReachesItsDataObject) {
    struct Case {
        int32_t key, value;
        const char* text;
        // Runs after the send, so the data object is looked up at that moment and not while the
        // table is built. The guild rows test the clanData pointer first, which makes an absent
        // object a failed row and not a null dereference.
        std::function<bool()> landed;
    };
    // Several texts pin down the parsing. For key 56, "7,2;8" gives only {7: 2}, because the group
    // "8" has no second number, and "1,2;x" for key 224 likewise keeps just {1: 2}. Lists without
    // explicit keys count from 1: "3,4" for key 44 becomes {1: 3, 2: 4}, and "1,2;3" for key 49
    // puts {3} under 2.
    const Case cases[] = {
        {32, 70, "", [] { return Data<Pad_CardData>("CardData").CurExp == 70; }},
        {33, 0, "4,5", [] { return Data<Pad_CardData>("CardData").TypeExp[1] == 5; }},
        {56, 0, "7,2;8", [] { return Data<Pad_CardData>("CardData")._cardLvl == std::map<int32_t, int32_t>{{7, 2}}; }},
        {37, 0, "11,1;12,2", [] { return Data<Pad_TailData>("TailData").NewSkills.size() == 2; }},
        {40, 6, "", [] { return Data<Pad_TailData>("TailData").EnchantLevel == 6; }},
        {41, 9, "", [] { return Data<Pad_TailData>("TailData").CurEnchantPoint == 9; }},
        {42, 0, "1,2,3,4,5", [] { return Data<Pad_TailData>("TailData").FiveProPoint[4] == 5; }},
        {44, 0, "3,4", [] { return Data<Pad_GloveData>("GloveData")._gloveLevel == std::map<int32_t, int32_t>{{1, 3}, {2, 4}}; }},
        {49, 0, "1,2;3", [] { return Data<Pad_GloveData>("GloveData")._runeData.at(2) == std::vector<int32_t>{3}; }},
        {50, 1203, "", [] { return Data<Pad_GloveData>("GloveData").CurEquipID == 1203; }},
        {52, 0, "9", [] { return Data<Pad_GloveData>("GloveData")._suitLvl.at(1) == 9; }},
        {58, 12, "", [] { return Data<Pad_WingData>("WingData").CurWingLevel == 12; }},
        {60, 0, "5,6", [] { return Data<Pad_WingData>("WingData").GetBallBless(2) == 6; }},
        {207, 3, "", [] { return GameDataManager::clanData && GameDataManager::clanData->qiuZhuTimes == 3; }},
        {212, 4, "", [] { return GameDataManager::clanData && GameDataManager::clanData->GuildShopJieBiaoRefrshCount == 4; }},
        {209, 2, "", [] { return PvpData::Instance().PvpRefreshCnt == 2; }},
        {222, 1500, "", [] { return PvpData::Instance().GetPvpPoint(3) == 1500; }},
        {224, 0, "1,2;x", [] { return PvpData::Instance()._pvpBuyNum == std::map<int32_t, int32_t>{{1, 2}}; }},
        {228, 800, "", [] { return PvpData::Instance().TotalPvpPoint == 800; }},
        {216, 5, "", [] { return Data<Pad_BuildEquipData>("BuildEquip").SuccinctProNum == 5; }},
        {233, 3, "", [] { return Pad_DailyChargeData::Instance().PayDays == 3; }},
        {234, 0, "1,0,1", [] { return Pad_DailyChargeData::Instance()._receiveList.size() == 3; }},
        {236, 20, "", [] { return Data<Pad_HaoliData>("HaoliData").LastChargeDay == 20; }},
        {238, 0, "1,6;2,9", [] { return Data<Pad_HaoliData>("HaoliData")._chargeNumByDay.At(2) == 9; }},
        {240, 0, "1,10", [] { return Data<Pad_ShengZhuangData>("_ShengZhuangData").ShengHunNum.at(1) == 10; }},
        {242, 33, "", [] { return Data<Pad_ShengZhuangData>("_ShengZhuangData").ShengYuanNum == 33; }},
        {243, 2, "", [] { return Pad_ShenQiData::Current()->BuyJFCnt == 2; }},
        {244, 7, "", [] { return Pad_ShenQiData::Current()->BuyJLCnt == 7; }},
        {245, 0, "501,502", [] { return Data<Pad_ElfPredictData>("ElfPredictData").SucTask.size() == 2; }},
        {405, 40, "", [] { return Data<Pad_FishData>("_fishData").FishLimitCount == 40; }},
        {406, 1234, "", [] { return Data<BackStageAppData>("BackStageAppData").rankScore == 1234; }},
        {409, 2, "", [] { return Data<Pad_FirstChargeData>("_firstchargeData").firstChargeReceiveState == 2; }},
    };
    for (const Case& c : cases) {
        Send(0, c.key, c.value, c.text);
        // A false result is recorded and the loop goes on to the next key, while an exception from
        // Data ends the test at that row.
        EXPECT_TRUE(c.landed()) << "numbered property " << c.key;
    }
}

TEST_F(FeatureKeys, LoginEntriesUpdateSilently) {
    auto& card = Data<Pad_CardData>("CardData");
    // The login values still have to be stored although no tip appears: the 100 sent for key 55 is
    // the base from which the later gain is measured.
    Send(1, 34, 5, "");
    Send(1, 55, 100, "");
    EXPECT_TRUE(calls.empty()) << "the login's entries show no tips";
    EXPECT_EQ(card.PlayerLvl, 5);
    Send(0, 34, 6, "");
    Send(0, 55, 130, "");
    // The level tip carries the new level, 6, and the experience tip the gain, 130 - 100 = 30. If
    // the login entry had been dropped, the second tip would not read 30.
    EXPECT_EQ(calls, (std::vector<std::string>{"pop card.lvluptip:6", "pop card.getcardexp:30"}));
    EXPECT_EQ(card.CardExp, 130);
}

}  // namespace
