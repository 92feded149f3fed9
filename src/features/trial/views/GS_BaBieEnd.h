#pragma once
// The end panel's page of a BBT tower floor: after a won floor with a floor above, a five-second
// filling bar and then the next floor; after a loss or the top floor, the settlement (experience,
// gold, the merged and sorted rewards of the floors passed) and leaving after twenty seconds.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "hotfix/Hook.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PageBase.h"

class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class UITweener;

class GS_BaBieEnd : public PageBase, public CopyEndResultPageCalls {
public:
    void Start() override;
    void Update() override;
    void Show(const Com::Message::BattleResultMsg& msg, engine::Ref<PadBase> copyEndObj) override;
    void SetWinLoss(bool win);
    // The floors' reward text merged per item id (the first entry of an id fixes its kind, the
    // counts add up), equipment first, then by quality; entries whose id has no item row or that
    // have too few fields are left out.
    static std::string MergeRewards(const std::string& joined);
    void ShowAward();
    // The merged reward text (itemaward) sorted into the equipment and item lists.
    void PrepareSort();
    void UpdateWin(int32_t time);
    void UpdateLose(int32_t time);
    void OnNextMap();
    void ExitMap();
    void OnClickExit();

    // ---- set by the template ----
    engine::Ref<UITexture> Bg, WinTitle;
    engine::Ref<UISprite> WinBg, PrgBarSpr;
    engine::Ref<UITweener> TweenPos;
    engine::Ref<engine::GameObject> WinObj, LoseObj, BagItem;
    engine::Ref<UILabel> TimeLab, WinTimeLab, expValue, goldValue, NextDes, RewardLab, ButtonLab;
    engine::Ref<UIGrid> RewardGrid;

    // ---- state ----
    int32_t remainTime = 0;
    const T_base_instance* nextTempCof = nullptr;
    Com::Message::BattleResultMsg _data;
    engine::Ref<PadBase> copyEndPanle;
    bool isWin = false;
    int32_t _holdTime = 20;
    float cacheTime = 0;
    bool isCounting = false;
    std::string itemaward;
    std::vector<std::string> CacheEquipInfo, CacheItemInfo, tempCacheInfo;

private:
    bool Continues() const {
        CORV_HOTFIX_HOOK(bool, "__GS_BaBieEnd__Continues_Boolean__Delegate", this);
        return isWin && nextTempCof;
    }
};
