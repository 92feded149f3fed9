#include "session/GameGrid.h"
#include "hotfix/Hook.h"

engine::Vector3 GameGrid::GetGamePos(const engine::Vector3& pos) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__GameGrid__GetGamePos_Object_Object__Delegate", nullptr, &pos);
    return {pos.x / kGridScale, pos.y / kGridScale, pos.z / kGridScale};
}

engine::Vector2 GameGrid::GetGame2DPos(const engine::Vector2& pos) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__GameGrid__GetGame2DPos_Object_Object__Delegate", nullptr, &pos);
    return {pos.x / kGridScale, pos.y / kGridScale};
}

engine::Vector3 GameGrid::GetRealGamePos(const engine::Vector3& pos) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__GameGrid__GetRealGamePos_Object_Object__Delegate", nullptr, &pos);
    return {pos.x * kGridScale, pos.y * kGridScale, pos.z * kGridScale};
}

engine::Vector2 GameGrid::GetRealGame2DPos(const engine::Vector2& pos) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__GameGrid__GetRealGame2DPos_Object_Object__Delegate", nullptr, &pos);
    return {pos.x * kGridScale, pos.y * kGridScale};
}
