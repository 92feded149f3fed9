#pragma once
// The rows of the older welfare panel: a sign-in cell, an online reward row, a retrieval row and
// the other-welfare row (its steps are the script layer's).
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UIWidget;
struct OffLineResConfig;
struct T_base_common_reward;

class DailySignItem : public engine::Behaviour {
public:
    struct Reward {
        Reward() = default;
        Reward(int32_t type, int32_t id, int32_t num, int32_t day) : Type(type), ID(id), Num(num), Day(day) {}
        int32_t Type = 0, ID = 0, Num = 0, Day = 0;
    };
    // The signed-sign cell's widget depth while it can be signed.
    static constexpr int kSignDepth = 100;

    void Start() override;
    void Update() override;
    void SetInfo(const T_base_common_reward& data, bool isreceive, bool cansign);
    // What a tap on a cell does is the script layer's.
    void OnClickDailySign();

    engine::Ref<GuiBagItem> bagitem;
    engine::Ref<engine::GameObject> LockMask, Subscript;
    engine::Ref<UILabel> SubLabel;
    engine::Ref<engine::GameObject> CurrentEffect;
    engine::Ref<UIWidget> widget;
    int32_t DayIndex = 0;
    Reward reward;
    bool IsSigned = false;
    bool CanSign = false;
};

class OnlineRewardItem : public engine::Behaviour {
public:
    // From this many reward records on the row is drawn tall.
    static constexpr int kTallRecords = 6;

    void SetInfo(const T_base_common_reward& data, bool canreceive);
    // No behaviour of their own (a patch may give them one).
    void Start() override;
    void Update() override;
    void OnClickBtn();

    engine::Ref<UILabel> TimeLimit;
    bool CanReceive = false;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<GuiBagItem> TempBagitem;
    engine::Ref<UISprite> BG;
    engine::Ref<UIButton> FunBtn;
    engine::Ref<UILabel> BtnLab;
    const T_base_common_reward* resdata = nullptr;
};

class ResBackItem : public engine::Behaviour {
public:
    void Update() override;
    void SetInfo(const OffLineResConfig& res);
    // No behaviour of their own (a patch may give them one).
    void Start() override;
    void OnClickFreeBtn();
    void OnClickPayBtn();

    engine::Ref<UISprite> ICON;
    engine::Ref<UILabel> Title, Des, Request;
    int32_t CostDiamond = 0;
};

// No step of this system fills it.
class OtherWelFareItem : public engine::Behaviour {
public:
    // No behaviour of their own (a patch may give them one).
    void Start() override;
    void Update() override;
    void OnClickBtn();

    engine::Ref<UISprite> ICON;
    engine::Ref<UILabel> Title, Des, BtnLabel;
};
