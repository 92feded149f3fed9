// The guide panel and the end panel as their templates ship: every bound path and page slot,
// the main-screen layout of each kind of instance, the end countdown, the boss speech's delay,
// the disable flag's routing, the progress rows, kill counter and appraisal of the ordinary page,
// the battle results by battle type and the end pages they open.
#include <algorithm>
#include <gtest/gtest.h>

#include "../ui/UiTestFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/FrameTimerHeap.h"
#include "common/UtilityTools.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_hero.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_skill_buff.h"
#include "core/data/GameDataManager.h"
#include "features/guild/ClanData.h"
#include "protocol/proto/guild_task.pb.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/template/Template.h"
#include "features/instance/BattleResultHandlers.h"
#include "features/instance/InstanceHandlers.h"
#include "features/instance/guide/CopyEndPanel.h"
#include "features/instance/guide/CopyGuideLinks.h"
#include "features/instance/guide/GSKillEffect.h"
#include "features/instance/guide/GS_CopyEnd_CorpsBattle.h"
#include "features/instance/guide/GS_CopyEnd_Hero.h"
#include "features/instance/guide/GS_CopyEnd_MultiplayerPvp.h"
#include "world/combat/UIToolMultiplayerDeathTip.h"
#include "ui/UIToolTipManager.h"
#include "features/instance/guide/GS_CopyEnd_Simple.h"
#include "features/instance/guide/GS_CopyEnd_SimpleMxd.h"
#include "features/instance/guide/GS_Success.h"
#include "features/instance/guide/GS_battleTips.h"
#include "features/instance/guide/GS_battleend.h"
#include "features/instance/guide/Gs_Slzd.h"
#include "features/instance/guide/Pad_CopyGuide.h"
#include "features/arena/Gs_SimplePvp.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "ui/PadDataManager.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/pvp/ArenaHandlers.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/GS_PVP1V1_End.h"
#include "features/pvp/panel/GS_PVP3V3_End.h"
#include "features/pvp/panel/GS_PVP1V1.h"
#include "features/trial/views/FlogCard.h"
#include "items/GuiBagItem.h"
#include "config/tables/T_base_zldt.h"
#include "features/boss/Pad_BossData.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "features/trial/views/GS_BaBie.h"
#include "features/trial/views/GS_BaBieEnd.h"
#include "features/trial/views/GS_Tower.h"
#include "uikit/UITable.h"
#include "features/trial/views/GS_Tower_End.h"
#include "features_instance/InstanceFixture.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/battle_result.pb.h"
#include "protocol/proto/corps_battle.pb.h"
#include "protocol/proto/hero_trial.pb.h"
#include "protocol/proto/timed_instance.pb.h"
#include "ui/GUIManager.h"
#include "ui/UIUtility.h"
#include "world/skills/NewSkillsData.h"
#include "uikit/UIGrid.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITweener.h"

namespace instancetest {
namespace {

namespace M = Com::Message;

std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// Every reference field of the behaviour's own table (lists too) holds an object.
void ExpectEveryReferenceBound(const engine::Behaviour& b, std::string_view type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
    ASSERT_NE(info, nullptr) << type;
    int refs = 0;
    for (const engine::FieldInfo& f : info->ownFields()) {
        const engine::FieldValue v = f.get(const_cast<engine::Behaviour&>(b));
        if (v.kind == engine::FieldValue::Kind::List) {
            if (!v.list.empty() && v.list.front().kind != engine::FieldValue::Kind::ObjectRef) continue;
            for (const engine::FieldValue& item : v.list) {
                ++refs;
                EXPECT_TRUE(engine::Ref<engine::Object>(item.object)) << type << "." << f.name << " holds an empty entry";
            }
        } else if (v.kind == engine::FieldValue::Kind::ObjectRef) {
            ++refs;
            EXPECT_TRUE(engine::Ref<engine::Object>(v.object)) << type << "." << f.name << " is not bound";
        }
    }
    EXPECT_GT(refs, 0) << type;
}

// The main-screen events the guide posts, with the group list of ShowMainGuiParts.
class MainScreen : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39003, 39113, 39118, 39121, 39126, 39145, 39146, 39164,
                                        39177, 39178, 39179, 39194, 39209, 39657, 39661, 39722};
    MainScreen() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~MainScreen() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        if (auto* h = dynamic_cast<MsgTwoParam<bool, const std::vector<int>*>*>(&msg))
            parts = h->DataTwo() ? *h->DataTwo() : std::vector<int>{};
    }
    bool Has(uint16_t id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    std::vector<uint16_t> ids;
    std::vector<int> parts;
};

constexpr const char* kGuideHeader =
    "INSTANCE_ID,MODE,NAME,TYPE,MAP_ID,MIN_LEVEL,MAX_LEVEL,TIMES,SHOW,SWEEP_LEVEL,VAL_DATA,ITEM_REWARD_INFO,CARD_REWARD\n";

class GuideTest : public InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        config_tables_test::Store<T_base_instance>(
            "InstanceContainer",
            std::string(kGuideHeader) +
                "10101,1,a,1,3,1,100,3,1,10,\"60,120,300\",\"1,1006,2\",\n"
                "10116,1,b,16,3,1,100,3,1,0,\"60,120,300\",,\n"
                "10118,1,c,18,3,1,100,3,1,0,\"60,120,300\",,\n"
                "10129,1,d,29,3,1,100,3,1,0,\"60,120,300\",,\n"
                "20001,1,e,200,3,1,100,3,1,0,\"60,120,300\",,\n"
                "20102,1,f,201,3,1,100,3,1,0,\"60,120,300\",,\n"
                "22003,1,g,305,3,1,100,3,1,0,\"60,120,300\",\"1,1006,2\",\n"
                "23001,1,h,350,3,1,100,3,1,0,\"60,120,300\",,\n"
                "23002,1,i,351,3,1,100,3,1,0,\"60,120,300\",,\n"
                "50001,1,j,500,3,1,100,3,1,0,\"60,120,300\",,\n"
                "20201,1,k,250,3,1,100,3,1,0,\"60,120,300\",\"1,1006,2\",\n"
                "10109,1,l,9,3,1,100,3,1,0,\"60,120,x\",,\n"
                "10102,1,m,1,3,1,100,3,1,10,\"60,120,300\",\"1,1006,2\",\"1,1006,1\"\n");
        config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,QUALITY\n1006,stone,1,2\n2001,sword,6000,1\n");
        // Both panels as they ship, drawing from the package's atlases.
        const engine::AssetResolver saved = uitest::ResolveShippedAtlases();
        auto g = engine::Template::Load(SourceDir() / "src/features/instance/guide/ui/Pad_CopyGuide.json");
        auto e = engine::Template::Load(SourceDir() / "src/features/instance/guide/ui/pad_CopyEnd.json");
        guideGo = g ? g->Instantiate() : engine::Ref<engine::GameObject>();
        endGo = e ? e->Instantiate() : engine::Ref<engine::GameObject>();
        engine::SetAssetResolver(saved);
        ASSERT_TRUE(g && e);
        guide = guideGo->GetComponent<Pad_CopyGuide>();
        ASSERT_TRUE(guide);
        guideGo->SetActive(true);
        end = endGo->GetComponent<CopyEndPanel>();
        ASSERT_TRUE(end);
        root = engine::GameObject::Create("UI Root");
        gui = root->AddComponent<GUIManager>();
        gui->SetCachePanelCount(20);
        gui->_pad_EndCopy = engine::Ref<PadBase>(end);
        gui->_pad_CopyGuide = engine::Ref<PadBase>(guide);
        InstallCopyGuideLinks();
    }
    void TearDown() override {
        for (auto& go : {guideGo, endGo, root}) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        InstanceFixture::TearDown();
    }
    // Enters an instance whose run started `elapsed` seconds ago.
    void Enter(int32_t id, int32_t elapsed = 0, int32_t maxSeq = 3, int32_t seq = 1) {
        M::S_ENTER_INSTANCE msg;
        msg.set_instanceid(id);
        msg.set_starttime(Now() - elapsed);
        msg.set_maxseq(maxSeq);
        msg.set_monsseq(seq);
        auto* m = msg.add_monstermsg();
        m->set_scenemonsid(1102);
        m->set_totalnum(5);
        copy->SetInstance(msg);  // the entry the end pages read
        if (guide->instanceInfo == nullptr || guide->instanceInfo->INSTANCE_ID != id) guide->OnEnterInstance(msg);
    }
    static int32_t Now() { return int32_t(TimerManager::Main().GetServerSeconds()); }
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (const auto& l : guide->GS_Simple->newTabelAttr)
            if (l && l->gameObject()->activeSelf()) out.push_back(l->text());
        return out;
    }
    size_t Sent(const std::string& type) const {
        size_t n = 0;
        for (const std::string& s : sent) n += s.rfind(type, 0) == 0;
        return n;
    }
    void Result(int32_t battleType, int32_t win, bool withResult = true) {
        role.PlayerBattleType = battleType;
        M::S_BATTLE_RESULT msg;
        if (withResult) {
            msg.mutable_resultmsg()->set_iswin(win);
            msg.mutable_resultmsg()->set_costtime(75);
            msg.mutable_resultmsg()->set_valuation(3);
            msg.mutable_resultmsg()->set_getexp(1200);
            msg.mutable_resultmsg()->set_getmoney(300);
        }
        Deliver<NetSocket::Handler::SBattleResultHandler>(msg);
    }
    void Seconds(float s) {
        rt.Frames(int(s / 0.1f) + 1, 0.1f);
        Tavik::Util::FrameTimerHeap::Tick();
        TimerManager::Main().update();
    }

    MainScreen main;
    engine::Ref<engine::GameObject> guideGo, endGo, root;
    engine::Ref<Pad_CopyGuide> guide;
    engine::Ref<CopyEndPanel> end;
    engine::Ref<GUIManager> gui;
};

TEST_F(GuideTest, BothTemplatesBindEveryPathAndEveryPageSlot) {
    ExpectEveryReferenceBound(*guide, "Pad_CopyGuide");
    ExpectEveryReferenceBound(*guide->GS_Simple, "GS_battleTips");
    ExpectEveryReferenceBound(*guide->GSKillEffect, "GSKillEffect");
    ExpectEveryReferenceBound(*guide->GS_Slzd, "Gs_Slzd");
    ExpectEveryReferenceBound(*guide->GS_PVP1V1, "GS_PVP1V1");
    ExpectEveryReferenceBound(*end, "CopyEndPanel");
    ExpectEveryReferenceBound(*end->simplePanel, "GS_CopyEnd_Simple");
    ExpectEveryReferenceBound(*end->simpleMxdPanel, "GS_CopyEnd_SimpleMxd");
    ExpectEveryReferenceBound(*end->HeroPanel, "GS_CopyEnd_Hero");
    ExpectEveryReferenceBound(*end->CorpsBattle, "GS_CopyEnd_CorpsBattle");
    ExpectEveryReferenceBound(*end->MultiplayerPvpEndPanel, "GS_CopyEnd_MultiplayerPvp");
    ExpectEveryReferenceBound(*end->SuccessPanel, "GS_Success");
    ExpectEveryReferenceBound(*end->PVP_1V1End, "GS_PVP1V1_End");
    ExpectEveryReferenceBound(*end->PVP_3V3End, "GS_PVP3V3_End");
    ExpectEveryReferenceBound(*end->SimplePvpPanel, "Gs_SimplePvp");
    // Each page slot is the child named like the field, starting hidden.
    for (const char* slot : {"team_Battle", "GS_Marry", "GS_tower", "DigongBoss", "ShenjiBoss", "Gs_Goddess"})
        EXPECT_EQ(guideGo->transformRef().Find(slot)->gameObject()->activeSelf(), false) << slot;
    EXPECT_EQ(guide->GS_Simple->newTabelAttr.size(), 30u);
    EXPECT_EQ(guide->GS_Simple->KillmonSp.size(), 3u);
}

// The small end page sits hidden in the end panel with its labels and item parent bound; its exit
// and next buttons take a finger (collider and caption) and run what a hot-fix script put in the
// page's patch slots, handed the page itself.
TEST_F(GuideTest, TheSmallEndPagesButtonsRunTheScriptsActions) {
    auto t = endGo->transformRef().Find("battleEnd");
    ASSERT_TRUE(t) << "no small end page in the end panel";
    EXPECT_FALSE(t->gameObject()->activeSelf());
    engine::Ref<GS_battleend> page = t->gameObject()->GetComponent<GS_battleend>();
    ASSERT_TRUE(page);
    ExpectEveryReferenceBound(*page, "GS_battleend");
    EXPECT_TRUE(page->time && page->expValue && page->goldValue && page->clanValue && page->ItemParent);
    endGo->SetActive(true);
    t->gameObject()->SetActive(true);
    struct Case {
        const char* path;
        const char* slot;
        const char* caption;
    };
    for (const Case& c : {Case{"battleEnd/Board/ExitBtn", "__GS_battleend__OnClickExit_Void__Delegate", "退出"},
                          Case{"battleEnd/Board/NextBtn", "__GS_battleend__OnClickNext_Void__Delegate", "下一关"}}) {
        SCOPED_TRACE(c.path);
        auto b = endGo->transformRef().Find(c.path);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->gameObject()->GetComponent<engine::BoxCollider>());
        auto caption = b->Find("Label");
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->gameObject()->GetComponent<UILabel>()->text(), c.caption);
        std::vector<void*> callers;
        ASSERT_TRUE(hotfix::FillSlot<void(void*)>(c.slot, [&callers](void* self) { callers.push_back(self); }));
        const bool tapped = UICamera::TapObject(b->gameObject());
        hotfix::ClearSlot(c.slot);
        EXPECT_TRUE(tapped);
        EXPECT_EQ(callers, std::vector<void*>{static_cast<void*>(page.get())});
    }
}

// The tower page's wave lines stand in its table: a line whose text wraps pushes the ones below it
// down instead of running into them.
TEST_F(GuideTest, TheTowerPagesWaveLinesStackInTheirTable) {
    auto* tower = dynamic_cast<GS_Tower*>(dynamic_cast<GS_TowerCalls*>(guide->GS_tower.get()));
    ASSERT_TRUE(tower && tower->MonTable);
    ASSERT_EQ(tower->MonDetails.size(), 5u);
    for (const auto& line : tower->MonDetails) {
        ASSERT_TRUE(line);
        EXPECT_EQ(line->gameObject()->transformRef().parent().get(), &tower->MonTable->gameObject()->transformRef());
    }
    // The page is up, as in a tower instance: the table measures the lines it shows.
    guideGo->SetActive(true);
    for (engine::Transform* t = &tower->MonTable->gameObject()->transformRef(); t; t = t->parent().get())
        t->owner()->SetActive(true);
    google::protobuf::RepeatedPtrField<Com::Message::HeroMonsterMessage> kinds;
    for (int id : {7001, 7002}) {
        Com::Message::HeroMonsterMessage* m = kinds.Add();
        m->set_scenemonsterid(id);
        m->set_killnum(1);
        m->set_allnum(5);
    }
    tower->UpdateMonsterDetail(kinds);
    // A long first kind wraps onto several lines; the page lays the lines out again.
    tower->MonDetails[1]->SetText(std::string(40, 'W') + " " + std::string(40, 'W') + " " + std::string(40, 'W'));
    tower->MonTable->Reposition();
    EXPECT_GT(tower->MonDetails[1]->height(), 30);
    for (size_t i = 0; i + 1 < 4; ++i) {
        const auto upper = tower->MonDetails[i]->worldCorners();
        const auto lower = tower->MonDetails[i + 1]->worldCorners();
        ASSERT_TRUE(tower->MonDetails[i + 1]->gameObject()->activeSelf()) << i + 1;
        // corners: bottom-left, top-left, top-right, bottom-right
        EXPECT_LE(lower[1].y, upper[0].y + 0.01f) << "line " << i + 1 << " runs into line " << i;
    }
}

// The trial pages sit in their slots as the trial classes, reached through the calls the panels make,
// and their fields are the slot's own children.
TEST_F(GuideTest, TheTrialPagesFillTheirSlotsWithTheirOwnChildren) {
    auto* tower = dynamic_cast<GS_Tower*>(dynamic_cast<GS_TowerCalls*>(guide->GS_tower.get()));
    auto* babie = dynamic_cast<GS_BaBie*>(dynamic_cast<GS_BaBieCalls*>(guide->GS_BaBieTa.get()));
    auto* towerEnd = dynamic_cast<GS_Tower_End*>(dynamic_cast<GS_Tower_EndCalls*>(end->TowerEndPanel.get()));
    auto* babieEnd = dynamic_cast<GS_BaBieEnd*>(dynamic_cast<CopyEndResultPageCalls*>(end->BaBieEnd.get()));
    ASSERT_TRUE(tower && babie && towerEnd && babieEnd);
    ExpectEveryReferenceBound(*tower, "GS_Tower");
    ExpectEveryReferenceBound(*babie, "GS_BaBie");
    ExpectEveryReferenceBound(*towerEnd, "GS_Tower_End");
    ExpectEveryReferenceBound(*babieEnd, "GS_BaBieEnd");
    EXPECT_EQ(tower->MonDetails.size(), 5u);
    const auto at = [](const engine::Ref<engine::GameObject>& go, const char* path) {
        auto t = go->transformRef().Find(path);
        return t ? t->gameObject().get() : nullptr;
    };
    struct Bound {
        engine::GameObject* bound;
        engine::Ref<engine::GameObject> root;
        const char* path;
    } rows[] = {
        {tower->timeLabel->gameObject().get(), guideGo, "GS_tower/InfobgObj/timeLabel"},
        {tower->FloorName->gameObject().get(), guideGo, "GS_tower/InfobgObj/FloorName"},
        {tower->MonDetails[4]->gameObject().get(), guideGo, "GS_tower/InfobgObj/MonDetails/MonDetails4"},
        {tower->LeaveBtn.get(), guideGo, "GS_tower/LeaveBtn"},
        {babie->OverTime->gameObject().get(), guideGo, "GS_BaBieTa/LeftTogWgt/IconsTween/InfobgObj/OverTime"},
        {babie->RewardGrid->gameObject().get(), guideGo, "GS_BaBieTa/LeftTogWgt/IconsTween/InfobgObj/RewardGrid"},
        {babie->IconsTween->gameObject().get(), guideGo, "GS_BaBieTa/LeftTogWgt/IconsTween"},
        {towerEnd->time->gameObject().get(), endGo, "TowerEndPanel/time"},
        {towerEnd->sucPanel.get(), endGo, "TowerEndPanel/sucPanel"},
        {towerEnd->awardParent->gameObject().get(), endGo, "TowerEndPanel/awardParent"},
        {babieEnd->WinTimeLab->gameObject().get(), endGo, "BaBieEnd/WinObj/WinTimeLab"},
        {babieEnd->TweenPos->gameObject().get(), endGo, "BaBieEnd/TweenPos"},
        {babieEnd->BagItem.get(), endGo, "BaBieEnd/BagItem"},
    };
    for (const Bound& r : rows) EXPECT_EQ(r.bound, at(r.root, r.path)) << r.path;
    // The hero result's cards are hero-trial cards answering to the hero page.
    ASSERT_EQ(end->HeroPanel->CardList.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto* card = dynamic_cast<FlogCard*>(dynamic_cast<FlogCardCalls*>(end->HeroPanel->CardList[i].get()));
        ASSERT_TRUE(card) << i;
        ExpectEveryReferenceBound(*card, "FlogCard");
        EXPECT_EQ(card->Type, 1) << i;
        EXPECT_EQ(card->parent2.get(), static_cast<engine::Behaviour*>(end->HeroPanel.get())) << i;
        const std::string base = "HeroPanel/Cards/Card" + std::to_string(i);
        EXPECT_EQ(card->CostLab->gameObject().get(), at(endGo, (base + "/CostLab").c_str())) << i;
        EXPECT_EQ(card->positive.get(), at(endGo, (base + "/positive").c_str())) << i;
        // The reward and the turned mark lie on the back face: a card face down shows neither,
        // and the reward cell has the parts it draws with.
        EXPECT_EQ(card->Reward->gameObject().get(), at(endGo, (base + "/reverse/Reward").c_str())) << i;
        EXPECT_EQ(card->HaveClickLab->gameObject().get(), at(endGo, (base + "/reverse/HaveClickLab").c_str())) << i;
        EXPECT_TRUE(card->Reward->IconSprite && card->Reward->QualSprite && card->Reward->CountLabel) << i;
    }
}

// The tower result's buttons: a win goes on or leaves, a loss tries again, leaves or visits the
// smithy; each button sits in the view it belongs to and carries its caption.
TEST_F(GuideTest, TheTowerResultsButtonsSendTheirOwnRequest) {
    auto* towerEnd = dynamic_cast<GS_Tower_End*>(dynamic_cast<GS_Tower_EndCalls*>(end->TowerEndPanel.get()));
    ASSERT_TRUE(towerEnd);
    struct Case {
        const char* path;
        const char* request;  // empty: no request
        UILabel* caption;
    };
    const Case cases[] = {
        {"TowerEndPanel/sucPanel/NextBtn", "Com.Message.C_ENTER_NEXT_JCT", towerEnd->winGoOnBtnLab.get()},
        {"TowerEndPanel/sucPanel/ExitBtn", "Com.Message.C_QUIT_MAP", towerEnd->winExtBtnLab.get()},
        {"TowerEndPanel/failPanel/GoOnBtn", "Com.Message.C_GOON_CHALLENGE", towerEnd->loseGoOnBtnLab.get()},
        {"TowerEndPanel/failPanel/ExitBtn", "Com.Message.C_QUIT_MAP", towerEnd->loseExtBtnLab.get()},
        {"TowerEndPanel/failPanel/DzBtn", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto t = endGo->transformRef().Find(c.path);
        ASSERT_TRUE(t);
        auto button = t->gameObject()->GetComponent<UIButton>();
        ASSERT_TRUE(button);
        if (c.caption) EXPECT_EQ(c.caption->transform()->parent().get(), t.get()) << "the caption is the button's";
        sent.clear();
        button->OnClick();
        if (*c.request) EXPECT_EQ(Sent(c.request), 1u);
        else EXPECT_TRUE(sent.empty());
    }
}

// The main-screen layout by instance type.
TEST_F(GuideTest, EachInstanceTypeLaysTheMainScreenOutItsWay) {
    struct Case {
        int32_t id;
        bool mainScreen, leftAll, simple, team, marry, leave, expGold;
        std::vector<int> parts;
        bool autoFight = true;
    };
    const std::vector<int> inst = {0, 1, 2, 3, 5, 8, 9, 10}, expGold = {0, 1, 2, 3, 9, 10};
    const Case cases[] = {
        {10101, true, true, true, false, false, false, false, inst},
        // The arena: its own page shows the main screen whole and starts the fight after its countdown.
        {10116, true, false, false, false, false, false, false, {}, false},
        {10129, true, false, true, false, false, false, false, inst},   // no left-block move
        {20001, true, false, true, false, false, false, true, expGold}, // experience: its own list
        {20102, true, false, true, false, false, false, true, expGold}, // gold
        {23001, true, false, false, false, true, false, false, inst},   // marriage page
        {23002, true, false, false, true, false, false, false, inst},   // a team type
        {50001, true, false, false, false, false, true, false, {}},     // outside every range
    };
    for (const Case& c : cases) {
        main.ids.clear();
        main.parts = {-1};
        Enter(c.id);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(main.Has(39121), c.mainScreen);
        EXPECT_EQ(main.Has(39145), c.mainScreen && c.autoFight) << "auto-fight starts with the layout";
        EXPECT_EQ(main.Has(39177), c.leftAll);
        if (c.mainScreen) EXPECT_EQ(main.parts, c.parts);
        EXPECT_EQ(guide->GS_Simple->gameObject()->activeSelf(), c.simple);
        EXPECT_EQ(guide->team_Battle->gameObject()->activeSelf(), c.team);
        EXPECT_EQ(guide->GS_Marry->gameObject()->activeSelf(), c.marry);
        EXPECT_EQ(guide->LeaveBtn->activeSelf(), c.leave);
        EXPECT_EQ(guide->isExpGoldMap, c.expGold);
        guide->CloseAllPanel();
    }
}

TEST_F(GuideTest, TheChallengeCountdownShowsZeroOnceAtItsEndSecond) {
    M::S_ENTER_INSTANCE msg;
    msg.set_instanceid(10118);
    msg.set_starttime(Now() + 2);  // the challenge's end for this type
    msg.set_maxseq(3);
    guide->OnEnterInstance(msg);
    Seconds(1.2f);
    EXPECT_EQ(guide->open_time->text(), "00:01");
    TimerManager::Main().SetServerTime(int64_t(Now() + 2) * 1000);
    Seconds(1.2f);
    EXPECT_EQ(guide->open_time->text(), "00:00");
    EXPECT_FALSE(guide->isCounting);
    guide->open_time->SetText("kept");
    Seconds(2.5f);
    EXPECT_EQ(guide->open_time->text(), "kept") << "the countdown stopped";
}

TEST_F(GuideTest, ASecondSpeechRestartsTheBubblesDelayOfThreeSecondsWithoutTheSetting) {
    guide->BossSpeakHandle("boss1", "first");
    Seconds(2.0f);
    guide->BossSpeakHandle("boss2", "second");
    EXPECT_EQ(guide->SpeakContent->text(), "second");
    EXPECT_EQ(guide->BossIcon->spriteName(), "boss2");
    Seconds(2.0f);
    EXPECT_FALSE(UtilityTools::isMoveOutOrInActive(guide->BossSpeakPanel)) << "3 s from the second speech";
    Seconds(1.5f);
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(guide->BossSpeakPanel));
}

TEST_F(GuideTest, TheDisableFlagReachesOnlyTheFirstActivePage) {
    Enter(10101);
    guide->GS_PVP1V1->gameObject()->SetActive(true);
    guide->GS_PVP1V1->LeaveBtn->SetActive(true);
    guide->SetDisable(true);
    EXPECT_FALSE(guide->GS_Simple->LeaveBtn->activeSelf());
    EXPECT_TRUE(guide->GS_PVP1V1->LeaveBtn->activeSelf()) << "the 1v1 page comes after the ordinary one";
}

TEST_F(GuideTest, ProgressRowsFollowWavesKillsAndGold) {
    Enter(20102, 0, 3, 1);
    M::S_SYN_INS_MONS_SEQ wave;
    wave.set_monsseq(2);
    wave.set_bossid(1201);
    wave.set_bossnum(1);
    for (int id : {1102, 1103, 1104}) {
        auto* m = wave.add_monstermsg();
        m->set_scenemonsid(id);
        m->set_totalnum(5);
    }
    guide->OnSynInsMonsReq(wave);
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "copymap.mapstate{0}[e74444]2/3");
    EXPECT_EQ(rows[1], "copymap.killbossMonsterName.1201{0}") << "the boss row comes before the monster kinds";
    M::S_SYN_INS_MONS_KILL_NUM kills;
    kills.set_killmonstotalnum(7);
    kills.set_expnum(0);
    guide->OnSynInsMonsKillNum(kills);
    EXPECT_EQ(guide->GS_Simple->KillMonsTotalNum, 7);
    kills.set_killmonstotalnum(0);
    guide->OnSynInsMonsKillNum(kills);
    EXPECT_EQ(guide->GS_Simple->KillMonsTotalNum, 7) << "0 keeps the total";
    M::S_SYN_INS_TRACK gold;
    gold.set_moneynum(1500);
    guide->OnSynInsTrack(gold);
    rows = Rows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "copymap.receiveMoney{0}[68ff54]" + UIUtility::FormatNum(1500, 2) + "[-]"),
              rows.end());
}

TEST_F(GuideTest, AFillBeyondTheLabelsShowsThe30ItHasAndDropsTheRest) {
    Enter(10101);
    M::S_SYN_INS_MONS_SEQ wave;
    wave.set_monsseq(2);
    for (int id = 0; id < 40; ++id) wave.add_monstermsg()->set_scenemonsid(2000 + id);
    guide->OnSynInsMonsReq(wave);
    EXPECT_EQ(Rows().size(), 30u);
    EXPECT_EQ(Rows().back(), "copymap.killmonsMonsterName.2028{0}") << "the rows in order up to the last label";
}

// The sealing tower's table: the bonus line stands under its heading; without the passed floor's
// record it reads "no bonus" over an empty row and no pass count follows; with three passes the
// buff's second numbers 10 and 20 become 0.3 and 0.6.
TEST_F(GuideTest, TheSealingTowerBonusLineStandsUnderItsHeading) {
    config_tables_test::Store<T_base_instance>(
        "InstanceContainer", "INSTANCE_ID,MODE,NAME,TYPE,MAP_ID,VAL_DATA,ADD_BUFF_ID\n10117,1,t,17,3,\"60,120,300\",9001\n");
    config_tables_test::Store<T_base_skill_buff>("SkillBuffContainer", "BUFF_ID,NAME,EFFECT_VALUE\n9001,b,\"1,10;2,20\"\n");
    // The buff row carries both of its numbers.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "." + std::string(k) + (k == "buffeffect" ? "{0},{1}" : "{0}");
    });
    auto clan = std::make_shared<ClanData>();
    clan->passedBossFloor = 4;
    GameDataManager::clanData = clan;
    std::vector<M::MonsterMsg> monsters(1);
    monsters[0].set_scenemonsid(1102);
    monsters[0].set_totalnum(5);
    InstancePageOpening opening;
    opening.instanceinfo = LoadConfigManager::InstanceContainer->dict.Get("10117");
    ASSERT_NE(opening.instanceinfo, nullptr);
    opening.maxSeq = 3;
    opening.monSeq = 1;
    opening.startTime = Now();
    opening.monsters = &monsters;
    guide->GS_Simple->gameObject()->SetActive(true);
    guide->GS_Simple->OpenSingelPanel(opening);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"copymap.mapstatefengyin{0}", "copymap.killmonsMonsterName.1102{0}",
                                                "copymap.addBuffEffect{0}", "copymap.nobuffeffect{0}", ""}));

    auto floor = std::make_shared<M::FloorInfoMsg>();
    floor->set_pastcount(3);
    clan->clanBossInfo.Set(4, floor);
    guide->GS_Simple->SetNewInfo(&monsters, 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"copymap.mapstatefengyin{0}", "copymap.killmonsMonsterName.1102{0}",
                                                "copymap.addBuffEffect{0}", "copymap.buffeffect0.3,0.6",
                                                "copymap.PastCount3"}));
    GameDataManager::clanData.reset();
}

// A kill count plays the banner picture with it: the picture slides in with the position stage
// and fades with the alpha stage, as the count does.
TEST_F(GuideTest, TheKillBannerPictureSlidesInAndFadesWithItsCount) {
    GSKillEffect& banner = *guide->GSKillEffect;
    ASSERT_TRUE(banner.gameObject()->activeInHierarchy());
    ASSERT_TRUE(banner.Tex && banner.Num);
    const auto height = [&] { return banner.Tex->transform()->position().y - banner.transform()->position().y; };
    banner.AddEffect(3);
    Seconds(0.1f);
    EXPECT_EQ(banner.Num->spriteName(), "金3");
    EXPECT_GT(height(), 0.0f) << "the picture is on its way in";
    EXPECT_LT(height(), 100.0f) << "the picture is on its way in";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(height(), 0.0f);
    EXPECT_FLOAT_EQ(banner.Tex->finalAlpha(), 1.0f);
    // The fade starts a second after the count's scale stage and takes half a second.
    Seconds(1.2f);
    Seconds(0.2f);
    const float fading = banner.Tex->finalAlpha();
    EXPECT_LT(fading, 0.95f) << "the picture fades with the count";
    EXPECT_FLOAT_EQ(fading, banner.Num->finalAlpha());
}

// Each later change of an event map goes through its named update operation: a fix of the
// operation's slot takes the event, and the page's own step does not run.
TEST_F(GuideTest, EventMapUpdatesGoThroughTheirNamedOperations) {
    struct Case {
        uint16_t id;
        const char* slot;
    } const bare[] = {
        {39684, "__Pad_CopyGuide__UpdataRankMsg_Void__Delegate"},
        {39707, "__Pad_CopyGuide__ShowMultiplayerPvpScore_Void__Delegate"},
        {39708, "__Pad_CopyGuide__ShowMultiplayerPvpKillDieNum_Void__Delegate"},
        {39722, "__Pad_CopyGuide__StartShenjiTimeCount_Void__Delegate"},
    };
    for (const Case& c : bare) {
        int ran = 0;
        ASSERT_TRUE(hotfix::FillSlot<void(void*)>(c.slot, [&](void* self) {
            EXPECT_EQ(self, guide.get());
            ++ran;
        })) << c.slot;
        CorvEventFrame::MsgBase msg(c.id);
        guide->ProcessEvent(msg);
        hotfix::ClearSlot(c.slot);
        EXPECT_EQ(ran, 1) << c.id;
    }
    const Case counted[] = {
        {39675, "__Pad_CopyGuide__OnSynPlayerCount_Int32_Void__Delegate"},
        {39682, "__Pad_CopyGuide__UpdataGoddessPoint_Int32_Void__Delegate"},
        {39683, "__Pad_CopyGuide__UpdataAllGoddessPoint_Int32_Void__Delegate"},
        {39692, "__Pad_CopyGuide__UpdataDigongBossInfo_Int32_Void__Delegate"},
        {39720, "__Pad_CopyGuide__UpdateShenjiBossInfo_Int32_Void__Delegate"},
        {39721, "__Pad_CopyGuide__UpdateShenjiEndTime_Int32_Void__Delegate"},
    };
    for (const Case& c : counted) {
        std::vector<int32_t> seen;
        ASSERT_TRUE(hotfix::FillSlot<void(void*, int32_t)>(c.slot, [&](void*, int32_t n) { seen.push_back(n); })) << c.slot;
        MsgOneParam<int32_t> msg(c.id, 42);
        guide->ProcessEvent(msg);
        hotfix::ClearSlot(c.slot);
        EXPECT_EQ(seen, std::vector<int32_t>{42}) << c.id;
    }
    const char* hpSlot = "__Pad_CopyGuide__UpDataTeamPlayerHp_Int32_Int32_Void__Delegate";
    std::vector<std::pair<int32_t, int32_t>> hp;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, int32_t, int32_t)>(hpSlot, [&](void*, int32_t id, int32_t v) { hp.emplace_back(id, v); })));
    MsgParams<int32_t, int32_t> hpMsg(39709, 7, 300);
    guide->ProcessEvent(hpMsg);
    hotfix::ClearSlot(hpSlot);
    EXPECT_EQ(hp, (std::vector<std::pair<int32_t, int32_t>>{{7, 300}}));
}

// The leave buttons whose caption no code writes carry their own.
TEST_F(GuideTest, LeaveButtonsNoCodeCaptionsCarryTheirCaption) {
    for (const char* path : {"LeaveBtn/Label", "GS_mszc/LeaveBtn/Label", "DigongBoss/LeaveBtn/Label", "ShenjiBoss/LeaveBtn/Label"}) {
        engine::Ref<engine::Transform> node = guideGo->transform()->Find(path);
        ASSERT_TRUE(node) << path;
        engine::Ref<UILabel> caption = node->gameObject()->GetComponent<UILabel>();
        ASSERT_TRUE(caption) << path;
        EXPECT_FALSE(caption->text().empty()) << path;
    }
}

TEST_F(GuideTest, KillCounterPopupAndBonusNumbers) {
    GS_battleTips& page = *guide->GS_Simple;
    struct Case {
        int32_t n;
        bool shown, hundreds;
        std::string h, t, u;
    };
    for (const Case& c : {Case{5, true, false, "", "0", "5"}, Case{120, true, true, "1", "2", "0"}, Case{0, false, false, "", "0", "0"}}) {
        page.SetSkillMonSp(c.n);
        EXPECT_EQ(page.KillObj->activeSelf(), c.shown) << c.n;
        EXPECT_EQ(page.KillmonSp[0]->gameObject()->activeSelf(), c.hundreds) << c.n;
        if (c.hundreds) EXPECT_EQ(page.KillmonSp[0]->spriteName(), c.h);
        EXPECT_EQ(page.KillmonSp[1]->spriteName(), c.t) << c.n;
        EXPECT_EQ(page.KillmonSp[2]->spriteName(), c.u) << c.n;
    }
    // Every digit the counter can show is drawn from its atlas.
    for (int32_t n : {5, 46, 789, 900, 123}) {
        page.SetSkillMonSp(n);
        for (const auto& digit : page.KillmonSp)
            if (digit->gameObject()->activeSelf()) EXPECT_TRUE(digit->GetAtlasSprite()) << n << ": " << digit->DumpDetails();
    }
    EXPECT_EQ(page.linkstring(25), "(j2)(j5)(jb)");
    M::S_SYN_INSTANCE_EFFECT buff;
    buff.set_dmgadd(250);
    page.OnSynInsBuffInfo(&buff);
    EXPECT_EQ(page.oldBuffNum[0], 25);
    buff.set_dmgadd(0);
    page.OnSynInsBuffInfo(&buff);
    EXPECT_EQ(page.oldBuffNum[0], 0);
}

// Limits 60, 120, 300 and the seconds left at entry, each on a new page object.
TEST_F(GuideTest, AppraisalStagesByTheTimeLeftAtEntry) {
    struct Case {
        int32_t left;
        int32_t firstStage, starsAfter;
        size_t queued;
        int32_t offset;
    };
    // 150 s left: 120 is dropped and the 30 s past it come off the first stage (60 and 240 queued).
    const Case cases[] = {{300, 60, 2, 2, 0}, {250, 10, 2, 2, 50}, {200, 80, 1, 1, 40}, {150, 30, 1, 1, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        auto t = engine::Template::Load(SourceDir() / "src/features/instance/guide/ui/Pad_CopyGuide.json");
        ASSERT_TRUE(t);
        engine::Ref<engine::GameObject> go = t->Instantiate();
        go->SetActive(true);
        GS_battleTips& page = *go->GetComponent<Pad_CopyGuide>()->GS_Simple;
        page.gameObject()->SetActive(true);
        ASSERT_EQ(page.appraiseStars.size(), 3u);
        page.SetAppraiseInfo({"60", "120", "300"}, c.left);
        EXPECT_EQ(page.cacheTimeOffset, c.offset);
        page.CheckAppraiseInfo();
        EXPECT_EQ(page.appraiseTime, c.firstStage);
        EXPECT_EQ(page.MaxAppraiseNum, c.starsAfter);
        EXPECT_EQ(page.appraiseTimeQueue.size(), c.queued);
        if (c.left == 150) {
            EXPECT_EQ(page.appraiseTimeQueue.front(), 240);
            page.CheckAppraiseInfo();
            EXPECT_TRUE(page.appraiseStars[1]->gameObject()->activeSelf()) << "two stars";
            EXPECT_FALSE(page.appraiseStars[0]->gameObject()->activeSelf()) << "two stars";
        }
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
}

// The time already spent comes off the first stage once per page object: a later opening of the
// same page counts its first stage whole, and a set-up with more time left than the instance
// lasts leaves the offset as it was.
TEST_F(GuideTest, TheAppraisalOffsetComesOffOnlyThePagesFirstStage) {
    GS_battleTips& page = *guide->GS_Simple;
    page.gameObject()->SetActive(true);
    page.SetAppraiseInfo({"60", "120", "300"}, 250);
    page.CheckAppraiseInfo();
    ASSERT_EQ(page.appraiseTime, 10);
    page.SetAppraiseInfo({"60", "120", "300"}, 260);
    EXPECT_EQ(page.cacheTimeOffset, 40);
    page.CheckAppraiseInfo();
    EXPECT_EQ(page.appraiseTime, 60) << "the second opening takes its first stage whole";
    page.SetAppraiseInfo({"60", "120", "300"}, 400);
    EXPECT_EQ(page.cacheTimeOffset, 40) << "more time left than the instance lasts changes nothing";
    EXPECT_EQ(page.MaxAppraiseNum, 3);
}

// The activity timer counts the constant 1500 less the time the role has spent and sends the
// leave request once it has run out; without the constant it counts from the length the page
// holds (0 on a new page), so the request goes out on the next second.
TEST_F(GuideTest, TheSlzdTimerSendsTheLeaveRequestWhenItsTimeRunsOut) {
    struct Case {
        const char* constants;  // rows of the common constant table
        int32_t spent;
        std::string label;
        float quietFor, sentBy;  // seconds without the request, seconds by which it went out
    } cases[] = {
        {"1500,600\n", 590, UtilityTools::ConvertIntToTimeFormat(10, 1), 10.5f, 11.5f},
        {"", 0, UtilityTools::ConvertIntToTimeFormat(0, 1), 0.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constants);
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", std::string("KEY,VALUE\n") + c.constants);
        auto t = engine::Template::Load(SourceDir() / "src/features/instance/guide/ui/Pad_CopyGuide.json");
        ASSERT_TRUE(t);
        engine::Ref<engine::GameObject> go = t->Instantiate();
        go->SetActive(true);
        Gs_Slzd& page = *go->GetComponent<Pad_CopyGuide>()->GS_Slzd;
        role.slzdTime = c.spent;
        sent.clear();
        page.Show();
        EXPECT_TRUE(page.isCounting);
        EXPECT_EQ(page.TimeLabel->text(), c.label);
        Seconds(c.quietFor);
        EXPECT_EQ(Sent("Com.Message.C_QUIT_SLZD"), 0u);
        Seconds(c.sentBy - c.quietFor);
        EXPECT_EQ(Sent("Com.Message.C_QUIT_SLZD"), 1u);
        EXPECT_FALSE(page.isCounting);
        Seconds(3);
        EXPECT_EQ(Sent("Com.Message.C_QUIT_SLZD"), 1u) << "sent once";
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
}

// The simple page's rating banner runs on its template's easing curves: half a second into the
// first step it has left its start on the way to the middle.
TEST_F(GuideTest, TheSimplePagesRatingBannerMovesOnItsCurves) {
    GS_battleTips& page = *guide->GS_Simple;
    page.gameObject()->SetActive(true);
    ASSERT_TRUE(page.AppraisePanel);
    ASSERT_GE(page.AppraiseCurve.length(), 2) << "the template gives the first step its curve";
    ASSERT_FALSE(page.BeginPos == page.MidPos);
    page.ShowAppraiseAnimation();
    rt.Frames(5, 0.1f);
    const engine::Vector3 at = page.AppraisePanel->transform()->localPosition();
    EXPECT_FALSE(at == page.BeginPos) << "the banner moves";
    EXPECT_GT((at - page.BeginPos).magnitude(), 0.1f * (page.MidPos - page.BeginPos).magnitude());
}

// The corps battle ranking alternates its row backgrounds: light for an even index, dark for an odd one.
TEST_F(GuideTest, TheCorpsRankingRowsAlternateTheirBackgrounds) {
    GS_CopyEnd_CorpsBattle& page = *end->CorpsBattle;
    std::vector<Com::Message::CorpsRankMsg> rows(3);
    std::vector<const Com::Message::CorpsRankMsg*> ptrs;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].set_rank(int32_t(i + 1));
        ptrs.push_back(&rows[i]);
    }
    page.ShowRankItemWindow(ptrs);
    ASSERT_EQ(page.rank_items.size(), 3u);
    std::vector<std::string> bgs;
    for (const auto& item : page.rank_items) bgs.push_back(item->Bg->spriteName());
    EXPECT_EQ(bgs, (std::vector<std::string>{"底条浅（细）", "底条深（细）", "底条浅（细）"}));
    // A row's guild or war band logo is drawn from the page's atlas.
    config_tables_test::Store<T_base_general>("generalContainer",
                                              "KEY,VALUE\ngicon_1,帮徽1\ngicon_3,帮徽3\nticon_2,战队徽2\n");
    const char* logos[] = {"gicon_1", "gicon_3", "ticon_2"};
    for (size_t i = 0; i < rows.size(); ++i) rows[i].set_guildlogo(logos[i]);
    page.ShowRankItemWindow(ptrs);
    for (size_t i = 0; i < rows.size(); ++i) {
        const UISprite& icon = *page.rank_items[i]->GuildIcon;
        EXPECT_TRUE(icon.GetAtlasSprite()) << logos[i] << ": " << icon.DumpDetails();
    }
}

// The corps end page fills only from a ranking that has arrived: before one, it keeps what it shows.
TEST_F(GuideTest, TheCorpsEndPageWaitsForAStoredRanking) {
    PadDataManager::DisposAll();
    ASSERT_NE(Pad_CopyBattleData::Get(), nullptr);
    GS_CopyEnd_CorpsBattle& page = *end->CorpsBattle;
    page.MyRank->SetText("-");
    page.MyKillDead->SetText("-");
    page.SynCorpsPlayerRank();
    EXPECT_EQ(page.MyRank->text(), "-") << "no ranking stored yet";
    EXPECT_EQ(page.MyKillDead->text(), "-");
    Com::Message::S_SYN_CORPS_RANK rank;
    rank.set_myrank(4);
    rank.set_mykillnum(3);
    rank.set_mydeadnum(1);
    for (int32_t i = 1; i <= 10; ++i) rank.add_rankmsg()->set_rank(i);
    Pad_CopyBattleData::Get()->UpDateCorpsPlayerRankData(rank);
    page.SynCorpsPlayerRank();
    EXPECT_EQ(page.MyRank->text(), "4");
    EXPECT_EQ(page.MyKillDead->text(), "3/1");
    // Ten rows, then a ranking of four: the six rows left over hide and are kept.
    const auto shown = [&page] {
        size_t n = 0;
        for (const auto& item : page.rank_items) n += item->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 10u);
    rank.mutable_rankmsg()->DeleteSubrange(4, 6);
    Pad_CopyBattleData::Get()->UpDateCorpsPlayerRankData(rank);
    page.SynCorpsPlayerRank();
    EXPECT_EQ(page.rank_items.size(), 10u);
    EXPECT_EQ(shown(), 4u);
}

// --- battle results ---

TEST_F(GuideTest, BattleTypesThatOnlyLeaveOrDoNothing) {
    struct Case {
        int32_t battleType;
        size_t quits;
    };
    for (const Case& c : {Case{9, 0}, Case{24, 0}, Case{28, 1}, Case{12, 1}, Case{31, 1}}) {
        sent.clear();
        Result(c.battleType, 1);
        EXPECT_EQ(Sent("Com.Message.C_QUIT_MAP"), c.quits) << c.battleType;
    }
}

// Each branch is the handler's own operation: a fix in its slot runs for the result the server
// sends, in place of the branch (no page opens, nothing is sent), reached through the battle type
// and, for the boss tower, through the tower's own branch.
TEST_F(GuideTest, AFixInABranchSlotReplacesThatBranchForTheResultTheServerSends) {
    config_tables_test::Store<T_base_zldt>("ZldtContainer", "ZLDT_ID,TYPE,MAP_ID,ITEM_ID,ITEM_NUM,DIAMOND,TIMES\n"
                                                           "1,13,9001,1001,\"0,1\",20,2\n2,12,9002,1001,\"0,1\",20,2\n");
    struct Case {
        int32_t battleType;
        int32_t zldt;
        const char* op;
    };
    const Case cases[] = {
        {2, 0, "DoMultIns"},       {14, 0, "DoMultIns"},   {3, 1, "DoZLDT"},      {3, 1, "DoShenjiBoss"},
        {3, 2, "DoFuyinJindi"},    {4, 0, "DoJct"},        {15, 0, "DoFeif"},     {19, 0, "DoHeoTest"},
        {21, 0, "Pvp1v1"},         {22, 0, "Pvp3v3"},      {23, 0, "Pvp3v3Trans"}, {26, 0, "DoYuaGuBoss"},
        {27, 0, "DoGoddess"},      {30, 0, "DoCrossBoss"}, {1, 0, "DoDefailt"},   {40, 0, "DoDefailt"},
        {4, 0, "BaseAction"},      {4, 0, "DoAction"},
    };
    Enter(10101);
    for (const Case& c : cases) {
        const std::string slot = std::string("__NetSocket_Handler_SBattleResultHandler__") + c.op + "_Void__Delegate";
        SCOPED_TRACE(slot + " for battle type " + std::to_string(c.battleType));
        Pad_BossData::Instance().SetCurrentZldtId(c.zldt);
        end->ShowPad(false);
        std::vector<void*> callers;
        ASSERT_TRUE(hotfix::FillSlot<void(void*)>(slot, [&callers](void* self) { callers.push_back(self); }));
        sent.clear();
        main.ids.clear();
        Result(c.battleType, 0);
        Seconds(0.2f);
        hotfix::ClearSlot(slot);
        ASSERT_EQ(callers.size(), 1u);
        EXPECT_NE(callers[0], nullptr) << "the handler of the result";
        EXPECT_FALSE(end->IsShow()) << "the replaced branch opens no page";
        EXPECT_TRUE(sent.empty()) << sent.front();
        EXPECT_FALSE(main.Has(39722)) << "no Shenji countdown";
    }
    // The shared panel closing of the branches is an operation of the handler too.
    constexpr const char* kDisable = "__NetSocket_Handler_SBattleResultHandler__DisableOtherPanel_Void__Delegate";
    std::vector<void*> callers;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kDisable, [&callers](void* self) { callers.push_back(self); }));
    Result(15, 1);
    Seconds(0.2f);
    hotfix::ClearSlot(kDisable);
    EXPECT_EQ(callers, std::vector<void*>{nullptr});
    EXPECT_TRUE(end->IsShow()) << "the rest of the branch still runs";
    Pad_BossData::Instance().SetCurrentZldtId(0);
}

TEST_F(GuideTest, AWonInstanceOpensItsPageAfterOneAndAHalfSecondsALostOneAtOnce) {
    Enter(10101);
    Result(2, 1);
    EXPECT_FALSE(end->simplePanel->gameObject()->activeSelf());
    Seconds(1.6f);
    EXPECT_TRUE(end->simplePanel->gameObject()->activeInHierarchy()) << "the page event waited for the panel";
    EXPECT_EQ(end->simplePanel->TextureList.count("copyend_winlable"), 1u);
    Seconds(3.0f);
    EXPECT_EQ(end->simplePanel->remainTime, 20.f) << "the countdown waits while the connection is down";
    end->ShowPad(false);
    Enter(10101);
    Result(2, 0);
    EXPECT_TRUE(end->simplePanel->gameObject()->activeInHierarchy()) << "a loss opens at once";
}

TEST_F(GuideTest, InstanceTypeNineLeavesAfterEightSecondsWithoutAPage) {
    Enter(10109);
    EXPECT_FALSE(guide->GS_Simple->isCounting) << "a duration that is no number starts no countdown";
    sent.clear();
    Result(2, 1);
    Seconds(7.5f);
    EXPECT_EQ(Sent("Com.Message.C_QUIT_MAP"), 0u);
    Seconds(1.0f);
    EXPECT_EQ(Sent("Com.Message.C_QUIT_MAP"), 1u);
    EXPECT_FALSE(end->simplePanel->gameObject()->activeSelf());
}

TEST_F(GuideTest, TheIslandPageWithoutAnEffectMessageLeavesItsBonusLinesAlone) {
    ASSERT_FALSE(Pad_CopyBattleData::Instance().HasMaoXianDaoData());
    ASSERT_FALSE(end->simpleMxdPanel->buffInfoLab.empty());
    end->simpleMxdPanel->buffInfoLab[0]->SetText("untouched");
    Enter(22003);
    Result(14, 0);
    ASSERT_TRUE(end->simpleMxdPanel->gameObject()->activeSelf());
    EXPECT_EQ(end->simpleMxdPanel->buffInfoLab[0]->text(), "untouched") << "no 0 % bonus line";
}

TEST_F(GuideTest, TheIslandGetsItsPageAndADailyInstanceTheOverTitle) {
    Pad_CopyBattleData::Instance().OnSynInsEffect([] {
        M::S_SYN_INSTANCE_EFFECT e;
        e.set_expadd(1500);
        return e;
    }());
    Enter(22003);
    Result(14, 0);
    EXPECT_TRUE(end->simpleMxdPanel->gameObject()->activeSelf());
    EXPECT_FALSE(end->simplePanel->gameObject()->activeSelf());
    EXPECT_EQ(end->simpleMxdPanel->doubleAward[0], 150);
    end->ShowPad(false);
    Enter(20201);
    Result(2, 0);
    EXPECT_TRUE(end->simplePanel->gameObject()->activeSelf());
    EXPECT_EQ(end->simplePanel->TextureList.count("copyend_over"), 1u) << "daily: over even when lost";
}

// The page is reused: a result without a bonus shows none, whatever the one before it had.
TEST_F(GuideTest, TheIslandPageShowsNoExtraOfAnEarlierResult) {
    auto effect = [](int32_t exp, int32_t money) {
        M::S_SYN_INSTANCE_EFFECT e;
        e.set_expadd(exp);
        e.set_moneyadd(money);
        Pad_CopyBattleData::Instance().OnSynInsEffect(e);
    };
    GS_CopyEnd_SimpleMxd& page = *end->simpleMxdPanel;
    effect(1500, 2000);
    Enter(22003);
    Result(14, 0);
    ASSERT_TRUE(page.gameObject()->activeSelf());
    EXPECT_EQ(page.doubleExpValue->text(), "600") << "half of 1200 more";
    EXPECT_EQ(page.doubleGoldValue->text(), "300");
    end->ShowPad(false);
    effect(1000, 900);  // 100 % and 90 %: no extra
    Result(14, 0);
    ASSERT_TRUE(page.gameObject()->activeSelf());
    EXPECT_EQ(page.doubleExpValue->text(), "");
    EXPECT_EQ(page.doubleGoldValue->text(), "");
}

TEST_F(GuideTest, MatchedModesAreNotOverWhileTheirResultPageShows) {
    for (int32_t bt : {21, 22, 23}) {
        role.PlayerBattleType = bt;
        end->ShowPad(true);
        EXPECT_TRUE(PvpData::Instance().IsPvpOver()) << bt << ": no result page yet";
        (bt == 21 ? end->PVP_1V1End->gameObject() : end->PVP_3V3End->gameObject())->SetActive(true);
        EXPECT_FALSE(PvpData::Instance().IsPvpOver()) << bt;
        end->ShowPad(false);
    }
}

// The multiplayer end page puts the match's death tip away through the tip's own show step:
// the tip goes and its layouts are reset (the first one set, the other cleared).
TEST_F(GuideTest, TheMultiplayerEndPageHidesTheDeathTipThroughItsShowStep) {
    UIToolTipManager tipManager;
    UIToolTipManager::SetInstance(&tipManager);
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ToolMultiplayerDeathTip");
    engine::Ref<UIToolMultiplayerDeathTip> tip = go->AddComponent<UIToolMultiplayerDeathTip>();
    tip->Type0 = engine::GameObject::Create("Type0", go->transform());
    tip->Type1 = engine::GameObject::Create("Type1", go->transform());
    tipManager.ToolMultiplayerDeathTip = tip;
    tip->Show(true, 1);
    ASSERT_TRUE(tip->Type1->activeSelf());
    endGo->SetActive(true);
    end->MultiplayerPvpEndPanel->Show(1, 40, engine::Ref<PadBase>(end));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(tip->Type1->activeSelf());
    EXPECT_TRUE(tip->Type0->activeSelf());
    end->MultiplayerPvpEndPanel->gameObject()->SetActive(false);
    UIToolTipManager::SetInstance(nullptr);
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

TEST_F(GuideTest, TheMultiplayerDrawAndTheTopHeroTrial) {
    endGo->SetActive(true);
    end->MultiplayerPvpEndPanel->Show(2, 40, engine::Ref<PadBase>(end));
    EXPECT_EQ(end->MultiplayerPvpEndPanel->WinBg->spriteName(), "失败底");
    EXPECT_EQ(end->MultiplayerPvpEndPanel->TextureList.count("copyend_pinglable"), 1u) << "the draw title";
    end->MultiplayerPvpEndPanel->gameObject()->SetActive(false);
    config_tables_test::Store<T_base_hero>("HeroContainer", "HERO_ID,NAME,FLOOR,NEED_LEVEL\n1,h1,1,1\n2,h2,2,1\n");
    std::vector<std::string> tips;
    auto saved = InstanceLinks::curHeroId;
    InstanceLinks::curHeroId = [] { return 2; };
    M::BattleResultMsg won;
    won.set_iswin(1);
    end->HeroPanel->Show(won, engine::Ref<PadBase>(end));
    EXPECT_TRUE(end->HeroPanel->NextBtn->activeSelf());
    EXPECT_EQ(end->HeroPanel->Difficulty->text(), "h2");
    sent.clear();
    end->HeroPanel->OnClickNext();
    EXPECT_EQ(Sent("Com.Message.C_ENTER_NEXT_HERO"), 0u) << "no trial after the highest";
    // Fifteen steps, each more than a second after the one before.
    Seconds(17.5f);
    EXPECT_FALSE(end->HeroPanel->gameObject()->activeSelf()) << "the hero page leaves after 15 s";
    EXPECT_EQ(Sent("Com.Message.C_QUIT_MAP"), 1u);
    InstanceLinks::curHeroId = saved;
}

// A won hero trial deals its cards face down; untouched for 5 s, the page flips one by itself (free),
// once; after the answer the cards still down cost constant 1622's value.
TEST_F(GuideTest, TheHeroCardsFlipOneByThemselvesAfterFiveSecondsThenCostTheConstant) {
    config_tables_test::Store<T_base_hero>("HeroContainer", "HERO_ID,NAME,FLOOR,NEED_LEVEL,CARD_REWARD\n1,h1,1,1,\"1006,1\"\n");
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1622,30\n");
    auto saved = InstanceLinks::curHeroId;
    InstanceLinks::curHeroId = [] { return 1; };
    endGo->SetActive(true);
    M::BattleResultMsg won;
    won.set_iswin(1);
    GS_CopyEnd_Hero& page = *end->HeroPanel;
    page.Show(won, engine::Ref<PadBase>(end));
    ASSERT_EQ(page.CardList.size(), 3u);
    const auto card = [&](size_t i) {
        return dynamic_cast<FlogCard*>(dynamic_cast<FlogCardCalls*>(page.CardList[i].get()));
    };
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(card(i));
        EXPECT_FALSE(card(i)->HaveClick()) << i;
    }
    sent.clear();
    Seconds(3.5f);
    EXPECT_EQ(Sent("Com.Message.C_GET_HERO_CARDREWARD"), 0u) << "not before 5 s";
    Seconds(3.0f);
    ASSERT_EQ(Sent("Com.Message.C_GET_HERO_CARDREWARD"), 1u) << "one card flips by itself";
    int32_t turned = -1;
    for (size_t i = 0; i < 3; ++i)
        if (card(i)->HaveClick()) turned = int32_t(i);
    ASSERT_GE(turned, 0);
    M::S_GET_HERO_CARDREWARD answer;
    answer.set_pos(turned);
    answer.set_itemid(1006);
    answer.set_itemnum(1);
    page.PlayFlogCardEffect(answer);
    for (size_t i = 0; i < 3; ++i)
        if (int32_t(i) != turned) EXPECT_EQ(card(i)->CostLab->text(), "30") << "card " << i << " now costs the constant";
    Seconds(4.0f);
    EXPECT_EQ(Sent("Com.Message.C_GET_HERO_CARDREWARD"), 1u) << "the automatic flip comes once";
    InstanceLinks::curHeroId = saved;
}

// --- entries on event maps, the career trial, matched results ---

// The Digong entry while the main screen still loads: nothing until the load is over, and a
// second entry replaces the first.
TEST_F(GuideTest, TheDigongEntryWaitsForTheMainScreensLoadAndTheLaterEntryWins) {
    Pad_MainGUI::OnMainGuiLoadOver = {};
    main.ids.clear();
    sent.clear();
    guide->ShowDigongBoss(52601, true);
    guide->ShowDigongBoss(52602, true);
    EXPECT_FALSE(main.Has(39121)) << "no layout before the main screen is there";
    EXPECT_FALSE(guide->DigongBoss->gameObject()->activeSelf());
    EXPECT_EQ(Sent("Com.Message.C_REQ_WORLD_BOSS_DATA"), 0u);
    ASSERT_TRUE(bool(Pad_MainGUI::OnMainGuiLoadOver));
    common::Action loadOver = std::move(Pad_MainGUI::OnMainGuiLoadOver);
    Pad_MainGUI::OnMainGuiLoadOver = {};
    loadOver();
    EXPECT_TRUE(guide->DigongBoss->gameObject()->activeSelf());
    EXPECT_EQ(std::count(main.ids.begin(), main.ids.end(), uint16_t(39121)), 1) << "one layout, the later entry's";
    EXPECT_EQ(main.parts, (std::vector<int>{0, 1, 2, 3, 5, 8, 9, 10}));
    ASSERT_EQ(Sent("Com.Message.C_REQ_WORLD_BOSS_DATA"), 1u);
    EXPECT_NE(std::find_if(sent.begin(), sent.end(), [](const std::string& m) { return m.find("52602") != std::string::npos; }),
              sent.end());
}

// The Mszc room keeps the wait room's main screen: it posts its left-block steps but no layout.
TEST_F(GuideTest, TheMszcRoomWithoutItsWaitRoomPostsNoMainScreenLayout) {
    struct Case {
        bool waitRoom;
        bool layout;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        main.ids.clear();
        main.parts = {-1};
        if (c.waitRoom) guide->OnEnterMszcWaitRoom();
        else guide->OnEnterMszcRoom(M::S_ENTER_MSZC());
        SCOPED_TRACE(c.waitRoom ? "wait room" : "room");
        EXPECT_EQ(main.Has(39121), c.layout);
        EXPECT_TRUE(main.Has(39178));
        EXPECT_TRUE(main.Has(39179));
        if (c.layout) EXPECT_EQ(main.parts, (std::vector<int>{0, 1, 2, 3, 5, 10}));
        guide->CloseAllPanel();
    }
}

// Careers A then B: a second after the opening the trial shows B, a press A, the next B again.
TEST_F(GuideTest, TheCareerTrialSwitchesToTheLastCareerThenAlternates) {
    NewSkillsData* skills = NewSkillsData::Instance();
    ASSERT_NE(skills, nullptr);
    skills->TransferExperienceSkillDic.Clear();
    skills->TransferExperienceSkillDic.Set(21, {61001});
    skills->TransferExperienceSkillDic.Set(32, {62001});
    GS_battleTips& page = *guide->GS_Simple;
    page.gameObject()->SetActive(true);
    page.InitTransferCareerBtn();
    EXPECT_EQ(page.CareerFeatures->text().find("zzCarrerFeatures"), std::string::npos) << "nothing before the second";
    Seconds(1.2f);
    std::vector<std::string> shown{page.CareerFeatures->text()};
    page.OnChangeTransferSkillBtnClick();
    shown.push_back(page.CareerFeatures->text());
    page.OnChangeTransferSkillBtnClick();
    shown.push_back(page.CareerFeatures->text());
    skills->TransferExperienceSkillDic.Clear();
    EXPECT_EQ(shown, (std::vector<std::string>{"padTransfer.zzCarrerFeatures_3232", "padTransfer.zzCarrerFeatures_2121",
                                               "padTransfer.zzCarrerFeatures_3232"}));
    // A career without a transfer row names no costume: the one worn keeps its id.
    skills->TransferExperienceSkillDic.Set(21, {61001});
    page.taskbuffid = 77;
    page.OnChangeTransferSkillBtnClick();
    skills->TransferExperienceSkillDic.Clear();
    EXPECT_EQ(page.taskbuffid, 77);
}

// Leaving the career trial within its first second switches no career: the page's own timer finds
// the page hidden and does nothing.
TEST_F(GuideTest, LeavingTheCareerTrialWithinItsFirstSecondSwitchesNothing) {
    NewSkillsData* skills = NewSkillsData::Instance();
    ASSERT_NE(skills, nullptr);
    skills->TransferExperienceSkillDic.Clear();
    skills->TransferExperienceSkillDic.Set(21, {61001});
    GS_battleTips& page = *guide->GS_Simple;
    page.gameObject()->SetActive(true);
    page.InitTransferCareerBtn();
    page.gameObject()->SetActive(false);
    Seconds(1.2f);
    skills->TransferExperienceSkillDic.Clear();
    EXPECT_EQ(page.CareerFeatures->text().find("zzCarrerFeatures"), std::string::npos) << page.CareerFeatures->text();
}

// Counts the 3v3 end countdowns posted to the guide.
class ThreeVersusThreeCountdown : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39659};
    ThreeVersusThreeCountdown() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~ThreeVersusThreeCountdown() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase&) override { ++heard; }
    int heard = 0;
};

// A 3v3 result: the guide's countdown always; the points and the message only for the player's
// own band entry (its id on another server counts).
TEST_F(GuideTest, AThreeVersusThreeResultWithoutTheOwnEntryKeepsThePoints) {
    ThreeVersusThreeCountdown countdown;
    role.playerid = 77;
    struct Case {
        int32_t entryId;
        int32_t points;
    };
    PvpData& pvp = PvpData::Instance();
    pvp.UpdatePvpPoint(2, 300, true);
    for (const Case& c : {Case{200088, 300}, Case{300077, 900}}) {
        role.PlayerBattleType = 22;
        M::S_BATTLE_RESULT msg;
        auto* other = msg.mutable_resultmsg()->add_warbandresult();
        other->set_playerid(100078);
        other->set_warbandpoint(111);
        auto* e = msg.mutable_resultmsg()->add_warbandresult();
        e->set_playerid(c.entryId);
        e->set_warbandpoint(900);
        e->set_thispoint(5);
        const int before = countdown.heard;
        Deliver<NetSocket::Handler::SBattleResultHandler>(msg);
        EXPECT_EQ(countdown.heard, before + 1) << c.entryId;
        EXPECT_EQ(pvp.GetPvpPoint(2), c.points) << c.entryId;
    }
}

// The multi-player result through its branch: a draw (2) opens the end panel on the draw look.
TEST_F(GuideTest, TheMultiplayerBranchShowsADrawOnTheEndPanel) {
    M::S_BATTLE_RESULT msg;
    msg.mutable_resultmsg()->set_iswin(2);
    msg.mutable_resultmsg()->set_pvppoint(40);
    const std::string bytes = msg.SerializeAsString();
    NetSocket::Handler::SBattleResultHandler h;
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    posts.ids.clear();
    h.DoPvp();
    Seconds(0.2f);
    EXPECT_TRUE(end->IsShow());
    ASSERT_TRUE(end->MultiplayerPvpEndPanel->gameObject()->activeInHierarchy()) << "the page event reached the panel";
    EXPECT_EQ(end->MultiplayerPvpEndPanel->WinBg->spriteName(), "失败底");
    EXPECT_EQ(end->MultiplayerPvpEndPanel->TextureList.count("copyend_pinglable"), 1u);
    EXPECT_NE(std::find(posts.ids.begin(), posts.ids.end(), uint16_t(39052)), posts.ids.end()) << "the guide closes";
}

// The simple page's cards: untouched, a random card turns by itself (free) once 10 s of the
// countdown have passed; a card turned by hand first prevents it. The page counts only while
// connected, so the client is connected to a loopback listener here.
TEST_F(GuideTest, AWonPageWithCardsTurnsOneByItselfAfterTenSecondsUnlessOneWasTurned) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), len), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    NetSocket::ClientHandler& client = NetSocket::NetworkManager::ClientHandle();
    client.Connect("127.0.0.1", ntohs(addr.sin_port), "", 0, "");
    // Disconnected again whatever the outcome: the next tests expect no link.
    struct Leave {
        NetSocket::ClientHandler& client;
        int fd;
        ~Leave() {
            client.Disconnect();
            ::close(fd);
        }
    } leave{client, listener};
    ASSERT_TRUE(engine::Runtime::PumpUntil([&] { return client.IsConnected(); }, 30));
    // Connected, requests go out on the link rather than to the test's sink: the card request is
    // counted at its sender.
    struct CardSends final : hotfix::TypedReplacement<void, int32_t> {
        explicit CardSends(std::vector<int32_t>* out) : out(out) {}
        void Invoke(void*, const int32_t& pos) const override { out->push_back(pos); }
        std::vector<int32_t>* out;
    };
    std::vector<int32_t> cardSends;
    hotfix::Slot* cardSlot = hotfix::ILHFieldDelegateName::Find("__CServicesInstance__SendGetCardReward_Int32_Void__Delegate");
    ASSERT_NE(cardSlot, nullptr);
    ASSERT_TRUE(cardSlot->Publish(new CardSends(&cardSends)));
    struct Unpublish {
        hotfix::Slot* slot;
        ~Unpublish() { slot->Clear(); }
    } unpublish{cardSlot};
    const auto turned = [&cardSends] { return cardSends.size(); };
    struct Case {
        bool byHand;
        size_t after9, after12;
    };
    for (const Case& c : {Case{false, 0, 1}, Case{true, 1, 1}}) {
        SCOPED_TRACE(c.byHand ? "turned by hand" : "untouched");
        end->ShowPad(false);
        Enter(10102);
        Result(2, 1);
        Seconds(1.6f);
        ASSERT_TRUE(end->simplePanel->gameObject()->activeInHierarchy());
        ASSERT_EQ(end->simplePanel->CardList.size(), 3u);
        cardSends.clear();
        if (c.byHand) {
            auto* card = dynamic_cast<FlogCard*>(dynamic_cast<FlogCardCalls*>(end->simplePanel->CardList[1].get()));
            ASSERT_NE(card, nullptr) << "the simple page's cards are flip cards";
            card->ClickPositive();
        }
        Seconds(9.0f);
        EXPECT_EQ(turned(), c.after9);
        Seconds(3.0f);
        EXPECT_EQ(turned(), c.after12);
    }
}

// The auto-fight walks to the shown guide's current wave and kills; a hidden guide gives none.
TEST_F(GuideTest, TheShownGuideGivesTheAutoFightItsWaveAndKills) {
    ASSERT_TRUE(bool(InstanceLinks::instanceGuide));
    const M::S_SYN_INS_MONS_SEQ* seq = nullptr;
    const M::S_SYN_INS_MONS_KILL_NUM* num = nullptr;
    guideGo->SetActive(false);
    EXPECT_FALSE(InstanceLinks::instanceGuide(seq, num)) << "no guide shows";
    guideGo->SetActive(true);
    Enter(10101);
    M::S_SYN_INS_MONS_SEQ wave;
    wave.set_monsseq(2);
    wave.add_monstermsg()->set_scenemonsid(1103);
    guide->OnSynInsMonsReq(wave);
    M::S_SYN_INS_MONS_KILL_NUM kills;
    kills.set_killmonstotalnum(4);
    guide->OnSynInsMonsKillNum(kills);
    ASSERT_TRUE(InstanceLinks::instanceGuide(seq, num));
    ASSERT_TRUE(seq && num);
    EXPECT_EQ(seq->monsseq(), 2);
    EXPECT_EQ(num->killmonstotalnum(), 4);
}

// The arena's win-or-lose message opens the end panel on its result page (the page event waits
// for the panel).
TEST_F(GuideTest, AnArenaResultShowsTheArenaPageOnTheEndPanel) {
    M::S_PLAYER_ARENA_WIN_OR_LOSE won;
    won.set_type(1);
    won.set_selfidx(42);
    Deliver<NetSocket::Handler::SGetPvpDoneHandler>(won);
    Seconds(0.2f);
    EXPECT_TRUE(end->IsShow());
    ASSERT_TRUE(end->SimplePvpPanel->gameObject()->activeInHierarchy());
    EXPECT_EQ(end->SimplePvpPanel->RankArrow->spriteName(), "C") << "a win shows the up arrow";
}

// Each end page the panel shows on its event is an operation of the panel under the page's name: a
// fix that replaces one gets the panel and the result, and the page stays shut.
TEST_F(GuideTest, EachEndPageEventRunsTheEndPanelsOperationOfThatName) {
    const struct {
        uint16_t id;
        const char* slot;
        engine::Ref<engine::Behaviour> page;
    } cases[] = {
        {39587, "__CopyEndPanel__ShowJctResult_S_BATTLE_RESULT_Void__Delegate", end->TowerEndPanel},
        {39589, "__CopyEndPanel__ShowGoddessEnd_S_BATTLE_RESULT_Void__Delegate", end->GoddessEnd},
        {39590, "__CopyEndPanel__ShowBaBieEnd_S_BATTLE_RESULT_Void__Delegate", end->BaBieEnd},
        {39591, "__CopyEndPanel__ShowFundBossEnd_S_BATTLE_RESULT_Void__Delegate", end->FundBoss},
        {39592, "__CopyEndPanel__ShowFuyinJindiEnd_S_BATTLE_RESULT_Void__Delegate", end->FuyinJindiEnd},
        {39593, "__CopyEndPanel__ShowCrossBossEnd_S_BATTLE_RESULT_Void__Delegate", end->CrossBoss},
        {39594, "__CopyEndPanel__ShowYuanGuBossEnd_S_BATTLE_RESULT_Void__Delegate", end->YuanGuBoss},
        {39595, "__CopyEndPanel__ShowFengYingBossEnd_S_BATTLE_RESULT_Void__Delegate", end->FengYingBoss},
    };
    M::S_BATTLE_RESULT result;
    result.mutable_resultmsg()->set_getexp(4321);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_TRUE(c.page);
        c.page->gameObject()->SetActive(false);
        std::vector<std::pair<void*, int64_t>> seen;
        ASSERT_TRUE(hotfix::FillSlot<void(void*, const M::S_BATTLE_RESULT&)>(
            c.slot, [&](void* self, const M::S_BATTLE_RESULT& r) { seen.emplace_back(self, r.resultmsg().getexp()); }));
        MsgOneParam<const M::S_BATTLE_RESULT*> msg(c.id, &result);
        end->ProcessEvent(msg);
        hotfix::ClearSlot(c.slot);
        EXPECT_EQ(seen, (std::vector<std::pair<void*, int64_t>>{{end.get(), 4321}}));
        EXPECT_FALSE(c.page->gameObject()->activeSelf()) << "the replaced operation shows no page";
        // Without the fix the event shows its page through the same operation.
        end->ProcessEvent(msg);
        EXPECT_TRUE(c.page->gameObject()->activeSelf());
        c.page->gameObject()->SetActive(false);
    }
    // The one-versus-one page's operation takes the inner result.
    constexpr const char* k1v1 = "__CopyEndPanel__ShowPvp1v1Result_BattleResultMsg_Void__Delegate";
    std::vector<int64_t> exp;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, const M::BattleResultMsg&)>(
        k1v1, [&](void*, const M::BattleResultMsg& r) { exp.push_back(r.getexp()); }));
    MsgOneParam<M::BattleResultMsg> pvp(39599, result.resultmsg());
    end->ProcessEvent(pvp);
    hotfix::ClearSlot(k1v1);
    EXPECT_EQ(exp, std::vector<int64_t>{4321});
}

}  // namespace
}  // namespace instancetest
