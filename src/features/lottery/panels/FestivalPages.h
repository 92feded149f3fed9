#pragma once
// The pages of the festival panel. The reward-list pages share one frame (FestivalListPage): rows
// made from the page's first row, switched on and filled while below the list's count, only while
// the page shows. The single-activity pages (login, continuous recharge, exchange) set their texts
// once; the per-app pages (consumption, cumulative recharge) serve several app ids and resize their
// rows on every showing. The event pages announce double experience or double drops.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/lottery/panels/FestivalRows.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/operator_activity.pb.h"
#include "ui/PageBase.h"
#include "world/entity/ModelEquipInfo.h"

class GuiModelBag;
class OperatorFestivalCalls;
class UIGrid;
class UILabel;
class UITexture;

class FestivalListPage : public PageBase {
public:
    void InitPage() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    void InitLanguage() override;
    void InitGameObject() override;
    // Redraws the rows while the page shows; nothing otherwise.
    void SetItems();

    // Set by the template.
    engine::Ref<UILabel> desc1, desc2, timeLab, time;
    engine::Ref<UIGrid> grid;
    bool _first = true;

protected:
    // The app id of the page's texts, data and once-a-day report.
    virtual int32_t AppId() const {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalListPage__AppId_Int32__Delegate", this);
        return 0;
    }
    // The description keys of group "Festival"; none for the per-app pages.
    virtual const char* DescKey(int arg0) const {
        CORV_HOTFIX_HOOK(const char*, "__FestivalListPage__DescKey_Int32_String__Delegate", this, arg0);
        return nullptr;
    }
    // The list's entry count; none while the data offers no list for the page.
    virtual std::optional<size_t> ListCount(const OperatorFestivalCalls& data) const;
    // The first row (the template of more) and every row under the grid after a top-up.
    virtual engine::Ref<engine::GameObject> FirstRow() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__FestivalListPage__FirstRow_GameObject__Delegate", this);
        return {};
    }
    virtual void CollectRows() { CORV_HOTFIX_HOOK(void, "__FestivalListPage__CollectRows_Void__Delegate", this); }
    virtual size_t RowCount() const {
        CORV_HOTFIX_HOOK(size_t, "__FestivalListPage__RowCount_Int32__Delegate", this);
        return 0;
    }
    virtual engine::Ref<engine::GameObject> RowAt(size_t arg0) const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__FestivalListPage__RowAt_Int32_GameObject__Delegate", this,
                         arg0);
        return {};
    }
    virtual void FillRow(size_t arg0, const OperatorFestivalCalls& arg1) {
        CORV_HOTFIX_HOOK(void, "__FestivalListPage__FillRow_Int32_Object_Void__Delegate", this, arg0, &arg1);
    }
    // Per-app pages top their rows up on every fill; single pages once, at set-up.
    virtual bool TopsUpOnFill() const {
        CORV_HOTFIX_HOOK(bool, "__FestivalListPage__TopsUpOnFill_Boolean__Delegate", this);
        return false;
    }
    void TopUp(size_t count);
};

// A list page's rows: the components of its row class under the grid.
template <class Row>
class FestivalRowsPage : public FestivalListPage {
public:
    std::vector<engine::Ref<Row>> items;

protected:
    engine::Ref<engine::GameObject> FirstRow() const override { return RowAt(0); }
    void CollectRows() override;
    size_t RowCount() const override { return items.size(); }
    engine::Ref<engine::GameObject> RowAt(size_t i) const override;
};

class FestivalLoginAwdPage : public FestivalRowsPage<FestivalLoginAwdItem> {
protected:
    int32_t AppId() const override {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalLoginAwdPage__AppId_Int32__Delegate", this);
        return 5;
    }
    const char* DescKey(int which) const override {
        CORV_HOTFIX_HOOK(const char*, "__FestivalLoginAwdPage__DescKey_Int32_String__Delegate", this, which);
        return which == 1 ? "LoginAwdDesc1" : "LoginAwdDesc2";
    }
    std::optional<size_t> ListCount(const OperatorFestivalCalls& data) const override;
    void FillRow(size_t i, const OperatorFestivalCalls& data) override;
};

class FestivalContinuousRechargePage : public FestivalRowsPage<FestivalContinuousRechargeItem> {
protected:
    int32_t AppId() const override {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalContinuousRechargePage__AppId_Int32__Delegate", this);
        return 6;
    }
    const char* DescKey(int which) const override {
        CORV_HOTFIX_HOOK(const char*, "__FestivalContinuousRechargePage__DescKey_Int32_String__Delegate", this, which);
        return which == 1 ? "ContinuousRechargeDesc1" : "ContinuousRechargeDesc2";
    }
    std::optional<size_t> ListCount(const OperatorFestivalCalls& data) const override;
    void FillRow(size_t i, const OperatorFestivalCalls& data) override;
};

class FestivalExchangePage : public FestivalRowsPage<FestivalExchangeItem> {
protected:
    int32_t AppId() const override {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalExchangePage__AppId_Int32__Delegate", this);
        return 10;
    }
    const char* DescKey(int which) const override {
        CORV_HOTFIX_HOOK(const char*, "__FestivalExchangePage__DescKey_Int32_String__Delegate", this, which);
        return which == 1 ? "ExchangeDesc1" : "ExchangeDesc2";
    }
    std::optional<size_t> ListCount(const OperatorFestivalCalls& data) const override;
    void FillRow(size_t i, const OperatorFestivalCalls& data) override;
};

class FestivalTotalConsumePage : public FestivalRowsPage<FestivalTotalConsumeItem> {
public:
    using FestivalListPage::ShowPage;
    void ShowPage(bool isShow, int appid) override;
    // Its own overrides of the page steps (the frame's work; a fix may replace them here).
    void InitUiEvents() override;
    void InitPage() override;
    void SetActDate();

    int32_t appid = 0;

protected:
    int32_t AppId() const override {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalTotalConsumePage__AppId_Int32__Delegate", this);
        return appid;
    }
    std::optional<size_t> ListCount(const OperatorFestivalCalls& data) const override;
    void FillRow(size_t i, const OperatorFestivalCalls& data) override;
    bool TopsUpOnFill() const override {
        CORV_HOTFIX_HOOK(bool, "__FestivalTotalConsumePage__TopsUpOnFill_Boolean__Delegate", this);
        return true;
    }
};

class FestivalTotalRechargePage : public FestivalRowsPage<FestivalTotalRechargeItem> {
public:
    using FestivalListPage::ShowPage;
    void ShowPage(bool isShow, int appid) override;
    void InitUiEvents() override;
    void InitPage() override;
    void InitLanguage() override;
    void FixedUpdate() override;
    void SetModel();
    void ShowFashionsModel(const std::string& list);
    void InitModel(std::function<void()> done);
    void SetActEndTime();

    engine::Ref<GuiModelBag> ModelBag;
    int32_t appid = 0;
    BagItemPtr _currentBagItem;
    // Fashion part type to fashion id: the fashions the character model puts on.
    std::map<int32_t, int32_t> CacheFashionIds;
    ModelEquipInfo equipinf;
    float _t = 0;

protected:
    int32_t AppId() const override {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalTotalRechargePage__AppId_Int32__Delegate", this);
        return appid;
    }
    std::optional<size_t> ListCount(const OperatorFestivalCalls& data) const override;
    void FillRow(size_t i, const OperatorFestivalCalls& data) override;
    bool TopsUpOnFill() const override {
        CORV_HOTFIX_HOOK(bool, "__FestivalTotalRechargePage__TopsUpOnFill_Boolean__Delegate", this);
        return true;
    }

private:
    void DressModel();
};

// The double-experience (apps 21 to 27) and double-drop (28 to 34) announcements: the first
// running app of the range; texts redone only when another app of the range is found.
class FestivalEventPage : public PageBase {
public:
    const Com::Message::AppTimesMsg* GetSuitAct();
    void SetDates();

    engine::Ref<UILabel> desc1, desc2, timeLab, time;
    bool change = false;
    int32_t lastId = 0;
    std::optional<Com::Message::AppTimesMsg> curAct;

protected:
    virtual int32_t FirstApp() const {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalEventPage__FirstApp_Int32__Delegate", this);
        return 0;
    }
    virtual int32_t LastApp() const {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalEventPage__LastApp_Int32__Delegate", this);
        return -1;
    }
};

class FestivalDoubleExp : public FestivalEventPage {
public:
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;

    engine::Ref<UITexture> Up, Down, Desc;

protected:
    int32_t FirstApp() const override {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalDoubleExp__FirstApp_Int32__Delegate", this);
        return 21;
    }
    int32_t LastApp() const override {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalDoubleExp__LastApp_Int32__Delegate", this);
        return 27;
    }
};

class FestivalDoubleDrop : public FestivalEventPage {
public:
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    void InitRows();
    void FillRows();

    engine::Ref<UITexture> Up;
    engine::Ref<UIGrid> grid;
    engine::Ref<FestivalDoubleDropItem> item;
    std::vector<engine::Ref<FestivalDoubleDropItem>> items;

protected:
    int32_t FirstApp() const override {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalDoubleDrop__FirstApp_Int32__Delegate", this);
        return 28;
    }
    int32_t LastApp() const override {
        CORV_HOTFIX_HOOK(int32_t, "__FestivalDoubleDrop__LastApp_Int32__Delegate", this);
        return 34;
    }
};

// The active-point page: a layout without behaviour of its own (no message fills it).
class FestivalActivePointPage : public PageBase {
public:
    engine::Ref<UILabel> desc1, desc2, endTime, currPoint;
    engine::Ref<UIGrid> leftGrid, rightGrid;
    std::vector<engine::Ref<FestivalActivePointTargetItem>> targetItems;
    std::vector<engine::Ref<FestivalActivePointAwdItem>> awdItems;
};
