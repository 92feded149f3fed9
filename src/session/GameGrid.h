#pragma once
// Positions between world units and the server's grid units. The application object offers
// them as its own (APP::GetGamePos); the layers below start-up read them here.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

struct GameGrid {
    // World units to server grid units.
    static constexpr float kGridScale = 25.0f;

    static engine::Vector3 GetGamePos(const engine::Vector3& pos);
    static engine::Vector2 GetGame2DPos(const engine::Vector2& pos);
    static engine::Vector3 GetRealGamePos(const engine::Vector3& pos);
    static engine::Vector2 GetRealGame2DPos(const engine::Vector2& pos);
};
