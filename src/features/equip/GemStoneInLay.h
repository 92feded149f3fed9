#pragma once
// The widgets of one gem hole cell, as the gem views' templates give them.
#include <cstdint>

#include "engine/object/Ref.h"

class GuiBagItem;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class GemStoneInLay {
public:
    engine::Ref<GuiBagItem> item;
    engine::Ref<engine::GameObject> NotOpen;
    engine::Ref<engine::GameObject> InlayHole;
    int32_t key = 0;
    int32_t value = 0;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<UISprite> SpriteBg;
    engine::Ref<engine::GameObject> RedColor;
    engine::Ref<UILabel> Level;
};
