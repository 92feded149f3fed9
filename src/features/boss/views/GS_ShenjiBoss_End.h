#pragma once
// The end panel's page when a stay on a Shenji floor ends: always the failure picture, the
// description, and a confirm button counting 10 seconds down before it takes the player out
// (while the game connection is down it neither counts nor leaves).
#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "ui/PageBase.h"

class PadBase;
class UILabel;
class UISprite;
class UITexture;
class BagItem;

class GS_ShenjiBoss_End : public PageBase, public GS_ShenjiBoss_EndCalls {
public:
    void Update() override;
    void Show(engine::Ref<PadBase> obj) override;
    void SetWinLoss();
    void SetOther();
    void ExitMap();
    void OnClickExit();
    static int SortItemData(const BagItem* a, const BagItem* b);
    // One frame's countdown step of `seconds` of unscaled time.
    void Step(float seconds);

    engine::Ref<UISprite> Title;
    engine::Ref<UITexture> Tex;
    engine::Ref<UILabel> DesLabel, FunBtnLab;
    float _leftTime = 0;
    engine::Ref<PadBase> _copyEndPanle;
    float remainTime = 0;
};
