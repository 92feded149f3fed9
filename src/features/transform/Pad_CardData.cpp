/*
 * Registers the card data object under its registry name during static initialisation. The upgrade
 * reply changes no state here; its old and new skill ids are just logged.
 */
#include "features/transform/Pad_CardData.h"

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "protocol/proto/skill.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_CardData> kRegistration("CardData");
}

void Pad_CardData::HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__HandleUpgradeSkill_S_BD_SKILL_UPGRADE_Void__Delegate", this, &msg);
    engine::LogInfoF("card skill {} raised to {}", msg.skillid(), msg.newskillid());
}
