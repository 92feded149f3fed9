#pragma once
// The small steps the recharge hub's pages and rows repeat: the hub's data, the role, a "haoli"
// text, a label, showing a widget, a click binding that outlives nothing and the click sound.
// Absent widgets are skipped.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class Pad_HaoliData;
class RoleInfo;
class UIGrid;
class UILabel;
struct Rechargeinfo;

namespace haolipage {

// The link-table row of the recharge page.
inline constexpr int kRechargeLink = 308;

// The hub's data object, null before the data objects exist.
Pad_HaoliData* Data();
// The main player's record, null before login.
const RoleInfo* Role();

std::string Text(std::string_view group, std::string_view key);
inline std::string HaoliText(std::string_view key) { return Text("haoli", key); }
void SetLabel(const engine::Ref<UILabel>& label, std::string text);
// The shared text style (a6, a10, grey, m7) on a label.
void Style(const engine::Ref<UILabel>& label, std::string_view style);
// A floating mid-screen message.
void TipText(const std::string& text);
void ClickSound();
// Runs link-table row id (the recharge page is 308).
void Link(int id);

// Cells copied from cellTemplate under grid until there is one per record of the reward text
// (records at ';', fields at ','; a record of fewer than three fields is skipped, logged); cell i
// shows record i with its count, the rest are hidden; the grid is repositioned unless told not to.
void FillRewardCells(const engine::Ref<GuiBagItem>& cellTemplate, const engine::Ref<UIGrid>& grid,
                     std::vector<engine::Ref<GuiBagItem>>& cells, const std::string& reward,
                     bool reposition = true);
// The real-money purchase of a recharge product through the mall; nothing without one.
void Buy(const Rechargeinfo* product);
// The product of a store id for the running channel, bought; nothing when the table lacks it.
void BuyProduct(std::string_view googleId);
// The product of a store id for the running channel; null (logged) when the table lacks it.
const Rechargeinfo* ProductOf(std::string_view googleId);

// The next midnight as seconds of the hub's start time (its countdowns to the day's end).
int32_t TodayEnd();
// The time left to todayEnd as "HH:MM:SS" in hms, todayEnd recomputed once it has passed;
// false (hms untouched) when there is no end yet.
bool TodayLeft(int32_t& todayEnd, std::string& hms);

void SetClick(const engine::Ref<engine::GameObject>& go, std::function<void()> f);
template <class W, class C, class F>
void OnClick(const engine::Ref<W>& widget, engine::Ref<C> self, F f) {
    if (!widget) return;
    SetClick(widget->gameObject(), [self, f] {
        if (C* c = self.get()) f(*c);
    });
}

inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// The pages' own swap order for taken rows: each row that is taken swaps with every later row that is
// not, so the open rows come first and the taken ones end up behind them (not in their table order).
template <class T, class Taken>
void SwapTakenBehind(std::vector<T>& rows, Taken taken) {
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i; j < rows.size(); ++j)
            if (taken(rows[i]) && !taken(rows[j])) std::swap(rows[i], rows[j]);
}

}  // namespace haolipage
