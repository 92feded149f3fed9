/*
 * Gives each skill test a fresh world by pointing process-wide state at members of the test
 * object: the config tables, the game constants, the current role, the skill data and the network
 * send hook. Tests build skill rows, feed them in as catalogue entries or as a server reply, then
 * read back what was sent and which UI messages came. Because those globals hold pointers into the
 * fixture, SetUp and TearDown must run as a pair.
 */
#pragma once
// The skill data tests' world: a role, the general values the skill rules read, a hand-built
// catalogue, the requests sent and the UI messages posted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../world_scene/TableRows.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "protocol/proto/skill.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/skillsInfo.h"

namespace skills_test {

// The first four fields must be given; the rest have defaults, so {1, 1, 1, 1} is row 1 of base 1
// at level 1 with newType 1.
struct Row {
    uint32_t id;
    int32_t base;
    uint32_t level;
    int32_t newType;
    int32_t skillType = SkillConst::ZD_SKILL_TYPE;
    int32_t study = 1;  // level for the next level
    int32_t miniType = 0;
    int32_t before = 0;
    std::vector<int32_t> effect = {};
    bool isMax = false;
};

// Records the UI messages of the skill panel and the skill bar.
class Recorder : public CorvEventFrame::KrellBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        // Only messages carrying an AllSkillInfo pointer land here, so entries can be shorter than
        // ids and their indexes need not match. The pointers are borrowed.
        if (auto* one = dynamic_cast<MsgOneParam<AllSkillInfo*>*>(&msg)) entries.push_back(one->Data());
    }
    int Count(uint16_t id) const { return int(std::count(ids.begin(), ids.end(), id)); }
    std::vector<uint16_t> ids;
    std::vector<AllSkillInfo*> entries;
};

class SkillsTest : public ::testing::Test {
protected:
    // The same list serves registering and unregistering; a message id missing here never reaches
    // the recorder.
    static constexpr uint16_t kIds[] = {PadNewSkillEvents::UpSkillRes,        PadNewSkillEvents::RepleaseSkillEqp,
                                        PadNewSkillEvents::RefreshEqpSkill,   PadNewSkillEvents::RefreshTalentSkill,
                                        PadNewSkillEvents::ResetTalentSkill,  MainPanelSkillEvents::UpdateSkillPosTwo.id,
                                        MainPanelSkillEvents::PutOnSkillPos.id};
    // A subclass with tables of its own calls this first and stores them afterwards, because the
    // reset comes at the start.
    void SetUp() override {
        LoadConfigManager::ResetTables();
        scene_test::Store("generalContainer", T_base_general::Desc(),
                          {{{"KEY", "skilllearnlevel"}, {"VALUE", "10,20,30,40"}},
                           {{"KEY", "bisha_skilllearnlevel"}, {"VALUE", "30"}},
                           {{"KEY", "xinfa_skilllearnlevel"}, {"VALUE", "10,20,30"}},
                           {{"KEY", "check_all_skill_level"}, {"VALUE", "5"}}});
        // The constants are set up only once the general table is stored and the global pointer is
        // set.
        consts = std::make_unique<GameConst>();
        GameManager::GameConst = consts.get();
        consts->InitialGeneralGameConst();
        // Level 25 lies between the 20 and 30 entries of the lists above and below the single
        // bisha entry of 30.
        role.level = 25;
        role.CAREER = 1;
        role.gold = 1000;
        PlayerManager::characterInfo = &role;
        PadDataManager::DisposAll();
        data = NewSkillsData::Instance();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend = h.OnClientSendRpcData;
        // Replaces the previous handler without calling it: every request leaves its type name,
        // and slot requests are also copied whole.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name());
            if (auto* p = dynamic_cast<const Com::Message::C_PUT_ON_SKILL_POS*>(&m)) putOns.push_back(*p);
        };
        CorvEventFrame::UIBase::RegistSelf(&recorder, kIds);
    }
    // Runs before the members are destroyed, so no global is left pointing at the recorder, role
    // or constants.
    void TearDown() override {
        CorvEventFrame::UIBase::UnRegistSelf(&recorder, kIds);
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend;
        PadDataManager::DisposAll();
        PlayerManager::characterInfo = nullptr;
        GameManager::GameConst = nullptr;
        LoadConfigManager::ResetTables();
    }

    std::shared_ptr<skillsInfo> Add(const Row& r) {
        auto s = std::make_shared<skillsInfo>();
        s->SkId = r.id;
        s->SendSkillId = r.id;
        s->BaseSkillId = r.base;
        s->SkLvl = r.level;
        s->NewType = r.newType;
        s->SkillType = s->ShowSkillType = r.skillType;
        s->StudyLevel = r.study;
        // Only a level 1 row carries its study level over: level 1 with study 10 gives 10, level 2
        // gives 0.
        s->AcitveLevel = r.level == 1 ? r.study : 0;
        s->MiniType = r.miniType;
        s->BeforeSkillId = r.before;
        s->SkillEffect = r.effect;
        s->IsMax = r.isMax;
        s->Carrer = 1;
        data->AddAllBaseSkillList(1, s);
        return s;
    }

    // Each id is reported at level 1, whatever level its row has.
    void Learn(std::initializer_list<int32_t> ids) {
        Com::Message::S_GET_SKILL_DATA msg;
        for (int32_t id : ids) {
            auto* z = msg.add_zdskillmsg();
            z->set_skillid(id);
            z->set_level(1);
        }
        data->RecvSkillMsg(msg);
    }

    RoleInfo role;
    std::unique_ptr<GameConst> consts;
    NewSkillsData* data = nullptr;
    Recorder recorder;
    std::vector<std::string> sent;
    std::vector<Com::Message::C_PUT_ON_SKILL_POS> putOns;
    std::function<void(const google::protobuf::Message&)> savedSend;
};

}  // namespace skills_test
