// Delayed damage on the virtual clock: the delay-show kinds split a result into packets, the
// main player's HP changes only when a packet is due, hit moves wait 2 s and a map change
// drops damage but performs moves; the skill-result handler shows undelayed results at once.
#include <gtest/gtest.h>

#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_delaydamageshow.h"
#include "engine/Clock.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_records.pb.h"
#include "world/combat/CombatHandlers.h"
#include "world/combat/DamageProcess.h"
#include "world/entity/PlayerManager.h"
#include "world/combat/WorldServices.h"
#include "FighterFixture.h"
#include "net/NetworkManager.h"
#include "world/entity/controller/BuffMgr.h"
#include "features/team/Pad_TeamData.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/combat/CombatWorldLinks.h"
#include "hotfix/FillSlot.h"
#include "core/data/GameDataManager.h"
#include "config/tables/T_base_skill_release.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/combat/SkillEffectManager.h"

namespace {

class DamageProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        clock_->BeginFrame();
        role.fighterId = "f_1";
        role.HP = 1000;
        PlayerManager::characterInfo = &role;
        config_test::Bytes b = config_test::Table(1, 0);
        ByteArray a(b.b);
        shows = std::make_unique<T_base_delaydamageshowContainer>(a);
        shows->list.reserve(8);
        LoadConfigManager::DelayDamageShowContainer = shows.get();
    }
    void TearDown() override {
        LoadConfigManager::DelayDamageShowContainer = nullptr;
        PlayerManager::characterInfo = nullptr;
        WorldServices::DamageProcess.reset();
        engine::SetClock(prev_);
    }
    void Row(T_base_delaydamageshow r) {
        shows->list.push_back(r);
        shows->dic.Set(r.SKILLID, &shows->list.back());
    }
    static Com::Message::SkillResultMsg Result(int32_t dmg, int32_t hp) {
        Com::Message::SkillResultMsg r;
        r.set_atkfighterid("m_1");
        r.set_skillid(9001);
        auto* e = r.add_skilleffect();
        e->set_targetfighterid("f_1");
        e->set_dmg(dmg);
        e->set_hp(hp);
        return r;
    }
    void Advance(double seconds) {
        for (; seconds > 1e-9; seconds -= 0.1) {
            clock_->AdvanceReal(std::min(0.1, seconds));
            clock_->BeginFrame();
            if (WorldServices::DamageProcess) WorldServices::DamageProcess->Update();
        }
    }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    RoleInfo role;
    std::unique_ptr<T_base_delaydamageshowContainer> shows;
};

TEST_F(DamageProcessTest, DelayShowKindsMakeTheirPackets) {
    struct Case {
        const char* what;
        T_base_delaydamageshow row;
        bool delayed;
        size_t packets;
        int32_t firstDmg;
    };
    auto row = [](int32_t type) {
        T_base_delaydamageshow r;
        r.SKILLID = 50;
        r.SKDAMAGESHOWTYPE = type;
        return r;
    };
    Case cases[] = {
        {"single full", row(1), true, 1, 7}, {"single half", row(1), true, 1, 3},
        {"first then 2.5 loops", row(2), true, 4, 7}, {"only the second pair", row(3), true, 1, 14},
        {"random split", row(4), true, 3, 0},      {"none", row(0), false, 0, 0},
        {"unknown kind", row(9), false, 0, 0},
    };
    cases[0].row.DAMAGE1DELAY_ = 5, cases[0].row.DAMAGE1PERECENT_ = 10;
    cases[1].row.DAMAGE1DELAY_ = 5, cases[1].row.DAMAGE1PERECENT_ = 5;
    cases[2].row.DAMAGE1DELAY_ = 1, cases[2].row.DAMAGE1PERECENT_ = 10, cases[2].row.LOOPDAMAGECOUNT_ = 25,
    cases[2].row.DAMAGE2DELAY_ = 2, cases[2].row.DAMAGE2PERECENT_ = 5;
    cases[3].row.DAMAGE2DELAY_ = 3, cases[3].row.DAMAGE2PERECENT_ = 20;
    cases[4].row.DELAY_NUMBER = 3, cases[4].row.DELAY_MIN = 30, cases[4].row.DELAY_MAX = 40,
    cases[4].row.DELAY_TIME = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shows->list.clear();
        shows->dic = {};
        Row(c.row);
        DamageProcess dp;
        EXPECT_EQ(dp.InitialSkillDelayDamages("m_1", 50, Result(7, 900)), c.delayed);
        ASSERT_EQ(dp.DelayActList.size(), c.packets);
        if (c.packets && c.firstDmg) EXPECT_EQ(dp.DelayActList[0]->damage->delayDamageInfos[0]->Dmg, c.firstDmg);
        if (c.row.SKDAMAGESHOWTYPE == 4)
            for (auto* act : dp.DelayActList) {
                EXPECT_EQ(act->fighterid, "m_1") << "random packets carry the caster";
                const int32_t d = act->damage->delayDamageInfos[0]->Dmg;  // ceil(7/3 * r%) for r in 30..39
                EXPECT_TRUE(d == 1) << d;
            }
    }
    DamageProcess dp;
    EXPECT_FALSE(dp.InitialSkillDelayDamages("m_1", 77, Result(7, 900))) << "no row";
}

// A random split's share is rounded up from its exact value: 100 split three ways at 30 % is 10,
// at 31 % a hair over 10 and so 11.
TEST_F(DamageProcessTest, ARandomSplitsWholeShareIsNotRoundedUpOnceTooMany) {
    for (auto [percent, want] : {std::pair{30, 10}, {31, 11}, {39, 13}}) {
        T_base_delaydamageshow r;
        r.SKILLID = 50;
        r.SKDAMAGESHOWTYPE = 4;
        r.DELAY_NUMBER = 3;
        r.DELAY_MIN = r.DELAY_MAX = percent;
        r.DELAY_TIME = 1;
        shows->list.clear();
        shows->dic = {};
        Row(r);
        DamageProcess dp;
        ASSERT_TRUE(dp.InitialSkillDelayDamages("m_1", 50, Result(100, 900)));
        ASSERT_EQ(dp.DelayActList.size(), 3u);
        for (auto* act : dp.DelayActList) EXPECT_EQ(act->damage->delayDamageInfos[0]->Dmg, want) << percent;
    }
}

TEST_F(DamageProcessTest, MainPlayersHpWaitsForTheDelayShowTime) {
    T_base_delaydamageshow r;
    r.SKILLID = 50;
    r.SKDAMAGESHOWTYPE = 1;
    r.DAMAGE1DELAY_ = 5;
    r.DAMAGE1PERECENT_ = 10;
    Row(r);
    WorldServices::DamageProcess = std::make_unique<DamageProcess>();
    ASSERT_TRUE(WorldServices::DamageProcess->InitialSkillDelayDamages("m_1", 50, Result(100, 900)));
    Advance(0.4);
    EXPECT_EQ(role.HP, 1000);
    Advance(0.1);
    EXPECT_EQ(role.HP, 900);
    EXPECT_TRUE(WorldServices::DamageProcess->DelayActList.empty());
}

TEST_F(DamageProcessTest, ResultWithoutDelayRowShowsAtOnceAndArmourFollows) {
    WorldServices::DamageProcess = std::make_unique<DamageProcess>();
    Com::Message::S_RELEASE_SKILL msg;
    *msg.mutable_skillresult() = Result(100, 850);
    auto* extra = msg.mutable_skillresult()->mutable_skilleffect(0)->add_skilldmgeffect();
    extra->set_type(1);
    extra->set_dmg(4);
    extra->set_value(33);
    const std::string bytes = msg.SerializeAsString();
    NetSocket::Handler::SReleaseSkill h;
    h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0);
    h.action();
    EXPECT_EQ(role.HP, 850);
    EXPECT_EQ(role.Armor, 33);
    EXPECT_EQ(NetSocket::Handler::SReleaseSkill::GetBaseSkillId(123456), 0);
}

// The skill result's steps are patchable one by one: each passive word's step gets its index,
// the damage step the attacker and base id, the attacker's own check the attacker.
TEST_F(DamageProcessTest, AFixReplacesOneStepOfTheSkillResult) {
    WorldServices::DamageProcess = std::make_unique<DamageProcess>();
    Com::Message::S_RELEASE_SKILL msg;
    *msg.mutable_skillresult() = Result(100, 850);
    for (int32_t w : {0, 2, 5}) msg.mutable_skillresult()->add_words(w);
    const std::string bytes = msg.SerializeAsString();
    const std::string prefix = "__NetSocket_Handler_SReleaseSkill__";
    std::vector<int32_t> guards;
    std::vector<std::pair<std::string, int32_t>> damages;
    std::vector<std::string> checks;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, int32_t)>(prefix + "DoGuard_Int32_Void__Delegate",
                                                         [&](void*, int32_t i) { guards.push_back(i); })));
    ASSERT_TRUE((hotfix::FillSlot<void(void*, const std::string&, int32_t)>(
        prefix + "Do2_String_Int32_Void__Delegate",
        [&](void*, const std::string& from, int32_t base) { damages.emplace_back(from, base); })));
    ASSERT_TRUE((hotfix::FillSlot<void(void*, const std::string&)>(
        prefix + "CheckPlayerDamage_String_Void__Delegate", [&](void*, const std::string& from) { checks.push_back(from); })));
    NetSocket::Handler::SReleaseSkill h;
    h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 3005);
    h.action();
    for (const char* step : {"DoGuard_Int32_Void__Delegate", "Do2_String_Int32_Void__Delegate",
                             "CheckPlayerDamage_String_Void__Delegate"})
        hotfix::ClearSlot(prefix + step);
    EXPECT_EQ(guards, (std::vector<int32_t>{0, 1, 2})) << "every word's index, the step itself skips 0 and 2";
    EXPECT_EQ(damages, (std::vector<std::pair<std::string, int32_t>>{{"m_1", 0}}));
    EXPECT_EQ(checks, std::vector<std::string>{"m_1"});
    EXPECT_EQ(role.HP, 1000) << "the replaced damage step hit nobody";
}

TEST_F(DamageProcessTest, HitMovesWaitTwoSecondsAndMapChangeClearsTheQueue) {
    DamageProcess dp;
    dp.InitialHitMoveDelayAct("m_1", "f_1", 2, {1, 2});
    T_base_delaydamageshow r;
    r.SKILLID = 50;
    r.SKDAMAGESHOWTYPE = 1;
    r.DAMAGE1DELAY_ = 50;
    r.DAMAGE1PERECENT_ = 10;
    Row(r);
    ASSERT_TRUE(dp.InitialSkillDelayDamages("m_1", 50, Result(100, 1)));
    EXPECT_EQ(dp.DelayActList.size(), 2u);
    clock_->AdvanceReal(0.2);
    clock_->BeginFrame();
    dp.Update();
    EXPECT_EQ(dp.DelayActList.size(), 2u);
    for (int i = 0; i < 20; ++i) {
        clock_->AdvanceReal(0.1);
        clock_->BeginFrame();
        dp.Update();
    }
    EXPECT_EQ(dp.DelayActList.size(), 1u) << "the move was abandoned after 2 s";
    dp.ClearAllDelayAction();
    EXPECT_TRUE(dp.DelayActList.empty());
    EXPECT_EQ(role.HP, 1000) << "cleared damage is never shown";
}

// A hit of the player's side (itself or its partner) on a cloaked remote player asks the server
// to take the cloaking off; a hit by someone else, or on an uncloaked player, asks nothing.
// The pooled extra-word record: set by its allocation, zeroed and reused after its release.
TEST(DamageInfoExtendPool, AllocateSetsTheFiveValuesAndReleaseZeroesThem) {
    DamageInfoExtend* e = DamageInfoExtend::Allocate(1, 20, 300, 4, 5);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->type, 1);
    EXPECT_EQ(e->dmg, 20);
    EXPECT_EQ(e->value, 300);
    EXPECT_EQ(e->effect1, 4);
    EXPECT_EQ(e->effect2, 5);
    DamageInfoExtend::Release(e);
    EXPECT_EQ(e->type + e->dmg + e->value + e->effect1 + e->effect2, 0);
    // The record given back goes out again first.
    EXPECT_EQ(DamageInfoExtend::Allocate(0, 0, 0, 0, 0), e);
    DamageInfoExtend::Release(e);
    DamageInfoExtend::Release(nullptr);
}

TEST(DamageProcessCloak, PlayersSideHitUncloaksTheRemotePlayerItLandsOn) {
    combat_test::FighterTable table;
    table.role.fighterId = "me";
    BaseController* me = table.Add({"me", eObjectType::MajorCharacter});
    BaseController* partner = table.Add({"pa", eObjectType::Partner});
    partner->components->master = me;
    table.Add({"other", eObjectType::RemoteCharacter});
    for (const char* id : {"cloaked", "plain"}) {
        BaseController* r = table.Add({id, eObjectType::RemoteCharacter});
        r->components->buffmgr = std::make_unique<BuffMgr>(r);
        r->components->buffmgr->IsCloaking = std::string(id) == "cloaked";
    }
    std::vector<std::pair<std::string, int32_t>> sent;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    auto saved = h.OnClientSendRpcData;
    h.OnClientSendRpcData = [&sent](const google::protobuf::Message& m) {
        if (const auto* rb = dynamic_cast<const Com::Message::C_REMOVE_BUFF*>(&m))
            sent.emplace_back(rb->targetid(), rb->buffid());
    };
    DamageProcess dp;
    struct Case {
        const char *from, *target;
        bool asks;
    } cases[] = {{"me", "cloaked", true}, {"pa", "cloaked", true}, {"other", "cloaked", false}, {"me", "plain", false}};
    for (const Case& c : cases) {
        sent.clear();
        DelayDamageInfo* info = DelayDamageInfo::Allocate(0, c.target, c.from, 10, 90, 0, 0, 0, 0, 0, {});
        dp.WhenAttChange(*info);
        DelayDamageInfo::Release(info);
        if (c.asks)
            EXPECT_EQ(sent, (std::vector<std::pair<std::string, int32_t>>{{c.target, 970}})) << c.from << c.target;
        else
            EXPECT_TRUE(sent.empty()) << c.from << c.target;
    }
    h.OnClientSendRpcData = saved;
}


// One damage word by attacker and target: whose hit points change, whose HP bar shows, whether
// the words float and whether the hit reaction plays. The player's side is the main player, its
// partner and its summon; a turret of the main player shows its words only.
class DamageWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.role.fighterId = "me";
        table.role.HP = 500;
        me = table.Add({"me", eObjectType::MajorCharacter});
        for (const char* id : {"m", "m2"}) {
            BaseController* m = table.Add({id, eObjectType::Monster}, true);
            m->ObState = ObjectState::Idle;
            // A model with an animator, so that the hit reaction can enter its state.
            m->MainObject = m->gameObject();
            m->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        }
        table.Add({"r", eObjectType::RemoteCharacter});
        partner = table.Add({"pa", eObjectType::Partner});
        partner->components->master = me;
        summon = table.Add({"su", eObjectType::Summon});
        summon->components->master = me;
        BaseController* other = table.Add({"opa", eObjectType::Partner});
        other->components->master = PlayerManager::Instance()->GetRecipient("r");
        table.Add({"tu", eObjectType::Monster});
        table.Add({"sb", eObjectType::SceneBuff});
        for (auto& a : table.attrs) a.HP = 100, a.Max_HP = 100;
        DamageProcess::ShowDamageWords = [this](const DelayDamageInfo& i) { words.push_back(i.FromFighterID + ">" + i.TargetFighterID); };
        DamageProcess::ShowHpBar = [this](const std::string& id) { bars.push_back(id); };
        CombatWorldLinks::TurretOwner = [](const std::string& id) -> std::optional<std::string> {
            return id == "tu" ? std::optional<std::string>("me") : std::nullopt;
        };
        CombatWorldLinks::RecordHp = [this](const std::string& id, int32_t hp, int32_t) { records.emplace_back(id, hp); };
        Pad_TeamData::Instance()._listTeamMate.clear();
    }
    void TearDown() override {
        DamageProcess::ShowDamageWords = nullptr;
        DamageProcess::ShowHpBar = nullptr;
        CombatWorldLinks::TurretOwner = nullptr;
        CombatWorldLinks::RecordHp = nullptr;
        Pad_TeamData::Instance()._listTeamMate.clear();
    }
    int32_t Hp(const std::string& id) {
        if (id == "me") return table.role.HP;
        BaseController* bc = PlayerManager::Instance()->GetRecipient(id);
        return bc && bc->BaseAttr() ? bc->BaseAttr()->HP : -1;
    }
    void Hit(const std::string& from, const std::string& to, int32_t dmg, int32_t hp) {
        DelayDamageInfo* info = DelayDamageInfo::Allocate(0, to, from, dmg, hp, 0, 0, 0, 0, 0, {});
        dp.WhenAttChange(*info);
        DelayDamageInfo::Release(info);
    }

    combat_test::FighterTable table;
    BaseController* me = nullptr;
    BaseController* partner = nullptr;
    BaseController* summon = nullptr;
    DamageProcess dp;
    std::vector<std::string> words, bars;
    std::vector<std::pair<std::string, int32_t>> records;
};

TEST_F(DamageWordsTest, EachAttackerAndTargetShowWhatThePlayersSideSees) {
    struct Case {
        const char *from, *to;
        int32_t dmg;
        int32_t hpAfter;  // the target's hit points afterwards
        std::vector<std::string> bars;
        bool words;
    } cases[] = {
        {"m", "me", 10, 90, {"m"}, true},        // a monster's hit on the player: its bar, the words
        {"m", "me", 1, 89, {"m"}, false},        // a scratch of 1: numbers only
        {"r", "me", 10, 79, {"r"}, true},        // another player's hit shows its bar too
        {"opa", "me", 10, 69, {}, false},        // someone's partner: numbers only
        {"sb", "me", 10, 59, {}, true},          // a scene buff's hit shows its words
        {"me", "m", 10, 90, {"m"}, true},        // the player's hit on a monster
        {"pa", "m", 10, 80, {"m"}, true},        // the partner's
        {"su", "m", 10, 70, {"m"}, true},        // the summon's
        {"r", "m", 10, 60, {}, false},           // another player's: silent
        {"tu", "m", 10, 50, {}, true},           // the player's turret: words, no bar
        {"m", "pa", 10, 90, {}, true},           // a hit on the partner: its words
        {"me", "pa", 10, 80, {"pa"}, true},
        {"m", "su", 10, 100, {}, true},          // a monster's hit on the summon changes nothing but words
        {"me", "su", 10, 80, {"su"}, true},
        {"me", "r", 10, 90, {"r"}, true},
        {"sb", "r", 10, 80, {"r"}, false},       // a scene buff's hit shows the player's bar
        {"m", "r", 10, 70, {}, false},
    };
    for (const Case& c : cases) {
        words.clear();
        bars.clear();
        Hit(c.from, c.to, c.dmg, c.hpAfter);
        const std::string what = std::string(c.from) + " hits " + c.to + " for " + std::to_string(c.dmg);
        EXPECT_EQ(Hp(c.to), c.hpAfter) << what;
        EXPECT_EQ(bars, c.bars) << what;
        EXPECT_EQ(words, c.words ? std::vector<std::string>{std::string(c.from) + ">" + c.to} : std::vector<std::string>{})
            << what;
    }
}

// A skill's hit reaction on a player by its release row's per-mille rate: none at rate 0 (a
// player has no reaction of its own), always above 1000; a row without a reaction type, none.
TEST_F(DamageWordsTest, TheReleaseRowsRateDecidesAPlayersHitReaction) {
    BaseController* r = table.Add({"r2", eObjectType::RemoteCharacter}, true);
    r->MainObject = r->gameObject();
    r->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    auto saved = GameDataManager::skillsData;
    GameDataManager::skillsData = std::make_shared<PlayerSkillsData>();
    const struct {
        int32_t type, rate;
        bool reacts;
    } cases[] = {{2, 0, false}, {2, 1001, true}, {2, 5000, true}, {0, 1001, false}, {1, 1001, true}};
    std::vector<T_base_skill_release> rows(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        rows[i].HITTYPE = c.type;
        rows[i].HITRATE = c.rate;
        GameDataManager::skillsData->DicSkillRelease[int32_t(700 + i)] = &rows[i];
        r->ObState = ObjectState::Idle;
        SkillEffectManager::PlayHitSkillEffect(r, "m", int(700 + i));
        EXPECT_EQ(r->ObState == ObjectState::UnderAttack, c.reacts) << "type " << c.type << " rate " << c.rate;
    }
    // At 1000 a draw of 1000 (one in 1001) leaves the player still: over many hits most react.
    T_base_skill_release thousand;
    thousand.HITTYPE = 2;
    thousand.HITRATE = 1000;
    GameDataManager::skillsData->DicSkillRelease[800] = &thousand;
    int reacted = 0;
    for (int i = 0; i < 200; ++i) {
        r->ObState = ObjectState::Idle;
        SkillEffectManager::PlayHitSkillEffect(r, "m", 800);
        reacted += r->ObState == ObjectState::UnderAttack;
    }
    EXPECT_GE(reacted, 195);
    GameDataManager::skillsData = saved;
}

// The hit reaction plays wherever the server's damage lands on a monster in view, but not for a
// monster's scratch of 1 on the player; a target out of view updates only its manager's record.
TEST_F(DamageWordsTest, TheHitReactionPlaysWhenDamageLandsAndRecordsFollowOutOfView) {
    Hit("r", "m", 10, 90);
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("m")->ObState, ObjectState::UnderAttack)
        << "another player's hit on a monster still shakes it";
    BaseController* m2 = PlayerManager::Instance()->GetRecipient("m2");
    Hit("me", "m2", 10, 90);
    EXPECT_EQ(m2->ObState, ObjectState::UnderAttack);
    EXPECT_EQ(records, (std::vector<std::pair<std::string, int32_t>>{{"m", 90}, {"m2", 90}}));
    records.clear();
    words.clear();
    Hit("me", "gone", 10, 40);
    EXPECT_EQ(records, (std::vector<std::pair<std::string, int32_t>>{{"gone", 40}}));
    EXPECT_TRUE(words.empty()) << "no words for a fighter not in view";
}

// A hit on a team mate reports its hit points to the team data.
TEST_F(DamageWordsTest, AHitOnATeamMateReachesTheTeamData) {
    team_teammate mate;
    mate.FighterId = "r";
    mate.hp = 100;
    Pad_TeamData::Instance()._listTeamMate = {mate};
    Hit("m", "r", 25, 75);
    EXPECT_EQ(Pad_TeamData::Instance()._listTeamMate[0].hp, 75);
    EXPECT_EQ(Pad_TeamData::Instance()._listTeamMate[0].maxHp, 100);
}

}  // namespace
