#pragma once
// The marriage guide of the matchmaker panel: four fixed help lines.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class Pad_GetMarryPanel;
class UIButton;
class UIGrid;
class UILabel;
namespace engine {
class GameObject;
}

class MarryHelpPage : public PageBase {
public:
    static constexpr int kHelpLines = 4;

    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<engine::GameObject> TemplateHelp;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UIButton> CloseBtn;
    std::vector<engine::Ref<engine::GameObject>> _helpObjs;
    std::vector<engine::Ref<UILabel>> _helpLabs;
    bool first = true;
};
