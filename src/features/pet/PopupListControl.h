#pragma once
// A drop-down list of the pet pages: a title, a close button and a grid of rows made from one
// row template, on a background sized to the rows. A click on a row runs the owner's action and
// closes the list; the pointer entering or leaving a row runs its hover action.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class UIButton;
class UIGrid;
class UILabel;
class UIPlayTween;
class UISprite;

class PopupListControl : public engine::Behaviour {
public:
    using DragAct = std::function<void(engine::Ref<engine::GameObject> row, bool hover)>;
    using ClickAct = std::function<void(engine::Ref<engine::GameObject> row)>;

    void SetPopupListControl(int32_t cnt, DragAct dragAct, ClickAct clickAct);
    // Rows below count shown (made from Child when missing), the others hidden; Childs lists
    // every row in child order.
    void InitChild(int32_t count);
    void InitBg(int32_t count);
    void InitChildClickAct(DragAct dragAct, ClickAct clickAct);
    void SetSelectTitle(const std::string& text);
    void SetChildTitle(int32_t row, const std::vector<std::string>& texts);
    void SetChildName(int32_t row, const std::string& name);
    void OnClickClosePop();

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UISprite> Bg;
    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> Child;
    std::vector<engine::Ref<engine::GameObject>> Childs;
    engine::Ref<UIPlayTween> PlayTween;
    float _width = 0;
    float _height = 0;
    int32_t _cnt = 0;
};
