/*
 * Runs photo mode: it hides the normal interface, turns the camera to the player, lets toggles
 * choose what is visible, and makes and saves a picture. ShowPad drives it: opening goes through
 * OpenPhotograph, which stores the player count and camera view, and closing through
 * ClosePhotograph, which puts them back. A capture runs as a coroutine that hands its PNG to the
 * save button. Choosing a title only sends its id; the caption comes back through Pad_PhotoData
 * and the callback set in InstallPhotoPanelLinks.
 */
#include "features/photo/panel/Pad_Photograph.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_photograph_info.h"
#include "common/StringFormat.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/asset/ImageCodec.h"
#include "engine/asset/Texture2D.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/photo/Pad_PhotoData.h"
#include "features/role/PhotoTitleInfo.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesPhoto.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "session/GameServices.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/entity/controller/PhotoModeLinks.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// OnClickSelect is absent from this list because InitPhotoTitleInfoData attaches it in code to
// each usable title row.
CORV_TYPE(Pad_Photograph, PadBase, Field("photo", &Pad_Photograph::photo),
          Field("Cameraslider", &Pad_Photograph::Cameraslider), Field("closeBtn", &Pad_Photograph::closeBtn),
          Field("wenYiLabelUp", &Pad_Photograph::wenYiLabelUp), Field("wenYiLabelDown", &Pad_Photograph::wenYiLabelDown),
          Field("playerName", &Pad_Photograph::playerName), Field("svrName", &Pad_Photograph::svrName),
          Field("xiWangTitle", &Pad_Photograph::xiWangTitle), Field("decorate", &Pad_Photograph::decorate),
          Field("areabg", &Pad_Photograph::areabg), Field("setting", &Pad_Photograph::setting),
          Field("kaiFaZhong", &Pad_Photograph::kaiFaZhong), Field("load", &Pad_Photograph::load),
          Field("wenyiPanel", &Pad_Photograph::wenyiPanel), Field("wenyiGrid", &Pad_Photograph::wenyiGrid),
          Field("shiLiGrid", &Pad_Photograph::shiLiGrid), Field("titleTemplate", &Pad_Photograph::titleTemplate),
          Field("setPanel", &Pad_Photograph::setPanel), Field("toggles", &Pad_Photograph::toggles),
          Field("systemLabel", &Pad_Photograph::systemLabel), Field("photoTips", &Pad_Photograph::photoTips),
          Method("OnClickScreenCapture", &Pad_Photograph::OnClickScreenCapture),
          Method("ClosePhtot", &Pad_Photograph::ClosePhtot), Method("OnClickOpenWenyi", &Pad_Photograph::OnClickOpenWenyi),
          Method("OnClickCloseWenYiPanel", &Pad_Photograph::OnClickCloseWenYiPanel),
          Method("OnClickOpenSetPanel", &Pad_Photograph::OnClickOpenSetPanel),
          Method("OnClickToggleWenyi", &Pad_Photograph::OnClickToggleWenyi),
          Method("OnClickSetToggle", &Pad_Photograph::OnClickSetToggle),
          Method("OnClickSlider", &Pad_Photograph::OnClickSlider), Method("OnClickWeiXin", &Pad_Photograph::OnClickWeiXin),
          Method("OnClickPengYouQuan", &Pad_Photograph::OnClickPengYouQuan),
          Method("CloseCamera", &Pad_Photograph::CloseCamera));

namespace {

constexpr uint16_t kGuideSetDisable = 39705;
constexpr auto kChangeAlpha = MainGuiEvents::ChangeAlpha;
constexpr auto kSetChangeAlphaBox = MainGuiEvents::SetChangeAlphaBox;

void Show(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetLabel(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
SystemSettingController* Settings() { return GameServices::settingController; }
// Does nothing while there is no settings controller, so callers need no check of their own.
void Refresh(bool shown, EPhotoType kind) {
    if (SystemSettingController* s = Settings()) s->RefreshPhotograph(shown, kind);
}
// Names over the world's objects follow what photo mode shows.
void HeadNames(bool shown, eObjectType kinds) {
    if (HeadsDisplay* heads = HeadsDisplay::Instance()) heads->ShowHeadDisplayByType(shown, kinds);
}
// Npc and pet names are switched by head group, player and monster names by object type; the two
// helpers reach different overloads of the same call.
void HeadGroup(bool shown, GeneralHeadInfoGroup::GroupType group) {
    if (HeadsDisplay* heads = HeadsDisplay::Instance()) heads->ShowHeadDisplayByType(shown, group);
}
// The kinds are bit flags, so several fit in one call; these three together take the lowest three
// bits, 1 + 2 + 4 = 7.
constexpr auto kHeadsPlayersAndMonsters = eObjectType(int32_t(eObjectType::MajorCharacter) |
                                                      int32_t(eObjectType::RemoteCharacter) |
                                                      int32_t(eObjectType::Monster));
constexpr auto kHeadsEveryKind =
    eObjectType(int32_t(kHeadsPlayersAndMonsters) | int32_t(eObjectType::Npc) | int32_t(eObjectType::DropItem) |
                int32_t(eObjectType::Elf) | int32_t(eObjectType::Partner) | int32_t(eObjectType::Summon));
// Stops the build if a flag's value changes. The second mask has eight bits set, one for each kind
// joined above.
static_assert(int32_t(kHeadsPlayersAndMonsters) == 7 && int32_t(kHeadsEveryKind) == 35871);

const std::vector<T_base_photograph_info>* Titles() {
    const auto* t = LoadConfigManager::photoContainer;
    return t ? &t->list : nullptr;
}
// Null when there is no GUI manager, when the panel is not made, or when the object held there is
// of another type.
Pad_Photograph* Panel() {
    GUIManager* g = GUIManager::Instance();
    return g ? dynamic_cast<Pad_Photograph*>(g->_pad_Photograph.get()) : nullptr;
}

}  // namespace

// The title list is rebuilt on each enabling, so titles gained since then appear. The camera's
// culling mask is recorded here for ClosePhotograph to put back.
void Pad_Photograph::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    InitPhotoTitleInfoData();
    if (FreeLookCam* rig = FreeLookCam::Instance())
        if (Ref<engine::Camera> cam = rig->camera()) cullingMask = cam->cullingMask;
}

void Pad_Photograph::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    // The label's place in the list picks its text: the first gets "system_0", the second
    // "system_1". Reordering the list changes which text a label shows.
    for (size_t i = 0; i < systemLabel.size(); ++i)
        SetLabel(systemLabel[i], common::GameTexts::Language("Photo", "system_" + std::to_string(i)));
    SetLabel(photoTips, common::GameTexts::Language("Pvp", "PvpMultipdes"));
}

// Row object i shows table row i. Objects are made only for rows that have none yet and are reused
// afterwards, so calling this again refreshes the list without duplicating it.
void Pad_Photograph::InitPhotoTitleInfoData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__InitPhotoTitleInfoData_Void__Delegate", this);
    const auto* rows = Titles();
    const Pad_PhotoData* data = Pad_PhotoData::Get();
    if (!rows || !titleTemplate || !wenyiGrid) return;
    while (_photoList.size() < rows->size()) {
        Ref<engine::GameObject> go = engine::Instantiate(titleTemplate->gameObject(), wenyiGrid->transform());
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        go->transform()->SetLocalScale(engine::Vector3::one());
        go->SetActive(true);
        // The entry is stored even when the component is missing; the list must grow on every pass
        // for the loop to end, and the null is skipped below.
        _photoList.push_back(go->GetComponent<PhotoTitleInfo>());
    }
    // Without the data object title 1 counts as chosen, the same value currID starts with.
    const int32_t current = data ? data->currID : 1;
    for (size_t i = 0; i < rows->size(); ++i) {
        const T_base_photograph_info& row = (*rows)[i];
        // A title with SOURCE 0 is open to everyone; any other needs its ID in HaveWenYiID. A row
        // with SOURCE 2 and ID 7 is usable only once 7 is in that list.
        const bool usable = row.SOURCE == 0 || (data && std::find(data->HaveWenYiID.begin(), data->HaveWenYiID.end(),
                                                                  row.ID) != data->HaveWenYiID.end());
        if (!_photoList[i]) continue;
        _photoList[i]->SetInfoData(&row, usable, current);
        if (usable) {
            Ref<Pad_Photograph> self(this);
            // Assigning replaces the handler of an earlier run, so one click does not send the
            // choice twice.
            UIEventListener::Get(_photoList[i]->gameObject())->onClick = [self](Ref<engine::GameObject> go) {
                if (self) self->OnClickSelect(go);
            };
        }
    }
    // The grid ends up active even if it was hidden before, and it is laid out last, when all rows
    // are in place.
    wenyiGrid->gameObject()->SetActive(false);
    wenyiGrid->gameObject()->SetActive(true);
    wenyiGrid->Reposition();
}

// Moves the highlight at once and sends the id. The caption and currID are not touched here; they
// change when the server's message reaches Pad_PhotoData.
void Pad_Photograph::OnClickSelect(Ref<engine::GameObject> row) {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnClickSelect_GameObject_Void__Delegate", this, row);
    Ref<PhotoTitleInfo> info = row ? row->GetComponent<PhotoTitleInfo>() : Ref<PhotoTitleInfo>();
    if (!info || !info->photoInfo) return;
    // A click on the row already highlighted sends nothing.
    if (info->selectBg && info->selectBg->activeSelf()) return;
    for (const Ref<PhotoTitleInfo>& r : _photoList)
        if (r) Show(r->selectBg, false);
    Show(info->selectBg, true);
    CServicesPhoto::SendPhotoLasTId(info->photoInfo->ID);
}

void Pad_Photograph::SetWenYi(const std::string& up, const std::string& down) {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__SetWenYi_String_String_Void__Delegate", this, up, down);
    SetLabel(wenYiLabelUp, up);
    SetLabel(wenYiLabelDown, down);
}

// An index outside the state array counts as hidden instead of reading past its end.
bool Pad_Photograph::GetState(int index) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_Photograph__GetState_Int32_Boolean__Delegate", this, index);
    return index >= 0 && size_t(index) < _photoState.size() && _photoState[size_t(index)] == 1;
}

// The flag is turned round for the event: hiding the interface posts ChangeAlpha with false.
void Pad_Photograph::HideUI(bool hide) {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__HideUI_Boolean_Void__Delegate", this, hide);
    PostUi(kChangeAlpha, !hide);
    if (PadHost::SetHpHudRectAlpha) PadHost::SetHpHudRectAlpha(hide ? 0.01f : 1.0f);
}

void Pad_Photograph::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    HideUI(isShow);
    if (isShow) {
        // While this is false OnClickSlider returns at once, so setting the slider to its stored
        // value in OpenPhotograph cannot move the camera. ClosePhtot, called later on that path,
        // sets it to true.
        isSlider = false;
        OpenPhotograph();
    } else {
        ClosePhotograph();
    }
}

// Starts with everything switched on, a live view without a picture, and the settings panel open.
void Pad_Photograph::OpenPhotograph() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OpenPhotograph_Void__Delegate", this);
    for (const Ref<UIToggle>& t : toggles)
        if (t) t->Set(true);
    Pad_SystemSetData& set = Pad_SystemSetData::Instance();
    // Without a stored "GameView" the slider starts at 0.
    if (Cameraslider) Cameraslider->SetValue(ExtensionMethods::ToFloat(set.GetData("GameView").value_or("0")));
    // Kept because the toggles overwrite ShowPlayerNum while photo mode runs; ClosePhotograph
    // writes this number back.
    num = set.ShowPlayerNum;
    ClosePhtot();
    ChangeViewTakePhoto();
    Show(decorate, true);
    OnClickOpenSetPanel();
    Show(xiWangTitle, false);
    if (PlayController* player = PlayController::Instance()) player->_isPhoto = true;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ChangeAlpha(0);
    PostUi(kSetChangeAlphaBox, false);
}

// Prepares two views, one for the photo and one to return to, and switches to the first. Both
// objects are made once and refilled on later openings.
void Pad_Photograph::ChangeViewTakePhoto() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__ChangeViewTakePhoto_Void__Delegate", this);
    FreeLookCam* rig = FreeLookCam::Instance();
    PlayController* player = PlayController::Instance();
    if (!rig) return;
    // Half a turn from the player's heading makes the camera look at the face: a heading of 270
    // gives 90. Without a player the yaw is 0.
    const float yaw = player && player->CacheTrans ? player->CacheTrans->localEulerAngles().y - 180 : 0;
    if (!photoView)
        photoView = std::make_shared<CamSmChangeViewParam>(3, yaw, 5.5f, 1, 0, false, rig->DefaultPivotLocalPosition);
    else
        photoView->SetParam(3, yaw, 5.5f, 1, 0, false, rig->DefaultPivotLocalPosition);
    // The current pitch, yaw and distance must be read before the state change below, or the view
    // to return to would be taken from a camera already on its way to the photo view.
    const float x = rig->GetM_PivotLoaclRotationX(), y = rig->transform()->localEulerAngles().y;
    if (!normalView)
        normalView = std::make_shared<CamSmChangeViewParam>(x, y, rig->CurCameraDist, 1, 0, false,
                                                            rig->DefaultPivotLocalPosition);
    else
        normalView->SetParam(x, y, rig->CurCameraDist, 1, 0, false, rig->DefaultPivotLocalPosition);
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW, photoView);
}

void Pad_Photograph::OnClickSlider() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnClickSlider_Void__Delegate", this);
    if (!isSlider || !Cameraslider) return;
    if (FreeLookCam* rig = FreeLookCam::Instance()) rig->CameraSceneDraw(Cameraslider->value());
}

// One handler serves the visibility toggles and tells them apart by object name, so renaming an
// object in the template cuts its toggle off. Each branch switches the objects, records the state
// and switches the names above them.
void Pad_Photograph::OnClickSetToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnClickSetToggle_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    if (!toggle) return;
    const bool on = toggle->value();
    Pad_SystemSetData::Instance().ShowPlayerNum = on ? num : 0;
    const std::string& name = toggle->gameObject()->name();
    if (name == "ShowNPC") {
        Refresh(on, EPhotoType::NPC);
        // The record is read back through GetState by objects that appear later, so they follow
        // the toggle too.
        _photoState[kNpc] = on ? 1 : 0;
        HeadGroup(on, GeneralHeadInfoGroup::npc);
    } else if (name == "ShowMonster") {
        Refresh(on, EPhotoType::Monster);
        _photoState[kMonster] = on ? 1 : 0;
        HeadNames(on, eObjectType::Monster);
    } else if (name == "ShowPasserby") {
        // Particles show only while the player and the passers-by both do.
        if (on) {
            // With the player hidden the particles stay off here; the ShowSelf branch turns them
            // on later, when it finds kPasserby at 1.
            if (_photoState[kSelf] == 1) Refresh(true, EPhotoType::Particle);
            Refresh(true, EPhotoType::Passerby);
        } else {
            Refresh(false, EPhotoType::Passerby);
            Refresh(false, EPhotoType::Particle);
        }
        _photoState[kPasserby] = on ? 1 : 0;
        HeadNames(on, eObjectType::RemoteCharacter);
    } else if (name == "ShowSelf") {
        Refresh(on, EPhotoType::Self);
        // Mirrors the passer-by branch: hiding the player always takes the particles away, showing
        // the player brings them back only if the passers-by are shown.
        if (!on)
            Refresh(false, EPhotoType::Particle);
        else if (_photoState[kPasserby] == 1)
            Refresh(true, EPhotoType::Particle);
        _photoState[kSelf] = on ? 1 : 0;
        HeadNames(on, eObjectType::MajorCharacter);
    } else if (name == "Pet") {
        Refresh(on, EPhotoType::Pet);
        _photoState[kPet] = on ? 1 : 0;
        HeadGroup(on, GeneralHeadInfoGroup::normal);
    }
}

void Pad_Photograph::ShowNotice() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__ShowNotice_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("Pvp", "PvpMultipdes"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
}

// Switches between the two lists of the chooser. The notice appears on every call, even when the
// checks below end it.
void Pad_Photograph::OnClickToggleWenyi() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnClickToggleWenyi_Void__Delegate", this);
    ShowNotice();
    UIToggle* toggle = UIToggle::current;
    // Acts only for the toggle that was switched on; the one switched off must not swap the lists
    // back. Toggles of other groups are ignored.
    if (!toggle || !toggle->value() || toggle->group != kChooserGroup) return;
    const std::string& name = toggle->gameObject()->name();
    const bool first = name == "Toggle0";
    // Any other object name leaves both lists as they are.
    if (!first && name != "Toggle1") return;
    if (wenyiGrid) wenyiGrid->gameObject()->SetActive(first);
    if (shiLiGrid) shiLiGrid->gameObject()->SetActive(!first);
}

// True prepares the screen for a picture, with player and server name filled in and the controls
// hidden. False returns to the live view and drops the picture taken.
void Pad_Photograph::SetPhotographHide(bool taking) {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__SetPhotographHide_Boolean_Void__Delegate", this, taking);
    ShowNotice();
    if (taking) {
        const RoleInfo* role = PlayerManager::characterInfo;
        SetLabel(playerName, role ? role->name : std::string());
        SetLabel(svrName, engine::Settings::GetString("currSerName"));
        Show(xiWangTitle, true);
        Show(setting, false);
        Show(areabg, false);
        return;
    }
    Show(decorate, true);
    Show(areabg, true);
    Show(setting, true);
    Show(xiWangTitle, false);
    if (photo) {
        // Clearing the texture ends the widget's hold on the old picture, so it is not shown again
        // before the next capture.
        photo->SetMainTexture(nullptr);
        photo->gameObject()->SetActive(false);
    }
}

// Hides the controls first, then starts the routine; the picture widget and the close button
// appear in the callback, once the picture is ready.
void Pad_Photograph::OnClickScreenCapture() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnClickScreenCapture_Void__Delegate", this);
    Show(closeBtn, false);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("paizhao");
    SetPhotographHide(true);
    const Ref<Pad_Photograph> self(this);
    // The routine goes on over later frames, so the callback holds a Ref and checks it before
    // touching the panel.
    StartCoroutine(getScreenTexture([self] {
        if (!self) return;
        Show(self->closeBtn, true);
        if (self->photo) self->photo->gameObject()->SetActive(true);
        Show(self->decorate, false);
    }));
}

// The callback is taken by value because a coroutine copies its parameters into its own frame; a
// reference could outlive the caller's object after the first wait.
engine::Routine Pad_Photograph::getScreenTexture(std::function<void()> then) {
    // A size of at least 1 by 1 keeps the image from being empty.
    const int width = std::max(1, engine::Device::ScreenWidth()), height = std::max(1, engine::Device::ScreenHeight());
    // An RGB picture of the screen: nothing is drawn here, so what is read stays black.
    engine::image::Image screen{uint32_t(width), uint32_t(height), {}};
    // Four bytes for each pixel, so 1920 by 1080 needs 8,294,400. The casts come before the
    // product, which keeps it out of int range limits.
    screen.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    // Sets every fourth byte, at 3, 7, 11 and so on, which is the alpha; left at 0 the picture
    // would be fully transparent.
    for (size_t i = 3; i < screen.rgba.size(); i += 4) screen.rgba[i] = 255;
    co_await engine::EndOfFrame{};
    co_await engine::NextFrame{};
    std::string error;
    // Shared and constant, since the save handler keeps the bytes after this routine has ended.
    auto png = std::make_shared<const std::vector<uint8_t>>(engine::image::EncodePng(screen, error));
    // An empty result marks a failed encoding, with the reason in error. The routine ends here,
    // leaving the texture and the save handler unchanged.
    if (png->empty()) {
        engine::LogError("Pad_Photograph: the picture could not be encoded: " + error);
        co_return;
    }
    auto picture = std::make_shared<engine::Texture2D>("photo", 1050, 1920);
    picture->LoadImage(*png);
    if (photo) photo->SetMainTexture(picture);
    const Ref<Pad_Photograph> self(this);
    if (load)
        UIEventListener::Get(load)->onClick = [self, png](Ref<engine::GameObject>) {
            if (self) self->SavePicture(png);
        };
    // Called last, so the widget becomes visible with its new texture already set.
    if (then) then();
}

// Writes the PNG under a name built from the engine's time, then asks for a media scan and shows
// the saved tip.
void Pad_Photograph::SavePicture(const std::shared_ptr<const std::vector<uint8_t>>& png) {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__SavePicture_List_Void__Delegate", this, png);
    // The phone's shared picture folder lies beside the game's own files; here the data folder
    // stands in for that storage root.
    const std::filesystem::path file =
        engine::paths::DataFolder() / "Pictures" /
        ("Screenshot_" + common::FormatArg(engine::Time().time()).Text("") + ".png");
    // The folder must exist before the file is written, and the write is not tried if making it
    // fails. On either failure lastSavedFile_ keeps its former value and no tip appears.
    if (!engine::files::CreateDirectories(file.parent_path()) || !engine::files::WriteAtomically(file, *png)) {
        engine::LogError("Pad_Photograph: the picture was not saved to " + file.string());
        return;
    }
    lastSavedFile_ = file;
    // The scan is given the storage root the picture folder lies in, not the file itself.
    ScanFile({engine::paths::DataFolder().string()});
    OpenSaveTips();
}

void Pad_Photograph::ScanFile(const std::vector<std::string>& paths) {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__ScanFile_String_arr__Void__Delegate", nullptr, paths);
    // One call with every path, a line each; the Java side reports its own failure.
    std::string joined;
    // The line break goes before each path but the first: two paths "a" and "b" become "a", a
    // break and "b", without one at the end.
    for (const std::string& p : paths) joined += (joined.empty() ? "" : "\n") + p;
    engine::sdk::JavaBridge::Instance().Call("scanFile", {joined});
}

// Despite the name, true shows and false hides. It affects just the first child of the interface
// root.
void Pad_Photograph::HideAllUI(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__HideAllUI_Boolean_Void__Delegate", this, show);
    GUIManager* g = GUIManager::Instance();
    const Ref<engine::Transform> root = g ? g->UIParent : Ref<engine::Transform>();
    if (root && root->childCount() > 0) root->GetChild(0)->gameObject()->SetActive(show);
}

void Pad_Photograph::OpenSaveTips() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OpenSaveTips_Void__Delegate", this);
    if (!photoTips) return;
    const Ref<engine::GameObject> tips = photoTips->gameObject();
    tips->SetActive(true);
    // The timer holds the label's object, not the panel, and Show checks the Ref when the timer
    // fires.
    TimerManager::Main().doOnce(1000, common::Action([tips] { Show(tips, false); }));
}

// Leaves the taken picture and returns to the live view. It also lets the slider move the camera
// from here on, which is why OpenPhotograph calls it after setting the slider.
void Pad_Photograph::ClosePhtot() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__ClosePhtot_Void__Delegate", this);
    SetPhotographHide(false);
    isSlider = true;
}

void Pad_Photograph::OnClickOpenWenyi() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnClickOpenWenyi_Void__Delegate", this);
    Show(wenyiPanel, true);
}

// Closes the settings panel as well as the title panel; ClosePhotograph relies on it to shut both.
void Pad_Photograph::OnClickCloseWenYiPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnClickCloseWenYiPanel_Void__Delegate", this);
    Show(wenyiPanel, false);
    Show(setPanel, false);
}

void Pad_Photograph::OnClickOpenSetPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnClickOpenSetPanel_Void__Delegate", this);
    Show(setPanel, true);
}

// Shows the notice and then the kaiFaZhong object for a second; nothing is shared.
void Pad_Photograph::OnClickWeiXin() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnClickWeiXin_Void__Delegate", this);
    ShowNotice();
    StartCoroutine(Tips());
}

// An ordinary function that passes on the routine made by TipsSteps. A body with co_await cannot
// use a plain return, so the steps live in a function of their own.
engine::Routine Pad_Photograph::Tips() {
    CORV_HOTFIX_HOOK(engine::Routine, "__Pad_Photograph__Tips_IEnumerator__Delegate", this);
    return TipsSteps();
}

engine::Routine Pad_Photograph::TipsSteps() {
    Show(kaiFaZhong, true);
    co_await engine::WaitForSeconds{1.0f};
    Show(kaiFaZhong, false);
}

void Pad_Photograph::OnClickPengYouQuan() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__OnClickPengYouQuan_Void__Delegate", this);
    OnClickWeiXin();
}

// Undoes what OpenPhotograph and the toggles changed: camera view, player count, visible objects,
// names and the tips' alpha.
void Pad_Photograph::ClosePhotograph() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__ClosePhotograph_Void__Delegate", this);
    FreeLookCam* rig = FreeLookCam::Instance();
    // normalView exists only after ChangeViewTakePhoto has run with a camera rig; without it the
    // camera is left alone.
    if (rig && normalView) rig->ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW, normalView);
    OnClickCloseWenYiPanel();
    // Has to precede RefreshPlayerNum further down, so that the refresh finds the restored number
    // and not one set by a toggle.
    Pad_SystemSetData::Instance().ShowPlayerNum = num;
    // The value -1 marks that no mask is recorded; each kind is then shown again one by one.
    // Otherwise putting the recorded mask back is enough.
    if (cullingMask == -1) {
        for (EPhotoType kind : {EPhotoType::Self, EPhotoType::Pet, EPhotoType::Monster, EPhotoType::NPC,
                                EPhotoType::Passerby})
            Refresh(true, kind);
    } else if (rig) {
        if (Ref<engine::Camera> cam = rig->camera()) cam->cullingMask = cullingMask;
    }
    // Names are restored in both cases, since they are switched apart from the camera's mask.
    HeadGroup(true, GeneralHeadInfoGroup::npc);
    HeadGroup(true, GeneralHeadInfoGroup::normal);
    HeadNames(true, kHeadsPlayersAndMonsters);
    // Spends the recorded mask, so a second close without a new OnEnable takes the one by one path
    // and does not apply an old mask.
    cullingMask = -1;
    if (PlayController* player = PlayController::Instance()) player->_isPhoto = false;
    if (SystemSettingController* s = Settings()) s->RefreshPlayerNum(true);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ChangeAlpha(1);
}

// Leaves photo mode. Names of all eight kinds are switched on first, because ClosePhotograph,
// reached through ShowPad, restores by type only players and monsters.
void Pad_Photograph::CloseCamera() {
    CORV_HOTFIX_HOOK(void, "__Pad_Photograph__CloseCamera_Void__Delegate", this);
    HeadNames(true, kHeadsEveryKind);
    ShowPad(false);
    PostUi(kGuideSetDisable, false);
    // The way in hid the tip panel.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(true);
}

// Connects code that does not know the panel to it. Both functions look the panel up on each call
// and hold no pointer, so they stay valid when it is made or removed later.
void InstallPhotoPanelLinks() {
    // Players and pets that appear while photo mode runs take the panel's toggles; with no panel
    // made yet, everything shows.
    PhotoModeLinks::GetState = [](int index) {
        Pad_Photograph* p = Panel();
        return !p || p->GetState(index);
    };
    Pad_PhotoData::SetWenYi = [](const std::string& up, const std::string& down) {
        // A caption that arrives while there is no panel is dropped.
        if (Pad_Photograph* p = Panel()) p->SetWenYi(up, down);
    };
}
