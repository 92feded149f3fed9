#pragma once
// The boss panel's Fuyin page (its eighth page): a toggle per boss-hall layer, the chosen layer's
// bosses, the selected boss's drops and the element values a fighter needs against it, the
// player's own element values, the entries left today, the countdown to the layer's next refresh
// change, the entry-ticket panel (the ticket count rises with each entry of the day) whose
// confirm asks the server to enter the layer, and the rules panel.
#include <cstdint>
#include <vector>

#include "common/TimeData.h"
#include "engine/object/Ref.h"
#include "features/boss/views/BossSidePageCalls.h"
#include "ui/PageBase.h"

class BossIns;
class GuiBagItem;
class Pad_BossNew;
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
namespace engine {
class GameObject;
}

class RightFuyinBoss : public PageBase, public BossFuyinPageCalls {
public:
    // The layer toggles' group; the instance type whose entries the Fuyin layers count.
    static constexpr int kLayerGroup = 227;
    static constexpr int32_t kFuyinType = 12;
    // The five element attributes: the language keys 243 to 247.
    static constexpr int32_t kFirstElement = 243, kLastElement = 247;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void InitLanguage() override;

    // --- the boss panel's calls ---
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void UpdateDetail(BossIns& boss) override;

    // --- bound in the template ---
    void OnChangeLayerTog();
    void OnClickGotoBtn();
    void OnClickConfirmEnter();
    void OnClickOpenMyPro();
    void OnClickCloseMyPro();
    void OpenTipPanel();
    void OnClickCloseTipPanel();
    void OnClickCancelEnter();

    void UpdateData();
    void UpdateLayers();
    void UpdateBoss();
    void UpdateRefreshTime();
    void OpenEnterTicketPanel();
    // The tickets the entry after `used` entries today asks: part `used` of ITEM_NUM, 0 past its end.
    static int32_t TicketNeed(const std::string& itemNum, int32_t used);

    engine::Ref<Pad_BossNew> Parent;
    engine::Ref<engine::GameObject> tempBoss;
    engine::Ref<UIGrid> BossGrid;
    engine::Ref<UIScrollView> BossSv;
    engine::Ref<UIToggle> tempLayer;
    engine::Ref<UIGrid> LayerGrid;
    engine::Ref<engine::GameObject> MyProPanel;
    engine::Ref<UILabel> MyProName, MyProValue;
    engine::Ref<GuiBagItem> TempBagItem;
    engine::Ref<UIScrollView> BossDropSv;
    engine::Ref<UIGrid> BossDropRewardGrid;
    engine::Ref<UILabel> WorldBossName, ProValue, RefreshTime, LeftNum;
    engine::Ref<engine::GameObject> EnterTicketPanel;
    engine::Ref<GuiBagItem> EnterTicketItem;
    engine::Ref<UILabel> EnterTicketDiamond;
    engine::Ref<engine::GameObject> TipPanel;
    engine::Ref<UIScrollView> TipSv;
    engine::Ref<UILabel> TipLab;
    std::vector<engine::Ref<UILabel>> FuyinTip;
    engine::Ref<UILabel> DownTip1, DownTip2, DownTip3, DownTip4, DownTip5, DownTip6, DownTip7, GotoBtnLab;

    // --- state ---
    std::vector<engine::Ref<BossIns>> _bosslist;
    std::vector<engine::Ref<UIToggle>> _layers;
    int32_t _curMap = 0;
    int32_t _nextCountTime = 0;
    bool _isInRefresh = false;
    TimeData _timeData{0};
};
