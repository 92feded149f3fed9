#include "features/minigame/MiniGame.h"

#include <string>

#include "config/LoadConfigManager.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "uikit/UILabel.h"

CORV_TYPE(MiniGame, engine::Behaviour, engine::Field("Parent", &MiniGame::Parent),
          engine::Field("Chance", &MiniGame::Chance), engine::Field("HaveTimeLimit", &MiniGame::HaveTimeLimit),
          engine::Field("LeftTimeLab", &MiniGame::LeftTimeLab));
CORV_TYPE(Puzzle, MiniGame);
CORV_TYPE(FindDifference, MiniGame);
CORV_TYPE(Exam, MiniGame);

void MiniGame::Awake() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__Awake_Void__Delegate", this);
    InitWidgets();
    GameDelayTime = LoadConfigManager::GetCommonConstant("1719");
}

void MiniGame::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__OnEnable_Void__Delegate", this);
    InitGameData();
}

void MiniGame::InitGameData() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__InitGameData_Void__Delegate", this);
    LeftChance = Chance;
}

void MiniGame::FinishGameEvent() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__FinishGameEvent_Void__Delegate", this);
    IsGameing = false;
}

void MiniGame::Update() {
    if (!HaveTimeLimit || leftTime <= 0) return;
    leftTime -= engine::Time().unscaledDeltaTime();
    if (leftTime <= 0) FinishGameEvent();
    if (LeftTimeLab) LeftTimeLab->SetText(std::to_string(leftTime > 0 ? int(leftTime) + 1 : 0));
}

void MiniGame::FinishGame() {
    CORV_HOTFIX_HOOK(void, "__MiniGame__FinishGame_Void__Delegate", this);
    if (!IsGameing) return;
    if (!HaveTimeLimit) {
        FinishGameEvent();
    } else if (leftTime > 0) {
        // The next frame ends the attempt through the count-down, as running out of time does.
        leftTime = 0.01f;
    }
}

void MiniGame::SetLeftTime(float time) { leftTime = time - 0.001f; }

void MiniGame::StartGame(int time) {
    CORV_HOTFIX_HOOK(void, "__MiniGame__StartGame_Int32_Void__Delegate", this, time);
    IsGameing = true;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (HaveTimeLimit) SetLeftTime(float(time));
    --LeftChance;
}

void Puzzle::StartGame(int time) {
    CORV_HOTFIX_HOOK(void, "__Puzzle__StartGame_Int32_Void__Delegate", this, time);
    MiniGame::StartGame(time);
}

void FindDifference::StartGame(int time) {
    CORV_HOTFIX_HOOK(void, "__FindDifference__StartGame_Int32_Void__Delegate", this, time);
    MiniGame::StartGame(time);
}
