#pragma once
// One page of the transfer panel as its template lists them: the transfer it shows, the page
// template to load and the page's kind; PagePanel holds the page once it has loaded.
#include <string>

#include "engine/object/FieldCodec.h"
#include "engine/object/Ref.h"
#include "features/transfer/TransferBase.h"

struct TransferKey {
    int TransferLevel = 0;
    std::string PageName;
    TransferPageType PageType = TransferPageType::FistTransfer;
    engine::Ref<TransferBase> PagePanel;
};

CORV_STRUCT(TransferKey, engine::Member("TransferLevel", &TransferKey::TransferLevel),
            engine::Member("PageName", &TransferKey::PageName), engine::Member("PageType", &TransferKey::PageType),
            engine::Member("PagePanel", &TransferKey::PagePanel));
