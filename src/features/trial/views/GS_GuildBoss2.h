#pragma once
// The instance guide's page of the guild's Yuangu boss: the instance's end, the map's name,
// fixed texts about the boss and the fight's and kill's rewards in one grid; when shown it counts
// the fight in with five one-second pictures, then gives the joystick back and starts auto-play.
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class UITweener;
class UIWidget;
struct T_base_yuanzheng;

class GS_GuildBoss2 : public PageBase, public GS_GuildBoss2Calls {
public:
    void Start() override;
    void Update() override;

    void Show(int32_t endTime, int32_t id) override;
    void SetDisable(bool dis) override;
    void QuitMap();
    void OnClickArrow();
    void SetTexture(const std::string& txtName);
    // The fight's rewards, then the kill's when both are given ("" without a row).
    static std::string AwardText(const T_base_yuanzheng* cof);
    void ShowAward();

    // ---- set by the template ----
    engine::Ref<engine::GameObject> InfobgObj;
    engine::Ref<UILabel> OverTime, MapName, KillState, TipsDes, AwardLab;
    engine::Ref<GuiBagItem> BagItem;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<engine::GameObject> Box;
    engine::Ref<UITexture> TipTexture;
    engine::Ref<UISprite> IconArrow;
    engine::Ref<UITweener> IconsTween;
    engine::Ref<UIWidget> LeftTogWgt;

    // ---- state ----
    int32_t _endTime = 0;
    const T_base_yuanzheng* tempCof = nullptr;
    std::string itemaward;
    bool _flip = false;
    float cacheTime = 0;
    bool isCounting = false;

private:
    static engine::Routine StarTimeTip(engine::Ref<GS_GuildBoss2> page);
};
