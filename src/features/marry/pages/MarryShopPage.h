#pragma once
// The marriage shop: one row per row of the marriage shop table and the player's diamonds, bind
// diamonds and red diamonds.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class MarryShopChild;
class Pad_GetMarryPanel;
class UIButton;
class UIGrid;
class UILabel;
namespace engine {
class GameObject;
}

class MarryShopPage : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    void RefreshOwnCion();
    void SetItemInfo();
    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIButton> CloseBtn;
    std::vector<engine::Ref<UILabel>> OwnCionLabs;
    engine::Ref<engine::GameObject> ShopTemplate;
    engine::Ref<UIGrid> Grid;
    std::vector<engine::Ref<MarryShopChild>> _childs;
    bool _first = true;
};
