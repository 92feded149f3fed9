/*
 * Plays the victory banner and steps the closing countdown for result pages. The countdown's state
 * belongs to the calling page and is passed in by reference.
 */
#include "features/trial/views/TrialEndPageSteps.h"

#include "engine/Clock.h"
#include "features/instance/guide/EndPageKit.h"
#include "ui/PageBase.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITweener.h"

namespace trialviews {

void ShowVictoryBanner(PageBase& page, const engine::Ref<UISprite>& winBg, const engine::Ref<UITexture>& winTitle,
                       const engine::Ref<UITweener>& tween) {
    if (winBg) winBg->SetSpriteName("胜利底");
    if (winTitle) page.LoadTextureUi(winTitle, "copyend_over", true, {});
    if (tween) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

bool TickEndCountdown(float& remainTime, float& cacheTime, bool& isCounting, const engine::Ref<UILabel>& line) {
    const float now = engine::Time().realtimeSinceStartup();
    if (!isCounting || now - cacheTime <= 1.0f) return false;
    remainTime -= 1;
    cacheTime = now;
    // Starting from 3, the ticks write 2 and then 1; the third returns true and leaves the line as
    // it was.
    if (remainTime > 0) {
        if (line) line->SetText(endpage::CountdownText(int32_t(remainTime)));
        return false;
    }
    isCounting = false;
    return true;
}

}  // namespace trialviews
