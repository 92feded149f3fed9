#pragma once
// The treasure-hunt panel: four pages under three tabs. The clue list (state 0) and the ready page
// with its start effect (state 1) under the clue tab, the hunt under way with its task chain, box
// and rewards (state 2, Pad_TanBaoHunt.cpp) and the collection with its decoration dialog (any
// state, by its tab; Pad_TanBaoCollect.cpp). The page follows the hunt data's state at every
// showing and state notice.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/object/Ref.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "ui/PadBase.h"

class GuiBagItem;
class GuiModelBag;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;

class Pad_TanBao : public PadBase {
public:
    // One event widget of the hunt page: its done mark, share label and icon.
    struct TanBaoEvent {
        engine::Ref<engine::GameObject> Go, Gou;
        engine::Ref<UILabel> Pro;
        engine::Ref<UISprite> Icon;
        void SetInfo(int32_t state, int32_t pro, int32_t icon);
    };

    void Awake() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    // Frame: pages, tabs and red dots.
    void UpdateState(bool needfirst);
    void UpdateState(int32_t state, bool needfirst);
    void SetTog(int32_t state);
    void CheckPadRed();
    void CheckPadRed(TanbaoTogEnum index);
    void OnClickTanbaoTog();
    void OnClickTanbaoTog2();
    void OnClickCollectTog();
    void Close();

    // Clue and ready pages.
    void UpdateTanBaoItem(bool needSelectFirst);
    void OnClickItem(GuiBagItem& gbi);
    void UpdateItemInfo();
    void OnClickComposeBtn();
    void OnClickFindDetailBtn();
    void OnClickStartTanBaoBtn();
    void OnClickGiveUpBtn();
    void PlayEffect();
    void FinishEffect();
    void RandomDes();

    // Hunt page.
    void InitStaticData();
    void UpdateTanBao();
    static std::vector<int32_t> GetRandomIcon();
    void OnClickEvent(const engine::Ref<engine::GameObject>& go);
    void UpdateTaskInfo(int32_t taskid);
    void OpenBoxPanel();
    void OnClickBox();
    void OpenRewardPanel();
    void LoadEffect();
    void CheckEffectIsON();
    void OnClickGoto();
    void OnClickSaoDang();

    // Collection page.
    void UpdateCollectItem(bool needfirst);
    void OnClickCollectItem(GuiBagItem& gbi);
    void UpdateCollectInfo();
    void SetDecorateStar(int32_t star);
    void OnClickDecorateBtn();
    void OpenDecoratePanel();
    void OnClickNormalDecorate();
    void OnClickExpensiveDecorate();
    void OnClickCloseDecoratePanel();

    // Set by the template. Frame.
    std::vector<engine::Ref<engine::GameObject>> StatePanel, TogSelect;
    std::vector<engine::Ref<UILabel>> TogLab;
    engine::Ref<engine::GameObject> CloseBtn, ClueTog, TreasureTog, CollectTog, HelpBtn, UpTipPanel, UpTipMask;
    engine::Ref<UILabel> UpTip, TanbaoTitle;
    // Clue and ready pages.
    engine::Ref<UIGrid> ItemGrid;
    engine::Ref<engine::GameObject> tempBagitem, ItemSelectBg, ComposeBtn, FindDetailBtn, StartBtn, ReadyGiveUpBtn;
    engine::Ref<UILabel> RequestNum, ItemName, ReadyDes, BagComposeBtn, BagFindDetailBtn, ReadyGiveup, ReadyStart;
    engine::Ref<UIProgressBar> ReadyProBar;
    // Hunt page.
    engine::Ref<UILabel> CurItem, ProValue, EventTitle, EventDes, TanbaoGiveUp, TanbaoSaodang, TanbaoGoto, BoxTitle,
            BoxBtnLab, BoxTip;
    engine::Ref<UIProgressBar> ProBar;
    std::vector<engine::Ref<engine::GameObject>> EventGo;
    engine::Ref<engine::GameObject> EventSelectBg, EventDetail, Box, BoxReceivePanel, BoxGetBtn, BoxCloseBtn, RewardPanel,
            RewardMask, GotoBtn, SaoDangBtn, GiveUpBtn;
    engine::Ref<UISprite> BoxBtn;
    engine::Ref<UIGrid> BoxGrid, RewardGrid;
    engine::Ref<GuiModelBag> Model;
    // Collection page.
    engine::Ref<UIGrid> CollectGrid, DecorateGrid;
    engine::Ref<engine::GameObject> tempCollectItem, CollectItemSelectBg, DecorateBtn, DecoratePanel, NormalBtn,
            ExpensiveBtn, DecorateCloseBtn;
    engine::Ref<UILabel> CollectItemLab, CollectNeedSearch, CollectDes, DecorateCost, DecoratePro, DecorateBtnLab,
            DecorateLab, NotCollectLab, NormalBtnLab, ExpensiveBtnLab, DecorateTitle, DecorateContent, DecorateCancel;
    // The captions of the panel's own confirm box (the give-up asks through the tips layer).
    engine::Ref<UILabel> ConfirmTitle, ConfirmContent, ConfirmCancel, ConfirmConfirm;
    std::vector<engine::Ref<UISprite>> DecorateStars;

    // State.
    std::map<TanbaoTogEnum, engine::Ref<engine::GameObject>> _redObjs;
    std::vector<engine::Ref<GuiBagItem>> ItemList, CollectItemList, DecorateItems;
    int32_t _CurSelectItem = 0, _CurSelectCollectItem = 0;
    int32_t _playTimes = 3;
    float _playOnceTime = 1.0f;
    bool _isOpenEffect = false;
    float _time = 0;
    std::vector<TanBaoEvent> _events;
    std::vector<int32_t> _randomIcon;
    bool _haveRandom = false;
    int32_t _getBoxPro = 0;
    engine::Ref<engine::GameObject> ModelEffect;

private:
    bool _staticDone = false;
};
