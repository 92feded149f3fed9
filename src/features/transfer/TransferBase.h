#pragma once
// Base of the transfer panel's pages: the level a page shows and its kind, given by the panel
// when it builds the page, and the two refreshes the panel relays to the page of the role's
// transfer level.
#include <cstdint>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"

class Pad_Transfer;

enum class TransferPageType : int32_t { FistTransfer = 0, NormalTransfer = 1, MediumTransfer = 2, AdvancedTransfer = 3 };

class TransferBase : public PageBase {
public:
    // --- virtual operations after those of PageBase, in order ---
    virtual void InitTransferPage(int transferLevel, TransferPageType pageType);
    virtual void CheckTransfer();
    virtual void OnTransferLevelMsgReturn();

    // The transfer this page shows.
    int TransferLevelData() const {
        CORV_HOTFIX_HOOK(int, "__TransferBase__TransferLevelData_Int32__Delegate", this);
        return TransferLevel;
    }

    // The open transfer panel (empty when none).
    static inline engine::Ref<Pad_Transfer> Owner;
    int TransferLevel = 0;
    TransferPageType PageType = TransferPageType::FistTransfer;
};
