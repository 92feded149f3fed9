/*
 * Drives the health and hd bars over one object and a rising stack of short messages. UpdateHp
 * turns numbers into bar fills and, when health drops, starts a trailing bar that StepShadow
 * drains. AddPopMsg queues text in cacheBuff; StepMessages, run by Update, moves it onto free
 * labels with ShowMsg, and PopMsg and EndLeave take it off again, while curShowBuff records the
 * labels in use. SetInfo has to come before SetHpSprite and UpdateHp, since both choose by the
 * stored types. Bars are hidden by moving them out of view, not by deactivating them here.
 */
#include "world/effects/headwords/HeadTextDisplay.h"

#include <algorithm>

#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/WorldObjectTypes.h"

namespace {
// Only a script sets the hp callback; it names the display by its object.
void SetOnUpdateHp(engine::Ref<engine::GameObject> go, std::function<void(HeadTextDisplay&)> callback) {
    if (HeadTextDisplay* h = ILH::DoorTarget<HeadTextDisplay>(go)) h->onUpdateHp = std::move(callback);
}
}  // namespace

CORV_TYPE(HeadTextDisplay, engine::Behaviour, engine::Field("hpSprite", &HeadTextDisplay::hpSprite),
          engine::Field("hpBgSprite", &HeadTextDisplay::hpBgSprite),
          engine::Field("hp2Sprite", &HeadTextDisplay::hp2Sprite),
          engine::Field("hdSprite", &HeadTextDisplay::hdSprite), engine::Field("hdSlider", &HeadTextDisplay::hdSlider),
          engine::Field("HpPlusLab", &HeadTextDisplay::HpPlusLab), engine::Field("BuffLabs", &HeadTextDisplay::BuffLabs),
          engine::Field("showShadowSpeed", &HeadTextDisplay::showShadowSpeed),
          engine::StaticMethod("onUpdateHp", &SetOnUpdateHp));

namespace {

// A missing sprite counts as not shown, so HpEnable and HDEnable are false for a display without
// that bar.
bool Shown(const engine::Ref<UISprite>& s) {
    return s && !UtilityTools::isMoveOutOrInActive(s->gameObject());
}

void Show(const engine::Ref<UISprite>& s, bool on) {
    if (s) UtilityTools::MoveOutOrBack(s->gameObject(), on);
}

}  // namespace

HeadTextDisplay::HeadTextDisplay() {
    // Room for ten entries avoids early regrowth; it is not a limit on either list.
    cacheBuff.reserve(10);
    curShowBuff.reserve(10);
}

HeadTextDisplay::~HeadTextDisplay() = default;

void HeadTextDisplay::SetInfo(eObjectType obtype, eMonsterType montype) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__SetInfo_Object_Object_Void__Delegate", this, obtype, montype);
    ObType = obtype;
    MonsterType = montype;
}

void HeadTextDisplay::HideBarSprites() {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__HideBarSprites_Void__Delegate", this);
    Show(hpSprite, false);
    Show(hpBgSprite, false);
    Show(hdSprite, false);
    Show(hp2Sprite, false);
}

void HeadTextDisplay::ShowHideSprite(bool flag) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__ShowHideSprite_Boolean_Void__Delegate", this, flag);
    // The fill goes back to full when hiding as well as when showing, so the real ratio returns
    // only with the next UpdateHp. Unlike SetHpEnable, this method checks neither the monster type
    // nor the target.
    if (hpSprite) hpSprite->SetFillAmount(1);
    Show(hpSprite, flag);
    Show(hpBgSprite, flag);
    Show(hdSprite, flag);
    Show(hp2Sprite, flag);
}

bool HeadTextDisplay::HpEnable() const {
    CORV_HOTFIX_HOOK(bool, "__HeadTextDisplay__HpEnable_Boolean__Delegate", this);
    return Shown(hpSprite);
}

void HeadTextDisplay::SetHpEnable(bool v) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__SetHpEnable_Boolean_Void__Delegate", this, v);
    // Cream and Boss monsters refuse only the request to show; a request to hide still goes
    // through.
    if (v && (MonsterType == eMonsterType::Cream || MonsterType == eMonsterType::Boss)) return;
    Show(hpSprite, v);
    Show(hpBgSprite, v);
    Show(hp2Sprite, v);
    // A display not yet attached to a fighter keeps its bars out of sight.
    if (!target) {
        Show(hpSprite, false);
        Show(hpBgSprite, false);
        Show(hp2Sprite, false);
    }
}

bool HeadTextDisplay::HDEnable() const {
    CORV_HOTFIX_HOOK(bool, "__HeadTextDisplay__HDEnable_Boolean__Delegate", this);
    return Shown(hdSprite);
}

void HeadTextDisplay::SetHDEnable(bool v) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__SetHDEnable_Boolean_Void__Delegate", this, v);
    // For other object types the call does nothing in either direction, so UpdateHp can ask for
    // the hd bar without checking the type itself.
    if (ObType != eObjectType::MajorCharacter && ObType != eObjectType::RemoteCharacter) return;
    Show(hdSprite, v);
}

void HeadTextDisplay::UpdateHp(int hp, int maxhp, int hd, int arg3 /*maxhd*/, int arg4 /*hpoffset*/) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__UpdateHp_Int32_Int32_Int32_Int32_Int32_Void__Delegate", this, hp, maxhp,
                     hd, arg3, arg4);
    // A maximum of 0 or less has no ratio: the bar shows empty instead of a NaN fill.
    float r = 0;
    // Health 30 of 120 gives 0.25. Values above the maximum clamp to 1 and negative ones to 0.
    if (hp == maxhp && maxhp > 0) r = 1;
    else if (maxhp > 0) r = std::clamp(float(hp) / float(maxhp), 0.0f, 1.0f);
    if (hpSprite) {
        // The previous fill is read before it is overwritten, because both the drop test and the
        // trailing bar need it.
        const float old = hpSprite->fillAmount();
        if (old - r > 0.0001f) {
            // Length and speed are both 1 - r, so the trail lasts one second whatever the drop: a
            // new fill of 0.25 leaves 0.75 to run off at 0.75 per second.
            showShadowLength = showShadowSpeed = 1 - r;
            isShowShadow = true;
        }
        // The trailing bar starts from the old fill, which makes the lost part visible behind the
        // new one. At full health it is left alone.
        if (hp != maxhp && hp2Sprite) hp2Sprite->SetFillAmount(old);
        hpSprite->SetFillAmount(r);
    }
    // The player's own character and a partner have their bar brought back on each update, as does
    // a Dartcar, while Cream and Boss have it hidden. Other types keep the visibility they have.
    const bool own = ObType == eObjectType::MajorCharacter || ObType == eObjectType::Partner;
    if (own) {
        if (!HpEnable()) SetHpEnable(true);
    } else if (MonsterType == eMonsterType::Cream || MonsterType == eMonsterType::Boss) {
        if (HpEnable()) SetHpEnable(false);
    } else if (MonsterType == eMonsterType::Dartcar) {
        if (!HpEnable()) SetHpEnable(true);
    }
    // Comes after the choice by type so that health below 1 hides the bar even for the types that
    // were just shown.
    if (hp < 1) SetHpEnable(false);
    // The callback sees the new health fill and visibility, but runs before the hd part below,
    // which may still shrink that fill.
    if (onUpdateHp) onUpdateHp(*this);
    // The hd amount is measured against maximum health and stacked on the health fill; arg3 takes
    // no part. With a maximum of 100, health 50 and hd 30 put the slider at 0.8 and leave the
    // health fill at 0.5.
    if (hd >= 1 && maxhp > 0) {
        const float fill = hpSprite ? hpSprite->fillAmount() : r;
        const float d = float(hd) / float(maxhp) + fill;
        if (d > 1) {
            if (hdSlider) hdSlider->SetValue(1);
            // When the two do not fit, health gives way: health 90 and hd 30 of 100 would reach
            // 1.2, so the slider is full and the health fill drops to 0.7. An hd amount above the
            // maximum would go negative and is held at 0.
            if (hpSprite) hpSprite->SetFillAmount(std::max(0.0f, 1 - float(hd) / float(maxhp)));
        } else if (hdSlider) {
            hdSlider->SetValue(d);
        }
        if (!HDEnable()) SetHDEnable(true);
    } else if (HDEnable()) {
        SetHDEnable(false);
    }
}

void HeadTextDisplay::UpdateHpPlusLab(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__UpdateHpPlusLab_String_Void__Delegate", this, text);
    if (HpPlusLab) HpPlusLab->SetText(text);
}

void HeadTextDisplay::ChangePkStateHpSprite(int allianceType) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__ChangePkStateHpSprite_Int32_Void__Delegate", this, allianceType);
    if (!hpSprite) return;
    // Only EnemyCharacter selects the red bar; any other value gets the green one.
    hpSprite->SetSpriteName(allianceType == int(AllianceType::EnemyCharacter) ? "红色小血条" : "绿色小血条");
}

void HeadTextDisplay::SetHpSprite(int camp, int arg1 /*playercarr*/) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__SetHpSprite_Int32_Int32_Void__Delegate", this, camp, arg1);
    // The common sizes and background are set first and the switch below overrides them, so a
    // reused display does not keep the look of its previous type. A Monster keeps this background
    // because its case sets none.
    if (hp2Sprite) hp2Sprite->SetDimensions(78, 10);
    if (hpSprite) hpSprite->SetDimensions(78, 10);
    if (hpBgSprite) {
        hpBgSprite->SetDimensions(80, 12);
        hpBgSprite->SetSpriteName("小怪血槽");
    }
    auto bar = [this](const char* name) {
        if (hpSprite) hpSprite->SetSpriteName(name);
    };
    auto bg = [this](const char* name) {
        if (hpBgSprite) hpBgSprite->SetSpriteName(name);
    };
    bool small = false;
    switch (ObType) {
        case eObjectType::MajorCharacter: bar("绿色小血条"); bg("小血槽"); break;
        case eObjectType::RemoteCharacter: {
            const RoleInfo* role = PlayerManager::characterInfo;
            // Green needs a loaded role with the same camp; without role data a remote character
            // gets the red bar.
            bar(role && uint32_t(camp) == role->camp ? "绿色小血条" : "红色小血条");
            bg("小血槽");
            break;
        }
        case eObjectType::Monster: bar("小怪红色血条"); small = true; break;
        case eObjectType::Partner: bar("BOSS黄色血条"); bg("BOSS血槽"); small = true; break;
        default:
            // Reached only when the object type is none of those above, so an object typed Monster
            // keeps the small red bar even if its monster type is Boss.
            if (MonsterType == eMonsterType::Cream || MonsterType == eMonsterType::Boss) {
                bar("BOSS黄色血条");
                bg("BOSS血槽");
            }
            break;
    }
    if (small) {
        if (hpSprite) hpSprite->SetDimensions(60, 8);
        if (hpBgSprite) hpBgSprite->SetDimensions(60, 10);
        if (hp2Sprite) hp2Sprite->SetDimensions(60, 8);
    }
}

void HeadTextDisplay::AddPopMsg(const std::string& msg) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__AddPopMsg_String_Void__Delegate", this, msg);
    cacheBuff.push_back(msg);
}

void HeadTextDisplay::ShowMsg(int index, bool arg1 /*isExp*/) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__ShowMsg_Int32_Boolean_Void__Delegate", this, index, arg1);
    // Checked before anything is taken from the queue, so a bad index or an empty label slot does
    // not cost a message.
    if (cacheBuff.empty() || index < 0 || size_t(index) >= BuffLabs.size() || !BuffLabs[size_t(index)]) return;
    // Copied, because the erase below destroys the queue's own string.
    const std::string msg = cacheBuff.front();
    const size_t cut = msg.find('_');
    cacheBuff.erase(cacheBuff.begin());
    // A message without its two parts is dropped.
    if (cut == std::string::npos) return;
    engine::Ref<UILabel> lab = BuffLabs[size_t(index)];
    lab->SetAlpha(1);
    // A new line starts one moveUnit below the origin for each label slot: with 3 slots it starts
    // at -3 units and rises one unit with each later message.
    lab->gameObject()->transform()->SetLocalPosition(engine::Vector3(0, -float(BuffLabs.size()) * moveUnit, 0));
    lab->SetText(msg.substr(0, cut));
    std::string rest = msg.substr(cut + 1);
    // Only the text up to a second underscore is kept: "a_b_c" puts "a" on the label and "b" on
    // its "pro" child.
    rest = rest.substr(0, rest.find('_'));
    if (engine::Ref<engine::Transform> pro = lab->gameObject()->transform()->Find("pro"))
        if (engine::Ref<UILabel> p = pro->gameObject()->GetComponent<UILabel>()) p->SetText(rest);
    // Runs before the new record is added, so the lines already showing move up and the new one
    // stays at its start.
    for (const MessageLeftTime& m : curShowBuff) {
        engine::Ref<engine::Transform> t = BuffLabs[size_t(m.Index)]->gameObject()->transform();
        const engine::Vector3 p = t->localPosition();
        t->SetLocalPosition(engine::Vector3(0, p.y + moveUnit, 0));
    }
    // State 0 means the line is waiting out its time; PopMsg changes it to 1 once it is leaving.
    curShowBuff.push_back({index, showDuration, 0});
    // Activation is what marks the slot as taken, since StepMessages looks for an inactive label.
    lab->gameObject()->SetActive(true);
}

void HeadTextDisplay::PopMsg(int index, bool arg1 /*isExp*/) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__PopMsg_Int32_Boolean_Void__Delegate", this, index, arg1);
    if (index < 0 || size_t(index) >= BuffLabs.size() || !BuffLabs[size_t(index)]) return;
    auto it = std::find_if(curShowBuff.begin(), curShowBuff.end(),
                           [index](const MessageLeftTime& m) { return m.Index == index; });
    // A line already leaving is not restarted. StepMessages relies on this, as it may ask for the
    // same line on successive frames while the labels are full.
    if (it == curShowBuff.end() || it->State == 1) return;
    it->State = 1;
    engine::Ref<engine::GameObject> go = BuffLabs[size_t(index)]->gameObject();
    const engine::Vector3 p = go->transform()->localPosition();
    engine::Ref<TweenPosition> tp = go->GetOrAddComponent<TweenPosition>();
    engine::Ref<TweenAlpha> ta = go->GetOrAddComponent<TweenAlpha>();
    tp->from = p;
    tp->to = engine::Vector3(0, p.y + moveUnit, 0);
    tp->duration = animDuration;
    ta->from = 1.0f;
    ta->to = 0.01f;
    ta->duration = animDuration;
    tp->SetEnabled(true);
    ta->SetEnabled(true);
    // The tween components stay on the label and are reused, so without this the callbacks of
    // earlier messages would pile up and run again.
    tp->onFinished.clear();
    // The callback tests this reference before use, so a tween that finishes after the display is
    // gone does nothing.
    engine::Ref<HeadTextDisplay> self(this);
    tp->AddOnFinished(EventDelegate([self, index] {
        if (self) self->EndLeave(index);
    }));
    tp->ResetToBeginning();
    ta->ResetToBeginning();
    tp->PlayForward();
    ta->PlayForward();
}

void HeadTextDisplay::EndLeave(int index) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__EndLeave_Int32_Void__Delegate", this, index);
    if (index >= 0 && size_t(index) < BuffLabs.size() && BuffLabs[size_t(index)]) {
        engine::Ref<engine::GameObject> go = BuffLabs[size_t(index)]->gameObject();
        // Rewinding returns the label to its starting position and full alpha, and disabling stops
        // the tweens from moving it when the slot is used again.
        for (engine::Ref<UITweener> t : {engine::Ref<UITweener>(go->GetComponent<TweenPosition>()),
                                         engine::Ref<UITweener>(go->GetComponent<TweenAlpha>())}) {
            if (!t) continue;
            t->ResetToBeginning();
            t->SetEnabled(false);
        }
        go->SetActive(false);
    }
    // The record goes even if the label check above failed, so a missing label cannot keep a slot
    // counted as busy.
    std::erase_if(curShowBuff, [index](const MessageLeftTime& m) { return m.Index == index; });
}

void HeadTextDisplay::StepShadow(float dt) {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__StepShadow_Single_Void__Delegate", this, dt);
    if (!isShowShadow) return;
    showShadowLength -= showShadowSpeed * dt;
    // Trail and remaining length shrink by the same step: at speed 0.75 a frame of 0.1 seconds
    // takes 0.075 off both.
    if (hp2Sprite) hp2Sprite->SetFillAmount(hp2Sprite->fillAmount() - showShadowSpeed * dt);
    if (showShadowLength <= 0) {
        showShadowLength = 0;
        // Snaps to the current health fill, so rounding and uneven frames leave no strip behind
        // the bar.
        if (hp2Sprite && hpSprite) hp2Sprite->SetFillAmount(hpSprite->fillAmount());
        isShowShadow = false;
    }
}

void HeadTextDisplay::StepMessages() {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__StepMessages_Void__Delegate", this);
    if (!cacheBuff.empty()) {
        // At most one message is started per call. With all slots in use, the oldest line is sent
        // off early and the queue waits until EndLeave frees its label.
        if (curShowBuff.size() < BuffLabs.size()) {
            for (size_t i = 0; i < BuffLabs.size(); ++i)
                if (BuffLabs[i] && !BuffLabs[i]->gameObject()->activeSelf()) {
                    ShowMsg(int(i), false);
                    break;
                }
        } else if (!curShowBuff.empty()) {
            PopMsg(curShowBuff.front().Index, false);
        }
    }
    // Unscaled time keeps messages expiring while game time is slowed or stopped; the trailing bar
    // uses scaled time and halts with the game.
    const float udt = engine::Time().unscaledDeltaTime();
    // By index: a leave that ends at once takes its record out of the list.
    for (size_t i = 0; i < curShowBuff.size(); ++i) {
        MessageLeftTime& m = curShowBuff[i];
        if (m.State != 0) continue;
        if (m.LeftTime > 0) m.LeftTime -= udt;
        else PopMsg(m.Index, false);
    }
}

void HeadTextDisplay::Update() {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__Update_Void__Delegate", this);
    StepShadow(engine::Time().deltaTime());
    StepMessages();
}

void HeadTextDisplay::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__OnDisable_Void__Delegate", this);
    // Only the bars are put away; queued and showing messages keep their state and go on once
    // Update runs again.
    HideBarSprites();
}

void HeadTextDisplay::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__HeadTextDisplay__OnDestroy_Void__Delegate", this);
    // Drops the callback together with whatever it captured.
    onUpdateHp = {};
}
