// The fighting lessons of the guide panel: the combo lesson and the normal-attack lesson, their
// pointers on the main screen's skill buttons, the combo arrow's geometry and the one exception
// path both use.
#include <fmt/format.h>

#include <cmath>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/task/MissionPosts.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "features/role/RoleLinks.h"
#include "features/tutorial/TutorialHooks.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIButton.h"
#include "uikit/TweenScale.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr auto kAppExpand = MainGuiEvents::AppExpand;

// Looks the path up relative to root. A missing root and a missing child both give an empty ref,
// so callers need one test for either case.
Ref<GameObject> FindBelow(const Ref<GameObject>& root, const std::string& path) {
    if (!root) return {};
    Ref<Transform> t = root->transformRef().Find(path);
    return t ? t->gameObject() : Ref<GameObject>();
}

// Erases the seven characters of "(Clone)" and searches again from the start until none is left,
// so "skill9(Clone)(Clone)" becomes "skill9". The name is taken by value because it is edited in
// place.
std::string WithoutClone(std::string name) {
    for (size_t p; (p = name.find("(Clone)")) != std::string::npos;) name.erase(p, 7);
    return name;
}

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// The component counterpart of SetActive: it switches the object that owns the component, and an
// empty ref is skipped.
template <class C>
void SetActiveOf(const Ref<C>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// StopGame sets the time scale to 0, and a tween that follows game time would stand still with it.
// The flag lets the pointer keep moving while the fight is frozen.
void IgnoreTimeScale(const Ref<GameObject>& go) {
    if (!go) return;
    if (auto t = go->GetComponentInChildren<TweenPosition>(true)) t->ignoreTimeScale = true;
}

std::string Vec(Vector3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

// Gives an empty ref when the target is missing or the instantiation fails, and callers pass that
// on to CheckExcept, which ends the lesson. The world position is set after parenting, so the copy
// lands on the given point wherever its parent stands.
Ref<GameObject> CopyAt(const Ref<GameObject>& target, const Ref<Transform>& parent, Vector3 world) {
    if (!target) return {};
    Ref<GameObject> copy = engine::Instantiate(target, parent);
    if (!copy) return {};
    copy->SetName(WithoutClone(target->name()));
    copy->transformRef().SetPosition(world);
    copy->transformRef().SetLocalScale({1, 1, 1});
    return copy;
}

// The main screen's skill buttons are of the skill-button type; its other buttons are not.
bool IsSkillButton(const Ref<GameObject>& go) {
    // The component is fetched as a plain UIButton, then the registry's type name for the actual
    // object decides. A missing object, a missing button or an unregistered type counts as not a
    // skill button.
    auto button = go ? go->GetComponent<UIButton>() : Ref<UIButton>();
    const engine::TypeInfo* type = button ? engine::TypeRegistry::OfObject(*button) : nullptr;
    return type && type->name() == "SkillUIButton";
}

// Skill buttons sit inside a holder, and the holder's position is where the copy belongs. An
// object without a parent answers with its own position, an empty ref with a default vector.
Vector3 ParentPosition(const Ref<GameObject>& go) {
    if (!go) return {};
    Ref<Transform> p = go->transformRef().parent();
    return p ? p->position() : go->transformRef().position();
}

}  // namespace

// ---------------------------------------------------------------- starts

void Pad_Tutorial::SkillTutorial() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__SkillTutorial_Void__Delegate", this);
    // The rows are filled first, since the loop below picks the lesson's guides out of them:
    // MissionTip -1 marks a combo row here, as -2 marks a normal-attack row in
    // NomalAttackTutorial.
    FillGuildDataList();
    // Loops over a copy because the body starts a guide, and row must stay valid even if the
    // class-wide list changes meanwhile.
    for (const GuildData& row : std::vector<GuildData>(GuildDataList)) {
        if (row.MissionTip != -1) continue;
        if (SelectFrame)
            if (auto t = SelectFrame->gameObject()->GetComponent<TweenScale>()) t->ignoreTimeScale = true;
        // The frame, the talk frame and both arrows must ignore the time scale before the first
        // step runs, because the combo pointer freezes the game while they are on screen.
        if (LeftFrameScale) LeftFrameScale->ignoreTimeScale = true;
        if (Arrow) IgnoreTimeScale(Arrow->gameObject());
        IgnoreTimeScale(comboArrow);
        isComboGuide = true;
        if (auto& xp = TutorialHooks::Get().fillMainPlayerXp) xp();
        // Must run before DoGuildNow: the pointer geometry reads comboSkillBtnList, and the first
        // step's delayed freeze depends on isFirstGuild, both set up there.
        InitSkillBtn();
        GuildID = row.GuildID;
        // Kept for the exception path, which works out from it where to continue when a step
        // fails.
        maxGuildIndex = GetMaxGuildIndex(GuildID);
        // Clears the role's done record, so the lesson can be played even if it was finished
        // before. Steps are counted from 1.
        SetDone(GuildID, false);
        GuildIndex = 1;
        DoGuildNow();
    }
    PostCheckLevelOrMission();
    // The map link may be unset, so it is tested before it is called.
    if (auto& map = RoleLinks::links().currentMapId; map && map() == 29) PostUi(kAppExpand, false);
}

// Follows the same order as SkillTutorial for rows with MissionTip -2. It leaves the tweens on
// game time, because the normal-attack pointer never freezes the game.
void Pad_Tutorial::NomalAttackTutorial() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__NomalAttackTutorial_Void__Delegate", this);
    FillGuildDataList();
    for (const GuildData& row : std::vector<GuildData>(GuildDataList)) {
        if (row.MissionTip != -2) continue;
        if (auto& heads = TutorialHooks::Get().showHeadTexts) heads(false);
        InitNomalSkillBtn();
        isNomalAttackGuide = true;
        GuildID = row.GuildID;
        // Needed here too: a missing panel or button in this lesson goes through the same
        // exception path, which reads maxGuildIndex.
        maxGuildIndex = GetMaxGuildIndex(GuildID);
        SetDone(GuildID, false);
        GuildIndex = 1;
        DoGuildNow();
    }
    PostCheckLevelOrMission();
    if (auto& map = RoleLinks::links().currentMapId; map && map() == 29) PostUi(kAppExpand, false);
}

void Pad_Tutorial::InitSkillBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__InitSkillBtn_Void__Delegate", this);
    // Set and cleared before the lookups that may return early. If the main screen or its pad is
    // missing, the button list is therefore empty rather than left over from an earlier lesson,
    // and CenterPoint answers with the origin.
    isFirstGuild = true;
    comboSkillBtnList.clear();
    changeSkillChild.clear();
    GUIManager* ui = GUIManager::Instance();
    Ref<GameObject> main = ui ? ui->GetPanelObj("Pad_MainGUI") : Ref<GameObject>();
    if (!main) return;
    pad_MainGUIScprit = main->GetComponent<PadBase>();
    if (pad_MainGUIScprit) pad_MainGUIScprit->SetEnabled(false);
    if (auto& reset = TutorialHooks::Get().resetRightSkillPanel) reset();
    // The skill area is the main screen's pad ("SkillArea/SkillPad"): its hideable group and the
    // three combo buttons are its children. Guide steps name their buttons by the template's paths.
    Ref<GameObject> pad = FindBelow(main, "SkillArea/SkillPad");
    if (!pad) return;
    Transform& skills = pad->transformRef();
    // Buttons are collected in child order, and that order matters: DisCenterPoint takes entries 0
    // and 1 as the pair that gives the arrow's direction. Reordering the children of the pad moves
    // the arrow.
    for (int i = 0; i < skills.childCount(); ++i) {
        Ref<Transform> c = skills.GetChild(i);
        if (!c) continue;
        Ref<GameObject> go = c->gameObject();
        const std::string& n = go->name();
        if (n == "CanHideSkills") {
            Transform& group = *c;
            for (int k = 0; k < group.childCount(); ++k) {
                Ref<Transform> g = group.GetChild(k);
                // "ChanagerSkill" keeps its state, because the combo lesson needs it on screen.
                // Its siblings are hidden and remembered in changeSkillChild.
                if (!g || g->gameObject()->name() == "ChanagerSkill") continue;
                g->gameObject()->SetActive(false);
                changeSkillChild.push_back(g->gameObject());
            }
            // The group itself is switched on after its children are hidden, so the child left
            // alone can show even if the whole group was off before.
            go->SetActive(true);
        } else if (n == "skill9" || n == "skill10" || n == "skill11") {
            // Keeps a button from being listed twice; a duplicate would shift the average that
            // CenterPoint takes over the first three entries.
            if (std::find(comboSkillBtnList.begin(), comboSkillBtnList.end(), go) == comboSkillBtnList.end())
                comboSkillBtnList.push_back(go);
        }
    }
}

// The lighter counterpart of InitSkillBtn: no skills are hidden and no buttons collected, since
// this lesson points at one button and needs no combo geometry. Without the main screen the stored
// pad ref becomes empty.
void Pad_Tutorial::InitNomalSkillBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__InitNomalSkillBtn_Void__Delegate", this);
    GUIManager* ui = GUIManager::Instance();
    Ref<GameObject> main = ui ? ui->GetPanelObj("Pad_MainGUI") : Ref<GameObject>();
    pad_MainGUIScprit = main ? main->GetComponent<PadBase>() : Ref<PadBase>();
    if (pad_MainGUIScprit) pad_MainGUIScprit->SetEnabled(false);
    if (auto& reset = TutorialHooks::Get().resetRightSkillPanel) reset();
}

// ---------------------------------------------------------------- combo pointer

engine::Routine Pad_Tutorial::GetComboArrowPos(GuildData Data) {
    CORV_HOTFIX_HOOK(engine::Routine, "__Pad_Tutorial__GetComboArrowPos_GuildData_IEnumerator__Delegate", this, Data);
    return GetComboArrowPosSteps(Data);
}

// Sorts the step into one of four kinds: a path with ';' is a drag across two buttons, otherwise
// MissionTip -1 is the combo switch, 1 the whole button area, and the rest a single button. It
// then makes the copies, wires their input, fits the frame, places an arrow and freezes the game.
// Data is taken by value because the routine may outlive the caller's row.
engine::Routine Pad_Tutorial::GetComboArrowPosSteps(GuildData Data) {
    DelayPlay(Data);
    // A button-area step gets no copy and therefore none of the tap or drag handlers below that
    // call OnNext. It advances here instead, and the routine goes on to draw its pointer.
    if (Data.MissionTip == 1) OnNext();
    GUIManager* ui = GUIManager::Instance();
    Ref<GameObject> panel = ui ? ui->GetPanelObj(Data.GuildPanel) : Ref<GameObject>();
    if (!panel) {
        engine::LogError("Can not find the panel which name is " + Data.GuildPanel);
        ComboExceptionGuildOver();
        CheckNullExcept();
        co_return;
    }
    std::string first = Data.objPath, second;
    const bool isAS = first.find(';') != std::string::npos;
    if (isAS) {
        // The second half must be cut out before first is shortened.
        // "SkillArea/SkillPad/skill9;SkillArea/SkillPad/skill10" gives the two paths around the
        // ';'. The split is at the first ';', so a further one would stay in second.
        second = first.substr(first.find(';') + 1);
        first = first.substr(0, first.find(';'));
    }
    // The handlers and the scale and destroy helpers read these members, so objects of the
    // previous step must not linger. firstTargetObj is assigned anew in each branch below.
    secondTargetObj = secondCloneObj = ThirdTargetObj = {};
    // Returns void, which lets the branches log, run the exception path and leave the routine in a
    // single co_return statement.
    auto missing = [this](const char* what, const std::string& path) {
        engine::LogError(std::string(what) + path);
        CheckNullExcept();
    };
    bool buttonArea = false;
    if (isAS) {
        combocmd.clear();
        // The command is built from the paths, not from the row: a '9' anywhere in the first path
        // adds "A", a "10" in the second adds "S". With skill9 and skill10 the result is "AS".
        if (first.find('9') != std::string::npos) combocmd += "A";
        if (second.find("10") != std::string::npos) combocmd += "S";
        firstTargetObj = FindBelow(panel, first);
        if (!firstTargetObj) co_return missing("第一个按键目标对象路径没有找到;", first);
        // Each copy is judged on screen where its button stands, then moves to its holder.
        firstCloneObj = CopyAt(firstTargetObj, SelectParent, firstTargetObj->transformRef().position());
        // Also catches an empty copy, so the copy may be dereferenced from here on. When it
        // answers true the lesson has already been ended, and the routine must do nothing more.
        if (CheckExcept(firstCloneObj)) co_return;
        firstCloneObj->transformRef().SetPosition(ParentPosition(firstTargetObj));
        secondTargetObj = FindBelow(panel, second);
        if (!secondTargetObj) co_return missing("第二个按键目标对象路径没有找到;", second);
        secondCloneObj = CopyAt(secondTargetObj, SelectParent, secondTargetObj->transformRef().position());
        if (CheckExcept(secondCloneObj)) co_return;
        secondCloneObj->transformRef().SetPosition(ParentPosition(secondTargetObj));
        // The drag has to be noticed when it passes over this copy, which needs a collider that is
        // switched on even if the real button's was off.
        if (auto box = secondCloneObj->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    } else if (Data.MissionTip == -1) {
        firstTargetObj = FindBelow(panel, first);
        if (!firstTargetObj) co_return missing("单个连击切换按键目标对象没有找到;", first);
        // The group holding the switch may be parked out of view while the skills rest: it
        // comes back first, so the copy lands where the player sees the switch.
        if (Ref<Transform> up = firstTargetObj->transformRef().parent(); up && up->parent())
            if (auto group = up->parent()->gameObject()->GetComponent<UIWidget>(); group && group->IsMoveOut)
                UtilityTools::MoveOutOrBack(group, true);
        firstCloneObj = CopyAt(firstTargetObj, SelectParent, firstTargetObj->transformRef().position());
        if (CheckExcept(firstCloneObj)) co_return;
        // The switch's holder (its frame and marks) under the copy, without a second button.
        if (Ref<Transform> holder = firstTargetObj->transformRef().parent()) {
            // Parented to the copy, so the frame goes away when the copy is destroyed. Child 0 of
            // the holder is taken to be the button itself and is hidden; another child order would
            // hide a different part.
            if (Ref<GameObject> frame = engine::Instantiate(holder->gameObject(), firstCloneObj->transform())) {
                frame->SetName(WithoutClone(frame->name()));
                if (frame->transformRef().childCount() > 0) frame->transformRef().GetChild(0)->gameObject()->SetActive(false);
                frame->transformRef().SetLocalPosition({0, 0, 0});
                frame->transformRef().SetLocalScale({1, 1, 1});
            }
        }
    } else if (Data.MissionTip == 1) {
        // The button area stands in for its copy: it is never destroyed by the lesson.
        ThirdTargetObj = FindBelow(panel, first);
        if (!ThirdTargetObj) co_return missing("按钮区域按键对象没有找到;", first);
        firstTargetObj = ThirdTargetObj;
        // Left empty on purpose: DestroyCloneObj skips empty refs, so no later clean-up can remove
        // the real button area.
        firstCloneObj = {};
        buttonArea = true;
        if (CheckExcept(ThirdTargetObj)) co_return;
    } else {
        firstTargetObj = FindBelow(panel, first);
        if (!firstTargetObj) co_return missing("单个按键目标对象没有找到;", first);
        // A single button's copy is created straight at its holder, so the screen check judges the
        // holder's position, whereas the two-button branch checks at the button and moves the copy
        // afterwards.
        firstCloneObj = CopyAt(firstTargetObj, SelectParent, ParentPosition(firstTargetObj));
        if (CheckExcept(firstCloneObj)) co_return;
    }
    if (!firstTargetObj->activeSelf()) firstTargetObj->SetActive(true);
    // The listeners on the real buttons are looked up once. The delayed handlers use the first one
    // as a test of whether InvokeSKillBtn can be used on the target.
    firstTarObjUEL = firstTargetObj->GetComponent<UIEventListener>();
    secondTarObjUEL = isAS && secondTargetObj ? secondTargetObj->GetComponent<UIEventListener>() : Ref<UIEventListener>();
    // The object that takes the player's input. It is empty for the button area, so the real
    // buttons there keep their own listeners.
    Ref<GameObject> handle = buttonArea ? Ref<GameObject>() : firstCloneObj;
    if (handle) {
        auto l = UIEventListener::Get(handle);
        // Shared by the drag start, drag over and drag end handlers, which run after this
        // routine's locals are gone; a local pair captured by reference would dangle.
        auto over = std::make_shared<std::pair<bool, bool>>(false, false);  // drag started, passed the second
        const bool comboSwitch = !isAS && Data.MissionTip == -1;
        l->onClick = [this, isAS, comboSwitch](Ref<GameObject>) {
            // The pointer froze the game, so time must run again before the real button is pressed
            // and the skill plays.
            engine::Time().SetTimeScale(1);
            playOverTweenScale = false;
            if (isAS) {
                // A tap is not the gesture asked for in a two-button step. The index goes back by
                // one before OnNext, for example from 3 to 2, so the same step is shown again with
                // fresh copies.
                --GuildIndex;
                DestroyCloneObj(firstCloneObj, secondCloneObj);
                OnNext();
                return;
            }
            SetActiveOf(Arrow, false);
            SetActiveOf(ModelPanelTrs, false);
            SetActiveOf(SelectFrame, false);
            // The chain is: wait actionDelayTime, press the real button, destroy the copy, wait
            // delayTime, advance. The timers hold a Ref rather than this and test it when they
            // fire, because the panel may be gone by then.
            TimerManager::Main().doOnce(actionDelayTime, common::Action([self = Ref<Pad_Tutorial>(this), comboSwitch] {
                                            Pad_Tutorial* p = self.get();
                                            if (!p) return;
                                            if (p->firstTarObjUEL) {
                                                // Press and release alone make up a tap. The
                                                // drag-end handler below adds drag over and drag out
                                                // and names the button as its own target.
                                                p->InvokeSKillBtn(p->firstTargetObj.get(), true, false, false, false,
                                                                  true, nullptr);
                                                // Our main screen's combo switch is a toolkit button,
                                                // not a skill button: its own tap switches the pad.
                                                if (comboSwitch && !IsSkillButton(p->firstTargetObj))
                                                    p->ClickObject(p->firstTargetObj);
                                            }
                                            DestroyCloneObj(p->firstCloneObj, {});
                                            TimerManager::Main().doOnce(p->delayTime, common::Action([self] {
                                                                            if (Pad_Tutorial* q = self.get()) q->OnNext();
                                                                        }));
                                        }));
        };
        l->onDragStart = [this, over, isAS](Ref<GameObject>) {
            playOverTweenScale = false;
            over->first = true;
            if (isAS && secondCloneObj) {
                if (auto box = secondCloneObj->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
                // Wired when the drag begins, so passing over the second copy counts only as part
                // of a drag from the first. The larger scale shows the player that the second
                // button was reached.
                UIEventListener::Get(secondCloneObj)->onDragOver = [this, over](Ref<GameObject>, Ref<GameObject>) {
                    over->second = true;
                    if (secondCloneObj) secondCloneObj->transformRef().SetLocalScale({1.2f, 1.2f, 1.2f});
                };
            } else {
                SetActiveOf(Arrow, false);
                SetActiveOf(ModelPanelTrs, false);
                SetActiveOf(SelectFrame, false);
            }
        };
        // Copied out of Data because the handler runs after the routine, and its parameters, have
        // ended.
        const int tip = Data.MissionTip;
        l->onDragEnd = [this, over, isAS, tip](Ref<GameObject>) {
            engine::Time().SetTimeScale(1);
            playOverTweenScale = false;
            // Plays the step again. The real buttons return to scale 1 and the copies go before
            // OnNext, which starts the step afresh; a two-button step also drops its refs first,
            // so nothing points at destroyed copies.
            auto repeat = [this, isAS] {
                RestTarObjScale(firstTargetObj, secondTargetObj);
                DestroyCloneObj(firstCloneObj, secondCloneObj);
                --GuildIndex;
                if (isAS) firstTargetObj = firstCloneObj = secondTargetObj = secondCloneObj = {};
                OnNext();
            };
            if (isAS) {
                SetActive(comboArrow, false);
                SetActiveOf(ModelPanelTrs, false);
                // Both flags are needed: a drag that started but never crossed the second copy is
                // (true, false) and repeats the step. A complete drag runs cobcmd after
                // actionDelayTime, and this handler does not call OnNext itself.
                if (over->first && over->second) {
                    TimerManager::Main().doOnce(actionDelayTime, common::Action([self = Ref<Pad_Tutorial>(this)] {
                                                    if (Pad_Tutorial* p = self.get()) p->cobcmd();
                                                }));
                    return;
                }
                repeat();
                return;
            }
            // The combo switch asks for a tap, so a drag on it repeats the step.
            if (tip == -1) {
                repeat();
                return;
            }
            // For a plain single button a drag is accepted like a tap. After delayTime the first
            // pair's refs are cleared before OnNext, so the next step does not start with
            // destroyed objects.
            TimerManager::Main().doOnce(actionDelayTime, common::Action([self = Ref<Pad_Tutorial>(this)] {
                                            Pad_Tutorial* p = self.get();
                                            if (!p) return;
                                            if (p->firstTarObjUEL)
                                                p->InvokeSKillBtn(p->firstTargetObj.get(), true, true, true, false,
                                                                  true, p->firstTargetObj.get());
                                            DestroyCloneObj(p->firstCloneObj, p->secondCloneObj);
                                            RestTarObjScale(p->firstTargetObj, p->secondTargetObj);
                                            TimerManager::Main().doOnce(p->delayTime, common::Action([self] {
                                                                            Pad_Tutorial* q = self.get();
                                                                            if (!q) return;
                                                                            q->firstTargetObj = {};
                                                                            q->firstCloneObj = {};
                                                                            q->OnNext();
                                                                        }));
                                        }));
        };
    }
    SetActiveOf(WidgetCollider, true);
    // Without a copy the real button area is measured instead.
    Ref<GameObject> measured = handle ? handle : firstTargetObj;
    if (measured && SelectParent) {
        // With two or more children, child 1 is measured rather than the whole object; an object
        // with none or one is measured itself.
        Ref<GameObject> source = measured->transformRef().childCount() < 2 ? measured
                                                                           : measured->transformRef().GetChild(1)->gameObject();
        // A throwaway copy with scale 1 and no rotation, placed where the source stands, gives the
        // frame and collider an undistorted shape to fit. It has to exist until
        // SetFrameColliderPosition has been called and is removed straight after, so it is never
        // left on screen.
        Ref<GameObject> probe = engine::Instantiate(source, SelectParent);
        if (probe) {
            probe->transformRef().SetLocalScale({1, 1, 1});
            probe->transformRef().SetPosition(source->transformRef().position());
            probe->transformRef().SetLocalRotation(engine::Quaternion::identity());
            uiPostion = probe->transformRef().position();
            SetFrameColliderPosition(Data.ArrowDir, probe->transform());
            engine::DestroyImmediate(probe);
        }
    }
    // Leaves before the freeze at the end, so a step without an arrow lets the game run on.
    if (Data.ShowArrow != 1) co_return;
    float dis = 0;
    // The row's text is the arrow's distance from the centre. std::stof throws on empty,
    // non-numeric or out-of-range text, and the distance then becomes 0, which puts the arrow at
    // CenterPoint.
    try {
        dis = std::stof(Data.NeedMethodParam1);
    } catch (...) {
        dis = 0;
    }
    if (isAS) {
        SetActive(comboArrow, true);
        if (comboArrow) {
            // The angle comes from the holders' local positions, not from the buttons inside them,
            // so the two holders should share a parent for the comparison to hold.
            const float angle = ArrowAngle(firstTargetObj->transformRef().parent()->localPosition(),
                                           secondTargetObj->transformRef().parent()->localPosition());
            comboArrow->transformRef().SetRotation(engine::Quaternion::Euler(0, 0, angle));
            // NeedQuitMap serves here as the side selector of DisCenterPoint: 3 is lower left, 1
            // upper left, any other value upper right.
            comboArrow->transformRef().SetPosition(DisCenterPoint(dis, Data.NeedQuitMap));
        }
        uiPostion = firstTargetObj->transformRef().position();
    } else {
        SetActive(comboArrow, false);
        SetActiveOf(Arrow, true);
        SetActiveOf(SelectFrame, false);
        if (spriteArrow) spriteArrow->transform()->SetLocalPosition({0, 0, 0});
    }
    // Overrides the placement above for the button area: the ordinary arrow gets a fixed angle and
    // the reported position becomes the centre of the three buttons instead of the probe's.
    if (Data.MissionTip == 1 && Arrow) {
        SetActiveOf(Arrow, true);
        Arrow->SetLocalEulerAngles({0, 0, -135});
        Arrow->SetPosition(DisCenterPoint(dis, Data.NeedQuitMap));
        SetActiveOf(SelectFrame, false);
        uiPostion = CenterPoint();
    }
    playOverTweenScale = true;
    // The first step after InitSkillBtn waits for a timer of 500 before freezing, so the game runs
    // on briefly while the pointer appears; later steps freeze at once. StopGame is static, so
    // this timer needs no reference to the panel.
    if (isFirstGuild) {
        TimerManager::Main().doOnce(500, common::Action::Static<&Pad_Tutorial::StopGame>());
        isFirstGuild = false;
    } else {
        StopGame();
    }
}

// ---------------------------------------------------------------- normal-attack pointer

engine::Routine Pad_Tutorial::GetArrowNomalAttack(GuildData Data) {
    CORV_HOTFIX_HOOK(engine::Routine, "__Pad_Tutorial__GetArrowNomalAttack_GuildData_IEnumerator__Delegate", this,
                     Data);
    return GetArrowNomalAttackSteps(Data);
}

// Puts a copy of the attack button under SelectParent and lets the copy take the tap, which then
// triggers the attack on the real button. Unlike the combo routine it handles no drags and leaves
// the time scale alone.
engine::Routine Pad_Tutorial::GetArrowNomalAttackSteps(GuildData Data) {
    GUIManager* ui = GUIManager::Instance();
    Ref<GameObject> panel = ui ? ui->GetPanelObj(Data.GuildPanel) : Ref<GameObject>();
    Ref<GameObject> target;
    if (!panel)
        engine::LogError("Can not find the panel which name is " + Data.GuildPanel);
    else if (!(target = FindBelow(panel, Data.objPath)))
        engine::LogError("Can not find the gameObject by path  " + Data.objPath);
    // Shared exit for both failures. The log above tells a missing panel from a wrong path, and
    // the lesson is ended in the same way.
    if (!target) {
        ComboExceptionGuildOver();
        CheckNullExcept();
        co_return;
    }
    SelectObj = SelectParent ? engine::Instantiate(target, SelectParent) : Ref<GameObject>();
    // An empty copy, for instance when SelectParent is missing, is caught here, before the lines
    // below dereference it.
    if (CheckExcept(SelectObj)) co_return;
    SelectObj->transformRef().SetLocalScale({1, 1, 1});
    SelectObj->transformRef().SetPosition(target->transformRef().position());
    SelectObj->transformRef().SetLocalRotation(engine::Quaternion::identity());
    SelectObj->SetName(WithoutClone(SelectObj->name()));
    uiPostion = SelectObj->transformRef().position();
    auto l = SelectObj->GetComponent<UIEventListener>();
    if (l) {
        l->onClick = [this, target](Ref<GameObject>) {
            if (auto& attack = TutorialHooks::Get().normalAttack) attack(target.get());
            playOverTweenScale = false;
            SetActiveOf(Arrow, false);
            SetActiveOf(SelectFrame, false);
            SetActiveOf(ModelPanelTrs, false);
            if (spriteArrow) spriteArrow->transform()->SetLocalPosition({0, 0, 0});
            if (SelectObj) engine::DestroyImmediate(SelectObj);
            OnNext();
        };
    }
    if (Data.ShowArrow == 1) {
        playOverTweenScale = true;
        SetActiveOf(Arrow, true);
        SetActiveOf(SelectFrame, false);
        if (spriteArrow) spriteArrow->transform()->SetLocalPosition({0, 0, 0});
    }
    SetActiveOf(WidgetCollider, true);
    // Fits the frame to the copy itself; no probe is needed because the copy already has scale 1
    // and no rotation.
    SetFrameColliderPosition(Data.ArrowDir, SelectObj->transform());
}

// ---------------------------------------------------------------- geometry

Vector3 Pad_Tutorial::CenterPoint() const {
    CORV_HOTFIX_HOOK(Vector3, "__Pad_Tutorial__CenterPoint_Object__Delegate", this);
    // Averages x and y of the first three collected buttons and sets z to 0: (0,0), (3,0) and
    // (0,3) give (1,1). Fewer than three buttons give the origin, and an empty entry counts as a
    // point at zero.
    if (comboSkillBtnList.size() < 3) return {0, 0, 0};
    float x = 0, y = 0;
    for (size_t i = 0; i < 3; ++i) {
        const Vector3 p = comboSkillBtnList[i] ? comboSkillBtnList[i]->transformRef().position() : Vector3{};
        x += p.x;
        y += p.y;
    }
    return {x / 3, y / 3, 0};
}

Vector3 Pad_Tutorial::DisCenterPoint(float dis, int outNum) const {
    CORV_HOTFIX_HOOK(Vector3, "__Pad_Tutorial__DisCenterPoint_Single_Int32_Object__Delegate", this, dis, outNum);
    const Vector3 C = CenterPoint();
    if (comboSkillBtnList.size() < 2 || !comboSkillBtnList[0] || !comboSkillBtnList[1]) return C;
    const Vector3 a = comboSkillBtnList[0]->transformRef().position(), b = comboSkillBtnList[1]->transformRef().position();
    // Finds the direction from the centre to the midpoint of the first two buttons and scales it
    // to length dis. Signs are dropped by fabs, and outNum picks the side. With the centre at
    // (0,0), the midpoint at (-3,4) and dis 10, L is 5 and the offsets are 6 and 8: outNum 3 gives
    // (-6,-8), 1 gives (-6,8), others (6,8).
    const float dx = (a.x + b.x) / 2 - C.x, dy = (a.y + b.y) / 2 - C.y;
    const float L = std::sqrt(dx * dx + dy * dy);
    // The midpoint coincides with the centre, for instance when the buttons share one spot. There
    // is no direction to follow, and dividing by L would yield NaN.
    if (L == 0) return C;
    const float ox = dis * std::fabs(dx) / L, oy = dis * std::fabs(dy) / L;
    if (outNum == 3) return {C.x - ox, C.y - oy, 0};
    if (outNum == 1) return {C.x - ox, C.y + oy, 0};
    return {C.x + ox, C.y + oy, 0};
}

float Pad_Tutorial::ArrowAngle(Vector3 p1, Vector3 p2) {
    CORV_HOTFIX_HOOK(float, "__Pad_Tutorial__ArrowAngle_Object_Object_Single__Delegate", nullptr, p1, p2);
    const float dist = std::sqrt((p1.x - p2.x) * (p1.x - p2.x) + (p1.y - p2.y) * (p1.y - p2.y) + (p1.z - p2.z) * (p1.z - p2.z));
    // Two equal points have no direction; the early return avoids dividing by zero.
    if (dist == 0) return 0;
    // acos of the horizontal share gives 0 to 90 degrees, 57.29578 being 180/pi. A first point to
    // the right keeps the angle, otherwise it is mirrored: offsets of 3 and 4 have distance 5 and
    // give about 53.13, or 126.87 with the points swapped. Equal x gives 90 either way.
    const float a = std::acos(std::fabs(p1.x - p2.x) / dist) * 57.29578f;
    return p1.x > p2.x ? a : 180 - a;
}

// ---------------------------------------------------------------- exception path

bool Pad_Tutorial::CheckExcept(Ref<GameObject> checkObj) {
    // Answers true when the copy is missing or off screen. By then the exception path has already
    // run, so a caller must return at once and not touch the step's objects again.
    CORV_HOTFIX_HOOK(bool, "__Pad_Tutorial__CheckExcept_GameObject_Boolean__Delegate", this, checkObj);
    if (!checkObj) {
        isComboExcept = true;
        engine::LogError("空异常");
        ComboExceptExecute();
        return true;
    }
    const Transform& t = checkObj->transformRef();
    Vector3 screen = t.position();
    GUIManager* ui = GUIManager::Instance();
    // Without a UI root or camera, screen keeps the world position, and the bounds test below then
    // works on that.
    if (ui && ui->UIParent)
        if (auto cam = ui->UIParent->gameObject()->GetComponentInChildren<UICamera>()) screen = cam->WorldToScreenPoint(t.position());
    const Ref<Transform> parent = t.parent();
    const std::string parentName = parent ? parent->gameObject()->name() : "";
    // The description is collected before the exception path runs, so the log after it needs only
    // this string and not the checked object.
    const std::string facts = fmt::format("checkBtnScreenPos:{},checkBtnPos:{},checkBtnLocalPos:{},checkBtnName:{},checkBtnParentName:{}",
                                          Vec(screen), Vec(t.position()), Vec(t.localPosition()), checkObj->name(), parentName);
    const float w = float(engine::Device::ScreenWidth()), h = float(engine::Device::ScreenHeight());
    // The edges count as inside: at a width of 1920 an x of 1920 passes and 1920.5 fails. Just the
    // object's position is judged, not its extent.
    if (screen.y > h || screen.y < 0 || screen.x < 0 || screen.x > w) {
        isComboExcept = true;
        ComboExceptExecute();
        engine::LogError("生成的引导按钮超出屏幕:" + facts);
        return true;
    }
    // The passing case is logged through LogError as well, so this entry alone does not mean that
    // the lesson failed.
    engine::LogError("正常打印:" + facts);
    return false;
}

// Entry to the exception path for a panel or button that was not found, where there is no object
// to judge. The flag is set first because OnNext already runs inside ComboExceptExecute.
void Pad_Tutorial::CheckNullExcept() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__CheckNullExcept_Void__Delegate", this);
    isComboExcept = true;
    ComboExceptExecute();
}

// The guide is moved to its end before the exceptOver hook is told, so listeners see the state
// after the lesson was cut short. An unset hook is skipped.
void Pad_Tutorial::ComboExceptExecute() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ComboExceptExecute_Void__Delegate", this);
    ComboExecuteOverTutorial();
    if (auto& f = TutorialHooks::Get().exceptOver) f();
}

void Pad_Tutorial::ComboExecuteOverTutorial() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ComboExecuteOverTutorial_Void__Delegate", this);
    // Both lessons' pointers run through the one arrow routine.
    StopArrowRoutine();
    // Skips the steps in between: with maxGuildIndex 6 the index becomes 5, and OnNext continues
    // from there rather than from the failed step. This relies on the starter having set
    // maxGuildIndex.
    GuildIndex = maxGuildIndex - 1;
    OnNext();
}

// Undoes scaling on the real buttons before a step is repeated or left. Empty refs are skipped, so
// single-button steps can pass an unset second one.
void Pad_Tutorial::RestTarObjScale(Ref<GameObject> first, Ref<GameObject> second) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__RestTarObjScale_GameObject_GameObject_Void__Delegate", nullptr, first,
                     second);
    if (first) first->transformRef().SetLocalScale({1, 1, 1});
    if (second) second->transformRef().SetLocalScale({1, 1, 1});
}

// The refs come by value, so the caller's members are not cleared here; handlers that move on to
// another step reset them where needed.
void Pad_Tutorial::DestroyCloneObj(Ref<GameObject> first, Ref<GameObject> second) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__DestroyCloneObj_GameObject_GameObject_Void__Delegate", nullptr, first,
                     second);
    if (first) engine::DestroyImmediate(first);
    if (second) engine::DestroyImmediate(second);
}

// Freezes everything that runs on scaled time. The copy's tap and drag-end handlers set the scale
// back to 1, so a new way out of a frozen step has to do the same.
void Pad_Tutorial::StopGame() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__StopGame_Void__Delegate", nullptr);
    engine::Time().SetTimeScale(0);
}
