#pragma once
// One chair type's entry in the couple chair tab: its name, sprite and grade, locked or not, the
// red dot, and the row it stands for when tapped.
#include <cstdint>

#include "config/tables/T_base_marry_chair.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

struct T_base_marry_chair;
class MarryChairPage;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MarryChair : public engine::Behaviour {
public:
    using StageRows = T_base_marry_chairContainer::StageRows;

    void SetInfo(int32_t type, const StageRows* stages, int32_t myType, int32_t myGrade);
    void OnClickSelect();
    void SetRed(bool on);
    // Selected "a9", else "a26".
    void SetSelectedStyle(bool selected);
    bool Locked() const {
        CORV_HOTFIX_HOOK(bool, "__MarryChair__Locked_Boolean__Delegate", this);
        return _locked;
    }

    // --- template-set ---
    engine::Ref<MarryChairPage> Father;
    engine::Ref<UISprite> ChairSp;
    engine::Ref<UILabel> ChairName;
    engine::Ref<UILabel> Grade;
    engine::Ref<engine::GameObject> UnActiveObj;
    engine::Ref<UILabel> UnActivLab;
    engine::Ref<engine::Transform> SelectPos;
    engine::Ref<engine::GameObject> SelectBtn;
    engine::Ref<engine::GameObject> RedObj;

    const T_base_marry_chair* selectData = nullptr;
    bool _first = true;

private:
    void SetGrade(int32_t value);
    bool _locked = false;
};
