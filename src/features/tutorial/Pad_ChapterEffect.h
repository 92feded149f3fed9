#pragma once
// The chapter effect panel (template "Pad_ChapterEffect"): after a task linked to it, it
// unfolds, names the chapter, counts down 12 seconds (or waits for a tap), folds away and lets
// two trails meet, from where a bright spot flies off before the panel hides.
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "ui/PadBase.h"

class TweenScale;
class UIEventListener;
class UILabel;
class UITexture;
struct T_base_chapter_reward;

class Pad_ChapterEffect : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;
    std::string GetCallBackUrl() override;
    void ShowPad(bool isShow) override;
    void FixedUpdate() override;

    void SetChapterData(int taskId);
    void Close();

    engine::Ref<UILabel> ChapterName, ChapterInfo, ChapterTips;
    engine::Ref<engine::Transform> PointTrans;
    engine::Ref<engine::GameObject> bgCloseEvent;
    engine::Ref<UITexture> _bg;
    engine::Ref<TweenScale> TweenScaleEffect;
    // The bright spot's vertical path, against the flight time left (set by the template).
    engine::AnimationCurve DisableFlyCurve;
    engine::Ref<engine::GameObject> MainPanelObj;
    engine::Ref<UILabel> CloseTimeShow;
    int CloseTime = 12;
    bool bCloseCount = false;
    const T_base_chapter_reward* chapterData = nullptr;
    static inline bool bPlayerClickClose = false;
    engine::Vector3 VectorAngle{0, 0, 1};
    float timeLimit = 0;
    float MoveAngle = 0;
    bool StartDisableFly = false;
    float flyTime = 1;
    float flySpeed = 2;
    engine::Vector3 FlyMove{0, 0, 0};
    engine::Ref<engine::GameObject> liangDian, liangDian2, liZiTuoWei;
    std::vector<engine::Ref<engine::GameObject>> liZiTuoWeiList;

    static constexpr int kCloseSeconds = 12;
    // The copies of the particles sit on this layer.
    static constexpr int kParticleLayer = 23;

    // Starts loading the bright spot and the trails that the template does not carry.
    void LoadParticle();
    // Loads one particle effect and makes its copies under the panel ("ui_lizituowei": the two
    // trails; any other: the bright spot).
    engine::Routine LoadParticleEffect(std::string effectName);

private:
    void ShowCloseTime();
    void OnFolded();
    void StartFly();
};
