// Skill part on the virtual clock: cooldown groups on real time, windows on game time, the
// serial and multi-stage chains, server corrections and the release-description pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>

#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_zd_skill.h"
#include "config/tables/T_base_mosterAIAction.h"
#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "features/role/RoleInfo.h"
#include "hotfix/FillSlot.h"
#include "common/GameEvents.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "net/NetworkManager.h"
#include "world/combat/CombatWorldLinks.h"
#include "world_combat/FighterFixture.h"
#include "core/data/GameDataManager.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/combat/SkillBtnContainer.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/SkillMgrAutoPlay.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/CommonStates.h"
#include "world/player/PlayController.h"
#include "world/player/PlayerLinks.h"

namespace {

template <class C>
std::unique_ptr<C> Empty() {
    config_test::Bytes b = config_test::Table(1, 0);
    ByteArray a(b.b);
    return std::make_unique<C>(a);
}

// The pad: fixed positions per skill id, and what it was told.
class PadSkillMgr : public SkillMgr {
public:
    PadSkillMgr() : SkillMgr(nullptr) {}
    std::map<int32_t, int32_t> pos;
    int32_t PadPosOf(int32_t skillId) override {
        auto it = pos.find(skillId);
        return it == pos.end() ? -1 : it->second;
    }
};

class SkillMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        clock_->BeginFrame();
        role.MP = 100;
        PlayerManager::characterInfo = &role;
        release = Empty<T_base_skill_releaseContainer>();
        zd = Empty<T_base_zd_skillContainer>();
        release->list.reserve(16);
        zd->list.reserve(16);
        // 101: plain, 2 s cooldown, 0.5 s action. 201 -> 202 serial (window 1 s).
        // 301 (+1000 stages) multi-stage, window 2 s. 401 costs 500 mana.
        AddSkill(101, 10, 2000, 500, 0, 0, 0);
        AddSkill(201, 20, 3000, 200, 202, 10, 0);
        AddSkill(202, 21, 3000, 200, 0, 10, 0);
        AddSkill(301, 30, 8000, 100, 0, 20, 1);
        AddSkill(1301, 31, 8000, 100, 0, 20, 1);
        AddSkill(2301, 32, 8000, 100, 0, 20, 1);
        AddSkill(401, 40, 1000, 100, 0, 0, 0, 500);
        LoadConfigManager::SkillReleaseContainer = release.get();
        LoadConfigManager::ZdSkillContainer = zd.get();
        mgr.pos = {{101, 1}, {201, 2}, {202, 2}, {301, 3}, {1301, 3}, {2301, 3}, {401, 4}};
    }
    void TearDown() override {
        LoadConfigManager::SkillReleaseContainer = nullptr;
        LoadConfigManager::ZdSkillContainer = nullptr;
        PlayerManager::characterInfo = nullptr;
        engine::SetClock(prev_);
    }
    void AddSkill(int32_t id, int32_t baseId, int32_t cdMs, int32_t castMs, int32_t next, int32_t loseTenths,
                  int32_t multistage, int32_t mp = 0) {
        T_base_zd_skill z;
        z.SKILL_ID = id;
        z.BASE_SKILL_ID = baseId;
        z.SKILL_CD = cdMs;
        z.CASTER_TIME = castMs;
        z.COST_NEILI = mp;
        zd->list.push_back(z);
        zd->dict.Set(id, &zd->list.back());
        T_base_skill_release r;
        r.BASE_SKILL_ID = baseId;
        r.NEXTSKILLID = next;
        r.LOSECOMBTM = loseTenths;
        r.MULTISTAGE = multistage;
        r.CASTING_DISTANCE = 30;
        r.SEARCHRANGE = 20;
        release->list.push_back(r);
    }
    // Game and real time move together (time scale 1), in frames of 0.1 s.
    void Advance(double seconds) {
        for (; seconds > 1e-9; seconds -= 0.1) {
            clock_->AdvanceReal(std::min(0.1, seconds));
            clock_->BeginFrame();
        }
    }
    ePlayerUseSkillResult Use(int32_t id) { return mgr.MajorPlayerUseSkill(id, false, {0, 0}); }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    RoleInfo role;
    std::unique_ptr<T_base_skill_releaseContainer> release;
    std::unique_ptr<T_base_zd_skillContainer> zd;
    PadSkillMgr mgr;
};

using R = ePlayerUseSkillResult;

TEST_F(SkillMgrTest, UseResultsOverTime) {
    struct Step {
        double after;  // seconds of play before the press
        int32_t skill;
        R want;
    };
    const Step steps[] = {
        {0, 101, R::Success},     {0.2, 401, R::InCD},   // the action cooldown of the last release holds every position
        {0.4, 101, R::InCD},      // its own group still cools
        {0, 401, R::NoEnoughMp},  {1.5, 101, R::Success}, {0, 999, R::InCD},  // unknown: not on the pad, action cd
        {0.6, 999, R::ConfigError},
    };
    for (const Step& s : steps) {
        Advance(s.after);
        EXPECT_EQ(Use(s.skill), s.want) << "skill " << s.skill << " at " << engine::Time().time();
    }
}

TEST_F(SkillMgrTest, CooldownGroupsRunOnRealTimeAndWindowsOnGameTime) {
    ASSERT_EQ(Use(101), R::Success);
    clock_->SetTimeScale(0);  // game time stops
    Advance(2.1);
    EXPECT_FALSE(mgr._cdGroup.at(1) > SkillMgr::RealNow()) << "the 2 s group ran out on real time";
    EXPECT_TRUE(mgr.CheckNormalCD(1)) << "the 0.5 s action cooldown waits for game time";
    clock_->SetTimeScale(1);
    Advance(0.6);
    EXPECT_FALSE(mgr.CheckNormalCD(1));
}

TEST_F(SkillMgrTest, SerialChainWithinItsWindowOnly) {
    mgr.pos[101] = 1;
    ASSERT_EQ(Use(201), R::Success);
    mgr._cdGroup.clear();  // groups aside: only the chain is under test
    Advance(0.3);
    ASSERT_EQ(Use(201), R::Success);
    EXPECT_EQ(mgr.preSkillTemplate.sk, &release->list[2]) << "the window released the next row";
    mgr._cdGroup.clear();
    Advance(0.3);
    ASSERT_EQ(Use(201), R::Success);
    EXPECT_EQ(mgr.preSkillTemplate.sk, &release->list[1]) << "202 ends the chain: back to 201";
    mgr._cdGroup.clear();
    Advance(1.2);
    ASSERT_EQ(Use(201), R::Success);
    EXPECT_EQ(mgr.preSkillTemplate.sk, &release->list[1]) << "after the window the pad's skill again";
}

TEST_F(SkillMgrTest, MultistageStagesThenFullCooldown) {
    const int32_t wantIds[] = {301, 1301, 2301};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Use(301), R::Success) << "press " << i;
        EXPECT_EQ(mgr.preSkillMultistage.count(3) ? mgr.preSkillMultistage.at(3).skillid : 0,
                  i < 2 ? wantIds[i] : 1301)
            << "press " << i;
        if (i < 2) EXPECT_FALSE(mgr._cdGroup.at(3) > SkillMgr::RealNow()) << "a stage leaves the position free";
        Advance(0.2);
    }
    EXPECT_TRUE(mgr.CheckNormalCD(3)) << "the third press starts the full cooldown";
    EXPECT_EQ(mgr.preSkillTemplate.sk, &release->list[5]);
    EXPECT_EQ(mgr._MultistageNumber, 0);
}

// The manager's resets go through the records' own clear: a dropped cache forgets the last
// release, a full reset every slot's stage too; a fix of either clear sees each record.
TEST_F(SkillMgrTest, ResetsClearThePreviousReleaseAndEveryStageThroughTheirOwnClear) {
    ASSERT_EQ(Use(201), R::Success);
    mgr._cdGroup.clear();
    Advance(0.6);  // past the action time
    ASSERT_EQ(Use(301), R::Success);
    ASSERT_TRUE(mgr.preSkillTemplate.sk);
    ASSERT_EQ(mgr.preSkillMultistage.size(), 1u);
    mgr.preSkillMultistage[5] = mgr.preSkillMultistage.at(3);
    std::vector<void*> pre, stages;
    constexpr const char* kPre = "__PreSkill__Clear_Void__Delegate";
    constexpr const char* kStage = "__PreSkillMultistage__Clear_Void__Delegate";
    // The fix forwards to nothing: what it saw is the test, the clear itself is checked below.
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kPre, [&pre](void* self) { pre.push_back(self); }));
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kStage, [&stages](void* self) { stages.push_back(self); }));
    mgr.ClearSkillCacheInfo();
    EXPECT_EQ(pre, std::vector<void*>{&mgr.preSkillTemplate});
    std::vector<void*> want{&mgr.preSkillMultistage.at(3), &mgr.preSkillMultistage.at(5)};
    mgr.Clear();
    EXPECT_EQ(stages, want);
    EXPECT_EQ(pre.size(), 2u);
    hotfix::ClearSlot(kPre);
    hotfix::ClearSlot(kStage);

    PreSkill last{&release->list[1], true, 2, 3.0f, 4.0f, true, 5.0f};
    last.Clear();
    EXPECT_EQ(last.sk, nullptr);
    EXPECT_FALSE(last.IsSerialSkill || last.ISASDSKILL);
    EXPECT_EQ(last.SkillPos + last.CoolDownTime + last.LoseSerialTime + last.LoseComboTime, 0.0f);
    PreSkillMultistage stage{301, true, 3, 1.0f, 2.0f};
    stage.Clear();
    EXPECT_EQ(stage.skillid + stage.SkillPos, 0);
    EXPECT_FALSE(stage.IsMultistageSkill);
    EXPECT_EQ(stage.CoolDownTime + stage.LoseMultistageTime, 0.0f);
}

TEST_F(SkillMgrTest, ChangeSkillCdShortensByWholeSecondsWithFloor) {
    struct Case {
        int64_t seconds;
        float remaining;
    };
    const Case cases[] = {{0, 2.0f}, {1, 1.0f}, {5, 0.1f}};
    for (const Case& c : cases) {
        mgr._cdGroup.clear();
        mgr.ChangeSkillCD(101, c.seconds);
        EXPECT_TRUE(mgr._cdGroup.empty()) << "no entry yet: nothing";
        mgr.ReFreshSkillCdInfo(1, 2.0f, 0);
        mgr.ChangeSkillCD(101, c.seconds);
        EXPECT_NEAR(mgr._cdGroup.at(1) - SkillMgr::RealNow(), c.remaining, 1e-4) << c.seconds;
    }
    mgr.ChangeSkillCD(999, 1);  // not on the pad
    EXPECT_EQ(mgr._cdGroup.size(), 1u);
}

TEST_F(SkillMgrTest, SkillCdBackStartsTheFullCooldownAndResetsTheCount) {
    mgr._MultistageNumber = 2;
    mgr.SkillCdBack(301);
    EXPECT_EQ(mgr._MultistageNumber, 0);
    EXPECT_NEAR(mgr._cdGroup.at(3) - SkillMgr::RealNow(), 8.0f, 1e-4);

    // The serial window of 201 ends exactly now: the follow-up is no skill (0); no cooldown
    // starts, the count still goes back to 0.
    mgr._cdGroup.clear();
    mgr._MultistageNumber = 2;
    mgr.preSkillTemplate.IsSerialSkill = true;
    mgr.preSkillTemplate.SkillPos = -1;
    mgr.preSkillTemplate.sk = &release->list[1];
    mgr.preSkillTemplate.LoseSerialTime = SkillMgr::GameNow();
    mgr.SkillCdBack(201);
    EXPECT_EQ(mgr._MultistageNumber, 0);
    EXPECT_TRUE(mgr._cdGroup.empty());
}

TEST_F(SkillMgrTest, PoolHandsOutTheLastReturnedFirstAndGrowsByTen) {
    std::vector<PooledRelease> held;
    const size_t created = SkillReleaseInfoPool::Created();
    const size_t free = SkillReleaseInfoPool::FreeCount();
    for (size_t i = 0; i < free + 1; ++i) held.emplace_back(SkillReleaseInfoPool::Get());
    EXPECT_EQ(SkillReleaseInfoPool::Created(), created + 10);
    SkillReleaseInfo* a = held[0].get();
    SkillReleaseInfo* b = held[1].get();
    a->SkillID = 7;
    a->TargetID = "x";
    held[1].Reset();
    held[0].Reset();
    PooledRelease again(SkillReleaseInfoPool::Get());
    EXPECT_EQ(again.get(), a);
    EXPECT_EQ(again->SkillID, 0) << "every field reset on return";
    EXPECT_TRUE(again->TargetID.empty());
    EXPECT_EQ(again->SkillPos, -1);
    PooledRelease next(SkillReleaseInfoPool::Get());
    EXPECT_EQ(next.get(), b);
}

TEST_F(SkillMgrTest, EveryUseGivesItsDescriptionsBack) {
    const size_t free = SkillReleaseInfoPool::FreeCount();
    for (int32_t id : {101, 101, 401, 999, 201, 301, 301, 301}) {
        Use(id);
        EXPECT_EQ(SkillReleaseInfoPool::FreeCount(), free) << id;
        Advance(0.6);
    }
}

// The main player's own skill part: the controller and a monster beside it.
// A partner's next skill is its record's normal attack unless that cools; a summon's the first of
// its skills, in their configured order, that does not cool; other objects pick nothing.
TEST_F(SkillMgrTest, FollowersPickTheirNextSkillFromTheirRecordsByCooldown) {
    auto partnerGo = engine::GameObject::Create("pa");
    auto summonGo = engine::GameObject::Create("su");
    BaseController* pa = partnerGo->AddComponent<BaseController>().get();
    pa->ObType = eObjectType::Partner;
    BaseController* su = summonGo->AddComponent<BaseController>().get();
    su->ObType = eObjectType::Summon;
    CombatWorldLinks::PartnerNormalSkill = [pa](const BaseController& bc) { return &bc == pa ? 101 : 0; };
    CombatWorldLinks::SummonSkillIds = [su](const BaseController& bc) {
        return &bc == su ? std::vector<int32_t>{101, 201} : std::vector<int32_t>{};
    };
    SkillMgr partnerSkills(pa), summonSkills(su);
    EXPECT_EQ(partnerSkills.GetPartnerNextSKillId(7), 101);
    EXPECT_EQ(summonSkills.GetSummonNextSkillId(7), 101);
    EXPECT_EQ(partnerSkills.GetSummonNextSkillId(7), 0) << "a partner is no summon";
    {
        PooledRelease cast = SkillManager::GetSkillReleaseInfo(101, false, true);
        ASSERT_TRUE(cast);
        summonSkills.SummonSkillRelease(*cast);
        partnerSkills.SummonSkillRelease(*cast);
    }
    EXPECT_EQ(summonSkills.GetSummonNextSkillId(7), 0) << "the cast's action time holds every skill";
    EXPECT_EQ(partnerSkills.GetPartnerNextSKillId(7), 0);
    Advance(0.6);
    EXPECT_EQ(summonSkills.GetSummonNextSkillId(7), 201) << "101 cools for 2 s: the next ready one";
    EXPECT_EQ(partnerSkills.GetPartnerNextSKillId(7), 0) << "its only skill still cools";
    Advance(1.5);
    EXPECT_EQ(summonSkills.GetSummonNextSkillId(7), 101);
    EXPECT_EQ(partnerSkills.GetPartnerNextSKillId(7), 101);
    CombatWorldLinks::SummonSkillIds = [](const BaseController&) { return std::vector<int32_t>{}; };
    EXPECT_EQ(summonSkills.GetSummonNextSkillId(7), 0) << "no skills, none ready";
    CombatWorldLinks::PartnerNormalSkill = nullptr;
    CombatWorldLinks::SummonSkillIds = nullptr;
    engine::DestroyImmediate(partnerGo);
    engine::DestroyImmediate(summonGo);
}

// A release's spoken words go to the head display's bubble of the player who cast it; monsters
// and the rest say nothing through it, and a release without a speech row says nothing.
TEST_F(SkillMgrTest, SpokenWordsOfAReleaseGoToTheHeadBubbleOfAPlayer) {
    auto acts = Empty<T_base_mosterAIActionContainer>();
    acts->list.reserve(2);
    T_base_mosterAIAction a;
    a.ID = 7, a.type = 1, a.PARAM1 = "yell";
    acts->list.push_back(a);
    acts->dict.Set(7, &acts->list.back());
    LoadConfigManager::MosterAIActionContainer = acts.get();
    common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
        return group == "MonsterSpeak" ? "words " + std::string(key) : std::string();
    });
    std::vector<std::string> spoken;
    SkillMgr::HeadSpeak = [&](BaseController& who, const std::string& words) {
        spoken.push_back(who.FighterID + " " + words);
    };
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("caster");
    BaseController* caster = go->AddComponent<BaseController>().get();
    caster->FighterID = "p_1";
    SkillMgr skills(caster);
    T_base_skill_release row;
    row.SPEAK_ID = 7;
    const struct {
        eObjectType type;
        int32_t speakId;
        bool speaks;
    } cases[] = {{eObjectType::MajorCharacter, 7, true}, {eObjectType::RemoteCharacter, 7, true},
                 {eObjectType::Monster, 7, false},       {eObjectType::MajorCharacter, 8, false}};
    for (const auto& c : cases) {
        spoken.clear();
        caster->ObType = c.type;
        row.SPEAK_ID = c.speakId;
        skills.ReleaseSkillSpeak(row);
        EXPECT_EQ(spoken, c.speaks ? std::vector<std::string>{"p_1 words yell"} : std::vector<std::string>{})
            << int(c.type) << " " << c.speakId;
    }
    SkillMgr::HeadSpeak = nullptr;
    common::GameTexts::SetLanguage(nullptr);
    LoadConfigManager::MosterAIActionContainer = nullptr;
    engine::DestroyImmediate(go);
}

// The caster's side of a release: a move skill slides the caster to its move point facing it; a
// shielded caster shows itself again unless the main player is taking photos, and an unshielded
// one is left as it is.
TEST_F(SkillMgrTest, AReleaseSlidesFacingTheMovePointAndEndsTheShieldOutsidePhotoMode) {
    std::vector<std::string> shifts;
    auto keepShift = StateHooks::ShiftTo;
    auto keepFacing = StateHooks::ShiftToFacing;
    StateHooks::ShiftTo = [&](BaseController&, engine::Vector3 p, float, bool) {
        shifts.push_back("plain " + std::to_string(int(p.x)) + "," + std::to_string(int(p.z)));
    };
    StateHooks::ShiftToFacing = [&](BaseController&, engine::Vector3 p, float, bool) {
        shifts.push_back("facing " + std::to_string(int(p.x)) + "," + std::to_string(int(p.z)));
    };
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("caster");
    BaseController* caster = go->AddComponent<BaseController>().get();
    caster->FighterID = "r_9";
    caster->ObType = eObjectType::RemoteCharacter;
    engine::Ref<engine::GameObject> meGo = engine::GameObject::Create("me");
    BaseController* me = meGo->AddComponent<BaseController>().get();
    me->ObType = eObjectType::MajorCharacter;
    BaseController::MainCharacter = me;
    // A model kept hidden by another rule (a cutscene, a far-away cull) that no release may show.
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("model", go->transform());
    caster->CoreModel = model;
    SkillMgr skills(caster);
    T_base_skill_release row;
    row.STATENAME = "attack";
    SkillReleaseInfo info;
    info.SkReleaseCfg = &row;
    info.IsMoveSkill = true;
    info.TargetSkillMovePos = {5, 7};
    const struct {
        bool shielded, photo, shieldedAfter;
    } cases[] = {{true, false, false}, {true, true, true}, {false, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shielded) + " photo " + std::to_string(c.photo));
        shifts.clear();
        caster->IsSheildHide = c.shielded;
        me->_isPhoto = c.photo;
        model->SetActive(false);
        skills.PerformanceSkillRelease(&info, nullptr);
        EXPECT_EQ(caster->IsShield(), c.shieldedAfter);
        EXPECT_EQ(model->activeSelf(), c.shielded && !c.shieldedAfter) << "only a shield exit shows the model";
        EXPECT_EQ(shifts, std::vector<std::string>{"facing 5,7"});
    }
    BaseController::MainCharacter = nullptr;
    StateHooks::ShiftTo = keepShift;
    StateHooks::ShiftToFacing = keepFacing;
    engine::DestroyImmediate(go);
    engine::DestroyImmediate(meGo);
}

// Reach of a release with a target (cast reach 3, search reach 6): within the cast reach it goes
// out where it stands; up to the search reach it becomes a move skill that slides to 0.8 of the
// cast reach from the target; beyond it a hand-made use forgets the target and goes nowhere, an
// automatic one keeps it.
TEST_F(SkillMgrTest, ATargetOutOfCastReachIsApproachedAndOneBeyondTheSearchReachRefused) {
    T_base_skill_release row;
    row.CASTING_DISTANCE = 30;
    row.SEARCHRANGE = 20;
    const struct {
        float x;
        bool automatic;
        bool refused, moves, kept;
        float moveX;
    } cases[] = {{3, false, false, false, true, 0},   {5, false, false, true, true, 2.6f},
                 {6, false, false, true, true, 3.6f}, {7, false, true, false, false, 0},
                 {7, true, true, false, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + (c.automatic ? " automatic" : " by hand"));
        combat_test::FighterTable fighters;
        BaseController* owner = fighters.Add({"r_1", eObjectType::RemoteCharacter});
        BaseController* target = fighters.Add({"m_1", eObjectType::Monster, c.x, 0, 0});
        SkillMgr skills(owner);
        skills.set_skillmgrtarget(target);
        SkillReleaseInfo info;
        info.SkReleaseCfg = &row;
        info.AutomaticRelease = c.automatic;
        skills.CheckCastSkillDistance(info);
        EXPECT_EQ(info.ReleaseSkillResult == int32_t(ePlayerUseSkillResult::NoEnoughDistance), c.refused);
        EXPECT_EQ(info.IsMoveSkill, c.moves);
        EXPECT_EQ(skills.skillmgrtarget() == target, c.kept);
        if (c.moves) EXPECT_NEAR(info.TargetSkillMovePos.x, c.moveX, 1e-4f);
        if (!c.refused) EXPECT_EQ(info.TargetID, "m_1");
    }
}

class MainPlayerSkills : public SkillMgrTest {
protected:
    void SetUp() override {
        SkillMgrTest::SetUp();
        InstallPlayerCombatLinks();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
        body = engine::GameObject::Create("Player");
        pc = body->AddComponent<PlayController>().get();
        pc->CacheTrans = body->transform();
        pc->IsInitial = true;
        mgr.controller = pc;
        monsterGo = engine::GameObject::Create("m_1");
        monster = monsterGo->AddComponent<BaseController>().get();
        monster->ObType = eObjectType::Monster;
        monster->FighterID = "m_1";
        monster->IsInitial = true;
        monster->CacheTrans = monsterGo->transform();
        AddSkill(501, 50, 1000, 100, 0, 0, 0);
        AddSkill(601, 60, 1000, 100, 0, 0, 0);
        mgr.pos[501] = 5;
        mgr.pos[601] = 13;
    }
    void TearDown() override {
        engine::DestroyImmediate(monsterGo);
        engine::DestroyImmediate(body);
        SkillMgrAutoPlay::links() = {};
        CombatWorldLinks::MainPlayer = nullptr;
        CombatWorldLinks::IsMainPlayerPartner = nullptr;
        CombatWorldLinks::MainPlayerAutoGame = nullptr;
        CombatWorldLinks::XpValueEnough = nullptr;
        CombatWorldLinks::MarkInCombat = nullptr;
        CombatWorldLinks::LookAtWhileMoving = nullptr;
        CombatWorldLinks::AutoFightList = nullptr;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        SkillMgrTest::TearDown();
    }
    engine::Ref<engine::GameObject> body, monsterGo;
    PlayController* pc = nullptr;
    BaseController* monster = nullptr;
    std::vector<std::string> sent;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST_F(MainPlayerSkills, AReleaseMarksTheCombatFlagAndOnlyAnAimedTargetEntersTheBattleState) {
    ASSERT_EQ(Use(401), R::NoEnoughMp);
    EXPECT_FALSE(pc->IsCombatStats()) << "a refused use is no fight";
    ASSERT_EQ(Use(101), R::Success);
    EXPECT_TRUE(pc->IsCombatStats());
    EXPECT_FLOAT_EQ(pc->OutFightTime(), SkillMgr::GameNow() + 10);
    EXPECT_FALSE(pc->IsInBattleState()) << "no target: the skill went ahead into the ground";

    Advance(2.1);
    monsterGo->transform()->SetPosition({1, 0, 0});  // within the 3-unit cast range
    mgr.set_skillmgrtarget(monster);
    ASSERT_EQ(Use(101), R::Success);
    EXPECT_TRUE(pc->IsInBattleState());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Com.Message.C_SYN_FIGHTER_BATTLE_STATE"), 1);
}

// A chosen target destroyed (a monster dead and gone) reads as no target from then on, and a
// skill then goes ahead without it instead of reaching for the dead one.
TEST_F(MainPlayerSkills, ATargetDestroyedReadsAsNoTarget) {
    monsterGo->transform()->SetPosition({1, 0, 0});
    mgr.set_skillmgrtarget(monster);
    ASSERT_EQ(mgr.skillmgrtarget(), monster);
    engine::DestroyImmediate(monsterGo);
    EXPECT_EQ(mgr.skillmgrtarget(), nullptr);
    EXPECT_EQ(Use(101), R::Success);
    EXPECT_FALSE(pc->IsInBattleState());
}

TEST_F(MainPlayerSkills, TheEndOfAMultistageWindowReachesThePlayersSkillPart) {
    pc->InitComponents();
    SkillMgr* own = SkillMgr::Of(pc);
    ASSERT_NE(own, nullptr);
    own->_MultistageNumber = 2;
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckMultistageSkill, 301);
    EXPECT_EQ(own->_MultistageNumber, 0) << "the count starts again with the full cooldown";
}

TEST_F(MainPlayerSkills, APressOnTheCritBoxOrPositionThirteenSpendsTheAutoPlaysQueuedSkill) {
    struct Case {
        const char* what;
        int32_t skill;
        bool autoGame, killTarget;
        bool kept;
    } cases[] = {
        {"crit box in auto-game", 501, true, false, false},
        {"position 13 with a kill target", 601, false, true, false},
        {"crit box by hand, no kill target", 501, false, false, true},
        {"another position in auto-game", 101, true, false, true},
    };
    for (const Case& c : cases) {
        pc->GameAiMode = c.autoGame ? eGameAIMode::Auto : eGameAIMode::Hand;
        const bool kill = c.killTarget;
        SkillMgrAutoPlay::links().targetKill = [kill] { return kill; };
        mgr.aiQueueSkil.SkID = 777;
        mgr.hasQueuedSkill = true;
        EXPECT_EQ(Use(c.skill), R::Success) << c.what;
        EXPECT_EQ(mgr.hasQueuedSkill, c.kept) << c.what;
        EXPECT_EQ(mgr.aiQueueSkil.SkID, c.kept ? 777 : 0) << c.what;
        Advance(2.1);
    }
}

}  // namespace

namespace {

// The auto-play's choice: the last usable auto-fight skill, else the normal attack of pad
// position 0, which is 0 without a skill pad: a cooling skill's earlier answer does not stay.
TEST_F(MainPlayerSkills, TheAutoPlaysChoiceFallsToTheNormalAttackNotToAStaleSkill) {
    ASSERT_TRUE(GameDataManager::skillsData);
    GameDataManager::skillsData->InitSkillBase();
    SkillBtnContainer crit;
    crit.skillId = 501;
    const std::vector<SkillBtnContainer*> list{&crit};
    CombatWorldLinks::AutoFightList = [&list] { return &list; };
    EXPECT_EQ(mgr.GetPlayerAutoNextSkillID().SkID, 501);
    mgr._cdGroup[5] = SkillMgr::RealNow() + 10;
    EXPECT_EQ(mgr.GetPlayerAutoNextSkillID().SkID, 0) << "no skill pad: the normal attack is 0";
    // A cooling normal-attack position keeps the previous answer.
    mgr._cdGroup[0] = SkillMgr::RealNow() + 10;
    mgr.autoskinfo.SkID = 42;
    EXPECT_EQ(mgr.GetPlayerAutoNextSkillID().SkID, 42);
}

// Choosing a monster whose model carries its name anchor as the main player's target runs the
// boss checks once, by either road the target comes (the target property and the target choice);
// a monster without the anchor and any other object have none.
TEST_F(MainPlayerSkills, AChosenMonsterTargetGetsTheBossChecks) {
    auto anchor = engine::GameObject::Create("Name");
    anchor->transform()->SetParent(monsterGo->transform());
    monster->cacheModelInfo = monsterGo->AddComponent<CacheModelInfo>();
    monster->cacheModelInfo->nameTrans = anchor->transform();
    const auto savedHead = CombatWorldLinks::MonsterHeadLine;
    const auto savedCheck = CombatWorldLinks::CheckWhenAttackMon;
    std::vector<std::string> checked;
    CombatWorldLinks::MonsterHeadLine = [this](const BaseController& bc, std::string& line) {
        if (&bc != monster) return false;
        line = "lv. 50 boss";
        return true;
    };
    CombatWorldLinks::CheckWhenAttackMon = [&checked](const BaseController& bc) { checked.push_back(bc.FighterID); };
    const auto savedLine = SkillMgr::MonsterTargetHead;
    std::vector<std::string> lines;
    SkillMgr::MonsterTargetHead = [&lines](BaseController&, const std::string& line) { lines.push_back(line); };
    mgr.set_skillmgrtarget(monster);
    EXPECT_EQ(checked, std::vector<std::string>{"m_1"});
    mgr.SetSkillTarget(monster);
    EXPECT_EQ(checked, (std::vector<std::string>{"m_1", "m_1"}));
    // The property writes "lv. 50", the target choice "lv.50".
    EXPECT_EQ(lines, (std::vector<std::string>{"lv. 50 boss", "lv.50 boss"}));
    mgr.SetSkillTarget(pc);
    EXPECT_EQ(checked.size(), 2u) << "the player itself is no monster";
    monster->cacheModelInfo->nameTrans = {};
    mgr.set_skillmgrtarget(monster);
    mgr.SetSkillTarget(monster);
    EXPECT_EQ(checked.size(), 2u) << "a model without its name anchor is not checked";
    EXPECT_EQ(lines.size(), 2u) << "nor given a head line";
    SkillMgr::MonsterTargetHead = savedLine;
    CombatWorldLinks::MonsterHeadLine = savedHead;
    CombatWorldLinks::CheckWhenAttackMon = savedCheck;
}

// The auto-play's kill act follows the first damaged target of a list it is handed; the
// release path hands its list over before this release's targets are gathered, so an
// automatic use never turns the act.
TEST_F(MainPlayerSkills, TheKillActFollowsTheFirstDamagedTargetHandedOver) {
    std::vector<std::string> turned;
    SkillMgrAutoPlay::links().changeKillTarget = [&turned](const std::string& id) { turned.push_back(id); };
    mgr.UpdateAiTarget({});
    EXPECT_TRUE(turned.empty()) << "nothing damaged: no turn";
    mgr.UpdateAiTarget({"m_2", "m_1"});
    EXPECT_EQ(turned, std::vector<std::string>{"m_2"});
    turned.clear();
    monsterGo->transform()->SetPosition({1, 0, 0});
    mgr.set_skillmgrtarget(monster);
    ASSERT_EQ(mgr.MajorPlayerUseSkill(101, true, {0, 0}), R::Success);
    EXPECT_TRUE(turned.empty()) << "handed over before the release found its targets";
}

}  // namespace
