#pragma once
// What every view of the transformation panel does the same way: language texts, the click
// sound, floating messages, showing objects, reading the "id,count;id,count" price texts and
// filling a price cell with an item and the owned/needed text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "uikit/UIEventListener.h"

class GuiBagItem;
class Pad_TransformData;
class UILabel;

namespace transpanel {

// Gold, the currency item of every transformation price.
constexpr int32_t kGoldItem = 142101;
constexpr std::string_view kCaption = "[2E5B90]";
constexpr std::string_view kCurrent = "[407FDC]";
constexpr std::string_view kEnough = "[198F4E]";
constexpr std::string_view kShort = "[E74444]";

struct ItemCost {
    int32_t id = 0;
    int32_t count = 0;
};

Pad_TransformData* Data();
std::string Trans(std::string_view key);
std::string Lang(std::string_view group, std::string_view key);
void Click();
// A floating message in the middle of the screen.
void PopTip(const std::string& text);
void SetText(const engine::Ref<UILabel>& label, std::string text);
void Show(const engine::Ref<engine::GameObject>& go, bool show);
// The role's 64-bit gold, 0 before the role is known.
int64_t Gold();
// The text cut at every sep; "" gives one empty piece.
std::vector<std::string> Split(std::string_view text, char sep);
// One price entry "id,count" read as an item reward of kind 1; a missing count is 0.
ItemCost ReadItem(std::string_view entry);
// The price cell for an item: the item, an empty down name in the caption colour and the
// owned/needed text coloured by whether it is enough.
void FillCell(const engine::Ref<GuiBagItem>& cell, int32_t itemId, int32_t count);
void ShowCell(const engine::Ref<GuiBagItem>& cell, bool show);
// "[RRGGBB]cur/max": red below the maximum, green at it.
std::string LevelText(int32_t cur, int32_t max);

// The CanUpTalent flag of the transformation's red-dot entry; false without the entry.
bool CanUpTalent(int32_t transId);
// The talent levels of the transformation summed over its talent rows; 0 when it is unknown.
int32_t TalentLevelSum(int32_t transId);

// A tap on go (or on the object of a component) calls fn on self while self exists; a
// second binding replaces the first.
template <class T>
void Bind(const engine::Ref<engine::GameObject>& go, engine::Ref<T> self, void (T::*fn)()) {
    if (!go) return;
    UIEventListener::Get(go)->onClick = [self, fn](engine::Ref<engine::GameObject>) {
        if (self) (self.get()->*fn)();
    };
}
template <class C, class T>
void Bind(const engine::Ref<C>& widget, engine::Ref<T> self, void (T::*fn)()) {
    if (widget) Bind(widget->gameObject(), std::move(self), fn);
}

}  // namespace transpanel
