#pragma once
// The transfer panel's side panel for one unlit small star: its name, description and bonus,
// the experience and the item it costs, and the two buttons that ask the server to light it.
// An item that is short opens the buy dialog instead; the server decides every request.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class TranferStarData;
class UILabel;

class TransferRequire : public engine::Behaviour {
public:
    void Awake() override;
    // Shows or hides the panel; with a star it fills the bonus, experience and item sections.
    void Show(bool isShow, std::shared_ptr<TranferStarData> starData);
    // Bound to the close control.
    void Close();
    // Bound to the two buttons: pay with experience (subtype 1) or with the item (subtype 2).
    void OnUpExpBtnClick();
    void OnUpItemBtnClick();

    const std::shared_ptr<TranferStarData>& NowStarData() const {
        CORV_HOTFIX_HOOK(const std::shared_ptr<TranferStarData>&, "__TransferRequire__NowStarData_Object__Delegate",
                         this);
        return nowStarData;
    }

    std::shared_ptr<TranferStarData> nowStarData;
    engine::Ref<UILabel> ExpName, UpNeedExp, NeedItemName, UpNeedItem;
    engine::Ref<UILabel> Name1, Value1, Name2, Value2;
    std::vector<engine::Ref<UILabel>> Lanbase;
    std::vector<CacheExtralTransform> ExtralTransforms;
    std::map<std::string, CacheExtralTransform> CacheExtralTransforms;
    // The item to buy when the bag holds too few; 0 when it holds enough.
    int32_t BuyTpid = 0;

    static constexpr int kSubTypeExp = 1, kSubTypeItem = 2;

private:
    void InitCaptions();
    void ShowPro();
    void ShowExp();
    void ShowItem();
    void Send(int subType);
    // The bag's purchase answer, refreshing the item section and the transfer red dots.
    void OnBuyItem();

    bool captionsSet_ = false;
    // Held by the purchase answer this panel put on the bag for as long as that answer exists
    // (until it ran or the bag dropped it): while it does, further presses add no second one.
    std::shared_ptr<int> buyToken_ = std::make_shared<int>(0);

public:
    bool BuyCallbackPending() const {
        CORV_HOTFIX_HOOK(bool, "__TransferRequire__BuyCallbackPending_Boolean__Delegate", this);
        return buyToken_.use_count() > 1;
    }
};
