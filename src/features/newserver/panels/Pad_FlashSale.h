#pragma once
// The flash-sale panel: the goods of the running flash sale (the first running of apps 17 to 20)
// with the time left, redrawn when the goods or bought counts change; each good is a shop
// goods view that buys through the operator activities' request.
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "protocol/proto/operator_activity.pb.h"
#include "ui/PadBase.h"

class FlashSaleItem;
class UIGrid;
class UILabel;

class Pad_FlashSale : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;
    void FixedUpdate() override;

    // The running flash-sale entry, or null.
    const Com::Message::AppTimesMsg* CheckActiveData() const;
    void SetActEndTime();
    void SetItems();
    void OnClickClose();

    // Set by the template.
    engine::Ref<UILabel> time, tips;
    engine::Ref<UIGrid> grid;
    std::vector<engine::Ref<FlashSaleItem>> items;
    engine::Ref<engine::GameObject> closeBtn;

    // A copy: the registry may be replaced while the panel shows.
    std::optional<Com::Message::AppTimesMsg> currAppData;
    float _t = 0;
};
