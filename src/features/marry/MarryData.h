#pragma once
// The marriage data object (the registry's "Pad_MarryData"). Partial: the spouse's record that
// the role card reads; the marriage feature completes it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/FeaturePadCalls.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class BasePlayerMsg;
class PlayerMarryMsg;
class S_DO_MARRY_SWEET;
class S_SYN_MARRY_SWEET;
}

class MarryData : public PadData_base, public MateInfoCalls {
public:
    MarryData(std::string padName, std::string padMemu);
    ~MarryData() override;

    // The spouse's player record, or null.
    std::shared_ptr<Com::Message::BasePlayerMsg> MateBasePlayerMsg;
    // The player's own marriage record, or null while unmarried or not yet told.
    std::shared_ptr<Com::Message::PlayerMarryMsg> MyMarryInfo;

    const Com::Message::BasePlayerMsg* MateRecord() const override { return MateBasePlayerMsg.get(); }

    // The marriage record exists and is past its first step.
    bool IsMarried() const;
    // The spouse's player id (the other side of the record), 0 without one.
    int32_t GetMateId() const;
    // Armed by a page before it asks for the mate's base record by the mate-map code; the reply
    // calls it once with the mate's map id.
    std::function<void(int32_t mapId)> BacKAct;

    // The main player's sit reply: 1 sits down with the mate, 2 refused, 3 stands up.
    void DoMarrySweetMsg(const Com::Message::S_DO_MARRY_SWEET& msg);
    // Another couple sits down or stands up.
    void SynMarrySweetMsg(const Com::Message::S_SYN_MARRY_SWEET& msg);
};
