/*
 * Runs the repair dialog from the first click to the return to the update step. The panel's
 * confirm button opens a second dialog, whose confirm action is a static function that finds the
 * panel again through a file-level handle. That action deletes the local list only if an update
 * switch is on, and asks for the state change only once the list is gone.
 */
#include "resources/downloads/Repair.h"

#include <filesystem>

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "resources/ResourceHooks.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/downloads/UpManager.h"
#include "resources/update/UpdateManager.h"
#include "uikit/UILabel.h"

CORV_TYPE(Repair, engine::Behaviour, engine::Field("RepairTitle", &Repair::RepairTitle),
          engine::Field("ContentLab", &Repair::ContentLab), engine::Field("ConfirmLab", &Repair::ConfirmLab),
          engine::Field("CancelLab", &Repair::CancelLab), engine::Method("OnClickConfirm", &Repair::OnClickConfirm),
          engine::Method("OnClickCancel", &Repair::OnClickCancel));

namespace {
constexpr const char* kGroup = "loading";
// The panel the confirmation is for, by handle: the dialog outlives the login scene that
// holds the panel, and a gone panel answers none.
engine::Ref<Repair> gOpen;

// A label that is not set is skipped, so a panel lacking one still gets its other texts.
void SetText(const engine::Ref<UILabel>& l, const char* key) {
    if (l) l->SetText(common::GameTexts::Language(kGroup, key));
}
}  // namespace

void Repair::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Repair__InitLanguage_Void__Delegate", this);
    SetText(RepairTitle, "RepairTitle");
    SetText(ContentLab, "ContentLab");
    SetText(ConfirmLab, "ConfirmLab");
    SetText(CancelLab, "CancelLab");
}

void Repair::closePanel() {
    CORV_HOTFIX_HOOK(void, "__Repair__closePanel_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void Repair::OnClickConfirm() {
    CORV_HOTFIX_HOOK(void, "__Repair__OnClickConfirm_Void__Delegate", this);
    // ConfirmRepair is static and receives no panel, so the handle must be set before the dialog
    // is shown.
    gOpen = engine::Ref<Repair>(this);
    const auto& show = resources::links().showLoadingErrorDialog;
    if (!show) {
        engine::LogError("Repair: no loading dialog to confirm with");
        return;
    }
    // The cancel action captures a handle, not this, because it may run after the panel is
    // destroyed; it then does nothing.
    engine::Ref<engine::GameObject> self = gameObject();
    show(common::GameTexts::Language(kGroup, "RepairTitle"), common::GameTexts::Language(kGroup, "RepairDesc"), "", "",
         false, &Repair::ConfirmRepair, [self] {
             if (self) self->SetActive(false);
         });
}

void Repair::ConfirmRepair() {
    CORV_HOTFIX_HOOK(void, "__Repair__ConfirmRepair_Void__Delegate", nullptr);
    if (Repair* open = gOpen.get(); open && open->gameObject()) open->closePanel();
    const std::filesystem::path list = UpManager::LocalAssetsPath() + UpManager::LocalFileListName;
    // The error_code overloads keep a file system error from throwing out of the dialog's
    // callback. Without a list there is nothing to delete, and no reload follows.
    std::error_code ec;
    if (!std::filesystem::exists(list, ec)) return;
    // The update scene's manager is gone by the login screen; its switches stay with the
    // section downloads.
    UpdateManager* up = UpdateManager::Instance();
    const bool update = up ? up->EnableUpdateResource : SectionUpdateManager::EnableUpdate;
    const bool section = up ? up->EnableDynamicDownloadResFile : SectionUpdateManager::EnableDynamicDownloadResFile;
    if (update || section) {
        // A list that stays would leave every file as it was: that is no repair, and the
        // update step is not asked to check again.
        if (!std::filesystem::remove(list, ec) || ec) {
            // remove can return false with no error code, when it found nothing to delete, so the
            // message needs a text of its own for that case.
            engine::LogError("Repair: the resource list " + list.string() + " could not be deleted: " +
                             (ec ? ec.message() : std::string("it is still there")));
            return;
        }
        // Set before the state change is requested, so that code run by the change already sees
        // it.
        isDeleByRepair = true;
        Reload();
        return;
    }
    // Reached only with both switches off: the list stays in place and the game remains where it
    // is.
    engine::LogInfo(std::string("Repair-->OnClickConfirm() 分包状态有误===>EnableUpdateResource:") + (update ? "True" : "False") +
                    "  ===>EnableDynamicDownloadResFile:" + (section ? "True" : "False"));
}

void Repair::Reload() {
    CORV_HOTFIX_HOOK(void, "__Repair__Reload_Void__Delegate", nullptr);
    if (auto& f = resources::links().changeStateLoginToUpdate) f();
}
