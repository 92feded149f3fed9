#pragma once
// Photo mode: the camera swings to the front of the player's character, the screen interface
// hides, toggles choose which kinds of objects stay visible, a slider how far the camera stands,
// and a two-line caption from the photo titles the player owns frames the picture.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class CamSmChangeViewParam;
class PhotoTitleInfo;
class UIGrid;
class UILabel;
class UISlider;
class UITexture;
class UIToggle;

class Pad_Photograph : public PadBase {
public:
    static constexpr int kChooserGroup = 40;
    // _photoState indexes: NPCs, monsters, other players, the player, pets.
    static constexpr int kNpc = 0, kMonster = 1, kPasserby = 2, kSelf = 3, kPet = 4;

    void OnEnable() override;
    void InitLanguage() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void SetWenYi(const std::string& up, const std::string& down);
    bool GetState(int index) const;
    void OnClickScreenCapture();
    void ClosePhtot();
    void OnClickOpenWenyi();
    void OnClickCloseWenYiPanel();
    void OnClickOpenSetPanel();
    void OnClickSelect(engine::Ref<engine::GameObject> row);
    void OnClickToggleWenyi();
    void OnClickSetToggle();
    void OnClickSlider();
    void OnClickWeiXin();
    void OnClickPengYouQuan();
    void CloseCamera();
    // Shows or hides the first child of the UI root; nothing in the game calls it.
    void HideAllUI(bool show);
    void InitPhotoTitleInfoData();
    void SetPhotographHide(bool taking);
    // Reads the screen into a picture, shows it and binds the save button to its PNG bytes.
    engine::Routine getScreenTexture(std::function<void()> then);
    // The share buttons' notice: kaiFaZhong shown for a second.
    engine::Routine Tips();
    engine::Routine TipsSteps();
    // The save notice, hidden again after a second.
    void OpenSaveTips();
    // Hands PATHS to the phone's media scanner, so that the gallery lists what lies there.
    static void ScanFile(const std::vector<std::string>& paths);
    // The file the last save wrote; empty before the first.
    const std::filesystem::path& lastSavedFile() const {
        CORV_HOTFIX_HOOK(const std::filesystem::path&, "__Pad_Photograph__lastSavedFile_Object__Delegate", this);
        return lastSavedFile_;
    }

    // Set by the template.
    engine::Ref<UITexture> photo;
    engine::Ref<UISlider> Cameraslider;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<UILabel> wenYiLabelUp, wenYiLabelDown, playerName, svrName;
    engine::Ref<engine::GameObject> xiWangTitle, decorate, areabg, setting, kaiFaZhong, load;
    engine::Ref<engine::GameObject> wenyiPanel;
    engine::Ref<UIGrid> wenyiGrid, shiLiGrid;
    engine::Ref<PhotoTitleInfo> titleTemplate;
    engine::Ref<engine::GameObject> setPanel;
    std::vector<engine::Ref<UIToggle>> toggles;
    std::vector<engine::Ref<UILabel>> systemLabel;
    engine::Ref<UILabel> photoTips;

    std::shared_ptr<CamSmChangeViewParam> photoView, normalView;
    std::array<int32_t, 5> _photoState{};
    bool isSlider = false;
    int32_t cullingMask = -1;
    std::vector<engine::Ref<PhotoTitleInfo>> _photoList;
    int32_t num = 0;

private:
    void HideUI(bool hide);
    void OpenPhotograph();
    void ChangeViewTakePhoto();
    void ClosePhotograph();
    void ShowNotice();
    void SavePicture(const std::shared_ptr<const std::vector<uint8_t>>& png);

    std::filesystem::path lastSavedFile_;
};

// The photo panel's installer: the photo data's caption reaches the panel; new remote players and
// pets that appear in photo mode follow its toggles.
void InstallPhotoPanelLinks();
