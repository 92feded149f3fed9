#pragma once
// The transfer panel's page of a level with a star board: the board of the page's level, and
// the panel's medium background while it shows.
#include "engine/object/Ref.h"
#include "features/transfer/TransferBase.h"

class TransferStarControl;
class UILabel;
namespace Com::Message {
class S_TRANSFER_LEVEL_STAR;
}

class MediumTransfer : public TransferBase {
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
    // The transfer panel hands the cached star reply over.
    void OnTransferStarMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR* msg);

    bool first = true;
    engine::Ref<UILabel> TransferBtnLabel;
    engine::Ref<TransferStarControl> starControl;
};
