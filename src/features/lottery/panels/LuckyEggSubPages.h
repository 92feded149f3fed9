#pragma once
// The lucky egg panel's sub-pages opened by its right-hand toggles: help, the smash log and the
// count awards. They share one frame: set up once, their root shown with them, their list or
// text scrolled to its start on each show, and closing tells the panel to untick its toggles.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/golden_egg.pb.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;

class LuckyEggSubPage : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    void InitPage() override;
    void OnClickClose();

    // Set by the template.
    engine::Ref<engine::GameObject> Father;
    engine::Ref<UILabel> Title;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<engine::GameObject> CloseBtn;

    bool _first = true;

protected:
    // The language key of the title (group "LuckyEgg").
    virtual const char* TitleKey() const = 0;
    // The page's refill on each show.
    virtual void Refill() { CORV_HOTFIX_HOOK(void, "__LuckyEggSubPage__Refill_Void__Delegate", this); }
};

class LuckyEggHelpPage : public LuckyEggSubPage {
public:
    void InitLanguage() override;
    engine::Ref<UILabel> ExplanationContent;

protected:
    const char* TitleKey() const override {
        CORV_HOTFIX_HOOK(const char*, "__LuckyEggHelpPage__TitleKey_String__Delegate", this);
        return "HelpTog";
    }
};

class LuckyEggLogInfo : public engine::Behaviour {
public:
    engine::Ref<UILabel> day, des;
};

class LuckyEggLogPage : public LuckyEggSubPage {
public:
    void SetLogs();

    engine::Ref<UIGrid> Grid;
    engine::Ref<LuckyEggLogInfo> Temp;
    std::vector<engine::Ref<LuckyEggLogInfo>> logInfos;

protected:
    const char* TitleKey() const override {
        CORV_HOTFIX_HOOK(const char*, "__LuckyEggLogPage__TitleKey_String__Delegate", this);
        return "LogTog";
    }
    void Refill() override {
        CORV_HOTFIX_HOOK(void, "__LuckyEggLogPage__Refill_Void__Delegate", this);
        SetLogs();
    }
};

class LuckyEggTotalAwdInfo : public engine::Behaviour {
public:
    void SetInfo(const Com::Message::GoldenEggsCntAwdMsg& data);
    void SetCntDesc(int32_t cnt);
    void SetItem(const std::string& reward);
    void SetBtn(int32_t cnt);
    void OnClickGet();

    engine::Ref<UILabel> CntDesc;
    engine::Ref<UIGrid> Grid;
    std::vector<engine::Ref<GuiBagItem>> Items;
    engine::Ref<UIButton> GetBtn;
    engine::Ref<UILabel> BtnLab;

    bool _canGet = false;
    Com::Message::GoldenEggsCntAwdMsg currData;
    bool _first = true;
};

class LuckyEggTotalAwdPage : public LuckyEggSubPage {
public:
    void InitGameObject() override;
    void SetItem();

    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> Temp;
    std::vector<engine::Ref<LuckyEggTotalAwdInfo>> LuckyEggTotalAwdInfos;

protected:
    const char* TitleKey() const override {
        CORV_HOTFIX_HOOK(const char*, "__LuckyEggTotalAwdPage__TitleKey_String__Delegate", this);
        return "TotalAwdTog";
    }
    void Refill() override {
        CORV_HOTFIX_HOOK(void, "__LuckyEggTotalAwdPage__Refill_Void__Delegate", this);
        SetItem();
    }
};
