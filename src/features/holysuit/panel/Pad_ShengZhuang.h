#pragma once
// The holy-suit panel: the holy-suit page as tab 0 and the signet page as tab 1, one red dot
// per tab from the data object's flags, and, while visible, the routing of the holy-suit UI
// messages to the page that must react (whichever tab is open).
#include <cstdint>
#include <map>
#include <string>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class FuYin;
class ShengZhuang;
class UITexture;

class Pad_ShengZhuang : public PadBase {
public:
    enum class ForgeEnum : int32_t { EquipShengZhuang = 0, FuYin = 1 };

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Start() override;
    std::string GetCallBackUrl() override;
    void RefreshCurPadGoldAndItem() override;
    void OnEnable() override;
    // Hidden by any road (its own close, a panel opened over it, the framework): the signet
    // page's success effect stops with it.
    void OnDisable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    // Every holy-suit message goes on to the panel's table.
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void ShowPad(bool isShow) override;
    void SetCurrentToggle(int index) override;

    void OnToggleChanged();
    void OnClose();
    // Refreshes the data object's flags, sets the tab dots, then the pages' own dots.
    void CheckThisRedPoint();
    // Shows the page of the open tab and hides the other.
    void UpdateCurrentData();

    // Set by the template.
    engine::Ref<ShengZhuang> ShengZhuangClass;
    engine::Ref<FuYin> FuYinClass;
    engine::Ref<UITexture> btn_close;
    // The red-dot object of each tab (the first two of LeftReds).
    std::map<ForgeEnum, engine::Ref<engine::GameObject>> _redObjs;

private:
    void FillRedObjs();
    void ShowTab(int32_t index);
    // The holy-suit page's share of the messages.
    void RouteToSuitPage(CorvEventFrame::MsgBase& msg);
};
