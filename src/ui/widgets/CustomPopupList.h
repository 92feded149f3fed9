#pragma once
// A drop-down list built at run time under a parent: a column of text items, each on a
// background sprite of a UI atlas (or all on one shared background), opened below or above its
// anchor with a short fade-and-slide, closed when an item is pressed or the UI selection moves
// elsewhere. In hide mode the item widgets are kept between openings.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "uikit/UIEventReceiver.h"

class UIAtlas;
class UIFont;
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CustomPopupList : public engine::Behaviour, public UIEventReceiver {
public:
    enum class Position { Auto = 0, Above = 1, Below = 2 };
    using OnItemSelect = std::function<void(CustomPopupList& list, int index, const std::any& parameter)>;
    // The item texts. Shared, so that the list shows the caller's own list as it stands at each
    // opening, and the list stays alive as long as either side holds it.
    using ItemList = std::shared_ptr<std::vector<std::string>>;

    // A list object "Drop-down List" under parent at pos; none when no panel is above it. The list
    // keeps items itself (no copy).
    static engine::Ref<CustomPopupList> Create(std::shared_ptr<UIAtlas> atlas, std::string backgroundSpriteName,
                                               int depth, std::shared_ptr<UIFont> font, int fontSize,
                                               ItemList items, engine::Ref<engine::Transform> parent,
                                               engine::Vector3 pos, OnItemSelect onItemSelect, std::any customParameter);
    // New items (a list of the list's own), callback, parameter and place for the next opening.
    void Create(const std::vector<std::string>& _items, engine::Vector3 _pos, OnItemSelect _onItemSelect,
                std::any _customParameter);
    void SetStyle(bool _useGradient, std::vector<engine::Color> top, std::vector<engine::Color> bottom);

    bool isOpen() const;
    void Show();
    void Close();
    void OnItemPress(engine::Ref<engine::GameObject> go, bool isPressed);
    void Select(engine::Ref<engine::GameObject> go, bool instant);
    void OnSelect(bool selected) override;

    void AnimateColor(UIWidget& w);
    void AnimatePosition(UIWidget& w, bool placeAbove, float bottom);
    void AnimateScale(UIWidget& w, bool placeAbove, float bottom);
    void Animate(UIWidget& w, bool placeAbove, float bottom);

    Position position = Position::Auto;
    bool isAnimated = true;
    float animSpeed = 0.15f;
    std::vector<engine::Ref<UISprite>> mSpriteList;
    std::vector<engine::Ref<UILabel>> mLabelList;
    engine::Ref<UIPanel> mPanel;
    engine::Ref<engine::GameObject> mChild;
    engine::Ref<engine::Transform> mChildTransform;
    engine::Vector2 padding{0, 0};
    engine::Vector2 everyItemPadding{0, 0};
    ItemList items = std::make_shared<std::vector<std::string>>();
    bool onceBackground = false;
    std::string backgroundSpriteName;
    std::shared_ptr<UIAtlas> backgroundAtlas;
    std::shared_ptr<UIFont> font;
    int fontSize = 0;
    engine::Vector2 itemRect{0, 0};
    bool useGradient = false;
    std::vector<engine::Color> itemsColorTop;
    std::vector<engine::Color> itemsColorBottom;
    float mBgBorder = 0;
    bool autoDestroy = true;
    bool hide = false;
    int depth = 0;
    OnItemSelect onItemSelect;
    std::any customParameter;

private:
    engine::Routine Hide(float delayTime);
    void SetColliders(bool on);
    engine::RoutineHandle hideRoutine_;
};
