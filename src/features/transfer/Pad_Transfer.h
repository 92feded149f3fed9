#pragma once
// The job transfer panel (template "Pad_Transfer"): eight toggles on the left pick a transfer
// level, the right side holds one page per level made on demand from the page templates the
// panel's TransferKey list names; the transfer-over view after a transfer, with its reward
// slots lit one by one; the star requirement side panel; a small star-layout test tool.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/transfer/TransferKey.h"
#include "ui/PadBase.h"

class MediumTransfer;
class TransferBase;
class TransferRequire;
class UICenterOnChild;
class UIEventListener;
class UIInput;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
namespace Com::Message {
class S_TRANSFER_LEVEL_STAR;
}

// UI messages of the transfer panel; it registers for every id from Initial to MaxValue while shown.
// OpenSubPanel carries the toggle index (MsgOneParam<int>), OpenTransferRequirePanel a bool and the
// star (MsgTwoParam<bool, const TranferStarData*>), OnTransferStarUpLevelMsgReturn the reply
// (MsgOneParam<const S_TRANSFER_LEVEL_STAR*>); the others carry nothing.
enum class PadTransferEvents : uint16_t {
    Initial = 40283,
    CheckTransfer = 40284,
    OnTransferLevelMsgReturn = 40285,
    OpenSubPanel = 40286,
    OpenTransferRequirePanel = 40287,
    OnTransferStarUpLevelMsgReturn = 40288,
    RefreshTransferToggleRed = 40289,
    OnTransferOver = 40290,
    MaxValue = 40295,
};

class Pad_Transfer : public PadBase {
public:
    // Toggle group of the left toggles.
    static constexpr int kToggleGroup = 88;
    // From this level on the left list is centred on the picked toggle.
    static constexpr int kCenterFromLevel = 5;
    // Seconds the transfer-over view keeps the close hint hidden (and close taps ignored).
    static constexpr float kCloseGate = 4.0f;
    static constexpr float kSlotInterval = 1.0f;

    Pad_Transfer();
    ~Pad_Transfer() override;

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitGameObject() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Asked before each UI message; a hot-fix replacement can filter them.
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);

    // Makes sure the page of level tog exists, shows it when isShow, then runs action.
    void OpenPage(int tog, bool isShow, std::function<void()> action);
    // Shows the page of tog and hides every other page.
    void ShowPage(int tog);
    // Selects toggle pageIndex and opens level pageIndex + 1.
    void HandleOpenSubPanel(int pageIndex);
    // The level of a toggle name; 0 for an empty or unknown name.
    static int GetToggleIndex(const std::string& toggleName);
    void RefreshLeftToggleRed();
    void CenterOnAction(engine::Ref<UIToggle> selectToggle);
    // Each toggle's change handler (the toggle that changes is UIToggle::current).
    void LeftTogValueChange();
    // The mask's click handler over the transfer-over view.
    void OnClickClose();
    // Hides the panel; bound in the template.
    void Close();
    // Bound to the test input's submit.
    void OnSendTestInputData();

    void HandleCheckTransfer();
    void HandleTransferLevelMsgReturn();
    void HandleChangeJobOver();
    void OnTransferUpStarLevelMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR* msg);

    void DownLoadTransferOverEffect();
    engine::Routine PlayTransferOverEffect();

    // The page of a level, or null while it is not made.
    TransferBase* ChildPage(int tog) const;

    // --- fields, in order ---
    int NowSelectToggle = 1;
    std::string PanelRootName;
    engine::Ref<UITexture> BgTexture;
    engine::Ref<UITexture> BgTexture2;
    std::vector<TransferKey> TrasferPanelInfo;
    common::OrderedMap<int, TransferKey> TrasferPanelType;
    common::OrderedMap<int, engine::Ref<TransferBase>> childPages;
    common::OrderedMap<std::string, engine::Ref<TransferBase>> PageCache;
    std::vector<engine::Ref<UILabel>> labelAll;
    engine::Ref<engine::Transform> PageTransform;
    engine::Ref<engine::GameObject> TransferPanel;
    engine::Ref<engine::GameObject> TransferOverPanel;
    engine::Ref<UISprite> ChooseCareerIcon;
    engine::Ref<UILabel> ChooseCareerTips;
    engine::Ref<UILabel> closeTips;
    std::vector<engine::Ref<UISprite>> changeOverAwd;
    std::vector<engine::Ref<UISprite>> changeOverSp;
    std::vector<engine::Ref<engine::GameObject>> changeOverlock;
    std::vector<engine::Ref<UILabel>> changeOverLab;
    std::vector<engine::Ref<engine::GameObject>> changeOverEffect;
    engine::Ref<UIEventListener> Mask;
    engine::Ref<engine::GameObject> normalTransferBg;
    engine::Ref<engine::GameObject> mediumTransferBg;
    engine::Ref<UICenterOnChild> LeftCenterOnClild;
    bool bAwakeCenterOn = true;
    std::function<void()> AsynCall;
    engine::Ref<TransferRequire> TransferRequirePanel;
    bool startTestPos = false;
    engine::Ref<UIInput> testInput;
    engine::Ref<MediumTransfer> testTransfer;

private:
    void FinishPage(int tog, engine::Ref<TransferBase> page, bool isShow, std::function<void()> action);
    engine::Routine ShowCloseTipsLater();
    // The requirement side panel for a star (OpenTransferRequirePanel), and its hiding.
    void ShowRequire(CorvEventFrame::MsgBase& msg);
    void HideRequire();
    // The role's transfer level, 1 while it is below 1.
    static int CurrentPageLevel();
    bool started_ = false;
    bool built_ = false;
};
