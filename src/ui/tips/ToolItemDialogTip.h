#pragma once
// The item dialog: a message above a grid of item cells built from a reward text, with confirm,
// cancel and close buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIGrid;
class UILabel;
namespace engine {
class GameObject;
}

class ToolItemDialogTip : public engine::Behaviour {
public:
    engine::Ref<UIGrid> ItemsGrid;
    engine::Ref<engine::GameObject> TempItem;
    engine::Ref<UILabel> labTitle;
    std::vector<std::function<void()>> ActionOnSure;
    std::vector<std::function<void()>> ActionOnCancel;
    engine::Ref<engine::GameObject> SureBtn;
    engine::Ref<engine::GameObject> CancelBtn;
    engine::Ref<engine::GameObject> CloseBtn;

    void Awake() override;
    void Show(bool isShow);
    void Show(const std::string& title, const std::string& items, std::function<void()> sure,
              std::function<void()> cancel, bool diycolor);
    void OnClickSure();
    void OnClickCancel();
    void OnClickClose();
};
