/*
 * Watches registered operations that must end in time and puts up an error dialog when one does
 * not. An owner registers a kind with a duration and unregisters it when the work is done; Update
 * looks for a kind whose end time has passed and hands it to ShowError. The player's answer comes
 * back through GameBack, which drops the kind and leaves the current step, or GameContinue, which
 * keeps it and renews its end time. AllGameError owns the records, currGameErrorData only points
 * at one of them, and isShowGameError holds back further checks while an answer is awaited.
 */
#include "core/game/GameErrorCheck.h"

#include "engine/Log.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "core/game/GameStepManager.h"
#include "core/game/GameStepHelpers.h"
#include "session/GameStepInfo.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/PreloadObjectManager.h"

CORV_TYPE(GameErrorCheck, engine::Behaviour);

namespace {

// The least time between two checks, so a lapsed kind may be noticed about this much late.
constexpr float kCheckGap = 0.2f;
constexpr const char* kGroup = "GameError";

// Looked up anew on each use, since the loading pad may not exist; null means there is nowhere to
// show an error.
GameErrorDialog* Dialog() {
    LoadingPad* pad = LoadingPad::Instance();
    return pad ? pad->mGameErrorDialog.get() : nullptr;
}

}  // namespace

GameErrorCheck::GameErrorCheck() = default;
GameErrorCheck::~GameErrorCheck() {
    // The map holds raw pointers obtained from GameErrorData::Allocat, so each record still
    // registered has to be released here.
    for (auto& [kind, data] : AllGameError) GameErrorData::Release(data);
}

// The watchdog is the only kind of GameErrorWatch.
GameErrorCheck* GameErrorCheck::instance() {
    CORV_HOTFIX_HOOK(GameErrorCheck*, "__GameErrorCheck__instance_GameErrorCheck__Delegate", nullptr);
    return static_cast<GameErrorCheck*>(GameErrorWatch::instance());
}

GameErrorCheck* GameErrorCheck::Instance() {
    CORV_HOTFIX_HOOK(GameErrorCheck*, "__GameErrorCheck__get_Instance_GameErrorCheck__Delegate", nullptr);
    return static_cast<GameErrorCheck*>(GameErrorWatch::Instance());
}

void GameErrorCheck::Awake() {
    CORV_HOTFIX_HOOK(void, "__GameErrorCheck__Awake_Void__Delegate", this);
    SetCurrent(this);
    LastTime = engine::Time().time() + kCheckGap;
}

void GameErrorCheck::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__GameErrorCheck__OnDestroy_Void__Delegate", this);
    // Another instance may have become current since, and its entry must stay.
    if (GameErrorWatch::instance() == this) SetCurrent(nullptr);
}

bool GameErrorCheck::IsRegistered(GameEoorrEnum kind) const {
    CORV_HOTFIX_HOOK(bool, "__GameErrorCheck__IsRegistered_GameEoorrEnum_Boolean__Delegate", this, kind);
    return AllGameError.Find(kind) != nullptr;
}

const GameErrorData* GameErrorCheck::Registered(GameEoorrEnum kind) const {
    CORV_HOTFIX_HOOK(const GameErrorData*, "__GameErrorCheck__Registered_GameEoorrEnum_GameErrorData__Delegate", this,
                     kind);
    auto* p = AllGameError.Find(kind);
    // The record remains owned by the map; the pointer is good only until the kind is unregistered
    // or GameBack drops it.
    return p ? *p : nullptr;
}

void GameErrorCheck::RegisterGameErrorEvent(GameEoorrEnum gameEoorrEnum, std::string titleName, std::string descName,
                                            float sustainTime, bool isHasContinue) {
    CORV_HOTFIX_HOOK(void, "__GameErrorCheck__RegisterGameErrorEvent_GameEoorrEnum_String_String_Single_Boolean_Void__Delegate",
                     this, gameEoorrEnum, titleName, descName, sustainTime, isHasContinue);
    // Registering a kind again updates its record in place, so a currGameErrorData that points at
    // it stays valid. The new duration is stored before UpdateEndTime is called, so that call
    // works with the new value.
    if (GameErrorData** found = AllGameError.Find(gameEoorrEnum)) {
        GameErrorData* d = *found;
        d->SustainTime = sustainTime;
        d->TitleName = std::move(titleName);
        d->DescName = std::move(descName);
        d->UpdateEndTime();
        d->IsHasContinue = isHasContinue;
        return;
    }
    AllGameError.Set(gameEoorrEnum, GameErrorData::Allocat(gameEoorrEnum, std::move(titleName), std::move(descName),
                                                            sustainTime, isHasContinue));
}

void GameErrorCheck::UnregisterGameErrorEvent(GameEoorrEnum gameEoorrEnum) {
    CORV_HOTFIX_HOOK(void, "__GameErrorCheck__UnregisterGameErrorEvent_GameEoorrEnum_Void__Delegate", this,
                     gameEoorrEnum);
    if (GameErrorData** found = AllGameError.Find(gameEoorrEnum)) {
        // The record's pointer is copied out first because found points into the map and is no use
        // after Remove. currGameErrorData is cleared before the release so that it never points at
        // a released record.
        GameErrorData* d = *found;
        AllGameError.Remove(gameEoorrEnum);
        if (currGameErrorData == d) currGameErrorData = nullptr;
        GameErrorData::Release(d);
    }
    // Separate from the lookup above: a kind that was never shown is not in this list, and ending
    // it leaves the flags and the dialog alone.
    auto it = std::find(allShowGameErrorPad.begin(), allShowGameErrorPad.end(), gameEoorrEnum);
    if (it != allShowGameErrorPad.end()) {
        isShowGameError = false;
        Loading::IsGameError = false;
        if (GameErrorDialog* dlg = Dialog()) dlg->PadClose();
        allShowGameErrorPad.erase(it);
    }
}

void GameErrorCheck::Update() {
    CORV_HOTFIX_HOOK(void, "__GameErrorCheck__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    if (now <= LastTime) return;
    LastTime = now + kCheckGap;
    // While one error awaits an answer no other is raised; kinds that lapse meanwhile are found by
    // a later check.
    if (isShowGameError || AllGameError.empty()) return;
    for (auto& [kind, data] : AllGameError) {
        // An EndTime of -1 means no deadline and has to be ruled out first, as -1 is also less
        // than the current time. With an EndTime of 40, a check at 40 passes and one at 40.1
        // raises the error.
        if (data->EndTime != -1 && data->EndTime < now) {
            ShowError(*data);
            // One error at a time, so the search ends at the first lapsed kind in the map's order.
            return;
        }
    }
}

void GameErrorCheck::ShowError(GameErrorData& data) {
    CORV_HOTFIX_HOOK(void, "__GameErrorCheck__ShowError_GameErrorData_Void__Delegate", this, &data);
    // Without a dialog nothing is shown: the check and the loading screen go on as before,
    // instead of waiting for an answer no one can give.
    GameErrorDialog* dlg = Dialog();
    if (!dlg) {
        engine::LogError("game error " + data.TitleName + ": no loading dialog to show it");
        data.EndTime = -1;  // logged once; the kind stays registered until its owner ends it
        return;
    }
    Loading::IsGameError = true;
    isShowGameError = true;
    // The button callbacks carry no record of their own; GameBack and GameContinue learn from this
    // pointer which error was answered.
    currGameErrorData = &data;
    // A kind can lapse again after GameContinue, which leaves it in the list, so it is added only
    // when absent.
    if (std::find(allShowGameErrorPad.begin(), allShowGameErrorPad.end(), data.EoorrEnum) == allShowGameErrorPad.end())
        allShowGameErrorPad.push_back(data.EoorrEnum);
    dlg->Show(true);
    const std::string title = common::GameTexts::Language(kGroup, data.TitleName);
    const std::string text = common::GameTexts::Language(kGroup, data.DescName);
    const std::string back = common::GameTexts::Language(kGroup, "ErrorLogin");
    // Kinds without a continue option get an empty second label and no second callback, which
    // leaves GameBack as the only answer wired up. The callbacks look the watchdog up when pressed
    // instead of capturing this, so a press after it has gone does nothing.
    if (data.IsHasContinue) {
        dlg->Show(title, text, back, common::GameTexts::Language(kGroup, "ErrorContiue"), false,
                  [] {
                      if (GameErrorCheck* c = instance()) c->GameBack();
                  },
                  [] {
                      if (GameErrorCheck* c = instance()) c->GameContinue();
                  });
    } else {
        dlg->Show(title, text, back, "", true,
                  [] {
                      if (GameErrorCheck* c = instance()) c->GameBack();
                  },
                  nullptr);
    }
}

void GameErrorCheck::GameBack() {
    CORV_HOTFIX_HOOK(void, "__GameErrorCheck__GameBack_Void__Delegate", this);
    isShowGameError = false;
    Loading::IsGameError = false;
    // Decided before the calls below, so the choice of route does not depend on what they do to
    // the current record.
    const bool preload = currGameErrorData && currGameErrorData->EoorrEnum == GameEoorrEnum::Preload;
    gamestep::LoadingStep(1, 5);
    if (preload) {
        // Still in the update step: its scene loads again and the update and preload run anew.
        // Like every return to the update step, the failed run's preloader and bundles go first,
        // so the next run does not open them a second time over the old references.
        if (PreloadObjectManager* pre = PreloadObjectManager::Instance()) engine::DestroyImmediate(pre->gameObject());
        AssetBundles::AssetBundleManager::CheckLoadedAssetObjectInfos();
        AssetBundles::AssetBundleManager::ReleaseAllAssetbundles();
        GameManager::LoadSceneAsync(std::string(GameStepInfo::UpdateStepName), false, nullptr);
    } else if (GameStepManager* step = GameStepManager::Current()) {
        step->ChangeGameStep(eGameStep::CharBuilder);
    }
    // The link is optional and is skipped when nobody has set it.
    if (auto& f = NetSocket::NetworkManager::links().releaseBlockConfigID) f();
    // The pointer is read again here, not kept from above: if a call in between unregistered the
    // kind, it is already null and the record is not released a second time.
    if (GameErrorData* d = currGameErrorData) {
        // The kind is copied because it is still needed for both removals, and the record must not
        // be read after its release.
        const GameEoorrEnum kind = d->EoorrEnum;
        AllGameError.Remove(kind);
        std::erase(allShowGameErrorPad, kind);
        GameErrorData::Release(d);
    }
    currGameErrorData = nullptr;
}

void GameErrorCheck::GameContinue() {
    CORV_HOTFIX_HOOK(void, "__GameErrorCheck__GameContinue_Void__Delegate", this);
    isShowGameError = false;
    Loading::IsGameError = false;
    // The kind stays registered with a renewed end time, so if the work still does not finish, a
    // later check raises the same error again.
    if (currGameErrorData) currGameErrorData->UpdateEndTime();
}
