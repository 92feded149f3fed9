// The skill pad's transformation side: the anger bar and shape-shift button, the special
// transformation's cooldown, the first-use hint and the make-up layouts.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/T_base_transform_skill.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "features/instance/CopyMapData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/Hook.h"
#include "uikit/TweenPosition.h"
#include "world/skills/SkillConst.h"
#include "net/NetworkManager.h"
#include "protocol/proto/combat.pb.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/combat/pad/MainScreenLinks.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "world/effects/audio/AudioManager.h"
#include "common/Util.h"
#include "session/GameServices.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using E = eGameEventTypes;
// All three battle types refuse a click on the shape-shift button, but only kPvp3v3Trans also
// keeps the button moved away in the show methods below.
constexpr int kPvp1v1 = 21, kPvp3v3 = 22, kPvp3v3Trans = 23;

RoleInfo* Role() { return PlayerManager::characterInfo; }
// Without a role the level reads as 0, which is below a positive level gate, so the button shows
// its locked state until the character data exists.
int PlayerLevel() { return Role() ? int(Role()->level) : 0; }
float RealNow() { return engine::Time().realtimeSinceStartup(); }

// A constant the pad needs; a missing one is logged once per key and read as absent.
std::optional<int32_t> Constant(const char* key) {
    // A table that is not there is handled like a missing row, so it also uses up the one log line
    // for its key.
    const auto* table = LoadConfigManager::CommonConstantContainer;
    const T_base_common_constant* row = table ? table->dict.Get(std::string(key)) : nullptr;
    if (row) return row->VALUE;
    static std::set<std::string> logged;
    if (logged.insert(key).second) engine::LogError(std::string("skill pad: no common constant ") + key);
    return std::nullopt;
}

// An absent icon comes back as nullopt rather than an empty name, so the caller leaves the current
// sprite in place.
std::optional<std::string> SpecialIcon() {
    if (config::GeneralValues::Has("tran_special_icon")) return config::GeneralValues::GetStringValue("tran_special_icon");
    static bool logged = false;
    if (!logged) engine::LogError("skill pad: no general value tran_special_icon");
    logged = true;
    return std::nullopt;
}

Pad_TransformData* Transforms() { return Pad_TransformData::Get(); }

// The team instances in which the shape-shift button stays hidden.
bool InTeamMxdInstance() {
    const CopyMapData* copy = CopyMapData::Get();
    return copy && copy->InTeamMxdInstance();
}

// Replaces only the first placeholder, whose length is the 3 passed to replace: "Lv {0}" with 22
// gives "Lv 22". A text without the placeholder comes back unchanged.
std::string FormatLevel(std::string text, int level) {
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(level));
    return text;
}

}  // namespace

// Looked up on each call and not kept, so a replaced button or collider is picked up. Null means
// no button or no collider, and callers must test for it.
engine::Collider* PlayerSkillUseController::ShapeCollider() const {
    CORV_HOTFIX_HOOK(engine::Collider*, "__PlayerSkillUseController__ShapeCollider_Collider__Delegate", this);
    return ShapeChangeBtn ? ShapeChangeBtn->GetComponent<engine::Collider>().get() : nullptr;
}

void PlayerSkillUseController::SetSprite(const engine::Ref<UISprite>& s, const std::string& name, bool resize) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__SetSprite_Object_String_Boolean_Void__Delegate", this, s, name,
                     resize);
    if (!s) return;
    // The name is set only when it differs, but the resize below runs even for an unchanged name.
    if (s->spriteName() != name) s->SetSpriteName(name);
    if (resize) s->MakePixelPerfect();
}

void PlayerSkillUseController::CServicesTransformSync() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__CServicesTransformSync_Void__Delegate", this);
    CServicesTransform::SendSynBianShenShulian();
}

void PlayerSkillUseController::TransformSetUp() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__TransformSetUp_Void__Delegate", this);
    // Must come before the two updates, which compare the player's level with it. If the constant
    // is absent the field keeps its default of 22.
    if (auto lvl = Constant("1630")) _transformOpenLvl = *lvl;
    UpdateTransformBtn();
    UpdateTransFace(false);
    const uint32_t cid = Role() ? Role()->cid : 0;
    // The key carries the character id, so each character on the device gets the hint once.
    // OnClickShapeShiftBtn writes the same key, and both fall back to id 0 without a role, so the
    // two must change together.
    bfirstClickShapeBtn = engine::Settings::GetInt("firstClickShapeBtn_" + std::to_string(cid), 0);
}

void PlayerSkillUseController::UpdateTransformBtn() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__UpdateTransformBtn_Void__Delegate", this);
    // Refreshes without changing the state: the collider's own enabled flag serves as the active
    // flag. Without a collider nothing is redrawn.
    if (engine::Collider* col = ShapeCollider()) UpdateTransformBtn(col->enabled());
}

// Redraws the button for one of three cases: level too low, a transformation equipped, or none
// equipped. The flag only picks the slider colour. The collider is changed solely in the special
// transformation's branch, so other callers must set it themselves beforehand.
void PlayerSkillUseController::UpdateTransformBtn(bool flag) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__UpdateTransformBtn_Boolean_Void__Delegate", this, flag);
    engine::Collider* col = ShapeCollider();
    // A negative open level switches this gate off. With the default of 22, level 21 shows the
    // lock and level 22 passes. UpdateTransFace and ShowTransformEffect repeat the same test and
    // must stay in step with it.
    if (_transformOpenLvl >= 0 && PlayerLevel() < _transformOpenLvl) {
        SetSprite(angrySlider, "blueangryslider");
        SetSprite(angryBg1, "blueangrybg1");
        SetSprite(angryBg2Face, "锁");
        if (angryDes) angryDes->SetText(FormatLevel(common::GameTexts::Language("Trans", "NotOpen"), _transformOpenLvl));
    } else {
        if (angryDes) angryDes->SetText("");
        Pad_TransformData* data = Transforms();
        Pad_TransformData::TransData* t = data ? data->GetTransData() : nullptr;
        if (t) {
            SetSprite(angrySlider, flag ? "yellowangryslider" : "blueangryslider");
            const std::optional<int32_t> special = Constant("1724");
            const T_base_transform* star = t->GetStarData(t->GetCurStar());
            // The cooldown-driven path needs the special transformation with the proficiency of
            // its current star filled up. Any other equipped transformation gets just the slider
            // colour and an empty label here.
            if (special && t->TransformID() == *special && star && t->GetProficiency() >= star->MAX_EXP) {
                const std::optional<int32_t> below = Constant("1727"), top = Constant("1726");
                // The cooldown length depends on whether the star is the highest one. A missing
                // constant gives 0, which the division further down has to avoid.
                AngerCDTime = float(t->GetCurStar() >= t->GetMaxStar() ? top.value_or(0) : below.value_or(0));
                const int64_t serverNow = TimerManager::Main().GetServerSeconds();
                // BianshenCD is an end time on the server's clock, so the difference is the
                // seconds left. Without a role it is negative and counts as run out.
                const int64_t left = int64_t(Role() ? Role()->BianshenCD : 0) - serverNow;
                // The stored end time starts a cooldown only on the first pass, to resume one that
                // was running before the pad existed. Later passes go by bianshenCDState instead.
                if (left <= 0 || !firstcheckbianshenCD) {
                    // State 2 means the release was requested by a click; the collider stays off
                    // so that a second click cannot send it again.
                    if (bianshenCDState == 2) {
                        if (col) col->SetEnabled(false);
                    } else if (bianshenCDState == 0 && !AngerState) {
                        SetSprite(angrySlider, "blueangryslider");
                        SetSprite(angryBg1, "blueangrybg1");
                        if (auto icon = SpecialIcon()) SetSprite(angryBg2Face, *icon);
                        if (col) col->SetEnabled(true);
                        CanbianshenState = true;
                    }
                } else if (AngerCDTime > 0) {
                    // The second argument is the share of the cooldown still left: 30 seconds left
                    // of 120 gives 0.25.
                    InitbianshenCDTime(float(left), float(left) / AngerCDTime);
                } else {
                    // With no known length the share cannot be computed, so the display starts
                    // full instead of dividing by zero.
                    InitbianshenCDTime(float(left), 1.0f);
                }
                // Cleared only inside the special branch, so refreshes made before the
                // transformation qualifies do not use up the first check.
                firstcheckbianshenCD = false;
            }
        } else {
            // Nothing equipped: the same lock look as for a low level, told apart by the label
            // text.
            SetSprite(angrySlider, "blueangryslider");
            SetSprite(angryBg1, "blueangrybg1");
            SetSprite(angryBg2Face, "锁");
            if (angryDes) angryDes->SetText(common::GameTexts::Language("Trans", "NotEquip"));
        }
    }
    // Tested after the branches above because they may have switched the collider. This only turns
    // the effect on; turning it off is left to ShowTransformEffect.
    if (col && col->enabled() && transformEffect) transformEffect->SetActive(true);
    // The SetSprite calls above swap the face without resizing it, so its size is matched to the
    // new sprite once here.
    if (angryBg2Face) angryBg2Face->MakePixelPerfect();
}

void PlayerSkillUseController::ChangeShapeChangeBtnColliderState(bool flag) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ChangeShapeChangeBtnColliderState_Boolean_Void__Delegate", this,
                     flag);
    if (engine::Collider* col = ShapeCollider()) {
        // Set before the refresh, which reads the collider again and may override it for the
        // special transformation. Below shapeLevel the collider stays off whatever the caller
        // asks.
        col->SetEnabled(PlayerLevel() < shapeLevel ? false : flag);
        UpdateTransformBtn(flag);
    }
}

void PlayerSkillUseController::UpdateTransFace(bool isactive) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__UpdateTransFace_Boolean_Void__Delegate", this, isactive);
    Pad_TransformData* data = Transforms();
    Pad_TransformData::TransData* t = data ? data->GetTransData() : nullptr;
    if (!t || (_transformOpenLvl >= 0 && PlayerLevel() < _transformOpenLvl) || !angryBg2Face) return;
    const std::string icon = t->GetIcon(isactive);
    // An unchanged icon ends the call, so the background is switched only together with the face.
    if (angryBg2Face->spriteName() == icon) return;
    SetSprite(angryBg2Face, icon, true);
    SetSprite(angryBg1, isactive ? "redangrybg1" : "blueangrybg1");
}

void PlayerSkillUseController::ShowTransformEffect(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShowTransformEffect_Boolean_Void__Delegate", this, isshow);
    Pad_TransformData* data = Transforms();
    if (!data || !data->GetTransData() || !transformEffect) return;
    // The effect is left as it is below the open level, even when the call asks to hide it.
    if (_transformOpenLvl >= 0 && PlayerLevel() < _transformOpenLvl) return;
    if (transformEffect->activeSelf() != isshow) transformEffect->SetActive(isshow);
}

// Runs in order: refuse in the listed battles, retire the first-use hint, then either request the
// special transformation or trigger the make-up skill. The refusal returns early, so a refused
// click does not count as the first one.
void PlayerSkillUseController::OnClickShapeShiftBtn() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnClickShapeShiftBtn_Void__Delegate", this);
    RoleInfo* role = Role();
    if (role && (role->PlayerBattleType == kPvp1v1 || role->PlayerBattleType == kPvp3v3 ||
                 role->PlayerBattleType == kPvp3v3Trans || role->IsInCrossSingleCopy || role->IsInCrossBossCopy)) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("crossserver", "canttranstip"),
                                    UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
        return;
    }
    Pad_MainGUI* gui = Pad_MainGUI::Instance();
    // The main GUI is required here, so that the hint is marked as used only when its panel can be
    // closed as well. Once the flag is 1, DoShapeHints returns at once.
    if (bfirstClickShapeBtn == 0 && gui) {
        bfirstClickShapeBtn = 1;
        engine::Settings::SetInt("firstClickShapeBtn_" + std::to_string(role ? role->cid : 0), 1);
        if (gui->firstClickShapeTipPanel) gui->firstClickShapeTipPanel->SetActive(false);
        if (shapeSelectSprite) shapeSelectSprite->SetActive(false);
        gui->ResetDownIconTable();
    }
    Pad_TransformData* data = Transforms();
    Pad_TransformData::TransData* t = data ? data->GetTransData() : nullptr;
    const std::optional<int32_t> special = Constant("1724");
    // A missing slider reads as full, which fails the "fill < 1" test below and sends the click
    // down the make-up skill path.
    const float fill = angrySlider ? angrySlider->fillAmount() : 1.0f;
    if (t && special && t->TransformID() == *special && bianshenCDState == 0 && CanbianshenState && fill < 1) {
        // The state must change before UpdateTransformBtn runs. Still at 0, the refresh could take
        // the ready branch, enable the collider and set CanbianshenState again.
        bianshenCDState = 2;
        if (engine::Collider* col = ShapeCollider()) col->SetEnabled(false);
        CanbianshenState = false;
        UpdateTransformBtn();
        OnClickBianShen();
        return;
    }
    // Keeps UpdateTransformBtn from marking the special transformation ready while this one is
    // under way; leaving the make-up layout clears it.
    AngerState = true;
    // Ids below 1, including the -1 used without transformation data, trigger no skill and no
    // sound.
    const int32_t skill = data ? data->GetCurTransformMakeUpSkillID() : -1;
    if (skill >= 1) {
        GameEvents::TriggerCheckEvent<int>(E::MainPlayerUseMakeupSkill, int(skill));
        const T_base_transform* row = t ? t->GetStarData(0) : nullptr;
        if (row && !row->AUDITION.empty())
            if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(row->AUDITION);
    }
}

// Sends an empty request and changes nothing locally. The caller has already set state 2, which
// ChangeMakeupSkillPadState(false) later uses to start the cooldown.
void PlayerSkillUseController::OnClickBianShen() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__OnClickBianShen_Void__Delegate", this);
    Com::Message::C_RELEASE_BIANSHEN_SKILL msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void PlayerSkillUseController::ShapeChangeBtnShow(bool show) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ShapeChangeBtnShow_Boolean_Void__Delegate", this, show);
    if (!ShapeChangeBtn || !Role()) return;
    // Below the required level the button is moved out even when the caller asks to show it.
    if (PlayerLevel() < shapeLevel) {
        UtilityTools::MoveOutOrBack(ShapeChangeBtn, false);
        return;
    }
    // A request to show is turned into a hide in these battles; a request to hide needs no check.
    if (show && (Role()->PlayerBattleType == kPvp3v3Trans || InTeamMxdInstance())) show = false;
    UtilityTools::MoveOutOrBack(ShapeChangeBtn, show);
}

void PlayerSkillUseController::UpdateShapeChangeBtnShow() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__UpdateShapeChangeBtnShow_Void__Delegate", this);
    // Unlike ShapeChangeBtnShow, a level below shapeLevel leaves the button where it stands
    // instead of moving it out.
    if (!ShapeChangeBtn || !Role() || PlayerLevel() < shapeLevel) return;
    UtilityTools::MoveOutOrBack(ShapeChangeBtn, !(Role()->PlayerBattleType == kPvp3v3Trans || InTeamMxdInstance()));
}

void PlayerSkillUseController::SetShapLevel(int level) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__SetShapLevel_Int32_Void__Delegate", this, level);
    // The first non-zero level wins; later calls have no effect, because 0 stands for not set.
    if (shapeLevel == 0) shapeLevel = level;
}

// Slid away once the slide has arrived: the first hide tween's object stands at the hide point
// (the group's parked flag flips a tween's length earlier).
bool PlayerSkillUseController::ShapeTipsSlidAway() const {
    CORV_HOTFIX_HOOK(bool, "__PlayerSkillUseController__ShapeTipsSlidAway_Boolean__Delegate", this);
    const Pad_MainGUI* gui = Pad_MainGUI::Instance();
    // Without the GUI or its first tween the answer is "not slid away", so the callers may still
    // show the hint panel.
    if (!gui || gui->HideSKillEffects.empty() || !gui->HideSKillEffects[0]) return false;
    const engine::Vector3 p = gui->HideSKillEffects[0]->transform()->localPosition();
    // Compares exactly, without a tolerance: a position just short of the hide point still counts
    // as visible.
    return p.x == SkillConst::SKILL_HIDE.x && p.y == SkillConst::SKILL_HIDE.y && p.z == SkillConst::SKILL_HIDE.z;
}

void PlayerSkillUseController::CheckFirstClickShapeTipsShow() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__CheckFirstClickShapeTipsShow_Void__Delegate", this);
    RoleInfo* role = Role();
    if (!role) return;
    int mission = role->cur_mission_id;
    // A current mission of 0 means the role has none set, so the task id from the mission data
    // stands in.
    if (mission == 0) mission = MissionData::Instance().GameTaskID;
    // Both thresholds must be reached: mission 779 at level 30 shows nothing, and neither does
    // mission 780 at level 23.
    if (mission < 780 || PlayerLevel() < 24) return;
    // The highlight goes on even while the pad is slid away, and DoShapeHints later reads it as
    // the sign that the thresholds were met. The panel is shown only while the pad is in view.
    if (shapeSelectSprite) shapeSelectSprite->SetActive(true);
    Pad_MainGUI* gui = Pad_MainGUI::Instance();
    if (gui && !ShapeTipsSlidAway()) {
        if (gui->firstClickShapeTipPanel) gui->firstClickShapeTipPanel->SetActive(true);
        gui->ResetDownIconTable();
    }
}

// Meant to be called repeatedly. Two timers limit the work: every half second at most the
// thresholds are checked, and once a second at most the panel is matched to the pad's position.
// Both stop after the first click.
void PlayerSkillUseController::DoShapeHints() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__DoShapeHints_Void__Delegate", this);
    if (bfirstClickShapeBtn != 0) return;
    const float now = RealNow();
    if (now - lastFirstClickShapeTime >= 0.5f) {
        lastFirstClickShapeTime = now;
        CheckFirstClickShapeTipsShow();
    }
    Pad_MainGUI* gui = Pad_MainGUI::Instance();
    if (gui && now - lastCountShowShapeTipsTime >= 1.0f) {
        lastCountShowShapeTipsTime = now;
        // Shown only if the pad has not slid away and the highlight is on, so a slide hides the
        // panel within about a second and a return brings it back.
        if (gui->firstClickShapeTipPanel)
            gui->firstClickShapeTipPanel->SetActive(!ShapeTipsSlidAway() && shapeSelectSprite &&
                                                    shapeSelectSprite->activeSelf());
        gui->ResetDownIconTable();
    }
}

void PlayerSkillUseController::ChangeMakeupSkillPadState(bool flag) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__ChangeMakeupSkillPadState_Boolean_Void__Delegate", this, flag);
    if (flag) {
        // Set first, since UpdateMakeUpSkillData returns without filling the slots in any other
        // mode.
        CurrentSkillPadMode = eSkillPadMode::MakeUp;
        ChangeBuffFunctionBtnState(true);
        for (auto& c : skillBtnContainersList)
            ShowHideSkBtn(c.get(), CheckSkillPostionType(c->skillPos, eSkillPosType::MakeUpSkill));
        UpdateMakeUpSkillData();
        ChangeAutoFightSkillListToMakeUp();
        return;
    }
    ChangeBuffFunctionBtnState(false);
    ShowNormalSkillPad();
    SetNormalSkill();
    // Must be cleared before the refresh below, whose ready branch requires it to be false.
    AngerState = false;
    if (bianshenCDState == 0) {
        UpdateTransformBtn();
    } else if (bianshenCDState == 2) {
        // The requested transformation has ended, so its cooldown starts now at full length, using
        // the AngerCDTime worked out by the last UpdateTransformBtn. The event then has the anger
        // value shown again.
        InitbianshenCDTime(AngerCDTime, 1);
        GameEvents::TriggerCheckEvent<int>(E::MainPlayerUpdateAngerValue, int(Pad_MainGUI::AngerValue));
    }
}

void PlayerSkillUseController::UpdateMakeUpSkillData() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__UpdateMakeUpSkillData_Void__Delegate", this);
    if (CurrentSkillPadMode != eSkillPadMode::MakeUp) return;
    Pad_TransformData* data = Transforms();
    if (!data) return;
    for (const T_base_transform_skill* row : data->GetCurEquipTransformSkill()) {
        // A position of -1 marks a skill without a button.
        if (!row || row->SKILL_POS == -1) continue;
        const T_base_zd_skill* zd = PlayerSkillsData::GetZdSkillInfo(row->SKILL_ID);
        // The base id comes from the active-skill table; a skill without a row there is skipped
        // and its slot keeps what it held.
        if (zd) SetSkillPos(row->SKILL_ID, zd->BASE_SKILL_ID, row->SKILL_POS);
    }
}

// Fills the make-up layout from ids given by the caller instead of the equipped transformation. It
// neither checks nor sets CurrentSkillPadMode.
void PlayerSkillUseController::UpdateShamMakeUpSkillData(int noramlSkillID, const std::vector<int>& skillids) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__UpdateShamMakeUpSkillData_Int32_List_Void__Delegate", this,
                     noramlSkillID, &skillids);
    if (skillids.empty()) {
        // Nothing to spread over slots 6-8: they keep what they hold.
        engine::LogError("UpdateShamMakeUpSkillData: no skill ids, the make-up slots stay as they are");
    }
    size_t i = 0;
    for (auto& c : skillBtnContainersList) {
        if (!CheckSkillPostionType(c->skillPos, eSkillPosType::MakeUpSkill)) {
            ShowHideSkBtn(c.get(), false);
            continue;
        }
        if (c->skillPos != 0 && !skillids.empty()) {
            // The ids repeat when there are fewer than slots: two ids A and B over slots 6, 7 and
            // 8 give A, B, A. The index advances only for slots filled this way, so hidden slots
            // and slot 0 use up no id.
            c->skillId = skillids[i % skillids.size()];
            if (c->skillLock) c->skillLock->SetActive(false);
            const T_base_zd_skill* zd = PlayerSkillsData::GetZdSkillInfo(c->skillId);
            if (!zd) engine::LogError("UpdateShamMakeUpSkillData: no active skill " + std::to_string(c->skillId));
            // An id without a table row is still placed, with base id 0, after the error is
            // logged.
            ChangeSkill(c.get(), c->skillId, zd ? zd->BASE_SKILL_ID : 0);
            ++i;
        }
        InitialSkillBtn(c.get());
        ShowHideSkBtn(c.get(), true);
    }
    const T_base_zd_skill* normal = PlayerSkillsData::GetZdSkillInfo(noramlSkillID);
    // Slot 0 was passed over in the loop because it takes the normal attack's id, not one from the
    // list.
    if (SkillBtnContainer* c0 = GetSkilContainerByIndex(0)) ChangeSkill(c0, noramlSkillID, normal ? normal->BASE_SKILL_ID : 0);
    ChangeAutoFightSkillListToMakeUp();
}

void PlayerSkillUseController::DownLoadEffect(const std::string& effectName) {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__DownLoadEffect_String_Void__Delegate", this, effectName);
    if (!transformEffect || !GameServices::Entity) return;
    auto d = std::make_shared<EffectDate>();
    d->EffectName = effectName;
    d->EffectType = eParticleEffectType::Other;
    d->Parent = transformEffect->transform();
    d->IsWorld = false;
    // The callback captures nothing, so it does not rely on this pad still existing when the
    // effect arrives. An empty object is ignored.
    d->LoadSuccessCallBack = [](int, engine::Ref<engine::GameObject> go) {
        if (!go) return;
        go->transform()->SetLocalScale({90, 90, 90});
        go->transform()->SetLocalPosition({1, 1, 1});
        go->transform()->SetLocalRotation(engine::Quaternion::identity());
        go->SetActive(true);
        Util::SetObjectLayerWithTagFilter(128, go, "ModelEffect", 23);
    };
    GameServices::Entity->SpawnEffect(d);
}
