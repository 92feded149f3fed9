#pragma once
// The arena result page of the battle result panel: win or loss, the arena rank with an up arrow
// after a win, the experience and gold won, and a countdown; the exit button or the countdown's
// end leaves the battle map.
#include <cstdint>
#include <vector>

#include "protocol/proto/map_records.pb.h"
#include "ui/PageBase.h"

class PadBase;
class TweenPosition;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
namespace Com::Message {
class S_PLAYER_ARENA_WIN_OR_LOSE;
}

class Gs_SimplePvp : public PageBase {
public:
    static constexpr float kCountdown = 20.f;
    static constexpr int32_t kExpKey = 14, kGoldKey = 1;

    engine::Ref<UISprite> RankArrow;
    engine::Ref<UILabel> GetAwdLab, IndexLab;
    engine::Ref<UIButton> LevelBtn;
    engine::Ref<UISprite> WinBg;
    engine::Ref<UITexture> WinTitle;
    engine::Ref<TweenPosition> TweenPos;
    engine::Ref<UILabel> expValue, goldValue;
    engine::Ref<UITexture> expTexture;  // not read
    engine::Ref<UILabel> selfIndex, time;
    bool _firstSet = true;
    float remainTime = 0;
    // The owning result panel; hidden when the page leaves.
    engine::Ref<PadBase> copyEndPanle;

    void Init();
    void Show(const Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE& msg, engine::Ref<PadBase> copyEndObj);
    void SetSelfIndex(int32_t index, bool up);
    void SetWinLoss(bool isWin);
    void SetAwd(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& awdMap);
    void Update() override;
    void OnClickExit();
    void ExitMap();
};
