#pragma once
// The partners tab of the marriage panel: the partners grouped by sub type, the selected partner's
// model, state, attributes, skills and the activate, level-up, fight and rest requests.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

struct PartnerDataExtend;

class MarryPartnerPage : public PageBase {
public:
    void SetInfo();
    void UpDateRight(const PartnerDataExtend& record);
    void RefreshGoldAndItem();
};
