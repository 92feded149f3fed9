#pragma once
// The progress page of ordinary and daily instances (a page of the in-instance guide panel): the
// instance's name and its progress rows (wave, boss, each monster kind, gold or experience, the
// kill total and the wave's description), the time left, the appraisal stars with their
// countdown, a tip for each bonus change, the kill counter and kill popup of experience and gold
// instances, the leave button, the pet-help block and the career-transfer trial's controls.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "hotfix/Hook.h"
#include "protocol/proto/instance.pb.h"
#include "ui/PageBase.h"

class TweenPosition;
class UIGrid;
class UILabel;
class UISprite;
class UITable;
class UIWidget;
struct T_base_instance;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GS_battleTips : public PageBase {
public:
    // --- bound in the template ---
    engine::Ref<UIWidget> LeftTogWgt;
    engine::Ref<UILabel> LeaveBtnName;
    engine::Ref<engine::GameObject> LeaveBtn;
    engine::Ref<UILabel> open_time;
    engine::Ref<engine::GameObject> InfobgObj;
    engine::Ref<UILabel> KillDesLab;
    engine::Ref<engine::GameObject> KillDesObj;
    engine::Ref<UILabel> KillNumLab;
    engine::Ref<engine::GameObject> KillNumObj;
    engine::Ref<UILabel> InstanceTypeName;
    engine::Ref<TweenPosition> newLeftInfoTween;
    engine::Ref<UITable> NewTable;
    std::vector<engine::Ref<UILabel>> newTabelAttr;
    engine::Ref<engine::GameObject> PetHlep;
    engine::Ref<UILabel> PetHlepTitle, PetHlepTip, LittlePetHlepTip;
    std::vector<engine::Ref<UILabel>> CanJoinPettips;
    engine::Ref<engine::GameObject> KillObj;
    engine::Ref<UIGrid> KillGrid;
    std::vector<engine::Ref<UISprite>> KillmonSp;
    engine::Ref<engine::GameObject> TransferExp;
    engine::Ref<UILabel> TransferTitle, CareerName, CareerFeatures, ChangeTip, ChangeCareerBtnLabel;
    engine::Ref<engine::GameObject> AppraisePanel;
    engine::Ref<engine::Transform> StarTrans;
    engine::Ref<UILabel> AppraiseTip, AppraiseInfo;
    engine::AnimationCurve AppraiseCurve, AppraiseCurve2, AppraiseCurve3, AppraiseCurve4;
    engine::Vector3 BeginPos, MidPos, EndPos;
    bool IsThreeTime = false, IsSixTime = false, IsNineTime = false;

    // --- state ---
    int32_t curnMaxMonsCount = 0, curnMaxBossCount = 0, curnBossId = 0, curnSeq = 0;
    int32_t _endTime = 0;
    const T_base_instance* _instanceInfo = nullptr;
    int32_t _MaxSeq = 0;
    bool isToggle = false, isKillDes = false;
    size_t index = 0;
    int32_t taskbuffid = 0;
    bool isFirstCareer = true;
    int32_t ExpNum = 0, MoneyNum = 0, KillMonsTotalNum = 0, KillBossNum = 0;
    std::vector<Com::Message::MonsterMsg> monsterMsgsCache;
    std::array<int32_t, 5> buffNum{}, oldBuffNum{};
    float cacheTime = 0;
    bool isCounting = false, timeOver = false;
    float inTime = 0;
    // Appraisal.
    std::vector<int32_t> CacheAppraiseData;
    std::deque<int32_t> appraiseTimeQueue;
    int32_t appraiseTime = 0, MaxAppraiseNum = 0, cacheTimeOffset = 0;
    // The offset was taken off a first stage; never cleared for the life of the page object.
    bool isFirst = false;
    std::vector<engine::Ref<UISprite>> appraiseStars;

    // --- framework ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // --- called by the guide ---
    void OpenSingelPanel(const InstancePageOpening& opening);
    void OnSynInsMonsReq(const Com::Message::S_SYN_INS_MONS_SEQ& data);
    void OnSynInsMonsKillNum(const Com::Message::S_SYN_INS_MONS_KILL_NUM& data, bool isExpMap);
    void OnSynInsTrack(const Com::Message::S_SYN_INS_TRACK& data);
    void OnSynInsBuffInfo(const Com::Message::S_SYN_INSTANCE_EFFECT* data);
    void ShowBattleInfo(bool show);
    void ShowKillDes(bool show);
    void SetDisable(bool dis);
    void TweenPos(bool isShow);
    bool isCopyOver() const;
    void UpdateKillCount(int32_t count);
    void SetPetHelp(const std::vector<int32_t>* pets);
    int32_t TaskBuffID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GS_battleTips__TaskBuffID_Int32__Delegate", this);
        return taskbuffid;
    }
    void SetTaskBuffID(int32_t id) {
        CORV_HOTFIX_HOOK(void, "__GS_battleTips__SetTaskBuffID_Int32_Void__Delegate", this, id);
        taskbuffid = id;
    }
    // Takes the trial's costume buff off the main player (when there is one) and forgets it.
    void RemoveTaskBuff();

    // --- the page ---
    void SetNewInfo(const std::vector<Com::Message::MonsterMsg>* monsters, int32_t bossKilled);
    void SetSkillMonSp(int32_t n);
    std::string linkstring(int32_t n);
    void OnClickLeave();
    void QuitMap();
    void OnChangeTransferSkillBtnClick();
    void InitTransferCareerBtn();

    // --- appraisal ---
    void SetAppraiseInfo(const std::vector<std::string>& infos, int32_t timeOffest);
    void CheckAppraiseInfo();
    void SetStarPosShow(int starNum);
    void ShowAppraiseAnimation();

    // The wave text of the progress table and the trial's title.
    std::string WaveText() const;
    bool IsTransferTrial() const;

private:
    // Whether the fill under way changed a row's text or visibility (the table re-lays out only then).
    bool rowsChanged_ = false;
    void WriteRow(const std::string& text);
    void HideKillNum();
    void CheckRecordPoints();
    void AppraiseStep2();
    void AppraiseStep3();
    void AppraiseStep4();
};
