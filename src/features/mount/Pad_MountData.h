#pragma once
// The mount feature's data object (field "MountData"): the player's mounts with their stars,
// washes, transformations and skill slots, the shown list of every mount of the mount table, the
// wash lock costs, the transformation bonuses and the mount red dots. Server replies reach it
// through the mount handlers on the main thread; it posts PadMountEvents after each change.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "common/OrderedMap.h"
#include "features/mount/MountInfo.h"
#include "features/mount/MountRed.h"
#include "features/mount/PadMountEvents.h"
#include "features/mount/PlayerMountInfo.h"
#include "features/mount/PlayerMountSkil.h"
#include "features/pet/PetSkillInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/pet_records.pb.h"
#include "ui/PadData_base.h"

struct skillsInfo;
struct T_base_other_skill;
struct T_base_mount;
struct T_base_mount_star;
struct T_base_mount_recombine;
struct T_base_mount_change;
class BaseItemInfo;
class PetSkillBox;
class PetSkillDescInfo;
class StrongMount;
namespace Com::Message {
class S_OTHER_SKILL_UPGRADE;
class S_MOUNT_INIT;
class S_MOUNT_ACTIVATE;
class S_MOUNT_UPGRADE_STAR;
class S_MOUNT_RECOMBINE;
class S_MOUNT_TRANSFORMATION;
class S_MOUNT_SKILL_INFO;
class S_GET_SKILL_DATA;
}  // namespace Com::Message

class Pad_MountData : public PadData_base {
public:
    using AttMap = UIUtility::AttMap;
    using RecPros = std::vector<Com::Message::recProValue>;

    Pad_MountData(std::string padName, std::string padMemu);
    ~Pad_MountData() override;

    // The registry's object; null only before the registry is up.
    static Pad_MountData* Get();

    // ---- server results (the mount handlers) ----
    void InitSelfMountInfo(const Com::Message::S_MOUNT_INIT& msg);
    void ActiveMountRes(const Com::Message::S_MOUNT_ACTIVATE& msg);
    void UpStarRes(const Com::Message::S_MOUNT_UPGRADE_STAR& msg);
    // Type 1 a wash result to accept, 2 a save, 3 a slot opened; other types are ignored.
    void WashMountRes(const Com::Message::S_MOUNT_RECOMBINE& msg);
    void WashMountSuccess(const Com::Message::S_MOUNT_RECOMBINE& msg);
    void WashSvaeRes(const Com::Message::S_MOUNT_RECOMBINE& msg);
    void WashAddNumRes(const Com::Message::S_MOUNT_RECOMBINE& msg);
    // The main player's transformation replies: type 1 activates, any other changes the one in use.
    void TransfromStarRes(const Com::Message::S_MOUNT_TRANSFORMATION& msg);

    // ---- lookups ----
    // Built on the first call from the mount table, then patched in place.
    std::vector<std::shared_ptr<MountInfo>>& GetShowData();
    std::shared_ptr<PlayerMountInfo> GetOwnInfo(int32_t id) const;
    std::shared_ptr<PlayerMountInfo> GetMountInfo(int32_t id);
    std::shared_ptr<MountInfo> GetNowMountInfo(int32_t id);
    const T_base_mount* GetMountData(int32_t id);
    int32_t GetAllMountFightValue();
    void SetLockInfo(int32_t id, const RecPros* data);
    static std::optional<std::vector<int32_t>> GetLockPos(const RecPros* data);
    const std::vector<int32_t>* GetLockInfo(int32_t id) const;
    void SetShowLockWashAttFlag(bool flag) {
        CORV_HOTFIX_HOOK(void, "__Pad_MountData__SetShowLockWashAttFlag_Boolean_Void__Delegate", this, flag);
        ShowLockWashAttFlag = !flag;
    }
    void GetAllTransPro();
    int32_t GetSendPutMountId(int32_t mountId);
    int32_t GetSendPutMountBaseID(int32_t mountId);
    static int32_t GetMountModelId(int32_t state, bool self);
    static int32_t GetChangeModelId(int32_t changeId);
    static const T_base_mount_star* GetUpStarData(int32_t mountId, int32_t startLevel);
    static std::optional<AttMap> GetUpStarAtt(int32_t mountId, int32_t startLevel);
    static int32_t GetUpStarMaxLevel(int32_t mountId);
    static std::optional<RecPros> GetWashrAtt(const RecPros* pros);
    static RecPros GetResValue(const google::protobuf::RepeatedPtrField<Com::Message::recProValue>& recPro);
    static const T_base_mount_recombine* GetMountRecData(int32_t id, int32_t level);
    static std::vector<const T_base_mount_recombine*> GetMountSuitListData(int32_t id);
    static std::vector<const T_base_mount_change*> GetMountChangeData(int32_t id);

    // ---- skills and slots of the ridden mount ----
    void MountSkillRes(const Com::Message::S_GET_SKILL_DATA& msg);
    // Types 4 to 6 (the mount requests): records the learned or raised skill, refreshes its
    // view, puts it on when asked, posts 40105; other types are the pets'.
    void UpMountSkillRes(const Com::Message::S_OTHER_SKILL_UPGRADE& msg);
    void ChangeSkillPosRes(const Com::Message::S_MOUNT_SKILL_INFO& msg);
    void SetMounSkill();
    void GetAllMountSkillId();
    void GetSkillLeftData();
    void AutoActiveFirstSkill();
    void RefreshSkillItem(const skillsInfo& skInfo);
    // A skill that has just reached level 1 goes into the first open empty slot.
    void CheckNeedPutOnSkill(const skillsInfo& info);
    std::shared_ptr<PetSkillBox> TranfromSkillBox(int32_t baseId, int32_t i, int32_t openCount_) const;
    std::shared_ptr<PetSkillDescInfo> TransformSkillData(const T_base_other_skill& skilldata,
                                                         const skillsInfo* learnSkill) const;
    PlayerMountSkil* GetMountSk(int32_t useId);
    int32_t GetSkillId(int32_t index);
    static int32_t GetSameIdexSkill(const std::vector<IntIntPair>& data, int32_t index);
    const skillsInfo* GetLearnSkill(int32_t baseId) const;
    // The other-skill row of a skill id; null when there is none.
    static const T_base_other_skill* GetSkillinfo(int32_t skid);
    static const T_base_other_skill* GetSkillinfo(int32_t baseId, int32_t level);
    static std::string GetSkillIcon(int32_t baseId);
    static bool HasStr(const std::string& str, const std::string& sym);
    bool IsHave(int32_t baseId) const;

    // ---- red dots ----
    bool CheckSingleRed() override;
    void CheckAllRedPoint();
    bool CheckUpStar(const MountInfo& info);
    bool CheckWash(const MountInfo& info);
    bool CheckSkill(const MountInfo& info);
    bool CheckTransfrom(const MountInfo& info);
    bool CanUpSkill(const PetSkillDescInfo& info, bool needActive) const;
    // The ride result posts the activation message too (the panel redraws its ride markers).
    void PostActiveMountRes() const {
        CORV_HOTFIX_HOOK(void, "__Pad_MountData__PostActiveMountRes_Void__Delegate", this);
        Post(PadMountEvents::ActiveMountRes);
    }

    // Number of locks (from 1) to the lock-stone item and count of a wash with that many locks.
    common::OrderedMap<int32_t, std::unique_ptr<BaseItemInfo>> LockStone;
    // Bound-diamond price of a wash with index + 1 locks when the lock stones are missing.
    std::array<int32_t, 4> LockCostBndYb{};
    std::optional<std::vector<std::shared_ptr<PlayerMountInfo>>> MountInfos;
    std::optional<std::vector<std::shared_ptr<MountInfo>>> ShowMonutInfos;
    std::vector<PlayerMountSkil> MountSkillEqpList;
    bool ShowLockWashAttFlag = false;
    bool ShowYbFlag = false;
    common::OrderedMap<int32_t, std::vector<int32_t>> LockInfo;
    // A learning request of the first skill waits: its result goes into slot 1.
    bool AutoSetSkill = false;
    // Base skill id to the learned mount skill.
    common::OrderedMap<int32_t, std::shared_ptr<skillsInfo>> AllLearnSkills;
    // The ridden mount's slots and skills.
    PetSkillInfo MountSkills;
    int32_t openCount = 0;
    int32_t openMax = 0;
    // Run once after the next take-off reply, then cleared (the skill drag-and-drop sets it).
    std::function<void()> OnDropMountSkillReturn;
    std::vector<BagItemPtr> _penBoxstItem;
    bool dailyWashCheck = false;
    std::shared_ptr<StrongMount> _strong;
    std::shared_ptr<MountRed> Red;
    common::OrderedMap<int32_t, int32_t> AllTranPro;
    MountInfo::TranProMap TranPro;

private:
    void Post(PadMountEvents id) const;
    void InitWashCost();
};
