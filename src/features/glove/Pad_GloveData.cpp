#include "features/glove/Pad_GloveData.h"

#include "config/LoadConfigHelper.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "protocol/proto/skill.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_GloveData> kRegistration("GloveData");
}

int32_t Pad_GloveData::GetEquipRightModelID(int32_t id, int32_t lvl) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetEquipRightModelID_Int32_Int32_Int32__Delegate", this, id, lvl);
    if (id < 0) id = equipGloveId;
    if (id <= 0) return 0;
    if (lvl < 0) {
        const auto it = forgeLevel.find(id);
        lvl = it == forgeLevel.end() ? 0 : it->second;
    }
    return LoadConfigHelper::GetModelIDbyGloveLevel(id, lvl);
}

void Pad_GloveData::HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleUpgradeSkill_S_BD_SKILL_UPGRADE_Void__Delegate", this, &msg);
    engine::LogInfoF("glove skill {} raised to {}", msg.skillid(), msg.newskillid());
}
