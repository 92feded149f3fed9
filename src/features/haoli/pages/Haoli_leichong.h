#pragma once
// The hub's two daily cumulative-charge pages (tabs 11 and 12): the rows of the role's creation
// day for the page's list, claimable as today's charge grows; the free daily box; today's
// charge; the countdown to midnight. The pages differ only in their row of the twin table.
#include <cstdint>
#include <functional>

#include "engine/object/Ref.h"
#include "features/haoli/pages/HaoliTierPage.h"

class GuiBagItem;
class GuiModelBag;
class TweenRotation;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Haoli_leichong : public HaoliTierPage {
public:
    // What tells the twin pages apart.
    struct Twin {
        int32_t list;         // 0 list A, 1 list B (GetTotalChargeByDay)
        const char* desKey;   // description: key prefix followed by the day
        int32_t freeReward;   // common constant of the free daily box's reward id
        int32_t source;       // Source of the box's claim
        int32_t modelDays;    // extended constant: "day,model id" entries joined by ';'
    };
    static constexpr int32_t kDailyItem = 533007;

    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    void Update() override;

    void UpdateTotalCharge();
    void UpdateDailyReward();
    void UpdateBg();
    void OnClickChargeBtn();
    void OnClickDailyReward();
    void ResetTodayEndTime();
    void UpdateTodayEndTime();

    engine::Ref<engine::GameObject> Bg1;
    engine::Ref<engine::GameObject> Bg2;
    engine::Ref<GuiModelBag> ModelParent;
    engine::Ref<engine::Transform> DesBg;
    engine::Ref<UILabel> DesLab;
    engine::Ref<UIButton> FunBtn;
    engine::Ref<UILabel> TotalChargeBtnLab;
    engine::Ref<UILabel> TotalChargeTime;
    engine::Ref<UILabel> TotalChargeNum;
    engine::Ref<GuiBagItem> DailyReward;
    engine::Ref<engine::GameObject> DailyRewardRed;
    engine::Ref<TweenRotation> BoxAnim;
    int32_t _todayEnd = 0;

protected:
    virtual const Twin& twin() const = 0;
    int32_t FreeRewardId() const;
    // The model id of the day in the page's day-to-model list; 0 when the day names none.
    int32_t DayModel(int32_t day) const;
};

class Haoli_leichongA : public Haoli_leichong {
protected:
    const Twin& twin() const override;
};

class Haoli_leichongB : public Haoli_leichong {
protected:
    const Twin& twin() const override;
};
