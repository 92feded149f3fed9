/*
 * Turns static script calls into actions on the one live panel, found through Current; with no
 * panel they do nothing. A public operation first offers the call to its patch slot, and its own
 * body follows. SetGuidGoinfo places the talk bubble and SetFrameColliderPosition the frame,
 * collider and arrow, and SetSkillGuid and ShowNpcTalkGuild build on them. Clicks travel the other
 * way, as flags that scripts poll with isSkillClicked. SetThisGuildOver clears one guide step and
 * leaves the panel open, while ResetCutScenePad also closes it. A frame timer and a coroutine
 * finish the timed parts later.
 */
#include "features/tutorial/Pad_cutscene.h"

#include "common/FrameTimerHeap.h"
#include "config/DataBase.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/UpkeepHandlers.h"
#include "session/LoginSession.h"
#include "uikit/UILabel.h"
#include "uikit/UIMath.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIWidget.h"

using engine::Field;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using Tavik::Util::FrameTimerHeap;

namespace {
// The cutscene scripts' calls, on the panel while it exists.
template <auto M, class... A>
void OnPanel(A... a) {
    // With no panel the call and its arguments are dropped, so a callback given to
    // ShowCollectProgress does not run either.
    if (Pad_cutscene* p = Pad_cutscene::Current) (p->*M)(a...);
}
// Has its own wrapper because OnPanel returns nothing; without a panel the answer is false, the
// same as not clicked.
bool ScriptIsSkillClicked(int index) { return Pad_cutscene::Current && Pad_cutscene::Current->isSkillClicked(index); }
// Scripts pass the type as a plain int, so the cast to the enum happens here. The number is not
// range-checked.
void ScriptSetThisGuildOver(int type) {
    if (Pad_cutscene* p = Pad_cutscene::Current) p->SetThisGuildOver(static_cast<Pad_cutscene::CutsTutType>(type));
}
}  // namespace

// The strings are the names the registry knows the members by, so renaming a C++ member must leave
// its string alone. Static entries go through OnPanel, whose listed types drop the methods' const
// references: a std::string argument is held by value for the length of the call.
CORV_TYPE(Pad_cutscene, PadBase, Field("SelectFrame", &Pad_cutscene::SelectFrame), Field("Arrow", &Pad_cutscene::Arrow),
          Field("WidgetCollider", &Pad_cutscene::WidgetCollider), Field("LevaBtn", &Pad_cutscene::LevaBtn),
          Field("scenenametexture", &Pad_cutscene::scenenametexture),
          Field("leftshowwords", &Pad_cutscene::leftshowwords), Field("leftguidgo", &Pad_cutscene::leftguidgo),
          Field("rightshowwords", &Pad_cutscene::rightshowwords), Field("rightguidgo", &Pad_cutscene::rightguidgo),
          Field("curShowWords", &Pad_cutscene::curShowWords), Field("curguildGo", &Pad_cutscene::curguildGo),
          Field("guidWidgt", &Pad_cutscene::guidWidgt), Field("skillSwipe", &Pad_cutscene::skillSwipe),
          Field("JoyStickGuild", &Pad_cutscene::JoyStickGuild), Field("JoyStickbowen", &Pad_cutscene::JoyStickbowen),
          Field("jijiabtnguild", &Pad_cutscene::jijiabtnguild), Field("CollectingObj", &Pad_cutscene::CollectingObj),
          Field("CollectProgress", &Pad_cutscene::CollectProgress),
          Field("CollectingWords", &Pad_cutscene::CollectingWords),
          Field("guidTalkCenterTarget", &Pad_cutscene::guidTalkCenterTarget),
          engine::Method("OnClickExit", &Pad_cutscene::OnClickExit),
          engine::Method("HideNpcTalkGuild", &Pad_cutscene::HideNpcTalkGuild),
          engine::StaticMethod("DoGuildNow", &OnPanel<&Pad_cutscene::DoGuildNow>),
          engine::StaticMethod("ShowNpcTalkGuild", &OnPanel<&Pad_cutscene::ShowNpcTalkGuild, std::string, float>),
          engine::StaticMethod("HideNpcTalkGuild", &OnPanel<&Pad_cutscene::HideNpcTalkGuild>),
          engine::StaticMethod("ShowHideJoyStickGuild", &OnPanel<&Pad_cutscene::ShowHideJoyStickGuild, bool>),
          engine::StaticMethod("ShowHideSkipBtn", &OnPanel<&Pad_cutscene::ShowHideSkipBtn, bool>),
          engine::StaticMethod("ShowHideSkillBtnSwipe", &OnPanel<&Pad_cutscene::ShowHideSkillBtnSwipe, bool>),
          engine::StaticMethod("ShowHideJiJiaGuild", &OnPanel<&Pad_cutscene::ShowHideJiJiaGuild, bool>),
          engine::StaticMethod("OnButton0Click", &OnPanel<&Pad_cutscene::OnButton0Click, int>),
          engine::StaticMethod("isSkillClicked", &ScriptIsSkillClicked),
          engine::StaticMethod("ShowSceneName", &OnPanel<&Pad_cutscene::ShowSceneName, bool, std::string>),
          engine::StaticMethod("SetThisGuildOver", &ScriptSetThisGuildOver),
          engine::StaticMethod("ResetCutScenePad", &OnPanel<&Pad_cutscene::ResetCutScenePad>),
          engine::StaticMethod("OnClickExit", &OnPanel<&Pad_cutscene::OnClickExit>),
          engine::StaticMethod("ShowSkillTutorial", &OnPanel<&Pad_cutscene::ShowSkillTutorial, int, std::string>),
          engine::StaticMethod("SetGuidGoinfo",
                               &OnPanel<&Pad_cutscene::SetGuidGoinfo, Ref<Transform>, std::string>),
          engine::StaticMethod("SetSkillGuid", &OnPanel<&Pad_cutscene::SetSkillGuid, Ref<Transform>, std::string>),
          engine::StaticMethod("SetFrameColliderPosition",
                               &OnPanel<&Pad_cutscene::SetFrameColliderPosition, int, Ref<Transform>>),
          engine::StaticMethod("ShowCollectProgress",
                               &OnPanel<&Pad_cutscene::ShowCollectProgress, float, std::string, std::function<void()>>),
          engine::StaticMethod("SetSceneNameTexture",
                               &OnPanel<&Pad_cutscene::SetSceneNameTexture, std::shared_ptr<engine::Texture2D>>),
          // The operations whose behaviour the scripts bring (through their patch slots).
          engine::StaticMethod("ShowAllSkillBtn", &OnPanel<&Pad_cutscene::ShowAllSkillBtn>),
          engine::StaticMethod("CloseAllSkillBtn", &OnPanel<&Pad_cutscene::CloseAllSkillBtn, bool>),
          engine::StaticMethod("OnButton1Down", &OnPanel<&Pad_cutscene::OnButton1Down, int>),
          engine::StaticMethod("OnButton2Down", &OnPanel<&Pad_cutscene::OnButton2Down, int>),
          engine::StaticMethod("OnButton3Down", &OnPanel<&Pad_cutscene::OnButton3Down, int>),
          engine::StaticMethod("OnButton4Down", &OnPanel<&Pad_cutscene::OnButton4Down, int>),
          engine::StaticMethod("OnButton5Down", &OnPanel<&Pad_cutscene::OnButton5Down, int>),
          engine::StaticMethod("OnButtonArmorDown", &OnPanel<&Pad_cutscene::OnButtonArmorDown, Ref<GameObject>>));

namespace {
// Tests activeSelf first, so an object that is already off gets no second SetActive call; a null
// reference is skipped.
void Hide(const Ref<GameObject>& go) {
    if (go && go->activeSelf()) go->SetActive(false);
}
// The same for a component: it switches off the whole game object that carries it.
template <class C>
void HideOf(const Ref<C>& c) {
    if (c && c->gameObject()->activeSelf()) c->gameObject()->SetActive(false);
}
void SetIfDiffers(const Ref<GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void Pad_cutscene::OnEnable() {
    // The hook stays the first statement, ahead of changes to the panel. Its slot name spells out
    // the method and its parameter types, so a changed signature touches the name, the argument
    // list and the scripts that fill the slot.
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
}

void Pad_cutscene::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // The leave button goes off with the panel, so the next enable starts without it until
    // ShowHideSkipBtn, SetThisGuildOver or ResetCutScenePad turns it on.
    if (LevaBtn) LevaBtn->SetActive(false);
}

void Pad_cutscene::DoGuildNow() {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__DoGuildNow_Void__Delegate", this);
    ShowPad(true);
}
void Pad_cutscene::ShowAllSkillBtn() { CORV_HOTFIX_HOOK(void, "__Pad_cutscene__ShowAllSkillBtn_Void__Delegate", this); }
void Pad_cutscene::CloseAllSkillBtn(bool includeNormal) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__CloseAllSkillBtn_Boolean_Void__Delegate", this, includeNormal);
}
// The index and the text go to the patch slot alone; the body here just opens the panel.
void Pad_cutscene::ShowSkillTutorial(int arg0, const std::string& arg1) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__ShowSkillTutorial_Int32_String_Void__Delegate", this, arg0, arg1);
    ShowPad(true);
}

// Puts the bubble on the side of the target that faces the middle. A target at local (200, 50)
// gets the left bubble at (-110, 180), and one at (-200, 50) the right bubble at (110, 180).
// Without a target or guidWidgt the point stays (0, 0), which gives the right bubble at (310,
// 130).
void Pad_cutscene::SetGuidGoinfo(Ref<Transform> target, const std::string& tip) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__SetGuidGoinfo_Transform_String_Void__Delegate", this, target, tip);
    engine::Vector3 P{0, 0, 0};
    if (target && guidWidgt) {
        // guidWidgt serves as a probe: it is moved to the target's world position, and reading
        // back its local position gives the coordinates used for the bubbles.
        guidWidgt->SetPosition(target->position());
        P = guidWidgt->localPosition();
    }
    const bool left = P.x > 0;
    const Ref<GameObject>& bubble = left ? leftguidgo : rightguidgo;
    const Ref<UILabel>& label = left ? leftshowwords : rightshowwords;
    // Both bubbles take their depth from leftguidgo, or 0 when that is missing.
    const float z = leftguidgo ? leftguidgo->transformRef().localPosition().z : 0;
    if (bubble) bubble->transformRef().SetLocalPosition({left ? P.x - 310 : P.x + 310, P.y + 130, z});
    // tip is a key into the "cutscene" texts, not the text itself. With no database the label
    // keeps its former words and the bubble still appears.
    if (label)
        if (DataBase* db = LoginSession::database()) label->SetText(db->GetLanguagePark("cutscene", tip));
    if (bubble) bubble->SetActive(true);
}

void Pad_cutscene::SetSkillGuid(Ref<Transform> trans, const std::string& tip) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__SetSkillGuid_Transform_String_Void__Delegate", this, trans, tip);
    // Stops before SetGuidGoinfo, which accepts a null target and would show a bubble at its
    // fallback place.
    if (!trans) {
        engine::LogError("SetSkillGuid trans is null ");
        return;
    }
    SetGuidGoinfo(trans, tip);
    // Direction 7 puts the arrow to the left of the control, turned by 270 degrees.
    SetFrameColliderPosition(7, trans);
}

// Directions are steps of 45 degrees starting from 1: 1 gives 0, 3 gives 90, 7 gives 270. The
// method is static, so the hook gets nullptr in place of a panel.
engine::Vector3 Pad_cutscene::GetEulerAnglesByType(int dir) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__Pad_cutscene__GetEulerAnglesByType_Int32_Object__Delegate", nullptr, dir);
    return {0, 0, 45.0f * float(dir) - 45.0f};
}

void Pad_cutscene::SetFrameColliderPosition(int arrowDir, Ref<Transform> goalTrs) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__SetFrameColliderPosition_Int32_Transform_Void__Delegate", this, arrowDir,
                     goalTrs);
    if (!goalTrs) return;
    const engine::Bounds b = UIMath::CalculateRelativeWidgetBounds(goalTrs.get());
    const float W = b.max().x - b.min().x, H = b.max().y - b.min().y;
    // Half the size plus a margin of 60 keeps the arrow outside the control. A 100 by 80 target
    // gives 110 and 100, with a frame of 120 by 100 and a collider of 140 by 120.
    const float sx = W / 2 + 60, sy = H / 2 + 60;
    // Offsets by direction: 1 is below, 3 right, 5 above, 7 left, and the even numbers are the
    // corners between. For the 100 by 80 target, direction 2 shifts the arrow by (110, -100).
    static constexpr int kSignX[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1}, kSignY[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
    // A direction outside 1 to 8 uses entry 0, so the arrow sits on the centre without a shift;
    // its angle is still worked out from the number passed in.
    const int d = arrowDir >= 1 && arrowDir <= 8 ? arrowDir : 0;
    const float X = float(kSignX[d]) * sx, Y = float(kSignY[d]) * sy;
    const engine::Vector3 centre = goalTrs->position() + engine::Vector3{b.center.x, b.center.y, 0};
    if (SelectFrame) {
        SelectFrame->transform()->SetPosition({centre.x, centre.y, -100});
        SelectFrame->SetDimensions(int(W + 20), int(H + 20));
        SelectFrame->gameObject()->SetActive(true);
    }
    engine::Vector3 collider{centre.x, centre.y, 0};
    if (WidgetCollider) {
        WidgetCollider->transform()->SetPosition(collider);
        WidgetCollider->SetDimensions(int(W + 40), int(H + 40));
        // Read after SetPosition, so the world centre comes back as local coordinates, which the
        // arrow's SetLocalPosition below builds on.
        collider = WidgetCollider->transform()->localPosition();
    }
    if (Arrow) {
        Arrow->SetLocalEulerAngles(GetEulerAnglesByType(arrowDir));
        Arrow->SetLocalPosition({collider.x + X, collider.y + Y, collider.z});
        Arrow->gameObject()->SetActive(true);
    }
}

void Pad_cutscene::OnButton0Click(int arg0) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__OnButton0Click_Int32_Void__Delegate", this, arg0);
    // Sets flag 0 whatever the argument is. The flag holds no count, so two clicks before a read
    // by isSkillClicked are seen as one.
    skillclicked[0] = true;
}
// This and the following down handlers have no effect of their own beyond the hook; they set none
// of the skillclicked flags.
void Pad_cutscene::OnButton1Down(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__OnButton1Down_Int32_Void__Delegate", this, index);
}
void Pad_cutscene::OnButton2Down(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__OnButton2Down_Int32_Void__Delegate", this, index);
}
void Pad_cutscene::OnButton3Down(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__OnButton3Down_Int32_Void__Delegate", this, index);
}
void Pad_cutscene::OnButton4Down(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__OnButton4Down_Int32_Void__Delegate", this, index);
}
void Pad_cutscene::OnButton5Down(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__OnButton5Down_Int32_Void__Delegate", this, index);
}
void Pad_cutscene::OnButtonArmorDown(Ref<GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__OnButtonArmorDown_GameObject_Void__Delegate", this, go);
}

bool Pad_cutscene::isSkillClicked(int index) {
    CORV_HOTFIX_HOOK(bool, "__Pad_cutscene__isSkillClicked_Int32_Boolean__Delegate", this, index);
    if (index < 0 || index >= int(skillclicked.size())) return false;
    const bool v = skillclicked[size_t(index)];
    // Clearing on read lets one click satisfy one poll, so an old click does not answer a later
    // step.
    skillclicked[size_t(index)] = false;
    return v;
}

void Pad_cutscene::ShowSceneName(bool show, const std::string& arg1) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__ShowSceneName_Boolean_String_Void__Delegate", this, show, arg1);
    // Handles hiding alone; showing the picture is done by SetSceneNameTexture, which receives the
    // texture.
    if (!show) HideOf(scenenametexture);
}

void Pad_cutscene::SetSceneNameTexture(std::shared_ptr<engine::Texture2D> txt) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__SetSceneNameTexture_Object_Void__Delegate", this, txt);
    if (!txt || !scenenametexture) return;
    // txt is moved from here, so the hook and the null test must come before this line. A null
    // texture leaves the former picture and the panel's visibility as they were.
    scenenametexture->SetMainTexture(std::move(txt));
    scenenametexture->gameObject()->SetActive(true);
    ShowPad(true);
}

void Pad_cutscene::ShowNpcTalkGuild(const std::string& tips, float showtime) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__ShowNpcTalkGuild_String_Single_Void__Delegate", this, tips, showtime);
    SetGuidGoinfo(guidTalkCenterTarget, tips);
    ShowPad(true);
    // Cancels the timer of the previous talk, which would otherwise hide the new bubble too early.
    if (closeNpcTalkTimer != 0) FrameTimerHeap::DelTimer(closeNpcTalkTimer);
    // Seconds become milliseconds: 2.5 gives 2500. At 0 or below no timer starts, and the bubble
    // stays until another call hides it.
    if (showtime > 0)
        closeNpcTalkTimer = FrameTimerHeap::AddTimer(uint32_t(showtime * 1000), 0, [self = Ref<Pad_cutscene>(this)] {
            // The panel may be gone when the timer fires, so the reference is tested again at that
            // moment.
            if (Pad_cutscene* p = self.get()) p->HideNpcTalkGuild();
        });
}

// Hides both sides because SetGuidGoinfo chooses one from the target's position and does not
// record which. Bubbles placed by SetSkillGuid go as well.
void Pad_cutscene::HideNpcTalkGuild() {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__HideNpcTalkGuild_Void__Delegate", this);
    Hide(leftguidgo);
    Hide(rightguidgo);
}

void Pad_cutscene::ShowHideJoyStickGuild(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__ShowHideJoyStickGuild_Boolean_Void__Delegate", this, isShow);
    // JoyStickGuild's own state decides for the pair: if it is missing or already as asked,
    // JoyStickbowen is not touched either.
    if (!JoyStickGuild || JoyStickGuild->activeSelf() == isShow) return;
    JoyStickGuild->SetActive(isShow);
    if (JoyStickbowen) JoyStickbowen->SetActive(isShow);
}
void Pad_cutscene::ShowHideSkipBtn(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__ShowHideSkipBtn_Boolean_Void__Delegate", this, isShow);
    if (LevaBtn) LevaBtn->SetActive(isShow);
}
void Pad_cutscene::ShowHideSkillBtnSwipe(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__ShowHideSkillBtnSwipe_Boolean_Void__Delegate", this, isShow);
    SetIfDiffers(skillSwipe, isShow);
}
void Pad_cutscene::ShowHideJiJiaGuild(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__ShowHideJiJiaGuild_Boolean_Void__Delegate", this, isShow);
    SetIfDiffers(jijiabtnguild, isShow);
}

void Pad_cutscene::ShowCollectProgress(float totalTime, const std::string& showwords, std::function<void()> callback) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__ShowCollectProgress_Single_String_Action_Void__Delegate", this, totalTime,
                     showwords, callback);
    // Without CollectingObj nothing starts, and the callback is not run.
    if (!CollectingObj) return;
    CollectingObj->SetActive(true);
    if (CollectingWords) CollectingWords->SetText(showwords);
    // Empties the bar at once, so the fill of an earlier run does not show.
    if (CollectProgress) CollectProgress->SetFillAmount(0);
    StartCoroutine(CollectRoutine(totalTime, std::move(callback)));
}

engine::Routine Pad_cutscene::CollectRoutine(float totalTime, std::function<void()> callback) {
    if (!CollectProgress) co_return;
    // A time of 0 or less completes at once (no division by it).
    for (float t = 0; t <= totalTime && totalTime > 0;) {
        // Tested again in each pass, since the sprite can disappear while the routine waits for
        // the next frame.
        if (CollectProgress) CollectProgress->SetFillAmount(t / totalTime);
        t += engine::Time().deltaTime();
        co_await engine::NextFrame{};
    }
    // The bar is hidden before the callback runs, so a callback that starts another collect does
    // not have its new bar switched off here.
    if (CollectingObj) CollectingObj->SetActive(false);
    if (callback) callback();
}

// Clears the arrow, frame, bubbles, collect bar, joystick and swipe guides for whichever type is
// given, and brings back the leave button. The scene name picture and the panel itself stay as
// they are.
void Pad_cutscene::SetThisGuildOver(CutsTutType cutsceneType) {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__SetThisGuildOver_CutsTutType_Void__Delegate", this, cutsceneType);
    if (cutsceneType == CutsTutType::joystick) ShowHideJoyStickGuild(false);
    if (Arrow) Hide(Arrow->gameObject());
    HideOf(SelectFrame);
    Hide(leftguidgo);
    Hide(rightguidgo);
    if (CollectingObj) CollectingObj->SetActive(false);
    if (LevaBtn) LevaBtn->SetActive(true);
    ShowHideJoyStickGuild(false);
    ShowHideSkillBtnSwipe(false);
}

// Does the clearing of SetThisGuildOver without needing a type, and also hides the scene name
// picture and closes the panel.
void Pad_cutscene::ResetCutScenePad() {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__ResetCutScenePad_Void__Delegate", this);
    if (Arrow) Hide(Arrow->gameObject());
    HideOf(SelectFrame);
    Hide(leftguidgo);
    Hide(rightguidgo);
    HideOf(scenenametexture);
    if (CollectingObj) CollectingObj->SetActive(false);
    ShowHideJoyStickGuild(false);
    ShowHideSkillBtnSwipe(false);
    if (LevaBtn) LevaBtn->SetActive(true);
    ShowPad(false);
}

void Pad_cutscene::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__Pad_cutscene__OnClickExit_Void__Delegate", this);
    // sendQuitMap is an optional link: while it is unset the click does nothing. The panel is not
    // closed here; the method just sends the request to leave.
    if (auto& quit = NetSocket::Handler::Upkeep::links().sendQuitMap) quit();
}
