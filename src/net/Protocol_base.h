#pragma once
// The older typed-package protocol: its package interface and base package, the package
// headers (unsigned 32-bit arithmetic; the low byte carries the kind, 0x80 type package and
// 0x40 rpc package, the compression flag 0x20 and five bits of the length) and the id
// constants. Kept for scripts and old data; the client's own traffic does not use it.
#include <any>
#include <cstdint>
#include <memory>

#include "hotfix/Hook.h"
#include "common/BitsArray.h"
#include "common/MsgStream.h"

namespace NetSocket {

// A package of the older protocol.
class Iclient_requst {
public:
    virtual ~Iclient_requst() = default;
    virtual void writebyte() = 0;
    virtual Iclient_requst* readbyte(const std::any& buff) = 0;
    virtual Iclient_requst* readbyte(BitsArray& buff) = 0;
};

class Protocol_base : public Iclient_requst {
public:
    uint32_t msg_type_ = 0;
    uint16_t session_id_ = 0;
    std::unique_ptr<MsgStream> ms;
    std::any data;

    // Each form starts from a fresh stream.
    void writebyte() override {
        CORV_HOTFIX_HOOK(void, "__NetSocket_Protocol_base__writebyte_Void__Delegate", this);
        ms = std::make_unique<MsgStream>();
    }
    Iclient_requst* readbyte(const std::any& arg0) override {
        CORV_HOTFIX_HOOK(Iclient_requst*, "__NetSocket_Protocol_base__readbyte_Object_Iclient_requst__Delegate", this,
                         arg0);
        ms = std::make_unique<MsgStream>();
        return this;
    }
    Iclient_requst* readbyte(BitsArray& arg0) override {
        CORV_HOTFIX_HOOK(Iclient_requst*, "__NetSocket_Protocol_base__readbyte_BitsArray_Iclient_requst__Delegate",
                         this, &arg0);
        ms = std::make_unique<MsgStream>();
        return this;
    }
    uint32_t getType() const {
        CORV_HOTFIX_HOOK(uint32_t, "__NetSocket_Protocol_base__getType_UInt32__Delegate", this);
        return msg_type_;
    }

    static constexpr uint32_t make_type_pkg_header(uint32_t leng, uint32_t comp) {
        return (leng << 8) | ((leng >> 24) & 0x1F) | ((comp << 5) & 0x20) | 0x80;
    }
    static constexpr uint32_t make_rpc_pkg_header(uint32_t leng, uint32_t comp) {
        return ((leng << 8) & 0xFFFF) | ((leng >> 8) & 0x1F) | ((comp << 5) & 0x20) | 0x40;
    }
    static constexpr bool _is_pkg_compressed(uint32_t header) { return (header & 0x20) != 0; }
    static constexpr uint32_t _make_sgn_pkg_header(uint32_t cmd) { return cmd & 0x3F; }
};

static_assert(Protocol_base::make_type_pkg_header(0x123, 1) == 0x123A0);
static_assert(Protocol_base::make_rpc_pkg_header(0x123, 1) == 0x2361);
static_assert(Protocol_base::_make_sgn_pkg_header(0xFF) == 0x3F);

// Base ids of the older protocol.
struct message_define {
    static constexpr uint16_t S2C_TYPE_BASE_ID = 10000;
    static constexpr uint16_t C2S_TYPE_BASE_ID = 20000;
    static constexpr uint16_t S2C_FULL_TYPE_BASE_ID = 30000;
    static constexpr uint16_t C2S_FULL_TYPE_BASE_ID = 40000;
    static constexpr uint16_t S2C_RPC_BASE_ID = 50000;
    static constexpr uint16_t C2S_RPC_BASE_ID = 60000;
};

// Received ids.
struct rec_type_id_defien {
    static constexpr uint16_t S2C_TKP_RET_LOGIN = message_define::S2C_TYPE_BASE_ID + 2;
};
struct rec_full_type_id_defien {
    static constexpr uint16_t S2C_FULL_RET_RPC_DESC = message_define::S2C_FULL_TYPE_BASE_ID + 1;
    static constexpr uint16_t S2C_FULL_RET_VER = message_define::S2C_FULL_TYPE_BASE_ID + 2;
};
struct rec_rpc_id_defien {
    static constexpr uint16_t S2C_MOVE = message_define::S2C_RPC_BASE_ID + 9;
    static constexpr uint16_t S2C_DIE = message_define::S2C_RPC_BASE_ID + 25;
};

// Sent ids.
struct send_type_id_define {
    static constexpr uint16_t C2S_ASK_LOGIN = message_define::C2S_TYPE_BASE_ID + 2;
    static constexpr uint16_t C2S_GM_COMMAND = message_define::C2S_TYPE_BASE_ID + 50;
};
struct send_full_type_id_define {
    static constexpr uint16_t C2S_FULL_TEST = message_define::C2S_FULL_TYPE_BASE_ID + 1;
};
struct send_rpc_id_define {
    static constexpr uint16_t C2S_MOVE = message_define::C2S_RPC_BASE_ID + 9;
};

}  // namespace NetSocket
