#pragma once
// The matchmaker NPC's panel: it holds every page of the proposal, wedding and divorce flow, the
// help, invitation and married pages and the marriage shop, and shows exactly one of them. It is
// opened with an index: 0 help, 1 proposal answer, 2 married, 3 booked notice, 4 couple gift
// choice; any other value is the model id of the matchmaker page.
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class CupidPage;
class WanaMarryPage;
class MarryHelpPage;
class MarryprocedurePage;
class CanUMarryMePage;
class ProposeMarriagePage;
class YesImMarriedPage;
class SelectMarryModelPage;
class SelectedSuccessPage;
class DivorcePage;
class MarrySelectGift;
class MarryShopPage;
class PageBase;

class Pad_GetMarryPanel : public PadBase {
public:
    // The marriage UI messages the panel listens to while enabled.
    static constexpr uint16_t kFirstMarryEvent = 40218, kLastMarryEvent = 40234, kRefreshCion = 40229;

    // The live panel, none when it does not exist.
    static Pad_GetMarryPanel* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void ShowPad(bool isShow, int index) override;
    // The openers pass no index for negative ones: those are model ids of the matchmaker page too.
    void ShowPad(bool isShow) override;

    // Deactivates every page object without running the pages' hide operations.
    void ClosePanel();
    void ShowWhiteBg(bool show);
    void OpenMarryProcedurePage();
    void OpenProposeMarriagePage();
    void OpenSelectMarryTmPage();
    // The marriage shop page (over the page shown).
    void OpenMarryShopPage();
    void OpenSelectedSuccessPage();
    void OpenCanUMarryMePage();
    void OpenYesImMarriedPage();
    void OpenWanaMarryPage();
    void OpenMarryHelpPage();
    void OpenDivorcePage();

    engine::Ref<::CupidPage> CupidPage;
    engine::Ref<::WanaMarryPage> WanaMarryPage;
    engine::Ref<::MarryHelpPage> MarryHelpPage;
    engine::Ref<MarryprocedurePage> MarryProcedurePage;
    engine::Ref<::CanUMarryMePage> CanUMarryMePage;
    engine::Ref<::ProposeMarriagePage> ProposeMarriagePage;
    engine::Ref<::YesImMarriedPage> YesImMarriedPage;
    engine::Ref<SelectMarryModelPage> SelectMarryTmPage;
    engine::Ref<::SelectedSuccessPage> SelectedSuccessPage;
    engine::Ref<::DivorcePage> DivorcePage;
    engine::Ref<MarrySelectGift> SelectPage;
    engine::Ref<MarryShopPage> ShopPage;
    bool BackToMarryProcedurePage = false;
    engine::Ref<engine::GameObject> WhiteBg;

private:
    // Every page, in field order, as its base.
    std::vector<PageBase*> Pages() const;
};
