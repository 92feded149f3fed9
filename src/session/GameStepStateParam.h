#pragma once
// Parameters handed to a step state before it is entered. They come from pools: the caller
// allocates, the state that receives one gives it back on entry; a refused change releases
// nothing (the object simply stays out of its pool).
#include <memory>

#include "common/IStateParam.h"

class GameStepStateParam : public common::IStateParam {};

class EmptyGameStepStatParams : public GameStepStateParam {
public:
    static std::shared_ptr<EmptyGameStepStatParams> Allocate();
    static void Release(EmptyGameStepStatParams* rins);
    // Objects of the pool and how many are out (tests).
    static int PoolSize();
    static int PoolCountOut();
};

class ChangeMapStateParam : public GameStepStateParam {
public:
    int MapID = 0;

    static std::shared_ptr<ChangeMapStateParam> Allocate(int mapId);
    static void Release(ChangeMapStateParam* rins);
    static int PoolSize();
    static int PoolCountOut();
};
