#pragma once
// Dispatches a request object by message type: to a handler registered for the type, or,
// when there is none, as a broadcast on the messenger under the short name of the request's
// run-time type. The request interface belongs to the network layer above this one, so it is
// the template argument Req of the calls. Main thread only.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "common/Messenger.h"
#include "hotfix/Hook.h"

class MsgProcesser {
public:
    struct Dispatch {
        std::type_index ArgumentType;
        std::type_index RequestType;  // the interface the handler was registered under
        // Calls the handler with the request (given as the interface pointer); refuses a request
        // that is not an ArgumentType.
        std::function<void(MsgProcesser&, void* request)> Delegate;
    };

    // Marks handler as the one for message type; a second handler for the same type, or a
    // handler taking the interface itself, is refused.
    template <class Req, class Arg>
    static void Register(uint16_t type, std::function<void(MsgProcesser&, Arg&)> handler) {
        static_assert(std::is_polymorphic_v<Req> && std::is_base_of_v<Req, Arg> && !std::is_same_v<Req, Arg>,
                      "a handler takes a concrete request type");
        if (s_dispathes().contains(type))
            throw std::invalid_argument("MsgProcesser: a handler for message type " + std::to_string(type) +
                                        " is already registered");
        s_dispathes().emplace(type, Dispatch{typeid(Arg), typeid(Req), [h = std::move(handler)](MsgProcesser& self, void* r) {
                                                 Arg* a = dynamic_cast<Arg*>(static_cast<Req*>(r));
                                                 if (!a) throw std::invalid_argument("MsgProcesser: request is not a " +
                                                                                     ShortTypeName(typeid(Arg)));
                                                 h(self, *a);
                                             }});
    }
    static void Unregister(uint16_t type) {
        CORV_HOTFIX_HOOK(void, "__MsgProcesser__Unregister_UInt16_Void__Delegate", nullptr, type);
        s_dispathes().erase(type);
    }

    template <class Req>
    void ProceedMsg(uint32_t msgType, Req* icr) {
        static_assert(std::is_polymorphic_v<Req>, "requests are dispatched by their run-time type");
        if (!icr) {
            LogNullRequest(msgType);
            return;
        }
        auto it = s_dispathes().find(msgType);
        if (it != s_dispathes().end()) {
            if (it->second.RequestType != std::type_index(typeid(Req)))
                throw std::invalid_argument("MsgProcesser: handler of message type " + std::to_string(msgType) +
                                            " takes another request interface");
            it->second.Delegate(*this, static_cast<void*>(icr));
            return;
        }
        Messenger::SmartBroadcast(ShortTypeName(typeid(*icr)), icr);
    }

    // A type's name without namespace or enclosing class.
    static std::string ShortTypeName(const std::type_info& t);

private:
    static void LogNullRequest(uint32_t msgType);
    static std::unordered_map<uint32_t, Dispatch>& s_dispathes();
};

// The mark of a handler: made once for a handler (a static of its file), it registers the handler
// for its message type, as the attribute on a handler method does.
template <class Req, class Arg>
struct MsgProcesserAttribute {
    MsgProcesserAttribute(uint16_t type, std::function<void(MsgProcesser&, Arg&)> handler) : Type(type) {
        MsgProcesser::Register<Req, Arg>(type, std::move(handler));
    }
    uint16_t Type;
};
