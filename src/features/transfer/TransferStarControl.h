#pragma once
// The star chart of the pages of transfers 5 to 8. The page of transfer N draws the chart of
// transfer level N-1 for the role's transfer career: each step's small stars with the lines
// between them, the big stars, which of them the server has lit, what is still required, and
// the transfer and instance buttons; a completed chart plays a reveal animation.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/role/RoleLinks.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

namespace Com::Message {
class S_TRANSFER_LEVEL_STAR;
}
class TranferStarData;
class TransferLine;
class TransferStar;
struct T_base_transfer_pro;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The chart layouts, named by the transfer whose page shows them.
enum class TransferLevelType : int32_t { StarMin = 5, StarLess = 6, StarMore = 7, StarMax = 8 };

// Where the backgrounds of one base career sit.
struct TransferBgPos {
    int32_t Career = 0;
    engine::Vector3 BgPos;
    engine::Vector3 BgPos1;
    engine::Vector3 BgPos2;
};

class TransferStarControl : public engine::Behaviour {
public:
    using StarPtr = std::shared_ptr<TranferStarData>;
    // Star level -> star: the stars of one step.
    using StepStars = common::OrderedMap<int32_t, StarPtr>;
    // Step -> its stars: one chart.
    using Chart = common::OrderedMap<int32_t, StepStars>;

    void Awake() override;
    void FixedUpdate() override;

    void InitLanguage();
    // Draws the chart of transferLevel - 1 and the requirement state of transferLevel.
    void SetData(int transferLevel, bool bShowAnim);
    // Shows the finished-transfer mark.
    void OnTransferLevelMsgReturn();
    // A confirmed star: redraw, and for transfer 8 a big star starts the reveal.
    void OnTransferStarMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR* msg);
    // The panel's layout preview: the chart of transferLevel itself with a career's background.
    void SetTestData(int transferLevel, int Career);

    // --- buttons, bound in the template ---
    void OnClickTransferBtn();
    void OnInstanceBtnClick();
    void OnClickHelpBtn();

    static engine::Color GetEffectColor(const TranferStarData* star);

    // --- queries on the lit big stars of BeforeTransferLevel ---
    int32_t GetNowStarStep() const;
    int32_t GetHasStarStep() const;
    // The first big star whose step is unlit; the first big star when all are lit or none is.
    StarPtr GetNowShowServerBigStarInfo() const;
    bool CheckBigStarItemNum() const;
    // The step of the last big star of the chart's transfer level (0 without big stars).
    int32_t GetMaxBigStarNum() const;

    // Rotation about z, in degrees, of a line from p to q of the given length; NaN for length 0.
    static float LineAngle(float px, float py, float qx, float qy, float length);

    // --- chart ---
    int TransferLevel = 0;
    int BeforeTransferLevel = 0;
    const T_base_transfer_pro* NowTransferData = nullptr;
    const Chart* NowTransferAllStep = nullptr;
    const StepStars* NowTransferStarInfo = nullptr;
    StarPtr nowBigTransferStarInfo;

    // --- layers: star and line parents of steps 1 to 3 and what was made under them ---
    engine::Ref<engine::Transform> starParent, lineParent, starParent1, lineParent1, starParent2, lineParent2;
    std::vector<engine::Ref<TransferStar>> AllSmallStars, AllSmallStars1, AllSmallStars2;
    std::vector<engine::Ref<TransferLine>> allLines, allLines1, allLines2;
    engine::Ref<engine::Transform> bigStarParent;
    std::vector<engine::Ref<TransferStar>> AllBigStars;
    engine::Ref<TransferStar> bigStar7;
    engine::Ref<engine::GameObject> tempStar;
    engine::Ref<engine::GameObject> tempLine;

    // --- backgrounds ---
    engine::Ref<UITexture> StarBg;
    engine::Ref<engine::GameObject> TransferBg6Parent;
    engine::Ref<UITexture> StarBgLeft, StarBgMid, StarBgRight;
    engine::Ref<UISprite> bigStarBg5, bigStarBg7;
    std::vector<TransferBgPos> Transfer5BgPos, Transfer6BgPos;
    std::map<int32_t, TransferBgPos> tansfer5BgPos, tansfer6BgPos;

    // --- texts and buttons ---
    engine::Ref<UILabel> BeforeCareerName, NowCareerName, HelpInfo, OpenLevelLimit;
    std::vector<engine::Ref<UILabel>> DesList;
    engine::Ref<UILabel> OpenSuit, TransferOverTip, TransferBtnDes;
    engine::Ref<UIButton> TransferBtn, InstanceBtn, HelpBtn;
    // The instance button's wait while the big star's instance entry is unanswered.
    std::unique_ptr<InstanceEntryWait> enterWait;
    engine::Ref<UILabel> TransferBtnLabel, InstanceLabel;
    engine::Ref<engine::GameObject> TransferOverShow;
    engine::Ref<engine::GameObject> NeedLabelTrans;
    engine::Ref<UILabel> NeedTitle, NeedSamllStarName, NeedSamllStar, NeedOperationName, NeedOperation;
    engine::Ref<engine::GameObject> BagItemTemplate;
    engine::Ref<UIGrid> OpenSuitGrid;
    std::vector<engine::Ref<engine::GameObject>> OpenSuitList;

    // --- reveal animation ---
    bool bShowAnimation = false;
    float TimeLimit = 0.0f;
    int nowShowStarIndex = 0;
    int nowShowBigStarIndex = 0;
    engine::Ref<engine::GameObject> AnimLimit;

    std::vector<CacheExtralTransform> ExtralTransforms;
    std::map<std::string, CacheExtralTransform> CacheExtralTransforms;

    // One reveal tick every this many seconds.
    static constexpr float kAnimTick = 0.5f;

private:
    struct Layer {
        engine::Ref<engine::Transform>* starParent;
        engine::Ref<engine::Transform>* lineParent;
        std::vector<engine::Ref<TransferStar>>* stars;
        std::vector<engine::Ref<TransferLine>>* lines;
    };
    Layer LayerOf(int index);  // 0, 1, 2 for steps 1, 2, 3
    TransferLevelType LevelType() const {
        CORV_HOTFIX_HOOK(TransferLevelType, "__TransferStarControl__LevelType_Object__Delegate", this);
        return static_cast<TransferLevelType>(TransferLevel);
    }

    void ShowOpenSuit();
    void PlaceStars();
    void HandleNotOneStep();
    void PlaceStep(Layer layer, const StepStars& stars, bool withLines);
    // Joins the first starCount stars of the layer; false leaves a line hidden.
    void DrawLines(Layer layer, int starCount);
    bool SetLineShow(const engine::Ref<engine::Transform>& lineT, const engine::Ref<TransferLine>& line,
                     const TransferStar& from, const TransferStar& to);
    void RefreshLimitAndState(bool bShowAnim);
    void TestAnimation();
    void ShowStarAnimation();
    void DrawStarAnimationLine(Layer layer, int order);
    void FinishAnimation(bool withTween);
    void ShowTextureEffect(bool redrawAfter);
    void OnTextureEffectEnd();
    void LoadTransfer6Bg();
    void ShowTransfer6Bg(const std::vector<int32_t>* litBigSteps);

};
