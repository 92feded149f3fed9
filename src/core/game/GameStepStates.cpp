/*
 * Moves the client between the update, login, role and map steps. A stable state's Enter records
 * its step through SetGameStep, while a transition state cleans up for its pair of steps and then
 * leads on by a scene load naming the target state, a direct ChangeState, or a client restart.
 * Leaving the map takes longer: a teardown routine runs on the manager, and its static callback
 * starts a second routine for the next step. Transition states do not call SetGameStep, so the
 * stable state they lead to can still read which step came before.
 */
#include "core/game/GameStepStates.h"

#include "core/game/GameManager.h"
#include "core/game/GameStepHelpers.h"
#include "core/game/GameStepManager.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "core/system/SystemManager.h"
#include "engine/media/VideoPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"
#include "features/login/CharacterBuilder.h"
#include "features/login/CharbuilderManager.h"
#include "features/login/LoginPanel.h"
#include "config/LoadConfigManager.h"
#include "config/RoleCaches.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/DynamicUIManager.h"
#include "resources/PreloadObjectManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/timeline/TimelineManager.h"

using gamestep::LoadingStep;
using gamestep::LoadThenSwitch;
using S = eGameStepState;

namespace {

void DisconnectNetwork() {
    if (auto* nm = NetSocket::NetworkManager::Instance()) nm->Disconnect();
}

// The release function is an optional link; while it is unset, nothing happens.
void ReleaseBlockConfig() {
    if (auto& f = NetSocket::NetworkManager::links().releaseBlockConfigID) f();
}

// Both ways back to the login step: the background and the scene load run side by side.
void LoginBackgroundThenScene(GameStepManager* owner) {
    // The scene load travels as the callback, so it starts when the background check calls it.
    // GameCharbuilderToLoginState and GameMapToLoginState pass null instead and start the load
    // themselves.
    owner->CheckDownloadLoginBgSprites([] { LoadThenSwitch(GameStepInfo::LoginStepName, S::Login); });
}

// The restart from the login or role step (the map step tears itself down first).
void Restart(bool destroyCharbuilderGos) {
    DisconnectNetwork();
    // The UI resources go while the scene objects that show them are still there.
    DynamicUIManager::UnLoadAllDynamicUI();
    // Objects are destroyed immediately rather than at the end of the frame, so they are already
    // gone when the bundles behind them are checked and released below. The freedomStartGos go on
    // both restarts, the charbuilderGos only on the one from the role step.
    if (CharbuilderManager* cb = CharbuilderManager::Instance()) {
        for (auto& go : cb->freedomStartGos)
            if (go) engine::DestroyImmediate(go);
        if (destroyCharbuilderGos)
            for (auto& go : cb->charbuilderGos)
                if (go) engine::DestroyImmediate(go);
    }
    AssetBundles::AssetBundleManager::CheckLoadedAssetObjectInfos();
    AssetBundles::AssetBundleManager::ReleaseAllAssetbundles();
    gamestep::RestartClient(true);
}

}  // namespace

void GameUpdateState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameUpdateState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    // High loading priority holds through the update step; GameLoginState::Enter lowers it to
    // BelowNormal.
    engine::SceneManager::SetBackgroundLoadingPriority(engine::LoadingPriority::High);
    Owner->SetGameStep(eGameStep::UpdateStep);
}

void GameUpdateToLoginState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameUpdateToLoginState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    LoginBackgroundThenScene(Owner);
}

void GameUpdateToCharbuilderState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameUpdateToCharbuilderState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    LoadThenSwitch(GameStepInfo::CharbuilderStepName, S::Charbuilder);
}

void GameLoginState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameLoginState__Enter_Void__Delegate", this);
    engine::SceneManager::SetBackgroundLoadingPriority(engine::LoadingPriority::BelowNormal);
    GameStepStateBase::Enter();
    if (!Owner->DyLoginBgLoadOver) engine::LogError("DyloginBg is Not Ready");
    // CurGameStep still names the step left behind, so this test must come before SetGameStep.
    // Coming from the update step the version comparison is skipped; coming back from the map, for
    // example, CurGameStep is still Map and the comparison runs.
    if (Owner->CurGameStep != eGameStep::UpdateStep) {
        if (SystemManager* sm = SystemManager::instance) sm->CompareServerAssetVersion();
    }
    Owner->SetGameStep(eGameStep::LoginStep);
}

// Runs on every way out of the login step, including a login that leads to another login, where
// the next Enter then asks for the background again.
void GameLoginState::Exit() {
    CORV_HOTFIX_HOOK(void, "__GameLoginState__Exit_Void__Delegate", this);
    Owner->UnloadLoginBgSprites();
    if (LoginPanel* panel = LoginPanel::Instance()) {
        if (panel->BgVidoPlayer) panel->BgVidoPlayer->Stop();
    }
}

void GameLoginToLoginState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameLoginToLoginState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    // Another login (an SDK account change): nothing of the previous account stays.
    gamestep::ClearAccountData();
    LoginBackgroundThenScene(Owner);
}

void GameLoginToUpdateState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameLoginToUpdateState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    // False leaves the charbuilderGos alone; the role step passes true.
    Restart(false);
}

void GameLoginToCharBuilderState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameLoginToCharBuilderState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    if (Audio::AudioManager* audio = GameManager::audioManager()) audio->StopPersistAudio("loginmusic");
    LoadingStep(4, 5);
    LoadThenSwitch(GameStepInfo::CharbuilderStepName, S::Charbuilder);
}

void GameCharbuilderState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameCharbuilderState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    // Same order as in GameLoginState::Enter, but here the step that skips the comparison is the
    // login step. An entry straight from the update step does compare.
    if (Owner->CurGameStep != eGameStep::LoginStep) {
        if (SystemManager* sm = SystemManager::instance) sm->CompareServerAssetVersion();
    }
    Owner->SetGameStep(eGameStep::CharBuilder);
}

// The clean-up sits here and not in the transition states, so it covers the ways to login, map and
// update alike.
void GameCharbuilderState::Exit() {
    CORV_HOTFIX_HOOK(void, "__GameCharbuilderState__Exit_Void__Delegate", this);
    if (Audio::AudioManager* audio = GameManager::audioManager()) {
        audio->StopPersistAudio("cjmusic");
        audio->StopPersistAudio("charaudio");
    }
    if (CharacterBuilder* cb = CharacterBuilder::instance()) cb->DestroyChacterBuildScene();
    Owner->UnLoadSceneRes(GameStepInfo::LandChuangJue);
}

void GameCharbuilderToLoginState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameCharbuilderToLoginState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    LoadingStep(1, 5);
    // The connection is closed before the login and account data are dropped, and DoBack runs only
    // after both.
    DisconnectNetwork();
    gamestep::ForgetLogin();
    // Logout: nothing of the account's panels or role caches may reach the next login.
    gamestep::ClearAccountData();
    if (CharbuilderManager* cb = CharbuilderManager::Instance()) cb->DoBack();
    LoadingStep(4, 5);
    // No callback: the scene load on the next line does not wait for the background.
    Owner->CheckDownloadLoginBgSprites(nullptr);
    LoadThenSwitch(GameStepInfo::LoginStepName, S::Login);
}

void GameCharbuilderToLoginState::Exit() {
    CORV_HOTFIX_HOOK(void, "__GameCharbuilderToLoginState__Exit_Void__Delegate", this);
    // Enter stops at 4 of 5; the last fifth is shown only when the switch to the login state
    // leaves this one.
    LoadingStep(5, 5);
}

void GameCharbuilderToMapState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameCharbuilderToMapState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    // Counts Execute calls. With 0 here, the first Execute only raises it to 1 and the second does
    // the work, which leaves one update between showing the loading screen and entering the map.
    timeStep = 0;
    if (Loading* l = LoadingPad::loading()) {
        l->SetDeltaStep(3.0f);
        l->UpadteStep(63, 100, false);
        l->RandomLoadingUpTips();
    }
    // Entering the game with a role: the per-role caches of the last role are stale.
    config::RoleCaches::RoleChanged();
    if (SystemManager* sm = SystemManager::instance) {
        sm->InitHeartBeatCheck();
        sm->IsFirstEnterMapScene = true;
    }
}

void GameCharbuilderToMapState::Execute() {
    CORV_HOTFIX_HOOK(void, "__GameCharbuilderToMapState__Execute_Void__Delegate", this);
    if (timeStep == 1) {
        if (CharbuilderManager* cb = CharbuilderManager::Instance()) cb->EnterMapLevel();
        GameStepManager* owner = Owner;
        // Registered before the switch to the map state, so it is in place when the map change
        // ends. It looks the manager up instead of capturing it, so a call after the manager is
        // gone does nothing.
        owner->SetMapChangeOverCallBack([](int mapId) {
            if (GameStepManager* m = GameStepManager::Current()) m->InitFirstEnterMapSceneOver(mapId);
        });
        // Raised from 1 to 2 before the switch, so a further Execute cannot enter the map twice;
        // Exit sets the counter back to 0.
        ++timeStep;
        owner->ChangeState(S::Map, ChangeMapStateParam::Allocate(0));
        return;
    }
    ++timeStep;
}

void GameCharbuilderToMapState::Exit() {
    CORV_HOTFIX_HOOK(void, "__GameCharbuilderToMapState__Exit_Void__Delegate", this);
    LoadingStep(84, 100);
    timeStep = 0;
}

void GameCharbuilderToUpdateState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameCharbuilderToUpdateState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    Restart(true);
}

void GameMapState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameMapState__Enter_Void__Delegate", this);
    // This Enter does not call the base one, which releases only empty parameters. The
    // ChangeMapStateParam allocated in GameCharbuilderToMapState::Execute goes back to its own
    // pool here.
    if (auto* p = dynamic_cast<ChangeMapStateParam*>(baseparam.get())) ChangeMapStateParam::Release(p);
    Owner->SetGameStep(eGameStep::Map);
}

// Back from the map: the teardown, then the next step's part.
namespace {

// The cutscene of the map left behind goes with it (its model entity and the tracked id): before
// the teardown on the way to the update step, after its start on the way to the role or login step.
void ClearCutsceneAssets() {
    if (TimelineManager* timelines = TimelineManager::Instance()) timelines->ClearDynamicTimelineAsset();
}

// Starts the teardown without waiting for it; next is handed to the teardown as its completion
// callback. It is a plain function pointer, so it holds no reference to the state object. Code
// that needs the map fully torn down belongs in next, not after the call to BackFromMap.
void BackFromMap(GameStepManager* owner, void (*next)(), bool toUpdate) {
    if (toUpdate) ClearCutsceneAssets();
    owner->StartRoutine(owner->BackFromMapStep(next));
    ReleaseBlockConfig();
    if (!toUpdate) ClearCutsceneAssets();
}

}  // namespace

void GameMapToCharbuilderState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameMapToCharbuilderState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    // Role change: the panels and caches of the role left behind go.
    gamestep::ClearAccountData();
    BackFromMap(Owner, &GameMapToCharbuilderState::EnterCharbuilderStep, false);
}

// Static, because it is called from the teardown routine; the hook therefore gets a null object.
// Without a current manager the chain ends here and no scene is loaded.
void GameMapToCharbuilderState::EnterCharbuilderStep() {
    CORV_HOTFIX_HOOK(void, "__GameMapToCharbuilderState__EnterCharbuilderStep_Void__Delegate", nullptr);
    if (GameStepManager* m = GameStepManager::Current()) m->StartRoutine(enterCharbuilder());
}

engine::Routine GameMapToCharbuilderState::enterCharbuilder() {
    // With no preload manager the wait is skipped and the role scene load starts at once.
    if (PreloadObjectManager::Instance()) co_await PreloadObjectManager::LoadMapScene();
    LoadThenSwitch(GameStepInfo::CharbuilderStepName, S::Charbuilder);
}

void GameMapToLoginState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameMapToLoginState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    gamestep::ClearAccountData();
    BackFromMap(Owner, &GameMapToLoginState::EnterLoginStep, false);
}

void GameMapToLoginState::Exit() {
    CORV_HOTFIX_HOOK(void, "__GameMapToLoginState__Exit_Void__Delegate", this);
    LoadingStep(5, 5);
}

void GameMapToLoginState::EnterLoginStep() {
    CORV_HOTFIX_HOOK(void, "__GameMapToLoginState__EnterLoginStep_Void__Delegate", nullptr);
    if (GameStepManager* m = GameStepManager::Current()) m->StartRoutine(enterLogin());
}

engine::Routine GameMapToLoginState::enterLogin() {
    if (PreloadObjectManager::Instance()) co_await PreloadObjectManager::LoadMapScene();
    LoadingStep(4, 5);
    // Gives the loading screen a frame to show 4 of 5 before the login scene load begins. Exit
    // shows the final step.
    co_await engine::NextFrame{};
    gamestep::ForgetLogin();
    LoadThenSwitch(GameStepInfo::LoginStepName, S::Login);
    // The manager is looked up again because the routine has been suspended since it started.
    if (GameStepManager* m = GameStepManager::Current()) m->CheckDownloadLoginBgSprites(nullptr);
}

void GameMapToUpdateState::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameMapToUpdateState__Enter_Void__Delegate", this);
    GameStepStateBase::Enter();
    // Unlike the other two ways back from the map, account data is not cleared here; true makes
    // the cutscene assets go before the teardown starts.
    BackFromMap(Owner, &GameMapToUpdateState::EnterUpdateStep, true);
}

void GameMapToUpdateState::EnterUpdateStep() {
    CORV_HOTFIX_HOOK(void, "__GameMapToUpdateState__EnterUpdateStep_Void__Delegate", nullptr);
    if (GameStepManager* m = GameStepManager::Current()) m->StartRoutine(enterUpdate());
}

// Second half of the way to the update step, started once the map teardown calls back. It follows
// the order of Restart: network, UI, scene objects, then bundles, and the client restart last.
engine::Routine GameMapToUpdateState::enterUpdate() {
    DisconnectNetwork();
    co_await engine::NextFrame{};
    LoadConfigManager::resInfo.reset();
    // Detaches the loading screen from its parent, so that destroying that parent below cannot
    // take it along; LoadingStep still reports to it near the end.
    if (Loading* l = LoadingPad::loading()) l->gameObject()->transform()->SetParent({});
    if (SystemManager* sm = SystemManager::instance) sm->mCharList.clear();
    DynamicUIManager::UnLoadAllDynamicUI();
    if (PreloadObjectManager* pre = PreloadObjectManager::Instance()) engine::DestroyImmediate(pre->gameObject());
    // A missing ManagerControl gives an empty result and is skipped.
    if (auto control = engine::FindObject("ManagerControl")) engine::DestroyImmediate(control);
    // Must stay after the destroy calls above, so that the check and the release find those
    // objects already gone.
    AssetBundles::AssetBundleManager::CheckLoadedAssetObjectInfos();
    AssetBundles::AssetBundleManager::ReleaseAllAssetbundles();
    LoadingStep(5, 5);
    gamestep::RestartClient(false);
}
