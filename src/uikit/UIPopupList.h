#pragma once
// A drop-down choice. A click opens a column of the items under the list (one child object
// "Drop-down List" with a label and collider per item); tapping an item sets the value and
// closes it; losing the selection closes it at the next frame. A new value runs onChange with
// UIPopupList::current set and sends `functionName` to `eventReceiver` when both are set.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIEventReceiver.h"
#include "uikit/UIWidgetContainer.h"

class UIAtlas;
class UIFont;
class UILabel;

class UIPopupList : public UIWidgetContainer, public UIEventReceiver {
public:
    enum class Position { Auto = 0, Above = 1, Below = 2 };

    static UIPopupList* current;

    std::vector<std::string> items;
    std::vector<std::any> itemData;
    std::shared_ptr<UIAtlas> atlas;
    std::shared_ptr<UIFont> bitmapFont;
    std::shared_ptr<UIFont> trueTypeFont;
    int fontSize = 16;
    std::string backgroundSprite;
    std::string highlightSprite;
    Position position = Position::Auto;
    engine::Color textColor = engine::Color::white();
    engine::Vector2 padding{4, 4};
    bool isAnimated = true;
    engine::Ref<UILabel> textLabel;
    std::vector<EventDelegate> onChange;
    engine::Ref<engine::GameObject> eventReceiver;
    std::string functionName = "OnSelectionChange";

    const std::string& value() const { return mSelectedItem; }
    // Selects the first item of that text (or a text no item has) and notifies when it changed.
    void SetValue(std::string v);
    // Selects item i, as a tap on its row does: notifies when the text or the item changed, so
    // one of two items of the same text can be told from the other.
    void SetSelectedIndex(size_t i);
    // The chosen item's place, npos when the value names no item.
    size_t selectedIndex() const;
    // Sets without notification.
    void SetValueSilently(std::string v) { mSelectedItem = std::move(v); }
    const std::string& selection() const { return mSelectedItem; }
    // The data of the chosen item (of the item picked, where two share its text).
    std::any data() const;
    bool isOpen() const;

    // True when the list's object has no key-navigation component or it is disabled; opening
    // sets it (navigation suspended while the column is open), closing clears it.
    bool handleEvents() const;
    void SetHandleEvents(bool on);

    void AddItem(std::string text, std::any data = {});
    void RemoveItem(const std::string& text);
    void Clear();
    void Show();
    void Close();
    // The object of an open item row (none when closed or unknown).
    engine::Ref<engine::GameObject> ItemObject(const std::string& text) const;

    void OnClick() override;
    void OnSelect(bool selected) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    std::string mSelectedItem;

private:
    void Notify();

    engine::Ref<engine::GameObject> child_;
    size_t selectedIndex_ = size_t(-1);
    bool closeNextFrame_ = false;
};
