#pragma once
// The overlay panel of short celebrations over the main screen: particle overlays (level-up,
// task complete, trail, frame glow) spawned once and replayed by name, the result banner with
// its stars, the level-up banner, a floating number and the camp stamp. Features reach it with
// the UI messages of PadEffectEvents.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class UISpriteAnimation;

enum class PadEffectEvents : int32_t {
    Initial = 39971, ShowLevelUp = 39972, ShowCardLevelUp = 39973, ShowEffect = 39974, ShowUILizi = 39975,
    ShowUIBiankuang = 39976, ShowCampEffect = 39977, ShowNumEffect = 39978, LoadShowEffect = 39979,
    ShowPetEffect = 39980, MaxValue = 39990,
};

class EffectManager : public PadBase {
public:
    static EffectManager* Instance() {
        CORV_HOTFIX_HOOK(EffectManager*, "__EffectManager__get_Instance_EffectManager__Delegate", nullptr);
        return s_instance;
    }
    EffectManager();
    ~EffectManager() override;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void DownLoadEffect(const std::string& name);
    void RenWuWanCheng(const std::string& name);
    void ShowEffect(const std::string& spriteName, bool isSucc, bool IsEquip);
    void ShowNumEffect(int num);
    void ShowLevelUp();
    void ShowCampEffect(int camp);
    // The number label's text: "t" before every character (305 gives t3t0t5).
    static std::string NumText(int num);
    size_t PendingSteps() const { return steps_.size(); }

    // The timed steps, asked for by name with their delay (ShowSkillPad does nothing).
    void ShowStar1();
    void ShowStar2();
    void HideStar1();
    void HideStar2();
    void FadeBanner();
    void HideBanner();
    void ShowSkillPad();
    void HideNewSkill();
    void ShowLevelUpStar1();
    void ShowLevelUpStar2();
    void HideLevelUpStar1();
    void HideLevelUpStar2();
    void CampStampIn();
    void CampStampAway();
    void CampBurst();
    void CampBurstFade();
    void HideCamp();
    // Runs the timed step of that name now (an unknown name is logged).
    void RunStep(const std::string& step);

    engine::Ref<engine::GameObject> parent;
    engine::Ref<UISprite> animationSprite;
    engine::Ref<TweenScale> tsSprite;
    engine::Ref<UISpriteAnimation> star1, star2;
    engine::Ref<UISprite> LevelUp;
    engine::Ref<TweenScale> tsLevelUp;
    engine::Ref<TweenPosition> tpLevelUp;
    engine::Ref<UISpriteAnimation> LevelUpStar1, LevelUpStar2;
    engine::Ref<TweenScale> NumShowEffect;
    engine::Ref<UILabel> NumLab;
    engine::Ref<engine::GameObject> CampParent;
    engine::Ref<UISprite> CampSprite;
    engine::Ref<UISpriteAnimation> StarEffect;
    engine::Ref<engine::GameObject> BombObj, BombStar;
    engine::Ref<engine::GameObject> AnimParent;
    engine::Ref<UISpriteAnimation> Anim;
    bool isTransfer = false, isSuccess = false, isLevelUp = false;
    float currentTime = 0;
    std::map<std::string, engine::Ref<engine::GameObject>> effectUI;
    engine::Ref<engine::Transform> particleParent;
    float _NumCloseTime = 0;

private:
    // The overlays whose timed steps a new start of the same overlay cancels.
    enum class Overlay { Banner, LevelUp, Camp, NewSkill };
    void After(Overlay overlay, float seconds, const std::string& step);
    void Cancel(Overlay overlay);
    void ShowSelf();
    void ShowNewSkill();

    struct Step {
        Overlay overlay;
        float due;
        std::string name;
    };
    std::vector<Step> steps_;
    static inline EffectManager* s_instance = nullptr;
};
