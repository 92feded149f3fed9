#pragma once
// The preview tip: a feature the player will unlock soon, with its name, opening condition,
// description and icon.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiModelBag;
class UILabel;
class UISprite;
struct T_base_menu_advance;
struct T_base_modelshow;

class UIToolPreview : public engine::Behaviour {
public:
    engine::Ref<UILabel> previewName;
    engine::Ref<UILabel> openPremis;
    engine::Ref<UILabel> des;
    engine::Ref<UISprite> iconSprite;
    engine::Ref<GuiModelBag> modelParent;
    engine::Ref<UILabel> labes;

    void SetPanel(const T_base_menu_advance* data);
    void SpawnModel(const T_base_modelshow& model, std::function<void()> action);
    void OnClickClose();
};
