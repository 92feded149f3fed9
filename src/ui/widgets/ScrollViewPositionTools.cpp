/*
 * Scales carousel entries by their world position between LeftBound and RightRound. In both
 * working classes Start derives the middle, half the range and a divisor from the bounds, and
 * Update uses them to set the scale whenever the position has changed. One class follows x and
 * also raises widget depths; the other follows y and fades its label.
 */
#include "ui/widgets/ScrollViewPositionTools.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UIWidget.h"

CORV_TYPE(ScrollViewPositionTools, engine::Behaviour, engine::Field("LeftBound", &ScrollViewPositionTools::LeftBound),
          engine::Field("RightRound", &ScrollViewPositionTools::RightRound),
          engine::Field("ScaleRate", &ScrollViewPositionTools::ScaleRate),
          engine::Field("Vec3", &ScrollViewPositionTools::Vec3));
CORV_TYPE(ScrollViewPositionToolsTeamLv, engine::Behaviour,
          engine::Field("LeftBound", &ScrollViewPositionToolsTeamLv::LeftBound),
          engine::Field("RightRound", &ScrollViewPositionToolsTeamLv::RightRound),
          engine::Field("ScaleRate", &ScrollViewPositionToolsTeamLv::ScaleRate),
          engine::Field("Vec3", &ScrollViewPositionToolsTeamLv::Vec3));
CORV_TYPE(ScrollViewPositionToolsNew, engine::Behaviour);

void ScrollViewPositionTools::Start() {
    CORV_HOTFIX_HOOK(void, "__ScrollViewPositionTools__Start_Void__Delegate", this);
    thisTrs = transform();
    CurrentXCenter = (RightRound + LeftBound) * 0.5f;
    HalfBound = std::fabs(RightRound - CurrentXCenter);
    // Chosen so that the factor in Update peaks at 1 + ScaleRate in the middle: 0.8 / 0.4 is 2,
    // and 0.8 / 2 + 1 is 1.4.
    RateChange = HalfBound / ScaleRate;
    currentWidgets = gameObject()->GetComponentsInChildren<UIWidget>(false);
    CurrentDepth.clear();
    // The depths at the start are the base for every later change, so the raises in Update do not
    // add up. Widgets added later are not in the list and keep their depth.
    for (const auto& w : currentWidgets) CurrentDepth.push_back(w ? w->depth() : 0);
}

void ScrollViewPositionTools::Update() {
    CORV_HOTFIX_HOOK(void, "__ScrollViewPositionTools__Update_Void__Delegate", this);
    if (!thisTrs) return;
    const float x = thisTrs->position().x;
    if (x == CurrentX) return;
    CurrentX = x;
    const bool inside = LeftBound < x && x < RightRound;
    const float factor = inside ? (HalfBound - std::fabs(x - CurrentXCenter)) / RateChange + 1 : 1;
    const engine::Vector3 scale = inside ? Vec3 * factor : Vec3;
    thisTrs->SetLocalScale(scale);
    for (size_t k = 0; k < currentWidgets.size() && k < CurrentDepth.size(); ++k) {
        if (!currentWidgets[k]) continue;
        // With the default values the scale is about 0.98 in the middle, a raise of about 294, and
        // falls to about 210 just inside the bounds; outside, the starting depth returns.
        currentWidgets[k]->SetDepth(inside ? CurrentDepth[k] + int(scale.x * 300) : CurrentDepth[k]);
    }
}

void ScrollViewPositionToolsTeamLv::Start() {
    CORV_HOTFIX_HOOK(void, "__ScrollViewPositionToolsTeamLv__Start_Void__Delegate", this);
    thisTrs = transform();
    CurrentXCenter = (RightRound + LeftBound) * 0.5f;
    HalfBound = std::fabs(RightRound - CurrentXCenter);
    RateChange = HalfBound / ScaleRate;
    _thisTrsLab = gameObject()->GetComponent<UILabel>();
}

void ScrollViewPositionToolsTeamLv::Update() {
    CORV_HOTFIX_HOOK(void, "__ScrollViewPositionToolsTeamLv__Update_Void__Delegate", this);
    if (!thisTrs) return;
    // The bounds and CurrentX hold y values here, despite the name.
    const float y = thisTrs->position().y;
    if (y == CurrentX) return;
    CurrentX = y;
    const bool inside = LeftBound < y && y < RightRound;
    thisTrs->SetLocalScale(inside ? Vec3 * ((HalfBound - std::fabs(y - CurrentXCenter)) / RateChange + 1) : Vec3);
    // The label is opaque in the middle, half faded at a distance of 0.25 and reaches 0 at 0.5,
    // well inside the default bounds of 0.8.
    if (_thisTrsLab) _thisTrsLab->SetAlpha(1 - 2 * std::fabs(y - CurrentXCenter));
}
