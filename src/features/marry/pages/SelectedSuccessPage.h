#pragma once
// The notice of a booked wedding: the time, the couple's head icons and the wedding's rewards;
// the player can send the wedding invitation from here.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

namespace Com::Message {
class MarryScheduleMsg;
}
class GuiBagItem;
class Pad_GetMarryPanel;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class SelectedSuccessPage : public PageBase {
public:
    static constexpr int kRewardSlots = 4;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    void SetInfo(const Com::Message::MarryScheduleMsg* msg);
    void OnClickInvite();
    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UILabel> Title;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UISprite> SelfIcon, OtherIcon;
    engine::Ref<UILabel> ContentLab, InviteLab, GiftLab;
    engine::Ref<engine::GameObject> TemplateItem;
    engine::Ref<UIGrid> Grid;
    std::vector<engine::Ref<GuiBagItem>> _showItems;
    engine::Ref<UIButton> InviteBtn;
    engine::Ref<UILabel> InviteBtnLab;
    bool first = true;
};
