#pragma once
// The resident guide panel: decides when a guide starts (by progress and by panel), reads the
// guide's steps one after the other, shows each (talk, welcome, new-function notice, voice,
// pointer, a method on another panel), advances on taps and its own timers and ends the guide.
// The per-role progress records live in the settings store. The combo and normal-attack lessons
// are guides of this panel too.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "common/Delegate.h"
#include "config/DataBaseRecords.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

namespace engine {
class BoxCollider;
}
class TweenScale;
class UIEventListener;
class UIGuide;
class UILabel;
class UISprite;
class UIWidget;

class Pad_Tutorial : public PadBase, public TutorialCalls {
public:
    Pad_Tutorial();
    ~Pad_Tutorial() override;

    // --- class-wide state ---
    static inline int isMissionTip = 0;
    // The panel while it exists (callers of lower layers reach it here).
    static inline Pad_Tutorial* Current = nullptr;
    static inline int GuildID = 0;
    static inline int GuildIndex = 0;
    static inline std::vector<GuildData> GuildDataList;

    // --- progress records (per server and role) ---
    static std::string KeyPrefix();
    static std::string DoneKey(int guildId);
    static bool IsDone(int guildId);
    static void SetDone(int guildId, bool done);
    static int GetGuildID();

    // --- panel slots ---
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void ShowPad(bool isShow) override;
    using PadBase::ShowPad;

    // --- starts ---
    void CheckTutorial(bool isQuitMap) override;
    void DoGuildById(const std::vector<std::string>& ids) override;
    void DoNextGuildId();
    void DoGuildNow();

    // --- steps ---
    void ReadGuildTxt();
    void UpdateGuildData(GuildData Data);
    void OnNext();
    void OnClickEvent();
    void OnClickBg(engine::Ref<engine::GameObject> go);
    void OnClickJump(engine::Ref<engine::GameObject> go);
    void NewIconFly();
    void SetThisGuildOver();
    void FinishComboGuild();
    void FinishNomalAttackGuild();
    void ComboExceptionGuildOver();
    void ReOverGuild();
    void ReStartGuild();
    void PassTutorial();
    void cobcmd();
    // Raises the events of a real skill button (press, drag over, drag out, drop, release).
    void InvokeSKillBtn(engine::GameObject* skillBtn, bool isBtnPress, bool isBtnDragOver, bool isBtnDragOut,
                        bool isBtnDrop, bool isBtnUp, engine::GameObject* targetObj);
    void CloseTalkFrame();
    void CheckTestTutorial();

    // --- small operations ---
    static int GetMaxGuildIndex(int guildID);
    void DelayPlay(const GuildData& Data);
    using Param = std::variant<bool, int32_t, std::string>;
    static Param GetParamByString(const std::string& param);
    static engine::Vector3 GetEulerAnglesByType(int dir);

    // --- talk text ---
    void TypeWordStart(engine::Ref<UILabel> label, const std::string& words);
    engine::Routine WordTyping();
    static bool CheckBBCode(const std::string& tempWord, int& index, int currentIndex);

    // --- pointers ---
    engine::Routine GetArrowPos(GuildData Data);
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine GetArrowPosSteps(GuildData Data);
    bool CheckObj(const std::function<engine::Ref<engine::GameObject>()>& act, const std::string& path);
    void SetFrameColliderPosition(int ArrowDir, engine::Ref<engine::Transform> GoalTrs);
    engine::Vector3 GetUIPosition() const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__Pad_Tutorial__GetUIPosition_Object__Delegate", this);
        return uiPostion;
    }
    engine::Routine DelaySetTarget(engine::Ref<engine::Transform> TargetTrs, GuildData data);

    // --- lessons ---
    void SkillTutorial();
    void NomalAttackTutorial();
    void InitSkillBtn();
    void InitNomalSkillBtn();
    engine::Routine GetComboArrowPos(GuildData Data);
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine GetComboArrowPosSteps(GuildData Data);
    engine::Routine GetArrowNomalAttack(GuildData Data);
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine GetArrowNomalAttackSteps(GuildData Data);
    engine::Vector3 CenterPoint() const;
    engine::Vector3 DisCenterPoint(float dis, int outNum) const;
    static float ArrowAngle(engine::Vector3 point1, engine::Vector3 point2);
    bool CheckExcept(engine::Ref<engine::GameObject> checkObj);
    void CheckNullExcept();
    void ComboExceptExecute();
    void ComboExecuteOverTutorial();
    static void RestTarObjScale(engine::Ref<engine::GameObject> first, engine::Ref<engine::GameObject> second);
    static void DestroyCloneObj(engine::Ref<engine::GameObject> first, engine::Ref<engine::GameObject> second);
    static void StopGame();

    // --- template fields ---
    engine::Ref<engine::GameObject> JumpBtn;
    engine::Ref<UIGuide> UiGuide;
    int charPerSecond = 15;
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<UISprite> SelectFrame;
    engine::Ref<TweenScale> TweenFrame;
    engine::Ref<engine::Transform> Arrow;
    engine::Ref<UISprite> spriteArrow;
    engine::Ref<UISprite> NewIcon;
    engine::Ref<engine::GameObject> NewIconBg;
    engine::Ref<engine::GameObject> NewWords;
    engine::Ref<TweenScale> NewWordsScale;
    engine::Ref<UIWidget> WidgetCollider;
    engine::Ref<engine::Transform> ModelPanelTrs;
    engine::Ref<engine::Transform> SmallModelPanel;
    engine::Ref<UILabel> NpcName;
    engine::Ref<engine::GameObject> LeftFrame;
    engine::Ref<TweenScale> LeftFrameScale;
    engine::Ref<engine::GameObject> RightFrame;
    engine::Ref<UILabel> LeftWord;
    engine::Ref<UILabel> LeftWordTip;
    engine::Ref<engine::GameObject> WelcomeFrame;
    engine::Ref<UILabel> WelcomeTip;
    engine::Ref<UILabel> RightWord;
    engine::Ref<engine::BoxCollider> AnyAreaCollider;
    engine::Ref<UILabel> NewWordLab;
    engine::Ref<UILabel> NewWordLab1;
    engine::Ref<engine::Transform> FlyToObj;
    engine::Ref<engine::Transform> SelectParent;
    engine::Ref<engine::GameObject> comboArrow;
    engine::Ref<engine::GameObject> Mask;

    // --- state ---
    int _guildLogID = 0;
    bool playOverTweenScale = false;
    std::vector<std::string> GuildIds;  // empty: no queue
    bool hasQueue = false;
    std::vector<std::string> CacheGuidDatas;
    int _guildIndex = 0;
    std::function<void()> ButtonAction;
    bool isNomalAttackGuide = false;
    bool isComboGuide = false;
    bool recordeQuitMap = false;
    bool isRun = false;
    float _holdTime = 0;
    int _autoNextTime = 20;
    int tempTime = 1500;
    engine::Vector3 uiPostion{0, 0, 0};
    int LoadEnd = 10;
    float LoadGap = 0.2f;
    int LoadCount = 0;
    float checkTime = 0;
    engine::Ref<engine::GameObject> SelectObj;
    engine::Ref<UIEventListener> ull;
    engine::Ref<UIEventListener> ul;
    engine::Ref<engine::Transform> TargetTrs;
    engine::Ref<UILabel> tempLabel;
    std::string tempWords;
    int index = 0;
    bool isRuning = false;
    std::vector<engine::Ref<engine::GameObject>> comboSkillBtnList;
    // The main screen panel whose per-frame behaviour a lesson switches off.
    engine::Ref<PadBase> pad_MainGUIScprit;
    std::vector<engine::Ref<engine::GameObject>> changeSkillChild;
    bool isFirstGuild = false;
    int delayTime = 0;
    int actionDelayTime = 0;
    engine::Ref<engine::GameObject> firstTargetObj, firstCloneObj, secondTargetObj, secondCloneObj, ThirdTargetObj;
    engine::Ref<UIEventListener> firstTarObjUEL, secondTarObjUEL;
    std::string combocmd;
    int maxGuildIndex = 0;
    bool isComboExcept = false;
    // Serial of the step read last: a delayed display shows only while its step is current.
    uint64_t stepSerial = 0;

private:
    void FillGuildDataList();
    void StopArrowRoutine();
    void FireAuto(int32_t command);
    void ClickTutorialFirst();
    void ClickTutorialLater();
    void CloseCommands();
    void ShowDelayed(uint64_t serial, int guildId, int guildIndex);
    void ClickObject(engine::Ref<engine::GameObject> go);
    void ForwardTap(engine::Ref<engine::GameObject> copy);
    void PostCheckLevelOrMission();
    bool arrowGaveUp_ = false;
    engine::RoutineHandle arrowRoutine_;
    engine::RoutineHandle typingRoutine_;
};
