/*
 * Receives the server's skill replies and passes each to the data object that keeps the state; the
 * handlers hold no skill state themselves. Most replies go straight to NewSkillsData, while the
 * skill-data reply is offered to six targets in turn, and the passive upgrade and reset replies
 * are routed by a type number. A data object or link that is absent is skipped, so a reply may
 * arrive before its feature exists. The table at the end ties message ids to handler factories.
 */
#include "world/skills/SkillHandlers.h"

#include <exception>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bd_skill.h"
#include "engine/Log.h"
#include "features/glove/Pad_GloveData.h"
#include "features/card/Pad_CardData.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "ui/PadDataManager.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"

namespace NetSocket::Handler {

namespace {

// Passive row types that SkillConst does not list. The card value also serves as the card's type
// in the reset reply, so the two uses must stay equal.
constexpr int32_t kNewTypeCard = 4, kNewTypeGlove = 5;

void UpgradeEventPoint() { PlatformSdkManager::SDKEventPoint("custom_active", "upgrade_skills", "1"); }

// Callers test the result and drop the reply on null; the log entry written here is the only trace
// of it.
NewSkillsData* Skills() {
    NewSkillsData* data = NewSkillsData::Instance();
    if (!data) engine::LogError("skill reply without the skill data object; dropped");
    return data;
}

// The skill-data reply's targets, in the order the reply reaches them; each reads only its own
// entries. A target that is missing is skipped.
using SkillData = Com::Message::S_GET_SKILL_DATA;

void ToSkills(const SkillData& msg) {
    if (NewSkillsData* data = Skills()) data->RecvSkillMsg(msg);
}
// An std::function that was never set tests false, and calling it would throw
// std::bad_function_call, so the link is checked first. The mounts work the same way.
void ToPets(const SkillData& msg) {
    if (const auto& f = SkillHandlerLinks::petSkillRes) f(msg);
}
void ToMounts(const SkillData& msg) {
    if (const auto& f = SkillHandlerLinks::mountSkillRes) f(msg);
}
void ToCards(const SkillData& msg) {
    if (auto* card = PadDataManager::Get<Pad_CardData>("CardData")) card->HandleGetSkillData(msg);
}
void ToGloves(const SkillData& msg) {
    if (auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData")) glove->HandleGetSkillData(msg);
}
void ToTransforms(const SkillData& msg) {
    if (Pad_TransformData* transform = Pad_TransformData::Get()) transform->HandleBianshenSkill(msg);
}

// The name appears only in the error log; apply must cope with a missing target by itself, since
// the loop calls it without a check.
struct SkillDataTarget {
    const char* name;
    void (*apply)(const SkillData&);
};
// The array order is the call order. A new target needs a wrapper above and a row here, and
// nothing else.
constexpr SkillDataTarget kSkillDataTargets[] = {
    {"skills", &ToSkills}, {"pets", &ToPets},     {"mounts", &ToMounts},
    {"cards", &ToCards},   {"gloves", &ToGloves}, {"transformations", &ToTransforms},
};

}  // namespace

void SBdSkillEquipHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBdSkillEquipHandler__action_Void__Delegate", this);
    if (NewSkillsData* data = Skills()) data->EquipBdSkillRes(*_msg);
}

void SGetSkillDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSkillDataHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // One target's failure must not keep the reply from the later ones.
    for (const SkillDataTarget& target : kSkillDataTargets) {
        // The try sits inside the loop so that, say, a throw from the pets is logged and the
        // mounts still get the message. Only std::exception and its descendants are caught.
        try {
            target.apply(*_msg);
        } catch (const std::exception& e) {
            engine::LogErrorF("skill-data reply: the {} target failed: {}", target.name, e.what());
        }
    }
}

void SBDSkillUpgrade::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBDSkillUpgrade__action_Void__Delegate", this);
    // The reply carries no feature type, so the type is read from the passive table by the new row
    // id. Without a table or row there is no way to choose a receiver, and the method ends before
    // the event point.
    const auto* table = LoadConfigManager::BdSkillContainer;
    const T_base_bd_skill* row = table ? table->dict.Get(_msg->newskillid()) : nullptr;
    if (!row) {
        engine::LogWarningF("passive upgrade reply names row {} outside the passive table; ignored", _msg->newskillid());
        return;
    }
    switch (row->NEW_TYPE) {
        case kNewTypeCard:
            if (auto* card = PadDataManager::Get<Pad_CardData>("CardData")) card->HandleUpgradeSkill(*_msg);
            break;
        case kNewTypeGlove:
            if (auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData")) glove->HandleUpgradeSkill(*_msg);
            break;
        case SkillConst::NEW_TYPE_TALENT:
            if (NewSkillsData* data = Skills()) data->UpTalentSkillRes(_msg.get());
            break;
        default:
            // The new id goes first and the replaced one second; both are plain integers, so
            // swapped arguments would still compile.
            if (NewSkillsData* data = Skills()) data->UpdateSkill(_msg->newskillid(), _msg->skillid());
            break;
    }
    // Reached by every branch of the switch, even when the chosen data object was absent.
    UpgradeEventPoint();
}

void SBDSkillResetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBDSkillResetHandler__action_Void__Delegate", this);
    // One reply serves three features, told apart by its type: the cards (4), the gauntlets
    // (gauntlet index + 50) and the role's talents.
    const int32_t type = _msg->type();
    // The ranges must not overlap, as the first match wins. The glove range leaves out
    // kResetTypeBase itself and takes the three values above it; a type outside all three branches
    // is ignored.
    if (type == kNewTypeCard) {
        if (auto* card = PadDataManager::Get<Pad_CardData>("CardData")) card->HandleResetBdSkill(*_msg);
    } else if (type > Pad_GloveData::kResetTypeBase && type <= Pad_GloveData::kResetTypeBase + 3) {
        if (auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData")) glove->HandleResetBdSkill(*_msg);
    } else if (type == SkillConst::NEW_TYPE_TALENT) {
        if (NewSkillsData* data = Skills()) data->ResetTalentSkillRes(_msg.get());
    }
}

// Unlike the passive upgrade this needs no table lookup, because there is a single receiver. The
// SFZSkillUpgrade handler follows the same path.
void SZDSkillUpgrade::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SZDSkillUpgrade__action_Void__Delegate", this);
    if (NewSkillsData* data = Skills()) data->UpdateSkill(_msg->newskillid(), _msg->skillid());
    UpgradeEventPoint();
}

void SFZSkillUpgrade::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFZSkillUpgrade__action_Void__Delegate", this);
    if (NewSkillsData* data = Skills()) data->UpdateSkill(_msg->newskillid(), _msg->skillid());
    UpgradeEventPoint();
}

void SAmbitSkillUpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAmbitSkillUpHandler__action_Void__Delegate", this);
    if (NewSkillsData* data = Skills()) data->UpAmbitSkillRes(*_msg);
}

// The message time is in milliseconds and the link takes seconds. The division drops the
// remainder, so 999 ms still calls the link, with 0.
void SSynSkillCdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynSkillCdHandler__action_Void__Delegate", this);
    // Whole seconds only: 1999 ms shorten by 1 s.
    if (const auto& change = SkillHandlerLinks::changeSkillCd) change(_msg->skillid(), _msg->time() / 1000);
}

// Only the slot number is passed on; NewSkillsData has to know which skill sits there.
void SPutOffSkillPosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPutOffSkillPosHandler__action_Void__Delegate", this);
    if (NewSkillsData* data = Skills()) data->SwapOldSkill(_msg->pos());
}

void SPutOnSkillPosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPutOnSkillPosHandler__action_Void__Delegate", this);
    if (NewSkillsData* data = Skills()) data->PutOnSkillPos(*_msg);
}

void SGetSkillPosDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSkillPosDataHandler__action_Void__Delegate", this);
    if (NewSkillsData* data = Skills()) data->UpdateSkillPos(*_msg);
}

void STalentSkillHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STalentSkillHandler__action_Void__Delegate", this);
}

namespace {

// Each row pairs a message id with a handler name and its factory. The id must belong to the
// message type the handler class parses, which the compiler cannot check here.
constexpr HandlerEntry kEntries[] = {
    {6235, "SBdSkillEquipHandler", &MakeHandler<SBdSkillEquipHandler>},
    {6302, "SGetSkillDataHandler", &MakeHandler<SGetSkillDataHandler>},
    {6304, "SBDSkillUpgrade", &MakeHandler<SBDSkillUpgrade>},
    {6306, "SBDSkillResetHandler", &MakeHandler<SBDSkillResetHandler>},
    {6308, "SZDSkillUpgrade", &MakeHandler<SZDSkillUpgrade>},
    {6312, "SFZSkillUpgrade", &MakeHandler<SFZSkillUpgrade>},
    {6318, "SAmbitSkillUpHandler", &MakeHandler<SAmbitSkillUpHandler>},
    {6319, "SSynSkillCdHandler", &MakeHandler<SSynSkillCdHandler>},
    {6321, "SPutOffSkillPosHandler", &MakeHandler<SPutOffSkillPosHandler>},
    {6323, "SPutOnSkillPosHandler", &MakeHandler<SPutOnSkillPosHandler>},
    {6326, "SGetSkillPosDataHandler", &MakeHandler<SGetSkillPosDataHandler>},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and callers need no copy.
std::span<const HandlerEntry> SkillHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialisation. The entries are constexpr and therefore ready by then,
// whatever order the source files are initialised in.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
