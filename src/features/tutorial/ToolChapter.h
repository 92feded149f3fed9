#pragma once
// The chapter banner the tip manager holds: it fades in over the main screen (which turns
// nearly transparent meanwhile), stays, fades out and hides.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class UILabel;
class UITexture;

class ToolChapter : public engine::Behaviour, public ChapterBannerCalls {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The new main task after a submission; no behaviour of its own (scripts give it one).
    void SetChapter(int mainMissonID) override;
    void OnFadeIn(float duration);
    void OnFadeOut();
    void OnFinished();

    engine::Ref<UITexture> Chapter_db, Chapter_rw, NewChapter;
    engine::Ref<UILabel> Label_UP, Label_Down, Label_Describe;
    engine::Ref<engine::GameObject> mTarget;

    static constexpr float kFadeSeconds = 2.5f;
    static constexpr float kFadeOutAfter = 4.0f;
};
