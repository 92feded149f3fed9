#pragma once
// The festival hall: one tab per running festival activity (the tab table), the page of the
// selected tab, the tabs' red dots. Which activities run, their lists and red dots are the activity
// data's (OperatorAppCalls); the panel chooses the tabs, switches pages and forwards list updates.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class FestivalActivePointPage;
class FestivalContinuousRechargePage;
class FestivalDoubleDrop;
class FestivalDoubleExp;
class FestivalExchangePage;
class FestivalLoginAwdPage;
class FestivalTotalConsumePage;
class FestivalTotalRechargePage;
class UIGrid;

class Pad_Festival : public PadBase {
public:
    // The toggle group of the tabs.
    static constexpr int kTabGroup = 43;
    static constexpr int kTabCount = 14;
    struct Tab {
        const char* name;      // the toggle object's name
        const char* caption;   // key of group "Festival"
        int32_t firstApp, lastApp;  // running while any app of the range runs
        int red;               // index of LeftReds, -1 for none
    };
    static const Tab kTabs[kTabCount];

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void CheckOpenAct();
    void CheckRed();
    void CheckSubRed(int32_t backStageAppId);
    void LeftTogValueChange();
    void CloseAllPage();
    void OnClickClose();

    // Set by the template.
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<UIGrid> toggleGrid;
    engine::Ref<FestivalLoginAwdPage> loginAwdPage;
    engine::Ref<FestivalTotalRechargePage> totalRechargePage;
    engine::Ref<FestivalActivePointPage> activePointPage;
    engine::Ref<FestivalContinuousRechargePage> continuousRechargePage;
    engine::Ref<FestivalTotalConsumePage> totalConsumePage;
    engine::Ref<FestivalExchangePage> exchangePage;
    engine::Ref<FestivalDoubleExp> DoubleExp;
    engine::Ref<FestivalDoubleDrop> DoubleDrop;

private:
    // The red dot of tab index from its check; false without the data.
    bool TabRed(int index) const;
    void SetRed(int index);
};
