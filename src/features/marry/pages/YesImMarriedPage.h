#pragma once
// The congratulation after an accepted proposal: the couple's head icons, a text, the booking
// button (not open here) and a button to decide later.
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class Pad_GetMarryPanel;
class UIButton;
class UILabel;
class UISprite;

class YesImMarriedPage : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    void OnClickAppoint();
    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UILabel> CongratulateLab;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UISprite> MyHeadIcon, OhterHeadIcon;
    engine::Ref<UILabel> ContentLab;
    engine::Ref<UIButton> AppointBtn;
    engine::Ref<UILabel> AppointLab, LatterBtnLab;
    engine::Ref<UIButton> LatterBtn;
    bool first = true;
};
