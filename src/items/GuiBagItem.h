#pragma once
// The item cell of an item icon: icon, quality frame, count, the animated "to obtain" frame and
// the tap handler. The cell owns the item it shows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "common/RewardCell.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItem.h"
#include "uikit/UIEventReceiver.h"

class UIAtlas;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class GuiBagItem : public engine::Behaviour, public UIEventReceiver, public RewardCell {
public:
    ~GuiBagItem() override;

    // None clears the cell; an item id shows a new item of that template; a bag item shows a
    // copy of it (one without an item row leaves the cell empty).
    using Value = std::variant<std::monostate, int32_t, BagItemPtr>;
    void SetValue(Value arg, bool holdaction);
    void SetValue(int32_t itemId, BagItemType bagtype, int32_t num, bool isBind);
    // With showone false a number of 1 or less leaves the count as it was; any other text
    // (the empty one included) is written.
    void SetSpecialNum(const std::string& txt, bool useSpecialFont, bool can, bool showone);
    void SetClickEffect(bool show);
    void SetOnClickAction(std::function<void(GuiBagItem&)> act, bool canClick);
    void SetQualSprite(const std::string& qualName, const std::string& atlasName);
    void OnClick() override;

    // The item shown, or null.
    const BagItemPtr& bagItem() const { return item_; }

    // RewardCell.
    void ShowRewardItem(const RewardItem& item) override;
    void SetClickAction(std::function<void(RewardCell&)> action) override;
    void SetNumText(const std::string& text) override;
    void SetNameText(const std::optional<std::string>& text) override;
    void SetOwnedText(const std::optional<std::string>& text) override;

    engine::Ref<UISprite> icon;
    engine::Ref<UISprite> qualSprite;
    engine::Ref<UISprite> background;
    engine::Ref<UILabel> numLabel;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> ownedLabel;
    engine::Ref<engine::GameObject> clickEffect;
    bool canClick = true;
    PositionType posType = PositionType::None;

    // The UI atlas of a name (the preloaded ones); start-up sets it.
    static inline std::function<std::shared_ptr<UIAtlas>(const std::string& atlasName)> AtlasByName;

private:
    void Take(BagItemPtr item);
    BagItemPtr item_;
    std::function<void(GuiBagItem&)> onClick_;
};
