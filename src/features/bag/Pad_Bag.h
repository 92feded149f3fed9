#pragma once
// The bag panel, made once under the UI root: four tabs on the left (role attributes, bag,
// change job, titles) switch between their pages beside the role's 3D model; it receives the
// bag's UI messages and relays what the role data and the bag store hand to its pages. So far
// the role part: the tabs, the role pages, their relays and messages, closing.
#include <cstdint>
#include <map>
#include <string>

#include "engine/object/Ref.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class BagAddPointPage;
class BagAttPage;
class BagChangeJobPage;
class BagTitle;
class GuiModelBag;
class PageBase;
class UIButton;
class UIToggle;

class Pad_Bag : public PadBase, public BagModelCalls, public BagRolePageCalls {
public:
    enum class BagTogEnum : int32_t { BAG = 0, ATT = 1, CHANGEJOB = 2, TITLE = 3 };

    engine::Ref<GuiModelBag> modelbag;
    engine::Ref<UIButton> CloseButton;
    engine::Ref<BagAttPage> AttPage;
    engine::Ref<BagAddPointPage> AddPointPage;
    engine::Ref<BagChangeJobPage> ChangeJobPage;
    engine::Ref<BagTitle> PlayerTitle;

    BagTogEnum _curTogEnum = BagTogEnum::BAG;
    std::map<BagTogEnum, engine::Ref<UIToggle>> _leftUiToggles;
    std::map<BagTogEnum, engine::Ref<PageBase>> _childPages;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    std::string GetCallBackUrl() override;
    void ShowPad(bool isShow) override;
    void ShowPad(bool isShow, int type) override;

    // After each login: the tab maps, then the pages' set-up.
    void Init();
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void ShowPanelByType(int type);
    static BagTogEnum IntConvertToEnum(int index);
    void OpenPage(BagTogEnum tog);
    void SetPage(BagTogEnum tog);
    void LeftTogValueChange();
    void Close();
    void ResetTog();
    // Shows or hides the role model (the model view and its base model).
    void ShowModel(bool isShow) override;
    // The panel fully shown or see-through (a cutscene hides the UI without closing it).
    void ChangeAlpha(bool isShow);

    // Relays to the role pages.
    void RefreshWhenLevelUp() override;
    void RefreshPointAtt() override;
    void RefreshAddPoint() override;
    void SetBaseAtt(bool isAddPage, const AttMap& atts) override;
    void SetSecondAtt(bool isAddPage, const AttMap& atts) override;

private:
    void OpenOnTab(int type);
};
