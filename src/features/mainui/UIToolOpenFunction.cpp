/*
 * Runs the open-function card as a chain of callbacks: PlayEffect fills the card and starts the
 * grow-in, whose end stores the target, row and action and arms a timer; the timer or a tap then
 * enters PlayAnimPos. The flight ends in OnFlown, which reaches Finish directly or through the
 * label step. Target and ClickMask gate the flight: without a Target the card is still growing,
 * and a set ClickMask means it has already left. The menu row is kept by address in FlyData, so it
 * has to outlive the whole run.
 */
#include "features/mainui/UIToolOpenFunction.h"

#include <string>

#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_menu_authority.h"
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIAtlas.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using Tavik::Util::FrameTimerHeap;

namespace {

// The icon atlases, listed by name in the template (each a placeholder named like its asset);
// a row's ATLAS_NAME indexes this list.
engine::TypeMember IconAtlasField() {
    engine::TypeMember m;
    m.field.name = "Atlas";
    // An unnamed entry becomes a null slot instead of being skipped, so later indexes hold: with
    // "a", "", "b" the atlas b stays at 2. A failed read returns before the old list is cleared.
    m.field.set = [](engine::Object& o, const engine::FieldValue& v, engine::FieldContext& ctx) {
        std::vector<std::string> names;
        if (!engine::FieldCodec<std::vector<std::string>>::Read(v, names, ctx)) return false;
        auto& tool = static_cast<UIToolOpenFunction&>(o);
        tool.Atlas.clear();
        for (const std::string& n : names) tool.Atlas.push_back(n.empty() ? nullptr : std::make_shared<UIAtlas>(n));
        return true;
    };
    m.field.get = [](const engine::Object& o) {
        std::vector<std::string> names;
        for (const auto& a : static_cast<const UIToolOpenFunction&>(o).Atlas) names.push_back(a ? a->name() : std::string());
        return engine::FieldCodec<std::vector<std::string>>::Write(names);
    };
    // Reads into a throwaway list, so a check changes no object.
    m.field.check = [](const engine::FieldValue& v, engine::FieldContext& ctx) {
        std::vector<std::string> probe;
        return engine::FieldCodec<std::vector<std::string>>::Read(v, probe, ctx);
    };
    return m;
}

}  // namespace

// Target, Done, FlyData and ClickMask are absent here because they are run state that PlayEffect
// resets, not template data.
CORV_TYPE(UIToolOpenFunction, engine::Behaviour, IconAtlasField(),
          engine::Field("Title", &UIToolOpenFunction::Title),
          engine::Field("Des", &UIToolOpenFunction::Des), engine::Field("Icon", &UIToolOpenFunction::Icon),
          engine::Field("tempTrans", &UIToolOpenFunction::tempTrans),
          engine::Field("AnimScale", &UIToolOpenFunction::AnimScale),
          engine::Field("AnimPos", &UIToolOpenFunction::AnimPos), engine::Field("Mask", &UIToolOpenFunction::Mask),
          engine::Field("Star", &UIToolOpenFunction::Star), engine::Field("TitleLab", &UIToolOpenFunction::TitleLab),
          engine::Field("Effect", &UIToolOpenFunction::Effect), engine::Field("AppAnim", &UIToolOpenFunction::AppAnim),
          engine::Field("TempSp", &UIToolOpenFunction::TempSp), engine::Field("TempLab", &UIToolOpenFunction::TempLab));

engine::Vector3 UIToolOpenFunction::GetPosition(const std::string& vec) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__UIToolOpenFunction__GetPosition_String_Object__Delegate", nullptr, vec);
    // Empty pieces count: "1,2,3," has four parts.
    const std::vector<std::string> parts = config::SplitKeep(vec, ',');
    if (parts.size() != 3) return {};
    // atoi stops at the first character that is no digit: "120,-40,0" gives (120, -40, 0) and
    // "1.9,x,3" gives (1, 0, 3).
    auto at = [&parts](size_t i) { return float(std::atoi(parts[i].c_str())); };
    return {at(0), at(1), at(2)};
}

void UIToolOpenFunction::Start() {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenFunction__Start_Void__Delegate", this);
    if (Mask) UIEventListener::Get(Mask)->onClick = [this](engine::Ref<engine::GameObject> go) { OnClickMask(go); };
    if (TitleLab) TitleLab->SetText(common::GameTexts::Language("openfun", "titlelab"));
    if (Effect) UIUtility::DownLoadEffect("ui_bao_02", Effect, {60, 60, 60});
}

void UIToolOpenFunction::PlayEffect(const T_base_menu_authority& data, engine::Ref<engine::Transform> target,
                                    std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenFunction__PlayEffect_T_base_menu_authority_Transform_Action_Void__Delegate",
                     this, data, target, action);
    // Drops what an earlier run left. With Target empty, taps during the new grow-in do nothing; a
    // timer still pending from before would otherwise start the new flight too early. An earlier
    // action that has not run yet is discarded, not called.
    ClickMask = false;
    Target = {};
    Done = {};
    FlyData = nullptr;
    if (flyTimer_) FrameTimerHeap::DelTimer(std::exchange(flyTimer_, 0u));
    if (Star) Star->SetActive(true);
    gameObject()->SetActive(true);
    if (Des) Des->SetText(data.DESCRIPTION);
    if (Icon) {
        // An index outside the list or a null slot leaves the icon on its current atlas; the
        // sprite name is set either way.
        if (data.ATLAS_NAME >= 0 && size_t(data.ATLAS_NAME) < Atlas.size() && Atlas[size_t(data.ATLAS_NAME)])
            Icon->SetAtlas(Atlas[size_t(data.ATLAS_NAME)]);
        Icon->SetSpriteName(data.ICON);
        Icon->MakePixelPerfect();
        Icon->transform()->SetLocalScale({1.2f, 1.2f, 1});
    }
    if (Title)
        Title->SetText(common::GameTexts::Language("maingui", "appname_" + std::to_string(data.MENU_AUTHORITY_ID)) +
                       common::GameTexts::Language("tooltip", "open"));
    if (AppAnim) AppAnim->ResetToBeginning();
    if (AnimPos) AnimPos->ResetToBeginning();
    const T_base_menu_authority* row = &data;
    // Stays registered on AnimScale after the grow-in, so the reverse play in PlayAnimPos ends
    // here as well. The scale test tells the two ends apart: without it the shrink would arm a
    // second timer. Because it can be called again, it copies the action into Done instead of
    // moving it.
    auto grown = [this, target, action = std::move(action), row] {
        // The grow-in's end (not the shrink while flying): wait, then fly.
        if (AnimScale && AnimScale->transform()->localScale().x < 1) return;
        if (tempTrans) tempTrans->SetLocalPosition({0, 0, 0});
        Target = target;
        Done = action;
        FlyData = row;
        flyTimer_ = FrameTimerHeap::AddTimer(2000, 0, [this] {
            flyTimer_ = 0;
            PlayAnimPos();
        });
    };
    // Without a scale tween there is no end to wait for, so the two-second wait starts at once.
    if (!AnimScale) {
        grown();
        return;
    }
    AnimScale->ResetToBeginning();
    AnimScale->SetEnabled(true);
    AnimScale->SetOnFinished(EventDelegate(std::move(grown), this));
    AnimScale->PlayForward();
}

void UIToolOpenFunction::OnClickMask(engine::Ref<engine::GameObject>) {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenFunction__OnClickMask_GameObject_Void__Delegate", this, nullptr);
    PlayAnimPos();
}

void UIToolOpenFunction::PlayAnimPos() {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenFunction__PlayAnimPos_Void__Delegate", this);
    // Both the tap and the timer arrive here, and a tap does not cancel the timer; whichever comes
    // second finds ClickMask set and returns.
    if (!Target || ClickMask) return;
    ClickMask = true;
    const std::string flyPos = FlyData ? FlyData->FLY_POS : std::string();
    // FLY_POS picks the destination. "1" flies to where the target already is; "x,y,z" first moves
    // the target itself to that local position, then flies there. Empty leaves tempTrans at the
    // zero set after the grow-in, so the card shrinks on the spot. tempTrans only serves to turn
    // the target's world position into its parent's local space.
    if (!flyPos.empty()) {
        if (flyPos != "1") Target->SetLocalPosition(GetPosition(flyPos));
        if (tempTrans) {
            engine::Ref<engine::Transform> parent = tempTrans->parent();
            tempTrans->SetLocalPosition(parent ? parent->InverseTransformPoint(Target->position()) : Target->position());
        }
    }
    const engine::Vector3 to = tempTrans ? tempTrans->localPosition() : engine::Vector3();
    if (!AnimPos) {
        OnFlown();
        return;
    }
    AnimPos->from = {0, 0, 0};
    AnimPos->to = {to.x, to.y, 0};
    AnimPos->SetOnFinished(EventDelegate([this] { OnFlown(); }, this));
    AnimPos->PlayForward();
    if (AnimScale) AnimScale->PlayReverse();
}

void UIToolOpenFunction::OnFlown() {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenFunction__OnFlown_Void__Delegate", this);
    if (Star) Star->SetActive(false);
    // Stops the shrink too, in case it is still running when the flight ends.
    if (AnimScale) AnimScale->SetEnabled(false);
    if (AnimPos) AnimPos->SetEnabled(false);
    const std::string flyPos = FlyData ? FlyData->FLY_POS : std::string();
    // Only "1" skips the label step; an empty FLY_POS goes through it like a coordinate does.
    if (flyPos != "1") PlayAppAnim();
    else Finish();
}

void UIToolOpenFunction::PlayAppAnim() {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenFunction__PlayAppAnim_Void__Delegate", this);
    engine::Ref<UISprite> targetSprite = Target ? Target->gameObject()->GetComponent<UISprite>() : engine::Ref<UISprite>{};
    // A target without a sprite has no label to show: the presentation ends at once.
    if (!targetSprite) {
        Finish();
        return;
    }
    // Shows a copy of the target's own sprite for one second, then hides it and finishes.
    if (TempSp) {
        TempSp->gameObject()->SetActive(true);
        TempSp->SetAtlas(targetSprite->atlas());
        TempSp->SetSpriteName(targetSprite->spriteName());
        TempSp->MakePixelPerfect();
    }
    if (TempLab && FlyData) TempLab->SetText(FlyData->NAME);
    FrameTimerHeap::AddTimer(1000, 0, [this] {
        if (TempSp) TempSp->gameObject()->SetActive(false);
        Finish();
    });
}

void UIToolOpenFunction::Finish() {
    CORV_HOTFIX_HOOK(void, "__UIToolOpenFunction__Finish_Void__Delegate", this);
    // Hides the card before running the action, and empties Done before calling it. An action that
    // calls PlayEffect for the next feature thus keeps its card visible and its new Done intact.
    gameObject()->SetActive(false);
    if (auto done = std::exchange(Done, {})) done();
}
