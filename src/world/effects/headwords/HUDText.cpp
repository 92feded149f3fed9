/*
 * Runs floating words as entries that move between two per-kind collections, shown and unused,
 * while owned_ keeps the Entry objects alive. Add takes an entry through Create, picks a curve
 * variant and fills in text, directions and cameras. Update then samples the curves, projects the
 * moved point through both cameras and passes expired entries to Delete, which queues them for the
 * next word of the same kind. Entries point straight into CurveListInfos, so that list must not be
 * changed while words are running.
 */
#include "world/effects/headwords/HUDText.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "hotfix/Hook.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"

CORV_TYPE(HUDText, engine::Behaviour, engine::Field("templates", &HUDText::templates),
          engine::Field("depth", &HUDText::depth), engine::Field("totalEnd", &HUDText::totalEnd));

// Defaults drift one unit along all three directions and grow from zero, with both alpha keys at
// full opacity.
HeadWordsCurve::HeadWordsCurve()
    : offsetCurve_x(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      offsetCurve_y(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      offsetCurve_z(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      alphaCurve({engine::Keyframe(1, 1), engine::Keyframe(1, 1)}),
      scaleCurve(engine::AnimationCurve::Linear(0, 0, 1, 1)) {}

namespace {

// A combat word's motion: rises (and drifts sideways by side), pops in and fades at the end.
HeadWordsCurve Variant(float side, float rise, float life) {
    HeadWordsCurve c;
    // Curve time is normalised, so life only stretches the motion. With side -0.6 the x offset is
    // -0.3 halfway through, and Update multiplies it by the entry's dir_x.
    c.offsetCurve_x = engine::AnimationCurve::Linear(0, 0, 1, side);
    c.offsetCurve_y = engine::AnimationCurve::EaseInOut(0, 0, 1, rise);
    c.offsetCurve_z = engine::AnimationCurve::Constant(0, 1, 0);
    // Opaque for the first 70% of the life, then fading to nothing exactly at the end, so the word
    // does not vanish abruptly when Update parks it.
    c.alphaCurve = engine::AnimationCurve({engine::Keyframe(0, 1), engine::Keyframe(0.7f, 1), engine::Keyframe(1, 0)});
    c.scaleCurve = engine::AnimationCurve(
        {engine::Keyframe(0, 0.5f), engine::Keyframe(0.1f, 1.4f), engine::Keyframe(0.25f, 1), engine::Keyframe(1, 1)});
    c.TotalTime = life;
    return c;
}

}  // namespace

// The index into the result is the curveFlag given to Add. Groups 0 to 9 hold one variant that
// rises straight up; the later ones hold two, so GetRandomCurve varies the spread of successive
// words.
std::vector<HeadWordsCurveInfo> HUDText::DefaultCurveGroups() {
    CORV_HOTFIX_HOOK(std::vector<HeadWordsCurveInfo>, "__HUDText__DefaultCurveGroups_List__Delegate", nullptr);
    std::vector<HeadWordsCurveInfo> groups(14);
    // 10/11: words over the main player, pushed away from the attacker's side; 12/13: others.
    groups[10].CurveList = {Variant(-0.6f, 1.2f, 1), Variant(-0.9f, 1.0f, 1)};
    groups[11].CurveList = {Variant(0.6f, 1.2f, 1), Variant(0.9f, 1.0f, 1)};
    groups[12].CurveList = {Variant(0.3f, 1.5f, 1), Variant(0.5f, 1.3f, 1)};
    groups[13].CurveList = {Variant(-0.3f, 1.5f, 1), Variant(-0.5f, 1.3f, 1)};
    for (int i = 0; i < 10; ++i) groups[size_t(i)].CurveList = {Variant(0, 1.2f, 1)};
    return groups;
}

HUDText::HUDText() = default;
HUDText::~HUDText() = default;

void HUDText::Awake() {
    CORV_HOTFIX_HOOK(void, "__HUDText__Awake_Void__Delegate", this);
    // Only a wholly empty list is filled. If someone sets just one group, flag 10 still finds no
    // curve and Add drops the word.
    if (CurveListInfos.empty()) CurveListInfos = DefaultCurveGroups();
}

// The returned pointer refers to an element of CurveListInfos and is stored in the entry. A null
// result means the word cannot be shown.
const HeadWordsCurve* HUDText::GetRandomCurve(int i) const {
    CORV_HOTFIX_HOOK(const HeadWordsCurve*, "__HUDText__GetRandomCurve_Int32_HeadWordsCurve__Delegate", this, i);
    if (i < 0 || size_t(i) >= CurveListInfos.size()) return nullptr;
    const auto& list = CurveListInfos[size_t(i)].CurveList;
    if (list.empty()) return nullptr;
    if (list.size() == 1) return &list[0];
    return &list[size_t(engine::Random::Range(0, int(list.size())))];
}

// Hiding moves the object far off to DeActivePos and leaves it active, so reuse costs no
// activation. The position is local, so it is relative to the parent.
void HUDText::SetHeadGoAcctive(engine::Ref<engine::GameObject> go, bool isactive) {
    CORV_HOTFIX_HOOK(void, "__HUDText__SetHeadGoAcctive_GameObject_Boolean_Void__Delegate", this, go, isactive);
    if (!go) return;
    if (isactive) {
        if (!go->activeSelf()) go->SetActive(true);
        go->transform()->SetLocalPosition(ActivePos);
    } else {
        go->transform()->SetLocalPosition(DeActivePos);
    }
}

HUDText::Entry* HUDText::CreateEntry(eHeadWordsUsage usage) {
    CORV_HOTFIX_HOOK(HUDText::Entry*, "__HUDText__CreateEntry_Object_Entry__Delegate", this, usage);
    auto owned = std::make_unique<Entry>();
    Entry* e = owned.get();
    e->Usage = usage;
    e->time = engine::Time().time();
    const size_t k = size_t(usage);
    // A kind beyond the end of templates, or with an empty slot, yields no template and takes the
    // plain label path below.
    engine::Ref<engine::GameObject> tpl = k < templates.size() ? templates[k] : engine::Ref<engine::GameObject>();
    engine::Ref<engine::GameObject> go;
    if (tpl) go = engine::Instantiate(tpl, gameObject()->transform(), false);
    if (!go) {
        // Without a template the word still gets a plain label.
        go = engine::GameObject::Create("word");
        go->transform()->SetParent(gameObject()->transform(), false);
    }
    go->transform()->SetLocalPosition(DeActivePos);
    e->label = go->GetComponentInChildren<UILabel>(true);
    if (!e->label) e->label = go->AddComponent<UILabel>();
    go->SetName(std::to_string(counter++));
    e->label->SetSpacingX(0);
    // New labels get ever greater depths; a reused one keeps the depth it was built with.
    e->label->SetDepth(++depth);
    e->label->gameObject()->transform()->SetLocalScale(engine::Vector3(0.01f, 0.01f, 0.01f));
    SetHeadGoAcctive(e->label->gameObject(), true);
    // Moving the unique_ptr does not move the Entry, so e stays valid here and in the two maps.
    owned_.push_back(std::move(owned));
    return e;
}

// Reuses the entry that has waited longest, else builds one. A reused label stays parked until
// Update positions it, and the fields not reset here, such as delay and Curve, are overwritten by
// Add.
HUDText::Entry* HUDText::Create(eHeadWordsUsage usage) {
    CORV_HOTFIX_HOOK(HUDText::Entry*, "__HUDText__Create_Object_Entry__Delegate", this, usage);
    Entry* e = nullptr;
    auto q = allUnusedEntryLis.find(usage);
    if (q != allUnusedEntryLis.end() && !q->second.empty()) {
        e = q->second.front();
        q->second.pop_front();
        e->time = engine::Time().time();
        e->offset_x = e->offset_y = e->offset_z = 0;
    } else {
        e = CreateEntry(usage);
    }
    allEntryLis[usage].push_back(e);
    return e;
}

void HUDText::AddEntryToCache(Entry* entry) {
    CORV_HOTFIX_HOOK(void, "__HUDText__AddEntryToCache_Entry_Void__Delegate", this, entry);
    allUnusedEntryLis[entry->Usage].push_back(entry);
    if (entry->label) SetHeadGoAcctive(entry->label->gameObject(), false);
}

// Call this once per shown word: the entry is queued for reuse whether or not the list held it, so
// a second call would give one label to two words.
void HUDText::Delete(Entry* entry) {
    CORV_HOTFIX_HOOK(void, "__HUDText__Delete_Entry_Void__Delegate", this, entry);
    if (!entry) return;
    auto it = allEntryLis.find(entry->Usage);
    if (it == allEntryLis.end()) {
        if (entry->label) SetHeadGoAcctive(entry->label->gameObject(), false);
        engine::LogError(" in can not happened! ");
        return;
    }
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    AddEntryToCache(entry);
}

void HUDText::Add(eHeadWordsUsage usage, const Word& obj, float delay, engine::Vector3 dir_x, engine::Vector3 dir_y,
                  engine::Vector3 dir_z, engine::Ref<engine::Camera> gameCamera, engine::Ref<UICamera> uiCamera,
                  engine::Vector3 vec_start, int curveFlag) {
    CORV_HOTFIX_HOOK(void,
                     "__HUDText__Add_eHeadWordsUsage_Object_Single_Vector3_Vector3_Vector3_Camera_UICamera_Vector3_"
                     "Int32_Void__Delegate",
                     this, usage, obj, delay, dir_x, dir_y, dir_z, gameCamera, uiCamera, vec_start, curveFlag);
    if (!enabled()) return;
    const bool isNumber = !std::holds_alternative<std::string>(obj);
    float val = 0;
    if (const float* f = std::get_if<float>(&obj)) val = *f;
    if (const int* i = std::get_if<int>(&obj)) val = float(*i);
    Entry* e = Create(usage);
    e->delay = delay;
    e->val = val;
    e->curveFlag = curveFlag;
    const HeadWordsCurve* curve = GetRandomCurve(curveFlag);
    if (!curve) {
        // The entry was already listed as shown by Create, so it has to go back to the pool or it
        // would linger without a curve.
        Delete(e);
        return;
    }
    e->Curve = curve;
    e->stay = curve->TotalTime;
    e->interval = curve->interval;
    if (e->label) {
        e->label->SetSpacingX(e->interval);
        if (isNumber) {
            // The sign is chosen from the unrounded value: 12.6 shows "+13", 0 shows "+0", -7.5
            // shows "-8" and -0.4 shows a plain "0".
            const long rounded = std::lround(val);
            e->label->SetText(val >= 0 ? "+" + std::to_string(rounded) : std::to_string(rounded));
        } else {
            e->label->SetText(std::get<std::string>(obj));
        }
    }
    e->dir_x = dir_x;
    e->dir_y = dir_y;
    e->dir_z = dir_z;
    e->gameCamera = gameCamera;
    e->uiCamera = uiCamera;
    e->startPos = vec_start;
}

// Words still waiting out their delay count too. The lists are checked one by one because Delete
// leaves emptied lists in the map.
bool HUDText::isVisible() const {
    CORV_HOTFIX_HOOK(bool, "__HUDText__isVisible_Boolean__Delegate", this);
    for (const auto& [usage, list] : allEntryLis)
        if (!list.empty()) return true;
    return false;
}

// Null means the kind was never shown; after its words have ended the result is an empty list
// instead.
const std::vector<HUDText::Entry*>* HUDText::OnScreen(eHeadWordsUsage usage) const {
    CORV_HOTFIX_HOOK(const std::vector<HUDText::Entry*>*, "__HUDText__OnScreen_Object_List__Delegate", this, usage);
    auto it = allEntryLis.find(usage);
    return it == allEntryLis.end() ? nullptr : &it->second;
}

void HUDText::Update() {
    CORV_HOTFIX_HOOK(void, "__HUDText__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    for (auto& [usage, list] : allEntryLis) {
        // Walks backwards because Delete erases the current entry; the elements that shift down
        // have been handled already.
        for (size_t n = list.size(); n-- > 0;) {
            Entry* e = list[n];
            const float t = now - e->movementStart();
            // Maps age to curve time: 0.5 s into a 2 s word with totalEnd 1 gives 0.25. During the
            // delay t and w are negative. A stay of zero or less jumps to the end of the curves
            // and avoids the division.
            const float w = e->stay > 0 ? totalEnd * t / e->stay : totalEnd;
            if (e->Curve && e->label) {
                const HeadWordsCurve& c = *e->Curve;
                e->label->SetAlpha(c.alphaCurve.Evaluate(w));
                e->offset_x = c.offsetCurve_x.Evaluate(w);
                e->offset_y = c.offsetCurve_y.Evaluate(w);
                e->offset_z = c.offsetCurve_z.Evaluate(w);
                const engine::Vector3 world =
                    e->startPos + e->dir_x * e->offset_x + e->dir_y * e->offset_y + e->dir_z * e->offset_z;
                if (e->gameCamera) {
                    const engine::Vector3 vp = e->gameCamera->WorldToViewportPoint(world);
                    engine::Ref<engine::Transform> lt = e->label->gameObject()->transform();
                    if (e->uiCamera) {
                        const engine::Vector3 ui = e->uiCamera->ViewportToWorldPoint(vp);
                        lt->SetPosition(engine::Vector3(ui.x, ui.y, 0));
                    }
                    // The floor keeps the scale above zero even where the curve reaches or
                    // undershoots it.
                    const float s = std::max(c.scaleCurve.Evaluate(w), 0.001f);
                    lt->SetLocalScale(engine::Vector3(s, s, s));
                }
            }
            // Expiry comes after the positioning above, so the parked position set by Delete is
            // the one that remains.
            if (t > e->stay) {
                Delete(e);
            } else if (e->label) {
                engine::Ref<engine::GameObject> go = e->label->gameObject();
                if (!go->activeSelf()) SetHeadGoAcctive(go, true);
                if (!e->label->enabled()) e->label->SetEnabled(true);
            }
        }
    }
}

void HUDText::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__HUDText__OnDisable_Void__Delegate", this);
    // Returns the running words to the pool, again from the back. Add refuses new ones while the
    // component is disabled.
    for (auto& [usage, list] : allEntryLis)
        for (size_t n = list.size(); n-- > 0;) Delete(list[n]);
}

void HUDText::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__HUDText__OnDestroy_Void__Delegate", this);
    // Drops only the raw pointers; the entries themselves go with owned_ when the component is
    // destructed.
    allEntryLis.clear();
    allUnusedEntryLis.clear();
}
