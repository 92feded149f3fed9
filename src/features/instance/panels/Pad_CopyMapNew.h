#pragma once
// The instance selection panel (template "Pad_CopyMapNew"): three top toggles (normal, daily,
// team instances), a card per instance type of the toggle, the mode column of the chosen card,
// the detail area (stars, requirements, ticket and sweep level, rewards) with the entry
// buttons, buying entries and the sweep window.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "features/boss/views/EnterInstanceWait.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

struct T_base_instance;
class CopyModeItem;
class UIGrid;
class UILabel;
class UISprite;
class TweenPosition;
class TweenScale;
class UITexture;
class UIToggle;
class copymap_card;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pad_CopyMapNew : public PadBase {
public:
    // --- bound in the template ---
    std::vector<engine::Ref<UIToggle>> TopToggles;
    std::vector<engine::Ref<engine::GameObject>> TogRedObj;
    engine::Ref<engine::GameObject> copymapcard_tile, modeItemObj, RightCopyDataObj, StratObj, SaoDangBtn,
        EnterMapBtn, TeamEnterBtn, ShaoDangObj, SaodangGo, SaoDangDesObj, NeedItemSprIconObj;
    // The reward cell cloned into RewdItems.
    engine::Ref<engine::GameObject> BagItem;
    engine::Ref<UIGrid> copymap_parent, ModeItemParent, RewdItems;
    engine::Ref<UILabel> MapDes, EnterMsg, EnterMsgNum, NeedPlayerNum, NeedLevel, NeedItemLab, NeedItemCount,
        XiaoHaoLab, SweepNeedItemCount, SweepNeedLevel, NeedYbLab, SaoDangTogLab, ViaDes;
    std::vector<engine::Ref<UILabel>> DesLab;
    engine::Ref<UISprite> StratSprite, FuFeiGou;
    engine::Ref<UITexture> ViaTexture;
    engine::Ref<UIToggle> SaoDangTog;
    engine::Ref<UISprite> Bg, NeedItemSprIcon, SweepgNeedItemSprIcon;
    // The red-VIP privilege and the help button, each with the tip shown while pressed.
    engine::Ref<UITexture> HongLi;
    engine::Ref<engine::GameObject> HongLiTips, HelpBtn, HelpTips;
    engine::Ref<UILabel> HongLiDes, HelpDes;
    // The cards' scale tween, rerun on every toggle change, and the mode column's slide.
    engine::Ref<TweenScale> tweenPos;
    engine::Ref<TweenPosition> ModeTweenPos;

    // --- state ---
    std::vector<engine::Ref<copymap_card>> cardList;
    std::vector<engine::Ref<CopyModeItem>> ModeItems;
    int cardIndex = 0;
    engine::Ref<copymap_card> _curnInstanceItem;
    int32_t _curnInstanceId = 0, _curnMapId = 0, _mode = 1, _MaxMode = 0, _srcid = 0;
    bool _isShaoDang = false, _canSaoDang = false, _isCheckBox = false, isFirstOpen = true;
    int32_t _fanPaiCount = 1;
    int CurrentToggleIndex = 0;
    // The rows of the cards, in card order.
    std::vector<std::pair<int32_t, const T_base_instance*>> tmp;
    // The entry and map buttons wait for the server's answer together: one request at a time,
    // and a wait that ends.
    EnterInstanceWait enterWait;

    // --- framework ---
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowPad(bool isShow) override;
    using PadBase::ShowPad;
    std::string GetCallBackUrl() override;
    void RefreshCurPadGoldAndItem() override;

    void ClosePad();

    // --- selection ---
    void TopToggleChange(int index);
    void SetCardData();
    void SetCurCardData(int index);
    void CardToggleChange(engine::Ref<copymap_card> card);
    void SetModeOpenState();
    // Without a behaviour of their own: the scripts give the cards, a mode and the help-pet queue
    // their extras through these calls.
    void SetDoubleData();
    void SetModelDouble(int m);
    void UpdatePetQueue();
    void ModeCreate(int n);
    void SetMode(int m);
    void OnClickMode(engine::Ref<engine::GameObject> go);
    int32_t GetCount() const;
    // Queries the scripts call: the role's combat power, and whether the single-player (200) or
    // the multi-player (991) help-pet queue is empty.
    int32_t GetTotalCombpt();
    bool CheckHaveEmptyPosition();
    bool CheckHaveEmptyPositionInMuility();
    void SetCurrnCopyMap();
    void CheckThisRedPoint();

    // --- entering ---
    void OnClickEnterMap();
    void OnClickMap();
    bool CheckItemNum() const;
    void OnClickOpenTeam();
    // The team button's steps: the team panel, or first the question whether to take this target.
    void EnterTeam();
    void _changeyes();
    // Leaves the team and opens the team panel at this instance's target; no dialog of this
    // panel offers it, the scripts do.
    void _outyes();
    // The quick-buy panel of the ticket when the shopping mall sells it.
    void _openShop();
    void OnClickAddTicket() {
        CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnClickAddTicket_Void__Delegate", this);
        _openShop();
    }
    // The scene of the chosen map is present (the download service offers it otherwise).
    bool CheckSceneAsset() const;
    void OnPassHelp(engine::Ref<engine::GameObject> go, bool pass);
    void OnPassHongLi(engine::Ref<engine::GameObject> go, bool pass);
    void SetHoLiState();

    // --- buying entries and sweeping ---
    void OnClickPlus();
    void BuyTimes(int32_t price);
    void OnClickOpenSaoDang(int index);
    void UpdateXiaoHao();
    void OnChangeSaodangToggle();
    void OnCheckBox();
    void SetCheckBoxState(bool check);
    void OnClickSaoDang();
    void OnClickOneKeySaoDang();
    void OnClickCloseSaoDang();
    void OnBuySaoDangInstace();
    // Opens where sweep items are bought (row 601 of the link table); the training page's sweep
    // window opens it too.
    static constexpr int32_t kSweepItemLink = 601;
    static void OpenSweepItemShop();

    // The entries a VIP of level vipLevel may buy for a row's VIP_BUY_COUNT; 0 for a field that is
    // missing or not a number.
    static int32_t VipBuyLimit(const std::string& vipBuyCount, int32_t vipLevel);

private:
    const T_base_instance* Row() const;
    int32_t TicketNeed() const;
    void SetSweepNeedLevel(const T_base_instance& row);
};
