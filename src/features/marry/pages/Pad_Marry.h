#pragma once
// The marriage panel: six tabs on the left (information, lock, chair, partners, couple instance,
// box), one page per tab, a background that follows the tab and a second layer for the titles
// page. It keeps no data of its own: it reads the marriage data, routes the marriage UI messages
// to the page they concern and forwards the currency refresh to the current tab's page.
#include <cstdint>
#include <map>
#include <string>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class MarryInfoPage;
class MarryLockPage;
class MarryChairPage;
class MarryPartnerPage;
class MarryCopyMap;
class MarryBox;
class MarryTitles;
class PageBase;
class UISprite;
class UIButton;
class UIToggle;

class Pad_Marry : public PadBase {
public:
    enum class MarryEnum : int32_t { INFO = 0, LOCK = 1, CHAIR = 2, PARTNER = 3, COPYMAP = 4, BOX = 5 };

    // The marriage panels' UI messages.
    enum PadMarryEvents : uint16_t {
        Initial = 40218,
        OpenHelpTip = 40219,
        LockUpRes = 40220,
        LockAutoUpRes = 40221,
        ChairUpRes = 40222,
        PartnerUpRes = 40223,
        PartnerActRes = 40224,
        BuyBoxRes = 40225,
        GetBoxRes = 40226,
        SetToggle = 40227,
        RefreshCopyMapCnt = 40228,
        RefreshCion = 40229,
        MaxValue = 40234,
    };

    static constexpr int32_t kToggleGroup = 36;

    // The live panel, none when it does not exist.
    static Pad_Marry* Instance();

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowPad(bool isShow) override;
    void RefreshCurPadGoldAndItem() override;

    void CheckAllRed();
    void OpenPage(MarryEnum tog);
    void SetBg(const std::string& name);
    void OpenTitlePage(bool show);
    void SetLeftTog(bool isMarry);
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void OnClickClose();
    // The change notification of every tab toggle.
    void OnTogValueChange();

    engine::Ref<UISprite> Bg;
    engine::Ref<MarryInfoPage> InfoPage;
    engine::Ref<MarryLockPage> LockPage;
    engine::Ref<MarryChairPage> ChariPage;
    engine::Ref<MarryPartnerPage> PartnerPage;
    engine::Ref<MarryCopyMap> CopyMapPage;
    engine::Ref<MarryBox> BoxPage;
    engine::Ref<engine::GameObject> SecondPanel;
    engine::Ref<MarryTitles> TitlePage;
    engine::Ref<UIButton> CloseButton;

    MarryEnum _curTogEnum = MarryEnum::INFO;
    std::map<MarryEnum, engine::Ref<PageBase>> _childPages;
    std::map<MarryEnum, engine::Ref<engine::GameObject>> _redObjs;
    std::map<MarryEnum, engine::Ref<UIToggle>> _childTog;
};
