#pragma once
// The job change panel (template "Pad_ChangeJob"): the two branches of the base career side by
// side before the first transfer, their preview lists, the pick of a branch, the first-transfer
// request (or the trial instance while the server does not allow it yet), and the transfer-over
// view with its reward-slot sequence and its 4 s close gate.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/role/RoleLinks.h"
#include "ui/PadBase.h"

class GuiModelBag;
class UIButton;
class UIEventListener;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class template_changejob_info;
struct T_base_transfer_pro;

enum class PadChangeJobEvents : uint16_t {
    Initial = 39919,
    handleCheckChangeJob = 39920,
    handleChangeJobOver = 39921,
    OpenPanelByType = 39922,
    MaxValue = 39930,
};

class Pad_ChangeJob : public PadBase {
public:
    // Display modes (CurrentToggleIndex).
    static constexpr int kModePreview = 1, kModeChoice = 2;
    // Seconds the over view keeps the close hint hidden (and close taps ignored).
    static constexpr float kCloseGate = 4.0f;
    static constexpr float kSlotInterval = 1.0f;

    using EffectCallback = std::function<void(engine::Ref<engine::GameObject>)>;

    Pad_ChangeJob();

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void ShowConfig();
    void ShowJobPreView();
    void HandleCheckChangeJob();
    void HandleChangeJobOver();
    void OpenPanelByType(int type);
    void DownLoadCharacterEffect(engine::Ref<engine::Transform> parent, engine::Vector3 pos, int scale,
                                 EffectCallback callback);
    engine::Routine _DownLoadCharacterEffect(int effectIndex, engine::Ref<engine::Transform> parent,
                                             engine::Vector3 pos, int scale, EffectCallback callback);
    void DownLoadTransferOverEffect();
    engine::Routine PlayTransferOverEffect();

    // Bound to the template's buttons.
    void OnClickGoTo();
    void OnToggleJob();
    void OnClickPreview();
    void OnClickClosePreview();
    void OnClickClose();

    // --- members, in declaration order (template-set) ---
    engine::Ref<UILabel> title;
    engine::Ref<UISprite> job_leftIcon;
    engine::Ref<UILabel> btn_job_left_text;
    engine::Ref<UILabel> btn_job_left_text_check;
    engine::Ref<engine::GameObject> leftinfoParent;
    engine::Ref<engine::GameObject> leftPlantform;
    engine::Ref<engine::GameObject> leftPlantformSelect;
    engine::Ref<UILabel> btn_job_left_info_1, btn_job_left_info_2, btn_job_left_info_3;
    engine::Ref<engine::GameObject> rightinfoParent;
    engine::Ref<engine::GameObject> rightPlantform;
    engine::Ref<engine::GameObject> rightPlantformSelect;
    engine::Ref<UISprite> job_rightIcon;
    engine::Ref<UILabel> btn_job_right_text;
    engine::Ref<UILabel> btn_job_right_text_check;
    engine::Ref<UILabel> btn_job_right_info_1, btn_job_right_info_2, btn_job_right_info_3;
    engine::Ref<UILabel> condtion_text;
    engine::Ref<UILabel> btn_trans_text;
    engine::Ref<UILabel> btn_preview_text;
    engine::Ref<UIButton> btn_trans;
    engine::Ref<engine::GameObject> JobPreview;
    engine::Ref<UILabel> previewTitle, previewdesc;
    engine::Ref<UILabel> baseJob;
    engine::Ref<UIGrid> left_listParent, right_listParent;
    engine::Ref<template_changejob_info> template_;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<GuiModelBag> leftModel, rightModel;
    // First row of the left and of the right branch (rows of the loaded table; null while none).
    const T_base_transfer_pro* left_data = nullptr;
    const T_base_transfer_pro* right_data = nullptr;
    engine::Ref<engine::GameObject> TransferPanel;
    engine::Ref<engine::GameObject> TransferOverPanel;
    engine::Ref<UISprite> ChooseCareerIcon;
    engine::Ref<UILabel> ChooseCareerTips;
    engine::Ref<UILabel> closeTips;
    std::vector<engine::Ref<UISprite>> changeOverAwd;
    std::vector<engine::Ref<UISprite>> changeOverSp;
    std::vector<engine::Ref<engine::GameObject>> changeOverlock;
    std::vector<engine::Ref<UILabel>> changeOverLab;
    std::vector<engine::Ref<engine::GameObject>> changeOverEffect;
    engine::Ref<UIEventListener> Mask;
    engine::Ref<engine::GameObject> CharacterEffect;
    engine::Ref<engine::GameObject> CharacterEffect2;

private:
    void ShowSide(bool left, const T_base_transfer_pro& r);
    void SelectSide(bool left);
    engine::Routine ShowCloseTipsLater();
    bool SelectedShown(const engine::Ref<UILabel>& checkLabel) const;
    bool firstShown_ = false;
    // The trial button's wait while the trial instance's entry is unanswered.
    std::unique_ptr<InstanceEntryWait> enterWait;
};
