#pragma once
// The stand-alone announcements panel of the main game (template "Pad_Notice" beside this
// file): the embedded view, shown again on each ShowNotice event.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class Notice;

enum class PadNoticeEvents : uint16_t { Initial = 40381, ShowNotice = 40382, MaxValue = 40383 };

class Pad_Notice : public PadBase {
public:
    engine::Ref<::Notice> Notice;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void ShowPad(bool isShow) override;

private:
    void HideView();
};
