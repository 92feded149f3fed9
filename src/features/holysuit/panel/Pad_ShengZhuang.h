#pragma once
// The holy-suit panel: the holy-suit page as tab 0 and the signet page as tab 1, two tab red
// dots, and the routing of the signet UI messages to the signet page. Partial: the holy-suit
// page itself comes with its own feature.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class FuYin;

class Pad_ShengZhuang : public PadBase {
public:
    enum class ForgeEnum : int32_t { EquipShengZhuang = 0, FuYin = 1 };

    void OnEnable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void ShowPad(bool isShow) override;
    void SetCurrentToggle(int index) override;

    void OnToggleChanged();
    void OnClose();
    // The tab dots from the data object's flags, then the signet page's own dots.
    void CheckThisRedPoint();

    // Set by the template.
    engine::Ref<FuYin> FuYinClass;

private:
    void ShowTab(int32_t index);
};
