#pragma once
// The instance guide's page of the guild's fund boss: the instance's end, the boss's spawn and
// kill state, the drop phase after the kill, and the rating of the fight (three stars while the
// first stage lasts, two in the second, one after), with a banner each time the rating drops.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "ui/PageBase.h"

class UILabel;
class UISprite;
class UITweener;
class UIWidget;
namespace engine {
class Transform;
}

class GS_GuildBoss1 : public PageBase, public GS_GuildBoss1Calls {
public:
    // The star layout of 1, 2 and 3 stars (hidden stars are left out).
    static constexpr int kStars = 3;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show(const T_base_instance* instanceCof, int32_t bossTime, int32_t starTime, int32_t endTime,
              int32_t bossId) override;
    void UpdateMonstNum(int32_t num, int32_t time) override;
    void SetDisable(bool dis) override;
    void QuitMap();
    void OnClickArrow();

    // `timeOffest` is the seconds left until the instance ends.
    void SetAppraiseInfo(const std::vector<std::string>& pieces, int32_t timeOffest);
    void CheckAppraiseInfo();
    void SetStarPosShow(int32_t starNum);
    void ShowAppraiseAnimation();

    // ---- set by the template ----
    engine::Ref<engine::GameObject> BossTimeObj, InfobgObj;
    engine::Ref<UILabel> OverTime, BossTimeDes, BossTimeOverDes, BossTime, MapName, KillState, TipsDes;
    engine::Ref<engine::GameObject> DropTimeObj;
    engine::Ref<UILabel> BossDieDes, DropTimeDes;
    engine::Ref<UISprite> IconArrow;
    engine::Ref<UITweener> IconsTween;
    engine::Ref<UIWidget> LeftTogWgt;
    engine::Ref<engine::GameObject> AppraisePanel;
    engine::Ref<engine::Transform> StarTrans;
    engine::Ref<UILabel> AppraiseTip, AppraiseInfo;
    engine::AnimationCurve AppraiseCurve, AppraiseCurve2, AppraiseCurve3, AppraiseCurve4;
    engine::Vector3 BeginPos, MidPos, EndPos;

    // ---- state ----
    int32_t _dropEndTime = 0;
    bool _isBossDie = false;
    int32_t _endTime = 0, _bossTime = 0;
    const T_base_instance* _instanceInfo = nullptr;
    int32_t _bossId = 0;
    std::string _bossName;
    bool _flip = false;
    float cacheTime = 0, cacheBossTime = 0, cacheDropTime = 0;
    bool isCounting = false, isBossCounting = false, isDropCounting = false;
    std::deque<int32_t> appraiseTimeQueue;
    int32_t appraiseTime = 0;
    std::vector<engine::Ref<UISprite>> appraiseStars;
    bool isFirst = false;
    int32_t MaxAppraiseNum = 0;
    int32_t cacheTimeOffset = 0;
    std::vector<int32_t> CacheAppraiseData;
    // How many banners have been started (the banner runs as a routine of four tween steps).
    int32_t bannersPlayed = 0;

private:
    static engine::Routine PlayBanner(engine::Ref<GS_GuildBoss1> self);
    std::string KillText(int32_t num) const;
};
