#pragma once
// The divination panel: once a server day the player draws a stroke, divines two suit words and a
// luck word from the word lists of the level's row with that row's reward, and claims the reward.
// The result is kept per role and day in the settings store, so reopening shows the same words.
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class DrawLine;
class UILabel;

class Pad_Divine : public PadBase {
public:
    void Awake() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Start() override;
    void OnEnable() override;
    void HandleDisable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void CheckOpen();
    // Today's stored payload in infoStr, when the stored result is today's.
    bool CheckTime(std::string& infoStr) const;
    void OpenWriteObj(bool show);
    void OpenGetAwdObj(bool show, const std::string& str, bool showlast);
    void GetCurDay();
    void SetSuit(int level);
    void RestoreDivine(const std::string& payload);
    void StoreDivine(const std::string& payload) const;
    static std::string GetWeekStr(int day);

    void Close();
    void OnClickSendDivice();
    void OnClickGetAwd();

    // The settings key of the role's result and today's server date as stored.
    static std::string StoreKey();
    static std::string TodayText();
    // The stored value cut at the first separator after its date: date and payload.
    static std::optional<std::pair<std::string, std::string>> SplitStored(const std::string& stored);

    // Set by the template.
    engine::Ref<engine::GameObject> CloseBtn, WriteObj, DivineBtn, DivineObj, GetAwdBtn;
    engine::Ref<UILabel> WriteAreaLab, DivineLab, YearAndMonthLab, DayLab, WeekLab, GetAwdLab, Title1, Title2;
    engine::Ref<DrawLine> DrawLineObj;
    std::vector<engine::Ref<UILabel>> SutitLab, SutitNameLab;

    std::string addStr;

private:
    void ShowWords(const std::string& key1, const std::string& key2, int b, int a, int c);
};
