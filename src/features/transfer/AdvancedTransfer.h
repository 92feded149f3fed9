#pragma once
// The transfer panel's page of a later transfer level: its row in the player's transfer career
// and the transfer button's caption (done, transfer, or follow the transfer task).
#include "engine/object/Ref.h"
#include "features/transfer/TransferBase.h"

class UILabel;
struct T_base_transfer_pro;

class AdvancedTransfer : public TransferBase {
public:
    // --- overrides, in slot order ---
    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    using TransferBase::ShowPage;
    void ShowPage(bool isShow) override;
    void InitPage() override;
    void CheckTransfer() override;
    void OnTransferLevelMsgReturn() override;

    void InitShow();

    // The row of the page's level (kept for other readers; none while unknown).
    const T_base_transfer_pro* NowTransferData = nullptr;
    bool first = true;
    engine::Ref<UILabel> TransferBtnLabel;
};
