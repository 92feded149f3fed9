#pragma once
// The lucky egg panel's two dialogs: the confirmation of a paid smash, which can skip itself for
// the rest of the local day (per server and role), and the reward dialog of a smash, which
// closes itself 5 seconds after it last opened.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UIToggle;

class LuckyEggConfirmDialog : public PageBase {
public:
    static constexpr const char* kSkipKey = "LuckyEggConfirmDialog";

    void InitUiEvents() override;
    void InitLanguage() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    void InitPage() override;

    // Today's value of the skip: server id, role id and local day of the year.
    static std::string TodayValue();
    bool IsSkip() const;
    void SetIsSkip(bool value);
    void SetCostNum(int32_t type, int32_t cost);
    void SetSureAction(std::function<void()> action);
    void OnClickSure();
    void OnClickClose();

    // Set by the template.
    engine::Ref<engine::GameObject> father, closeBtn;
    engine::Ref<UILabel> content;
    engine::Ref<UIToggle> notShowAgain;
    engine::Ref<UILabel> notShowAgainLab;
    engine::Ref<engine::GameObject> cancelBtn, sureBtn;
    engine::Ref<UILabel> cancelLab, sureLab;

    std::vector<std::function<void()>> sureAction;
    bool _first = true;
};

class LuckyEggReceiveDialog : public PageBase {
public:
    static constexpr int32_t kCloseSeconds = 5;

    void InitUiEvents() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    void InitPage() override;
    void FixedUpdate() override;

    void SetItem(const std::vector<BagItemPtr>& data);
    void OnClickClose();

    // Set by the template.
    engine::Ref<engine::GameObject> father, closeBtn;
    engine::Ref<UIGrid> grid;
    std::vector<engine::Ref<GuiBagItem>> items;
    engine::Ref<UILabel> itemName, autoCloseTime;

    int32_t closeNeedTime = 0;
    bool _first = true;
    float _t = 0;
};
