#pragma once
// The marriage titles page: one row per marriage title with its requirements and progress,
// refreshed from the marriage data on every show.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class MarryTitle;
class UIButton;
class UIGrid;
class UILabel;
namespace engine {
class Behaviour;
class GameObject;
}

class MarryTitles : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    void SetInfo();
    void OnClickClose();

    // The info page that opened it.
    engine::Ref<engine::Behaviour> Father;
    engine::Ref<engine::GameObject> SecondObj;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> BottomTip;
    engine::Ref<engine::GameObject> Prefab;
    engine::Ref<UIGrid> Grid;
    std::vector<engine::Ref<MarryTitle>> _showItems;
    bool first = true;
};
