#pragma once
// The instance guide's page for a BBT tower floor: the floor's number, the time left, the
// monsters escaped against the floor's limit, the relive count, the floor's rewards and the quit
// button; when shown it counts the fight in with five one-second images and starts auto-play.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/object/Routine.h"
#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "ui/PageBase.h"

class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class UITweener;
class UIWidget;

class GS_BaBie : public PageBase, public GS_BaBieCalls {
public:
    void Start() override;
    void Update() override;

    void Show(int32_t startTime, const T_base_instance& cof) override;
    void UpdateData(int32_t save, int32_t outNum) override;
    // The floor's rewards into the grid, one cell per entry of its reward text.
    void ShowAward();
    void SetDisable(bool dis) override;
    void QuitMap();
    void OnClickArrow();
    void SetTexture(const std::string& txtName);
    // The end of a floor's time: the start plus the last value of VAL_DATA; none when that value
    // is no number.
    static std::optional<int32_t> EndTime(int32_t startTime, const std::string& valData);

    // ---- set by the template ----
    engine::Ref<engine::GameObject> InfobgObj, TaoPaoNumSpr, BagItem, Box;
    engine::Ref<UILabel> OverTime, MapName, TipsDes, SaveNum, OutNum, AwardLab, QuitBtnDes;
    engine::Ref<UISprite> TaoPaoBarSpr, IconArrow;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<UITexture> TipTexture;
    engine::Ref<UITweener> IconsTween;
    engine::Ref<UIWidget> LeftTogWgt;

    // ---- state ----
    int32_t _endTime = 0;
    int32_t _outMaxNum = 0;
    const T_base_instance* instanceinfo = nullptr;
    int32_t oldOutNum = 0;
    bool _flip = false;
    float cacheTime = 0;
    bool isCounting = false;
    std::string itemaward;  // the reward text being built

private:
    static engine::Routine StarTimeTip(engine::Ref<GS_BaBie> self);
};
