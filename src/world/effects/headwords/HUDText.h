#pragma once
// The floating word renderer of the head text panel: each word is a label made from its kind's
// template, placed in the UI over a point of the 3D world and moved, faded and scaled along the
// curves of one variant of its curve group. Labels are pooled per kind and parked, not destroyed.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "world/effects/headwords/HeadWordsTypes.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class UICamera;
class UILabel;

// One motion variant: offsets along the camera's right, up and forward, alpha and scale over
// normalised time.
struct HeadWordsCurve {
    HeadWordsCurve();
    engine::AnimationCurve offsetCurve_x, offsetCurve_y, offsetCurve_z, alphaCurve, scaleCurve;
    float TotalTime = 1;
    int interval = 0;
};

struct HeadWordsCurveInfo {
    std::vector<HeadWordsCurve> CurveList;
};

class HUDText : public engine::Behaviour {
public:
    struct Entry {
        eHeadWordsUsage Usage = eHeadWordsUsage::PlayerDropBlood;
        float time = 0, delay = 0;
        float offset_x = 0, offset_y = 0, offset_z = 0;
        float val = 0;
        engine::Ref<UILabel> label;
        float stay = 1;
        int interval = 0;
        int curveFlag = 1;
        const HeadWordsCurve* Curve = nullptr;
        engine::Vector3 dir_x{}, dir_y{}, dir_z{};
        engine::Ref<engine::Camera> gameCamera;
        engine::Ref<UICamera> uiCamera;
        engine::Vector3 startPos{};
        float movementStart() const { return time + delay; }
    };
    // A word is a number (shown rounded, "+" before a value that is not negative) or a text.
    using Word = std::variant<std::string, float, int>;

    HUDText();
    ~HUDText() override;

    void Add(eHeadWordsUsage usage, const Word& obj, float delay, engine::Vector3 dir_x, engine::Vector3 dir_y,
             engine::Vector3 dir_z, engine::Ref<engine::Camera> gameCamera, engine::Ref<UICamera> uiCamera,
             engine::Vector3 vec_start, int curveFlag);
    bool isVisible() const;
    Entry* Create(eHeadWordsUsage usage);
    Entry* CreateEntry(eHeadWordsUsage usage);
    void AddEntryToCache(Entry* entry);
    void Delete(Entry* entry);
    // One variant of the group, chosen at random; none for an unknown or empty group.
    const HeadWordsCurve* GetRandomCurve(int curveInfoIndex) const;
    void SetHeadGoAcctive(engine::Ref<engine::GameObject> go, bool isactive);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Words now on screen of one kind (tests, dump).
    const std::vector<Entry*>* OnScreen(eHeadWordsUsage usage) const;
    // Curve groups 10 to 13 as the combat words use them, when the template sets none.
    static std::vector<HeadWordsCurveInfo> DefaultCurveGroups();

    std::vector<HeadWordsCurveInfo> CurveListInfos;
    // Word templates by kind (0 to 11); each carries a label.
    std::vector<engine::Ref<engine::GameObject>> templates;
    int counter = 0;
    engine::Vector3 DeActivePos{-9999, 0, 0};
    engine::Vector3 ActivePos{0, 0, 0};
    int depth = 0;
    float totalEnd = 1;

private:
    std::map<eHeadWordsUsage, std::vector<Entry*>> allEntryLis;
    std::map<eHeadWordsUsage, std::deque<Entry*>> allUnusedEntryLis;
    std::vector<std::unique_ptr<Entry>> owned_;
};
