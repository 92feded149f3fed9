#pragma once
// The instance guide's page of the guild's goddess defence: the time left, the wave with its kills
// and experience, the goddess's HP with a notice at each further tenth lost, the two companion
// goddesses and the two stones, the damage ranking, the guard points with their submit button,
// the buff shop, the notice before each wave and the reward pop-up of each wave reached.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "ui/PageBase.h"

class GuiBagItem;
class ItemGoddessBuff;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
class UIToggle;
class UIWidget;
struct T_base_common_reward;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GS_Goddess : public PageBase, public GS_GoddessCalls {
public:
    static constexpr int kTabGroup = 29;
    static constexpr int32_t kWaveRewardType = 622;

    // --- bound in the template ---
    engine::Ref<engine::GameObject> InfobgObj;
    engine::Ref<UILabel> OverTime;
    engine::Ref<UISprite> IconArrow;
    engine::Ref<TweenPosition> IconsTween;
    std::vector<engine::Ref<UIToggle>> Toggles;
    engine::Ref<engine::GameObject> GodObj, RankObj, BuyBuffObj;
    engine::Ref<engine::GameObject> StartTipObj;
    engine::Ref<UILabel> StartTipLab;
    engine::Ref<engine::GameObject> HpTipObj;
    engine::Ref<UILabel> HpTipLable;
    engine::Ref<engine::GameObject> BuyBuffTipObj;
    engine::Ref<UILabel> BuyBuffTipLab;
    engine::Ref<UILabel> HpLable;
    engine::Ref<UIProgressBar> HpBar;
    engine::Ref<engine::GameObject> LeftIconObj, RightIconObj, SwLIconObj, SwRIconObj;
    engine::Ref<UIProgressBar> LeftHpBar, RightHpBar;
    engine::Ref<engine::GameObject> LeftStoneObj, RightStoneObj, LeftStoneIconObj, RightStoneIconObj;
    engine::Ref<UILabel> BoNum, KillNum, ExpNum, StepLab, StepRewardNum;
    engine::Ref<UILabel> PropNum, AllPropNum;
    std::vector<engine::Ref<UILabel>> RankMsg;
    engine::Ref<UILabel> QuitBtnName;
    engine::Ref<engine::Transform> ItemParent;
    engine::Ref<engine::GameObject> BuffItem;
    engine::Ref<TweenPosition> TPosReward;
    engine::Ref<TweenScale> TScaReward;
    engine::Ref<TweenAlpha> TAlpReward;
    engine::Ref<UILabel> RewardTipStep;
    engine::Ref<GuiBagItem> RewardTipBagItem;
    engine::Ref<UILabel> RewardTipNum;
    engine::Ref<UIButton> HelpBtn;
    std::vector<engine::Ref<UILabel>> DesText;
    engine::Ref<UIWidget> LeftTogWgt;

    // --- state ---
    int32_t myPoint = 0;
    std::vector<const T_base_common_reward*> RewardList;
    bool rewardListBuilt = false;
    int32_t _endTime = 0, _starTime = 0, _tipStarTime = 0, _tipEndTime = 0;
    int32_t MaxStep = 0, RefurbishTime = 0, RefurbishNextStep = 0;
    int32_t GodDessId = 0, GodDessLeftId = 0, GodDessRightId = 0, StoneLeftId = 0, StoneRightId = 0;
    bool firstShowStone = true;
    int32_t buyBuffTipsTime = 3;
    int32_t tHp = 0, allHp = 0, hpTipsShowTime = 0, lastHp = 0, oldSeq = 0;
    std::array<std::string, 3> colors{"[ffcc26]", "[85fff2]", "[fffcaf]"};
    std::string RankIdStr, RankNameStr, RankNumStr;
    bool _flip = false;
    float cacheTime = 0;
    bool isCounting = false;
    bool firstActivated = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // --- the guide's calls ---
    void Show(const BattleData& data) override;
    void UpdataGoddessPoint(int32_t num) override;
    void UpdataAllGoddessPoint(int32_t num) override;
    void UpdataRankMsg() override;
    void UpdataKillNum(const Com::Message::S_SYN_PROTECT_GODDESS_KILL_MONS_NUM& msg) override;
    void UpdataHp(const Com::Message::S_SYN_PROTECT_GODDESS_HP& msg) override;
    void UpdateSingBuffTime(const Com::Message::IntIntMapMsg& bufftime) override;
    void UpdateBuyBuff(int32_t id, const std::string& name) override;
    void UpdataRefurbishSeq(const Com::Message::S_SYN_REFRESH_MONS_SEQ& msg) override;
    void SetDisable(bool dis) override;

    // --- the page ---
    void InitLanguage() override;
    void SetTipsTime(int32_t curseq);
    void SetKillInfo(int32_t curSeq, int32_t killNum, int32_t exp);
    void SetHpInfo(int32_t hp, int32_t maxHp);
    void CheckStones();
    void UpdateList();
    // The shop built once, then the purchase times of the entry.
    void InitBuffShop(const std::vector<Com::Message::IntIntMapMsg>& buytimes);
    void ShowSetRewardObj(bool open);
    // The amount (third part of REWARD) of the last wave reward row for `wave`, 0 without one.
    int32_t WaveReward(int32_t wave) const;
    std::vector<engine::Ref<ItemGoddessBuff>> ShopRows() const;

    // --- bound in the template and at first activation ---
    void OnClickHelp();
    void OnClickLeftIcon();
    void OnClickRightIcon();
    void OnClickLeftStone();
    void OnClickRightStone();
    void OnClickBuyBuff();
    void OnClickCloseBuyBuff();
    void OnClickCloseRewardObj();
    void OnClickSubmitProtectGoddessPoint();
    void QuitMap();
    void OnClickArrow();
    void OnChangeToggle();

private:
    void WalkTo(int32_t sceneMonsterId);
    void TickWaveNotice(double now);
};
