/*
 * Turns presses, drags and releases on the skill buttons into skill-use events, and draws skills,
 * locks, cooldowns and layouts back onto them. Awake builds one container per slot, Start wires
 * the buttons and shows the normal layout, and the first Update fills the slots from the equipped
 * skills. A press opens the aiming shapes, moves update targetPoses, and the release sends it with
 * the skill id. Timed covers run as coroutines on a shared runner and hold raw container pointers,
 * so their handles are kept and stopped in OnDestroy.
 */
#include "world/combat/pad/PlayerSkillUseController.h"

#include <algorithm>
#include <cmath>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "core/data/GameConst.h"
#include "core/data/GameDataManager.h"
#include "session/GameServices.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "ui/MainGuiEvents.h"
#include "world/combat/pad/MainScreenLinks.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UIWidget.h"
#include "world/ai/AImgr.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/WarningsManager.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/player/PlayController.h"
#include "world/player/SkillUIButton.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/skillsInfo.h"

#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_zd_skill.h"
#include "config/tables/T_base_fz_skill.h"

CORV_TYPE(PlayerSkillUseController, engine::Behaviour,
          engine::Field("switchTargetBtn", &PlayerSkillUseController::switchTargetBtn),
          engine::Field("switchSkillPad", &PlayerSkillUseController::switchSkillPad),
          engine::Field("ShapeChangeBtn", &PlayerSkillUseController::ShapeChangeBtn),
          engine::Field("CoolDownMaskPanelParent", &PlayerSkillUseController::CoolDownMaskPanelParent),
          engine::Field("angrySlider", &PlayerSkillUseController::angrySlider),
          engine::Field("angryBg1", &PlayerSkillUseController::angryBg1),
          engine::Field("angryBg2Face", &PlayerSkillUseController::angryBg2Face),
          engine::Field("angryDes", &PlayerSkillUseController::angryDes),
          engine::Field("AngerCD", &PlayerSkillUseController::AngerCD),
          engine::Field("transformEffect", &PlayerSkillUseController::transformEffect),
          engine::Field("shapeSelectSprite", &PlayerSkillUseController::shapeSelectSprite),
          engine::Method("OnClickSwitchEnemy", &PlayerSkillUseController::OnClickSwitchEnemy));

namespace {

using E = eGameEventTypes;
template <class... A>
using CB = GameCallBack<A...>;

constexpr auto kSetPartnerSkillCD = MainGuiEvents::SetPartnerSkillCD;

// A missing node gives an empty reference, so a template without some widget leaves that field
// null and the code that draws on it tests for that.
template <class T>
engine::Ref<T> Comp(const engine::Ref<engine::Transform>& t) {
    return t ? t->gameObject()->GetComponent<T>() : engine::Ref<T>();
}
engine::Ref<engine::GameObject> Go(const engine::Ref<engine::Transform>& t) {
    return t ? engine::Ref<engine::GameObject>(t->gameObject()) : engine::Ref<engine::GameObject>();
}

RoleInfo* Role() { return PlayerManager::characterInfo; }
// Level 0 stands for role data that has not arrived, so LockSkill then shows the learn level of a
// slot that has one above 0.
int PlayerLevel() { return Role() ? int(Role()->level) : 0; }
// Two clocks: game time paces the held normal attack, real time runs the cooldown displays.
float GameNow() { return engine::Time().time(); }
float RealNow() { return engine::Time().realtimeSinceStartup(); }

PlayerSkillsData* SkillsData() { return GameDataManager::skillsData.get(); }

// true brings the object into view and false takes it out. The object is not deactivated here, and
// an empty reference is ignored.
void MoveOutOrBack(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) UtilityTools::MoveOutOrBack(go, show);
}
template <class W>
void MoveOutOrBackW(const engine::Ref<W>& w, bool show) {
    if (w) UtilityTools::MoveOutOrBack(engine::Ref<UIWidget>(w), show);
}
// A missing widget counts as not moved out.
template <class W>
bool MovedOut(const engine::Ref<W>& w) {
    return w && w->IsMoveOut;
}

}  // namespace

PlayerSkillUseController::PlayerSkillUseController() = default;
// Cleared only if it still names this pad, so a newer pad that has registered itself stays
// current.
PlayerSkillUseController::~PlayerSkillUseController() {
    if (s_current == this) s_current = nullptr;
}

// ---------------------------------------------------------------- creation

void PlayerSkillUseController::FindTemplateRefs() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__FindTemplateRefs_Void__Delegate", this);
    // The pad's nodes sit beside it under the skill area; a template that leaves a field out
    // still gets it by name.
    engine::Ref<engine::Transform> area = transform()->parent();
    // Without a parent there is no skill area to search, and fields the template left empty stay
    // empty.
    if (!area) return;
    auto find = [&](const char* path) { return area->Find(path); };
    if (!switchTargetBtn) switchTargetBtn = Go(find("btn_switchTarget"));
    if (!switchSkillPad) switchSkillPad = Go(find("btn_switchPad"));
    if (!ShapeChangeBtn) ShapeChangeBtn = Go(find("ShapeChangeBtn"));
    if (!CoolDownMaskPanelParent) CoolDownMaskPanelParent = Go(find("CoolDown"));
    if (!angrySlider) angrySlider = Comp<UISprite>(find("ShapeChangeBtn/AngrySlider"));
    if (!angryBg1) angryBg1 = Comp<UISprite>(find("ShapeChangeBtn/angryBg1"));
    if (!angryBg2Face) angryBg2Face = Comp<UISprite>(find("ShapeChangeBtn/angryBg2Face"));
    if (!angryDes) angryDes = Comp<UILabel>(find("ShapeChangeBtn/angryDes"));
    if (!AngerCD) AngerCD = Comp<UISprite>(find("ShapeChangeBtn/AngerCD"));
    if (!transformEffect) transformEffect = Go(find("ShapeChangeBtn/transformEffect"));
    if (!shapeSelectSprite) shapeSelectSprite = Go(find("ShapeChangeBtn/shapeSelectSprite"));
}

// Builds the record of one slot. Nodes that are not found leave null fields. The returned pointer
// stays good while the list grows, since the vector moves the unique_ptr and not the container; it
// ends when InitSkillBtns clears the list.
SkillBtnContainer* PlayerSkillUseController::MakeContainer(int i, eSkillBtnType type, bool withCooldown) {
    CORV_HOTFIX_HOOK(SkillBtnContainer*,
                     "__PlayerSkillUseController__MakeContainer_Int32_Object_Boolean_Object__Delegate", this, i, type,
                     withCooldown);
    auto c = std::make_unique<SkillBtnContainer>();
    const std::string root = "skill" + std::to_string(i);
    // A button lies on the pad or in its group the main screen parks while idle.
    const engine::Ref<engine::Transform> me = transform()->FindDeep(root);
    const auto find = [&me](const char* path) { return me ? me->Find(path) : engine::Ref<engine::Transform>(); };
    c->skillGo = Go(me);
    c->skillbtn = Comp<SkillUIButton>(find("btn_skill"));
    c->skillicon = Comp<UISprite>(find("btn_skill/item_icon"));
    c->skillLock = Go(find("btn_skill/item_lock"));
    c->locklable = Comp<UILabel>(find("btn_skill/item_lock/locklable"));
    c->UnLockEffect = Go(find("UnLockEffect"));
    // These widgets sit in a tree of their own, apart from the button, so ShowHideSkBtn has to
    // move them separately. Slot 3 finds its cover at
    // CoolDownMaskPanel/skill3_CoolDown/CoolDownSprite.
    if (withCooldown && CoolDownMaskPanelParent) {
        engine::Ref<engine::Transform> p = CoolDownMaskPanelParent->transform();
        const std::string cd = "CoolDownMaskPanel/" + root + "_CoolDown/";
        c->CoolImage = Comp<UISprite>(p->Find(cd + "CoolDownSprite"));
        c->DelayImage = Comp<UISprite>(p->Find(cd + "DelaySprite"));
        c->skilltoblack = Comp<UISprite>(p->Find(cd + "SkilltoBlack"));
        c->CoolTimeShow = Comp<UILabel>(p->Find(cd + "Lable_CoolDowTime"));
        c->uieffect = Comp<UISpriteAnimation>(p->Find("CoolDownEffPanel/" + root + "_parent/uieffect"));
    }
    // Logged, but the container is still added: leaving it out would shift the later slots, and
    // ShowUnLockEffect uses the slot as a list index.
    if (!c->skillGo) engine::LogError("PlayerSkillUseController: no button object " + root);
    c->skillPos = i;
    c->skillbtnType = type;
    c->btndata = SkillBtnData{};
    // Matches the normal layout the pad starts with, where combo buttons are out of view.
    // OpenCoolImg and similar methods do nothing for a slot with this off.
    c->btndata.IsBtnShow = type != eSkillBtnType::Combo && type != eSkillBtnType::Hide;
    skillBtnContainersList.push_back(std::move(c));
    return skillBtnContainersList.back().get();
}

SkillBtnContainer* PlayerSkillUseController::GetSkillBtnContainer(int index) {
    CORV_HOTFIX_HOOK(SkillBtnContainer*, "__PlayerSkillUseController__GetSkillBtnContainer_Int32_SkillBtnContainer__Delegate",
                     this, index);
    // Slot 0 is the normal attack, without cooldown widgets; 1-8 the skills.
    return MakeContainer(index, index == 0 ? eSkillBtnType::Normal : eSkillBtnType::Skill, index != 0);
}

// Partner slots have their own list and count from 0 again, so slot 0 here is not the normal
// attack. The nodes are looked up from the skill area, the pad's parent.
PartnerSkillBtnContainer* PlayerSkillUseController::GetPartnerSkillBtnContainer(int index) {
    CORV_HOTFIX_HOOK(PartnerSkillBtnContainer*,
                     "__PlayerSkillUseController__GetPartnerSkillBtnContainer_Int32_PartnerSkillBtnContainer__Delegate",
                     this, index);
    auto p = std::make_unique<PartnerSkillBtnContainer>();
    const std::string root = "partnerSkill/partnerSkill" + std::to_string(index);
    if (engine::Ref<engine::Transform> area = transform()->parent()) {
        p->skillGo = Go(area->Find(root));
        p->skillbtn = Comp<SkillUIButton>(area->Find(root + "/btn_skill"));
        p->skillicon = Comp<UISprite>(area->Find(root + "/btn_skill/item_icon"));
    }
    p->skillPos = index;
    p->skillbtnType = eSkillBtnType::PartnerSkill;
    p->btndata.IsBtnShow = true;
    partnerSKillBtnContainersList.push_back(std::move(p));
    return partnerSKillBtnContainersList.back().get();
}

// Adds slots 0 to 12 in order, so that list index and slot number agree. Clearing the lists frees
// the old containers, and with them whatever the auto-fight lists and running cover routines point
// at; Awake calls this before either exists.
void PlayerSkillUseController::InitSkillBtns() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__InitSkillBtns_Void__Delegate", this);
    skillBtnContainersList.clear();
    partnerSKillBtnContainersList.clear();
    for (int i = 0; i <= 8; ++i) GetSkillBtnContainer(i);
    GetPartnerSkillBtnContainer(0);
    for (int i = 9; i <= 11; ++i) MakeContainer(i, eSkillBtnType::Combo, true);
    MakeContainer(12, eSkillBtnType::Hide, false);
    // The handlers find their button by id: the id must be the slot.
    for (auto& c : skillBtnContainersList)
        if (c->skillbtn && c->skillbtn->SkillButtonID != c->skillPos) {
            // With id 5 under skill3, a tap on that button would cast the skill of slot 5.
            engine::LogError("PlayerSkillUseController: button id " + std::to_string(c->skillbtn->SkillButtonID) +
                             " in slot " + std::to_string(c->skillPos) + ", set to the slot");
            c->skillbtn->SkillButtonID = c->skillPos;
        }
}

// Adds or removes the handlers by binding the same methods again, so both directions go through
// one switch. The flag keeps a second call from adding a handler twice, which would cast twice per
// release.
void PlayerSkillUseController::WireButtons(bool on) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__WireButtons_Boolean_Void__Delegate", this, on);
    if (wired_ == on) return;
    wired_ = on;
    using P = PlayerSkillUseController;
    for (auto& c : skillBtnContainersList) {
        SkillUIButton* b = c->skillbtn.get();
        if (!b) continue;
        auto pressed = CB<int>::Bind<&P::OnSkillBtnPressed>(this);
        auto up = CB<int, bool>::Bind<&P::OnSkillBtnUp>(this);
        auto click = CB<int, bool>::Bind<&P::OnSkillButtonClick>(this);
        auto move = CB<engine::Vector2>::Bind<&P::OnButton1Move>(this);
        auto out = CB<int, engine::Ref<engine::GameObject>>::Bind<&P::OnSkillBtnBeDragPass>(this);
        auto over = CB<int, engine::Ref<engine::GameObject>>::Bind<&P::OnSkillDragOver>(this);
        auto set = [&](auto& n, const auto& h) { on ? n.Add(h) : n.Remove(h); };
        switch (c->skillbtnType) {
        // No click handler here: a press starts the repetition in Update, which does the
        // attacking, and the release stops it.
        case eSkillBtnType::Normal:
            set(b->OnBtnPressed, pressed);
            set(b->OnBtnUp, up);
            break;
        // The press opens the aiming, the move steers it, and the release casts.
        case eSkillBtnType::Skill:
        case eSkillBtnType::Hide:
            set(b->OnBtnPressed, pressed);
            set(b->OnBtnUp, click);
            set(b->onMove, move);
            break;
        // The click handler is added before the up handler. OnSkillButtonClick reads the slots of
        // the gesture to form the command, and OnSkillBtnUp then clears them; the other way round
        // the command would be empty.
        case eSkillBtnType::Combo:
            set(b->OnBtnPressed, pressed);
            set(b->OnBtnUp, click);
            set(b->OnBtnUp, up);
            set(b->onMove, move);
            set(b->OnBtnDragOut, out);
            set(b->OnBtnDragOver, over);
            break;
        default: break;
        }
    }
    // The partner button acts on release alone; it has no aiming and no held state.
    for (auto& c : partnerSKillBtnContainersList) {
        if (SkillUIButton* b = c->skillbtn.get()) {
            auto up = CB<int, bool>::Bind<&P::OnPartnerSkillBtnUp>(this);
            on ? b->OnBtnUp.Add(up) : b->OnBtnUp.Remove(up);
        }
    }
}

// Each event pairs with the same handler in both branches, so what Start adds OnDestroy takes
// away; a handler left behind would be called on a destroyed pad. The flag makes repeated calls
// harmless.
void PlayerSkillUseController::RegisterEvents(bool on) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__RegisterEvents_Boolean_Void__Delegate", this, on);
    if (eventsOn_ == on) return;
    eventsOn_ = on;
    using P = PlayerSkillUseController;
    const auto a = CB<bool>::Bind<&P::ShieldComboSkillBtnClick>(this);
    const auto b = CB<bool>::Bind<&P::ChangeBuffSkillPadState>(this);
    const auto c = CB<bool>::Bind<&P::ChangeShapeChangeBtnColliderState>(this);
    const auto d = CB<bool>::Bind<&P::ChangeMakeupSkillPadState>(this);
    if (on) {
        GameEvents::AddGameEvent(E::ShieldComboSkillButton, a);
        GameEvents::AddGameEvent(E::ChangeBuffSkillPadState, b);
        GameEvents::AddGameEvent(E::ChangeShapeShiftBtnState, c);
        GameEvents::AddGameEvent(E::ChangeMakeupSkillPadState, d);
    } else {
        GameEvents::RemoveGameEvent(E::ShieldComboSkillButton, a);
        GameEvents::RemoveGameEvent(E::ChangeBuffSkillPadState, b);
        GameEvents::RemoveGameEvent(E::ChangeShapeShiftBtnState, c);
        GameEvents::RemoveGameEvent(E::ChangeMakeupSkillPadState, d);
    }
}

// The references come first: MakeContainer finds the cooldown widgets through
// CoolDownMaskPanelParent, which may only be set by FindTemplateRefs.
void PlayerSkillUseController::Awake() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__Awake_Void__Delegate", this);
    s_current = this;
    FindTemplateRefs();
    InitSkillBtns();
}

void PlayerSkillUseController::Start() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__Start_Void__Delegate", this);
    CServicesTransformSync();
    RegisterEvents(true);
    // The grey and window covers start hidden; buffs and multi-stage skills bring them in.
    SkilltoBlack(false);
    for (auto& c : skillBtnContainersList)
        if (c->DelayImage) MoveOutOrBackW(c->DelayImage, false);  // every slot, shown in the layout or not
    // Shields the combo buttons from the start. They are not shown yet, so OpenCoolImg moves
    // nothing here; ShowHideSkBtn draws the full cover from IsShieldClick once the combo layout
    // comes up.
    ShieldComboSkillBtnClick(true);
    WireButtons(true);
    // The shape-shift button, the layout switch and the switch-enemy button answer their taps here.
    engine::Ref<PlayerSkillUseController> self(this);
    // The three lambdas hold a reference to the pad and test it, so a tap that arrives after the
    // pad is gone does nothing.
    if (switchTargetBtn)
        UIEventListener::Get(switchTargetBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickSwitchEnemy();
        };
    if (ShapeChangeBtn)
        UIEventListener::Get(ShapeChangeBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickShapeShiftBtn();
        };
    if (switchSkillPad)
        UIEventListener::Get(switchSkillPad)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->ChangeSkillPad();
        };
    // Comes after the handlers are in place; it also sends out the first auto-fight list.
    ShowNormalSkillPad();
    TransformSetUp();
}

void PlayerSkillUseController::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnDestroy_Void__Delegate", this);
    RegisterEvents(false);
    WireButtons(false);
    // Routines on the shared runner do not end with this behaviour. Left running, they would write
    // to containers that are freed with the pad.
    engine::Behaviour& runner = engine::SharedRoutineRunner();
    for (auto& [slot, h] : cdRoutines_) runner.StopCoroutine(h);
    cdRoutines_.clear();
    // The window timers and common covers would outlive the buttons they draw on.
    for (auto& [slot, h] : windowRoutines_) runner.StopCoroutine(h);
    windowRoutines_.clear();
    for (const engine::RoutineHandle& h : coverRoutines_) runner.StopCoroutine(h);
    coverRoutines_.clear();
    for (const engine::RoutineHandle& h : bianshenRoutines_) runner.StopCoroutine(h);
    bianshenRoutines_.clear();
    // The controller keeps the buttons of the current list: it lets go of them with the pad.
    if (s_current == this) {
        // Sent by the current pad only: an old pad destroyed after its successor's Awake must not
        // empty the list the new one has sent.
        FireAutoFightList(&emptyAutoFightList);
        s_current = nullptr;
    }
}

void PlayerSkillUseController::Update() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__Update_Void__Delegate", this);
    // The slot data may have come with the role data, before the main screen (and this pad)
    // existed: the first frame after every start-up step fills the pad from it.
    if (!filledFromData_) {
        // Set before the data is looked at, so the fill is tried once even if there is no data
        // yet; later changes have to arrive through UpdateSkillPosTwo.
        filledFromData_ = true;
        if (NewSkillsData* data = NewSkillsData::Instance()) UpdateSkillPosTwo(&data->EqpSkillDic);
    }
    // Despite its name, lastTriggerNormalAttackTime holds the moment from which the next attack
    // may go. With a gap of 0.3, an attack at 10.0 stores 10.3 and the next one goes on the first
    // frame after that.
    if (isPressingNormal && GameNow() > lastTriggerNormalAttackTime) {
        lastTriggerNormalAttackTime = GameNow() + normalTriggerGap;
        // The repeated attack takes the same path as a released skill button, with false for a
        // regular release.
        OnSkillButtonClick(0, false);
    }
    DoShapeHints();
}

// ---------------------------------------------------------------- lookup

SkillBtnContainer* PlayerSkillUseController::GetSkilContainerByIndex(int slot) const {
    // Compares the stored slot number, not the list index. An unknown slot, -1 included, gives
    // null, and callers rely on that test.
    CORV_HOTFIX_HOOK(SkillBtnContainer*, "__PlayerSkillUseController__GetSkilContainerByIndex_Int32_Object__Delegate",
                     this, slot);
    for (const auto& c : skillBtnContainersList)
        if (c->skillPos == slot) return c.get();
    return nullptr;
}

PartnerSkillBtnContainer* PlayerSkillUseController::GetPartnerSkilContainerByIndex(int slot) const {
    CORV_HOTFIX_HOOK(PartnerSkillBtnContainer*,
                     "__PlayerSkillUseController__GetPartnerSkilContainerByIndex_Int32_Object__Delegate", this, slot);
    for (const auto& c : partnerSKillBtnContainersList)
        if (c->skillPos == slot) return c.get();
    return nullptr;
}

// Asks the equipped skills first, then the buttons, so a skill that is equipped but not drawn on
// the pad is still found. Returns -1 if neither has it.
int PlayerSkillUseController::GetSKillPosBySkid(int skillid) const {
    CORV_HOTFIX_HOOK(int, "__PlayerSkillUseController__GetSKillPosBySkid_Int32_Int32__Delegate", this, skillid);
    if (NewSkillsData* data = NewSkillsData::Instance())
        for (const auto& [slot, sk] : data->EqpSkillDic)
            if (sk && int(sk->SkId) == skillid) return slot;
    return GetSkillPosByCheckSkBtnSkId(skillid);
}

// -1 means there is no such slot, while 0 means the slot exists and is empty.
int PlayerSkillUseController::GetSkillIdByPos(int pos) const {
    CORV_HOTFIX_HOOK(int, "__PlayerSkillUseController__GetSkillIdByPos_Int32_Int32__Delegate", this, pos);
    for (const auto& c : skillBtnContainersList)
        if (c && c->skillPos == pos) return c->skillId;
    return -1;
}

// Emptied buttons hold id 0, so searching for 0 finds the first empty one rather than -1.
int PlayerSkillUseController::GetSkillPosByCheckSkBtnSkId(int skillid) const {
    CORV_HOTFIX_HOOK(int, "__PlayerSkillUseController__GetSkillPosByCheckSkBtnSkId_Int32_Int32__Delegate", this,
                     skillid);
    for (const auto& c : skillBtnContainersList)
        if (c->skillId == skillid) return c->skillPos;
    return -1;
}

// 0 means both that the slot is missing and that it has no skill.
int PlayerSkillUseController::GetNormalAttackID() const {
    CORV_HOTFIX_HOOK(int, "__PlayerSkillUseController__GetNormalAttackID_Int32__Delegate", this);
    const SkillBtnContainer* c = GetSkilContainerByIndex(0);
    return c ? c->skillId : 0;
}

// A slot that does not exist counts as locked.
bool PlayerSkillUseController::CheckUnlocked(int slot) const {
    CORV_HOTFIX_HOOK(bool, "__PlayerSkillUseController__CheckUnlocked_Int32_Boolean__Delegate", this, slot);
    const SkillBtnContainer* c = GetSkilContainerByIndex(slot);
    return c && c->btndata.skillbtnState == SkillBtnState::Unlocked;
}

bool PlayerSkillUseController::OwnCrikSkillBox(const SlotMap* dic) {
    CORV_HOTFIX_HOOK(bool, "__PlayerSkillUseController__OwnCrikSkillBox_Dictionary_Boolean__Delegate", nullptr, dic);
    return dic && dic->count(kCritPos) > 0;
}

// The groups overlap. Slot 0 is in both the normal and the make-up layout, so the normal attack is
// there in both, and 13 passes as normal as well as combo. Slots 6 to 8 are make-up only, 9 to 11
// combo only.
bool PlayerSkillUseController::CheckSkillPostionType(int pos, eSkillPosType posType) {
    CORV_HOTFIX_HOOK(bool, "__PlayerSkillUseController__CheckSkillPostionType_Int32_Object_Boolean__Delegate", nullptr,
                     pos, posType);
    switch (posType) {
    case eSkillPosType::NormalSkill: return pos < 6 || pos == 13;
    case eSkillPosType::ComboSkill: return pos > 8;
    case eSkillPosType::MakeUpSkill: return pos == 0 || (pos >= 6 && pos <= 8);
    }
    return false;
}

// ---------------------------------------------------------------- filling slots

void PlayerSkillUseController::AddSkill(int skillId, int baseSkillId, int pos) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__AddSkill_Int32_Int32_Int32_Void__Delegate", this, skillId,
                     baseSkillId, pos);
    // A position without a container is ignored.
    if (SkillBtnContainer* c = GetSkilContainerByIndex(pos)) ChangeSkill(c, skillId, baseSkillId);
}

// A base of -1 asks for a lookup by skill id. If the skill is unknown the id becomes 0, which
// makes ChangeSkill empty the slot instead of showing a skill without an icon.
void PlayerSkillUseController::SetSkillPos(int id, int base, int pos) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__SetSkillPos_Int32_Int32_Int32_Void__Delegate", this, id, base,
                     pos);
    if (base == -1) {
        const skillsInfo* sk = SkillsData() ? SkillsData()->GetSkillInfo(id, false) : nullptr;
        if (sk) base = sk->BaseSkillId;
        else id = 0;
    }
    // Reached with -1 when the lookup failed or the skill's own base is -1.
    if (base == -1) id = 0;
    AddSkill(id, base, pos);
}

// Ids below 1 are turned into 0, the value ChangeSkill takes as the order to empty the slot.
void PlayerSkillUseController::SetNewSkillPos(int id, int pos, int base) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__SetNewSkillPos_Int32_Int32_Int32_Void__Delegate", this, id, pos,
                     base);
    if (id < 1) AddSkill(0, -1, pos);
    else AddSkill(id, base, pos);
}

// Lays the given skills over the current ones: slots missing from the map keep what they have.
// UpdateSkillPosTwo is the variant that clears first.
void PlayerSkillUseController::PutOnSkillPos(const SlotMap* dic) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__PutOnSkillPos_Dictionary_Void__Delegate", this, dic);
    if (!dic) return;
    NewSkillsData* data = NewSkillsData::Instance();
    for (const auto& [slot, sk] : *dic) {
        if (!sk) continue;
        int32_t base = 0;
        // base only takes the second result of SkillIsLearn; the button gets the BaseSkillId of
        // the skill itself. Skills that are not learned are passed over.
        if (data && data->SkillIsLearn(sk->SkId, base)) AddSkill(int(sk->SkId), sk->BaseSkillId, slot);
    }
}

// Replaces the skills on the pad. Locking first sets the ids to 0, so a slot missing from the map
// ends up empty and an unchanged skill is still drawn anew by ChangeSkill. A null map leaves the
// slots locked.
void PlayerSkillUseController::UpdateSkillPosTwo(const SlotMap* dic) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__UpdateSkillPosTwo_Dictionary_Void__Delegate", this, dic);
    LockAllSkillBtns();
    // In make-up mode slot 0 is part of that layout and keeps its skill.
    if (CurrentSkillPadMode != eSkillPadMode::MakeUp) SetNormalSkill();
    if (!dic) return;
    NewSkillsData* data = NewSkillsData::Instance();
    for (const auto& [slot, sk] : *dic) {
        if (!sk) continue;
        int32_t base = 0;
        if (data && data->SkillIsLearn(sk->SkId, base)) SetNewSkillPos(int(sk->SkId), slot, sk->BaseSkillId);
    }
}

// Without skill data the slot keeps what it has.
void PlayerSkillUseController::SetNormalSkill() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__SetNormalSkill_Void__Delegate", this);
    const skillsInfo* n = SkillsData() ? SkillsData()->GetNormalAttInfo() : nullptr;
    if (n && GetSkilContainerByIndex(0)) AddSkill(int(n->SkId), n->BaseSkillId, 0);
}

void PlayerSkillUseController::SetPartnerSkill(int skillid, int baseId) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__SetPartnerSkill_Int32_Int32_Void__Delegate", this, skillid,
                     baseId);
    AddPartnerSkill(skillid, baseId, 0);
}

void PlayerSkillUseController::AddPartnerSkill(int skillId, int baseSkillId, int pos) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__AddPartnerSkill_Int32_Int32_Int32_Void__Delegate", this,
                     skillId, baseSkillId, pos);
    if (PartnerSkillBtnContainer* c = GetPartnerSkilContainerByIndex(pos)) ChangeSkill(c, skillId, baseSkillId);
}

// Id 0 empties the slot, a new id unlocks and redraws it, and the same id only refreshes the
// stored icon name. That makes repeated calls cheap, but a redraw of the same skill needs the id
// cleared first, as LockSkill does.
void PlayerSkillUseController::ChangeSkill(SkillBtnContainer* c, int id, int base) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ChangeSkill_Object_Int32_Int32_Void__Delegate", this, c, id,
                     base);
    if (!c) return;
    if (id != 0) {
        c->btndata.IconName = GetIconName(base, c->skillPos);
        if (id != c->skillId) {
            // The icon comes back into view also after the slot was emptied (which moved it out).
            MoveOutOrBackW(c->skillicon, true);
            UnlockSkill(c);
            c->skillId = id;
            // Last, because it reads the id and the icon name set above.
            InitialSkillBtn(c);
        }
        return;
    }
    // An already empty slot is left alone, so its lock label keeps the level text LockSkill gave
    // it.
    if (c->skillId == 0) return;
    MoveOutOrBackW(c->skillicon, false);
    // Also set by LockSkill, but that one returns early for a button without a lock label.
    c->skillId = 0;
    c->btndata.IconName.clear();
    if (c->locklable) c->locklable->SetText("");
    LockSkill(c);
}

// Id 0 on a filled slot moves the icon out and then runs on to the end, where InitialSkillBtn
// returns without loading anything because the id is below 1.
void PlayerSkillUseController::ChangeSkill(PartnerSkillBtnContainer* c, int id, int base) {
    if (!c) return;
    if (id == 0) {
        if (c->skillId == 0) return;
        MoveOutOrBackW(c->skillicon, false);
    }
    c->btndata.IconName = GetIconName(base, c->skillPos);
    if (id == c->skillId) return;
    if (c->skillicon && !MovedOut(c->skillicon)) MoveOutOrBackW(c->skillicon, true);
    UnlockSkill(c);
    c->skillId = id;
    InitialSkillBtn(c);
}

// The three combo slots have fixed icons whatever skill is passed; the others take the icon the
// configuration has for the base skill.
std::string PlayerSkillUseController::GetIconName(int base, int pos) {
    CORV_HOTFIX_HOOK(std::string, "__PlayerSkillUseController__GetIconName_Int32_Int32_String__Delegate", nullptr, base,
                     pos);
    switch (pos) {
    case 9: return "sk_1015";
    case 10: return "sk_1017";
    case 11: return "sk_1016";
    default: return LoadConfigManager::GetSkillIcon(base);
    }
}

void PlayerSkillUseController::InitialSkillBtn(SkillBtnContainer* c) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__InitialSkillBtn_Object_Void__Delegate", this, c);
    if (!c || c->skillId < 1) return;
    // Cleared first, so the previous skill's icon does not stay on the button if the new one has
    // no name or cannot be requested.
    if (c->skillicon) c->skillicon->SetSpriteName("");
    if (c->btndata.IconName.empty()) {
        engine::LogError("GetSkillIconName  = " + std::to_string(c->skillId) + " " + c->btndata.IconName);
        return;
    }
    // The icon comes through the GUI manager's loader; without it the button stays blank.
    if (GUIManager* gui = GUIManager::Instance(); gui && c->skillicon)
        gui->LoadIconTexture(c->btndata.IconName, c->skillicon, true, "AllIcon_Atlas2");
}

// Puts a slot into its locked look and sets its id to 0. Slots 1 to 4 can show the level at which
// their skill is learned; the others get an empty label.
void PlayerSkillUseController::LockSkill(SkillBtnContainer* c) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__LockSkill_Object_Void__Delegate", this, c);
    // A button without a lock label is left as it is.
    if (!c || !c->locklable) return;
    // -1 stands for no known level and leads to the empty label below.
    int a = -1;
    if (c->skillPos >= 1 && c->skillPos <= 4) {
        const GameConst* gc = GameServices::GameConst;
        // Slots count from 1 and the level list from 0, so slot 3 reads entry 2.
        const size_t k = size_t(c->skillPos - 1);
        // A short level list leaves the slot without a level text.
        if (gc && k < gc->AutoLearnSkillLevel().size()) a = gc->AutoLearnSkillLevel()[k];
    }
    {
        if (a < 0) {
            c->locklable->SetText("");
        } else {
            std::string text;
            // At level 12 with a learn level of 20, the %s of the text becomes 20; a text without
            // the mark gets the number at its end. A player who has reached the level sees an
            // empty label.
            if (PlayerLevel() < a) {
                text = common::GameTexts::Language("Skillpanel", "Learnlevel");
                const size_t at = text.find("%s");
                if (at != std::string::npos) text.replace(at, 2, std::to_string(a));
                else text += std::to_string(a);
            }
            c->locklable->SetText(text);
            c->locklable->gameObject()->SetActive(true);
        }
    }
    if (c->skillicon) {
        // Without an atlas the icon draws nothing. The larger scale is set back to 1 by
        // UnlockSkill.
        c->skillicon->SetAtlas(nullptr);
        c->skillicon->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    }
    if (c->skillLock) c->skillLock->SetActive(true);
    c->btndata.skillbtnState = SkillBtnState::Locked;
    // With the id at 0, putting the same skill back counts as a change in ChangeSkill and redraws
    // the button.
    c->skillId = 0;
}

// Slots 0 and 6 to 8 are spared, since they belong to the make-up layout; the combo slots are
// locked with the rest.
void PlayerSkillUseController::LockAllSkillBtns() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__LockAllSkillBtns_Void__Delegate", this);
    for (auto& c : skillBtnContainersList)
        if (!CheckSkillPostionType(c->skillPos, eSkillPosType::MakeUpSkill)) LockSkill(c.get());
}

// Takes back the lock picture, the state and the enlarged icon of LockSkill. The icon itself
// returns through InitialSkillBtn, so the two are called together.
void PlayerSkillUseController::UnlockSkill(SkillBtnContainer* c) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__UnlockSkill_Object_Void__Delegate", this, c);
    if (!c) return;
    if (c->skillLock) c->skillLock->SetActive(false);
    c->btndata.skillbtnState = SkillBtnState::Unlocked;
    if (c->skillicon) c->skillicon->transform()->SetLocalScale({1, 1, 1});
}

void PlayerSkillUseController::ShowUnLockEffect(int pos) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShowUnLockEffect_Int32_Void__Delegate", this, pos);
    // The position is used as a list index, which works because InitSkillBtns adds the slots in
    // order from 0.
    if (pos < 0 || size_t(pos) >= skillBtnContainersList.size()) return;
    SkillBtnContainer* c = skillBtnContainersList[size_t(pos)].get();
    if (!c->UnLockEffect) return;
    if (auto l = Comp<UILabel>(c->UnLockEffect->transform()->Find("Label")))
        l->SetText(common::GameTexts::Language("Skillpanel", "ClickUnLock"));
    c->UnLockEffect->SetActive(true);
    if (auto b = c->UnLockEffect->GetComponent<UIWidget>()) {
        // The lambda holds the effect object itself and not the container, so a later tap does not
        // depend on the container still being there.
        engine::Ref<engine::GameObject> go = c->UnLockEffect;
        UIEventListener::Get(go)->onClick = [go](engine::Ref<engine::GameObject>) {
            if (go) go->SetActive(false);
        };
    }
}

// ---------------------------------------------------------------- input

void PlayerSkillUseController::OnSkillBtnPressed(int index) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnSkillBtnPressed_Int32_Void__Delegate", this, index);
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (!c) return;
    if (c->skillbtnType == eSkillBtnType::Normal) isPressingNormal = true;
    cachPassedComboSkillBtnIndex.clear();
    if (c->skillbtnType == eSkillBtnType::Combo) {
        IsDragComboSkill = true;
        cachPassedComboSkillBtnIndex.push_back(index);
    }
    if (c->skillbtnType == eSkillBtnType::Skill) OnSkillPressedPreview(index, c);
}

// Opens the aiming for skills that need it: the cancel zone, the distance circle and the area
// shape. Other skills just have the button's aiming flag switched off, and their release casts
// without a preview.
void PlayerSkillUseController::OnSkillPressedPreview(int arg0 /*index*/, SkillBtnContainer* c) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnSkillPressedPreview_Int32_Object_Void__Delegate", this, arg0,
                     c);
    if (PadBase::isOldCloseNpc) return;
    PlayerSkillsData* data = SkillsData();
    if (!data || !data->IsWarningsSkill(c->skillId)) {
        if (c->skillbtn) c->skillbtn->isUseChooseArea = false;
        return;
    }
    if (c->skillbtn) c->skillbtn->isUseChooseArea = true;
    // Shown before the release data is looked up, so the cancel zone appears even for a skill
    // without a release row.
    ShowCancel();
    const T_base_skill_release* r = data->GetBaseSkillReleaseBySkid(c->skillId);
    if (!r) return;
    // Kept because OnButton1Move receives the stick axis alone and needs the type to turn the
    // right shape.
    warningTypes = r->WARNINGTYPE;
    PlayController* pc = PlayController::Instance();
    // The table holds tenths: a casting distance of 80 becomes 8 units.
    const float dist = float(r->CASTING_DISTANCE) * 0.1f, range = float(r->WARNINGRANGE) * 0.1f;
    // Starts the aim at a target in range, so a release without any stick movement casts there.
    // Without a player or a skill manager targetPoses keeps its earlier value.
    if (pc)
        if (SkillMgr* mgr = SkillMgr::Of(pc)) targetPoses = mgr->GetTargetPosInRange(dist, r->TARGETALLIANCE);
    WarningsManager* wm = WarningsManager::Instance();
    if (!wm) return;
    // Must come before the area shape: it stores the casting distance that later scales the small
    // circle's stick movement.
    wm->ShowWarningEffect(eWarningType::MajorAreaLan, dist, range, {0, 0});
    engine::Vector2 me{0, 0};
    if (pc) me = engine::Vector2(pc->Position().x, pc->Position().z);
    // The target is a world position and the shape wants an offset from the player: target (12, 5)
    // and player (10, 1) give (2, 4).
    wm->ShowWarningEffect(eWarningType(r->WARNINGTYPE), dist, range,
                         engine::Vector2(targetPoses.x - me.x, targetPoses.y - me.y));
}

void PlayerSkillUseController::ShowCancel() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShowCancel_Void__Delegate", this);
    skillpad::PressSkillDown();
}

void PlayerSkillUseController::HideCancel() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__HideCancel_Void__Delegate", this);
    skillpad::SkillBtnUp();
}

// The axis is relative to the camera, hence false. The world point that comes back is stored as x
// and z, and the release sends it with the skill.
void PlayerSkillUseController::OnButton1Move(engine::Vector2 axis) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnButton1Move_Object_Void__Delegate", this, axis);
    if (PadBase::isOldCloseNpc) return;
    WarningsManager* wm = WarningsManager::Instance();
    if (!wm) return;
    const engine::Vector3 p = wm->RotationWarningEffect(axis, eWarningType(warningTypes), false);
    targetPoses = engine::Vector2(p.x, p.z);
}

// Runs on release of a skill or combo button, and from Update while the normal attack is held.
// Cleaning up comes before the checks that can end the method, so a cancelled release also puts
// away the cancel zone and the shapes.
void PlayerSkillUseController::OnSkillButtonClick(int index, bool fromDisable) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnSkillButtonClick_Int32_Boolean_Void__Delegate", this, index,
                     fromDisable);
    // Acting by hand stops an AI that is still running outside auto play; in auto play it goes on.
    if (PlayController* pc = PlayController::Instance(); pc && !pc->IsAutoGame())
        if (AImgr* ai = pc->aiMgr(); ai && ai->running()) ai->stop();
    HideCancel();
    if (WarningsManager* wm = WarningsManager::Instance()) wm->RomoveWarningEffectf();
    // Read after HideCancel, so SkillBtnUp has to leave the CancelSkill flag standing. Without a
    // main screen it resets IsShowCancelSkill alone.
    if (skillpad::CancelSkill() || fromDisable) return;
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (!c) return;
    if (c->skillbtnType == eSkillBtnType::Combo) {
        // GetComboCmd empties the gesture, so it is called once, and after the cancel check: a
        // cancelled gesture stays in the cache for OnSkillBtnUp to reset.
        OnUseComboSkill(GetComboCmd());
        return;
    }
    // The empty command marks this as a cast by id; an empty slot sends id 0. targetPoses is the
    // last aim point, also for skills that had no preview.
    GameEvents::TriggerCheckEvent<int, bool, std::string, engine::Vector2>(E::MainPlayerUseSkill, c->skillId, false,
                                                                           std::string(), targetPoses);
}

// Ends a held attack or a combo gesture. It does so for a disabled button too, which is why
// fromDisable is not looked at: otherwise the attack would go on repeating.
void PlayerSkillUseController::OnSkillBtnUp(int index, bool fromDisable) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnSkillBtnUp_Int32_Boolean_Void__Delegate", this, index,
                     fromDisable);
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (!c) return;
    (void)fromDisable;
    if (c->skillbtnType == eSkillBtnType::Normal) {
        isPressingNormal = false;
        return;
    }
    IsDragComboSkill = false;
    // The gesture's slots: those the command took, or the stack when no command was formed
    // (a cancelled or disabled release).
    for (int slot : collected_) ShowComboSelectedEff(slot, false);
    // One of the two lists is normally empty: a formed command has moved the slots to collected_,
    // a cancelled one has left them here. Going over both brings the buttons back to normal size
    // either way.
    for (int slot : cachPassedComboSkillBtnIndex) ShowComboSelectedEff(slot, false);
    collected_.clear();
    cachPassedComboSkillBtnIndex.clear();
}

// Has the partner cast its skill. This needs a valid player, a partner and a release row for the
// skill; if one is missing the tap is ignored.
void PlayerSkillUseController::OnPartnerSkillBtnUp(int index, bool fromDisable) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnPartnerSkillBtnUp_Int32_Boolean_Void__Delegate", this, index,
                     fromDisable);
    PlayController* pc = PlayController::Instance();
    if (!pc || !pc->IsValid()) return;
    if (skillpad::CancelSkill() || fromDisable) return;
    PartnerSkillBtnContainer* c = GetPartnerSkilContainerByIndex(index);
    PlayerSkillsData* data = SkillsData();
    if (!c || !data) return;
    const T_base_skill_release* r = nullptr;
    bool auxiliary = false;
    // The id is looked up in the zd table first and in the fz table only if it is not there. The
    // table decides the target: an fz skill goes to the player, a zd skill to the player's current
    // target, which may be null.
    if (const T_base_zd_skill* zd = PlayerSkillsData::GetZdSkillInfo(c->skillId)) {
        r = data->DicSkillRelease.GetOr(zd->BASE_SKILL_ID, nullptr);
    } else if (const T_base_fz_skill* fz = PlayerSkillsData::GetFzSkillInfo(c->skillId)) {
        r = data->DicSkillRelease.GetOr(fz->BASE_SKILL_ID, nullptr);
        auxiliary = true;
    }
    if (!r) return;
    BaseController* partner = pc->components ? pc->components->partner : nullptr;
    if (!partner) return;
    SkillMgr* mine = SkillMgr::Of(pc);
    if (SkillMgr* mgr = SkillMgr::Of(partner))
        mgr->FollowerUseSkill(c->skillId, r, auxiliary ? static_cast<BaseController*>(pc)
                                                        : (mine ? mine->skillmgrtarget() : nullptr));
    PostUi(kSetPartnerSkillCD);
}

// index is the button that raised the event, and go is the object whose SkillButtonID is checked
// for being a combo button. Objects with another name are ignored.
void PlayerSkillUseController::OnSkillBtnBeDragPass(int index, engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnSkillBtnBeDragPass_Int32_GameObject_Void__Delegate", this,
                     index, go);
    if (!go || go->name() != "btn_skill") return;
    SkillUIButton* b = go->GetComponent<SkillUIButton>().get();
    if (b) AddComboIndexToCache(b->SkillButtonID, index);
}

// Enlarges the button under the finger; OnSkillBtnUp sets it back using the gesture's slots.
void PlayerSkillUseController::OnSkillDragOver(int index, engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnSkillDragOver_Int32_GameObject_Void__Delegate", this, index,
                     go);
    if (!go || go->name() != "btn_skill") return;
    ShowComboSelectedEff(index, true);
}

void PlayerSkillUseController::OnSkillBtnDropOn(int toindex, engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnSkillBtnDropOn_Int32_GameObject_Void__Delegate", this,
                     toindex, go);
    if (!go || go->name() != "btn_skill") return;
    if (SkillUIButton* b = go->GetComponent<SkillUIButton>().get()) AddComboIndexToCache(b->SkillButtonID, toindex);
}

// Keeps the slots in the order they were passed. Only a direct repetition is dropped: 9, 9, 10
// becomes 9, 10, while 9, 10, 9 stays as it is.
void PlayerSkillUseController::AddComboIndexToCache(int draggedId, int index) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__AddComboIndexToCache_Int32_Int32_Void__Delegate", this,
                     draggedId, index);
    const SkillBtnContainer* dragged = GetSkilContainerByIndex(draggedId);
    if (!dragged || dragged->skillbtnType != eSkillBtnType::Combo) return;
    if (!cachPassedComboSkillBtnIndex.empty() && cachPassedComboSkillBtnIndex.back() == index) return;
    cachPassedComboSkillBtnIndex.push_back(index);
}

// The letters the combo command is made of; other slots give an empty text and so add nothing to
// it.
std::string PlayerSkillUseController::GetPosCmd(int pos) {
    CORV_HOTFIX_HOOK(std::string, "__PlayerSkillUseController__GetPosCmd_Int32_String__Delegate", nullptr, pos);
    switch (pos) {
    case 9: return "A";
    case 10: return "S";
    case 11: return "D";
    default: return "";
    }
}

// Builds the command from the passed slots: 9, 11, 10 gives "ADS". The cache is emptied, so a
// second call for the same gesture returns an empty command.
std::string PlayerSkillUseController::GetComboCmd() {
    CORV_HOTFIX_HOOK(std::string, "__PlayerSkillUseController__GetComboCmd_String__Delegate", this);
    // The release's scale reset needs the gesture's slots after the command has emptied them.
    collected_ = cachPassedComboSkillBtnIndex;
    std::string cmd;
    for (int slot : cachPassedComboSkillBtnIndex) cmd += GetPosCmd(slot);
    cachPassedComboSkillBtnIndex.clear();
    return cmd;
}

// Same event as a single skill, but with id 0 and no target position; the command alone says what
// to cast.
void PlayerSkillUseController::OnUseComboSkill(const std::string& cmd) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnUseComboSkill_String_Void__Delegate", this, cmd);
    GameEvents::TriggerCheckEvent<int, bool, std::string, engine::Vector2>(E::MainPlayerUseSkill, 0, false, cmd,
                                                                           engine::Vector2{0, 0});
}

// Enlarges the whole slot object, not just the icon. Deselecting sets the scale to 1 outright, so
// it may be called more than once.
void PlayerSkillUseController::ShowComboSelectedEff(int index, bool selected) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShowComboSelectedEff_Int32_Boolean_Void__Delegate", this, index,
                     selected);
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (!c || !c->skillGo) return;
    const float s = selected ? 1.2f : 1.0f;
    c->skillGo->transform()->SetLocalScale({s, s, s});
}

void PlayerSkillUseController::OnClickSwitchEnemy() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnClickSwitchEnemy_Void__Delegate", this);
    GameEvents::TriggerCheckEvent<eObjectType, bool>(E::MainPlayerSwitchEnemy, eObjectType::RemoteCharacter, false);
}

// ---------------------------------------------------------------- layouts

void PlayerSkillUseController::ChangeSkillPad() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ChangeSkillPad_Void__Delegate", this);
    if (CurrentSkillPadMode == eSkillPadMode::Combo) ShowNormalSkillPad();
    else if (CurrentSkillPadMode == eSkillPadMode::Normal) ShowComboSkillPad();
}

// Shows slots 0 to 5 and moves 6 to 11 out of view; slot 12, the Hide type, is not touched.
// Auto-fight gets skill slots 1 to 4.
void PlayerSkillUseController::ShowNormalSkillPad() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShowNormalSkillPad_Void__Delegate", this);
    CurrentSkillPadMode = eSkillPadMode::Normal;
    ChangeAutoFightSkillListToNormal();
    ShapeChangeBtnShow(true);
    for (auto& c : skillBtnContainersList)
        if (c->skillbtnType != eSkillBtnType::Hide)
            ShowHideSkBtn(c.get(), CheckSkillPostionType(c->skillPos, eSkillPosType::NormalSkill));
}

// Leaves the three combo buttons in view and moves the normal attack out with the rest. Auto-fight
// gets an empty list, so it has no slots to use while this layout is up.
void PlayerSkillUseController::ShowComboSkillPad() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShowComboSkillPad_Void__Delegate", this);
    CurrentSkillPadMode = eSkillPadMode::Combo;
    ChangeAutoFightSkillListToNone();
    ShapeChangeBtnShow(false);
    for (auto& c : skillBtnContainersList)
        if (c->skillbtnType != eSkillBtnType::Hide) ShowHideSkBtn(c.get(), c->skillbtnType == eSkillBtnType::Combo);
}

// Clears the pad of its skills while a buff layout is on, except slot 0, which stays as it was.
// Switching off leads to the normal layout, whichever one was up before.
void PlayerSkillUseController::ChangeBuffSkillPadState(bool flag) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ChangeBuffSkillPadState_Boolean_Void__Delegate", this, flag);
    if (flag) {
        ChangeAutoFightSkillListToNone();
        for (auto& c : skillBtnContainersList)
            if (c->skillbtnType != eSkillBtnType::Hide && c->skillPos != 0) ShowHideSkBtn(c.get(), false);
        CurrentSkillPadMode = eSkillPadMode::SkillBuff;
    } else {
        ShowNormalSkillPad();
    }
    // After the layout change in both cases: the switch button is out of view during the buff
    // layout and returns with the normal one.
    ChangeBuffFunctionBtnState(flag);
}

void PlayerSkillUseController::ChangeBuffFunctionBtnState(bool flag) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ChangeBuffFunctionBtnState_Boolean_Void__Delegate", this, flag);
    MoveOutOrBack(switchSkillPad, !flag);
}

// Moves a button with its cooldown cover, time label and finish effect, which are separate objects
// and would otherwise stay on screen without it.
void PlayerSkillUseController::ShowHideSkBtn(SkillBtnContainer* c, bool flag) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShowHideSkBtn_Object_Boolean_Void__Delegate", this, c, flag);
    if (!c) return;
    MoveOutOrBack(c->skillGo, flag);
    if (c->uieffect) MoveOutOrBack(Go(c->uieffect->transform()->parent()), flag);
    if (c->CoolImage) {
        MoveOutOrBack(Go(c->CoolImage->transform()->parent()), flag);
        // A shielded combo button gets its full cover on being shown. Otherwise the cover goes
        // out, and a cooldown that is still running brings it back through updateCoolDownTime.
        if (flag && c->btndata.IsShieldClick) {
            c->CoolImage->SetFillAmount(1);
            MoveOutOrBackW(c->CoolImage, true);
        } else {
            MoveOutOrBackW(c->CoolImage, false);
        }
    }
    if (c->CoolTimeShow) {
        c->CoolTimeShow->SetText("0");
        MoveOutOrBackW(c->CoolTimeShow, false);
    }
    if (c->uieffect) MoveOutOrBack(Go(c->uieffect->transform()), false);
    // From here on the cover methods follow the new state; the moves above do not test it.
    c->btndata.IsBtnShow = flag;
}

// true shields the combo buttons under a full cover, and false frees them, except locked ones,
// which stay shielded.
void PlayerSkillUseController::ShieldComboSkillBtnClick(bool flag) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShieldComboSkillBtnClick_Boolean_Void__Delegate", this, flag);
    for (auto& c : skillBtnContainersList) {
        if (c->skillbtnType != eSkillBtnType::Combo) continue;
        c->btndata.IsShieldClick = c->btndata.skillbtnState == SkillBtnState::Locked ? true : flag;
        if (flag && c->CoolImage) c->CoolImage->SetFillAmount(1);
        // Called after IsShieldClick is set, because OpenCoolImg refuses to open a button that is
        // still shielded.
        OpenCoolImg(c->skillPos, flag);
    }
}

// The receiver gets a pointer and not a copy, so the list has to live as long as it is in use;
// OnDestroy therefore sends the empty list before the pad goes.
void PlayerSkillUseController::FireAutoFightList(SkillBtnList* list) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__FireAutoFightList_List_Void__Delegate", this, list);
    autoFightList_ = list;
    GameEvents::TriggerCheckEvent<SkillBtnList*>(E::MainPlayerUpdateAutoFightSkillList, list);
}

// Skill slots run from 1 to 8, and the limit leaves 1 to 4. The list is refilled in place, so a
// receiver that kept the pointer sees the new content.
void PlayerSkillUseController::ChangeAutoFightSkillListToNormal() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ChangeAutoFightSkillListToNormal_Void__Delegate", this);
    normalAutoFightList.clear();
    for (auto& c : skillBtnContainersList)
        if (c->skillbtnType == eSkillBtnType::Skill && c->skillPos <= 4) normalAutoFightList.push_back(c.get());
    FireAutoFightList(&normalAutoFightList);
}

// Slots 0 and 6 to 8, so the normal attack is part of this list, unlike the normal one.
void PlayerSkillUseController::ChangeAutoFightSkillListToMakeUp() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ChangeAutoFightSkillListToMakeUp_Void__Delegate", this);
    makeUpAutoFightList.clear();
    for (auto& c : skillBtnContainersList)
        if (CheckSkillPostionType(c->skillPos, eSkillPosType::MakeUpSkill)) makeUpAutoFightList.push_back(c.get());
    FireAutoFightList(&makeUpAutoFightList);
}

void PlayerSkillUseController::ChangeAutoFightSkillListToNone() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ChangeAutoFightSkillListToNone_Void__Delegate", this);
    FireAutoFightList(&emptyAutoFightList);
}

// ---------------------------------------------------------------- cooldown displays

void PlayerSkillUseController::InitCDTime(int index, float CoolTime) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__InitCDTime_Int32_Single_Void__Delegate", this, index, CoolTime);
    if (index < 0 || CoolTime <= 0) return;
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (!c) return;
    updateCoolImgValue(c, 1);
    HideSkillCdOverAnim(index);
    OpenCoolImg(index, true);
    engine::Behaviour& runner = engine::SharedRoutineRunner();
    if (auto it = cdRoutines_.find(index); it != cdRoutines_.end()) {
        runner.StopCoroutine(it->second);
        cdRoutines_.erase(it);
    }
    // A new cooldown also ends an open multi-stage window, and its cover is closed here because
    // the stopped routine no longer does it.
    if (auto it = windowRoutines_.find(index); it != windowRoutines_.end()) {
        runner.StopCoroutine(it->second);
        windowRoutines_.erase(it);
        OpenDelayImg(index, false);
    }
    engine::RoutineHandle h = runner.StartCoroutine(CoolDownSkill(index, CoolTime));
    // Stored only while running: a routine that has already ended would leave a handle nobody
    // removes.
    if (h.isRunning()) cdRoutines_[index] = h;
}

// Draws one cooldown frame by frame: with 5 seconds, after 2 the cover is at 0.6 and 3 seconds are
// left. The state is kept in btndata, so it counts on while the button is out of view.
engine::Routine PlayerSkillUseController::CoolDownSkill(int index, float cdTime) {
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (!c) co_return;
    // Real time: a slowed game does not stretch a cooldown.
    const float start = RealNow();
    updateCoolImgValue(c, 1);
    HideSkillCdOverAnim(index);
    OpenCoolImg(index, true);
    // Keeps ShowActionCd from putting its short cover over this slot.
    c->btndata.isInCd = true;
    MoveOutOrBackW(c->CoolTimeShow, true);
    float passed = 0;
    while (passed < cdTime) {
        passed = RealNow() - start;
        updateCoolImgValue(c, 1 - passed / cdTime);
        c->btndata.LeftCdTime = cdTime - passed;
        updateCoolDownTime(c, c->btndata.LeftCdTime);
        co_await engine::NextFrame{};
    }
    // The last pass can go slightly past the end and leave a small negative rest, so the values
    // are set exactly here.
    c->btndata.LeftCdTime = 0;
    c->btndata.isInCd = false;
    MoveOutOrBackW(c->CoolTimeShow, false);
    updateCoolImgValue(c, 0);
    PlayCdOverEff(index, "CD_lan_0");
    OpenCoolImg(index, false);
    // Removes its own handle, so the map holds no finished routine for this slot.
    cdRoutines_.erase(index);
}

// Lays a short common cover over the unlocked slots that are not combo buttons and not cooling
// down. index is the slot that was used; it serves only to leave out the normal attack and unknown
// skills.
void PlayerSkillUseController::ShowActionCd(int index, float hideTime) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShowActionCd_Int32_Single_Void__Delegate", this, index,
                     hideTime);
    if (hideTime <= 0 || index == -1 || index == 0) return;
    engine::Behaviour& runner = engine::SharedRoutineRunner();
    for (auto& c : skillBtnContainersList)
        if (c->btndata.skillbtnState == SkillBtnState::Unlocked && c->skillbtnType != eSkillBtnType::Combo &&
            !c->btndata.isInCd)
            if (engine::RoutineHandle h = runner.StartCoroutine(HideSkillIcon(c->skillPos, hideTime)); h.isRunning())
                coverRoutines_.push_back(h);
    // Finished handles are dropped here, which keeps the list from growing with each skill used.
    std::erase_if(coverRoutines_, [](const engine::RoutineHandle& h) { return h.isDone(); });
}

// The crit slot is left out of the common cover. The container pointer is held across the wait, so
// OnDestroy has to stop this routine through coverRoutines_.
engine::Routine PlayerSkillUseController::HideSkillIcon(int index, float hideTime) {
    if (index == kCritPos) co_return;
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (!c) co_return;
    updateCoolImgValue(c, 1);
    OpenCoolImg(index, true);
    co_await engine::WaitForSeconds{hideTime};
    updateCoolImgValue(c, 0);
    OpenCoolImg(index, false);
}

// Starts the time window in which a multi-stage skill can go on. It shares cdRoutines_ with the
// cooldowns, so a slot runs one or the other and starting either stops the earlier one.
void PlayerSkillUseController::InitMultistageCDTime(int pos, float w) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__InitMultistageCDTime_Int32_Single_Void__Delegate", this, pos,
                     w);
    if (w <= 0 || pos < 0) return;
    SkillBtnContainer* c = GetSkilContainerByIndex(pos);
    if (!c) return;
    updateDelayImgValue(c, 1);
    engine::Behaviour& runner = engine::SharedRoutineRunner();
    if (auto it = cdRoutines_.find(pos); it != cdRoutines_.end()) {
        runner.StopCoroutine(it->second);
        cdRoutines_.erase(it);
    }
    engine::RoutineHandle h = runner.StartCoroutine(MultistageCoolSkill(pos, w));
    if (h.isRunning()) cdRoutines_[pos] = h;
}

// Empties the window cover over w seconds of real time; with w at 4, one second in it stands at
// 0.75. isDelay is what ShowAcitonMultistageCd looks for.
engine::Routine PlayerSkillUseController::MultistageCoolSkill(int pos, float w) {
    SkillBtnContainer* c = GetSkilContainerByIndex(pos);
    if (!c) co_return;
    const float start = RealNow();
    updateDelayImgValue(c, 1);
    c->btndata.isDelay = true;
    for (float passed = 0; passed < w; passed = RealNow() - start) {
        updateDelayImgValue(c, 1 - passed / w);
        co_await engine::NextFrame{};
    }
    // Clears the remaining time too, so the slot counts as ready in IsSkillInCdStateByIndex when
    // the window ends.
    c->btndata.LeftCdTime = 0;
    c->btndata.isDelay = false;
    updateDelayImgValue(c, 0);
    cdRoutines_.erase(pos);
}

// Opens the window cover of one slot, provided some unlocked slot that is not a combo button has
// its window running; InitMultistageCDTime therefore has to come first.
void PlayerSkillUseController::ShowAcitonMultistageCd(int index, float w) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShowAcitonMultistageCd_Int32_Single_Void__Delegate", this,
                     index, w);
    if (w <= 0 || index == -1 || index == 0) return;
    const bool any = std::any_of(skillBtnContainersList.begin(), skillBtnContainersList.end(), [](const auto& c) {
        return c->btndata.skillbtnState == SkillBtnState::Unlocked && c->skillbtnType != eSkillBtnType::Combo &&
               c->btndata.isDelay;
    });
    if (!any) return;
    engine::Behaviour& runner = engine::SharedRoutineRunner();
    // A newer stage replaces the wait of the earlier one, whose CheckMultistageSkill event is then
    // not sent.
    if (auto it = windowRoutines_.find(index); it != windowRoutines_.end()) {
        runner.StopCoroutine(it->second);
        windowRoutines_.erase(it);
    }
    engine::RoutineHandle h = runner.StartCoroutine(HideMultistageSkillIcon(index, w));
    if (h.isRunning()) windowRoutines_[index] = h;
}

engine::Routine PlayerSkillUseController::HideMultistageSkillIcon(int pos, float w) {
    SkillBtnContainer* c = GetSkilContainerByIndex(pos);
    if (!c) co_return;
    updateDelayImgValue(c, 1);
    OpenDelayImg(pos, true);
    co_await engine::WaitForSeconds{w};
    // Taken out before the event: a handler that starts a cooldown for this slot would otherwise
    // find the handle in InitCDTime and stop the routine it is being called from.
    windowRoutines_.erase(pos);
    GameEvents::TriggerCheckEvent<int>(E::CheckMultistageSkill, c->skillId);
    updateDelayImgValue(c, 0);
    OpenDelayImg(pos, false);
}

// Starts the count on the shape-shift button; percent is the fill it begins with. bianshenCDState
// is 1 while it runs and goes back to 0 at the end.
void PlayerSkillUseController::InitbianshenCDTime(float CoolTime, float percent) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__InitbianshenCDTime_Single_Single_Void__Delegate", this,
                     CoolTime, percent);
    if (CoolTime <= 0 || percent <= 0) return;
    bianshenCDState = 1;
    // An active pad runs the count itself. Otherwise it goes to the shared runner, so that it does
    // not depend on the pad being active.
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(bianshenCoolSkill(CoolTime, percent));
        return;
    }
    // On the shared runner the count would outlive the pad it draws on: the pad stops it when it goes.
    std::erase_if(bianshenRoutines_, [](const engine::RoutineHandle& h) { return h.isDone(); });
    bianshenRoutines_.push_back(engine::SharedRoutineRunner().StartCoroutine(bianshenCoolSkill(CoolTime, percent)));
}

engine::Routine PlayerSkillUseController::bianshenCoolSkill(float cd, float percent) {
    const float start = RealNow();
    if (AngerCD) {
        AngerCD->gameObject()->SetActive(true);
        AngerCD->SetFillAmount(percent);
    }
    for (float passed = 0; passed < cd; passed = RealNow() - start) {
        // The fill falls by passed / cd from its starting value, and the clamp is needed when that
        // is below 1: with 10 seconds and 0.4 it reaches 0 after 4 seconds, while the count runs
        // on to 10.
        if (AngerCD) AngerCD->SetFillAmount(std::max(0.0f, percent - passed / cd));
        co_await engine::NextFrame{};
    }
    if (AngerCD) {
        AngerCD->SetFillAmount(0);
        AngerCD->gameObject()->SetActive(false);
    }
    // Set before the button is updated, so that UpdateTransformBtn finds the count finished.
    bianshenCDState = 0;
    UpdateTransformBtn();
}

// Covers skill and combo buttons and leaves the normal attack and the Hide slot uncovered.
void PlayerSkillUseController::SkilltoBlack(bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__SkilltoBlack_Boolean_Void__Delegate", this, isOpen);
    for (auto& c : skillBtnContainersList)
        if ((c->skillbtnType == eSkillBtnType::Skill || c->skillbtnType == eSkillBtnType::Combo) && c->skilltoblack)
            MoveOutOrBackW(c->skilltoblack, isOpen);
}

// A slot that does not exist counts as cooling down, so callers will not take it for ready.
bool PlayerSkillUseController::IsSkillInCdStateByIndex(int index) const {
    CORV_HOTFIX_HOOK(bool, "__PlayerSkillUseController__IsSkillInCdStateByIndex_Int32_Boolean__Delegate", this, index);
    const SkillBtnContainer* c = GetSkilContainerByIndex(index);
    return !c || c->btndata.LeftCdTime > 0;
}

// A skill that is on no slot resolves to -1 and so is reported as cooling down.
bool PlayerSkillUseController::IsSkillInCdStateBySkillId(int skillId) const {
    CORV_HOTFIX_HOOK(bool, "__PlayerSkillUseController__IsSkillInCdStateBySkillId_Int32_Boolean__Delegate", this,
                     skillId);
    return IsSkillInCdStateByIndex(GetSKillPosBySkid(skillId));
}

void PlayerSkillUseController::updateCoolImgValue(SkillBtnContainer* c, float value) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__updateCoolImgValue_Object_Single_Void__Delegate", this, c,
                     value);
    if (!c || !c->CoolImage) return;
    c->CoolImage->SetFillAmount(value);
    // Brings a hidden cover back only near the start of a count, above 0.8. The falling values
    // later on leave a cover that was moved out where it is.
    if (MovedOut(c->CoolImage) && value > 0.8f) MoveOutOrBackW(c->CoolImage, true);
}

void PlayerSkillUseController::updateDelayImgValue(SkillBtnContainer* c, float value) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__updateDelayImgValue_Object_Single_Void__Delegate", this, c,
                     value);
    if (c && c->DelayImage) c->DelayImage->SetFillAmount(value);
}

// Does nothing for a button the layout hides, since the cover is a separate object and would show
// up without its button.
void PlayerSkillUseController::OpenCoolImg(int index, bool flag) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OpenCoolImg_Int32_Boolean_Void__Delegate", this, index, flag);
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (!c || !c->btndata.IsBtnShow || !c->CoolImage) return;
    // A shielded combo button keeps its full cover.
    if (!flag && c->btndata.IsShieldClick) return;
    MoveOutOrBackW(c->CoolImage, flag);
}

void PlayerSkillUseController::OpenDelayImg(int index, bool flag) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OpenDelayImg_Int32_Boolean_Void__Delegate", this, index, flag);
    // Like the cooldown cover, only over a button the current layout shows (the window cover
    // lives apart from its button, so a hidden button would leave it on screen).
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (c && c->btndata.IsBtnShow && c->DelayImage) MoveOutOrBackW(c->DelayImage, flag);
}

void PlayerSkillUseController::updateCoolDownTime(SkillBtnContainer* c, float lefttime) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__updateCoolDownTime_Object_Single_Void__Delegate", this, c,
                     lefttime);
    if (!c || !c->CoolTimeShow || !c->btndata.IsBtnShow) return;
    // Rounded up, so 2.1 seconds show as 3 and the last second as 1. The slight overrun at the end
    // is clamped to 0.
    const int64_t n = std::max<int64_t>(0, int64_t(std::ceil(double(lefttime))));
    const std::string text = n > 99 ? std::to_string(n) : UIUtility::Get0To99(uint32_t(n));
    // 0 is not written: the label keeps its last number until CoolDownSkill moves it out.
    if (text != "0") updateCoolDownTime(c, text);
}

void PlayerSkillUseController::updateCoolDownTime(SkillBtnContainer* c, const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__updateCoolDownTime_Object_String_Void__Delegate", this, c,
                     value);
    if (!c || !c->CoolTimeShow) return;
    // Reached when a layout change has moved the label out during a cooldown: the label and the
    // cover return together on the next frame of the count.
    if (value != "0" && MovedOut(c->CoolTimeShow)) {
        MoveOutOrBackW(c->CoolTimeShow, true);
        MoveOutOrBackW(c->CoolImage, true);
    }
    // This runs once a frame while the number changes about once a second, so the label is touched
    // only for a new text.
    if (c->CoolTimeShow->text() != value) c->CoolTimeShow->SetText(value);
}

// Rewound before it comes into view, so the last picture of an earlier run does not flash up.
void PlayerSkillUseController::ShowSkillCdOverAnim(int index) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShowSkillCdOverAnim_Int32_Void__Delegate", this, index);
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (!c || !c->btndata.IsBtnShow || !c->uieffect) return;
    c->uieffect->ResetToBeginning();
    MoveOutOrBack(Go(c->uieffect->transform()), true);
    c->uieffect->Play();
}

// Works for hidden buttons as well, so an effect can be put away after the layout has changed.
void PlayerSkillUseController::HideSkillCdOverAnim(int index) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__HideSkillCdOverAnim_Int32_Void__Delegate", this, index);
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (c && c->uieffect) MoveOutOrBack(Go(c->uieffect->transform()), false);
}

void PlayerSkillUseController::PlayCdOverEff(int index, const std::string& effectName) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__PlayCdOverEff_Int32_String_Void__Delegate", this, index,
                     effectName);
    SkillBtnContainer* c = GetSkilContainerByIndex(index);
    if (!c || !c->uieffect) return;
    // Slots 1 to 4 take the caller's effect; the others use the fixed one.
    const std::string name = index >= 1 && index <= 4 ? effectName : std::string("CD_lan_0");
    c->uieffect->SetNamePrefix(name);
    // Set once per widget and reused. It holds a reference to the pad and the slot number, so an
    // animation that ends after the pad is gone does nothing.
    if (!c->uieffect->onFinished) {
        engine::Ref<PlayerSkillUseController> self(this);
        c->uieffect->onFinished = [self, index] {
            if (self) self->HideSkillCdOverAnim(index);
        };
    }
    ShowSkillCdOverAnim(index);
}
