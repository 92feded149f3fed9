#pragma once
// The end page of a multi-player PvP match (a page of the instance end panel): won, lost or
// drawn, the gold won, and leaving the map 15 s later or on its button.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class TweenPosition;
class UILabel;
class UISprite;
class UITexture;

class GS_CopyEnd_MultiplayerPvp : public PageBase {
public:
    engine::Ref<UISprite> WinBg;
    engine::Ref<UITexture> WinTitle, goldTexture;
    engine::Ref<TweenPosition> TweenPos;
    engine::Ref<UILabel> goldValue, time;
    engine::Ref<engine::GameObject> HideObj;
    float remainTime = 0;
    engine::Ref<PadBase> _copyEndPanle;
    int32_t _result = 0;

    void Update() override;
    void Show(int32_t result, int32_t goldCount, engine::Ref<PadBase> panel);
    void SetWinLoss();
    void ExitMap();
    void OnClickExit();
};
