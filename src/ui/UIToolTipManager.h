/*
 * Declares the manager that features call to show a tip, together with two of its tips whose
 * classes live here: the reconnect tip and the system message box. A caller fetches the manager
 * through Instance(), which can be null, and calls a Show method. The manager holds the tips as
 * Ref fields, some by their concrete class and others as plain behaviours that need Tip<I> before
 * feature code can be called. Background, layer and activity state are kept in the same object, so
 * the Show methods share it. Callbacks are passed as std::function values, while records and lists
 * mostly come as borrowed pointers or references.
 */
#pragma once
// The tips layer "ToolTipsManager": one panel whose object holds the shared tips, dialogs,
// floating messages and small overlays, and the entry through which features show them. The
// field names are part of the interface (features reach many tips through them). Tips owned by
// features are held as plain behaviours and called through ui/tips/FeatureTipCalls.h.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/PadBase.h"
#include "ui/tips/TipType.h"
#include "ui/tips/UseItemType.h"

// Forward declarations are enough, because these types appear below just as pointers, references
// or template arguments. A source file that calls into one of them has to include its own header.
class NewShowPower;
struct NormalBuyInfo;
struct SaoDangData;
struct ShowVipBuyData;
struct T_base_marry_shop;
struct T_base_title;
class ToolCountDown;
class ToolItemDialogTip;
class ToolNumKeyBoard;
class ToolShowRewardTip;
class UIGrid;
class UILabel;
class UISprite;
class UIToolDialogBuyTip;
class UIToolDialogTip;
class UIToolFlop;
class UIToolHelpTip;
class UIToolInputTips;
class UIToolLoadPanel;
class UIToolPopTip;
class UIToolPreview;
class UISpriteAnimation;
namespace Com::Message {
class S_CAN_GIVE_HELP_ITEM;
class S_RELATION_LOVE;
}
struct T_base_daily_activity;
struct T_base_menu_advance;

// The reconnect tip shown while the client reconnects.
class UIToolReconnect : public engine::Behaviour {
public:
    // A reconnect try of maximum (the standard text; the numbers are not shown).
    void Show(int tryNumber, int maximum);
    // A countdown of seconds with the given text.
    void Show(int seconds, std::string text);
    void Hide();
    // Wanted visibility only; an active tip follows it at its next frame.
    void ShowHide(bool flag) {
        // The slot string spells class, method, parameter types and return type, here ShowHide,
        // Boolean, Void. If the signature changes, the string no longer describes the method and
        // has to be looked at too.
        CORV_HOTFIX_HOOK(void, "__UIToolReconnect__ShowHide_Boolean_Void__Delegate", this, flag);
        // Nothing becomes visible or hidden on this line. The value waits for Update, so two calls
        // within one frame, true then false, leave just the false to act on.
        ShowFlag = flag;
    }
    void Update() override;
    bool IsShown() const;

    engine::Ref<UISprite> wheel;
    engine::Ref<UILabel> reconnectTip;
    engine::Ref<UILabel> LabelTime;
    engine::Ref<engine::GameObject> Mask;
    // The wish, not the state on screen: after ShowHide it can differ from IsShown() until the
    // next Update. Code that needs to know what the player sees should ask IsShown().
    bool ShowFlag = false;
    int totalTime = 0;
    // The last try shown, for the log and tests.
    int lastTry = 0;
    int lastMaximum = 0;
    // Show(int, std::string) declares a parameter of the same name. A definition that keeps that
    // name has to write this->text to reach the member.
    std::string text;

private:
    engine::Routine Time();
    void FollowScreen();
    // Kept as a member so that the running countdown can still be reached after the Show call that
    // began it has returned. A local handle would be gone by the time Hide or a second Show runs.
    engine::RoutineHandle timeRoutine_;
};

// The system message box: a fixed heading, a message, a confirm and a cancel button.
class UIToolSystemTip : public engine::Behaviour {
public:
    // Title, labTitle and the lower-case title further down are three separate members: two labels
    // and one string. Case alone tells Title from title, so a slip of the shift key names another
    // member.
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> labTitle;
    engine::Ref<UILabel> SureName;
    engine::Ref<UILabel> CanelName;
    // Since Show replaces a callback only when one is given, passing an empty sure is not a way to
    // clear this list. Whatever it holds at that moment stays.
    std::vector<std::function<void()>> ActionOnSure;
    std::vector<std::function<void()>> ActionOnCancel;

    // A call with one argument lands here even when it is literal text, because a character
    // pointer converts to bool: Show("Lost") means Show(true) and drops the words. The text form
    // needs at least three arguments.
    void Show(bool isShow);
    // Each callback replaces the held one only when given; empty captions keep the defaults.
    void Show(std::string title, std::function<void()> sure, std::function<void()> cancel, std::string sureName = {},
              std::string canelName = {});
    void OnClickSure();
    void OnClickCancel();
    // The older names of the two buttons.
    void Confirm() {
        CORV_HOTFIX_HOOK(void, "__UIToolSystemTip__Confirm_Void__Delegate", this);
        // Forwards instead of repeating the work, so the old name and the button behave alike. A
        // change to the confirm step belongs in OnClickSure.
        OnClickSure();
    }
    void Cancel() {
        CORV_HOTFIX_HOOK(void, "__UIToolSystemTip__Cancel_Void__Delegate", this);
        OnClickCancel();
    }

    bool IsShown() const;
    // What the box shows now (also without labels in the template).
    std::string title, confirmText, cancelText;

private:
    // Takes the list by non-const reference, so one body can serve both buttons and may alter the
    // list it is given. A callback can call Show again and change that same list, so no iterator
    // into it may be used after a callback has run.
    void Press(std::vector<std::function<void()>>& action);
};

// Adds the tips to the panel base it derives from. Overloads are frequent here and several differ
// just in argument types or count, so check which form a call picks before adding another or
// giving a parameter a default.
class UIToolTipManager : public PadBase {
public:
    // Compatibility spellings of the two enumerations most callers pass.
    static constexpr PopTipMsgType SYSMSG_TYPE_MIDMSG = PopTipMsgType::SYSMSG_TYPE_MIDMSG;
    // The alias keeps the type TipType, so callers can write UIToolTipManager::TYPE_NONE and the
    // compiler still rejects a plain int in its place.
    static constexpr TipType TYPE_NONE = TipType::TYPE_NONE;

    // The numbers are written out, so reordering the names changes nothing. A new entry should
    // take 12, after back, because renumbering would alter the meaning of values held as plain
    // ints.
    enum class TipsEnum : int {
        lookInfo = 0, addFriend = 1, privateChat = 2, addTeam = 3, promoteToCap = 4, kickTeam = 5,
        addBlack = 6, agree = 7, refuse = 8, sendmsg = 9, kickWarband = 10, back = 11,
    };
    // Month and day start at 0, which no calendar date has, so a value that was not filled in can
    // be told from a real one.
    struct ActivityTime {
        int year = 0, month = 0, day = 0, hour = 0, min = 0;
    };

    UIToolTipManager();
    ~UIToolTipManager() override;

    // The tips layer, or null before its start has run.
    static UIToolTipManager* Instance();
    // The pointer is raw and carries no ownership. It has to be cleared or replaced before the
    // layer it names is destroyed, or users of Instance() would be left with a dangling pointer.
    static void SetInstance(UIToolTipManager* instance);
    // Makes the tips layer from its template under the UI root (or, before there is one, under
    // a root of its own); it survives scene loads. Start-up calls it before the login step;
    // a second call keeps the layer made first.
    static engine::Ref<UIToolTipManager> CreateLayer();

    // --- fields (template) ---
    engine::Ref<engine::Behaviour> ToolBossAttention;
    // The type Behaviour offers just the base interface. Feature calls go through an interface
    // obtained from the field, which keeps the feature's header out of this one.
    engine::Ref<engine::Behaviour> ToolPredictEffect;
    engine::Ref<engine::Behaviour> ToolPvpMate;
    engine::Ref<engine::Behaviour> ToolActivityTip;
    // The leading :: is required: inside the class the field's name hides the type of the same
    // name. The number keyboard and item dialog fields need it for the same reason.
    engine::Ref<::ToolCountDown> ToolCountDown;
    engine::Ref<::ToolNumKeyBoard> ToolNumKeyBoard;
    engine::Ref<engine::Behaviour> ToolKingdomHorn;
    engine::Ref<engine::Behaviour> ToolOpenNewSkill;
    engine::Ref<engine::Behaviour> ToolBuyGold;  // the game's ToolBuyGold_
    engine::Ref<UIToolFlop> ToolFlop;
    engine::Ref<engine::Behaviour> ToolOpenFunction;
    engine::Ref<engine::Behaviour> ToolTipQiuZhu;
    engine::Ref<engine::Behaviour> ToolPublicSale;
    engine::Ref<engine::Behaviour> ToolTipOpenChapter;
    engine::Ref<engine::Behaviour> ToolTipItem;
    engine::Ref<engine::Behaviour> ToolUseItems;
    engine::Ref<UIToolPopTip> ToolPopTip;
    engine::Ref<UIToolDialogTip> ToolDialogTip;
    engine::Ref<::ToolItemDialogTip> ToolItemDialogTip;
    engine::Ref<UIToolHelpTip> ToolHelpTip;
    engine::Ref<engine::Behaviour> ToolJiaoFeiTip;
    engine::Ref<engine::Behaviour> ToolCheckInfoTip;
    engine::Ref<engine::Behaviour> ToolChangePk;
    engine::Ref<UIToolSystemTip> ToolSystemTip;
    engine::Ref<engine::Behaviour> ToolRightBottonTip;
    engine::Ref<engine::Behaviour> ToolSkillUseTip;
    engine::Ref<engine::Behaviour> ToolRollTip;
    engine::Ref<engine::Behaviour> ToollinkbagTip;
    engine::Ref<UIToolReconnect> ToolReconnect;
    engine::Ref<engine::Behaviour> ToolTeamTip;
    engine::Ref<engine::Behaviour> ToolBuffTip;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Behaviour> ToolDeathTip;
    engine::Ref<engine::Behaviour> ToolMultiplayerDeathTip;
    engine::Ref<engine::Behaviour> ToolApplyPanelTip;
    engine::Ref<engine::Behaviour> ToolInvitePanelTip;
    engine::Ref<engine::Behaviour> ToolJctSaodangTip;
    engine::Ref<engine::Behaviour> ToolTeamPanelTip;
    engine::Ref<engine::Behaviour> ToolVerifiedPanel;
    engine::Ref<engine::Behaviour> ToolLinkFuncTips;
    engine::Ref<UIToolInputTips> ToolInputTips;
    engine::Ref<UIGrid> TipSpriteGrid;
    std::vector<engine::Ref<engine::Behaviour>> activeTips;
    engine::Ref<engine::Behaviour> savingPowerTip;
    engine::Ref<engine::Behaviour> pauseAutoGameTip;
    engine::Ref<UISprite> touchSprite;
    engine::Ref<UISpriteAnimation> touchEff;
    engine::Ref<engine::Behaviour> ToolShowPartner;
    engine::Ref<ToolShowRewardTip> ToolShowReward;
    engine::Ref<engine::Behaviour> showPower;
    engine::Ref<NewShowPower> newShowPower;
    engine::Ref<engine::Transform> PowerList;
    engine::Ref<engine::GameObject> TipPanel;
    engine::Ref<engine::Behaviour> SelectBagItem;
    engine::Ref<UIToolPreview> previewTpis;
    engine::Ref<engine::Behaviour> itemShow;
    engine::Ref<engine::Behaviour> ToolChapter;
    engine::Ref<engine::Behaviour> ToolOpenBox;
    engine::Ref<UIToolLoadPanel> LoadLogo;
    engine::Ref<UIToolLoadPanel> LoadChildLogo;
    engine::Ref<engine::Behaviour> ToolTipFlowers;
    engine::Ref<engine::Behaviour> TooltipGetPet;
    engine::Ref<engine::Behaviour> ToolMarryTip;
    engine::Ref<engine::Behaviour> ToolBuyTip;
    engine::Ref<engine::Behaviour> toolAttrTip;
    engine::Ref<engine::Behaviour> ToolEnterTeamTip;
    engine::Ref<engine::Behaviour> ToolNormanBuyTip;
    engine::Ref<engine::Behaviour> ToolShowSkillInfoTips;
    engine::Ref<engine::Behaviour> ToolShowGetNewTitleTips;
    engine::Ref<engine::Behaviour> ToolStrongTips;
    engine::Ref<engine::Behaviour> PetHelpTip;
    std::vector<engine::Ref<engine::Behaviour>> ToolRepeatDialogTips;
    engine::Ref<engine::Behaviour> toolShowRank;
    engine::Ref<engine::Behaviour> ToolRobPacket;
    engine::Ref<engine::Behaviour> toolShowVipBuyNum;
    engine::Ref<engine::Behaviour> InstancePetTip;
    engine::Ref<engine::Behaviour> FashionDue;
    engine::Ref<engine::Behaviour> BossReliveList;
    engine::Ref<UIToolDialogBuyTip> toolDialogBuyTip;
    int offlineIndex = -99;
    std::vector<int> autoItem;
    // Test for a key with find or count. Reading through [] inserts a missing key with the value
    // 0, which would make the map look as if that entry had been recorded.
    std::map<int, int> ActiveTipsRecord;
    bool isOpenActivePad = false;
    std::map<int, int> StartActivityId;
    // The server's time of day and the row's start and notice end, in seconds of the day.
    int64_t currentDT = 0;
    // In seconds of the day, 20:30 is 20 * 3600 + 30 * 60 = 73800, and the last second of a day is
    // 86399. The values carry no date, so they compare meaningfully only within the same day.
    int64_t startTime = 0;
    int64_t endTime = 0;
    engine::Ref<engine::GameObject> TempBossNotice;

    // --- lifecycle ---
    void Start() override;
    void OnDestroy() override;
    // The activity check needs a slower pace than this: at 60 frames per second, every fifth frame
    // gives 12 passes a second.
    void Update() override;

    // --- operations ---
    using PadBase::ShowPad;
    // Declaring this overload would hide the ShowPad forms of PadBase. The using line above keeps
    // them callable on the manager.
    void ShowPad(bool isShow, BagItemPtr bi, bool isShowBtn);
    // The second argument selects the ShowTip form: a bool goes with a single item, another item
    // hands over two.
    void ShowTip(BagItemPtr bi, bool isShowBtn);
    void OpenOrCloseChildPanel(engine::Ref<engine::GameObject> go);
    void ChangeAlpha(float value);
    void ShowOpenChapter(bool isShow, int taskid);
    void ShowLinkFuncTips(bool isShow, int ItemID, engine::Vector3 Pos);
    // act receives the text by reference and must copy it to keep it past the call. DoneAct gets
    // no value, so a caller that needs the final text has to remember what act last delivered.
    void ShowInputTips(bool isShow, std::function<void(const std::string&)> act, std::function<void()> DoneAct,
                       engine::Vector3 Pos, int maxValue);
    void ShowSkillInfoTips(bool isShow, int skillID, std::function<void()> DoneAct, engine::Vector3 Pos);
    void ShowGetTitleTips(bool isShow, const T_base_title* title, std::function<void()> DoneAct);
    void ShowSelectBagItemTips(bool isShow, std::function<void(int)> act, engine::Vector3 pos,
                               const std::vector<int>* bagItems);
    void ShowVerifiedPanel(bool isShow);
    void ShowPreviewTips(const T_base_menu_advance* data);
    // Static, so it has no layer at hand and can be called before one exists. Anything it wants
    // from the layer has to come through Instance(), with the null case in mind.
    static void ShowPK();
    void ShowCompareTip(BagItemPtr item);
    void SetToolTipsHide();
    void ShowTip(BagItemPtr item, BagItemPtr myItem);
    void ShowToolUseItem(BagItemPtr bi, UseItemType useType);
    void ShowToolShowRank(bool isShow, int rankID);
    void ShowBuffPad(bool isShow, const std::string& desc_, int64_t _endtime);
    void OnClick();
    void ShowPopTipMessage(const std::string& msg, PopTipMsgType type, TipType TipsType, int CodeId);
    void ShowRollTipMessage(const std::string& msg, int times, const std::string& sender);
    void ShowHelpTip(const std::string& str, bool resizeBg, engine::Vector3 pos);
    void ShowJiaoFei();
    void ShowTipPanel(bool isShow);
    void ShowSavingPowerTip(bool isShow, bool showtext);
    void ShowPauseAutoGameTip(bool isShow);
    // The argument count alone picks the ShowDialogTip form: 9 here, 3 to 5 in the next, then 8
    // with Timecount and 7 with captions and a toggle. An added default or overload that makes
    // these counts overlap would leave the choice to implicit conversions.
    void ShowDialogTip(const std::string& title, std::function<void()> sure, std::function<void()> cancel,
                       std::function<void(bool)> ToggleAct, const std::string& ToggleName, bool showtip,
                       bool defaultColor, const std::string& sureBtnName, const std::string& cancelBtnName);
    // With three arguments both flags are false. The last flag is called diycolor here but
    // defaultColor in the long form, so do not copy its value from one call to the other without
    // checking the sense.
    void ShowDialogTip(const std::string& title, std::function<void()> sure, std::function<void()> cancel,
                       bool showtips = false, bool diycolor = false);
    void ShowItemDialogTip(const std::string& title, const std::string& items, std::function<void()> sure,
                           std::function<void()> cancel, bool defaultColor);
    void ShowEnterTeamTip(int instanceid, int num);
    void ShowMarryDialogTip(const std::string& desc, const std::string& second, const std::string& suretxt,
                            const std::string& cancetxt, std::function<void()> sure, std::function<void()> cancel,
                            bool oneBtn, int alignment);
    // bossType as the boss feature's BossType.
    void ShowBossReliveList(int bossType);
    // The message comes by reference, so there is no null case, but it belongs to the caller. Data
    // needed after the call returns has to be copied.
    void ShowOpenTaskQiuZhu(const Com::Message::S_CAN_GIVE_HELP_ITEM& _msg);
    void ShowBuyTipPad(bool isShow, int ItemId, bool isShop);
    void ShowBuyAttrTipPad(bool isShow, int ItemId, bool isShop, std::function<void()> shopBuyCall);
    void ShowMarryBuyTipPad(bool isShow, const T_base_marry_shop* marryShop);
    void ShowDialogTip(const std::string& desc, const std::string& btn_ok, const std::string& btn_cancel,
                       std::function<void()> sure, std::function<void()> cancel, float Timecount, int type,
                       bool diycolor);
    void ShowDialogTip(const std::string& desc, const std::string& btn_ok, const std::string& btn_cancel,
                       std::function<void()> sure, std::function<void()> cancel, std::function<void(bool)> ToggleAct,
                       const std::string& ToggleName);
    // Has no parameters for button captions. The box's own Show accepts them as its last two
    // arguments.
    void ShowSystemTip(const std::string& desc, std::function<void()> sure, std::function<void()> cancel);
    void ShowDeathTip(std::function<void()> sure, std::function<void()> cancel, const std::string& atkerName_,
                      int type);
    void ShowInvitePanelTip();
    void ShowJctSaoDangPanelTip(const std::vector<SaoDangData>* dropItems, std::function<void()> closeAc);
    void ShowTeamPanelTip();
    void ShowApplyPanelTip();
    void ShowToolDialogBuyTip(bool isShow, const std::string& _itemName, int _costType, int _singlePrice, int maxCnt,
                              std::function<void(int)> buyCallBack);
    void ShowItem(bool show, const std::vector<BagItemPtr>* items, std::function<void()> act, const std::string& title,
                  const std::string& desc, const std::string& button, bool gray);
    // Despite its name, BtnName holds numbers, not captions. The last three arguments share one
    // type, so the compiler does not notice if lvl, carr and sex are swapped.
    void ShowCheckTip(const std::vector<int>* BtnName, const std::string& name, uint32_t cid, bool IsShow,
                      std::function<void()> OnClose, uint32_t lvl, uint32_t carr, uint32_t sex);
    // Pass a typed pointer when there is no list: a bare nullptr fits this form and may fit the
    // single-item overload as well.
    void ShowRightBottonTip(const std::vector<BagItemPtr>* Sisterdata, bool IsShow);
    void AutoItem(BagItemPtr _curItem);
    void ShowRightBottonTip(BagItemPtr Sisterdata, bool IsShow);
    // The same tipType has to be used to show, query and clear a repeat dialog, as it is the one
    // value these three calls have in common.
    bool isRepeatDialogShowTips(int tipType);
    void ClearRepeatDialogShowTips(int tipType);
    void ShowRepeatDialogTip(int tipType, const std::string& title, std::function<void()> sure,
                             std::function<void()> cancel, int time, bool openSwitch, int type);
    // Takes the arguments of ShowRepeatDialogTip without tipType, so there is no key here with
    // which to query or clear this tip.
    void ShowMainGuiTeamTip(const std::string& title, std::function<void()> sure, std::function<void()> cancel,
                            int time, bool openSwitch, int type);
    void ShowPvpBuffPad(bool isShow, const std::string& desc_, int64_t _endtime);
    // Three ints and then two bools stand side by side, and a swapped pair still compiles. Check
    // the order num, leftMax, eachPrice and then bag, useyb at the call.
    void ShowOpenBox(bool isShow, int num, int leftMax, int eachPrice, bool bag, bool useyb);
    void ShowFlowers(bool isShow, const Com::Message::S_RELATION_LOVE* msg);
    void ShowNormalBuyTip(bool isShow, const NormalBuyInfo* info);
    void ShowStrongTip(bool isShow);
    void ShowVipBuyNum(bool isShow, const ShowVipBuyData* showVipBuyData, bool showlot);
    void ShowGetPetTips(int model, bool isShow, const std::string& sceneName);
    void ShowPadLoadResouseLogo(bool isShow);
    void ShowChildLoadResouseLogo(bool isShow);
    void ShowPetHelp(bool isShow, int tog);
    void ShowPetHelpTip(bool isShow, const std::vector<int>* pets);
    void ShowFahsion(bool isShow, const std::vector<int>* id, bool onlyModel);
    void OpenRidePanel();
    // The offset is signed, so a loss of power can be passed as well as a gain.
    void ShowPowerChangeEff(int offset);
    // Activity notices and the offline-reward check, every fifth frame from role level 20.
    void UpdateActivityTime();
    void CheckOffLine();
    // Takes the row by reference, so the caller must have one. ShowActiveTips takes a pointer and
    // a separate id, which leaves room for a call without a row.
    void CheckActivityOpen(const T_base_daily_activity& baseDailyActivity);
    void ShowActiveTips(int activeid, const T_base_daily_activity* data);
    void ActiveTaskShow(int activid, bool isFalse, const std::string& name, const std::string& msg, int link);
    void OpenActivity();
    int GetActivetyNum();
    bool CheckHasActiveTips();
    void InitWorldBossRefresh();

    // Older spelling used by the panel framework: the layer's own object as asked.
    bool tipPanelShown = true;
    // The last floating text message (text and code), also written to the debug log.
    std::string lastPopTip;
    // Starts at 0, so a 0 alone does not prove that a message was shown. Read it together with
    // lastPopTip.
    int lastPopTipCode = 0;

private:
    void Background();
    void KeepBackgroundFor(const engine::Ref<engine::Behaviour>& tip);
    void Layer();
    // The wanted state comes in as an argument, whereas Layer() takes none and has to work from
    // what the manager already holds.
    void LayerAsAsked(bool isShow);
    void PopHide();
    // Has the three parameters of ShowBuffPad and ShowPvpBuffPad plus an anchor, so one body can
    // serve both pads at different places.
    void BuffPad(bool isShow, const std::string& desc, int64_t endtime, engine::Vector3 anchor);
    // The result is a plain pointer without ownership: use it at once and ask again next time,
    // since the tip may be destroyed in between. The method is const, yet the tip behind the
    // pointer can be changed. Code that instantiates the template has to see its definition.
    template <class I>
    I* Tip(const engine::Ref<engine::Behaviour>& field) const;
};
