#pragma once
// The rich-man activity's panel: three tabs switch between the activity's help page and its
// spending ranking of this server or of all servers. The two pages are the rich-man pages'
// own classes; the panel reaches them as pages (show, and the ranking's name-state redraw
// through RichmanRankCalls). Every close asks the server for both rankings again.
#include <cstdint>

#include "engine/object/Ref.h"
#include "features/activity/RichmanPages.h"
#include "ui/PadBase.h"

class PageBase;
class UIButton;
class UILabel;

// The panel's messages (RefreshTog carries MsgOneParam<bool>: the new show-name state).
enum class PadRichmanEvents : uint16_t { Initial = 40341, RefreshTog = 40342, CheckCntAwdRes = 40343, MaxValue = 40344 };


class Pad_Richman : public PadBase {
public:
    static constexpr int kToggleGroup = 38;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void LeftTogValueChange();
    void OnClickClose();

    engine::Ref<UIButton> CloseBtn;
    // The ranking page (type 0 this server, 1 all servers) and the help page.
    engine::Ref<PageBase> Rank;
    engine::Ref<PageBase> HelpTip;
    engine::Ref<UILabel> SpeakLab;
};
