#pragma once
// The holy-equipment panel: one tab (the holy-equipment page), its red dot, and the routing of the
// data object's messages to the page's open pop-ups.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class HolyEquip;
class UILabel;
class UITexture;

class Pad_HolyEquip : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void Start() override;
    void OnEnable() override;

    // The first tab dot follows the feature's red dot.
    void UpdateRed();
    void OnChangeToggleValue();
    void OnClickClose();

    // Set by the template.
    engine::Ref<UITexture> Bg;
    engine::Ref<::HolyEquip> HolyEquip;
    std::vector<engine::Ref<UILabel>> TogLab;
};
