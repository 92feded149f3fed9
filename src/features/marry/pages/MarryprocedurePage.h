#pragma once
// The steps of getting married (want to marry, oneself, propose, the banquet, the cruise); its
// first step lets a suitable team go on to the proposal page.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

namespace Com::Message {
class S_SHOW_PLAYER_INFO;
}
class Pad_GetMarryPanel;
class UIButton;
class UILabel;

class MarryprocedurePage : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    // Whether the player, or the only teammate, is married; asks for the teammate's details.
    void CheckTeammateIsMarry();
    void CheckOtherSex(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void OnClickWanaMarry();
    // The other steps only answer with a tip.
    void OnClickStep(int index);
    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIButton> CloseBtn;
    std::vector<engine::Ref<UIButton>> Btns;
    std::vector<engine::Ref<UILabel>> Labs;
    engine::Ref<UILabel> BottomTip;
    bool IsMarry = false;
    bool first = true;
};
