/*
 * Adds hits to a running total and shows it as a label built from picture digits. Add takes a
 * label entry from Create, retires the entry it replaces and sets the text. Update then moves,
 * fades and scales the entry by its age and retires it once its stay has passed. Retired entries
 * wait in mUnused for the next Add, while owned_ keeps each of them alive. The pictures beside the
 * number are parked or brought back when the count of shown entries changes between zero and
 * non-zero.
 */
#include "world/effects/headwords/ComboHudText.h"

#include <algorithm>

#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "uikit/UILabel.h"

namespace {
// Only a script sets the count callback; it names the combo display by its object.
void SetTriggerAction(engine::Ref<engine::GameObject> go, std::function<void(int)> action) {
    // When no combo display is found on the object, the action is dropped.
    if (ComboHudText* c = ILH::DoorTarget<ComboHudText>(go)) c->triggerAction = std::move(action);
}
}  // namespace

CORV_TYPE(ComboHudText, engine::Behaviour, engine::Field("comboWordSpriteObj", &ComboHudText::comboWordSpriteObj),
          engine::Field("comboLightSpriteObj", &ComboHudText::comboLightSpriteObj),
          engine::Field("combohitObj", &ComboHudText::combohitObj),
          engine::Field("AnimComboWordSprite", &ComboHudText::AnimComboWordSprite),
          engine::Field("AnimLightSpriteSprite", &ComboHudText::AnimLightSpriteSprite),
          engine::Field("AnimhitObj", &ComboHudText::AnimhitObj), engine::Field("fonts", &ComboHudText::fonts),
          engine::Field("fontStyle", &ComboHudText::fontStyle),
          engine::Field("applyGradient", &ComboHudText::applyGradient),
          engine::Field("gradientTop", &ComboHudText::gradientTop),
          engine::Field("gradienBottom", &ComboHudText::gradienBottom), engine::Field("effect", &ComboHudText::effect),
          engine::Field("effectColor", &ComboHudText::effectColor),
          engine::Field("combstaytime", &ComboHudText::combstaytime), engine::Field("xoffset", &ComboHudText::xoffset),
          engine::Field("yoffset", &ComboHudText::yoffset), engine::Field("labelTemplate", &ComboHudText::labelTemplate),
          engine::Field("fontname", &ComboHudText::fontname),
          engine::Field("offsetCurve_x", &ComboHudText::offsetCurve_x),
          engine::Field("offsetCurve_y", &ComboHudText::offsetCurve_y),
          engine::Field("alphaCurve", &ComboHudText::alphaCurve), engine::Field("scaleCurve", &ComboHudText::scaleCurve),
          engine::Field("hitscaleCurve", &ComboHudText::hitscaleCurve),
          engine::StaticMethod("triggerAction", &SetTriggerAction));

ComboHudText::ComboHudText() = default;
ComboHudText::~ComboHudText() = default;

// Wraps each character in brackets with the prefix before it, giving one symbol per digit for the
// label's font: "12" with prefix "a" becomes "(a1)(a2)". Empty text gives an empty string.
std::string ComboHudText::ConvertToSpecNum(const std::string& temp, const std::string& prefix) {
    CORV_HOTFIX_HOOK(std::string, "__ComboHudText__ConvertToSpecNum_String_String_String__Delegate", nullptr, temp,
                     prefix);
    std::string s;
    for (char c : temp) s += "(" + prefix + c + ")";
    return s;
}

// Moves the pictures in or out of view and leaves their active state alone. Unset pictures are
// skipped.
void ComboHudText::ShowPictures(bool on) {
    CORV_HOTFIX_HOOK(void, "__ComboHudText__ShowPictures_Boolean_Void__Delegate", this, on);
    for (const auto& go : {comboWordSpriteObj, comboLightSpriteObj, combohitObj})
        if (go) UtilityTools::MoveOutOrBack(go, on);
}

void ComboHudText::Start() {
    CORV_HOTFIX_HOOK(void, "__ComboHudText__Start_Void__Delegate", this);
    InitPosition();
}

// The three pictures live active and parked out of view until a count shows.
void ComboHudText::InitPosition() {
    CORV_HOTFIX_HOOK(void, "__ComboHudText__InitPosition_Void__Delegate", this);
    // Activation comes before parking, since ShowPictures does not switch an inactive picture on.
    for (const auto& go : {comboWordSpriteObj, comboLightSpriteObj, combohitObj})
        if (go && !go->activeSelf()) go->SetActive(true);
    ShowPictures(false);
}

// num is added to the total and does not replace it: calls with 5 and then 3 show 5 and then 8.
void ComboHudText::ShowAttackCombo(int num) {
    CORV_HOTFIX_HOOK(void, "__ComboHudText__ShowAttackCombo_Int32_Void__Delegate", this, num);
    Add(num, engine::Color(1, 1, 1, 1), combstaytime);
}

// Returns an entry already appended to mList, with its clock started now. A retired entry is
// preferred over a new one. The caller still has to set its stay, value, colour and text.
ComboHudText::Entry1* ComboHudText::Create() {
    CORV_HOTFIX_HOOK(ComboHudText::Entry1*, "__ComboHudText__Create_Entry1__Delegate", this);
    Entry1* e = nullptr;
    if (!mUnused.empty()) {
        e = mUnused.back();
        mUnused.pop_back();
        // A reused entry keeps the font, gradient and effect set when it was made, so later
        // changes to those fields reach new labels only.
        e->time = engine::Time().time();
        if (e->label) UtilityTools::MoveOutOrBack(e->label->gameObject(), true);
        e->offset_x = e->offset_y = 0;
    } else {
        auto owned = std::make_unique<Entry1>();
        e = owned.get();
        e->time = engine::Time().time();
        engine::Ref<engine::GameObject> go = labelTemplate
                                                 ? engine::Instantiate(labelTemplate, gameObject()->transform(), false)
                                                 : engine::GameObject::Create("combo", gameObject()->transform());
        go->SetActive(true);
        // The running counter gives each new label object its own name.
        go->SetName(std::to_string(counter++));
        e->label = go->GetComponent<UILabel>();
        if (!e->label) e->label = go->AddComponent<UILabel>();
        e->label->SetFontSize(fonts);
        e->label->SetFontStyle(fontStyle);
        e->label->SetApplyGradient(applyGradient);
        e->label->SetGradientTop(gradientTop);
        e->label->SetGradientBottom(gradienBottom);
        e->label->SetEffectStyle(effect);
        e->label->SetEffectColor(effectColor);
        e->label->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
        // Nearly zero scale keeps the new label from flashing at full size before Update first
        // applies the scale curve.
        go->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
        // Ownership moves to owned_, while e stays valid: the entry is on the heap, so growth of
        // the vector does not move it.
        owned_.push_back(std::move(owned));
    }
    mList.push_back(e);
    return e;
}

// Moves an entry from the shown list to the reuse list and parks its label; nothing is freed. Call
// it once per shown entry: a second call would put the entry in mUnused twice, and Create could
// then hand out one label for two counts.
void ComboHudText::Delete(Entry1* entry) {
    CORV_HOTFIX_HOOK(void, "__ComboHudText__Delete_Entry1_Void__Delegate", this, entry);
    mList.erase(std::remove(mList.begin(), mList.end(), entry), mList.end());
    mUnused.push_back(entry);
    if (entry->label) UtilityTools::MoveOutOrBack(entry->label->gameObject(), false);
}

void ComboHudText::Add(int num, engine::Color c, float stay) {
    CORV_HOTFIX_HOOK(void, "__ComboHudText__Add_Int32_Color_Single_Void__Delegate", this, num, c, stay);
    // While the component is disabled the hits are not counted at all.
    if (!enabled()) return;
    curcombonum += num;
    const bool shown = !mList.empty();
    // With a count already on screen the callback gets the new total before the label changes. A
    // count that starts on an empty screen reports 1 at the end of this method instead.
    if (shown && triggerAction) triggerAction(curcombonum);
    Entry1* e = Create();
    // Create appends at the back, so the front is still the old entry. Retiring it after Create
    // means the new count never takes the label it replaces; successive counts swap between two
    // labels, A, B, A.
    if (shown) Delete(mList.front());
    e->stay = stay;
    e->val = curcombonum;
    if (e->label) {
        e->label->SetColor(c);
        e->label->SetText(ConvertToSpecNum(std::to_string(curcombonum), fontname));
    }
    if (!shown && triggerAction) triggerAction(1);
}

void ComboHudText::Update() {
    CORV_HOTFIX_HOOK(void, "__ComboHudText__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    // Walks backwards because Delete erases from mList; entries still to be visited keep their
    // indices.
    for (size_t n = mList.size(); n-- > 0;) {
        Entry1* e = mList[n];
        // The curves are read at the entry's age in seconds, so each new count plays them from the
        // start.
        const float t = now - e->time;
        e->offset_x = offsetCurve_x.Evaluate(t) + xoffset;
        e->offset_y = offsetCurve_y.Evaluate(t) + yoffset;
        if (e->label) {
            e->label->SetAlpha(alphaCurve.Evaluate(t));
            engine::Ref<engine::Transform> lt = e->label->gameObject()->transform();
            lt->SetLocalPosition(engine::Vector3(e->offset_x, e->offset_y, 0));
            // The floor keeps the label and the pictures that follow it from shrinking to zero
            // scale.
            const float s = std::max(scaleCurve.Evaluate(t), 0.01f);
            const float h = hitscaleCurve.Evaluate(t);
            lt->SetLocalScale(engine::Vector3(s, s, s));
            // The pictures share the label's scale when their flag is set, while the hit picture
            // follows its own curve. A new count therefore makes them pulse again.
            if (AnimComboWordSprite && comboWordSpriteObj)
                comboWordSpriteObj->transform()->SetLocalScale(engine::Vector3(s, s, s));
            if (AnimLightSpriteSprite && comboLightSpriteObj)
                comboLightSpriteObj->transform()->SetLocalScale(engine::Vector3(s, s, s));
            if (AnimhitObj && combohitObj) combohitObj->transform()->SetLocalScale(engine::Vector3(h, h, h));
            e->label->SetDepth(10);
            e->label->SetSpacingX(-5);
        }
        // An entry is still shown at exactly its stay: with a stay of 2 it goes on the first frame
        // whose age is above 2.
        if (t > e->stay) Delete(e);
    }
    // islabel holds the count from the previous Update, so the pictures move on a change only. A
    // count replaced between two frames leaves the list non-empty and the pictures where they are.
    const bool was = islabel > 0;
    islabel = int(mList.size());
    if ((islabel > 0) != was) ShowPictures(islabel > 0);
}

void ComboHudText::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ComboHudText__OnDisable_Void__Delegate", this);
    for (size_t n = mList.size(); n-- > 0;) {
        Entry1* e = mList[n];
        if (!e->label) {
            // An entry whose label is gone leaves the list without entering mUnused, so Create
            // cannot reuse it. Entries with a label stay listed and are retired by Update once
            // they are over age.
            mList.erase(mList.begin() + std::ptrdiff_t(n));
            continue;
        }
        UtilityTools::MoveOutOrBack(e->label->gameObject(), false);
    }
}
