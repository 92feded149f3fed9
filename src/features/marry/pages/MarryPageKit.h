#pragma once
// The small steps every matchmaker page repeats: the marriage data, the role, the team list, a
// label from the "Marry" texts, the mid-screen tip, the click sound and a click binding that
// outlives nothing (the page is held by a handle). Absent widgets are skipped.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class MarryData;
class RoleInfo;
class UILabel;
struct team_teammate;

namespace marrypage {

// Colour codes put in front of texts.
inline constexpr std::string_view kFontC6 = "[A16868]", kFontC7 = "[198F4E]", kFontC8 = "[D06016]",
                                  kFontC16 = "[6A4824]", kFontC17 = "[E74444]", kFontC24 = "[CC6686]";

// The marriage data object, null before the data objects exist.
MarryData* Marry();
// The main player's record, null before login.
const RoleInfo* Role();
// The player's team list (empty without a team).
const std::vector<team_teammate>& Team();

std::string Text(std::string_view group, std::string_view key);
inline std::string MarryText(std::string_view key) { return Text("Marry", key); }
void SetLabel(const engine::Ref<UILabel>& label, std::string text);

// A floating mid-screen message with the "Marry" text of key.
void Tip(std::string_view key);
void TipText(const std::string& text);
void ClickSound();

// Sets the click of go (replacing any earlier one) to call f on the live component.
template <class C, class F>
void OnClick(const engine::Ref<engine::GameObject>& go, engine::Ref<C> self, F f);
template <class W, class C, class F>
void OnClick(const engine::Ref<W>& widget, engine::Ref<C> self, F f) {
    if (widget) OnClick(widget->gameObject(), std::move(self), std::move(f));
}

void SetClick(const engine::Ref<engine::GameObject>& go, std::function<void(engine::Ref<engine::GameObject>)> f);
// As SetClick, without the click sound: for handlers that play it themselves, so a tap sounds once.
void SetTap(const engine::Ref<engine::GameObject>& go, std::function<void(engine::Ref<engine::GameObject>)> f);

// As OnClick, without the click sound (see SetTap).
template <class C, class F>
void OnTap(const engine::Ref<engine::GameObject>& go, engine::Ref<C> self, F f) {
    SetTap(go, [self, f](engine::Ref<engine::GameObject> g) {
        if (C* c = self.get()) f(*c, g);
    });
}
template <class W, class C, class F>
void OnTap(const engine::Ref<W>& widget, engine::Ref<C> self, F f) {
    if (widget) OnTap(widget->gameObject(), std::move(self), std::move(f));
}

template <class C, class F>
void OnClick(const engine::Ref<engine::GameObject>& go, engine::Ref<C> self, F f) {
    SetClick(go, [self, f](engine::Ref<engine::GameObject> g) {
        if (C* c = self.get()) f(*c, g);
    });
}

inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// The object's name read as a whole number, -1 when it is none.
int32_t NameNumber(const engine::Ref<engine::GameObject>& go);

}  // namespace marrypage

namespace marrypage {
// The mate's base record (purpose 106) and details (show type 5) asked for again; the replies
// land in the marriage data.
void RefreshMate(int32_t mateId);
// The dialog's text alignments.
inline constexpr int kAlignLeft = 1, kAlignCenter = 2;
}  // namespace marrypage

namespace marrypage {
// The proposal (type 1 with the betrothal gift) and the booking (type 0) requests.
void SendProposal(int32_t mateId, int32_t giftType);
void SendBooking(int32_t scheduleId);
}  // namespace marrypage

namespace marrypage {
// The couple gift choice ran out of time: unless the double reward was granted, the choice failed.
void FailCoupleGift();
}  // namespace marrypage

struct ModelEquipInfo;
namespace Com::Message { class S_SHOW_PLAYER_INFO; }
namespace marrypage {
// The looks the marriage pages dress their figures in: the main player as the world shows him
// (job and sex alone before the character exists), and the mate from the details the marriage
// data holds (null until they arrive).
ModelEquipInfo OwnLook();
const Com::Message::S_SHOW_PLAYER_INFO* MateDetails();
ModelEquipInfo MateLook(const Com::Message::S_SHOW_PLAYER_INFO& mate);
// The own side is the male one for sex 0.
bool OwnIsMale();
}  // namespace marrypage
