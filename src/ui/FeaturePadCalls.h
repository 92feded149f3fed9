#pragma once
#include <string>
#include <vector>
// What the UI framework calls on feature panels, the title display and feature data objects
// beyond PadBase. The feature classes derive from these, so the framework reaches them
// through a cast and needs none of the features' headers or objects.
#include <cstdint>
#include <string>

#include "common/OrderedMap.h"
#include "ui/NpcTalkType.h"

namespace Com::Message {
class BasePlayerMsg;
}
struct T_base_tiku;

// The NPC dialog.
struct NpcTalkCalls {
    virtual ~NpcTalkCalls() = default;
    virtual void ShowPad(bool isShow, NpcTalkType type) = 0;
    virtual void OnOpenTimelineTalk(int modleid, const std::string& str) = 0;
};

// The bag panel's 3D model.
struct BagModelCalls {
    virtual ~BagModelCalls() = default;
    virtual void ShowModel(bool isShow) = 0;
};

// The elf-prediction panel and its data object: recompute or show the current state.
struct ElfStateCalls {
    virtual ~ElfStateCalls() = default;
    virtual void UpdateState() = 0;
};

// The elf-prediction data object as the task data reaches it: the task being played, the task
// handed in last, the trust, the success check and the step of the chain handed in.
struct ElfPredictDataCalls : ElfStateCalls {
    virtual int CurDoTask() const = 0;
    virtual void SetCurDoTask(int taskId) = 0;
    virtual int LastSubmitTask() const = 0;
    virtual void SetLastSubmitTask(int taskId) = 0;
    virtual int TrustValue() const = 0;
    virtual void SetTrustValue(int value) = 0;
    // Ends the prediction when the trust (-999: the stored one) is below req.
    virtual void CheckSucc(int req, int trust) = 0;
    virtual int GetTaskSubmitNum() const = 0;
    // The exam's question pool: the question rows of the elf's type, in table order.
    virtual const std::vector<T_base_tiku>& QuestionPool() const = 0;
};

// The elf panel as its games reach it: the trust won or lost per game.
struct ElfGameHostCalls {
    virtual ~ElfGameHostCalls() = default;
    virtual int ElfGameTrustUnit() const = 0;
};

// The tutorial guide: checks whether a step is due (a main task arrived, the level changed),
// and takes the guide ids a shown panel hands over.
struct TutorialCalls {
    virtual ~TutorialCalls() = default;
    virtual void CheckTutorial(bool force) = 0;
    virtual void DoGuildById(const std::vector<std::string>& ids) = 0;
};

// The panel that shows another player's information.
struct LookInfoCalls {
    virtual ~LookInfoCalls() = default;
    virtual void ShowPad(bool isShow, int cid, int type) = 0;
    // A fresh answer about player cid arrived: the view rebuilds its model when it shows cid.
    virtual void TryRefreshModel(int cid) = 0;
};

// The main screen's title display.
struct TitleShowCalls {
    virtual ~TitleShowCalls() = default;
    virtual void ShowTitleMainGUI(bool isShow) = 0;
    virtual void ChangeAlpha(bool isShow) = 0;
    // Rewrites the amounts from the role (nothing while the bar is hidden).
    virtual void UpdateMoney() = 0;
};

// The instance data object's challenge red-dot rule.
struct ChallengeRedCalls {
    virtual ~ChallengeRedCalls() = default;
    virtual bool CheckChallengeRed() = 0;
};

// The in-instance guide panel: whether the instance the player is in is over.
struct CopyGuideCalls {
    virtual ~CopyGuideCalls() = default;
    virtual bool CopyMapOver() = 0;
};

// The main screen's skill pad (the main screen panel forwards to its skill-use controller).
struct SkillPadCalls {
    virtual ~SkillPadCalls() = default;
    virtual int GetSKillPosBySkid(int skillid) = 0;
    virtual int GetNormalAttackID() = 0;
    // The skill on the pad button of a position: 0 for an empty button, -1 without that button.
    virtual int GetSkillIdByPos(int pos) = 0;
    virtual bool IsSkillInCdStateBySkillId(int skillId) = 0;
    virtual void InitCDTime(int index, float CoolTime) = 0;
    virtual void InitMultistageCDTime(int Skillpos, float MultistageCoolTime) = 0;
    virtual void ShowActionCd(int index, float hideTime) = 0;
    virtual void ShowAcitonMultistageCd(int index, float hideTime) = 0;
    virtual void OpenDelayImg(int index, bool flag) = 0;
    virtual void SkilltoBlack(bool isOpen) = 0;
};

// The on-screen joystick.
struct JoystickCalls {
    virtual ~JoystickCalls() = default;
    virtual void SetQorxJoyStickEnable(bool can) = 0;
};

// The card panel: prepares its card-equipment page just before its own resources.
struct CardResourceCalls {
    virtual ~CardResourceCalls() = default;
    virtual void InitResource() = 0;
};

// The bag panel as the role data and the attribute-point answer reach it (the bag sits above the
// role): the attribute lists go to its pages, the answer and a level change refresh them.
struct BagRolePageCalls {
    // Attribute id -> value, in the order the pages show them.
    using AttMap = common::OrderedMap<int32_t, float>;
    virtual ~BagRolePageCalls() = default;
    virtual void SetBaseAtt(bool isAddPage, const AttMap& atts) = 0;
    virtual void SetSecondAtt(bool isAddPage, const AttMap& atts) = 0;
    virtual void RefreshAddPoint() = 0;
    virtual void RefreshPointAtt() = 0;
    virtual void RefreshWhenLevelUp() = 0;
};

// The marriage data object's spouse record, as the role card reads it.
struct MateInfoCalls {
    virtual ~MateInfoCalls() = default;
    // The spouse's player record, or null.
    virtual const Com::Message::BasePlayerMsg* MateRecord() const = 0;
};

// The feedback form and the list of the player's earlier questions, as the welfare hall's
// feedback panel (below them) switches between the two.
struct FeedbackFormCalls {
    virtual ~FeedbackFormCalls() = default;
    // Shows or hides the form (showing starts it afresh).
    virtual void ShowUpLoad(bool show) = 0;
};
struct FeedbackListCalls {
    virtual ~FeedbackListCalls() = default;
    // Asks the feedback service for the player's questions and fills the rows.
    virtual void OnClickGetQuest() = 0;
};
