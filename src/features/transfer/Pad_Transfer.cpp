#include "features/transfer/Pad_Transfer.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(Pad_Transfer, PadBase, engine::Field("normalTransferBg", &Pad_Transfer::normalTransferBg),
          engine::Field("mediumTransferBg", &Pad_Transfer::mediumTransferBg));
