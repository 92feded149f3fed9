// The mount replies that reach past the mount data: another player's transformation reply, the
// owned-mount record's copies of the message, and the skill-data reply's fan-out to its six
// targets (through their patch slots and the two hooks of the homes above the skills).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "MountFixture.h"
#include "features/mount/CServicesMount.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/T_base_transform_skill.h"
#include "features/card/Pad_CardData.h"
#include "features/transform/Pad_TransformData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "hotfix/FillSlot.h"
#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/skill.pb.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/skills/SkillHandlers.h"

namespace mounttest {
namespace {

using Com::Message::S_GET_SKILL_DATA;

constexpr const char* kRefreshEquips = "__EquipModelMgr__RefreshEquips_Void__Delegate";

// Feeds replies in through the handler picked by message id and can place a second player for them
// to act on. Its tear-down removes what the tests add to shared state beyond the base fixture.
class MountReplies : public MountFixture {
protected:
    void TearDown() override {
        // Empties the slot first: the function a test put there captures that test's local
        // variables, which are gone by now, and destroying the player must not call it.
        hotfix::FillSlot(kRefreshEquips, std::function<void(void*)>());
        if (other_) engine::DestroyImmediate(engine::Ref<engine::Object>(other_));
        // Only a manager created by PlayerInView is destroyed; one that already existed belongs to
        // someone else and stays.
        if (ownManager_) RemotePlayerManager::DestroyInstance();
        MountFixture::TearDown();
    }
    // Takes the same path as a reply from the wire: the message is serialized, a handler is built
    // from the bytes and the id, and its action is run. The byte string lives until the end of the
    // function because the handler gets only a span over it.
    void Run(int32_t messageId, const google::protobuf::Message& msg) {
        const std::string bytes = msg.SerializeAsString();
        std::unique_ptr<NetSocket::IMessageHandler> h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), messageId);
        ASSERT_NE(h, nullptr) << messageId;
        h->action();
    }
    // Another player in view, riding mount 3 without a transformation.
    RemotePlayerController& PlayerInView(const std::string& fighterId) {
        if (!RemotePlayerManager::Instance()) {
            RemotePlayerManager::CreateInstance();
            ownManager_ = true;
        }
        BaseAttrInfo look;
        look.fighterId = fighterId;
        look.UseMountId = 3;
        other_ = engine::GameObject::Create(fighterId);
        engine::Ref<RemotePlayerController> rp = other_->AddComponent<RemotePlayerController>();
        rp->SpawnSpecial(look);
        // Registered under the fighter id, which is the key a reply names the player by. A fighter
        // id that was not entered here, such as "F_gone" in the test below, counts as not in view.
        RemotePlayerManager::Instance()->RemotePlayerControllers.Set(fighterId, rp);
        return *rp;
    }
    // Returns the player's live record, not a copy, so a test can hold the pointer and see what a
    // later reply writes. Null means that a component on the way is not there.
    static BaseAttrInfo* Attr(RemotePlayerController& rp) {
        return rp.components && rp.components->attr ? rp.components->attr->mBaseAttrib : nullptr;
    }
    // Mount 2 and transformation 21 are fixed; they differ from the mount 3 without transformation
    // that PlayerInView sets up, so an applied reply is visible in both fields.
    static Com::Message::S_MOUNT_TRANSFORMATION Transform(const std::string& fighter, int32_t type) {
        Com::Message::S_MOUNT_TRANSFORMATION msg;
        msg.set_type(type);
        msg.set_mountid(2);
        msg.set_changeid(21);
        msg.set_fighterid(fighter);
        return msg;
    }

private:
    engine::Ref<engine::GameObject> other_;
    bool ownManager_ = false;
};

TEST_F(MountReplies, TransformationOfAPlayerInViewRebuildsThatLookOnly) {
    MountRows();
    Init({Owned(2, 1, {{21, 1}})});
    RemotePlayerController& rp = PlayerInView("F_other");
    BaseAttrInfo* attr = Attr(rp);
    ASSERT_NE(attr, nullptr);
    std::vector<std::pair<int32_t, int32_t>> rebuilt;  // (mount, change) at each look rebuild
    // Reads the record at the moment of the rebuild. The expected single pair (2, 21) thus proves
    // two things: the new ids are written before the look is rebuilt, and the rebuild runs once.
    ASSERT_TRUE((hotfix::FillSlot<void(void*)>(kRefreshEquips, [&](void*) {
        rebuilt.emplace_back(attr->UseMountId, attr->UseMountChangeId);
    })));

    // Any type, an activation included, changes what another player rides.
    Run(11216, Transform("F_other", 1));
    EXPECT_EQ(attr->UseMountId, 2);
    EXPECT_EQ(attr->UseMountChangeId, 21);
    EXPECT_EQ(rebuilt, (std::vector<std::pair<int32_t, int32_t>>{{2, 21}}));
    EXPECT_TRUE(ui.ids.empty()) << "another player's reply posts nothing to the mount pages";
    EXPECT_EQ(Data().GetMountInfo(2)->MountChangeId.at(0).Value, 1) << "the own mount is untouched";

    // Not in view: nothing at all.
    rebuilt.clear();
    Run(11216, Transform("F_gone", 2));
    EXPECT_TRUE(rebuilt.empty());
    EXPECT_TRUE(ui.ids.empty());

    // The own fighter id goes only to the mount data.
    Run(11216, Transform(role.fighterId, 1));
    EXPECT_TRUE(rebuilt.empty());
    // The list was never cleared in this test, so the single id also confirms that the two earlier
    // replies posted nothing.
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{40103}));
    EXPECT_EQ(attr->UseMountChangeId, 21);
}

TEST_F(MountReplies, EveryRequestCarriesItsArgumentsInFieldOrder) {
    // The lock ids run 3, 2, 1 while the values run 10, 20, 30. A sender that sorted by id would
    // change the expected text, so the test pins the caller's order.
    std::vector<Com::Message::recProValue> locks(3);
    for (int i = 0; i < 3; ++i) {
        locks[size_t(i)].set_id(3 - i);
        locks[size_t(i)].set_value(10 * (i + 1));
    }
    CServicesMount::SendInitMountMsg();
    CServicesMount::SendActiveMountMsg(2);
    CServicesMount::SendUpStarMountMsg(2);
    // The last argument, transformation 0, is missing from the expected text, because a zero in a
    // field without presence is not printed. The same holds for the skill base id 0 passed to
    // SendPutMountSkillMsg below.
    CServicesMount::SendTransferMountMsg(2, 1, 0);
    // An empty lock list adds no LockIdx entry at all; the next call shows the same request with
    // three.
    CServicesMount::SendWashMountMsg(2, 1, {});
    CServicesMount::SendWashMountMsg(1, 1, locks);
    CServicesMount::SendPutMountSkillMsg(3, 0, 7, 1);
    CServicesMount::SendMountSkillUp(4, 1, 910101);
    CServicesMount::SendEquipMount(3);
    const std::vector<std::string> want = {
        "C_MOUNT_INIT ",
        "C_MOUNT_ACTIVATE MountID: 2",
        "C_MOUNT_UPGRADE_STAR MountID: 2",
        "C_MOUNT_TRANSFORMATION Type: 2 MountID: 1",
        "C_MOUNT_RECOMBINE Type: 2 ID: 1",
        "C_MOUNT_RECOMBINE Type: 1 ID: 1 LockIdx { Id: 3 Value: 10 } LockIdx { Id: 2 Value: 20 } LockIdx { Id: 1 Value: 30 }",
        "C_MOUNT_SKILL_INFO Type: 3 Idx: 7 MountID: 1",
        "C_OTHER_SKILL_UPGRADE Type: 4 ID: 1 SkillID: 910101",
        "C_MOUNT_USED MountID: 3",
    };
    EXPECT_EQ(sent, want);
}

TEST_F(MountReplies, OwnedMountRecordCopiesTheMessagesLists) {
    const PlayerMountInfo empty;
    EXPECT_EQ(empty.Id, 0);
    EXPECT_TRUE(empty.MountChangeId.empty());
    EXPECT_TRUE(empty.RecPro.empty());
    EXPECT_FALSE(empty.RecProCopy.has_value());

    Com::Message::PlayerMountMessage msg = Owned(2, 3, {{21, 1}, {22, 2}});
    msg.set_recnum(2);
    auto* pro = msg.add_recpro();
    pro->set_id(5);
    pro->set_value(70);
    // Adds one extra-data entry so that the later check for zero entries has something that could
    // have been copied.
    pro->add_extraldatamap();
    const PlayerMountInfo info(msg);
    // Changing the message afterwards must not reach the record.
    msg.mutable_mountchangeid(0)->set_value(9);
    msg.mutable_recpro(0)->set_value(1);
    // Has to be an ASSERT, since the following lines index the list. The expected 1 is the state
    // before the message was changed to 9.
    ASSERT_EQ(info.MountChangeId.size(), 2u);
    EXPECT_EQ(info.MountChangeId[0].Key, 21);
    EXPECT_EQ(info.MountChangeId[0].Value, 1);
    EXPECT_EQ(info.MountChangeId[1].Value, 2);
    ASSERT_EQ(info.RecPro.size(), 1u);
    EXPECT_EQ(info.RecPro[0].value(), 70);
    EXPECT_EQ(info.RecPro[0].extraldatamap_size(), 0) << "extra data is not copied";
    EXPECT_EQ(info.Id, 102);
    EXPECT_EQ(info.StarLevel, 3);
    EXPECT_EQ(info.RecNum, 2);
    EXPECT_TRUE(info.IconName.empty());
    EXPECT_FALSE(info.RecProCopy.has_value());
}

// The six targets of the skill-data reply, recorded in the order they are reached.
class SkillDataFanOut : public MountReplies {
protected:
    using ByPtr = void(void*, const S_GET_SKILL_DATA*);
    using ByRef = void(void*, const S_GET_SKILL_DATA&);
    // Four of the targets are observed through patch slots, found by these exact names; pets and
    // mounts are observed through SkillHandlerLinks instead.
    static constexpr const char* kSkills = "__NewSkillsData__RecvSkillMsg_S_GET_SKILL_DATA_Void__Delegate";
    static constexpr const char* kCards = "__Pad_CardData__HandleGetSkillData_S_GET_SKILL_DATA_Void__Delegate";
    static constexpr const char* kGloves = "__Pad_GloveData__HandleGetSkillData_S_GET_SKILL_DATA_Void__Delegate";
    static constexpr const char* kTransforms =
        "__Pad_TransformData__HandleBianshenSkill_S_GET_SKILL_DATA_Void__Delegate";

    void SetUp() override {
        MountReplies::SetUp();
        // The two hooks are plain functions that may already be set, so they are saved and put
        // back, whereas the patch slots are simply emptied in TearDown.
        savedPets_ = SkillHandlerLinks::petSkillRes;
        savedMounts_ = SkillHandlerLinks::mountSkillRes;
        SkillHandlerLinks::petSkillRes = [this](const S_GET_SKILL_DATA& m) { Note("pets", m); };
        SkillHandlerLinks::mountSkillRes = [this](const S_GET_SKILL_DATA& m) { Note("mounts", m); };
        for (auto [slot, name] : {std::pair{kSkills, "skills"}, {kCards, "cards"}, {kGloves, "gloves"},
                                  {kTransforms, "transformations"}}) {
            // Copied into a string of its own so that the lambda, which outlives this loop,
            // captures the name by value.
            const std::string target = name;
            ASSERT_TRUE((hotfix::FillSlot<ByPtr>(slot, [this, target](void*, const S_GET_SKILL_DATA* m) {
                Note(target, *m);
            })))
                << slot;
        }
    }
    void TearDown() override {
        // The functions in the slots capture this fixture, so they must be gone before it is
        // destroyed; the base tear-down clears only the slot it knows.
        for (const char* slot : {kSkills, kCards, kGloves, kTransforms})
            hotfix::FillSlot(slot, std::function<ByPtr>());
        SkillHandlerLinks::petSkillRes = savedPets_;
        SkillHandlerLinks::mountSkillRes = savedMounts_;
        MountReplies::TearDown();
    }
    // Records the target before it may throw, so a failing target still has its place in reached
    // and the order can be compared whole.
    void Note(const std::string& target, const S_GET_SKILL_DATA& m) {
        reached.push_back(target);
        // Reply() carries one such entry, and every target must see it, including those that have
        // no use for it: the fan-out passes the message on without filtering.
        EXPECT_EQ(m.bdskillmsg_size(), 1) << target << " got the reply as sent";
        if (target == failing) throw std::runtime_error("broken target");
    }
    static S_GET_SKILL_DATA Reply() {
        S_GET_SKILL_DATA msg;
        msg.add_bdskillmsg()->set_skillid(40101);
        msg.add_otherskillmsg()->set_skillid(30101);
        return msg;
    }

    std::vector<std::string> reached;
    std::string failing;

private:
    std::function<void(const S_GET_SKILL_DATA&)> savedPets_, savedMounts_;
};

TEST_F(SkillDataFanOut, ReachesTheSixTargetsInOrderEvenPastAFailingOne) {
    const std::vector<std::string> order = {"skills", "pets", "mounts", "cards", "gloves", "transformations"};
    // "pets" is reached through a hook and "cards" through a patch slot, so both kinds of target
    // get to throw. The expected order stays the same, which means the exception is contained per
    // target and does not escape from Run.
    for (const char* broken : {"", "pets", "cards"}) {
        // The fixture is shared by the rounds of this loop, so without clearing, the second round
        // would compare twelve names with six.
        reached.clear();
        failing = broken;
        Run(6302, Reply());
        EXPECT_EQ(reached, order) << "failing: " << broken;
    }
}

TEST_F(MountReplies, CardsAndTransformationsTakeOnlyTheirOwnEntries) {
    // Skills 40101 and 40102 share base 401 and have NEW_TYPE 4; 50101 has NEW_TYPE 5 and must not
    // end up among the cards.
    Store<T_base_bd_skill>("BdSkillContainer", "SKILL_ID,BASE_SKILL_ID,NEW_TYPE\n40101,401,4\n40102,401,4\n50101,501,5\n");
    Store<T_base_transform_skill>("TransformSkillContainer", "SKILL_ID,BASE_SKILL,TRANSFORM_ID\n7001,70,7\n7101,71,7\n");
    S_GET_SKILL_DATA msg;
    auto bd = [&](int32_t id, int32_t level, int32_t bianshen) {
        auto* e = msg.add_bdskillmsg();
        e->set_skillid(id);
        e->set_level(level);
        e->set_bianshenid(bianshen);
    };
    // Sent as skill 40102, kept under its base: the cards' map is expected to hold 401 -> 40102.
    bd(40102, 2, 0);  // a card skill
    bd(50101, 1, 0);  // a gauntlet talent: neither's
    bd(99999, 1, 0);  // no row
    bd(7001, 3, 7);   // transformation 7's passive
    bd(7001, 1, 8);   // a transformation not held
    auto* zd = msg.add_zdskillmsg();
    zd->set_skillid(7101);
    zd->set_level(4);
    zd->set_bianshenid(7);
    auto* noOwner = msg.add_zdskillmsg();
    noOwner->set_skillid(7101);
    // Names the same skill as the entry before it, with level 9 instead of 4. If an entry without
    // a transformation were taken, the level check at the end would read 9.
    noOwner->set_level(9);  // no transformation named

    auto* cards = PadDataManager::Get<Pad_CardData>("CardData");
    Pad_TransformData* transforms = Pad_TransformData::Get();
    ASSERT_TRUE(cards && transforms);
    // The row has to be stored before InitData, which gives transformation 7 its entry. There is
    // no row for 8, so the skill sent for 8 finds no holder.
    Store<T_base_transform>("TransformContainer", "TRANSFORM_ID,STAR_LEVEL\n7,0\n");
    transforms->InitData();
    cards->HandleGetSkillData(msg);
    transforms->HandleBianshenSkill(msg);

    EXPECT_EQ(cards->SkillData, (std::map<int32_t, int32_t>{{401, 40102}}));
    // Keyed by base skill and filled from both lists of the reply: base 70 comes from the
    // bdskillmsg entry 7001, base 71 from the zdskillmsg entry 7101.
    const auto& learnt = transforms->GetTransData(7)->SkillData;
    ASSERT_EQ(learnt.size(), 2u);
    EXPECT_EQ(learnt.At(70).SkillID, 7001);
    EXPECT_EQ(learnt.At(70).Lvl, 3);
    EXPECT_EQ(learnt.At(71).Lvl, 4);
    EXPECT_FALSE(transforms->GetTransData(8)) << "a transformation not held gets no entry";
}

}  // namespace
}  // namespace mounttest
