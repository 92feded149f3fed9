/*
 * Keeps a running total apart from the labels that show it: the total grows through Add and is
 * zeroed by ResetCombo, while labels come and go with their stay time. Entries are owned in one
 * list and passed by raw pointer between a shown list and a reuse list.
 */
#pragma once
// The main player's running combo count: a large number that pops in along scale curves beside
// three pulsing pictures; each new count replaces the label on screen with a fresh one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

namespace engine {
class GameObject;
}

class ComboHudText : public engine::Behaviour {
public:
    // One count label.
    struct Entry1 {
        // time is the clock reading at which the entry was taken, stay the seconds it may be
        // shown, and the offsets are the curve values of the last Update plus xoffset and yoffset.
        float time = 0, stay = 0, offset_x = 0, offset_y = 0;
        int val = 0;
        engine::Ref<UILabel> label;
    };

    ComboHudText();
    ~ComboHudText() override;

    void ShowAttackCombo(int num);
    void Add(int obj, engine::Color c, float stayDuration);
    // A label on screen keeps its number until it runs out; the next Add starts from zero.
    void ResetCombo() {
        CORV_HOTFIX_HOOK(void, "__ComboHudText__ResetCombo_Void__Delegate", this);
        curcombonum = 0;
    }
    static std::string ConvertToSpecNum(const std::string& temp, const std::string& prefix);
    bool isVisible() const {
        CORV_HOTFIX_HOOK(bool, "__ComboHudText__isVisible_Boolean__Delegate", this);
        return !mList.empty();
    }
    Entry1* Create();
    void Delete(Entry1* entry);
    void InitPosition();
    int Count() const {
        CORV_HOTFIX_HOOK(int, "__ComboHudText__Count_Int32__Delegate", this);
        // The total outlives the label: it is not reset when the number leaves the screen.
        return curcombonum;
    }
    // The pointers belong to this component, and the list changes with each Add and expiry, so do
    // not hold on to either.
    const std::vector<Entry1*>& OnScreen() const {
        CORV_HOTFIX_HOOK(const std::vector<Entry1*>&, "__ComboHudText__OnScreen_List__Delegate", this);
        return mList;
    }

    void Start() override;
    void Update() override;
    void OnDisable() override;

    engine::Ref<engine::GameObject> comboWordSpriteObj, comboLightSpriteObj, combohitObj;
    bool AnimComboWordSprite = false, AnimLightSpriteSprite = false, AnimhitObj = false;
    // Called from Add, either with the new total or with 1 when the screen was empty.
    std::function<void(int)> triggerAction;
    int fonts = 24;
    UILabel::FontStyle fontStyle = UILabel::FontStyle::Normal;
    bool applyGradient = false;
    engine::Color gradientTop = engine::Color::white();
    engine::Color gradienBottom = engine::Color(0.7f, 0.7f, 0.7f, 1);
    UILabel::Effect effect = UILabel::Effect::None;
    engine::Color effectColor = engine::Color::black();
    // Seconds a count from ShowAttackCombo stays if no other replaces it.
    float combstaytime = 2;
    engine::AnimationCurve offsetCurve_x{{engine::Keyframe(0, 0), engine::Keyframe(3, 0)}};
    engine::AnimationCurve offsetCurve_y{{engine::Keyframe(0, 0), engine::Keyframe(3, 0)}};
    engine::AnimationCurve alphaCurve{{engine::Keyframe(0, 1), engine::Keyframe(2.5f, 1)}};
    engine::AnimationCurve scaleCurve{{engine::Keyframe(0, 0), engine::Keyframe(0, 3)}};
    engine::AnimationCurve hitscaleCurve{{engine::Keyframe(0, 0), engine::Keyframe(0, 3)}};
    float xoffset = 0, yoffset = 0;
    // Optional: when unset, Create makes a bare object and adds the label component to it.
    engine::Ref<engine::GameObject> labelTemplate;
    // The prefix ConvertToSpecNum puts before each digit.
    std::string fontname;
    int islabel = 0, counter = 0;

private:
    void ShowPictures(bool on);
    int curcombonum = 0;
    // An entry is in one of these lists at a time, and neither owns it.
    std::vector<Entry1*> mList, mUnused;
    std::vector<std::unique_ptr<Entry1>> owned_;
};
