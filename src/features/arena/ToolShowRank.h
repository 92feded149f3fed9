#pragma once
// The stage-up show: a full-screen tip that loads the new stage's pictures and a burst, then
// plays its four steps (backdrop, stage emblem, underline, stage name); once they end a tap on
// the backdrop hides the tips. The tips layer calls it through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "ui/tips/FeatureTipCalls.h"

namespace engine {
class BoxCollider;
}
class UIEventListener;
class UILabel;
class UISprite;
class UITexture;
struct T_base_rank_show;

class ToolShowRank : public engine::Behaviour, public TipShowIdCalls {
public:
    void Show(bool isShow, int rankID) override;
    void LoadAssets(std::function<void()> DoneAc);
    void LoadParticle(std::function<void()> doneAc);
    void DownLoadEffect(const std::string& effectName, engine::Ref<engine::Transform> Parent, engine::Vector3 Scale,
                        std::function<void()> doneAc);
    // A second loader for the burst, from its particle bundle; the sequence does not use it.
    engine::Routine LoadParticleEffect(std::string effectName, engine::Ref<engine::GameObject> Target,
                                       std::function<void()> doneAc);
    void PlayEffectOne();
    void EffectTwo();
    void EffectThree();
    void EffectFour();
    void EffectEnd();
    void OnClickBg(engine::Ref<engine::GameObject> go);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    engine::Ref<UITexture> bg;
    engine::Ref<engine::BoxCollider> bgCollider;
    engine::Ref<UIEventListener> bgEventListener;
    engine::Ref<engine::GameObject> CameraObj;
    engine::Ref<UITexture> infobg;
    engine::Ref<engine::GameObject> RankBg;
    float RankBgDuring = 0.2f;
    engine::AnimationCurve RankBgCurve = engine::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    engine::Ref<engine::GameObject> RankObj;
    float RankObjDuring = 0.2f;
    engine::AnimationCurve RankObjCurve = engine::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    engine::Ref<engine::GameObject> UnderObj;
    float UnderObjDuring = 1.0f;
    engine::AnimationCurve UnderObjCurve = engine::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    engine::Ref<UILabel> EndLabel;
    engine::Ref<engine::Transform> particalTrans;
    engine::Ref<UILabel> OverLabel;
    bool bEffectEnd = false;
    std::vector<std::string> TextureNames;
    std::vector<engine::Ref<UITexture>> Textures;
    const T_base_rank_show* Rank_Show = nullptr;
    std::string NowRankTypeName;
    engine::Ref<UITexture> RankTypeTex;
    engine::Ref<UISprite> RankLevelSprite;
    bool bShowPartical = false;
    float particalTime = 0;
    static inline bool bFirst = false;
    engine::Ref<engine::GameObject> liangDian2;

    // Seconds the loads may take before the show gives up (a missing asset never reports).
    static constexpr float kLoadTimeout = 5.0f;

private:
    // The loading in progress: its counts, the time waited and the action once all reported.
    struct Loading {
        int expected = 0, finished = 0;
        float waited = 0;
        std::function<void()> done;
    };
    std::shared_ptr<Loading> loading_;
    bool started_ = false;
};
