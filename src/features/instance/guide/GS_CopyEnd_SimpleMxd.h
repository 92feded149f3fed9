#pragma once
// The end page of the adventure-island team instances (a page of the instance end panel): the
// neutral look, the rewards, the bonus of the island's buffs and the countdown to leaving.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PageBase.h"

class GS_CopyEnd_Gift;
class TweenPosition;
class UILabel;
class UISprite;
class UITexture;
struct T_base_instance;

class GS_CopyEnd_SimpleMxd : public PageBase {
public:
    engine::Ref<UITexture> Bg, WinTitle;
    engine::Ref<UISprite> WinBg;
    engine::Ref<TweenPosition> TweenPos;
    engine::Ref<UILabel> expValue, goldValue, time, doubleExpValue, doubleGoldValue;
    engine::Ref<GS_CopyEnd_Gift> gift;
    engine::Ref<engine::Transform> giftParent, doubleGiftParent;
    std::vector<engine::Ref<UILabel>> buffInfoLab, LableDes;

    float remainTime = 0;
    int32_t _holdTime = 20;
    float cacheTime = 0;
    bool isCounting = false;
    const T_base_instance* instanceInfo = nullptr;
    Com::Message::BattleResultMsg _data;
    engine::Ref<PadBase> copyEndPanle;
    std::vector<engine::Ref<GS_CopyEnd_Gift>> gifts, doubleGifts;
    std::array<int32_t, 3> doubleAward{};

    void Start() override;
    void Update() override;
    void Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel);
    void ShowAward(const Com::Message::BattleResultMsg& data);
    void ExitMap();
    void OnClickExit();
};
