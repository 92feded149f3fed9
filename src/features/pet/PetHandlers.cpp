/*
 * Carries server replies about pets into the game state. Most handlers look up the shared PetData
 * object and hand it the parsed message; when the object is missing, the reply is logged and
 * dropped. Changing the fighting pet is the exception, as it writes to the role itself before it
 * asks PetData for a new skill list and posts the refresh events. The table at the end ties each
 * message id to the factory of its handler.
 */
#include "features/pet/PetHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/PetData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

namespace {

// The pet data object, or null (logged) before the registry can make it.
PetData* Pets(const char* handler) {
    // Looked up anew for each message and not stored, so handlers do not depend on when the object
    // was made. The handler name is there only for the log line.
    PetData* data = PetData::Get();
    if (!data) engine::LogErrorF("{}: no pet data object", handler);
    return data;
}

}  // namespace

void SGetPetInitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPetInitHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SGetPetInitHandler")) data->SetSelfInfo(*_msg);
}

void SPetUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetUpgradeHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetUpgradeHandler"))
        data->RefreshSelfInfo(_msg->id(), _msg->petid(), _msg->orderlevel(), _msg->orderexp(), _msg->type());
}

// The order matters: GetAllPetSkillId reads PetUseId from the role, so the new id has to be stored
// first, and the refresh posts come last so that they follow both changes. A missing role is
// logged but does not stop the posts.
void SPetPutTonHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetPutTonHandler__action_Void__Delegate", this);
    RoleInfo* role = PlayerManager::characterInfo;
    if (!role) {
        engine::LogError("SPetPutTonHandler: no role for the fighting pet");
    } else {
        role->PetUseId = _msg->id();
    }
    // The skill list is built for a pet, so it is asked for only when the message names one with
    // an id above 0.
    if (_msg->id() > 0)
        if (PetData* data = Pets("SPetPutTonHandler")) data->GetAllPetSkillId();
    DoType();
}

// Posts without data, so listeners have to read the new pet from the role.
void SPetPutTonHandler::DoType() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetPutTonHandler__DoType_Void__Delegate", this);
    PostUi(uint16_t(PadPetEvents::RefreshEquip));
    PostUi(PetMainGuiEvents::CheckLevelOrMission);
    PostUi(PetMainGuiEvents::SetCurentTm);
}

void SPetUpGradeLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetUpGradeLevelHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetUpGradeLevelHandler")) data->GetPetUpLevelRes(*_msg);
}

void SPetUpGradeZzHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetUpGradeZzHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetUpGradeZzHandler")) data->GetPetZzRes(*_msg);
}

void SPetUpGradeStarHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetUpGradeStarHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetUpGradeStarHandler")) data->GetPetUpStarRes(*_msg);
}

// Uses the same method name as the star handler, but the message type differs, so the type of the
// argument decides which overload runs.
void SPetTransformHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetTransformHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetTransformHandler")) data->GetPetUpStarRes(*_msg);
}

void SPetActiveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetActiveHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetActiveHandler")) data->ActivePet(*_msg);
}

void SPetWashHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetWashHandler__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetWashHandler")) data->PetWashRes(*_msg);
}

// Passes a pointer where the other handlers pass a reference, because ChangeSkillPosRes accepts
// null and returns early on it.
void SPetSkillChangeRes::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetSkillChangeRes__action_Void__Delegate", this);
    if (PetData* data = Pets("SPetSkillChangeRes")) data->ChangeSkillPosRes(_msg.get());
}

namespace {

// Each row repeats its class in the name and in the factory, and the two must be changed together.
// The id has to be the one the server sends for the message type of that handler.
constexpr HandlerEntry kEntries[] = {
    {11451, "SGetPetInitHandler", &MakeHandler<SGetPetInitHandler>},
    {11453, "SPetUpgradeHandler", &MakeHandler<SPetUpgradeHandler>},
    {11455, "SPetPutTonHandler", &MakeHandler<SPetPutTonHandler>},
    {11457, "SPetUpGradeLevelHandler", &MakeHandler<SPetUpGradeLevelHandler>},
    {11459, "SPetUpGradeZzHandler", &MakeHandler<SPetUpGradeZzHandler>},
    {11461, "SPetUpGradeStarHandler", &MakeHandler<SPetUpGradeStarHandler>},
    {11463, "SPetTransformHandler", &MakeHandler<SPetTransformHandler>},
    {11468, "SPetActiveHandler", &MakeHandler<SPetActiveHandler>},
    {11472, "SPetWashHandler", &MakeHandler<SPetWashHandler>},
    {11476, "SPetSkillChangeRes", &MakeHandler<SPetSkillChangeRes>},
};

}  // namespace

// The span refers to a constant array with static lifetime, so it stays valid for the whole run.
std::span<const HandlerEntry> PetHandlerEntries() { return kEntries; }

namespace {
// Built from the table during static initialization, without a call from elsewhere. The table is
// constexpr and so already complete at that point.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
