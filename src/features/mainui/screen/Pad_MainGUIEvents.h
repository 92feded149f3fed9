#pragma once
// The table of the main screen's UI events: for each id of 39111-39229 the value holder its
// sender must use (the one its event is declared with, ui/MainGuiEvents.h; and a second one
// accepted from a holder made at run time) and whether the id has any work.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "ui/MainGuiEvents.h"

// The value types of the events are declared with them in ui/MainGuiEvents.h.
class Pad_MainGUI;
namespace CorvEventFrame {
class MsgBase;
}

namespace mainui_events {

// The holder kinds, in one list (X-macro) so that names, checks and tests stay in step.
#define CORV_HOLDER_KINDS(X)                                                                                   \
    X(None) X(Bool) X(Int) X(Long) X(Str) X(Action) X(IntList) X(Tip) X(BoolInt) X(BoolStr) X(BoolUint)      \
        X(IntInt) X(TipInt) X(BoolParts) X(RedPoint) X(StrStrStr) X(StrIntInt) X(BoolActionInt) X(GuildTask) \
            X(MissionTask) X(CollectBar) X(ExtMission) X(Player) X(RedPacket) X(Emoticon) X(BossRank) X(SkillSlots)

enum class Holder : uint8_t {
#define CORV_ENUM(K) K,
    CORV_HOLDER_KINDS(CORV_ENUM)
#undef CORV_ENUM
};

constexpr uint16_t kFirst = MainGuiEvents::kFirst, kLast = MainGuiEvents::kLast;

struct RowInfo {
    uint16_t id;
    Holder holder;
    Holder alt;     // a second accepted holder, or None
    bool hasWork;   // false for the ids inside the range that change nothing
};

const char* HolderName(Holder k);
// Whether msg is a holder of that kind (None accepts any holder).
bool Accepts(Holder k, const CorvEventFrame::MsgBase& msg);
// The row of an id, none outside 39111-39229.
std::optional<RowInfo> Find(uint16_t id);
// Runs the row of msg's id on the panel: nothing outside the range or for a holder of
// another type (logged with the id and the holder expected).
void Dispatch(Pad_MainGUI& panel, const CorvEventFrame::MsgBase& msg);

}  // namespace mainui_events
