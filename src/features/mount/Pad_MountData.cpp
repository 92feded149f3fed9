#include "features/mount/Pad_MountData.h"

#include <string>

#include "common/CorvEventFrame/UIBase.h"
#include "common/SingleMsg.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_other_skill.h"
#include "engine/Log.h"
#include "features/mount/CServicesMount.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/mount.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/skillsInfo.h"

namespace {
const PadDataManager::Registration<Pad_MountData> kRegistration("MountData");

// PadMountEvents.UpGradeSkillRes: a mount skill was learned or raised.
constexpr uint16_t kUpGradeSkillRes = 40105;
constexpr int32_t kPutOnSkill = 1;

bool IsMountRequest(int32_t type) { return type >= 4 && type <= 6; }

int32_t UseMountId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->UseMountId : 0;
}
}  // namespace

Pad_MountData::Pad_MountData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_MountData::~Pad_MountData() = default;

Pad_MountData* Pad_MountData::Get() { return PadDataManager::Get<Pad_MountData>("MountData"); }

const T_base_other_skill* Pad_MountData::GetSkillinfo(int32_t skid) {
    CORV_HOTFIX_HOOK(const T_base_other_skill*, "__Pad_MountData__GetSkillinfo_Int32_T_base_other_skill__Delegate",
                     nullptr, skid);
    const auto* table = LoadConfigManager::PetSkillContainer;
    return table ? table->dict.Get(std::to_string(skid)) : nullptr;
}

void Pad_MountData::UpMountSkillRes(const Com::Message::S_OTHER_SKILL_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__UpMountSkillRes_S_OTHER_SKILL_UPGRADE_Void__Delegate", this, &msg);
    if (!IsMountRequest(msg.type())) return;
    const T_base_other_skill* row = GetSkillinfo(msg.newskillid());
    if (!row) {
        engine::LogWarningF("mount skill result: no skill row {}", msg.newskillid());
        return;
    }
    auto learned = std::make_shared<skillsInfo>();
    learned->SkId = uint32_t(msg.newskillid());
    learned->SkLvl = uint32_t(row->SKILL_LEVEL);
    learned->BaseSkillId = row->BASE_SKILL_ID;
    AllLearnSkills.Set(row->BASE_SKILL_ID, learned);
    // The skill's view and the slots holding it show the new level.
    for (const std::shared_ptr<PetSkillDescInfo>& view : MountSkills.SkillItems) {
        if (!view || view->BaseSkillId != row->BASE_SKILL_ID) continue;
        view->SkillId = msg.newskillid();
        view->SkillLevel = row->SKILL_LEVEL;
        view->IsActive = true;
    }
    for (const std::shared_ptr<PetSkillBox>& slot : MountSkills.LeftSkillBox) {
        if (!slot || slot->Islock || slot->BaseSkillId != row->BASE_SKILL_ID) continue;
        slot->SkillId = msg.newskillid();
        slot->PetSkillLevel = row->SKILL_LEVEL;
    }
    if (AutoSetSkill) {
        CServicesMount::SendPutMountSkillMsg(kPutOnSkill, row->BASE_SKILL_ID, 1, UseMountId());
        AutoSetSkill = false;
    } else {
        CheckNeedPutOnSkill(*learned);
    }
    SingleMsg* m = SingleMsg::Allocate(kUpGradeSkillRes);
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}

void Pad_MountData::CheckNeedPutOnSkill(const skillsInfo& info) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__CheckNeedPutOnSkill_skillsInfo_Void__Delegate", this, &info);
    if (info.SkLvl != 1) return;
    for (const std::shared_ptr<PetSkillBox>& slot : MountSkills.LeftSkillBox) {
        if (!slot || slot->Islock || slot->SkillId >= 1) continue;
        CServicesMount::SendPutMountSkillMsg(kPutOnSkill, info.BaseSkillId, slot->Index, UseMountId());
        return;
    }
}
