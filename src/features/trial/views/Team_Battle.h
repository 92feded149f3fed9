/*
 * Keeps template references, the state of the current instance and the calls the guide makes
 * through Team_BattleCalls in one class. The references may be empty and are tested before use.
 * Openings and server messages write the state, and the labels and bars are drawn from it, never
 * read back.
 */
#pragma once
// The instance guide's page in a team instance: the instance's name, the end countdown, the
// progress rows (wave, boss, each monster kind, experience, kills, the wave's description), and
// in the adventure-island instances the panel of instance bonuses that pops a tip at each change.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "ui/PageBase.h"
#include "ui/tips/TipType.h"

class TweenPosition;
class UILabel;
class UIProgressBar;
class UISprite;
class UITable;
class UIWidget;
namespace engine {
class GameObject;
}

class Team_Battle : public PageBase, public Team_BattleCalls {
public:
    // Sizes the bonus arrays and the tip table, so a new slot needs an entry in each.
    static constexpr int kBuffSlots = 5;

    // --- bound in the template ---
    engine::Ref<UIWidget> LeftTogWgt;
    engine::Ref<UILabel> LeaveBtnName;
    engine::Ref<engine::GameObject> LeaveBtn;
    engine::Ref<UILabel> open_time;
    engine::Ref<engine::GameObject> InfobgObj;
    engine::Ref<engine::GameObject> buffInfo;
    // Slot i here, in buffScroll and in buffNum is the same bonus.
    std::vector<engine::Ref<UILabel>> buffLable;
    std::vector<engine::Ref<UIProgressBar>> buffScroll;
    engine::Ref<UISprite> buffInfoArr;
    engine::Ref<TweenPosition> buffInfoTween;
    engine::Ref<UILabel> buffInfoTitle;
    engine::Ref<UILabel> InstanceTypeName;
    engine::Ref<TweenPosition> newLeftInfoTween;
    engine::Ref<UITable> NewTable;
    // Filled from the front; its size limits how many rows can show.
    std::vector<engine::Ref<UILabel>> newTabelAttr;

    // --- state ---
    int32_t curnMaxMonsCount = 0, curnMaxBossCount = 0, curnBossId = 0, curnSeq = 0;
    // In server time: the start time plus the duration.
    int32_t _endTime = 0;
    // Not owned; null until the first valid opening.
    const T_base_instance* _instanceInfo = nullptr;
    int32_t _MaxSeq = 0;
    bool isToggle = false;
    // The next row to write; it can run past newTabelAttr.
    size_t index = 0;
    std::string textJiBaiStr, textStr, textOverStr;
    std::string tempBuilder;
    int32_t ExpNum = 0, KillMonsTotalNum = 0;
    // oldBuffNum holds the values already announced.
    std::array<int32_t, kBuffSlots> buffNum{}, oldBuffNum{};
    bool isCheckArr = false;
    // Device time of the last tick, not comparable with _endTime.
    float cacheTime = 0;
    // Update clears isCounting and sets timeOver in the same tick.
    bool isCounting = false, timeOver = false;
    bool movedForNotch = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- the guide's calls ---
    void OpenSingelPanel(const InstancePageOpening& opening) override;
    void ShowBattleInfo(bool isShow) override;
    void SetDisable(bool dis) override;
    void TweenPos(bool isShow) override;
    void SetInsBuffInfoState(bool isShow) override;
    void OnSynInsMonsReq(const Com::Message::S_SYN_INS_MONS_SEQ& data) override;
    void OnSynInsMonsKillNum(const Com::Message::S_SYN_INS_MONS_KILL_NUM& data, bool isExpMap) override;
    void OnSynInsBuffInfo(const Com::Message::S_SYN_INSTANCE_EFFECT& data) override;
    bool isCopyOver() override;

    // --- bound in the template ---
    void OnClickLeave();
    void OnClickBuffInfoArr();

    void QuitMap();
    void SetNewInfo(const std::vector<Com::Message::MonsterMsg>* MonsTotalNum, int32_t killBossNum);
    void SetTips();
    static TipType GetBuffType(int index);
    std::string linkstring(const std::string& num);
    void UpdateKillCount(int32_t kiiled);
    bool IsMxd() const;

private:
    void WriteRow(const std::string& text);
    void ApplyBuffs();
    // The page's own copy, which outlives the message it came from.
    std::vector<Com::Message::MonsterMsg> monsters_;
};
