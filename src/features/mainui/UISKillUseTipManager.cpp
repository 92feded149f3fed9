/*
 * Keeps a pool of tip cards that scripts add, look up and remove by state name. AddSkillUseTip
 * takes the first free slot or clones the template, sets the end of the slide from the number of
 * cards in use, and lets the card's Initial fill and show itself. A click runs the caller's action
 * and then Release, which reports back through ondisable so that the slot becomes free;
 * RemoveSkillUseTip reaches the same Release by name. Slots are reused and not erased, which keeps
 * the index held by each card's callback valid.
 */
#include "features/mainui/UISKillUseTipManager.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "ui/GUIManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {
// The scripts alone drive the cards: they name the manager by its object. A card's object does not
// cross back to a script, so the add door returns nothing; a manager that is not there is logged and
// reads as holding no card.
void ScriptAddSkillUseTip(engine::Ref<engine::GameObject> go, std::string spriteName, std::string statename,
                          std::function<void()> onclick) {
    if (UISKillUseTipManager* m = ILH::DoorTarget<UISKillUseTipManager>(go))
        m->AddSkillUseTip(spriteName, statename, std::move(onclick));
}
bool ScriptHasSkill(engine::Ref<engine::GameObject> go, std::string name) {
    const UISKillUseTipManager* m = ILH::DoorTarget<UISKillUseTipManager>(go);
    return m && m->HasSkill(name);
}
}  // namespace

// The doors are registered as static methods that take the manager's object as first argument,
// because that object is how a script names the instance.
CORV_TYPE(UISKillUseTipManager, engine::Behaviour, engine::Field("tipTemplate", &UISKillUseTipManager::tipTemplate),
          engine::StaticMethod("AddSkillUseTip", &ScriptAddSkillUseTip),
          engine::StaticMethod("RemoveSkillUseTip",
                               &ILH::OnObject<UISKillUseTipManager, &UISKillUseTipManager::RemoveSkillUseTip, std::string>),
          engine::StaticMethod("HasSkill", &ScriptHasSkill));
CORV_TYPE(UISkillUseSingleTip, engine::Behaviour, engine::Field("tweenpos", &UISkillUseSingleTip::tweenpos),
          engine::Field("sprite", &UISkillUseSingleTip::sprite), engine::Field("label", &UISkillUseSingleTip::label),
          engine::Field("listener", &UISkillUseSingleTip::listener));

// ---------------------------------------------------------------- one card

void UISkillUseSingleTip::ResetPlace() {
    CORV_HOTFIX_HOOK(void, "__UISkillUseSingleTip__ResetPlace_Void__Delegate", this);
    if (!tweenpos) return;
    // Puts the card itself at the start of the slide as well as rewinding the tween, so it does
    // not appear at its old end place. A card without a tween stays where it is.
    transform()->SetLocalPosition(tweenpos->from);
    tweenpos->ResetToBeginning();
}

void UISkillUseSingleTip::Initial(const std::string& spritename, const std::string& labeltxt,
                                  std::function<void()> onclick) {
    CORV_HOTFIX_HOOK(void, "__UISkillUseSingleTip__Initial_String_String_Action_Void__Delegate", this, spritename,
                     labeltxt, onclick);
    ResetPlace();
    // All three parts are needed together: a card lacking one gets no icon, text or click action,
    // yet is still shown and slid in.
    if (sprite && label && listener) {
        if (GUIManager* gui = GUIManager::Instance()) gui->LoadIconTexture(spritename, sprite, true, "AllIcon_Atlas2");
        label->SetText(labeltxt);
        // Without an action the old handler is cleared, so a reused card cannot run the action of
        // its previous use.
        if (onclick)
            listener->onClick = [this, onclick = std::move(onclick)](engine::Ref<engine::GameObject>) {
                // The action runs while the slot is still taken, so a tip added from inside it
                // gets another card.
                onclick();
                Release();
            };
        else
            listener->onClick = {};
    }
    gameObject()->SetActive(true);
    if (tweenpos) tweenpos->PlayForward();
}

void UISkillUseSingleTip::Release() {
    CORV_HOTFIX_HOOK(void, "__UISkillUseSingleTip__Release_Void__Delegate", this);
    if (listener) listener->onClick = {};
    // Wrap sets this callback to mark the slot free; a card that was not wrapped has none.
    if (ondisable) ondisable();
    ResetPlace();
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- the pool

SkillTip& UISKillUseTipManager::Wrap(engine::Ref<engine::GameObject> card) {
    CORV_HOTFIX_HOOK(SkillTip&, "__UISKillUseTipManager__Wrap_GameObject_Object__Delegate", this, card);
    SkillTip tip;
    tip.tipgo = card;
    tip.singletip = card->GetComponent<UISkillUseSingleTip>();
    skilltips.push_back(tip);
    // The callback keeps an index and not a pointer, because push_back may move the elements when
    // the list grows.
    const size_t index = skilltips.size() - 1;
    // The card marks its own slot free when it is released (the list only grows).
    if (tip.singletip) tip.singletip->ondisable = [this, index] { skilltips[index].isFree = true; };
    // This reference holds only until the next Wrap, which may move the list.
    return skilltips.back();
}

void UISKillUseTipManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__UISKillUseTipManager__Awake_Void__Delegate", this);
    if (!tipTemplate)
        if (engine::Ref<engine::Transform> t = transform()->Find("tip")) tipTemplate = t->gameObject();
    // The template itself becomes the first card, so clones are made only when it and the other
    // cards are taken. The empty check keeps it from being wrapped twice.
    if (tipTemplate && skilltips.empty()) Wrap(tipTemplate);
}

engine::Ref<engine::GameObject> UISKillUseTipManager::AddSkillUseTip(const std::string& spriteName,
                                                                     const std::string& statename,
                                                                     std::function<void()> onclick) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>,
                     "__UISKillUseTipManager__AddSkillUseTip_String_String_Action_GameObject__Delegate", this,
                     spriteName, statename, onclick);
    // Counted before this tip takes its slot, so the number is also its place in the row: the
    // first card slides to 0 and a third one to 2 * kCardSpacing.
    int used = 0;
    for (const SkillTip& t : skilltips) used += t.isFree ? 0 : 1;
    SkillTip* tip = nullptr;
    for (SkillTip& t : skilltips)
        if (t.isFree) {
            tip = &t;
            break;
        }
    if (!tip) {
        // With no free card and nothing to clone, the caller gets an empty reference and nothing
        // is shown.
        if (!tipTemplate) return {};
        engine::Ref<engine::GameObject> card = engine::Instantiate(tipTemplate, engine::Ref<engine::Transform>(transform()));
        if (!card) return {};
        // Gives the clone a known scale and place, whatever state the template was in when it was
        // copied.
        card->transform()->SetLocalScale({1, 1, 1});
        card->transform()->SetLocalPosition({0, 0, 0});
        tip = &Wrap(card);
    }
    tip->isFree = false;
    tip->statename = statename;
    if (UISkillUseSingleTip* s = tip->singletip.get()) {
        // Has to be set before Initial, which starts the slide.
        if (s->tweenpos) s->tweenpos->to.x = float(used) * kCardSpacing;
        s->Initial(spriteName, statename, std::move(onclick));
    }
    return tip->tipgo;
}

void UISKillUseTipManager::RemoveSkillUseTip(const std::string& statename) {
    CORV_HOTFIX_HOOK(void, "__UISKillUseTipManager__RemoveSkillUseTip_String_Void__Delegate", this, statename);
    // Runs through the whole list without stopping, so if several cards carry the same name they
    // are all released.
    for (SkillTip& t : skilltips) {
        if (t.statename != statename) continue;
        // Release also frees the slot through ondisable, but a slot without a card component
        // depends on this line. Clearing the name makes HasSkill stop finding it.
        t.isFree = true;
        t.statename.clear();
        if (t.singletip) t.singletip->Release();
    }
}

bool UISKillUseTipManager::HasSkill(const std::string& name) const {
    CORV_HOTFIX_HOOK(bool, "__UISKillUseTipManager__HasSkill_String_Boolean__Delegate", this, name);
    for (const SkillTip& t : skilltips)
        if (t.statename == name) return true;
    return false;
}

// Does not call ondisable: the slot is freed by Release, so merely switching the card's object off
// leaves it taken.
void UISkillUseSingleTip::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__UISkillUseSingleTip__OnDisable_Void__Delegate", this);
}

void UISKillUseTipManager::OnDestroy() {
    // The game spells this teardown "OnDistroy"; scripts patch it under that name.
    CORV_HOTFIX_HOOK(void, "__UISKillUseTipManager__OnDistroy_Void__Delegate", this);
}
