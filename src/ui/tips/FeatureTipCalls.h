#pragma once
// What the tips layer calls on the tips that features own. The tip manager holds those tips as
// plain behaviours (their classes live above this layer) and reaches them through these
// interfaces with a cast; a field whose component does not implement its interface is skipped.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/tips/UseItemType.h"

struct SaoDangData;
struct ShowVipBuyData;
struct T_base_marry_shop;
namespace engine {
class Transform;
}
namespace Com::Message {
class S_CAN_GIVE_HELP_ITEM;
class BasePlayerMsg1;
class BasePlayerMsg;
class S_GET_REDPACKET;
class S_SHOW_SIGN_PACKET_INFO;
}

// A tip that is shown or hidden as a whole (team lists, JiaoFei, buy gold, boss list, marriage).
struct TipShowCalls {
    virtual ~TipShowCalls() = default;
    virtual void Show(bool isShow) = 0;
};

// The item tip.
struct ItemTipCalls {
    virtual ~ItemTipCalls() = default;
    virtual void Show(BagItemPtr bi, bool isShow, bool isShowBtn) = 0;
    virtual void ShowCompareItem(BagItemPtr item, BagItemPtr myItem) = 0;
};

// The item-use tip.
struct UseItemTipCalls {
    virtual ~UseItemTipCalls() = default;
    virtual void Show(BagItemPtr bi, bool isShow, UseItemType useType) = 0;
};

// The elf-prediction effect: the task-complete effect (1) and the chain's next-step effect (3),
// whose end runs the closing action.
struct PredictEffectCalls {
    virtual ~PredictEffectCalls() = default;
    virtual void ShowEffect1() = 0;
    virtual void ShowEffect3(std::function<void()> onClose) = 0;
};

// The chapter banner of a new main task.
struct ChapterBannerCalls {
    virtual ~ChapterBannerCalls() = default;
    virtual void SetChapter(int taskId) = 0;
};

// The chapter-opening tip.
struct OpenChapterTipCalls {
    virtual ~OpenChapterTipCalls() = default;
    virtual void Show(int taskid, bool isShow) = 0;
};

// The player-action menu; BtnName as UIToolTipManager::TipsEnum values.
struct CheckInfoTipCalls {
    virtual ~CheckInfoTipCalls() = default;
    virtual void Show(const std::vector<int>* BtnName, const std::string& name, uint32_t cid, bool IsShow,
                      std::function<void()> OnClose, uint32_t lvl, uint32_t carr, uint32_t sex) = 0;
};

// The PK-mode switch.
struct ChangePkTipCalls {
    virtual ~ChangePkTipCalls() = default;
    virtual void showPad(bool isShow) = 0;
};

// The team-instance ready check.
struct EnterTeamTipCalls {
    virtual ~EnterTeamTipCalls() = default;
    virtual void Show(bool isShow, int id, int num) = 0;
    // A member's answer to the ready check (player id, state, players ready).
    virtual void UpdateTeamReadyState(int playerId, int state, int num) {
        CORV_HOTFIX_HOOK(void, "__EnterTeamTipCalls__UpdateTeamReadyState_Int32_Int32_Int32_Void__Delegate", this,
                         playerId, state, num);
    }
};

// The buff description tip and its anchor.
struct BuffTipCalls {
    virtual ~BuffTipCalls() = default;
    virtual void ShowData(bool isShow, const std::string& desc, int64_t endtime) = 0;
    // The anchor that the tip manager places (the tip's field `pos`).
    virtual engine::Ref<engine::Transform> Anchor() = 0;
};

// The item source-link tip.
struct LinkFuncTipCalls {
    virtual ~LinkFuncTipCalls() = default;
    virtual void Show(bool isShow, int itemId) = 0;
};

// The item list tip with one action button.
struct ItemsShowTipCalls {
    virtual ~ItemsShowTipCalls() = default;
    virtual void Show(bool show, const std::vector<BagItemPtr>* items, std::function<void()> act, const std::string& title,
                      const std::string& desc, const std::string& button, bool gray) = 0;
};

// The bag-slot unlock tip.
struct OpenBoxTipCalls {
    virtual ~OpenBoxTipCalls() = default;
    virtual void Show(bool isShow, int num, int leftMax, int eachPrice, bool bag, bool useyb) = 0;
};

// A tip shown with one id (rank display, red packet, buy tip by item).
struct TipShowIdCalls {
    virtual ~TipShowIdCalls() = default;
    virtual void Show(bool isShow, int id) = 0;
};

// The red-packet grab tip (Show's id: 0 waiting, 1 opened): the packet a main-screen offer or a
// panel slot stands for, a grab's result and a packet's record.
struct RobPacketCalls : TipShowIdCalls {
    virtual void SetPlayerMsg(const Com::Message::BasePlayerMsg& sender, int32_t packetId, int32_t id) = 0;
    virtual void SetPacketID(int32_t packetId, int32_t id, int32_t flag) = 0;
    virtual void RobPacketPlayerDate(const Com::Message::S_GET_REDPACKET& msg, int32_t tab) = 0;
    virtual void ShowRedPacketSign(const Com::Message::S_SHOW_SIGN_PACKET_INFO& msg) = 0;
};

// The PvP matching window: counttype is its state (0 hidden, 1 searching, 2 match found),
// type the matched mode, players the matched players (none when empty).
struct PvpMateCalls {
    virtual ~PvpMateCalls() = default;
    virtual void ShowTimeCount(bool isshow, int counttype, std::function<void()> matchSucAct,
                               std::function<void()> cancelMatchAct, int cancelWaitTime, int type, int sucCountDown,
                               const std::vector<Com::Message::BasePlayerMsg1>& players, bool needSendMateMsg) = 0;
    // The game was paused: a sent matching request is withdrawn and the window hides.
    virtual void Close() = 0;
};

// The buy tips (plain and with attributes).
struct BuyTipCalls {
    virtual ~BuyTipCalls() = default;
    virtual void Show(bool isShow, int itemID, bool isShop) = 0;
    // The same tip for a row of the marriage shop.
    virtual void ShowMarryShop(bool isShow, const T_base_marry_shop* marryShop) = 0;
};
struct AttriBuyTipCalls {
    virtual ~AttriBuyTipCalls() = default;
    virtual void Show(bool isShow, int itemID, bool isShop, std::function<void()> shopBuyCall) = 0;
};

// Tips shown with a record the tips layer only passes on (flowers message, quantity-buy info,
// VIP buy data, title row); hidden with none.
struct TipShowDataCalls {
    virtual ~TipShowDataCalls() = default;
    virtual void Show(bool isShow, const void* data) = 0;
};

// The skill information and new-title tips.
struct SkillInfoTipCalls {
    virtual ~SkillInfoTipCalls() = default;
    virtual void Show(bool isShow, int skillID, std::function<void()> DoneAct, engine::Vector3 pos) = 0;
};
struct NewTitleTipCalls {
    virtual ~NewTitleTipCalls() = default;
    virtual void Show(bool isShow, const void* title, std::function<void()> DoneAct) = 0;
};

// The tip of the ways to become stronger.
struct StrongTipCalls {
    virtual ~StrongTipCalls() = default;
    virtual void ShowStrongTip(bool isShow) = 0;
};

// The VIP buy-count tip.
struct VipBuyNumTipCalls {
    virtual ~VipBuyNumTipCalls() = default;
    virtual void Show(bool isShow, const ShowVipBuyData* data, bool showlot) = 0;
};

// The right-bottom quick-use tip and its list.
struct RightBottonTipCalls {
    virtual ~RightBottonTipCalls() = default;
    virtual void SetShowData() = 0;
    virtual std::vector<BagItemPtr>& ItemList() = 0;
};

// A team request tip (the main-screen one and each repeat-dialog slot).
struct TeamTipCalls {
    virtual ~TeamTipCalls() = default;
    virtual void ClearSwitch() = 0;
    virtual void SetData(const std::string& title, std::function<void()> sure, std::function<void()> cancel, int time,
                         bool openSwitch, int type) = 0;
    virtual bool ShowTips() const = 0;
};

// The rolling notice line.
struct RollTipCalls {
    virtual ~RollTipCalls() = default;
    virtual void Show(const std::string& msg, int times, const std::string& sender) = 0;
};

// The death dialogs.
struct DeathTipCalls {
    virtual ~DeathTipCalls() = default;
    virtual void Show(std::function<void()> sure, std::function<void()> cancel, const std::string& atkerName,
                      int type) = 0;
};

// The marriage dialog's filling show.
struct MarryTipCalls {
    virtual ~MarryTipCalls() = default;
    virtual void Show(const std::string& desc, const std::string& second, const std::string& btn_ok,
                      const std::string& btn_cancel, std::function<void()> sure, std::function<void()> cancel,
                      bool oneBtn, int alignment) = 0;
};

// An activity notice icon (child of the notice grid).
struct ActiveTipCalls {
    virtual ~ActiveTipCalls() = default;
    virtual int actID() const = 0;
    virtual void setActID(int id) = 0;
    virtual bool isShow() const = 0;
    virtual void setIsShow(bool show) = 0;
    virtual void SetIcon(const std::string& icon, const std::string& actname) = 0;
    virtual void SetDes(const std::string& des, bool isOpen) = 0;
};

// The buy-gold tip, which a link opens through its own door.
struct BuyGoldCalls : TipShowCalls {
    virtual void Open() = 0;
};

// The boss revival list, also opened for one boss type.
struct BossReliveListCalls : TipShowCalls {
    virtual void ShowBoss(int bossType) = 0;
    // The death times changed: the shown rows count down from the new ones.
    virtual void UpdateBossReliveList() = 0;
};

// The task help-request tip.
struct QiuZhuTipCalls {
    virtual ~QiuZhuTipCalls() = default;
    virtual void Show(const Com::Message::S_CAN_GIVE_HELP_ITEM& msg) = 0;
};

// The sweep reward tip: the rows of a sweep, then shown or hidden.
struct SaoDangTipCalls {
    virtual ~SaoDangTipCalls() = default;
    virtual void ShowAwardItemWindow(const std::vector<SaoDangData>* awards, std::function<void()> closeAc) = 0;
    virtual void Show(bool isShow) = 0;
};

// The power-saving overlay and the auto-play pause notice.
struct SavingPowerTipCalls {
    virtual ~SavingPowerTipCalls() = default;
    virtual void ShowOrHide(bool isShow, bool showText) = 0;
};
struct PauseAutoGameTipCalls {
    virtual ~PauseAutoGameTipCalls() = default;
    virtual void ShowOrHide(bool isShow) = 0;
};

// The bag-item selection tip; bagItems as item ids.
struct SelectBagItemTipCalls {
    virtual ~SelectBagItemTipCalls() = default;
    virtual void Show(bool isShow, std::function<void(int)> act, engine::Vector3 pos,
                      const std::vector<int>* bagItems) = 0;
};

// The obtained-model display.
struct GetPetTipCalls {
    virtual ~GetPetTipCalls() = default;
    virtual void Show(int model, bool isShow, const std::string& sceneName, std::function<void()> done) = 0;
};

// The pet help tip (a tab to open) and the instance pet-help tip (the pets to list).
struct PetHelpTipCalls {
    virtual ~PetHelpTipCalls() = default;
    virtual void ShowPetHelp(bool show, int tog) = 0;
};
struct InstancePetTipCalls {
    virtual ~InstancePetTipCalls() = default;
    virtual void ShowPetHelp(bool show, const std::vector<int>* pets) = 0;
};

// The fashion expiry tip.
struct FashionDueTipCalls {
    virtual ~FashionDueTipCalls() = default;
    virtual void ShowFahison(bool show, const std::vector<int>* fashionIds, bool onlyModel) = 0;
};
