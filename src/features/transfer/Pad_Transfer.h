#pragma once
// The transfer panel. Partial: the two page backgrounds its pages switch between; the
// transfer feature completes the rest.
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class Pad_Transfer : public PadBase {
public:
    engine::Ref<engine::GameObject> normalTransferBg;
    engine::Ref<engine::GameObject> mediumTransferBg;
};
