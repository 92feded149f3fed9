/*
 * Draws the tab through small setters fed from level numbers and config entry lists, and turns
 * button events into requests through click handlers. Timed work takes two forms: static routines
 * that run a level or slider change over a given number of seconds, and hold-to-repeat state that
 * is advanced by elapsed time. Widgets are held as handles that can be empty, so they need a test
 * before use.
 */
#pragma once
// The couple lock tab of the marriage panel: its stage, level and stars, attributes, costs and the
// activate, upgrade and grade requests. Everything shown follows the role's three lock values and
// the lock table; the page keeps no lock state of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "ui/PageBase.h"

class AttUiControl;
class NormalItem;
class Pad_Marry;
class UIGrid;
class UILabel;
class UISlider;
class UISprite;
class UITexture;
// A forward declaration is enough for the Entries alias and for pointers to it; code that reads or
// creates entries needs the full struct.
struct ConfigStringDataBase;
namespace engine {
class GameObject;
}

class MarryLockPage : public PageBase {
public:
    using Entries = std::vector<ConfigStringDataBase>;

    static constexpr int kHearts = 10;
    static constexpr int kCostSlots = 3;
    // Hold to repeat: the hold before repeating, the first gap, the step by which each gap shrinks
    // and the largest total shrink.
    static constexpr float kHoldStart = 0.5f, kFirstGap = 0.3f, kGapStep = 0.01f, kMaxShrink = 0.29f;
    static constexpr float kAutoSeconds = 1.5f;

    void SetInfo(bool isAuto);
    // Takes the values from before an upgrade, because the role's own lock values are the only
    // other source and by then hold the result.
    void PlayAutoAnimiton(int32_t lastExp, int32_t lastLevel, int32_t lastStage);
    void RefreshGoldAndItem();
    void Test();

    void InitPage() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void FixedUpdate() override;

    // Returns the number of bright hearts.
    int32_t SetHeart(int32_t level, int32_t each, bool expMax);
    void SetStar(int32_t level);
    void SetStarAni(int32_t n);
    void SetLeftLockSp(bool isAct, int32_t stage, const std::string& iconName, int32_t cnt);
    void SetCompt(const Entries* pros);
    void SetCostItem(const Entries* entries);
    void SetAddPro(const Entries* current, const Entries* next);
    void SetPro(const Entries* current, const Entries* next);
    void SetBtn(int32_t state);

    void OnClickActive();
    void OnClickUpLevel();
    void OnClickAutoUpLevel();
    void OnClickGrade();
    void OnPressUpLevel(engine::Ref<engine::GameObject> go, bool state);
    // Takes elapsed time as an argument, so the repeat pace follows dt and not the number of
    // calls. By the constants above, the gap starts at 0.3 s and loses 0.01 s per step; the 0.29 s
    // limit on the shrink leaves a shortest gap of 0.01 s, reached after 29 steps.
    void CheckOnPress(float dt);

    // Static with a handle instead of this: the routine lives across frames, and the page may be
    // destroyed before it ends.
    static engine::Routine PlayAutoLevel(engine::Ref<MarryLockPage> self, int32_t from, int32_t to, float second);
    static engine::Routine PlayAutoSlider(engine::Ref<MarryLockPage> self, float from, float to, float second);
    static int32_t GetShowStart(int32_t n);

    engine::Ref<Pad_Marry> Father;
    // Nothing here ties the length of this list to kHearts, so index it by its own size.
    std::vector<engine::Ref<UISprite>> HeartSprites;
    std::vector<engine::Ref<UISprite>> Stars;
    engine::Ref<engine::GameObject> StarGrid;
    engine::Ref<UISlider> Slider;
    engine::Ref<UILabel> SliderLab;
    engine::Ref<UILabel> StageLab;
    engine::Ref<UISprite> UnActiveIocn;
    engine::Ref<UISprite> ActiveIocn;
    engine::Ref<UILabel> LockLab;
    engine::Ref<UITexture> IsActive;
    engine::Ref<UILabel> LockAciveLab;
    engine::Ref<UILabel> CombptLab;
    engine::Ref<AttUiControl> RightAttControl;
    engine::Ref<UIGrid> RightGrid;
    engine::Ref<AttUiControl> BottomAttControl;
    engine::Ref<UIGrid> BottomGrid;
    engine::Ref<UILabel> BottomLab;
    engine::Ref<UILabel> AttAddLab;
    engine::Ref<engine::GameObject> Max;
    engine::Ref<engine::GameObject> ActiveBtn;
    engine::Ref<engine::GameObject> UpLevelBtn;
    engine::Ref<engine::GameObject> AutoUpLevelBtn;
    engine::Ref<engine::GameObject> UpGradeBtn;
    engine::Ref<UILabel> ActiveBtnLab;
    engine::Ref<UILabel> UpLevelBtnLab;
    engine::Ref<UILabel> AutoUpLevelBtnLab;
    engine::Ref<UILabel> UpGradeBtnLab;
    engine::Ref<UIGrid> BagitemGrid;
    engine::Ref<engine::GameObject> DownItem;
    int32_t From = 0, To = 0;
    float SliderFrom = 0, SliderTo = 0;

    std::vector<engine::Ref<NormalItem>> _costItems;
    bool canUp = false;
    int32_t notEnoughItemId = 0;
    bool first = true;
    // Empty until assigned; calling an empty std::function throws, so test it first.
    std::function<void()> ActionOnPress;
    bool _pressState = false;
    float PressItemStarTm = 0, _timer = 0, _addTimer = 0;

private:
    void Click(int32_t type, int32_t useType);
    void SetAtts(const Entries* current, const Entries* next, AttUiControl* list, UIGrid* grid);
    engine::Behaviour* Runner();
};
