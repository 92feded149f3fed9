#include "session/GameGrid.h"

engine::Vector3 GameGrid::GetGamePos(const engine::Vector3& pos) {
    return {pos.x / kGridScale, pos.y / kGridScale, pos.z / kGridScale};
}

engine::Vector2 GameGrid::GetGame2DPos(const engine::Vector2& pos) { return {pos.x / kGridScale, pos.y / kGridScale}; }

engine::Vector3 GameGrid::GetRealGamePos(const engine::Vector3& pos) {
    return {pos.x * kGridScale, pos.y * kGridScale, pos.z * kGridScale};
}

engine::Vector2 GameGrid::GetRealGame2DPos(const engine::Vector2& pos) { return {pos.x * kGridScale, pos.y * kGridScale}; }
