#pragma once
// The fishing panel: step 0 picks a bait and casts; once the server accepts the cast, step 1
// swings the hook marker over the bar until the player strikes (the strike zone sets the bite
// wait, 2 s or 5 s); step 2 reels against a 30 s count-down, the held hit button pushing the
// marker right and its zone setting how fast the depth comes in. The result picture shows for
// 3.5 s before the result goes to the server. An automatic attempt runs the whole of it on the
// main player's timers ("fisharg").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "items/BagItem.h"
#include "protocol/proto/small_event.pb.h"
#include "ui/PadBase.h"

class CamSmChangeViewParam;
class GuiBagItem;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
class UIToggle;

class Pad_Fish : public PadBase {
public:
    // The bar's bounds, the strike zone and the reel's figures, in the bar's local units.
    static constexpr float kBarMin = 0, kBarMax = 480;
    static constexpr float kStrikeMin = 180, kStrikeMax = 280;
    static constexpr float kReelTime = 30, kReelDepth = 800;
    static constexpr float kRecastWait = 2;
    static constexpr int kResultDelayMs = 3500;
    static constexpr int32_t kBaitSubType = 16003, kFishTimeActivity = 31;

    // The bite wait a strike at marker x gives.
    static float StrikeWait(float x);
    // The depth gained per fixed step at marker x; `last` where no zone covers x.
    static float ZoneSpeed(float x, float last);
    // The reward list of a base reward row with its double row's items merged in.
    static std::vector<BagItemPtr> GetFinallReward(int32_t baseId, int32_t doubleId);
    static std::vector<BagItemPtr> GetRewardBaitem(int32_t id);
    // "00:" and the whole seconds left, truncated, without a leading zero.
    static std::string SecondsText(float seconds);

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void ShowPad(bool isShow) override;
    using PadBase::ShowPad;

    void SetStep(int n);
    void UpdateStep();
    void Reset();
    void StepOne();
    void StepTwo();
    void CheckBagOk();
    bool CheckItemReady();
    void OnClickHit();
    void Hit();
    void OnPressHit(bool pressed);
    void OnHandleFishMsg(const Com::Message::S_DO_FISHING& msg);
    void DoMoveGreen();
    void DoMoveHook();
    void UpdateStepOneTime(float dt);
    void UpdateTime(float dt);
    void UpdateDepth();
    void SetRewardItem(const Com::Message::S_DO_FISHING& msg);
    void OnClickBait();
    void UpdateBagData();
    void OnItemClicked(GuiBagItem& cell);
    void OnClickBagOk();
    void OnClickCancal();
    void OnClickLevel();
    void OnClickBack();
    void OnClickAuto();
    void OnClickChat();
    void CollectBagitem();

    // Set by the template.
    engine::Ref<GuiBagItem> bagitem;
    engine::Ref<UILabel> time, depth, notice, check_auto_text;
    engine::Ref<engine::GameObject> autofish, autofishMask, areaContainer, bagPanel;
    engine::Ref<UIToggle> autofish_toggle, check_auto, btn_all, btn_1, btn_2, btn_3;
    engine::Ref<UISprite> areaGreen, areaYellow, hook;
    engine::Ref<UIButton> btn_hit, btn_bait, btn_ok, btn_cancal;
    engine::Ref<UITexture> tips, btn_close;
    std::vector<engine::Ref<GuiBagItem>> bagitems;
    engine::Ref<engine::Transform> bagParent;
    engine::Ref<UIProgressBar> progressbar;

    int step = 0;
    bool canMove = false;
    float moveSpeed = 1;
    engine::Vector3 moveToward{-1, 0, 0};
    bool isPress = false;
    float countDown = 0;
    float hookDis = 0;
    float hookSpeed = 0;
    float stepOneTime = 0;
    int bagType = 0;
    engine::Ref<GuiBagItem> itemSelected;
    float finishTime = 0;
    float autoTime = 0;
    float _totaltime = 0;
    common::OrderedMap<int32_t, int32_t> itemRecord;
    // The reel is running (between its start and its decision).
    bool reeling = false;
    // The fishing camera view, kept between showings.
    std::shared_ptr<CamSmChangeViewParam> _normalView;

private:
    void ShowTips(const std::string& name);
    void FishingView();
    void SetHook(const std::string& sprite, engine::Vector3 pos);
    void Dialog(const std::string& text, std::function<void()> sure);
    float HookX() const;
};
