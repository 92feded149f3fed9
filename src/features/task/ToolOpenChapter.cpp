/*
 * Shows the opening of a story chapter and times its background. Show stores the chapter row,
 * hides the joystick and calls _showPanle, which fills the labels and replays the text tweens. The
 * background tween follows after kBgDelay, counted from the moment the object is active in the
 * hierarchy: at once, or from OnEnable through bgPending_. Close gives the joystick back and
 * cancels a delay that is still pending.
 */
#include "features/task/ToolOpenChapter.h"

#include <string>

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/tables/T_base_chapter_reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using C = ToolOpenChapter;
CORV_TYPE(ToolOpenChapter, engine::Behaviour, Field("chapLabel", &C::chapLabel), Field("titleLabel", &C::titleLabel),
          Field("desLabel", &C::desLabel), Field("bgTexture", &C::bgTexture), Field("bgAph", &C::bgAph),
          Field("chapAph", &C::chapAph), Field("titleAph", &C::titleAph), Field("desAph", &C::desAph),
          Field("chapPos", &C::chapPos), Method("_showPanle", &C::_showPanle), Method("Close", &C::Close),
          Method("PlayBgAph", &C::PlayBgAph));

namespace {
// The reset comes first because the same tweens serve each show; without it a finished tween would
// have nothing left to play.
void Replay(UITweener* t) {
    if (!t) return;
    t->ResetToBeginning();
    t->PlayForward();
}
void SetText(const engine::Ref<UILabel>& label, const std::string& key) {
    if (label) label->SetText(common::GameTexts::Language("chapter", key));
}
}  // namespace

void ToolOpenChapter::Show(int taskid, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolOpenChapter__Show_Int32_Boolean_Void__Delegate", this, taskid, isShow);
    if (!isShow) return;
    SetPanel(taskid);
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(false);
    // Nothing else starts the chapter's texts: they show with the tip.
    _showPanle();
}

void ToolOpenChapter::SetPanel(int32_t taskid) {
    CORV_HOTFIX_HOOK(void, "__ToolOpenChapter__SetPanel_Int32_Void__Delegate", this, taskid);
    // The lookup may give null, which _showPanle checks before it reads the row.
    rewad = MissionData::GetChapterRewardConfig(taskid);
}

void ToolOpenChapter::_showPanle() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenChapter___showPanle_Void__Delegate", this);
    if (!rewad) return;
    gameObject()->SetActive(true);
    // The type selects all three texts: type 2 reads the keys stitle_2, bstitle_2 and content_2.
    const std::string type = std::to_string(rewad->CHAPTER_TYPE);
    SetText(chapLabel, "stitle_" + type);
    SetText(titleLabel, "bstitle_" + type);
    SetText(desLabel, "content_" + type);
    Replay(chapAph.get());
    Replay(titleAph.get());
    Replay(desAph.get());
    Replay(chapPos.get());
    // The tips layer may show itself only after this call: the delay then starts with it.
    if (gameObject()->activeInHierarchy())
        StartBgDelay();
    else
        bgPending_ = true;
}

void ToolOpenChapter::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenChapter__OnEnable_Void__Delegate", this);
    // Enabling the object without a show waiting starts no delay. The flag is cleared before the
    // start, so one show uses it once.
    if (!bgPending_) return;
    bgPending_ = false;
    StartBgDelay();
}

void ToolOpenChapter::StartBgDelay() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenChapter__StartBgDelay_Void__Delegate", this);
    engine::Ref<ToolOpenChapter> self(this);
    StartCoroutine(UtilityTools::DelayToInvokeDo(
        [self] {
            // Tested when the delay ends, because the tip may have been destroyed in the meantime.
            if (self) self->PlayBgAph();
        },
        kBgDelay));
}

void ToolOpenChapter::PlayBgAph() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenChapter__PlayBgAph_Void__Delegate", this);
    Replay(bgAph.get());
}

void ToolOpenChapter::Close() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenChapter__Close_Void__Delegate", this);
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
    // Without this, a later enabling of the object would start the background of a chapter already
    // closed.
    bgPending_ = false;
    gameObject()->SetActive(false);
}
