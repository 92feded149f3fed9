#include "world/player/KeyBordInput.h"

#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/input/Input.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

CORV_TYPE(KeyBordInput, engine::Behaviour);

void KeyBordInput::Update() {
    CORV_HOTFIX_HOOK(void, "__KeyBordInput__Update_Void__Delegate", this);
    if (engine::Input::GetKeyDown(engine::KeyCode::Z)) {
        if (PlayController* p = PlayController::Instance()) {
            p->FishWhole();
            const GameConst* gc = GameServices::GameConst;
            if (gc && WorldObjectHooks::AddSkillBuff) WorldObjectHooks::AddSkillBuff(*p, gc->FishWholeGrodModelID());
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::D) && LoadTimeline) LoadTimeline(200073);
}

engine::Routine KeyBordInput::EntMAP() {
    if (PlayerManager::characterInfo) CServicesMap::Transfer(7, 1, 0, 0, 0, false);
    co_await engine::WaitForSeconds{2};
    CServicesMap::Transfer(1, 1, 0, 0, 0, false);
}
