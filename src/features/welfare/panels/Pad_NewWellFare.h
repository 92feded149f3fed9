#pragma once
// The welfare hall: seven left toggles, each opening one welfare page (sign-in, login days,
// level gifts, online gifts, retrieval, feedback, daily ticket). The hall loads a page on first
// use, keeps one visible, hands the welfare data's messages to the page they concern and shows
// a red dot beside each toggle from the welfare red-dot snapshot.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "features/welfare/WelfareRecords.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/PadBase.h"

class PageBase;
class UIButton;
class UITexture;
class UIToggle;
class WellfareDailyTicket;
class WellfareFeedBack;
class WellfareLevelGift;
class WellfareLogin;
class WellfareOnLine;
class WellfareRegister;
class WellfareResource;

class Pad_NewWellFare : public PadBase {
public:
    enum class NewWellFareEnum { REGISTER = 0, LOGIN = 1, LEVELGIFT = 2, ONLINE = 3, RESOURCE = 4, FEEDBACK = 5, DailyTicket = 6 };
    static constexpr int kToggleGroup = 15;
    using IntList = std::vector<int32_t>;
    using LeftMap = std::vector<Com::Message::IntIntMapMsg>;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void Close();
    void LeftTogValueChange();
    void SendOpenMsg(NewWellFareEnum tog);
    void OpenPage(NewWellFareEnum tog);
    void CheckThisRedPoint();
    void ResetTog();
    void GetOnlineAwdRes(int32_t id);
    void RefreshDayReg(const IntList* getAwdList, const IntList* registerList);
    void RefreshAllDayReg(const IntList* configCnts, int32_t finshCnt, const IntList* getList);
    void SetOnlineTime(int32_t tm, const IntList* awdList);
    void SetLevelGiftState(const LeftMap* list, const IntList* awdList);
    void GetLevelGiftRes(const LeftMap* list, int32_t id);
    void SetLoginData(const std::vector<SignAwardConfig>* configs, const IntList* awdList);
    void SetLoginData(int32_t id, const IntList* awdList);
    void GetResourceAwdRes(int32_t id, int32_t enter, int32_t total);
    static bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);

    engine::Ref<engine::Transform> parent;
    engine::Ref<WellfareRegister> Register;
    engine::Ref<WellfareLogin> Login;
    engine::Ref<WellfareLevelGift> LevelGift;
    engine::Ref<WellfareOnLine> Online;
    engine::Ref<WellfareResource> Resource;
    engine::Ref<WellfareFeedBack> FeedBack;
    engine::Ref<WellfareDailyTicket> DailyTicket;
    engine::Ref<UITexture> Bg;
    engine::Ref<UIButton> CloseButton;

    NewWellFareEnum _curTogEnum = NewWellFareEnum::REGISTER;
    std::map<NewWellFareEnum, engine::Ref<UIToggle>> _leftUiToggles;
    // Walked in the hall's order: sign-in, online, retrieval, login, level, feedback, ticket.
    std::vector<std::pair<NewWellFareEnum, engine::Ref<PageBase>>> _childPages;
    std::map<NewWellFareEnum, std::string> _childNames;
    std::map<NewWellFareEnum, engine::Ref<engine::GameObject>> _reds;

private:
    engine::Ref<PageBase>& Held(NewWellFareEnum tog);
    void Keep(NewWellFareEnum tog, const engine::Ref<PageBase>& page, bool typed);
};
