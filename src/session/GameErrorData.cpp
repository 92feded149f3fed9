#include "session/GameErrorData.h"

#include "common/ObjectPool.h"
#include "engine/Clock.h"
#include "hotfix/Hook.h"

namespace {

common::ObjectPool<GameErrorData>& Pool() {
    static common::ObjectPool<GameErrorData> pool(2, 1);
    return pool;
}

}  // namespace

GameErrorData* GameErrorData::Allocat(GameEoorrEnum kind, std::string titleName, std::string descName,
                                      float sustainTime, bool isHasContinue) {
    CORV_HOTFIX_HOOK(GameErrorData*,
                     "__GameErrorData__Allocat_GameEoorrEnum_String_String_Single_Boolean_GameErrorData__Delegate",
                     nullptr, kind, titleName, descName, sustainTime, isHasContinue);
    GameErrorData* d = Pool().Take();
    d->EoorrEnum = kind;
    d->TitleName = std::move(titleName);
    d->DescName = std::move(descName);
    d->SustainTime = sustainTime;
    d->IsHasContinue = isHasContinue;
    d->EndTime = engine::Time().time() + sustainTime;
    d->showCount = 1;
    return d;
}

void GameErrorData::Release(GameErrorData* record) {
    CORV_HOTFIX_HOOK(void, "__GameErrorData__Release_GameErrorData_Void__Delegate", nullptr, record);
    if (!record) return;
    record->TitleName.clear();
    record->DescName.clear();
    record->EndTime = -1;
    record->SustainTime = -1;
    record->EoorrEnum = GameEoorrEnum::None;
    record->showCount = 0;
    record->IsHasContinue = false;
    Pool().GiveBack(record);
}

void GameErrorData::UpdateEndTime() {
    CORV_HOTFIX_HOOK(void, "__GameErrorData__UpdateEndTime_Void__Delegate", this);
    EndTime = engine::Time().realtimeSinceStartup() + SustainTime;
    ++showCount;
    if (showCount > 2) IsHasContinue = false;
}
