#pragma once
// The panel that shows another player (template "Pad_LookInfo"): a column of left toggles,
// one per page (the info page, toggle "Info" of group 7), the player looked at, the model that
// the look answer builds, and the link that reopens the view on the same page and player.
#include <cstdint>
#include <map>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class LookInfoPage;
class PageBase;
class UIButton;
class UILabel;
class UIToggle;

enum class PadLookInfoEvents : uint16_t { Initial = 39560, ShowInfo = 39561, RefrehModel = 39562, MaxValue = 39572 };

class Pad_LookPlayerInfo : public PadBase, public LookInfoCalls {
public:
    enum class PlayerInfoTogEnum : int32_t { INFO = 0 };
    static constexpr int kToggleGroup = 7;

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitLanguage() override;
    void Awake() override;
    void OnEnable() override;
    std::string GetCallBackUrl() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    // Shows the view on page type for player cid.
    void ShowPad(bool isShow, int cid, int type) override;
    void Close();
    void LeftTogValueChange();
    void OpenPage(PlayerInfoTogEnum tog);
    void RefreshModel(int32_t playerID);
    // A fresh answer about playerID: the model is rebuilt when it is the one built last.
    void TryRefreshModel(int playerID) override;
    void ResetTog();

    static int32_t playerID() {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_LookPlayerInfo__get_playerID_Int32__Delegate", nullptr);
        return _cid;
    }

    engine::Ref<LookInfoPage> InfoPage;
    engine::Ref<UIButton> CloseButton;
    engine::Ref<UILabel> RightTitle;
    PlayerInfoTogEnum _curTogEnum = PlayerInfoTogEnum::INFO;
    std::map<PlayerInfoTogEnum, engine::Ref<UIToggle>> _leftUiToggles;
    std::map<PlayerInfoTogEnum, engine::Ref<PageBase>> _childPages;

    // The player shown (kept after the view hides: the item tip reads it).
    static inline int32_t _cid = 0;
    // The player whose model the view was last asked to build.
    static inline int32_t playID = 0;
};
