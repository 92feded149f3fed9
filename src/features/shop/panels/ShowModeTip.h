#pragma once
// The mall's preview of a shop row (STYLE 1 a model, 2 an icon, 3 a fashion on the player's own
// look) with the row's own card; it closes 10 server seconds after opening, or on a tap on its
// background or mask. The mall opens it on a second tap of the selected card.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiModelBag;
class Pad_ShoppingMall;
class ShopItem;
class UIDragRotation;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class ShowModeTip : public engine::Behaviour {
public:
    static constexpr int32_t kOpenSeconds = 10;

    void Start() override;
    void Update() override;

    void ShowPad(bool isShow, ShopItem* shopItem, Pad_ShoppingMall* parent);
    void SetMode(const std::string& showid, int type);
    void SetIcon(const std::string& name);
    void Close(engine::Ref<engine::GameObject> go);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);

    engine::Ref<GuiModelBag> mode;
    engine::Ref<UISprite> icon;
    engine::Ref<UILabel> TitleName, ButtonName;
    engine::Ref<::ShopItem> ShopItem;
    engine::Ref<engine::GameObject> CloseBg;
    engine::Ref<UILabel> OpenTime;
    engine::Ref<UIDragRotation> _dragRotate;
    engine::Ref<engine::GameObject> Mask;
    Pad_ShoppingMall* _parent = nullptr;
    float cacheTime = 0;
    bool isCounting = false;
    int32_t _endTime = 0;

private:
    void Hide();
};
