#include "core/game/GameStepHelpers.h"

#include <string>

#include "config/RoleCaches.h"
#include "core/game/GameManager.h"
#include "core/game/GameStepManager.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "features/login/CharbuilderManager.h"
#include "resources/PreloadObjectManager.h"
#include "ui/PadDataManager.h"

namespace gamestep {

void LoadingStep(int step, int max) {
    if (Loading* l = LoadingPad::loading()) l->UpadteStep(step, max, false);
}

std::function<void()> SwitchTo(eGameStepState state) {
    return [state] {
        if (GameStepManager* m = GameStepManager::Current()) m->ChangeState(state, EmptyGameStepStatParams::Allocate());
    };
}

void LoadThenSwitch(std::string_view scene, eGameStepState state) {
    GameManager::LoadSceneAsync(std::string(scene), false, SwitchTo(state));
}

void ForgetLogin() {
    SystemManager* sm = SystemManager::instance;
    if (!sm) return;
    sm->mCharList.clear();
    sm->IsLogined = false;
    sm->isLoginSDK = false;
}

void ClearAccountData() {
    PadDataManager::DisposAll();
    config::RoleCaches::RoleChanged();
    // A new empty item store: nothing of the role left behind stays, and its expiry check ends.
    BagPacks::Renew();
}

void RenewRoleRecords() {
    BagPacks::Renew();
    // In place: the login handlers and the views keep reading the one record.
    if (RoleInfo* role = PlayerManager::characterInfo) *role = RoleInfo();
}

namespace {

void DestroyNow(engine::Ref<engine::GameObject> go) {
    if (go) engine::DestroyImmediate(go);
}

void RestartNow(bool destroyLoading) {
    if (destroyLoading) {
        if (LoadingPad* pad = LoadingPad::Instance()) DestroyNow(pad->gameObject());
    }
    if (CharbuilderManager* cb = CharbuilderManager::Instance()) DestroyNow(cb->gameObject());
    if (PreloadObjectManager* pre = PreloadObjectManager::Instance()) DestroyNow(pre->gameObject());
    if (GameManager* gm = GameManager::Instance()) DestroyNow(gm->gameObject());
    if (!engine::SceneManager::LoadScene(GameStepInfo::UpdateStepName))
        engine::LogError("restart: the update scene could not be loaded");
}

}  // namespace

void RestartClient(bool destroyLoading) {
    // The callers run inside the game manager (a state's Enter or a routine on it): destroying it
    // here would free the state machine and the routine frame still executing. The next main-thread
    // turn, before any frame of the old step, does it.
    engine::Runtime::PostToMainThread([destroyLoading] { RestartNow(destroyLoading); });
}

}  // namespace gamestep
