/*
 * Keeps the open tab in CurTogEnum and finds each tab's toggle, page and red mark through maps
 * keyed by ComposeEnum.
 */
#pragma once
// The compose panel: three tabs (compose, decompose, higher compose); compose and higher
// compose share the compose page filled from different page lists, decompose has its own page.
#include <cstdint>
#include <map>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class ComposePage;
class DeComposePage;
class PageBase;
class UIButton;
class UIToggle;
namespace engine {
class GameObject;
}

class Pad_Compose : public PadBase {
public:
    // The values match the row order of the tab table in the source file, and so the positions in
    // Toggles and LeftReds.
    enum class ComposeEnum : int32_t { COMPOSE = 0, DECOMPOSE = 1, HIGHER_COMPOSE = 2 };

    // The leading :: is needed because the member has the same name as its class and hides it
    // inside this scope.
    engine::Ref<::ComposePage> ComposePage;
    engine::Ref<::DeComposePage> DeComposePage;
    engine::Ref<UIButton> CloseButton;
    engine::Ref<engine::GameObject> SecondSelectObj;
    engine::Ref<UIButton> CloseSecondButton;
    engine::Ref<UIButton> CloseSecondBgButton;

    ComposeEnum CurTogEnum = ComposeEnum::COMPOSE;
    std::map<ComposeEnum, engine::Ref<UIToggle>> childTog;
    // Three keys but two pages: COMPOSE and HIGHER_COMPOSE refer to the same object.
    std::map<ComposeEnum, engine::Ref<PageBase>> childPages;
    std::map<ComposeEnum, engine::Ref<engine::GameObject>> redObjs;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    void CheckRedPoint() override;
    void RefreshCurPadGoldAndItem() override;

    // Returning false keeps a message from the panel's own cases, but not from the base class.
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void LeftTogValueChange();
    void OpenPage(ComposeEnum tog);
    void Close();
    void CloseSecond();
};
