// The marriage requests put out exactly their fields (captured where the link hands an unsent
// request back).
#include <gtest/gtest.h>

#include "features/marry/CServicesMarry.h"
#include "protocol_msgs/SentRequests.h"

namespace {

using senders::SentCase;

// Runs a table of sender calls, each paired with the request name and the exact bytes expected,
// through the shared SentRequests fixture. Every row is independent; a new sender needs only
// another row.
class MarrySenders : public senders::SentRequests {};

TEST_F(MarrySenders, RequestsCarryTheirArguments) {
    // The bytes are protobuf fields: 08, 10 and 18 open integer fields 1, 2 and 3. Values from 128
    // up take more than one byte, low seven bits first: 2002 is 15 * 128 + 82, written D2 0F. A
    // count of 0 leaves its field out, so SendBuyCntMsg(2, 0) gives just 08 02, and a request
    // without arguments is empty.
    const SentCase cases[] = {
        {"entry purchase of one entry", [] { CServicesMarry::SendBuyCntMsg(1, 1); }, "C_MARRY_INS_BUY",
         {0x08, 0x01, 0x10, 0x01}},
        {"ask the mate to buy an entry", [] { CServicesMarry::SendBuyCntMsg(2, 0); }, "C_MARRY_INS_BUY", {0x08, 0x02}},
        {"stand up from the chair", [] { CServicesMarry::SendDoMarrySweetMsg(3); }, "C_DO_MARRY_SWEET", {0x08, 0x03}},
        {"agree to sit together", [] { CServicesMarry::SendDoMarrySweetMsg(1); }, "C_DO_MARRY_SWEET", {0x08, 0x01}},
        {"proposal with its type and gift", [] { CServicesMarry::SendGetRequest(2002, 2, 3); }, "C_MARRY_REQUEST",
         {0x08, 0xD2, 0x0F, 0x10, 0x02, 0x18, 0x03}},
        {"booking with its type", [] { CServicesMarry::SendDoMarrySchedule(101, 2); }, "C_DO_MARRY_SCHEDULE",
         {0x08, 0x65, 0x10, 0x02}},
        {"sit-together invitation of its type", [] { CServicesMarry::SendMarrySweetMsg(2); }, "C_MARRY_SWEET",
         {0x08, 0x02}},
        {"chair activation by type and chair type", [] { CServicesMarry::SendMarryChairMsg(2, 3); }, "C_MARRY_CHAIR",
         {0x08, 0x02, 0x10, 0x03}},
        {"the buyer's box dialog", [] { CServicesMarry::SendGetMarryBoxMsg(3); }, "C_GET_MARRY_BOX", {0x08, 0x03}},
        {"marriage info asks nothing", [] { CServicesMarry::SendGetMarryData(); }, "C_MARRY_GET_INFO", {}},
        {"shop purchase", [] { CServicesMarry::BuyMarryItem(7, 2); }, "C_MARRY_SHOP", {0x08, 0x07, 0x10, 0x02}},
    };
    for (const SentCase& c : cases) Run(c);
}

}  // namespace
