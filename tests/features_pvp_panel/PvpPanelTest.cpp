// The PvP panel opened from its packaged template: every bound path of the panel, the arena page,
// its cards, the pet choice, the log and ranking pages and the new-best page; the open requests,
// the toggles and the way back; the challenge counts, the refresh cool-down, the log rows and the
// ranking list's paging.
#include <gtest/gtest.h>

#include "../ui/RecordPointSpy.h"
#include "../ui/ShowPlayerInfoLink.h"

#include "common/GameEvents.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "../ui_tips/CellFrames.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_arena_pt.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_cross_single.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_vip_privilege.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/arena/DefensePet.h"
#include "features/arena/HornNotice.h"
#include "features/arena/TransformSet.h"
#include "features/transform/panel/pvpTransformItem.h"
#include "uikit/UICamera.h"
#include "uikit/UIRoot.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "features/crossserver/CrossServerBoss.h"
#include "features/crossserver/CrossSingle.h"
#include "features/login/HeadControl.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/ChoosePet.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/Pad_Pvp.h"
#include "features/pvp/panel/PVP_1V1.h"
#include "features/pvp/panel/PVP_3V3.h"
#include "features/pvp/panel/PVP_3V3_TRANS.h"
#include "features/pvp/panel/PvpMultiplayer.h"
#include "features/pvp/panel/PvoRankLog.h"
#include "features/pvp/panel/PvpGuild.h"
#include "features/pvp/panel/PvpHistroyPage.h"
#include "features/pvp/panel/PvpLog.h"
#include "features/pvp/panel/PvpLogInfo.h"
#include "features/pvp/panel/PvpPlayerInfo.h"
#include "features/pvp/panel/PvpRank.h"
#include "features/pvp/panel/PvpScore.h"
#include "features/pvp/panel/PvpScoreLog.h"
#include "features/pvp/panel/SinglePvpPage.h"
#include "features/warband/WarApplyPanel.h"
#include "features/warband/WarbandPanle.h"
#include "features/role/RoleInfo.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/corps_battle.pb.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "ui/widgets/RichText.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITweener.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWrapContent.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// The server time in seconds that SetUp installs. Cool-down deadlines and log ages are offsets
// from it, so expected values such as six seconds left stay the same on every run.
constexpr int32_t kNow = 1767225600;

// Fixture for the panel's tests. SetUp fills the process-wide tables, role, clock and text source,
// and hooks the outgoing messages into sent. A test then sets its arena state with Arena, opens
// the real panel with Open, drives it by events or direct handler calls, and reads labels and
// recorded requests back.
class PvpPanelTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Tables and pad data are static and outlive a test, so leftovers are dropped before this
        // fixture stores its own rows.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Texts carry their key, and a placeholder where the game formats one.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            static const std::set<std::string_view> kFormatted{"openday",       "opentime",    "PvpMultipItemOpenTime",
                                                               "pvpguildcount", "pvpguildwin", "pvpguildmainguild",
                                                               "pvpguildmain"};
            // Traced: group "Pvp" with key "IndexName" gives "Pvp.IndexName%s", which shows as
            // "Pvp.IndexName2" once formatted with 2. The key "pvpguildcount" ends in "{0}" and
            // shows as "Pvp.pvpguildcount12" for 12. Any key outside these lists comes back as
            // plain group and key.
            const std::string holder = k == "IndexName" ? "%s" : kFormatted.count(k) ? "{0}" : "";
            return std::string(g) + "." + std::string(k) + holder;
        });
        role.level = 30;
        role.viplvl = 2;
        role.cid = 77;
        role.name = "me";
        // The game reads the player through this static pointer, which here points into the
        // fixture. Tests can change role at any time, and TearDown has to clear the pointer before
        // the fixture is destroyed.
        PlayerManager::characterInfo = &role;
        // The clock takes milliseconds. The widening to 64 bits must come before the
        // multiplication, because kNow * 1000 does not fit in 32 bits.
        TimerManager::Main().SetServerTime(int64_t(kNow) * 1000);
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Each outgoing message is recorded by its type name and its serialized bytes, so a test
        // can check the order first and parse the content later. The lambda holds this, so it must
        // not outlive the fixture.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.emplace_back(m.GetDescriptor()->name(), m.SerializeAsString());
        };
        // The 5 stored here is the free challenge count that the expected texts rest on: three
        // used shows as 2/5.
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1419,5,\n1422,20,\n");
        // Only VIP level 2 has a row, with 8 purchasable challenges. Tests that set level 9 rely
        // on finding no row.
        Store<T_base_vip_privilege>("VipPrivilegeContainer", "VIP_LEVEL,ARENA_NUM,GUILD_DONATE_NUM\n2,8,0\n");
        // The refresh deadline lives in the settings, not in the panel. One left from another test
        // would open the page with a grey refresh button.
        engine::Settings::DeleteKey(SinglePvpPage::kRefreshKey);
        // Reward texts become items of their id and count (kind, id, count).
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool) -> BagItemPtr {
            // A reward text with fewer than three parts yields no item instead of reading past the
            // end of the vector.
            if (f.size() < 3) return nullptr;
            // The parts "1", "1001", "3" become item 1001 with Num 3. The first part is not used
            // here.
            BagItemPtr item = BagItem::Create(1, std::stoi(f[1]));
            item->Num = std::stoi(f[2]);
            return item;
        };
    }
    // Undoes SetUp in the singletons, since they survive the test. The send hook, the role pointer
    // and the pvp state would otherwise reach into the next test, the first two through a
    // destroyed fixture.
    void TearDown() override {
        PvpData& pvp = PvpData::Instance();
        pvp.PlayerAllPvpData.reset();
        pvp.PvpLogs.reset();
        pvp.PlayerPvpRank.reset();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        UIUtilityHost::GetBagItem = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    // The arena state of the stand-in: opponents 110, 105, 100 and the own record at 120.
    static void Arena(int used, int bought) {
        // Writes the state straight into PvpData and tells no page about it. An open panel shows
        // the change only after a refresh event or a new show.
        PvpData& pvp = PvpData::Instance();
        // emplace discards the previous state, so a second call within one test starts with an
        // empty opponent list instead of adding three more.
        pvp.PlayerAllPvpData.emplace();
        pvp.PlayerAllPvpData->SelfIdx = 120;
        // The order given here is the order of the cards: card 0 is rank 110, card 1 is 105, card
        // 2 is 100.
        for (int idx : {110, 105, 100}) {
            PlayerArena a;
            a.ArenaRankIdx = idx;
            // The padding is deliberate input: the cards are expected to show "p110" without the
            // blanks.
            a.Name = "  p" + std::to_string(idx) + " ";
            a.Level = 30;
            a.CombatPower = 1000;
            // A different pet power for each opponent makes the sums on the cards distinct: 1000 +
            // 110 = 1110 for the first, 1105 and 1100 for the others.
            a.PetCombatPower = idx;
            pvp.PlayerAllPvpData->ArenaList.push_back(a);
        }
        PlayerArenaInfo info;
        info.ArenaCnt = used;
        info.BuyArenaCnt = bought;
        pvp.PlayerAllPvpData->PlayerArenaInfo = info;
    }
    // Copies the built Pad_Pvp template into the test's package directory, shows the panel and
    // returns its component. The pointer does not own the panel. On failure it returns null after
    // recording the reason, so callers assert on it before using it. EXPECT is used because ASSERT
    // cannot return from a function with a result.
    Pad_Pvp* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // Overwriting is needed because a test may call Open several times, and copy_file reports
        // an error when the target already exists.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Pvp.json",
                                   packageDir() / "UIPrefabs" / "Pad_Pvp.json",
                                   std::filesystem::copy_options::overwrite_existing);
        ui->ShowPad_Pvp(true);
        // The panel is looked up only after two frames, which gives the show request time to build
        // it.
        rt.Frames(2);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Pvp");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Pvp>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Sends an event that carries no meaningful value, with 0 as payload. The message is taken
    // from Allocate and handed back with Release after sending, and the tests read the outcome
    // directly after the call.
    static void Post(uint16_t id) {
        auto* m = MsgOneParam<int>::Allocate(id, 0);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int>::Release(m);
    }
    // As Post, but with a chosen payload, such as the index of the toggle to select.
    static void PostInt(uint16_t id, int v) {
        auto* m = MsgOneParam<int>::Allocate(id, v);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int>::Release(m);
    }
    // A button counts as grey when its color state is Disabled, which is how the tests see a
    // running cool-down.
    static bool Grey(const Ref<UIButton>& b) { return b->state() == UIButtonColor::State::Disabled; }
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    template <class C>
    static std::string PathOf(const Ref<C>& c, const Ref<engine::GameObject>& root) {
        if (!c) return "<unset>";
        std::string path;
        // Climbs from the component to the root and puts each parent's name in front, leaving the
        // root itself out. The refresh button gives "RefreshBtn", then "NormalPanel/RefreshBtn",
        // and ends as "Pages/SinglePvp/NormalPanel/RefreshBtn". An object outside the root yields
        // a path up to the top of its own tree, which matches no expected path.
        for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // The message names in sending order, for tests that care which requests went out and not what
    // they carried.
    std::vector<std::string> SentNames() const {
        std::vector<std::string> out;
        for (const auto& [n, bytes] : sent) out.push_back(n);
        return out;
    }

    RoleInfo role;
    // Pairs of message type name and serialized bytes, oldest first. Opening the panel adds
    // entries too, so tests clear the vector before the action they measure, or look at its last
    // entry.
    std::vector<std::pair<std::string, std::string>> sent;
    testsupport::ShowPlayerInfoLink showInfoLink;
};

// Compares bound fields with their place in the template. A field that is set but points to a
// like-named object in another page still fails, because the whole path is compared.
TEST_F(PvpPanelTest, TemplateBindsThePanelTheArenaPagesAndThePetChoice) {
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    const auto& rows = Pad_Pvp::TogRows();
    // Toggles and LeftReds run parallel to TogRows: the same index means the same page in all
    // three, so the sizes must match before the loop indexes them.
    ASSERT_EQ(pad->Toggles.size(), rows.size());
    ASSERT_EQ(pad->LeftReds.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(pad->Toggles[i] && pad->LeftReds[i]) << i;
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), rows[i].name);
        EXPECT_EQ(pad->Toggles[i]->group, Pad_Pvp::kLeftGroup);
        Ref<engine::Transform> t = pad->Toggles[i]->transform();
        // The first two children of a toggle are its two looks, and each has its label as first
        // child. Both must carry the same text, or the caption would change on selection.
        for (int look = 0; look < 2; ++look)
            EXPECT_EQ(t->GetChild(look)->GetChild(0)->gameObject()->GetComponent<UILabel>()->text(),
                      std::string("Pvp.") + rows[i].labelKey);
    }
    ASSERT_TRUE(pad->SinglePvp && pad->HistoryPage);
    SinglePvpPage& s = *pad->SinglePvp;
    ASSERT_TRUE(s.ChosePetPanel && s.LogPanel && s.RankPanel);
    PvpLog& log = *s.LogPanel;
    PvpRank& rank = *s.RankPanel;
    PvpHistroyPage& h = *pad->HistoryPage;
    const std::string NP = "Pages/SinglePvp/NormalPanel", LP = "Pages/SinglePvp/LogPanel",
                      RP = "Pages/SinglePvp/RankPanel";
    // Each entry pairs the path a field was bound to with the path it should have. The field name
    // is printed on a mismatch, and "<unset>" marks a component that was not bound at all.
    const struct {
        const char* field;
        std::string got, want;
    } paths[] = {
        {"CloseButton", PathOf(pad->CloseButton, root), "BtnClose"},
        {"PageTransform", PathOf(pad->PageTransform, root), "Pages"},
        {"BuyPvpNumGo", PathOf(pad->BuyPvpNumGo, root), "BuyPvpNum"},
        {"BoxRewardPanelGo", PathOf(pad->BoxRewardPanelGo, root), "BoxRewardPanel"},
        {"PlayerNameLab", PathOf(s.PlayerNameLab, root), NP + "/PlayerName"},
        {"Timer", PathOf(s.Timer, root), NP + "/Timer"},
        {"HeadIcon", PathOf(s.HeadIcon, root), NP + "/Head"},
        {"RankLab", PathOf(s.RankLab, root), NP + "/Rank"},
        {"CombptLab", PathOf(s.CombptLab, root), NP + "/Combpt"},
        {"ChallengeLeftCntTip", PathOf(s.ChallengeLeftCntTip, root), NP + "/LeftCntTip"},
        {"ChallengeLeftCntLab", PathOf(s.ChallengeLeftCntLab, root), NP + "/LeftCnt"},
        {"RefreshBtn", PathOf(s.RefreshBtn, root), NP + "/RefreshBtn"},
        {"AddChallengeCntBtn", PathOf(s.AddChallengeCntBtn, root), NP + "/AddBtn"},
        {"OpenDefenseBtn", PathOf(s.OpenDefenseBtn, root), NP + "/DefenseBtn"},
        {"DefenseRed", PathOf(s.DefenseRed->transform(), root), NP + "/DefenseBtn/Red"},
        {"OpenLogBtn", PathOf(s.OpenLogBtn, root), NP + "/LogBtn"},
        {"OpenRankBtn", PathOf(s.OpenRankBtn, root), NP + "/RankBtn"},
        {"RankRed", PathOf(s.RankRed->transform(), root), NP + "/RankBtn/Red"},
        {"OpenShopBtn", PathOf(s.OpenShopBtn, root), NP + "/ShopBtn"},
        {"OpenAwdBtn", PathOf(s.OpenAwdBtn, root), NP + "/AwdBtn"},
        {"OpenHelpBtn", PathOf(s.OpenHelpBtn, root), NP + "/HelpBtn"},
        {"PvpPlayerParent", PathOf(s.PvpPlayerParent, root), NP + "/Players"},
        {"ChosePetPanel", PathOf(s.ChosePetPanel, root), "Pages/SinglePvp/ChoosePet"},
        {"log Parent", PathOf(log.Parent, root), LP + "/Scroll/Grid"},
        {"log ScrollView", PathOf(log.ScrollView, root), LP + "/Scroll"},
        {"log DetailPanel", PathOf(log.DetailPanel->transform(), root), LP + "/DetailPanel"},
        {"log LogInfoTemp", PathOf(log.LogInfoTemp->transform(), root), LP + "/LogInfoTemp"},
        {"rank Parent", PathOf(rank.Parent, root), RP + "/RightPanel/Wrap"},
        {"rank WrapContent", PathOf(rank.WrapContent, root), RP + "/RightPanel/Wrap"},
        {"rank ScrollView", PathOf(rank.ScrollView, root), RP + "/RightPanel"},
        {"rank PlayerMode", PathOf(rank.PlayerMode, root), RP + "/Model/PlayerMode"},
        {"rank RankRichText", PathOf(rank.RankRichText, root), RP + "/RankRich"},
        {"rank LoadDataLab", PathOf(rank.LoadDataLab, root), RP + "/LoadData"},
        {"history CurRankValue", PathOf(h.CurRankValue, root), "HistoryPage/CurRankValue"},
        {"history SureBtnLab", PathOf(h.SureBtnLab, root), "HistoryPage/SureBtn/Label"},
    };
    for (const auto& p : paths) EXPECT_EQ(p.got, p.want) << p.field;
    // The cards, every field of each, and their pet choice.
    ASSERT_EQ(s._playerInfo.size(), 3u);
    for (const Ref<PvpPlayerInfo>& c : s._playerInfo) {
        EXPECT_TRUE(c->CarrSp && c->HeadIcon && c->LevelLab && c->NameLab && c->RankLab && c->CombptLab &&
                    c->ChallengeBtn);
        // The three cards share the page's one pet choice panel, and each holds a link back to the
        // page. Comparing raw pointers proves it is the same instance and not a copy.
        EXPECT_EQ(c->ChosePetPanel.get(), s.ChosePetPanel.get());
        EXPECT_EQ(c->FatherRoot.get(), &s);
    }
    EXPECT_EQ(s.Father.get(), pad);
    // The pet choice and the ranking list set up on their first show.
    s.ChosePetPanel->ShowPage(true);
    rank.ShowPage(true);
    // The pet choice bound as its own template binds, under the arena page.
    ChoosePet& pets = *s.ChosePetPanel;
    EXPECT_TRUE(pets.TitleLab && pets.SelfHeadIcon && pets.OtherHeadIcon && pets.StarWarBtn && pets.OwnPetTemp);
    EXPECT_EQ(pets._selfPetItems.size(), 3u);
    EXPECT_EQ(pets._otherPetItems.size(), 3u);
    EXPECT_EQ(PathOf(pets.StarWarBtn, root), "Pages/SinglePvp/ChoosePet/StarWarBtn");
    // Log detail pairs and pet slots, rank rows with their page.
    for (const auto* v : {&log.DetailNameLabs, &log.DetailCompt, &log.LevelLabs, &log.StateLabs})
        EXPECT_EQ(v->size(), 2u);
    // Three slots per side match the three pets a fight can show, and the detail test below fills
    // and empties these same slots.
    EXPECT_EQ(log.SelfPetsItems.size(), 3u);
    EXPECT_EQ(log.OtherPetLevels.size(), 3u);
    EXPECT_TRUE(log.SlefGrid && log.OtherGrid && log.CloseDetailBtn && log.DetailGreyBtn && log.Grid);
    // Ten row objects are enough for longer lists because the wrap content reuses them; the paging
    // test shows 20 entries through them.
    EXPECT_EQ(rank._rankinfos.size(), 10u);
    for (const Ref<PvoRankLog>& r : rank._rankinfos) EXPECT_EQ(r->Father.get(), &rank);
    EXPECT_EQ(rank.Father.get(), pad);
    EXPECT_EQ(rank.FixedLabs.size(), 5u);
    EXPECT_TRUE(rank.RightPanel && rank.CachePanel && rank.Model && rank.CloseBtn && rank.GreyBtn);
    // The award page: both tabs, the row and group templates and the own-band cells.
    ASSERT_TRUE(s.ScorePanel);
    // The page holds the award panel by a base type, so the cast also proves that the template put
    // the right class on the object.
    auto* score = dynamic_cast<PvpScore*>(s.ScorePanel.get());
    ASSERT_NE(score, nullptr);
    const std::string SC = "Pages/SinglePvp/ScorePanel";
    EXPECT_EQ(PathOf(score->ScoreLogParent, root), SC + "/ScoreObj/Scroll/Rows");
    EXPECT_EQ(PathOf(score->AwdGrid, root), SC + "/RankObj/Groups");
    EXPECT_EQ(PathOf(score->LogPrefab, root), SC + "/LogPrefab");
    EXPECT_EQ(PathOf(score->AwdPrefab->transform(), root), SC + "/AwdPrefab");
    ASSERT_EQ(score->Togs.size(), 2u);
    // Four cells are the room for the rewards of the own rank band. The award test uses three of
    // them and expects the fourth to hide.
    EXPECT_EQ(score->SelfRangeBagItems.size(), 4u);
    EXPECT_EQ(score->SelfRangeBagItemsNumLab.size(), 4u);
    EXPECT_TRUE(score->LogPrefab->Father && score->LogPrefab->Gird && score->LogPrefab->GetBtn &&
                score->LogPrefab->GetState);
    EXPECT_TRUE(score->CurRankValue && score->HistoryValue && score->SelfScore && score->TitleLab);
}

TEST_F(PvpPanelTest, OpeningAsksTheShopsStartsOnTheArenaAndTheWayBackFollowsTheToggle) {
    Arena(3, 0);
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The shop info request and the two exchange log requests make at least three messages. The
    // check also guards the index 0 used next.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(SentNames()[0], "C_GET_ARENAANDPVP_SHOP_INFO");
    std::vector<int> logTypes;
    for (const auto& [n, bytes] : sent)
        if (n == "C_SHOP_GET_EXCHANGE_LOG") {
            Com::Message::C_SHOP_GET_EXCHANGE_LOG m;
            ASSERT_TRUE(m.ParseFromString(bytes));
            logTypes.push_back(m.type());
        }
    // The exact vector checks number and order at once: type 4 first, then type 7, and no third
    // log request.
    EXPECT_EQ(logTypes, (std::vector<int>{4, 7}));
    EXPECT_TRUE(pad->SinglePvp->IsShow());
    // The arena, toggle 0, has no suffix in its way back. Other toggles append their index, as
    // "openui_pvp_7" shows below.
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_pvp");
    // An index outside the eight changes nothing; toggle 7 selects the transformation mode.
    PostInt(PadPvpEvents::SetToggle, 9);
    EXPECT_EQ(pad->_curTogEnum, Pad_Pvp::PvpOpenEnum::SINGLEPVP);
    EXPECT_TRUE(pad->Toggles[0]->value());
    PostInt(PadPvpEvents::SetToggle, 7);
    EXPECT_EQ(pad->_curTogEnum, Pad_Pvp::PvpOpenEnum::PVP_3V3_TRANS);
    EXPECT_FALSE(pad->SinglePvp->IsShow());
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_pvp_7");
    // The stored way back must follow the toggle as well as the computed one, since both are read
    // separately.
    EXPECT_EQ(pad->needCallBackUrl, "openui_pvp_7");
    // Reopened, the panel starts on the arena again.
    pad->ShowPad(false);
    rt.Frames(1);
    ui->ShowPad_Pvp(true);
    rt.Frames(2);
    EXPECT_EQ(pad->_curTogEnum, Pad_Pvp::PvpOpenEnum::SINGLEPVP);
    EXPECT_TRUE(pad->SinglePvp->IsShow());
}

TEST_F(PvpPanelTest, CountsCardsAndTheBuyLimitFollowTheRecord) {
    // The left number is free plus bought minus used, held at zero: 5 + 0 - 3 = 2, 5 + 1 - 7 = -1
    // shown as 0, 5 + 2 - 5 = 2. The right number is the free count 5 while fewer than 5 are used,
    // and the VIP limit 8 from then on. The color goes with the left number, one for something
    // left and one for zero.
    const struct {
        int used, bought;
        const char* shown;
    } cases[] = {
        {3, 0, "[198F4E]2/5"},  // free challenges left: over the free count
        {5, 0, "[E74444]0/8"},  // used up: over the VIP level's purchasable count
        {7, 1, "[E74444]0/8"},  // more used than free and bought: never negative
        {5, 2, "[198F4E]2/8"},
    };
    Arena(3, 0);
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    SinglePvpPage& s = *pad->SinglePvp;
    EXPECT_EQ(Text(s.RankLab), "120");
    const char* names[] = {"p110", "p105", "p100"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(s._playerInfo[i]->NameLab), names[i]);
        EXPECT_EQ(Text(s._playerInfo[i]->CombptLab), std::to_string(1000 + (i == 0 ? 110 : i == 1 ? 105 : 100)));
        EXPECT_EQ(Text(s._playerInfo[i]->LevelLab), "LV.30");
    }
    for (const auto& c : cases) {
        // Arena only changes the data; the event in the next step makes the open page read it
        // again.
        Arena(c.used, c.bought);
        Post(PadPvpEvents::RefreshChallengeCnt);
        EXPECT_EQ(Text(s.ChallengeLeftCntLab), c.shown) << c.used << "/" << c.bought;
    }
    // No VIP row for the level: nothing to buy.
    role.viplvl = 9;
    EXPECT_EQ(s.GetMaxChallengeCnt(5), 0);
    EXPECT_EQ(s.GetMaxChallengeCnt(4), 5);
    // Out of challenges, a card's challenge opens no pet choice.
    Arena(5, 0);
    s._playerInfo[1]->OnClickChallenge();
    EXPECT_FALSE(s.ChosePetPanel->IsShow());
    Arena(3, 0);
    s._playerInfo[1]->OnClickChallenge();
    EXPECT_TRUE(s.ChosePetPanel->IsShow());
    ASSERT_TRUE(s.ChosePetPanel->Other);
    // Card 1 holds the opponent at rank 105, so the pet choice must have received that one and not
    // the first of the list.
    EXPECT_EQ(s.ChosePetPanel->Other->ArenaRankIdx, 105);
}

// The buy button: nothing to buy while free challenges remain; afterwards the dialog's confirm asks
// for n more, but only while the purchases of the record of the press stay below the VIP limit.
TEST_F(PvpPanelTest, BuyingChallengesWaitsForTheFreeOnesAndKeepsToTheVipLimit) {
    Arena(3, 0);
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    SinglePvpPage& s = *pad->SinglePvp;
    s.OnClickAddRefreshCnt();
    // The confirm action is set only when the dialog is prepared, so an empty one shows that the
    // press ended early.
    EXPECT_FALSE(s._buyData.ConfirmAc) << "free challenges left: no dialog";
    // Seven bought is still below the limit of 8, so the request goes out; eight is not. For VIP
    // level 9 the missing row makes the limit 0, and even zero purchases are not below it.
    const struct {
        int viplvl, bought;
        bool sends;
    } cases[] = {{2, 0, true}, {2, 7, true}, {2, 8, false}, {9, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "vip " << c.viplvl << " bought " << c.bought);
        role.viplvl = c.viplvl;
        Arena(5, c.bought);
        // Clears the dialog data of the previous case, whose confirm action would otherwise
        // satisfy the assertion after the press.
        s._buyData = ShowVipBuyData{};
        s.OnClickAddRefreshCnt();
        ASSERT_TRUE(s._buyData.ConfirmAc);
        EXPECT_EQ(s._buyData.Type, 0);
        EXPECT_EQ(s._buyData.nowTimes, c.bought);
        // In the case with 8 bought, a confirm that read the record anew would find 0 purchases
        // and send. Expecting silence there proves that the count was taken at the press.
        Arena(5, 0);  // a later record does not move the limit of the press
        sent.clear();
        // The argument is the number of challenges chosen in the dialog, which must reappear in
        // the request.
        s._buyData.ConfirmAc(2);
        if (c.sends) {
            ASSERT_EQ(SentNames(), std::vector<std::string>{"C_PLAYER_ARENA_INFO"});
            // Comparing the raw bytes also shows that no further field is set. 0x08 and 0x10 are
            // the protobuf tags of the integer fields 1 and 2, followed by their values 3 and 2.
            EXPECT_EQ(sent[0].second, std::string("\x08\x03\x10\x02", 4)) << "type 3, two challenges";
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

// A state without the own record still shows the own name and power (they come from the role) and the rank.
TEST_F(PvpPanelTest, TheOwnSideShowsWithoutTheOwnArenaRecord) {
    // The power has to be in the role before Open, because the page fills its own side when it is
    // shown.
    role.combpt = 4321;
    Arena(0, 0);
    // Only the own record goes; SelfIdx stays at 120 and is where the rank label takes its number
    // from.
    PvpData::Instance().PlayerAllPvpData->PlayerArenaInfo.reset();
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    SinglePvpPage& s = *pad->SinglePvp;
    EXPECT_EQ(Text(s.PlayerNameLab), "me");
    EXPECT_EQ(Text(s.CombptLab), "4321");
    EXPECT_EQ(Text(s.RankLab), "120");
}

TEST_F(PvpPanelTest, TheRefreshCoolDownComesBackFromItsStoredDeadline) {
    Arena(3, 0);
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    SinglePvpPage& s = *pad->SinglePvp;
    EXPECT_FALSE(Grey(s.RefreshBtn));
    s.OnClickRefresh();
    EXPECT_TRUE(Grey(s.RefreshBtn));
    // The click stores the end of the cool-down, ten seconds from now, as an absolute server time.
    // That is why it can be resumed after the page was closed.
    EXPECT_EQ(engine::Settings::GetInt(SinglePvpPage::kRefreshKey), kNow + 10);
    Com::Message::C_PLAYER_ARENA_INFO req;
    // The panel's opening requests come first in sent, so the refresh is the last entry. It uses
    // the same message as buying challenges, told apart by type 2 instead of 3.
    ASSERT_TRUE(req.ParseFromString(sent.back().second));
    EXPECT_EQ(req.type(), 2);
    // Reopened four seconds later: six seconds left.
    TimerManager::Main().SetServerTime(int64_t(kNow + 4) * 1000);
    s.ShowPage(true);
    // The remaining time is the stored deadline minus the current server time: (kNow + 10) - (kNow
    // + 4) = 6.
    EXPECT_EQ(s._cachtTm, 6);
    EXPECT_TRUE(Grey(s.RefreshBtn));
    // A deadline of this very second keeps the button grey until the next fixed step.
    engine::Settings::SetInt(SinglePvpPage::kRefreshKey, kNow + 4);
    s.ShowPage(true);
    // Zero seconds left still counts as running when the page shows. The button is released by the
    // page's own update step, so a show alone must not do it.
    EXPECT_EQ(s._cachtTm, 0);
    EXPECT_TRUE(Grey(s.RefreshBtn));
    rt.Frames(2);
    EXPECT_FALSE(Grey(s.RefreshBtn));
    // The countdown text is removed together with the grey state.
    EXPECT_EQ(Text(s.Timer), "");
}

// The log page loads nothing of its own: its load ends at once, runs the action once and binds
// its close buttons no second time.
TEST_F(PvpPanelTest, TheLogPagesLoadEndsAtOnceWithoutBindingAgain) {
    Arena(3, 0);
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    PvpLog& log = *pad->SinglePvp->LogPanel;
    ASSERT_TRUE(log.CloseBtn);
    // The number of handlers after opening is the reference. A load that bound again would raise
    // it, and each press would then close twice.
    const size_t bound = log.CloseBtn->onClick.size();
    // Puts the page back into the not yet loaded state, so that the first call takes the loading
    // path and the second the path of a loaded page.
    log.IsDone = false;
    int ran = 0;
    log.LoadResource([&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.IsDone);
    log.LoadResource([&ran] { ++ran; });
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(log.CloseBtn->onClick.size(), bound);
}

// A fight's pet slots in the log detail: each level label lies in its slot, so a slot the next
// fight leaves empty hides with the level it showed.
TEST_F(PvpPanelTest, ALogDetailsPetLevelHidesWithItsSlot) {
    Arena(3, 0);
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    PvpLog& log = *pad->SinglePvp->LogPanel;
    ASSERT_EQ(log.SelfPetsItems.size(), 3u);
    ASSERT_EQ(log.SelfPetLevels.size(), 3u);
    // The detail view is closed at this point, and activeInHierarchy is false under any inactive
    // parent. Activating the slot and its ancestors leaves the later hiding to SetPetItems alone.
    for (auto t = log.SelfPetsItems[0]->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
    // Builds pets that differ only in level, which makes the label texts 7, 8 and 9 tell which pet
    // landed in which slot.
    auto pets = [](std::initializer_list<int32_t> levels) {
        std::vector<PvpLog::PetPtr> out;
        for (int32_t level : levels) {
            auto pet = std::make_shared<PlayerPetInfo>(nullptr);
            pet->Level = level;
            out.push_back(pet);
        }
        return out;
    };
    const std::vector<PvpLog::PetPtr> three = pets({7, 8, 9}), one = pets({5});
    PvpLog::SetPetItems(log.SelfPetsItems, log.SelfPetLevels, log.SlefGrid, &three);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(log.SelfPetLevels[i]->gameObject()->activeInHierarchy()) << i;
        EXPECT_EQ(Text(log.SelfPetLevels[i]), std::to_string(7 + i));
    }
    // The second fight has one pet, so slot 0 is refilled with level 5 and slots 1 and 2 have to
    // be switched off.
    PvpLog::SetPetItems(log.SelfPetsItems, log.SelfPetLevels, log.SlefGrid, &one);
    EXPECT_EQ(Text(log.SelfPetLevels[0]), "5");
    for (size_t i = 1; i < 3; ++i) {
        // The slot is switched off itself, while its label vanishes as its child. A label placed
        // beside the slot would pass the first check and fail the second, still showing the old 8
        // or 9.
        EXPECT_FALSE(log.SelfPetsItems[i]->gameObject()->activeSelf()) << i;
        EXPECT_FALSE(log.SelfPetLevels[i]->gameObject()->activeInHierarchy()) << "the level left by the last fight, " << i;
    }
}

TEST_F(PvpPanelTest, LogRowsShowTheOwnSideAndTheSurplusRowsHide) {
    Arena(3, 0);
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    PvpLog& log = *pad->SinglePvp->LogPanel;
    // Produces n equal logs. AttackerID 5 differs from the player's cid 77, so the rows must treat
    // the player as the defender, while Type 1 records a win for the attacker.
    auto make = [](int n) {
        std::vector<PlayerArenaLog> logs(static_cast<size_t>(n));
        for (PlayerArenaLog& l : logs) {
            l.AttackerID = 5;  // somebody else attacked; the player defended
            l.AttackerName = "atk";
            l.AttackerLevel = 41;
            l.DefenderCareer = 2;
            l.DefenderSex = 1;
            l.Type = 1;
            // 90061 seconds are one day, one hour, one minute and one second (86400 + 3600 + 60 +
            // 1), so every unit of the age is filled.
            l.UpdateTime = kNow - 90061;
        }
        return logs;
    };
    PvpData::Instance().PvpLogs = make(30);
    // The event must both open the log page and fill it, since nothing has shown the page before.
    Post(PadPvpEvents::RefreshLog);
    ASSERT_TRUE(log.IsShow());
    ASSERT_EQ(log._logInfos.size(), 30u);
    PvpData::Instance().PvpLogs = make(12);
    log.RefreshLog();
    // Rows are kept for reuse: after 12 logs the 30 row objects still exist, and 18 of them are
    // merely inactive.
    ASSERT_EQ(log._logInfos.size(), 30u);
    int shown = 0;
    for (const Ref<PvpLogInfo>& r : log._logInfos) shown += r->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 12);
    // Defended, the attacker won: lost for the player, the own head, the attacker's name and level.
    PvpLogInfo& row = *log._logInfos[0];
    EXPECT_EQ(row.Bg->spriteName(), PvpConst::LOSE_BG);
    // The name holds the career 2 and the sex 1 of the defender, which is the player's own side in
    // this log.
    EXPECT_EQ(row.Icon->spriteName(), "head_2_1_c");
    EXPECT_EQ(Text(row.PlayerNameLab), "atk");
    EXPECT_EQ(Text(row.Level), "41");
    EXPECT_EQ(PvpLogInfo::LeftTimeText(kNow - 90061, kNow), UIUtility::FormatTotalDay(90061) + "common.TimeBefore");
    // Guards the comparison before it, which would also hold if the formatting returned an empty
    // text.
    EXPECT_NE(UIUtility::FormatTotalDay(90061), "");
    // An age of zero has no unit to print and falls back to a text of its own.
    EXPECT_EQ(PvpLogInfo::LeftTimeText(kNow, kNow), "common.LongTimeBefore");
    // Attacked and won: the player's side shows the win.
    PlayerArenaLog won = make(1)[0];
    // Making the player the attacker turns the sides round with the same Type: index 0 of the
    // detail labels is the player, index 1 the opponent.
    won.AttackerID = int32_t(role.cid);
    won.DefenderName = "def";
    log.ShwoDetail(won);
    EXPECT_EQ(Text(log.StateLabs[0]), "[FFFCAF]Pvp.WinTeam");
    EXPECT_EQ(Text(log.StateLabs[1]), "[6D6D6D]Pvp.LoseTeam");
    EXPECT_EQ(Text(log.DetailNameLabs[1]), "def");
}

TEST_F(PvpPanelTest, TheRankingListAsksForMoreOnlyNearTheEndOfTwentyRows) {
    Arena(3, 0);
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    PvpRank& rank = *pad->SinglePvp->RankPanel;
    PvpData& pvp = PvpData::Instance();
    pvp.PlayerPvpRank.emplace();
    pvp.PlayerPvpRank->Idx = 57;
    // The list is optional inside the rank state, so it needs its own emplace before rows can be
    // added.
    pvp.PlayerPvpRank->RankList.emplace();
    for (int i = 1; i <= 20; ++i) {
        PlayerArena a;
        a.Id = a.ArenaRankIdx = i;
        a.Name = "r" + std::to_string(i);
        // Cycles through four careers. Row 0 holds i = 1 and gets career 2, row 3 holds i = 4 and
        // gets career 1, which the sprite check repeats as 1 + (i + 1) % 4 with its zero-based
        // index.
        a.Carrer = 1 + i % 4;
        pvp.PlayerPvpRank->RankList->push_back(a);
    }
    // One page counts as loaded, so the next request has to ask for page 2.
    pvp.RankPage = 1;
    Post(PadPvpEvents::RefreshRank);
    ASSERT_TRUE(rank.IsShow());
    // Each digit of the own rank 57 becomes a symbol of its own in the rich text.
    EXPECT_EQ(rank.RankRichText->text(), "(w5)(w7)");
    // The list runs downward from index 0, so 20 entries end at -(20 - 1) = -19.
    EXPECT_EQ(rank.WrapContent->minIndex, -19);
    // Rows 1-3 show the sprites, row 4 on the number.
    EXPECT_TRUE(rank._rankinfos[0]->IndexSprite->gameObject()->activeSelf());
    EXPECT_EQ(rank._rankinfos[2]->IndexSprite->spriteName(), "3");
    EXPECT_EQ(Text(rank._rankinfos[3]->IndexLabel), "4");
    EXPECT_FALSE(rank._rankinfos[3]->IndexSprite->gameObject()->activeSelf());
    // Every row's career draws, each of the four.
    for (size_t i = 0; i < 4; ++i) {
        const auto& carr = rank._rankinfos[i]->CarrSprite;
        EXPECT_EQ(carr->spriteName(), "Carr_" + std::to_string(1 + (i + 1) % 4));
        // A sprite name alone proves little; this also requires the atlas to contain a sprite of
        // that name.
        EXPECT_TRUE(carr->GetAtlasSprite()) << carr->DumpDetails();
    }
    // With 20 rows loaded, index 14 is too early and 15, five before the end, is the first that
    // asks for more. The range is closed upward as well: 491 asks for nothing.
    const struct {
        int index;
        bool more;
    } drags[] = {{0, false}, {14, false}, {15, true}, {19, true}, {491, false}};
    for (const auto& d : drags) EXPECT_EQ(rank.IsCanMove(d.index), d.more) << d.index;
    sent.clear();
    rank.GetPvpInfo();
    ASSERT_EQ(sent.size(), 1u);
    Com::Message::C_PLAYER_ARENA_RANK req;
    ASSERT_TRUE(req.ParseFromString(sent[0].second));
    EXPECT_EQ(req.page(), 2);
    // After page 25, no more.
    rank._page = 25;
    sent.clear();
    rank.GetPvpInfo();
    EXPECT_TRUE(sent.empty());
}

TEST_F(PvpPanelTest, AwardsShowClaimableFirstAndTheRankTabTheBandOfTheOwnRank) {
    // Point awards in file order A (400), B (300), C (200); rank bands 1-10, 11-50 and eight more.
    std::string csv =
        "PT_ID,TYPE,NEED_ARENA_PT,NEED_ARENA_IDX_MIN,NEED_ARENA_IDX_MAX,REWARD_INFO\n"
        "1,1,400,0,0,\"1,1001,1\"\n2,1,300,0,0,\"1,1001,2\"\n3,1,200,0,0,\"1,1001,3\"\n"
        "11,2,0,1,10,\"1,1001,9\"\n12,2,0,11,50,\"1,1001,5;1,1002,6;1,1003,7\"\n";
    // Adds ids 13 to 20 with bands of fifty ranks each: i = 0 covers 51 to 100 and i = 7 covers
    // 401 to 450. Together with the two bands above that makes ten groups.
    for (int i = 0; i < 8; ++i) csv += fmt::format("{},2,0,{},{},\"1,1001,1\"\n", 13 + i, 51 + 50 * i, 100 + 50 * i);
    Store<T_base_arena_pt>("PvpArenaPtContainer", csv);
    Arena(3, 0);
    PvpData& pvp = PvpData::Instance();
    // Rank 12 lies in the band 11 to 50, near its start but outside the first band, so picking the
    // wrong neighbour would show.
    pvp.PlayerAllPvpData->SelfIdx = 12;
    // 250 points reach the award that needs 200 but not those that need 300 and 400, which leaves
    // one claimable row of three.
    pvp.PlayerAllPvpData->PlayerArenaInfo->ArenaPt = 250;
    // A stored best rank of 20 is worse than the current 12, so the tab is expected to show 12 for
    // both.
    pvp.PlayerAllPvpData->PlayerArenaInfo->ArenaMaxIdx = 20;
    // Called after the table, the points and the ranks are in place, since the awards checked
    // below depend on them.
    pvp.GetPvpScoreData();
    pvp.GetPvpRankData();
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* score = dynamic_cast<PvpScore*>(pad->SinglePvp->ScorePanel.get());
    ASSERT_NE(score, nullptr);
    // The first load raises the loading mark and takes it down again; a loaded page runs at once.
    std::vector<bool> childLogo;
    auto listener = GameCallBack<bool>([&childLogo](bool v) { childLogo.push_back(v); });
    // The listener writes to a local vector, so it has to be removed again before the test ends.
    GameEvents::AddGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
    pad->SinglePvp->OnClickOpenAwd();
    rt.Frames(1);
    ASSERT_TRUE(score->IsShow());
    int ran = 0;
    score->LoadResource([&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(childLogo, (std::vector<bool>{true, false}));
    score->LoadResource([&ran] { ++ran; });
    EXPECT_EQ(ran, 2);
    // Still two entries: the second load found the page ready and raised no loading mark.
    EXPECT_EQ(childLogo.size(), 2u);
    GameEvents::RemoveGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
    ASSERT_EQ(score->_logs.size(), 3u);
    std::vector<int> order;
    for (const Ref<PvpScoreLog>& row : score->_logs) order.push_back(row->Awd()->PtAwdData->PT_ID);
    // File order was 1, 2, 3. The claimable award moves to the front, and the unreached ones
    // follow with the lower requirement first, 300 before 400.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));  // C claimable, then B and A unreached
    EXPECT_TRUE(score->_logs[0]->GetBtn->gameObject()->activeSelf());
    EXPECT_FALSE(score->_logs[1]->GetBtn->gameObject()->activeSelf());
    EXPECT_EQ(Text(score->SelfScore), "Pvp.CurPvpPt:250");
    // Claiming the reachable one sends its type and id; an unreached one sends nothing.
    sent.clear();
    score->_logs[1]->OnClickGetAwd();
    EXPECT_TRUE(sent.empty());
    score->_logs[0]->OnClickGetAwd();
    ASSERT_EQ(sent.size(), 1u);
    Com::Message::C_PLAYER_ARENA_PTAWD claim;
    ASSERT_TRUE(claim.ParseFromString(sent[0].second));
    EXPECT_EQ(claim.type(), 1);
    EXPECT_EQ(claim.id(), 3);
    // The reply shows the row claimed.
    Com::Message::S_PLAYER_ARENA_PTAWD reply;
    reply.set_type(1);
    reply.set_id(3);
    // Hands the reply to PvpData as the network layer would. The row must change without a
    // reopening of the page.
    pvp.GetPvpPtAwdRes(reply);
    EXPECT_FALSE(score->_logs[0]->GetBtn->gameObject()->activeSelf());
    EXPECT_TRUE(score->_logs[0]->GetState->gameObject()->activeSelf());
    // The rank tab: ten groups, the own band 11-50 with three cells, the best rank no worse than now.
    score->Togs[1]->Set(true, true);
    // The switch must also bring up the tab's content object, not only mark the toggle.
    EXPECT_TRUE(score->RankObj->activeSelf());
    EXPECT_EQ(Text(score->CurRankValue), "12");
    EXPECT_EQ(Text(score->HistoryValue), "12");
    ASSERT_EQ(score->_childObj.size(), 10u);
    // Group numbers start at 1, so index 1 carries the number 2.
    EXPECT_EQ(Text(score->_indexLab[1]), "Pvp.IndexName2");
    int cells = 0;
    for (const Ref<GuiBagItem>& c : score->SelfRangeBagItems) cells += c->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(cells, 3);
    // The own band's reward "1,1001,5;1,1002,6;1,1003,7" fills three cells, and the third shows
    // its count 7 as "x7".
    EXPECT_EQ(Text(score->SelfRangeBagItemsNumLab[2]), "x7");
    // A smaller rank is the better one. Here the best rank 5 beats the current 8 and is shown as
    // given, unlike 20 against 12 above.
    score->SetRank(8, 5);
    EXPECT_EQ(Text(score->HistoryValue), "5");
}

TEST_F(PvpPanelTest, TheGuildPageShowsTheOpenStateTheOwnCardAndTheWinner) {
    Arena(3, 0);
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* guild = dynamic_cast<PvpGuild*>(pad->GuildPvp.get());
    ASSERT_NE(guild, nullptr);
    EXPECT_TRUE(guild->ModelMgr && guild->opentime && guild->PlayerIcon && guild->WinGuildIcon && guild->EnterBtn);
    // The open state: the open-server day first, then the weekday, then the time of day.
    T_base_daily_activity row;
    row.OPEN_DAY = 8;
    row.DATE = "1,7";
    row.START_HOUR = 20;
    row.START_MIN = 0;
    row.END_HOUR = 20;
    row.END_MIN = 30;
    // The given day is a Monday. FromCivil returns an optional, and the fixed date is valid, so it
    // can be dereferenced directly.
    const auto monday = [](int h, int m, int s) { return *common::DateTime::FromCivil(2026, 12, 28, h, m, s); };
    // The activity starts on server day 8 and it is day 5, so three days remain. The weekday does
    // not fit either, which shows that the server day is checked first.
    EXPECT_EQ(guild->OpenText(row, monday(20, 10, 0), 5), "[E74444]activeitem.openday3");
    // Day 9 passes the first check, and the weekday now refuses. DATE counts from 1 while
    // ToWeekDay counts from 0, so "1,7" is listed as days 0 and 6.
    EXPECT_EQ(
        guild->OpenText(row, monday(20, 10, 0), 9),
        "[E74444]Pvp.PvpMultipItemOpenTime" + ExtensionMethods::ToWeekDay(0) + "、" + ExtensionMethods::ToWeekDay(6));
    // In this count Monday is 2, so the weekday fits and only the time of day is left to decide.
    row.DATE = "2,7";
    // Both ends belong to the open time, to the second: 20:00:00 and 20:30:00 are open, 19:59:59
    // and 20:30:01 are not.
    const struct {
        int h, m, s;
        const char* shown;
    } times[] = {
        {20, 0, 0, "[68FF54]activeitem.opendoor"},
        {20, 30, 0, "[68FF54]activeitem.opendoor"},
        {20, 30, 1, "[E74444]activeitem.opentime20:00-20:30"},
        {19, 59, 59, "[E74444]activeitem.opentime20:00-20:30"},
    };
    for (const auto& t : times) EXPECT_EQ(guild->OpenText(row, monday(t.h, t.m, t.s), 9), t.shown) << t.h << ":" << t.m;
    // Shown: the corps info is asked and the own card filled; the info's reply fills the winner.
    role.combpt = 4321;
    role.clanName = "龙门";
    sent.clear();
    PostInt(PadPvpEvents::SetToggle, 2);
    EXPECT_TRUE(guild->IsShow());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].first, "C_CORPS_BATTLE_INFO");
    EXPECT_EQ(Text(guild->PlayerComt), "4321");
    EXPECT_EQ(Text(guild->PlayerClan), "龙门");
    Com::Message::S_CORPS_BATTLE_INFO info;
    info.set_corpsnum(12);
    info.set_winnum(3);
    info.set_winguild("天下");
    info.set_winguildchairman("盟主");
    sent.clear();
    // Stands for the server's reply; the page that is already open has to fill in its winner from
    // it.
    PvpData::Instance().SetCorpsBattleInfo(info);
    EXPECT_EQ(Text(guild->PlayerAddNum), "Pvp.pvpguildcount12");
    EXPECT_EQ(Text(guild->WinNum), "Pvp.pvpguildwin3");
    EXPECT_EQ(Text(guild->WinGuildLeader), "Pvp.pvpguildmain盟主");
    EXPECT_TRUE(sent.empty()) << "no chairman id, no player view asked";
    // With the chairman's id known, the same reply leads to a request for that player's view.
    info.set_winguildplayerid(88);
    PvpData::Instance().SetCorpsBattleInfo(info);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "C_SHOW_PLAYER_INFO");
}

// The arena's refresh, a challenge and the panel's close report their record points at level 19
// only, and only with the general switch on.
TEST_F(PvpPanelTest, RecordPointsAtLevel19WithTheSwitchOn) {
    testsupport::RecordPointSpy spy;
    ASSERT_TRUE(spy.Ready());
    // A reference into the spy, so clearing it also clears what the spy has collected.
    std::vector<std::string>& reports = spy.reports;
    role.playerid = 5001;
    // The first case names the points in the order of the calls below: 10 for the refresh, 5 for
    // the challenge, 11 for the close. The second case differs only in the level and the third
    // only in the switch, so each condition is shown to block on its own.
    const struct {
        int level;
        const char* post;
        std::vector<std::string> want;
    } cases[] = {
        {19, "True", {"5001 Level19 10", "5001 Level19 5", "5001 Level19 11"}},
        {20, "True", {}},
        {19, "False", {}},
    };
    Arena(3, 0);
    for (const auto& c : cases) {
        Store<T_base_general>("generalContainer", std::string("KEY,VALUE\nOpenInlandPost,") + c.post + "\n");
        role.level = uint32_t(c.level);
        Pad_Pvp* pad = Open();
        ASSERT_NE(pad, nullptr);
        // Cleared after Open, so that nothing reported while opening counts toward the comparison.
        reports.clear();
        pad->SinglePvp->OnClickRefresh();
        pad->SinglePvp->_playerInfo[0]->OnClickChallenge();
        pad->Close();
        EXPECT_EQ(reports, c.want) << c.level << " " << c.post;
        // Every challenge still opens the pet choice.
        EXPECT_TRUE(pad->SinglePvp->ChosePetPanel->Other.has_value());
        // The frame after the close runs only when the pad has been read for the last time in this
        // pass.
        rt.Frames(1);
    }
}

}  // namespace

// The war band page's application box, as the arena panel carries it, shows ticked while
// applicants are taken in by themselves and unticked otherwise.
TEST_F(PvpPanelTest, TheBandApplicationBoxShowsTickedWhileApplicantsAreTakenInByThemselves) {
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* p3 = dynamic_cast<PVP_3V3*>(pad->PVP_3V3.get());
    ASSERT_TRUE(p3 && p3->PvpWarbandClass && p3->PvpWarbandClass->ApplyListClass);
    // The three-a-side page open on its war band tab.
    p3->gameObject()->SetActive(true);
    p3->PvpWarbandClass->gameObject()->SetActive(true);
    rt.Frames(1);
    WarApplyPanel& apply = *p3->PvpWarbandClass->ApplyListClass;
    ASSERT_TRUE(apply.CheckApplyBoxTween);
    Ref<UISprite> mark = apply.CheckApplyBoxTween->gameObject()->GetComponent<UISprite>();
    ASSERT_TRUE(mark);
    // The flag lives in the PvpData singleton and TearDown does not reset it, so its old value is
    // put back at the end.
    const bool saved = PvpData::Instance()._checkBoxInvStatus;
    // Ticked, unticked and ticked again covers both directions of change, not just the first
    // display.
    for (const bool autoAgree : {true, false, true}) {
        PvpData::Instance()._checkBoxInvStatus = autoAgree;
        apply.Show(true);
        // Twenty frames of 0.02 seconds give the tween 0.4 seconds to reach its end before the
        // alpha is read.
        rt.Frames(20, 0.02f);
        ASSERT_TRUE(mark->gameObject()->activeInHierarchy());
        EXPECT_FLOAT_EQ(mark->alpha(), autoAgree ? 1.0f : 0.0f) << "agreeing by itself: " << autoAgree;
    }
    PvpData::Instance()._checkBoxInvStatus = saved;
}

TEST_F(PvpPanelTest, HostedPagesSitUnderTheirPagesAndEachFightLogReachesItsNotice) {
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    auto* p1 = dynamic_cast<PVP_1V1*>(pad->PVP_1V1.get());
    auto* p3 = dynamic_cast<PVP_3V3*>(pad->PVP_3V3.get());
    auto* trans = dynamic_cast<PVP_3V3_TRANS*>(pad->PVP_3V3_TRANS.get());
    auto* multi = dynamic_cast<PvpMultiplayer*>(pad->MultipPvp.get());
    ASSERT_TRUE(p1 && p3 && trans && multi);
    // Each hosted page has its own class and stands where its host looks for it.
    auto typed = [&root](PageBase* page, bool ofType) { return ofType ? PathOf(Ref<PageBase>(page), root) : "<wrong type>"; };
    const std::pair<std::string, std::string> where[] = {
        {PathOf(p3->PvpWarbandClass, root), "Pages/PVP_3V3/WarbandPanle"},
        {typed(pad->CrossServerBossPvp.get(), dynamic_cast<CrossServerBoss*>(pad->CrossServerBossPvp.get())),
         "Pages/CrossServerBossPvp"},
        {typed(pad->CrossSinglePvp.get(), dynamic_cast<CrossSingle*>(pad->CrossSinglePvp.get())), "Pages/CrossSinglePvp"},
        {typed(pad->SinglePvp->DefencePanel.get(), dynamic_cast<DefensePet*>(pad->SinglePvp->DefencePanel.get())),
         "Pages/SinglePvp/DefencePanel"},
        {PathOf(trans->TransformSetObj, root), "Pages/PVP_3V3_TRANS/TransformSet"},
        {PathOf(multi->TransformSetObj, root), "Pages/MultipPvp/TransformSet"},
        {PathOf(p1->Notice1, root), "Pages/PVP_1V1/Notice1"},
        {PathOf(p1->Notice2, root), "Pages/PVP_1V1/Notice2"},
    };
    for (const auto& [got, want] : where) EXPECT_EQ(got, want);
    // A saved defence team's power reaches the arena page's label.
    auto* defence = dynamic_cast<DefensePet*>(pad->SinglePvp->DefencePanel.get());
    ASSERT_TRUE(defence && defence->SetParentCombpt);
    // Calls the link from the defence page to its host directly, which avoids having to save a
    // team first.
    defence->SetParentCombpt(8765);
    EXPECT_EQ(Text(pad->SinglePvp->CombptLab), "8765");
    // On the 1v1 page a new own line goes to the first notice, anybody's to the second.
    PostInt(PadPvpEvents::SetToggle, 5);
    ASSERT_TRUE(p1->IsShow());
    ASSERT_TRUE(p1->Notice1 && p1->Notice2);
    // The notices may hold lines already, so the checks compare with the lengths before the first
    // new line.
    const size_t own = p1->Notice1->Queued(), all = p1->Notice2->Queued();
    // The flag marks a line as the player's own. Checking both queues after each call shows that a
    // line goes to one notice and not to both.
    PvpData::Instance().AddPvpLog("自己的战报", true);
    EXPECT_EQ(p1->Notice1->Queued(), own + 1);
    EXPECT_EQ(p1->Notice2->Queued(), all);
    PvpData::Instance().AddPvpLog("别人的战报", false);
    EXPECT_EQ(p1->Notice1->Queued(), own + 1);
    EXPECT_EQ(p1->Notice2->Queued(), all + 1);
}

// A finger inside the war band page, its create dialog and its application list, or inside the
// defence line-up, lands on the page's own body and closes nothing (nor reaches a button behind a
// dialog); only the shade around a page closes it.
TEST_F(PvpPanelTest, AFingerInsideTheBandAndDefencePagesClosesNothing) {
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Device and UI camera input are static state, so they are reset here before the first tap and
    // the camera input once more at the end.
    engine::Device::Reset();
    UICamera::ResetInputState();
    // Hit tests need a root and a camera in the scene, which the fixture does not add for the
    // other tests.
    uiRoot->AddComponent<UIRoot>();
    ui->UIParent->gameObject()->AddComponent<UICamera>();
    // Converts a world position to screen pixels with the camera responsible for the object's
    // layer, because taps are given in screen coordinates.
    const auto screenOf = [](const Ref<engine::GameObject>& go, engine::Vector3 world) {
        auto cam = UICamera::FindCameraForLayer(go->layer());
        EXPECT_TRUE(cam);
        const engine::Vector3 p = cam ? cam->WorldToScreenPoint(world) : engine::Vector3();
        return engine::Vector2(p.x, p.y);
    };
    const auto at = [&](const Ref<engine::GameObject>& go) { return screenOf(go, go->transform()->position()); };
    // Just past the top right corner of a page's body, on the shade around it.
    const auto corner = [&](const Ref<engine::GameObject>& page) {
        Ref<engine::Transform> body = page->transform()->Find("Body");
        auto box = body ? body->gameObject()->GetComponent<engine::BoxCollider>() : Ref<engine::BoxCollider>();
        EXPECT_TRUE(box);
        const engine::Vector2 hi = screenOf(page, box ? box->bounds().max() : engine::Vector3());
        // Six pixels beyond the top right corner of the body's collider on both axes is outside
        // the body, yet still on the shade that surrounds it.
        return engine::Vector2(hi.x + 6, hi.y + 6);
    };
    // Names the object that would receive a finger at this point, so a test can tell what was hit
    // before checking what the tap did.
    const auto hitPath = [](engine::Vector2 p) {
        Ref<engine::GameObject> hit = UICamera::ObjectAt(p);
        return hit ? hit->transformRef().GetPath() : std::string("nothing");
    };
    const auto tap = [&](engine::Vector2 p) {
        UICamera::Tap(p);
        rt.Frames(1, 0.05f);
    };

    auto* p3 = dynamic_cast<PVP_3V3*>(pad->PVP_3V3.get());
    ASSERT_TRUE(p3 && p3->PvpWarbandClass);
    WarbandPanle& band = *p3->PvpWarbandClass;
    PostInt(PadPvpEvents::SetToggle, 6);
    ASSERT_TRUE(p3->IsShow());
    band.ShowPage(true);
    rt.Frames(2, 0.05f);
    ASSERT_TRUE(band.gameObject()->activeInHierarchy());
    const std::string bandPath = band.transform()->GetPath();
    ASSERT_FALSE(band.TextDes.empty());
    // The finger is aimed at a text, and the hit reported is the page's body behind it. Without
    // that body the tap would go through to the closing shade.
    EXPECT_EQ(hitPath(at(band.TextDes[0]->gameObject())), bandPath + "/Body");
    tap(at(band.TextDes[0]->gameObject()));
    EXPECT_TRUE(band.gameObject()->activeSelf()) << "a tap on the page's text keeps it";

    // The create dialog's title lies over the band's buttons: the dialog takes the finger.
    band.OnClickMainCreatWar();
    rt.Frames(1, 0.05f);
    ASSERT_TRUE(band.CreatePanle->activeInHierarchy());
    EXPECT_EQ(hitPath(at(band.CreateTitle->gameObject())), bandPath + "/CreatePanle/Body");
    tap(at(band.CreateTitle->gameObject()));
    EXPECT_TRUE(band.CreatePanle->activeSelf());
    EXPECT_TRUE(band.gameObject()->activeSelf());
    // The dialog has to go first, or it would take the finger meant for the application list.
    band.OnClickCloseCreat();

    band.OnClickOpenApplyList();
    rt.Frames(1, 0.05f);
    ASSERT_TRUE(band.ApplyListClass->gameObject()->activeInHierarchy());
    const engine::Vector2 inList = at(band.ApplyListClass->gameObject());
    EXPECT_EQ(hitPath(inList), bandPath + "/ApplyListClass/Body");
    tap(inList);
    EXPECT_TRUE(band.ApplyListClass->gameObject()->activeSelf());
    EXPECT_TRUE(band.gameObject()->activeSelf());
    // Closing the list leaves the page's own shade as the thing hit outside the body.
    band.ApplyListClass->Show(false);

    EXPECT_EQ(hitPath(corner(band.gameObject())), bandPath + "/Mask");
    tap(corner(band.gameObject()));
    EXPECT_FALSE(band.gameObject()->activeSelf()) << "the shade around the page closes it";

    // The defence line-up: a tap on its title keeps it (and the unsaved choice), the shade closes it.
    auto* defence = dynamic_cast<DefensePet*>(pad->SinglePvp->DefencePanel.get());
    ASSERT_TRUE(defence && defence->TitleLab && defence->GreyBtn);
    // The defence page lies under the arena page, which toggle 6 had hidden, so the arena must be
    // selected again for it to become active.
    PostInt(PadPvpEvents::SetToggle, 0);
    defence->ShowPage(true);
    rt.Frames(2, 0.05f);
    ASSERT_TRUE(defence->gameObject()->activeInHierarchy());
    const std::string defencePath = defence->transform()->GetPath();
    EXPECT_EQ(hitPath(at(defence->TitleLab->gameObject())), defencePath + "/Body");
    tap(at(defence->TitleLab->gameObject()));
    EXPECT_TRUE(defence->gameObject()->activeSelf());
    // On this page the shade is the GreyBtn object, where the band page has its Mask.
    EXPECT_EQ(hitPath(corner(defence->gameObject())), defencePath + "/GreyBtn");
    tap(corner(defence->gameObject()));
    EXPECT_FALSE(defence->gameObject()->activeSelf());
    UICamera::ResetInputState();
}

// A tap on a line-up cell (the UI camera's click: the toolkit's receivers and the behaviours'
// "OnClick" message) runs the cell's action once on the shipped page, pool cells and slots alike.
TEST_F(PvpPanelTest, ATapOnALineUpCellRunsItsActionOnce) {
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* multi = dynamic_cast<PvpMultiplayer*>(pad->MultipPvp.get());
    ASSERT_TRUE(multi && multi->TransformSetObj);
    // One cell from the list and one slot stand for the two places that a line-up cell can occupy.
    for (const char* cell : {"List/TempTransformItem", "Slots/0"}) {
        Ref<engine::Transform> t = multi->TransformSetObj->transform()->Find(cell);
        ASSERT_TRUE(t) << cell;
        Ref<pvpTransformItem> item = t->gameObject()->GetComponent<pvpTransformItem>();
        ASSERT_TRUE(item) << cell;
        // A tap reaches only an object in view: the cell and the page that holds it.
        for (Ref<engine::Transform> up = t; up; up = up->parent()) up->gameObject()->SetActive(true);
        int runs = 0;
        // Replaces the cell's action with a counter, so the test measures how often it runs
        // without changing a line-up.
        item->ActionOnClick = [&runs](Ref<pvpTransformItem>) { ++runs; };
        // Delivers the click to the object without a hit test, so no camera or screen position is
        // needed.
        UICamera::Notify(t->gameObject(), UICamera::Event::Click);
        // A cell that answered both the receiver and the "OnClick" message would count 2 here, and
        // a slot would be filled and emptied by one tap.
        EXPECT_EQ(runs, 1) << cell;
    }
}

// The panel's cross-server single challenge page: each ranking row's rewards show in cells made
// from the row's own cell, each with its item's quality frame over the icon.
TEST_F(PvpPanelTest, TheCrossSinglePagesRankRowsShowTheirRewardsQualityFrames) {
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY\n1001,3\n1002,6\n1003,4\n");
    // The chain runs over three tables: rank 1 points to reward 9501, which holds items 1001 and
    // 1002 with qualities 3 and 6. Rank 2 points to 9502, which holds item 1003 with quality 4.
    config_tables_test::Store<T_base_common_reward>(
        "CommonRewardContainer", "REWARD_ID,REWARD\n9501,\"1,1001,3;1,1002,1\"\n9502,\"1,1003,2\"\n");
    config_tables_test::Store<T_base_cross_single>("CrossSingleContainer", "FLOOR,RANK_REWARD\n1,\"1,9501;2,9502\"\n");
    cellframes::GuildRewardCells rewardCells;
    Pad_Pvp* pad = Open();
    ASSERT_NE(pad, nullptr);
    auto* single = dynamic_cast<CrossSingle*>(pad->CrossSinglePvp.get());
    ASSERT_TRUE(single);
    // The page is activated directly and given a frame before its rows are built.
    single->gameObject()->SetActive(true);
    rt.Frames(1);
    single->InitRankData();
    ASSERT_GE(single->_tempRankList.size(), 2u);
    // The frames expected per row, in the order of the items in the reward text.
    const std::vector<std::string> want[] = {cellframes::Of({3, 6}), cellframes::Of({4})};
    for (size_t k = 0; k < 2; ++k) {
        ASSERT_TRUE(single->_tempRankList[k].Grid) << "row " << k;
        // Reads the frames from the cells below the row's grid, so a reward placed in the wrong
        // row fails as well as a wrong quality.
        EXPECT_EQ(cellframes::Shown(single->_tempRankList[k].Grid->transform()), want[k]) << "row " << k;
    }
}
