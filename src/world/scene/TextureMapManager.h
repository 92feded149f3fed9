#pragma once
// A map drawn as one picture under the player: shown on a UI texture that keeps the player's
// map pixel at the centre of the screen while the player moves.
#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
class Texture2D;
}
class UITexture;

class TextureMapManager : public engine::Behaviour {
public:
    static TextureMapManager* Instance();

    int32_t MapWidth = 0;
    int32_t MapHeight = 0;
    bool IsShowTextureMap = false;
    engine::Ref<UITexture> MapTexture;
    engine::Ref<engine::GameObject> TextureMapRoot;
    engine::Vector2 curPlayerPixPos;

    void Awake() override;
    void OnDestroy() override;

    void ShowTextureMap(std::shared_ptr<engine::Texture2D> tex, int32_t width, int32_t height, engine::Vector2 initPos);
    void InitMapTexture(int32_t width, int32_t height, engine::Vector2 InitPos);
    void InitTextureMap(engine::Vector2 InitPixPos);
    void UpdateTextureMap(engine::Vector2 curPlayerPixPos);
    void HideTextureMap();
    void TestInit() {
        CORV_HOTFIX_HOOK(void, "__TextureMapManager__TestInit_Void__Delegate", this);
        UpdateTextureMap(curPlayerPixPos);
    }
};
