// Buffs of a fighter: stacks one at a time, the cloth of the later start, forbid flags by type,
// expiry of local buffs, the buff row and the invincibility tip of the skill-buff message.
#include <gtest/gtest.h>

#include "session/GameServices.h"
#include "world/effects/TimeScaleController.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_buff_show.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_skill_buff.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "engine/Clock.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_records.pb.h"
#include "config/tables/T_base_skill_release.h"
#include "world/combat/BuffBase.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/SkillProcess.h"
#include "world/combat/CombatHandlers.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/WorldServices.h"
#include "world/combat/UIToolBuffTip.h"
#include "uikit/UILabel.h"
#include "engine/object/Objects.h"
#include "world/entity/controller/BuffState.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/AnimatorStateHelp.h"
#include "engine/anim/Animator.h"
#include "world/effects/EffectTemplateParts.h"
#include "world/entity/BodyBindTransform.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/PartBindTransform.h"
#include "session/LoginSession.h"
#include "config/DataBase.h"
#include "world/combat/SkillEffectManager.h"
#include "engine/object/RuntimeFixture.h"
#include "world_combat/FighterFixture.h"

namespace {

// Puts buffs on fighters through AddBuff, AddSkillBuff and serialised S_SKILL_BUFF messages, then
// reads what they leave behind: stacks, cloth, forbid flags, row icons, particles and states. The
// fixture fills small CSV tables through Store, installs a virtual clock and gives the fighters
// "me" and "m_1" a manager each. Much of the wiring is global, such as table pointers, hooks and
// service pointers. A test that fills a hook or service TearDown does not reset has to empty it
// itself, and it also resets the managers of fighters it adds. The particle test at the end builds
// its own surroundings.
int QueueNo(std::string_view field) {
// Expands to one comparison per configured table, matching the container's field name as text. A
// name that is not in the list falls through to 0.
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// Encodes the CSV by the record's own descriptor and loads it under the number QueueNo finds. The
// ASSERT leaves only this function, so after a failed store the calling test still runs on, with
// the failure already recorded.
template <class Record>
void Store(std::string_view field, std::string_view csv) {
    auto bytes = config::WriteResFromCsv(Record::Desc(), csv);
    ASSERT_TRUE(LoadConfigManager::StoreTable(QueueNo(field), bytes, field)) << field;
}

// A login session that only holds the database the effect code reads.
class DatabaseSession : public LoginSession {
public:
    // The overrides do nothing, and the two coroutines finish without waiting for anything, so no
    // login work runs through this session.
    engine::Routine _DoLogin() override { co_return; }
    engine::Routine _SDKDoLogin(std::string) override { co_return; }
    void SDKDoLogin() override {}
    void DoJoinGameEx() override {}
    void DoJoinGame() override {}
    void SendPlayerInfoPoint(int32_t, uint32_t, int32_t, const std::string&, const std::string&) override {}
    void RefreshDailyData(const Com::Message::PlayerDailyDataMsg&, bool) override {}
    void Give(std::shared_ptr<DataBase> db) { m_database = std::move(db); }
};

class Recorder : public CorvEventFrame::KrellBase {
public:
    // Notes the id of every message but a tip only when the message carries exactly a bool and an
    // int32_t; for other parameter types the cast gives null. The two vectors can therefore differ
    // in length and do not match by index.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        if (auto* two = dynamic_cast<MsgTwoParam<bool, int32_t>*>(&msg)) tips.push_back(two->DataTwo());
    }
    int Count(uint16_t id) const { return int(std::count(ids.begin(), ids.end(), id)); }
    std::vector<uint16_t> ids;
    std::vector<int32_t> tips;
};

class BuffMgrTest : public ::testing::Test {
protected:
    // The clock is replaced before anything else, so the tables, fighters and managers are set up
    // under virtual time. The previous clock is kept for TearDown to put back.
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        clock_->BeginFrame();
        TimerManager::Main().ServerMilliseconds = 1'000'000;  // a server clock that is running
        LoadConfigManager::ResetTables();
        // 10 stacks; 20 and 21 both set the cloth; 30 is a kept local state (BUFFTYPE 1).
        Store<T_base_buff_show>("BuffShowContainer",
                                "BUFFID,BUFFTYPE,CLOTH,ISSUPERPOSED,EFFECTPARTICLE1\n10,0,0,1,\"fx_stack,effect_chest\"\n"
                                "20,0,500,0,\n21,0,600,0,\n30,1,0,0,\n");
        Store<T_base_skill_buff>("SkillBuffContainer",
                                 "BUFF_ID,BUFF_TYPE,ICON\n10,0,i10\n40,38,i40\n41,1,i41\n42,16,i42\n43,62,i43\n"
                                 "44,16,i44\n45,59,i45\n1501,0,wudi\n");
        // 97: the buffs that refresh head displays, which every buff message reads.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n97,\"1501\",\n");
        // Points at a member of the fixture, so a test can change a constant through consts while
        // it runs. TearDown sets the pointer to null before that member is gone.
        GameManager::GameConst = &consts;
        me = fighters.Add({"me", eObjectType::MajorCharacter});
        other = fighters.Add({"m_1", eObjectType::Monster});
        fighters.role.fighterId = "me";
        me->components->buffmgr = std::make_unique<BuffMgr>(me);
        other->components->buffmgr = std::make_unique<BuffMgr>(other);
    }
    // The managers go first, while the constants, tables and clock they worked with are still in
    // place.
    void TearDown() override {
        me->components->buffmgr.reset();
        other->components->buffmgr.reset();
        GameManager::GameConst = nullptr;
        SkillBuffHooks::MainScreenBuffRow = nullptr;
        TimerManager::Main().ServerMilliseconds = 0;
        LoadConfigManager::ResetTables();
        engine::SetClock(prev_);
    }
    BuffMgr& Mine() { return *me->components->buffmgr; }
    BuffMgr& Its() { return *other->components->buffmgr; }
    // One S_SKILL_BUFF of these entries, parsed and applied as the network manager does.
    static void SendBuffs(std::initializer_list<Com::Message::SkillBuffMsg> ms) {
        Com::Message::S_SKILL_BUFF msg;
        for (const auto& m : ms) *msg.add_buffmsg() = m;
        const std::string bytes = msg.SerializeAsString();
        NetSocket::Handler::SSkillBuffHandler h;
        // The handler is given a view into bytes, not a copy, so the string has to stay alive
        // while the message is built.
        h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0);
        h.action();
    }
    // The defaults describe one stack lasting a minute, since the duration is in milliseconds.
    // Passing 0 for times makes the message that takes an icon off the row.
    static Com::Message::SkillBuffMsg Msg(const std::string& target, int id, int times = 1, int durationMs = 60000) {
        Com::Message::SkillBuffMsg m;
        m.set_targetid(target);
        m.set_buffid(id);
        m.set_times(times);
        m.set_duration(durationMs);
        return m;
    }
    // The only place in this fixture where time moves on after SetUp: the clock is advanced, then
    // a new frame is begun on it. Buffs added without a call in between share the same virtual
    // time.
    void Seconds(double s) {
        clock_->AdvanceReal(s);
        clock_->BeginFrame();
    }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    GameConst consts;
    combat_test::FighterTable fighters;
    BaseController* me = nullptr;
    BaseController* other = nullptr;
};

// Three adds give 3 stacks on one record. RemoveAllBuff leaves 2, the first RemoveBuff leaves 1
// and the second takes the record itself away, so a caller that wants a stacked buff gone has to
// remove it once per stack.
TEST_F(BuffMgrTest, StacksGoUpAndDownOneAtATime) {
    Its().AddBuff(Msg("m_1", 10));
    Its().AddBuff(Msg("m_1", 10));
    Its().AddBuff(Msg("m_1", 10));
    EXPECT_EQ(Its().StackCount(10), 3);
    EXPECT_EQ(Its().BuffIds(), std::vector<int>{10}) << "one record per id";
    Its().RemoveAllBuff();
    EXPECT_TRUE(Its().ContainsBuff(10)) << "a removal of everything takes one stack";
    EXPECT_EQ(Its().StackCount(10), 2);
    Its().RemoveBuff(10);
    EXPECT_EQ(Its().StackCount(10), 1);
    Its().RemoveBuff(10);
    EXPECT_FALSE(Its().ContainsBuff(10));
    Its().RemoveBuff(10);  // not held: only the flags are recomputed
    EXPECT_FALSE(Its().ContainsBuff(10));
}

// A fixed buff without a show row leaves as it came: the lift buff puts the fighter back down.
TEST_F(BuffMgrTest, AFixedBuffWithoutAShowRowUndoesItsActionsWhenItLeaves) {
    const float ground = other->Position().y;
    auto savedGround = WorldObjectHooks::RaycastPos;
    // Keeps x and z and answers with the starting height, so the landing point does not depend on
    // any collider in the scene. The hook is global, hence the saved value that is put back at the
    // end.
    WorldObjectHooks::RaycastPos = [ground](engine::Vector3 p) {
        p.y = ground;
        return p;
    };
    // SetUp stores show rows for 10, 20, 21 and 30 only, so 153 has to work without one. The
    // bounds below leave a gap: more than 1.5 above the ground while held, less than 0.5 after, so
    // a fighter stuck halfway fails.
    Its().AddBuff(Msg("m_1", 153));
    ASSERT_TRUE(Its().ContainsBuff(153));
    EXPECT_GT(other->Position().y, ground + 1.5f) << "lifted on entering";
    Its().RemoveBuff(153);
    EXPECT_FALSE(Its().ContainsBuff(153));
    EXPECT_LT(other->Position().y, ground + 0.5f) << "back on the ground on leaving";
    WorldObjectHooks::RaycastPos = savedGround;
}

// A stacking buff shows its count on the stack layers of its state particle at the bind point.
TEST_F(BuffMgrTest, TheStackCountShowsOnTheStateParticlesLayers) {
    // The show row of buff 10 names "fx_stack,effect_chest". The test builds both ends by hand: a
    // transform bound as effect_chest under the model and, below it, an object named fx_stack that
    // carries the layers.
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("model", other->CacheTrans);
    engine::Ref<engine::GameObject> chest = engine::GameObject::Create("chest", model->transform());
    auto bind = model->AddComponent<BodyBindTransform>();
    bind->infos.push_back({"effect_chest", chest->transform()});
    engine::Ref<engine::GameObject> particle = engine::GameObject::Create("fx_stack", chest->transform());
    auto layers = particle->AddComponent<AutoPlayParticleSuperposed>();
    // Three layers are enough to tell the counts apart: two stacks must leave one layer off, and
    // the third stack must switch it on.
    for (int i = 0; i < 3; ++i)
        layers->allParticleSuperposeds.push_back(engine::GameObject::Create("layer", particle->transform()));
    other->cacheModelInfo = other->gameObject()->AddComponent<CacheModelInfo>();
    other->cacheModelInfo->bodyBindTransform = std::make_shared<PartBindTransform>();
    // Called after the bind component has its entry and hangs on the model, so that effect_chest
    // can be found from the model's transform.
    other->cacheModelInfo->bodyBindTransform->StartBindTransform(model->transform());
    auto on = [&] {
        int n = 0;
        for (const auto& l : layers->allParticleSuperposeds) n += l->activeSelf();
        return n;
    };
    Its().AddBuff(Msg("m_1", 10));
    Its().AddBuff(Msg("m_1", 10));
    EXPECT_EQ(on(), 2);
    Its().AddBuff(Msg("m_1", 10));
    EXPECT_EQ(on(), 3);
    Its().RemoveBuff(10);
    EXPECT_EQ(on(), 2) << "one stack less";
}

// Buff 21 has both the higher id and the higher cloth, 600 against 500, yet 20 wins by starting a
// second later. Neither number decides, only the start. Removing 20 brings 600 back, and with no
// buff left the cloth is 0.
TEST_F(BuffMgrTest, TheClothOfTheLaterStartShowsAndTheOtherComesBack) {
    Its().AddBuff(Msg("m_1", 21));
    // Without this second both buffs would start at the same time and there would be no later one
    // to win.
    Seconds(1);
    Its().AddBuff(Msg("m_1", 20));
    EXPECT_EQ(Its().buffCloth, 500) << "buff 20 started later";
    Its().RemoveBuff(20);
    EXPECT_EQ(Its().buffCloth, 600);
    Its().RemoveBuff(21);
    EXPECT_EQ(Its().buffCloth, 0);
}

TEST_F(BuffMgrTest, ForbidFlagsFollowTheSkillBuffTypes) {
    struct Case {
        int buff;
        bool skill, move, rotate, frozen;
    };
    const Case cases[] = {
        {40, true, true, true, false},    // 38
        {41, false, true, false, false},  // 1: bound in place
        {42, true, false, false, false},  // 16
        {43, true, true, true, true},     // 62: frozen
    };
    // The cases share one manager, so each buff is taken off again before the next. The check
    // after the removal makes sure that no forbid flag is carried over into the following case.
    for (const Case& c : cases) {
        Its().AddBuff(Msg("m_1", c.buff));
        EXPECT_EQ(Its().SkillForbid, c.skill) << c.buff;
        EXPECT_EQ(Its().MoveForbid, c.move) << c.buff;
        EXPECT_EQ(Its().RotateForbid, c.rotate) << c.buff;
        EXPECT_EQ(Its().HasFrozenMakeBuff, c.frozen) << c.buff;
        Its().RemoveBuff(c.buff);
        EXPECT_FALSE(Its().SkillForbid || Its().MoveForbid || Its().RotateForbid) << c.buff;
    }
    // Two buffs of one type: removing one takes the type out although the other is held.
    Its().AddBuff(Msg("m_1", 42));
    Its().AddBuff(Msg("m_1", 44));
    Its().RemoveBuff(44);
    EXPECT_TRUE(Its().ContainsBuff(42));
    EXPECT_FALSE(Its().SkillForbid);
    // Naming buff 41 in this constant does not lift its binding. Buff 42 is still held here, but
    // its type does not forbid moving, so the flag must come from 41.
    consts.SetFuTouBufflD(41);
    Its().AddBuff(Msg("m_1", 41));
    EXPECT_TRUE(Its().MoveForbid);
}

// A buff added locally has no end from the server. Of the three used here, 10 is held by its
// stacking row and 30 by its BUFFTYPE, while 42 has no show row to keep it and goes once a whole
// server second has passed.
TEST_F(BuffMgrTest, ALocalBuffWithoutDurationEndsAtTheNextPassUnlessKept) {
    Its().AddSkillBuff(10, "m_1");
    Its().AddSkillBuff(30, "m_1");
    Seconds(0.5);
    Its().UpdateOwnedBuffs();
    EXPECT_TRUE(Its().ContainsBuff(10)) << "a stacking buff past its end stays";
    EXPECT_TRUE(Its().ContainsBuff(30)) << "BUFFTYPE 1 stays";
    Its().AddSkillBuff(42, "m_1");
    Seconds(1.5);  // the server clock counts whole seconds
    Its().UpdateOwnedBuffs();
    EXPECT_FALSE(Its().ContainsBuff(42));
    // Read just before the removal and compared as a difference, because the pool is shared and
    // may already hold records, such as that of a buff that expired earlier.
    const size_t pooled = BuffBase::PoolSize();
    Its().RemoveBuff(30);
    EXPECT_EQ(BuffBase::PoolSize(), pooled + 1) << "the record goes back to the pool";
}

TEST_F(BuffMgrTest, SkillBuffMessageFillsTheRowAndTellsInvincibilityOnce) {
    std::vector<std::shared_ptr<BuffSkill>> row;
    // Hands out the address of a local vector, so the handler edits the very row the test reads.
    // TearDown takes the hook away again.
    SkillBuffHooks::MainScreenBuffRow = [&row] { return &row; };
    Recorder rec;
    const uint16_t ids[] = {39212, 39171};
    CorvEventFrame::UIBase::RegistSelf(&rec, ids);
    auto send = [](const Com::Message::SkillBuffMsg& m) {
        Com::Message::S_SKILL_BUFF msg;
        *msg.add_buffmsg() = m;
        const std::string bytes = msg.SerializeAsString();
        NetSocket::Handler::SSkillBuffHandler h;
        h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 0);
        h.action();
    };
    // The same message is sent twice on purpose: 39171 arrives both times, while the tip value
    // 15010 comes only with the first, when 1501 was not yet held. The row still has one icon.
    send(Msg("me", 1501));
    send(Msg("me", 1501));
    EXPECT_EQ(rec.tips, std::vector<int32_t>{15010}) << "only the first message of 1501";
    EXPECT_EQ(rec.Count(39171), 2);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0]->BuffIcon, "wudi");
    EXPECT_TRUE(Mine().ContainsBuff(1501));
    send(Msg("me", 10));
    send(Msg("me", 10));
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[1]->Superposite, 2) << "a stacking buff counts its repeats";
    // Zero in times is the end of the buff, not an empty update: the icon goes at once although
    // two stacks were counted, so the row does not step down through 1.
    send(Msg("me", 10, 0));
    EXPECT_EQ(row.size(), 1u) << "zero stacks: the icon goes";
    send(Msg("m_1", 42));
    EXPECT_EQ(row.size(), 1u) << "another fighter's buff is not on the row";
    EXPECT_TRUE(Its().SkillForbid);
    // The recorder is a local registered by address, so it has to be taken off both ids before it
    // goes out of scope.
    CorvEventFrame::UIBase::UnRegistSelf(&rec, ids);
}

// A buff without a stacking row stays at one stack however often it comes; two icons reaching
// zero stacks in one message both go; a dead fighter takes no buff until it is alive again.
TEST_F(BuffMgrTest, RepeatsStackOnlyWhereTheRowSaysZeroStacksGoTogetherAndTheDeadTakeNothing) {
    std::vector<std::shared_ptr<BuffSkill>> row;
    SkillBuffHooks::MainScreenBuffRow = [&row] { return &row; };
    // SendBuffs is static, so this is a plain function pointer, and each braced list becomes the
    // entries of a single message. That matters below, where two buffs have to end in the same
    // one.
    const auto send = &BuffMgrTest::SendBuffs;
    send({Msg("me", 10), Msg("me", 44)});
    send({Msg("me", 10), Msg("me", 44)});
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0]->Superposite, 2) << "10 stacks";
    EXPECT_EQ(row[1]->Superposite, 1) << "44 has no stacking row";
    // The two icons lie next to each other, which is the case where a loop that erases one entry
    // and then steps on would skip its neighbour.
    send({Msg("me", 10, 0), Msg("me", 44, 0)});
    EXPECT_TRUE(row.empty()) << "both icons at zero stacks go in the same pass";

    // The same message is sent before and after the flag is turned back, so being dead is the only
    // difference between the buff refused and the buff taken.
    other->IsDead = true;
    send({Msg("m_1", 42)});
    EXPECT_FALSE(Its().ContainsBuff(42)) << "a dead fighter takes no buff";
    other->IsDead = false;
    send({Msg("m_1", 42)});
    EXPECT_TRUE(Its().ContainsBuff(42));
}

// Without the head-display list the message is refused whole: no buff lands anywhere.
TEST_F(BuffMgrTest, ABuffMessageWithoutTheHeadDisplayListIsNotApplied) {
    std::vector<std::shared_ptr<BuffSkill>> row;
    SkillBuffHooks::MainScreenBuffRow = [&row] { return &row; };
    const auto send = &BuffMgrTest::SendBuffs;
    // Only the pointer is taken away, for a single send; the loaded table stays as it is and is
    // back before the checks. The second send can then prove that the message itself was good.
    const auto* list = LoadConfigManager::CommonConstantExtContainer;
    LoadConfigManager::CommonConstantExtContainer = nullptr;
    send({Msg("me", 10), Msg("m_1", 42)});
    LoadConfigManager::CommonConstantExtContainer = list;
    EXPECT_TRUE(row.empty());
    // The message holds one entry for the main player and one for a monster. Both are checked,
    // since refusing it whole means that neither may be applied, not just that the row stays
    // empty.
    EXPECT_FALSE(Mine().ContainsBuff(10));
    EXPECT_FALSE(Its().ContainsBuff(42));
    send({Msg("me", 10), Msg("m_1", 42)});
    EXPECT_EQ(row.size(), 1u) << "with the list the same message lands";
    EXPECT_TRUE(Mine().ContainsBuff(10));
    EXPECT_TRUE(Its().ContainsBuff(42));
}

TEST_F(BuffMgrTest, BuffTicksShowWordsOnlyAroundTheMainPlayer) {
    // Brings in rows of its own for this test: 50 has type 20, 51 has type 51 and 52 has type 3.
    // The buff number passed below is the id, and the word kind follows from the type of its row.
    Store<T_base_skill_buff>("SkillBuffContainer", "BUFF_ID,BUFF_TYPE,ICON\n50,20,a\n51,51,b\n52,3,c\n");
    WorldServices::DamageProcess = std::make_unique<DamageProcess>();
    std::vector<int32_t> kinds;
    DamageProcess::ShowDamageWords = [&kinds](const DelayDamageInfo& info) { kinds.push_back(info.AtkType); };
    struct Case {
        int buff;
        std::string target;
        std::vector<int32_t> want;
    };
    const Case cases[] = {
        {50, "me", {5}},    // type 20: its own word kind
        {51, "me", {}},     // types 51, 89, 93 show nothing
        {52, "me", {0}},
        {50, "m_1", {}},    // neither side is the main player
    };
    for (const Case& c : cases) {
        kinds.clear();
        // The other fighter is "m_2" in every case, so the main player takes part only where the
        // target is "me". That is why buff 50 gives kind 5 on "me" but nothing on "m_1".
        WorldServices::DamageProcess->ShowBuffDamageWords(c.buff, c.target, "m_2", 0, 90, 0, 0);
        EXPECT_EQ(kinds, c.want) << c.buff << " on " << c.target;
    }
    // The hook refers to the local vector and is not reset by TearDown, so it must be emptied
    // before this test returns.
    DamageProcess::ShowDamageWords = nullptr;
    WorldServices::DamageProcess.reset();
}

TEST_F(BuffMgrTest, BuffTipCountsDownToTheEndAndHidesItself) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ToolBuffTip");
    engine::Ref<engine::GameObject> labelGo = engine::GameObject::Create("Label", go->transform());
    UIToolBuffTip* tip = go->AddComponent<UIToolBuffTip>().get();
    tip->BuffStr = labelGo->AddComponent<UILabel>();
    // An end time of 0 means no countdown: the text is shown as given and the tip stays open.
    tip->ShowData(true, "stone skin", 0);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(tip->BuffStr->text(), "stone skin");
    const int64_t end = TimerManager::Main().GetServerMilliseconds() + 90'000;
    tip->ShowData(true, "left {0}", end);
    const std::string first = tip->BuffStr->text();
    // Checks that the placeholder was replaced behind its prefix without fixing how the remaining
    // time is written.
    EXPECT_NE(first.find("left "), std::string::npos);
    EXPECT_NE(first, "left {0}");
    // The end lies 90 seconds ahead. After 89 the tip must still be open with a changed text; two
    // more make 91, and the next Update closes it.
    Seconds(89);
    tip->Update();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NE(tip->BuffStr->text(), first) << "the remaining time moves";
    Seconds(2);
    tip->Update();
    EXPECT_FALSE(go->activeSelf()) << "past the end the tip hides itself";
    engine::DestroyImmediate(go);
}


// A summon without AI of its own strikes around itself but never a fighter carrying buff 1595; a
// summon that follows its master, or any other caster, strikes it as usual.
TEST_F(BuffMgrTest, ANoAISummonsStrikeSparesTheFightersCarryingBuff1595) {
    Store<T_base_skill_buff>("SkillBuffContainer", "BUFF_ID,BUFF_TYPE,ICON\n1595,0,ward\n");
    BaseController* summon = fighters.Add({"su", eObjectType::Summon, 0, 0, 0, 0.5f, 1, 0, 0, AllianceType::MajorPartner});
    BaseController* warded = fighters.Add({"warded", eObjectType::Monster, 0, 0, 1});
    warded->components->buffmgr = std::make_unique<BuffMgr>(warded);
    warded->components->buffmgr->AddBuff(Msg("warded", 1595));
    fighters.Add({"plain", eObjectType::Monster, 0, 0, -1});
    other->transform()->SetPosition({0, 0, 50});  // out of reach
    eSummonFollowType kind = eSummonFollowType::NoAI;
    // Answers only for summons and gives an empty optional for any other object. It reads kind by
    // reference, so assigning kind later in the test changes the same summon's behaviour without a
    // new hook.
    CombatWorldLinks::SummonFollowType = [&kind](const BaseController& bc) -> std::optional<eSummonFollowType> {
        return bc.ObType == eObjectType::Summon ? std::optional<eSummonFollowType>(kind) : std::nullopt;
    };
    T_base_skill_release around;
    around.DAMAGETYPE = 4;  // a circle of 2 around the caster
    around.DAMAGEPARAM1 = 20;
    around.TARGETALLIANCE = 1;
    using Ids = std::vector<std::string>;
    auto struck = [&](BaseController* caster) {
        return SkillProcess::GetDamagedSkillTargetIDs(around, caster, caster->Position(), nullptr, {0, 0}, "");
    };
    // The warded fighter stands at distance 1, well inside the circle of 2, and on the other side
    // of the summon from the plain one. Its absence is therefore due to the buff and not to its
    // position.
    EXPECT_EQ(struck(summon), Ids{"plain"});
    EXPECT_TRUE(SkillProcess::ChackTargetBuff(summon, "warded", 1595));
    EXPECT_FALSE(SkillProcess::ChackTargetBuff(summon, "plain", 1595));
    // An id that belongs to no fighter counts as not carrying the buff.
    EXPECT_FALSE(SkillProcess::ChackTargetBuff(summon, "nobody", 1595));
    kind = eSummonFollowType::Follow;
    // The ids are compared as ordered vectors, so the fighters must also come out in the order in
    // which they were added.
    EXPECT_EQ(struck(summon), (Ids{"warded", "plain"}));
    kind = eSummonFollowType::NoAI;
    EXPECT_FALSE(SkillProcess::ChackTargetBuff(me, "warded", 1595)) << "the main player is no summon";
    warded->components->buffmgr.reset();
    CombatWorldLinks::SummonFollowType = nullptr;
}

// A make-up buff on the main player stops the preview's slowed skill curve; on anyone else the
// curve runs on.
TEST_F(BuffMgrTest, AMakeUpBuffOnTheMainPlayerStopsTheSimulatedSkillCurve) {
    Store<T_base_buff_show>("BuffShowContainer", "BUFFID,BUFFTYPE,MAKEUP\n50,0,9001\n");
    TimeScaleController controller;
    GameServices::timeScaleController = &controller;
    ASSERT_TRUE(controller.skillScaleInstance);
    // Set by hand to stand for a curve that is running. The monster takes its buff first, because
    // once the main player's buff has cleared the flag, a wrong stop by the monster could no
    // longer be seen.
    controller.skillScaleInstance->isCurScale = true;
    Its().AddBuff(Msg("m_1", 50));
    EXPECT_TRUE(controller.skillScaleInstance->isCurScale) << "a monster's make-up leaves the curve";
    Mine().AddBuff(Msg("me", 50));
    EXPECT_FALSE(controller.skillScaleInstance->isCurScale);
    // The controller is a local of this test, so the global pointer to it has to go before it
    // does.
    GameServices::timeScaleController = nullptr;
}

// An item buff has no bearer: its record belongs to the manager only and never expires here.
TEST_F(BuffMgrTest, AnItemBuffHasNoBearerAndDoesNotExpireOnTheClient) {
    Com::Message::ItemBuffMsg m;
    m.set_buffid(20);
    // The message does carry an end time, yet the record keeps 0. The client thus has no moment at
    // which it would drop the buff by itself.
    m.set_endtime(1'700'000'000'000LL);
    Mine().AddBuff(m);
    BuffBase* b = Mine().Find(20);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ownerControler, nullptr);
    EXPECT_EQ(b->EndTime, 0);
    // Row 20 sets cloth 500, as the earlier cloth test shows, so 0 here comes from the missing
    // bearer and not from an empty row.
    EXPECT_EQ(Mine().buffCloth, 0) << "without a bearer the buff's cloth is worn by no one";
}

// Any other fighter going into hiding drops the main player's aim, whether it was aimed at or not.
TEST_F(BuffMgrTest, AnotherFighterCloakingDropsTheMainPlayersTarget) {
    BaseController* third = fighters.Add({"m_2", eObjectType::Monster});
    third->components->buffmgr = std::make_unique<BuffMgr>(third);
    CombatWorldLinks::MainPlayer = [this] { return me; };
    SkillMgr* aim = SkillMgr::Of(me);
    ASSERT_NE(aim, nullptr);
    // The first hider is a bystander and the second is the target itself. The aim is set to the
    // same monster again in each round, because the round before has cleared it.
    for (BaseController* hider : {third, other}) {
        aim->set_skillmgrtarget(other);
        ASSERT_EQ(aim->skillmgrtarget(), other);
        hider->components->buffmgr->AddBuff(Msg(hider->FighterID, 45));
        EXPECT_EQ(aim->skillmgrtarget(), nullptr) << hider->FighterID;
        hider->components->buffmgr->RemoveBuff(45);
    }
    CombatWorldLinks::MainPlayer = nullptr;
    third->components->buffmgr.reset();
}

// A remote player still loading its model takes a buff's entry state once the model's animator
// reports its first pose, and the idle the buff's end sends when the buff ended before that.
TEST_F(BuffMgrTest, ARemotePlayerStillLoadingTakesTheBuffsStateOnceItsModelIsThere) {
    Store<T_base_buff_show>("BuffShowContainer",
                            "BUFFID,BUFFTYPE,ENTERSTATENAME,AUTOEXITSTATE\n50,0,dizziness,0\n");
    struct Case {
        const char* name;
        bool endsWhileLoading;
        const char* want;
    };
    // Each case has its own fighter name, since both are added to the fixture's one table and the
    // first stays there while the second runs.
    for (const Case& c : {Case{"r_1", false, "dizziness"}, Case{"r_2", true, "idle"}}) {
        BaseController* remote = fighters.Add({c.name, eObjectType::RemoteCharacter}, true);
        remote->MainObject = remote->gameObject();
        remote->components->buffmgr = std::make_unique<BuffMgr>(remote);
        // The model is loading: the animator helper is there, without an animator.
        remote->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        remote->sg->Start();
        remote->components->buffmgr->AddBuff(Msg(c.name, 50));
        // Here the buff comes and goes before there is an animator, so what must survive the
        // loading is the idle sent by its end and not the state it entered with.
        if (c.endsWhileLoading) remote->components->buffmgr->RemoveBuff(50);
        // The model arrives and its animator enters its idle pose.
        remote->CoreModel = engine::GameObject::Create("model", remote->CacheTrans);
        engine::GameObject::Create("body", remote->CoreModel->transform())->AddComponent<engine::Animator>();
        // The order matters: the animator must hang below the model before InitAnimator looks for
        // it, and the first pose is reported only afterwards. That report is the moment at which
        // the waiting state is taken.
        remote->InitAnimator();
        ASSERT_TRUE(remote->AnimState->GetAnimator()) << c.name;
        remote->AnimState->StateInfo().SetCurAnimatorState(AnimatorDefines::eAnimatorState::Idle);
        EXPECT_EQ(remote->sg->CurrentStateName(), c.want) << c.name;
        remote->components->buffmgr.reset();
    }
}

// A state's particles without validation need an object that is initialised and shown: a bed
// sleeper that has left view gets none.
TEST(StateParticles, WithoutValidationOnlyAShownObjectGetsThem) {
    // This test does not use the fixture above, so it brings its own runtime, clears the tables
    // before and after, and puts up the session that the effect code reads its database from.
    engine::testing::RuntimeFixture rt;
    LoadConfigManager::ResetTables();
    Store<T_base_buff_show>("BuffShowContainer", "BUFFID,EFFECTPARTICLE1\n2,\"sleep_zzz,effect_head\"\n");
    engine::Ref<engine::GameObject> sessionGo = engine::GameObject::Create("GameManager");
    sessionGo->SetActive(false);
    engine::Ref<DatabaseSession> session = sessionGo->AddComponent<DatabaseSession>();
    session->Give(std::make_shared<DataBase>());
    // A bare pointer to the component; it is set to null before the object that owns the component
    // is destroyed.
    LoginSession::instance = session.get();
    combat_test::FighterTable fighters;
    BaseController* sleeper = fighters.Add({"r_5", eObjectType::RemoteCharacter});
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("model", sleeper->CacheTrans);
    sleeper->cacheModelInfo = model->AddComponent<CacheModelInfo>();
    ASSERT_TRUE(sleeper->HasModelInfo());
    // Only this flag changes between the two calls, while the model info is present for both. The
    // row names a single particle, so a shown sleeper gets exactly one.
    sleeper->IsLeaveHide = true;
    EXPECT_TRUE(SkillEffectManager::AddStateParticle(2, "r_5", false).empty()) << "left view: hidden";
    sleeper->IsLeaveHide = false;
    EXPECT_EQ(SkillEffectManager::AddStateParticle(2, "r_5", false).size(), 1u);
    LoginSession::instance = nullptr;
    engine::DestroyImmediate(sessionGo);
    LoadConfigManager::ResetTables();
}

}  // namespace
