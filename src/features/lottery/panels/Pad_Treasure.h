#pragma once
// The secret treasure panel: the running act's map cut into seven pieces with a treasure row on
// each, the act's time left, the whole award (its list and its claim once all seven are claimed);
// a claimed treasure reveals its piece, all seven fade the whole picture in.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/lottery/Pad_TreasureData.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"

class GuiBagItem;
class GuiModelBag;
class TreasureMapItem;
class TweenAlpha;
class UIGrid;
class UILabel;
class UIWidget;

class WordAppearEffect;

class Pad_Treasure : public PadBase {
public:
    static constexpr size_t kMapPieces = 7;
    // The model-show row of the treasure map's model.
    static constexpr int32_t kTreasureModel = 190007;
    static constexpr int32_t kWholeAwardRewardType = 41;
    static constexpr auto kCheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;

    void Awake() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    void HandleDisable() override;
    void HandleDestroy() override;
    void FixedUpdate() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void RefreshPanel(const TrasureAct& act);
    void RefreshAct();
    // Steps through the acts one per call (a template may bind it; nothing in the client calls it).
    void TestPanel();
    void SetAllAwd(const TrasureAct& act);
    void SetTime(const TrasureAct& act);
    void SetMapItem(const std::vector<TreasureItem>& treasures);
    void UpdateInfo(const TreasureItem& item);
    void GetAwdRes(const TreasureItem& item);
    void GetAllAwdRes();
    void CheckThisRedPoint();
    void UpdateTime();
    static bool CheckAllFin(int finCnt) {
        CORV_HOTFIX_HOOK(bool, "__Pad_Treasure__CheckAllFin_Int32_Boolean__Delegate", nullptr, finCnt);
        return finCnt == int(kMapPieces);
    }
    static bool CheckIsLastFin(int finCnt) {
        CORV_HOTFIX_HOOK(bool, "__Pad_Treasure__CheckIsLastFin_Int32_Boolean__Delegate", nullptr, finCnt);
        return finCnt == int(kMapPieces);
    }
    void SetMapTextrueColorful(int index);
    void ShowAllAwd(int tp);
    void SetRechargeInfo(const std::string& reward);

    void OnClickClose();
    void OnClickGetAllAwd();
    void OnClickAllAwd();
    void OnClickCloseAwd();

    // Set by the template.
    engine::Ref<engine::GameObject> CloseBtn, MapParent, MapItemParent, GetAllTreasureBtn, ShowAllTreasureBtn, AwdPanel,
        CloseAwd, GreyAwdBtn, TotalRed;
    engine::Ref<UIWidget> FullTexture;
    engine::Ref<TweenAlpha> FullTextureScale;
    engine::Ref<UILabel> ActLeftTimeLab, ActLeftTime, TreasureConditionLab, AwdTtile;
    engine::Ref<UIGrid> AwdGrid;
    // Shows the treasure map's model.
    engine::Ref<GuiModelBag> Model;
    // The title's words drop in on the first show after the treasure data was made.
    engine::Ref<WordAppearEffect> WordEffect;

    // Found at creation.
    std::vector<engine::Ref<TweenAlpha>> MapTweens;
    std::vector<engine::Ref<UIWidget>> MapWidgets;
    std::vector<engine::Ref<TreasureMapItem>> MapItems;
    std::vector<engine::Ref<GuiBagItem>> AwdItems;

    int32_t _allAwdType = 0;
    int32_t testCount = 0;
    int32_t _leftTime = 0;
    float _timer = 0;
    std::vector<int32_t> _getList;
};
