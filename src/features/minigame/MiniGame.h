#pragma once
// The games played inside the elf panel and the frame they share: attempts per activation, a
// time limit counted down in unscaled time, the start of an attempt and its end. Submitting and
// running out of time share one path, so an attempt ends once. The games (exam, find the
// difference, puzzle) decide success, hand the result in and close the panel after a pause.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

class PadBase;
class UILabel;
class UISprite;
class UITexture;
struct ElfPredictDataCalls;
struct T_base_elf;

class MiniGame : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    virtual void InitWidgets() { CORV_HOTFIX_HOOK(void, "__MiniGame__InitWidgets_Void__Delegate", this); }
    virtual void InitGameData();
    virtual void FinishGameEvent();
    virtual void FinishGame();
    virtual void StartGame(int time);
    void SetLeftTime(float time);

    // The panel the game plays in (template-set).
    engine::Ref<PadBase> Parent;
    // Attempts left, reset to Chance on each activation.
    int LeftChance = 0;
    int Chance = 2;
    float leftTime = 0;
    engine::Ref<UILabel> LeftTimeLab;
    bool IsGameing = false;
    // Milliseconds between a final result and closing the panel (common constant 1719).
    int GameDelayTime = 2500;
    bool HaveTimeLimit = true;

protected:
    // The elf data object (the task in play, the trust, the question pool), or null.
    static ElfPredictDataCalls* ElfData();
    // The trust won or lost per game: the panel's unit (0 without a panel).
    int TrustUnit() const;
    // Hands the result of the task in play in and closes the panel GameDelayTime ms later if it
    // still shows.
    void SubmitAndClose(bool success);
    // Moves the stored trust by delta (never below 0) and returns the new value.
    static int AddTrust(int delta);
    static std::string Text(std::string_view group, std::string_view key);
    static void ShowTip(const std::string& text);
    // A general value as a whole number ("" and a missing key read 0, logged).
    static int GeneralInt(std::string_view key);
};

// Multiple-choice questions from the elf's question pool, marked together on submit.
class Exam : public MiniGame {
public:
    struct Question {
        int QuestionIndex = 0;
        engine::Ref<UILabel> Title;
        std::array<engine::Ref<UILabel>, 4> Options;
        std::array<engine::Ref<UISprite>, 4> OptionBg;
        engine::Ref<UISprite> Res;
        int SelectIndex = 0;
        int CorrectIndex = 0;

        void SetQuestion(int poolIndex);
        // A tap on the option background named "bg<k>".
        void ClickOption(const engine::Ref<engine::GameObject>& option);
    };

    void OnEnable() override;
    void InitWidgets() override;
    void InitGameData() override;
    void FinishGameEvent() override;
    void InitLanguage();
    void UpdateQuestion(bool refresh);
    // Shows every slot's mark; true when all are right. Reveals the right options when reveal.
    bool CheckSubmit();
    void OnClickSubmit();
    void OnClickTryAgain();

    engine::Ref<engine::GameObject> TestParent, Mask, FunBtn, TryAgainBtn;
    engine::Ref<UILabel> TrustValue, ExamTip, FunBtnLab, TryAgainBtnLab;
    std::vector<Question> questions;
    std::vector<int> curQues;

    static constexpr const char* kNormal = "选项底条-常态";
    static constexpr const char* kChosen = "选项底条-选中";
    static constexpr const char* kRevealed = "选项底条-绿色";
    static constexpr const char* kRight = "钩";
    static constexpr const char* kWrong = "叉";
};

// Two pictures side by side; each counted tap marks both, a tick inside a difference, a cross
// elsewhere. Won when every difference is found before the taps or the time run out.
class FindDifference : public MiniGame {
public:
    struct ClickArea {
        ClickArea(int x, int y, int halfWidth, int halfHeight)
            : Pos(float(x), float(y)), Radius(float(halfWidth), float(halfHeight)) {}
        engine::Vector2 Pos;
        engine::Vector2 Radius;
        bool HaveClick = false;
        // Bounds included.
        bool InArea(engine::Vector2 point) const;
    };

    void InitWidgets() override;
    void InitGameData() override;
    void FinishGameEvent() override;
    void StartGame(int time) override;

    // The next picture row: never the one shown last (key "ZhaoChaID") when there are two or
    // more; null without rows.
    const T_base_elf* GetRandomData();
    void UpdateData(const T_base_elf* row);
    void UpdateClickNum();
    // The first area (table order) holding the point, or -1.
    int GetClickArea(engine::Vector2 point) const;
    int GetCorrectNum() const;
    bool CheckSuccess() const;
    // The tap on a picture at a point in its local coordinates.
    void ClickAt(engine::Vector3 local);
    void OnClickPic(const engine::Ref<engine::GameObject>& picture);
    void OnClickTryAgain();

    engine::Ref<UILabel> Tip, FindNum, TryAgainBtnLab;
    engine::Ref<engine::GameObject> TryAgainBtn, TempAtlas;
    engine::Ref<UISprite> LeftPic, RightPic, tempClickObj;
    std::vector<engine::Ref<UISprite>> tempLeftClickObjList, tempRightClickObjList, tempPic;
    const T_base_elf* PicData = nullptr;
    int diffNum = 0;
    std::vector<ClickArea> correctPoint;
    int chance = 0;

    static constexpr const char* kStoreKey = "ZhaoChaID";

private:
    engine::Ref<UISprite> GetClickObj(std::vector<engine::Ref<UISprite>>& list, const engine::Ref<UISprite>& pic);
};

// A picture cut into Order x Order pieces, shown whole for a few seconds, then shuffled; the
// player swaps neighbouring pieces (two taps per swap) until the picture is whole again.
class Puzzle : public MiniGame {
public:
    void OnDisable() override;
    void InitWidgets() override;
    void InitGameData() override;
    void FinishGameEvent() override;
    void Update() override;
    void StartGame(int time) override;

    void InitPuzzleData();
    // Builds and cuts the pieces from Example's texture (once per creation).
    void CreteTempPuzzle();
    // Block (row, col), counted from 1, of src: row 1 is the top strip.
    static void CutPic(int row, int col, int tw, int th, const engine::Texture2D& src, engine::Texture2D& out);
    static std::vector<int> GetRandomNum(std::vector<int> numbers);
    void RandomPuzzle();
    engine::Vector3 GetVecByPos(int pos) const;
    void ExchangePuzzle(const engine::Ref<engine::GameObject>& first, const engine::Ref<engine::GameObject>& second);
    bool CheckSuccess() const;
    void OnClickPuzzle(const engine::Ref<engine::GameObject>& piece);
    void OnClickTryAgain();
    // One frame of dt unscaled seconds: the swap lock, the time limit, the viewing phase.
    void Step(float dt);

    int Order = 3;
    float watchTargetTime = 0;
    std::vector<engine::Ref<UITexture>> PuzzleList;
    engine::Ref<UITexture> Example;
    engine::Ref<engine::GameObject> TempPuzzle, Grid, FunBtn;
    std::vector<int> targetArray;
    engine::Ref<UILabel> UpTip, TimeTip, FunBtnLab, TrustValue;
    std::string texName;
    int gridSpace = 4;
    engine::Ref<engine::GameObject> curSelect;
    engine::Ref<UISprite> SelectBg;
    float animDuration = 0.3f;
    bool lockExchange = false;
    float lockTime = 0;
    // The viewing phase ended before the pieces were cut: they are dealt once cut.
    bool dealPending = false;
    bool cut = false;

    static constexpr const char* kPicture = "puzzlebg";
};
