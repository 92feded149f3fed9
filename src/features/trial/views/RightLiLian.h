#pragma once
// The boss panel's training page (its first page): a card per daily instance type, the modes of
// the chosen card (unlocked up to one past the highest passed mode), the chosen mode's
// requirements, entries left, stars, ticket and sweep costs and drops; entering, buying entries
// within the VIP allowance, the ticket and sweep-item links and the sweep window with its paid
// card flip. Everything it changes goes to the server; the instance data's answers refresh it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "features/boss/views/BossSidePageCalls.h"
#include "features/boss/views/EnterInstanceWait.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"

struct T_base_instance;
class CopyModeItem;
class GuiBagItem;
class Pad_BossNew;
class TweenScale;
class UIGrid;
class UILabel;
class UISprite;
class copymap_card;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class RightLiLian : public PageBase, public BossTrainingPageCalls {
public:
    // The card toggles' group, the rows' width in the card list and the modes' in the mode list.
    static constexpr int kCardGroup = 66;
    static constexpr float kCardStep = 155, kModeStep = -170;
    // Entry prices are of this price category; the sweep items' shop link; the paid flip's price.
    static constexpr int32_t kCategoryInstance = 2, kFanPaiPrice = 10;

    void Awake() override;
    void OnDisable() override;

    // --- the boss panel's calls ---
    void ShowPad(bool isShow) override;
    void SetCardDataByIndex(int index) override;
    void OnReqInstanceData() override;
    void RefreshCard() override;
    int CardIndex() const override {
        CORV_HOTFIX_HOOK(int, "__RightLiLian__get_CardIndex_Int32__Delegate", this);
        return cardIndex;
    }
    void ClosePad();

    // --- cards, modes and details ---
    void CardToggleChange(copymap_card* item);
    void OnClickMode(engine::Ref<engine::GameObject> go);
    void SetCardData();
    void InitCard(int num);
    void SetModeOpenState();
    void ModeCreate(int cont);
    void ModeToggleUpData(int index);
    void SetMode(int modeid, engine::Ref<CopyModeItem> modeItem);
    void ShowAwardItem(const std::string& award_);
    void SetCurrnCopyMap();
    int32_t GetCount() const;
    void SetSweepNeedLevel();
    void UpdateXiaoHao();
    static bool IsShowMode(int type);
    void InitLanguageDes();
    void SetDoubleData();

    // --- entering, buying and sweeping ---
    void OnClickEnterMap();
    void OnClickAddTicket();
    void OnClickPlus();
    void OnClickOpenSaoDang();
    void OnClickCloseSaoDang();
    void OnCheckBox();
    void OnClickSaoDang();
    void OnClickOneKeySaoDang();
    void OnBuySaoDangInstace();
    void OnPassHelp(engine::Ref<engine::GameObject> go, bool pass);
    bool CheckSceneAsset() const;
    bool CheckItemNum() const;
    bool CheckHaveEmptyPosition() const;
    void BuyTimes(int32_t yb_, int32_t num);
    void _openShop();
    void SetCheckBoxState(bool check);
    void OnClickMap();

    // The entry tickets the chosen mode asks: ITEM_NUM less the daily-instance privilege.
    int32_t TicketNeed() const;

    // --- bound in the boss panel's template ---
    engine::Ref<Pad_BossNew> padBoss;
    engine::Ref<engine::GameObject> copymapcard_tile;
    engine::Ref<UIGrid> copymap_parent;
    engine::Ref<TweenScale> tweenPos;
    engine::Ref<UISprite> NeedItemSprIcon;
    engine::Ref<UILabel> NeedItemCount;
    engine::Ref<UISprite> NeedSaoDangItemSprIcon;
    engine::Ref<UILabel> NeedSaoDangItemCount, NeedLevel;
    engine::Ref<GuiBagItem> BagItem;
    engine::Ref<engine::GameObject> ShaoDangObj;
    engine::Ref<UILabel> XiaoHaoLab;
    engine::Ref<UISprite> SweepgNeedItemSprIcon;
    engine::Ref<UILabel> SweepNeedItemCount, SweepNeedLevel, NeedYbLab;
    engine::Ref<UISprite> FuFeiGou;
    engine::Ref<UILabel> SaoDangTogLab, EnterLevel, EnterCompt, EnterNum, EnterStart;
    engine::Ref<UISprite> StratSprite;
    engine::Ref<engine::GameObject> StratObj;
    engine::Ref<UIGrid> RewdItems;
    engine::Ref<engine::GameObject> ModeObj;
    engine::Ref<UIGrid> ModeItemParent;
    engine::Ref<engine::GameObject> modeItemObj, SaoDangBtn, EnterBtn;
    std::vector<engine::Ref<UILabel>> DesLab;

    // --- state ---
    std::vector<engine::Ref<CopyModeItem>> ModeItems;
    bool _isShaoDang = false;
    // Absent until the first fill; it only grows.
    std::vector<engine::Ref<copymap_card>> cardList;
    bool cardListMade = false;
    int cardIndex = 0;
    bool _isCheckBox = false;
    int32_t _fanPaiCount = 1;
    bool _canSaoDang = false;
    int32_t _curnInstanceId = 0, _curnMapId = 0;
    engine::Ref<copymap_card> _curnInstanceItem;
    std::vector<int32_t> _copyMaptype;
    int32_t _mode = 1;
    // The card rows in card order (type, row).
    std::vector<std::pair<int32_t, const T_base_instance*>> tmp;
    engine::Ref<CopyModeItem> _curnModeItem;
    int32_t _MaxMode = 0;

    // The enter button while the instance entry has no answer.
    EnterInstanceWait enterWait;

private:
    // Sends the entry of the chosen instance and waits for its answer.
    void Enter();
    const T_base_instance* CardRow() const;
    const T_base_instance* ModeRow() const;
};
