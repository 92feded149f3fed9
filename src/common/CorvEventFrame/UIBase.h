#pragma once
// Base of every UI message receiver (the UI manager, panels, named-object UI behaviours).
// A receiver registers the ids of its enumeration when shown and is unregistered when
// disabled or destroyed; destruction always unregisters, so the registry never keeps a
// receiver that is gone.
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgIdRanges.h"
#include "engine/Log.h"

namespace CorvEventFrame {

class MsgBase;

class UIBase : public KrellBase {
public:
    ~UIBase() override;

    static void SendMsg(MsgBase& msg);
    static void RegistSelf(KrellBase* receiver, std::span<const uint16_t> msgs);
    static void UnRegistSelf(KrellBase* receiver, std::span<const uint16_t> msgs);

    // Registers every member of the enumeration E (Initial ... named ids ... MaxValue) and
    // remembers them as msgIds, replacing the earlier list (whose ids stay registered).
    template <class E>
    void RegistMsgId() {
        static_assert(std::is_enum_v<E>);
        const MsgIdRange* r = FindMsgIdRange(uint16_t(E::Initial), uint16_t(E::MaxValue));
        if (!r) {
            engine::LogErrorF("UI message enumeration {}..{} is not in the id table", int(E::Initial), int(E::MaxValue));
            return;
        }
        RegistMsgId(*r);
    }
    void RegistMsgId(const MsgIdRange& range) { RegistMsgId(range.Members()); }
    // The ids of an enumeration not in the table (enumerations of the hot-fix scripts).
    void RegistMsgId(std::vector<uint16_t> ids);

    virtual void HandleDestroy();
    virtual void HandleDisable();

    const std::vector<uint16_t>& msgIds() const { return msgIds_; }

private:
    void UnregisterAll();
    std::vector<uint16_t> msgIds_;
};

}  // namespace CorvEventFrame
