#pragma once
// What the event instances' result pages share: the victory banner they always end on, and the
// once-a-second countdown that leaves the map when it runs out.
#include "engine/object/Ref.h"

class PageBase;
class UILabel;
class UISprite;
class UITexture;
class UITweener;

namespace trialviews {

// The banner sprite and title, its entrance replayed from the start.
void ShowVictoryBanner(PageBase& page, const engine::Ref<UISprite>& winBg, const engine::Ref<UITexture>& winTitle,
                       const engine::Ref<UITweener>& tween);
// One frame of the countdown: more than a real second after the last tick, one second less
// and the line rewritten; true at the tick that reaches 0 (the countdown has stopped).
bool TickEndCountdown(float& remainTime, float& cacheTime, bool& isCounting, const engine::Ref<UILabel>& line);

}  // namespace trialviews
