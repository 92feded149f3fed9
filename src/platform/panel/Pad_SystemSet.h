#pragma once
// The system-settings panel: the settings page with its three tabs (basic, auto-play, notice
// pushes), the head-show page and the rename page. Every value lives in the settings data
// object; the panel shows and edits it. Template "Pad_SystemSet" beside this file.
#include <cstdint>
#include <string>
#include <vector>

#include "items/BagItemPtr.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"
#include "platform/PushMesManager.h"
#include "ui/PadBase.h"

class GuiBagItem;
class HeadControl;
class HeadSelectPicture;
class UIGrid;
class UIInput;
class UILabel;
class UISlider;
class UISprite;
class UITexture;
class UIToggle;
struct T_base_headshow;

// One line of the notice-push tab.
class template_notice_line : public engine::Behaviour {
public:
    engine::Ref<UILabel> name, day, time;
    engine::Ref<UIToggle> check;
    engine::Ref<UISprite> bg;
    bool hasData = false;
    PushMesInfor _data;

    void SetData(const PushMesInfor& data);
    void OnClickCheck();
    // The day column of an entry: "周" and the day names, or "每日".
    static std::string DayText(const std::vector<std::string>& week);
};

class Pad_SystemSet : public PadBase {
public:
    static Pad_SystemSet* Instance();

    // --- settings page ---
    engine::Ref<UITexture> TitleName;
    engine::Ref<engine::GameObject> SettingPanel;
    std::vector<engine::Ref<engine::GameObject>> SettingChildPanel;
    std::vector<engine::Ref<UIToggle>> ShowLevel;
    engine::Ref<UIToggle> AutoTeamAsk, AutoTransform, AutoGuaji, AutoSell, HideTitleTog, HideFlowerTog, OfflineAutoSell,
        autoHp, autoRespawn;
    engine::Ref<UISlider> GameEffect, GameView, autoHpValue, musicValue, soundValue, showPlayerNum;
    engine::Ref<UILabel> showPlayerLabel, characterName, ItemText, OfflineTime, OfflineSellEqp;
    engine::Ref<engine::GameObject> NoticeGrid;
    engine::Ref<template_notice_line> TempNotice;
    std::vector<engine::Ref<template_notice_line>> NoticeList;
    engine::Ref<engine::GameObject> NoticePanel;
    // On the auto-play page: the animated "挂机中" while the main player auto-plays.
    engine::Ref<engine::GameObject> AutoState;
    engine::Ref<engine::GameObject> btnUser, changeLogin;
    std::vector<engine::Ref<UILabel>> btnLab;
    engine::Ref<engine::GameObject> HeadRed, IconBg;
    engine::Ref<HeadControl> SystemHead;
    // Caption labels, by their field name (filled from the language tables).
    std::vector<engine::Ref<UILabel>> Captions;

    // --- head-show page ---
    engine::Ref<engine::GameObject> HeadShowPanel;
    std::vector<engine::Ref<UILabel>> HeadTogLab;
    engine::Ref<engine::GameObject> HeadGrid;
    engine::Ref<UISprite> TempHead;
    std::vector<engine::Ref<UISprite>> HeadList;
    engine::Ref<engine::GameObject> Select, ConfirmBtn, UploadBtn;
    engine::Ref<UISprite> ShowHeadIcon, ShowHeadFrame;
    engine::Ref<UITexture> ShowHeadTex;
    engine::Ref<UILabel> HeadName, HeadDes, HeadDes2, HeadPro;
    engine::Ref<engine::GameObject> ShowHeadPanel;
    int CurHeadTogIndex = 0;
    int CurIndex = 0;
    std::string _curShowHeadIcon = "0", _curShowHeadFrame = "0";
    std::string _id = "0";
    int _type = 0;
    bool firstupload = true;
    // Activation and upload sub-page.
    engine::Ref<engine::GameObject> UploadPanel, UploadFunBtn, UseTipPanel;
    // The item the sub-page asks for, as an item cell.
    engine::Ref<GuiBagItem> UploadItem;
    engine::Ref<UILabel> UploadItemName, UploadItemNum, HeadUploadTitle, HeadUploadDes1, HeadUploadDes2;
    // What the sub-page's button does: activate the id previewed when it opened, or upload.
    bool uploadIsActive = false;
    std::string uploadActiveId;
    int32_t uploadItemId = 0;
    // The picture picker whose upload the upload taps start.
    engine::Ref<HeadSelectPicture> headSelect;
    // Rename page.
    engine::Ref<engine::GameObject> ChangeNamePanel;
    engine::Ref<UILabel> CurName, CostItem;
    engine::Ref<UIInput> NewName;
    int32_t _changeNameItem = 141000;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowPad(bool isShow) override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);

    // Settings page.
    void InitSystemData();
    void InitSystemSetting() { CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__InitSystemSetting_Void__Delegate", this); }
    void SetSettingChildPanel(int tab);
    void OnChangeSettingValue();
    void OnChangeGraphicQuality();
    void OnClickSingleSwitch();
    void OnChangeSlider();
    void OnClickCloseBtn();
    void OnClickLeaveDelay();
    void OnClickGameNotice();
    void OpenNoticePanel();
    void CloseNoticePanel();
    void OnClickChangeRole();
    void OnClickChangeLogin();
    void OnClickUserCenter();
    void BuyReviveItem();
    void OnClickAddOfflineTime();
    void UpdateItemNum(int64_t num);
    void UpdateOfflineTime();
    void UpdateOffSellEqp();
    void UpdateCharacterName();
    void SetSystemHead();
    void UpdateNotice();
    // The hours text of an offline time in seconds (clamped to the common constant 2200).
    static int32_t OfflineHours(int64_t seconds, int64_t maxSeconds);

    // Head-show page.
    // go: the tapped head (none from the UI message).
    void OpenHeadShow(engine::Ref<engine::GameObject> go = {});
    void CloseHeadShow();
    void OnChangeHeadTog();
    void UpdateHeadData(int index);
    void OnClickHeadFrame(engine::Ref<engine::GameObject> go);
    void OnClickHeadIcon(engine::Ref<engine::GameObject> go);
    void UnSelectCurHead();
    void SetHeadShow();
    void SetHeadShow(const std::string& id, int type);
    void OnClickSubmit();
    void OpenUploadPanel(BagItemPtr bi, bool isactive);
    void OnClickUploadFun();
    // The activation or upload sub-page's cancel: the sub-page goes, nothing is sent.
    void OnClickUploadCancel();
    // The picker's upload of the role's own head picture.
    void StartPictureUpload();
    void OnClickUpload();
    void OpenUseTipPanel();
    void CloseUseTipPanel();
    void Test();
    // The bonus lines of a PRO text (known fighter properties only).
    static std::string ProText(const std::string& pro);
    // The shown size of an uploaded picture fitted to the head diameter.
    static void FitHeadPicture(int width, int height, int diameter, int& outW, int& outH);

    // Rename page.
    void OnClickChangeName();
    void OpenChangeNamePanel();
    void OnClickConfirmCNBtn();
    void OnClickCancelCNBtn();
    void BuyChangeNameItem();
    void ChangeCharacterNameRes();

private:
    void SetToggle(const engine::Ref<UIToggle>& t, bool on);
    bool filling_ = false;
};
