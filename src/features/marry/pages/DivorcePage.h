#pragma once
// The divorce: one of three kinds is chosen and the divorce is asked for.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class Pad_GetMarryPanel;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}

class DivorcePage : public PageBase {
public:
    static constexpr int kKinds = 3;
    // Common constants: the cost shown in the confirmation of kind 1.
    static constexpr int32_t kDivorceCostConstant = 1723;

    void InitUiEvents() override;
    void InitLanguage() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    void OnClickSelectLeft(const engine::Ref<engine::GameObject>& go);
    void OnClickDivorce();
    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIButton> CloseBtn;
    std::vector<engine::Ref<UILabel>> ModelDesc;
    std::vector<engine::Ref<engine::Transform>> ModelSelectPos;
    std::vector<engine::Ref<engine::GameObject>> LeftModelSelectBtns;
    engine::Ref<engine::GameObject> SelectSp;
    engine::Ref<UIButton> DivorceBtn;
    engine::Ref<UILabel> DivorceBtnLab;
    bool first = true;
    int32_t _curModelIndex = 0;
};
