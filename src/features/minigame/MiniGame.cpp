#include "features/minigame/MiniGame.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

CORV_TYPE(MiniGame, engine::Behaviour, engine::Field("Parent", &MiniGame::Parent),
          engine::Field("Chances", &MiniGame::Chances), engine::Field("HasTimeLimit", &MiniGame::HasTimeLimit));
CORV_TYPE(Puzzle, MiniGame);
CORV_TYPE(FindDifference, MiniGame);
CORV_TYPE(Exam, MiniGame);

void MiniGame::StartGame(int time) {
    CORV_HOTFIX_HOOK(void, "__MiniGame__StartGame_Int32_Void__Delegate", this, time);
    IsRunning = true;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (HasTimeLimit) TimeLimit = time;
    if (Chances > 0) --Chances;
}

void Puzzle::StartGame(int time) {
    CORV_HOTFIX_HOOK(void, "__Puzzle__StartGame_Int32_Void__Delegate", this, time);
    MiniGame::StartGame(time);
}

void FindDifference::StartGame(int time) {
    CORV_HOTFIX_HOOK(void, "__FindDifference__StartGame_Int32_Void__Delegate", this, time);
    MiniGame::StartGame(time);
}
