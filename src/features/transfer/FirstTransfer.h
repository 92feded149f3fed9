#pragma once
// The transfer panel's page of the first transfer: one button per transfer career of the base
// career (its object name carries the career id), the pick, and the transfer button that asks
// for the first transfer, or enters the trial instance while the server does not allow it.
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "features/role/RoleLinks.h"
#include "features/transfer/TransferBase.h"

class UILabel;
struct T_base_transfer_pro;

class FirstTransfer : public TransferBase {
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
    // Fills a branch card (its sprite and first label) from the branch's row.
    static void ShowCard(const engine::Ref<engine::GameObject>& button, const T_base_transfer_pro& row);
    // Bound to the branch buttons and the transfer button of the page's template.
    void OnCareerSelect(engine::Ref<engine::GameObject> button);
    void OnTransferBtnClick();

    std::vector<engine::Ref<engine::GameObject>> TransferSelect;
    engine::Ref<engine::GameObject> SelectSprite;
    bool first = true;
    int SelectTransferCareer = 0;
    engine::Ref<UILabel> TransferBtnLabel;
    // The transfer button's wait while the trial instance's entry is unanswered.
    std::unique_ptr<InstanceEntryWait> enterWait;
};
