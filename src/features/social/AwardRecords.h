#pragma once
// Records of what an award card or a mail carries. Plain data: the mail data and the script
// layer fill them.
#include <cstdint>
#include <string>
#include <vector>
#include "hotfix/Hook.h"

struct msg_itm {
    uint32_t id = 0;
    uint32_t cnt = 0;
};

struct msg_eqp {
    uint32_t id = 0;
    uint32_t tpid = 0;
    uint32_t flvl = 0;
    bool exatt = false;
};

// An award card that can be turned into a mail; `tp` is its key.
struct msg_tpawds {
    uint32_t tp = 0;
    uint32_t functp = 0;
    uint32_t uidbind = 0;
    uint32_t lvl = 0;
    uint32_t acttm = 0;  // server seconds, 0: no start limit
    uint32_t fintm = 0;  // server seconds, 0: no end limit
    std::string name;
    uint32_t gld = 0;
    uint32_t yb = 0;
    uint32_t bndyb = 0;
    std::vector<msg_itm> itm;
    std::vector<msg_eqp> eqp;
    std::string desc;
    std::string cardid;

    // Within [acttm, fintm] at the given server second (a zero bound is open).
    bool IsValidAt(int64_t serverSeconds) const {
        CORV_HOTFIX_HOOK(bool, "__msg_tpawds__IsValidAt_Int64_Boolean__Delegate", this, serverSeconds);
        return (acttm == 0 || serverSeconds >= int64_t(acttm)) && (fintm == 0 || serverSeconds <= int64_t(fintm));
    }
    // A mail made from the card carries awards (flag 4) or is a plain notice (flag 1).
    int MailFlag() const {
        CORV_HOTFIX_HOOK(int, "__msg_tpawds__MailFlag_Int32__Delegate", this);
        return (!itm.empty() || !eqp.empty() || yb != 0 || gld != 0) ? 4 : 1;
    }
};

// One parsed mail attachment entry.
struct Attachment {
    Attachment(int32_t id, int32_t num, int32_t bind) : goodsId(id), goodsNum(num), isbind(bind) {}
    int32_t goodsId;
    int32_t goodsNum;
    int32_t isbind;  // 1: bound
};
