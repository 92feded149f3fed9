/*
 * Slides a map picture behind a fixed centre point instead of moving a marker over it.
 * ShowTextureMap stores the size and the start pixel; after that each MainPlayerPositionChange
 * event goes through UpdateTextureMap to InitTextureMap, which works out the picture's local
 * position anew. The size has to be stored before the position, because the offset is taken from
 * half of it. Position events that arrive while the map is hidden are dropped.
 */
#include "world/scene/TextureMapManager.h"

#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UITexture.h"

namespace {
engine::Ref<TextureMapManager> s_instance;
}

CORV_TYPE(TextureMapManager, engine::Behaviour, engine::Field("MapTexture", &TextureMapManager::MapTexture),
          engine::Field("TextureMapRoot", &TextureMapManager::TextureMapRoot));

TextureMapManager* TextureMapManager::Instance() {
    CORV_HOTFIX_HOOK(TextureMapManager*, "__TextureMapManager__get_Instance_Object__Delegate", nullptr);
    return s_instance.get();
}

void TextureMapManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__TextureMapManager__Awake_Void__Delegate", this);
    // A later Awake replaces the earlier instance, which is why OnDestroy compares before it
    // clears.
    s_instance = engine::Ref<TextureMapManager>(this);
    // The map view outlives the scene changes of the role and map steps, like the UI root.
    if (!gameObject()->transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    // Subscribed for the whole life of the object, not just while the map is shown;
    // IsShowTextureMap does the filtering.
    GameEvents::AddGameEvent(eGameEventTypes::MainPlayerPositionChange,
                             GameCallBack<engine::Vector2>::Bind<&TextureMapManager::UpdateTextureMap>(this));
}

void TextureMapManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__TextureMapManager__OnDestroy_Void__Delegate", this);
    // Names the same event, method and object as Awake did, so that no callback is left pointing
    // at a destroyed object.
    GameEvents::RemoveGameEvent(eGameEventTypes::MainPlayerPositionChange,
                                GameCallBack<engine::Vector2>::Bind<&TextureMapManager::UpdateTextureMap>(this));
    if (s_instance.get() == this) s_instance.reset();
}

void TextureMapManager::ShowTextureMap(std::shared_ptr<engine::Texture2D> tex, int32_t width, int32_t height,
                                       engine::Vector2 initPos) {
    CORV_HOTFIX_HOOK(void, "__TextureMapManager__ShowTextureMap_Texture2D_Int32_Int32_Vector2_Void__Delegate", this, tex,
                     width, height, initPos);
    IsShowTextureMap = true;
    if (MapTexture) MapTexture->SetMainTexture(std::move(tex));
    InitMapTexture(width, height, initPos);
    // Activated last, so the picture already has its texture, size and place when it appears.
    if (TextureMapRoot) TextureMapRoot->SetActive(true);
}

void TextureMapManager::InitMapTexture(int32_t width, int32_t height, engine::Vector2 InitPos) {
    CORV_HOTFIX_HOOK(void, "__TextureMapManager__InitMapTexture_Int32_Int32_Object_Void__Delegate", this, width, height,
                     InitPos);
    MapWidth = width;
    MapHeight = height;
    if (MapTexture) MapTexture->SetDimensions(width, height);
    InitTextureMap(InitPos);
}

void TextureMapManager::InitTextureMap(engine::Vector2 InitPixPos) {
    CORV_HOTFIX_HOOK(void, "__TextureMapManager__InitTextureMap_Object_Void__Delegate", this, InitPixPos);
    curPlayerPixPos = InitPixPos;
    // Example: a 1000 x 800 map with the player at pixel (300, 500) is placed at (200, -100). The
    // halving is done in integers, so a width of 1001 also counts as 500.
    if (MapTexture)
        MapTexture->gameObject()->transform()->SetLocalPosition(
            engine::Vector3(float(MapWidth / 2) - InitPixPos.x, float(MapHeight / 2) - InitPixPos.y, 0.0f));
}

void TextureMapManager::UpdateTextureMap(engine::Vector2 pos) {
    CORV_HOTFIX_HOOK(void, "__TextureMapManager__UpdateTextureMap_Object_Void__Delegate", this, pos);
    if (IsShowTextureMap) InitTextureMap(pos);
}

void TextureMapManager::HideTextureMap() {
    CORV_HOTFIX_HOOK(void, "__TextureMapManager__HideTextureMap_Void__Delegate", this);
    IsShowTextureMap = false;
    // Takes the picture off the widget; the size and the last player pixel stay stored.
    if (MapTexture) MapTexture->SetMainTexture(nullptr);
    if (TextureMapRoot) TextureMapRoot->SetActive(false);
}
