#pragma once
// Mesh fly words: a word drawn as one quad per character sprite of an atlas (each one unit high
// and as wide as its sprite's aspect), started at a world point and moved, faded and scaled by
// curves over its life; the manager queues words and starts one every few frames.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/effects/headwords/HeadWordsTypes.h"

namespace engine {
class Camera;
class GameObject;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine
class UIAtlas;

enum class eHorizontalAlignType : int32_t { Left = 0, Center = 1, Right = 2 };

class UIFlyWord : public engine::Behaviour {
public:
    void Show(const std::string& vtp, const std::string& stp, const std::string& val);
    void Init(engine::Vector3 startp, const std::string& path);
    void SetColor(engine::Color col1, engine::Color outcolor) {
        CORV_HOTFIX_HOOK(void, "__UIFlyWord__SetColor_Color_Color_Void__Delegate", this, col1, outcolor);
        color = col1;
        outLineColor = outcolor;
    }
    void SetAlpha(float a);
    void SetPosition(float offset_x, float offset_y);
    void SetScale(float s);
    void Release();
    int GetMeshLength() const {
        CORV_HOTFIX_HOOK(int, "__UIFlyWord__GetMeshLength_Int32__Delegate", this);
        return int(valueText.size());
    }
    bool HasValueTypeString() const {
        CORV_HOTFIX_HOOK(bool, "__UIFlyWord__HasValueTypeString_Boolean__Delegate", this);
        return !ValueTypePrefix.empty();
    }
    // Logs when the curves end elsewhere than curveTotalEnd.
    bool TestAnimationCurveEnd() const;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Builds the quads of valueText into tempMesh.
    void BuildMesh();

    std::shared_ptr<UIAtlas> Atlas;
    engine::Ref<engine::MeshFilter> MeshFilter;
    engine::Ref<engine::MeshRenderer> MeshRender;
    std::shared_ptr<engine::Mesh> tempMesh;
    eHorizontalAlignType hAlignType = eHorizontalAlignType::Center;
    std::string ValueTypePrefix, SpriteTypePrefix, Value;
    std::vector<std::string> valueText;
    engine::Color color = engine::Color::white(), outLineColor = engine::Color::white();
    engine::AnimationCurve offsetCurve_x = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve offsetCurve_y = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve alphaCurve{{engine::Keyframe(1, 1), engine::Keyframe(1, 1)}};
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float mLifeTime = 1, curveTotalEnd = 1, offset = 300, StartSize = 1;
    float mAlpha = 1, mScale = 1;
    engine::Vector3 mPostion{};
    float mStartTime = 0;
    bool mIsPlaying = false;
    engine::Vector3 startPos{};
    std::string path;
};

struct FlyWordData {
    int value = 0;
    std::string ValueTypePrefix, SpriteNamePrefix;
    engine::Vector3 startpos{};
    eHeadWordsUsage Usage = eHeadWordsUsage::PlayerDropBlood;
};

struct FlyWordPrefabData {
    std::string name;
    engine::Ref<engine::GameObject> prefab;
};

class FlyWordManager : public engine::Behaviour {
public:
    // The scene's manager, none while there is none.
    static FlyWordManager* Instance() {
        CORV_HOTFIX_HOOK(FlyWordManager*, "__FlyWordManager__get_Instance_FlyWordManager__Delegate", nullptr);
        return s_instance.get();
    }
    // The name of a word kind, as failures report it.
    static const char* UsageName(eHeadWordsUsage usage);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Show(const std::string& TargetFighterID, int val, ePassiveSkillType PassiveSkillType, eAttackType AtkType);
    void Play(const FlyWordData& flydata);
    // The word of a passive skill's burst (none, logged, for an unknown type).
    static const char* GetPassSkillTypeWord(ePassiveSkillType type);
    static const char* GetHeadTypePreDes(eHeadWordsUsage usage);
    static const char* GetSpriteHeadTypeString(eHeadWordsUsage usage);
    engine::Ref<engine::GameObject> CreateFlywordGo(const FlyWordPrefabData& data);
    size_t Queued() const {
        CORV_HOTFIX_HOOK(size_t, "__FlyWordManager__Queued_Int32__Delegate", this);
        return flywordQueue.size();
    }

    std::deque<FlyWordData> flywordQueue;
    // One word template per kind, indexed by eHeadWordsUsage.
    std::vector<FlyWordPrefabData> prefabs;
    int flyTimer = 0, flyInterval = 3;
    // Most finished words the object cache keeps per template.
    static constexpr int kPoolMax = 100;

private:
    inline static engine::Ref<FlyWordManager> s_instance;
};
