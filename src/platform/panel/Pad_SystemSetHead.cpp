// The head-show and rename pages of the system-settings panel.
#include <algorithm>
#include <charconv>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_headshow.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "features/login/HeadData.h"
#include "features/login/HeadSelectPicture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/bag/BagPacks.h"
#include "features/guild/ClanData.h"
#include "items/BagItem.h"
#include "hotfix/Hook.h"
#include "features/role/CServicesHeadShow.h"
#include "features/role/RoleInfo.h"
#include "net/CServicesPlayer.h"
#include "features/shop/CServicesShop.h"
#include "items/GuiBagItem.h"
#include "platform/panel/Pad_SystemSet.h"
#include "platform/panel/SystemSetUi.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/player/WorldManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int32_t kUploadItem = 260300;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

using namespace systemset_ui;

// Keeps empty pieces, so "a,,b" gives three parts and a trailing separator adds an empty last one.
// Empty input gives one empty string, so the result has at least one element; callers check the
// size before they index further.
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// True only when the whole text is one number: "1.5" passes, while "1.5x", " 1.5" and an empty
// text fail. Read v only after true, since a failed conversion can leave it unset.
bool ParseFloat(const std::string& s, float& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
// More lenient than ParseFloat: it reads the leading digits and ignores the rest, so "12abc" gives
// 12. Text without leading digits, or a value beyond int32_t, gives 0, because from_chars then
// leaves v untouched.
int32_t ParseInt(std::string_view s) {
    int32_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// Null when the table is not loaded or has no such id. SetHeadShow and UpdateHeadData take null as
// the default look, and the tap handlers ignore a cell whose id has no row.
const T_base_headshow* HeadRow(const std::string& id) {
    const auto* t = LoadConfigManager::HeadShowContainer;
    return t ? t->dict.Get(id) : nullptr;
}

RoleInfo* Role() { return PlayerManager::characterInfo; }

}  // namespace

// Turns "id,value;id,value" into one line for each attribute: "5,100" becomes the name of
// attribute 5, then " +100" in another colour and a line break. Parts without a value and ids the
// property table lacks are dropped, which also covers the empty part Split gives for a closing
// ';'.
std::string Pad_SystemSet::ProText(const std::string& pro) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_SystemSet__ProText_String_String__Delegate", nullptr, pro);
    std::string out;
    const auto* props = LoadConfigManager::FighterPropertyContainer;
    for (const std::string& part : Split(pro, ';')) {
        const auto f = Split(part, ',');
        if (f.size() < 2 || !props || !props->dict.Get(f[0])) continue;
        out += "[2E5B90]" + Text("AttName", f[0]) + "[-]" + "[198F4E]" + " +" + f[1] + "\n";
    }
    return out;
}

void Pad_SystemSet::FitHeadPicture(int width, int height, int diameter, int& outW, int& outH) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__FitHeadPicture_Int32_Int32_Int32_Int32_Int32_Void__Delegate", nullptr,
                     width, height, diameter, outW, outH);
    HeadData::FitPicture(width, height, diameter, outW, outH);
}

// Draws the current icon and frame and records their ids, then lets UpdateHeadData build the tab.
// That order matters: UpdateHeadData reads the recorded ids for its texts, and its tap on the
// first cell may replace one of them.
void Pad_SystemSet::OpenHeadShow(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OpenHeadShow_GameObject_Void__Delegate", this, go);
    Show(HeadShowPanel, true);
    Show(SettingPanel, false);
    const Pad_SystemSetData& d = Pad_SystemSetData::Instance();
    SetHeadShow(std::to_string(d.CurHeadIcon), 1);
    SetHeadShow(std::to_string(d.CurHeadFrame), 0);
    _curShowHeadFrame = std::to_string(d.CurHeadFrame);
    _curShowHeadIcon = std::to_string(d.CurHeadIcon);
    firstupload = true;
    if (headSelect) headSelect->uploadNoticePending = true;
    UpdateHeadData(CurHeadTogIndex);
}

void Pad_SystemSet::CloseHeadShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__CloseHeadShow_Void__Delegate", this);
    Show(HeadShowPanel, false);
    Show(SettingPanel, true);
    // The red mark is worked out again here, since activating a head show on the page can change
    // what is owned and what the bag still holds.
    Show(HeadRed, Pad_SystemSetData::Instance().CheckHeadRedPoint());
}

void Pad_SystemSet::OnChangeHeadTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnChangeHeadTog_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // A change event also comes from the toggle being switched off. Only the one now on, and only
    // in group 10, goes further, so a switch gives one sound and one rebuild.
    if (!t || !t->value() || t->group != 10) return;
    Click();
    const std::string& n = t->gameObject()->name();
    if (n == "HeadFrame") CurHeadTogIndex = 0;
    else if (n == "HeadShow") CurHeadTogIndex = 1;
    UpdateHeadData(CurHeadTogIndex);
    for (size_t i = 0; i < HeadTogLab.size(); ++i)
        if (HeadTogLab[i]) UIUtility::ChangeFontStyle(*HeadTogLab[i], int(i) == CurHeadTogIndex ? "m18" : "m19");
}

// Sets the preview to id "0" of the tab's kind and hides the marker and the confirm button. It
// goes by CurIndex, so UpdateHeadData stores the new index before calling this.
void Pad_SystemSet::UnSelectCurHead() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__UnSelectCurHead_Void__Delegate", this);
    SetHeadShow("0", CurIndex == 1 ? 1 : 0);
    Show(Select, false);
    Show(ConfirmBtn, false);
}

// Rebuilds the grid for one tab from a pool of cells that grows but never shrinks. With 12 cells
// and 8 rows, cells 8 to 11 are hidden and kept for a longer list. The selection is cleared first,
// a tap made in code on the first cell gives a starting choice, and the texts come last because
// that tap changes the chosen id.
void Pad_SystemSet::UpdateHeadData(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__UpdateHeadData_Int32_Void__Delegate", this, index);
    CurIndex = index;
    const Pad_SystemSetData& d = Pad_SystemSetData::Instance();
    static const std::vector<const T_base_headshow*> none;
    const auto& list = index == 0 ? d.HeadFrame : index == 1 ? d.HeadIcons : none;
    UnSelectCurHead();
    while (HeadList.size() < list.size()) {
        // Without a template or a grid the pool cannot grow, so the break is what ends the loop. A
        // clone without a sprite still adds a null entry, which the loop below skips.
        if (!TempHead || !HeadGrid) break;
        auto go = engine::Instantiate(TempHead->gameObject(), HeadGrid->transform());
        HeadList.push_back(go->GetComponent<UISprite>());
    }
    const bool custom = Role() && Role()->HaveCustomHead;
    for (size_t i = 0; i < HeadList.size(); ++i) {
        auto& item = HeadList[i];
        if (!item) continue;
        if (i >= list.size()) {
            item->gameObject()->SetActive(false);
            continue;
        }
        const T_base_headshow& row = *list[i];
        item->gameObject()->SetActive(true);
        item->SetSpriteName(row.ICON);
        // The object's name carries the row id: the tap handlers read it back to find the row, so
        // a renamed cell would no longer select its own row.
        item->gameObject()->SetName(std::to_string(row.headshow_ID));
        const auto cost = Split(row.COST_ITEM, ',');
        if (cost.size() >= 2) {
            const bool owned = d.CheckOwnHead(row.headshow_ID);
            // The red mark means the role can activate this one now. For the cost "5001,2", three
            // in the bag and not owned gives a mark; one in the bag, or already owned, gives none.
            // Grey depends on ownership alone.
            const bool can = BagPacks::Instance().GetItemCount(ParseInt(cost[0])) >= ParseInt(cost[1]) && !owned;
            if (can) AddRedMask(item->transform(), true, 1);
            else RemoveRedMask(item->transform());
            item->SetGray(!owned);
        }
        // Cells are reused across rebuilds: start from the template's size so the frames' shrink
        // below applies once, also for a sprite the atlas lacks.
        if (TempHead) item->SetDimensions(TempHead->width(), TempHead->height());
        item->MakePixelPerfect();
        // Cells serve both tabs, so the handler asks CurIndex when tapped instead of capturing the
        // index of this build. The assignment below replaces the old handler, so rebuilding does
        // not stack them.
        auto tap = [this](engine::Ref<engine::GameObject> go) {
            if (CurIndex == 0) OnClickHeadFrame(go);
            else OnClickHeadIcon(go);
        };
        UIEventListener::Get(item->gameObject())->onClick = tap;
        if (index == 0) {
            // Frames are shown at 80 percent of the size just set, cut to whole units: 128 becomes
            // 102.
            item->SetDimensions(int(item->width() * 0.8f), int(item->height() * 0.8f));
            if (i == 0) OnClickHeadFrame(item->gameObject());
        } else if (i == 0 && !custom) {
            OnClickHeadIcon(item->gameObject());
        }
    }
    if (HeadGrid)
        if (auto grid = HeadGrid->GetComponent<UIGrid>()) grid->Reposition();
    Show(ConfirmBtn, !(index == 1 && custom));
    Show(UploadBtn, index == 1);
    const std::string id = index == 1 ? _curShowHeadIcon : _curShowHeadFrame;
    ShowW(HeadDes, index == 0);
    ShowW(HeadPro, index == 0);
    ShowW(HeadDes2, index == 1);
    if (HeadRow(id)) {
        SetText(HeadName, Text("HeadShowName", id));
        SetText(HeadDes, Text("HeadShowDes", id));
        SetText(HeadDes2, Text("HeadShowDes", id));
        SetText(HeadPro, ProText(HeadRow(id)->PRO));
    } else {
        SetText(HeadName, Text("HeadShowName", index == 1 ? "commonhead" : "commonframe"));
        SetText(HeadDes, "");
        SetText(HeadDes2, "");
        SetText(HeadPro, "");
    }
}

// Previews a frame and remembers it in _curShowHeadFrame; nothing is sent until the player
// confirms. A cell without a table row makes the sound but leaves the earlier choice.
void Pad_SystemSet::OnClickHeadFrame(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickHeadFrame_GameObject_Void__Delegate", this, go);
    // The developer's window switch of the world holds frame taps entirely (not even the sound).
    if (WorldManager* world = WorldManager::Instance(); world && world->isShowWindows) return;
    if (!go) return;
    Click();
    const std::string id = go->name();
    if (!HeadRow(id)) return;
    SetHeadShow(id, 0);
    _curShowHeadFrame = id;
    if (Select) {
        Select->SetActive(true);
        Select->transform()->SetParent(go->transform(), false);
        Select->transform()->SetLocalPosition({0, 0, 0});
    }
    Show(ConfirmBtn, true);
}

// The icon tab's counterpart of OnClickHeadFrame: it keeps its choice in _curShowHeadIcon, and the
// world's window switch does not hold it back.
void Pad_SystemSet::OnClickHeadIcon(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickHeadIcon_GameObject_Void__Delegate", this, go);
    if (!go) return;
    Click();
    const std::string id = go->name();
    if (!HeadRow(id)) return;
    SetHeadShow(id, 1);
    _curShowHeadIcon = id;
    if (Select) {
        Select->SetActive(true);
        Select->transform()->SetParent(go->transform(), false);
        Select->transform()->SetLocalPosition({0, 0, 0});
    }
    Show(ConfirmBtn, true);
}

// Redraws the last preview, which also picks up a picture the head store has received since. _id
// is passed by reference and assigned to itself, which std::string allows.
void Pad_SystemSet::SetHeadShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__SetHeadShow_Void__Delegate", this);
    SetHeadShow(_id, _type);
}

// Draws the preview for an id. With a table row, the row's own TYPE picks the icon or the frame;
// the type argument decides only for an id without a row, where it picks the default look. An
// uploaded picture then takes the icon's place whichever kind was asked for.
void Pad_SystemSet::SetHeadShow(const std::string& id, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__SetHeadShow_String_Int32_Void__Delegate", this, id, type);
    _id = id;
    _type = type;
    if (const T_base_headshow* row = HeadRow(id)) {
        if (row->TYPE == 1) {
            if (ShowHeadIcon) ShowHeadIcon->SetSpriteName(row->ICON);
        } else if (row->TYPE == 0 && ShowHeadFrame) {
            const auto p = Split(row->POS, ',');
            // All three must parse before the frame moves: "0,12.5,0" puts it at height 12.5,
            // while a short or malformed POS keeps the earlier position and still changes the
            // sprite.
            float x, y, z;
            if (p.size() == 3 && ParseFloat(p[0], x) && ParseFloat(p[1], y) && ParseFloat(p[2], z))
                ShowHeadFrame->transform()->SetLocalPosition({x, y, z});
            ShowHeadFrame->SetSpriteName(row->ICON);
        }
        SetText(HeadName, Text("HeadShowName", id));
        SetText(HeadDes, Text("HeadShowDes", id));
        SetText(HeadDes2, Text("HeadShowDes", id));
        SetText(HeadPro, ProText(row->PRO));
    } else {
        if (type == 1) {
            // The default icon follows the role: career 2 and sex 1 give "head_2_1_c".
            if (ShowHeadIcon && Role())
                ShowHeadIcon->SetSpriteName("head_" + std::to_string(Role()->CAREER) + "_" +
                                            std::to_string(Role()->sex) + "_c");
            SetText(HeadName, Text("HeadShowName", "commonhead"));
        } else {
            if (ShowHeadFrame) ShowHeadFrame->SetSpriteName("");
            SetText(HeadName, Text("HeadShowName", "commonframe"));
        }
        SetText(HeadDes, "");
        SetText(HeadDes2, "");
        SetText(HeadPro, "");
    }
    // The role's uploaded picture, when the head store holds it, replaces the icon.
    const std::vector<uint8_t>* bytes =
        Role() && GameDataManager::headData ? GameDataManager::headData->GetHeadData(Role()->playerid) : nullptr;
    ShowW(ShowHeadTex, bytes != nullptr);
    ShowW(ShowHeadIcon, bytes == nullptr);
    if (!bytes || !ShowHeadTex) return;
    constexpr int d = HeadData::HeadDiameter;
    auto tex = std::make_shared<engine::Texture2D>("customhead", d, d);
    // Decoding comes before the texture is handed over, so a picture that fails never reaches the
    // widget. The fit below uses the size the texture has after decoding.
    if (!tex->LoadImage(*bytes)) {
        engine::LogError("Pad_SystemSet: the role's head picture does not decode");
        return;
    }
    ShowHeadTex->SetMainTexture(tex);
    int w = d, h = d;
    FitHeadPicture(int(tex->width()), int(tex->height()), d, w, h);
    ShowHeadTex->SetDimensions(w, h);
}

// Acts on the chosen id of the open tab. An owned one is put to use at once; one not owned opens
// the activation page with its cost, and the request goes out when OnClickUploadFun confirms it.
void Pad_SystemSet::OnClickSubmit() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickSubmit_Void__Delegate", this);
    Click();
    const std::string id = CurHeadTogIndex == 1 ? _curShowHeadIcon : _curShowHeadFrame;
    const Pad_SystemSetData& d = Pad_SystemSetData::Instance();
    const int32_t n = ParseInt(id);
    if (d.CheckOwnHead(n)) {
        CServicesHeadShow::SendUseHeadShow(n, CurHeadTogIndex, 0);
    } else if (const T_base_headshow* row = HeadRow(id)) {
        const auto cost = Split(row->COST_ITEM, ',');
        if (cost.size() >= 2) {
            uploadActiveId = id;
            // The cost as an item cell from its reward record (kind 1 = item, then id and count).
            OpenUploadPanel(ClanData::GetBagItem(Split("1," + row->COST_ITEM, ','), false), true);
        } else {
            // A cost without its count builds no item cell: the row is wrong, not the tap.
            engine::LogError("Pad_SystemSet: head show " + id + " has the cost \"" + row->COST_ITEM +
                             "\", not an item and a count: nothing to activate it with");
        }
    }
}

// One panel serves two purposes: activating a head show (isactive) and paying for a picture
// upload. The flag sets title, depth and hints, and is stored in uploadIsActive, by which
// OnClickUploadFun later tells the two apart. A null cell leaves the panel as it was.
void Pad_SystemSet::OpenUploadPanel(BagItemPtr bi, bool isactive) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OpenUploadPanel_BagItem_Boolean_Void__Delegate", this, bi, isactive);
    if (!bi) {
        engine::LogError("Pad_SystemSet: the head-show sub-page opened without an item cell");
        return;
    }
    const int32_t itemId = bi->ItemId;
    const int64_t count = bi->Num;
    Show(UploadPanel, true);
    // The activation page covers the preview panel; the upload page lies just under it.
    if (UIPanel* preview = ShowHeadPanel ? ShowHeadPanel->GetComponent<UIPanel>().get() : nullptr)
        if (UIPanel* page = UploadPanel ? UploadPanel->GetComponent<UIPanel>().get() : nullptr)
            page->SetDepth(preview->depth() + (isactive ? 5 : -1));
    SetText(HeadUploadTitle, Text("setting", isactive ? "HeadActiveTitle" : "HeadUploadTitle"));
    ShowW(HeadUploadDes1, !isactive);
    ShowW(HeadUploadDes2, !isactive);
    SetText(UploadItemName, Text("ItemName", std::to_string(itemId)));
    SetText(UploadItemNum, std::to_string(count));
    if (UploadItem) UploadItem->SetStringValue("1," + std::to_string(itemId) + "," + std::to_string(count));
    if (UploadItemNum)
        UIUtility::ChangeFontStyle(*UploadItemNum, BagPacks::Instance().GetItemCount(itemId) <= 0 ? "c17" : "c7");
    uploadIsActive = isactive;
    uploadItemId = itemId;
}

// The panel closes first in both cases. Activation then sends the id kept by OnClickSubmit, while
// an upload starts only with a kUploadItem in the bag and otherwise ends in a tip.
void Pad_SystemSet::OnClickUploadFun() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickUploadFun_Void__Delegate", this);
    Click();
    Show(UploadPanel, false);
    if (uploadIsActive) {
        CServicesHeadShow::SendUseHeadShow(ParseInt(uploadActiveId), CurHeadTogIndex, 0);
        return;
    }
    if (BagPacks::Instance().GetItemCount(kUploadItem) > 0) StartPictureUpload();
    else PopTip(Text("setting", "noitem"));
}

void Pad_SystemSet::OnClickUploadCancel() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickUploadCancel_Void__Delegate", this);
    Click();
    Show(UploadPanel, false);
}

void Pad_SystemSet::StartPictureUpload() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__StartPictureUpload_Void__Delegate", this);
    if (headSelect) headSelect->StartUpload();
    else engine::LogError("Pad_SystemSet: the head-show page has no picture picker");
}

// A role with viplvl above 0 sees the use notice on the first tap after the page opens and goes on
// to the picker from then on. Otherwise a dialog offers a link to follow.
void Pad_SystemSet::OnClickUpload() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickUpload_Void__Delegate", this);
    Click();
    if (Role() && Role()->viplvl > 0) {
        if (firstupload) {
            // Cleared before the notice opens, because CloseUseTipPanel calls OnClickUpload again;
            // with the flag still set the notice would reopen each time.
            firstupload = false;
            if (headSelect) headSelect->uploadNoticePending = false;
            OpenUseTipPanel();
            return;
        }
        engine::LogDebug("GameManager.IsExchangeGoods + true");
        StartPictureUpload();
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Text("setting", "novip"), Text("setting", "checkvip"), Text("common", "cancel"),
                            [] {
                                if (PadHost::Linkfun) PadHost::Linkfun(308, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
                            },
                            [] {}, 0.0f, 0, false);
}

void Pad_SystemSet::OpenUseTipPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OpenUseTipPanel_Void__Delegate", this);
    Show(UseTipPanel, true);
}

void Pad_SystemSet::CloseUseTipPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__CloseUseTipPanel_Void__Delegate", this);
    Show(UseTipPanel, false);
    OnClickUpload();
}

void Pad_SystemSet::Test() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__Test_Void__Delegate", this);
    CServicesHeadShow::SendUseHeadShow(0, 0, 1);
}

void Pad_SystemSet::OnClickChangeName() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickChangeName_Void__Delegate", this);
    Click();
    OpenChangeNamePanel();
}

void Pad_SystemSet::OpenChangeNamePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OpenChangeNamePanel_Void__Delegate", this);
    SetText(CurName, Role() ? Role()->name : std::string());
    SetText(CostItem, "改名卡x1");
    Show(ChangeNamePanel, true);
}

void Pad_SystemSet::OnClickConfirmCNBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickConfirmCNBtn_Void__Delegate", this);
    Click();
    if (BagPacks::Instance().GetItemCount(_changeNameItem) < 1) {
        PopTip(Text("Trans", "noitemtips"));
        return;
    }
    // Copied when the button is pressed and captured by value: the request carries the name the
    // player confirmed, even if the input changes or goes away while the dialog is up.
    const std::string name = NewName ? NewName->value() : std::string();
    Dialog(Text("setting", "changename"), [name] { CServicesPlayer::SendChangeRoleName(name); });
}

void Pad_SystemSet::OnClickCancelCNBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__OnClickCancelCNBtn_Void__Delegate", this);
    Click();
    Show(ChangeNamePanel, false);
}

void Pad_SystemSet::BuyChangeNameItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__BuyChangeNameItem_Void__Delegate", this);
    Click();
    Dialog(Text("setting", "changenametip"), [] { CServicesShop::SendShopBuy(124, 1, 15, 0, 0); });
}

void Pad_SystemSet::ChangeCharacterNameRes() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSet__ChangeCharacterNameRes_Void__Delegate", this);
    // The page's own switch (with its click sound) closes it.
    CloseChildPanel(ChangeNamePanel);
    std::string tip = Text("setting", "ChangeNameSuccessed");
    // Replaces the first "%s" by hand instead of using a format call, so other percent signs in
    // the text or name stay plain characters. A text without the mark is shown as it is.
    if (size_t at = tip.find("%s"); at != std::string::npos) tip.replace(at, 2, Role() ? Role()->name : "");
    PopTip(tip);
}
