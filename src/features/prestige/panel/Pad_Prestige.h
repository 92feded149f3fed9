#pragma once
// The prestige panel (template "Pad_Prestige"): the realm tab with the realm page and the bed
// tab with the bed page, the tabs' red marks and the daily chest's, and the level-up success
// effect. It receives the prestige data's UI messages and hands each to its page.
#include <cstdint>
#include <map>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class BedPage;
class PageBase;
class PrestigePage;
class UIButton;
class UILabel;
class UITexture;
class UIToggle;
namespace engine {
class GameObject;
}

enum class PrestigeTogEnum : int32_t { PRESTIGE = 0, BED = 1 };

class Pad_Prestige : public PadBase {
public:
    // Toggle group of the two tab toggles.
    static constexpr int kTabGroup = 7;

    // --- bound in the template, in declaration order ---
    engine::Ref<::PrestigePage> PrestigePage;
    engine::Ref<::BedPage> BedPage;
    engine::Ref<UIButton> CloseButton;
    engine::Ref<UILabel> TitleLabel;
    PrestigeTogEnum _curTogEnum = PrestigeTogEnum::PRESTIGE;
    // Filled realm tab first and walked in that order.
    std::map<PrestigeTogEnum, engine::Ref<UIToggle>> _leftUiToggles;
    std::map<PrestigeTogEnum, engine::Ref<PageBase>> _childPages;
    std::map<PrestigeTogEnum, engine::Ref<engine::GameObject>> _redObjs;
    engine::Ref<UITexture> Bg;
    engine::Ref<engine::GameObject> BoxRed;
    engine::Ref<engine::GameObject> SuccessEffect;
    engine::Ref<engine::GameObject> EffectMask;
    engine::Ref<UILabel> EffectCont;
    engine::Ref<UILabel> EffectTip;

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ShowPad(bool isShow, int type) override;
    void ShowPad(bool isShow) override;
    void RefreshCurPadGoldAndItem() override;

    void UpdateRed();
    void CheckThisRedPoint();
    void ResetTog();
    void OpenPage(PrestigeTogEnum tog);
    void RefreshPage();
    void RefreshBed(int id);
    void ShowSuccesEffect(int type, int id);
    void CloseSuccesEffect();
    void LeftTogValueChange();
    void SendOpenMsg(PrestigeTogEnum tog);
    void Close();
};
