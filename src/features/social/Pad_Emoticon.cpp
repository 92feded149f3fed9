/*
 * Runs the emoticon picker: one button per table row, marked by whether the player may use it,
 * with a cooldown on the buttons. ShowPad builds the buttons once and tests their conditions again
 * at each opening. The atlas may fill later than that, and RefreshIconSizes then goes over the
 * existing buttons. Received emoticons take another path: ShowEmoticon hands them to the player
 * manager and leaves the buttons alone.
 */
#include "features/social/Pad_Emoticon.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_biaoqing.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/social/EmoticonItem.h"
#include "hotfix/Hook.h"
#include "protocol/proto/social.pb.h"
#include "resources/DynamicUIManager.h"
#include "ui/GUIManager.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIAtlasField.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"

using engine::Field;

CORV_TYPE(Pad_Emoticon, engine::Behaviour, Field("scrollView", &Pad_Emoticon::scrollView),
          Field("itemTemplate", &Pad_Emoticon::itemTemplate), Field("gridTransform", &Pad_Emoticon::gridTransform),
          Field("closeEmoticon", &Pad_Emoticon::closeEmoticon), Field("windowPanel", &Pad_Emoticon::windowPanel),
          Field("closeBtn", &Pad_Emoticon::closeBtn), Field("emoticonNmae", &Pad_Emoticon::emoticonNmae),
          Field("sourceLabel", &Pad_Emoticon::sourceLabel), Field("sourceInfo", &Pad_Emoticon::sourceInfo),
          Field("emoticonState", &Pad_Emoticon::emoticonState), AtlasNameField("atlas", &Pad_Emoticon::atlas));

void Pad_Emoticon::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__Awake_Void__Delegate", this);
    s_instance = this;
    engine::Ref<Pad_Emoticon> self(this);
    if (closeBtn) {
        // The click can come after the picker is gone, so the handler tests its reference first.
        UIEventListener::Get(closeBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (Pad_Emoticon* p = self.get()) p->OnClickClosePanel();
        };
    }
    // The template names the atlas; its content arrives a frame or more later, possibly after
    // the buttons were built, which are then sized again.
    if (atlas && atlas->spriteList().empty()) {
        // Remembered so that OnDestroy unloads what was requested here. It stays empty when the
        // atlas already had its sprites, and the second callback clears it, so in both cases
        // nothing is unloaded.
        loadedAtlasName_ = atlas->name();
        DynamicUIManager::LoadAtlas(
            loadedAtlasName_, atlas,
            [self] {
                if (Pad_Emoticon* p = self.get()) p->RefreshIconSizes();
            },
            [self] {
                if (Pad_Emoticon* p = self.get()) p->loadedAtlasName_.clear();
            });
    }
}

void Pad_Emoticon::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__OnDestroy_Void__Delegate", this);
    // A newer picker may have put itself here in its own Awake; its entry must survive the old
    // one's end.
    if (s_instance == this) s_instance = nullptr;
    if (!loadedAtlasName_.empty()) DynamicUIManager::UnLoadDynamicUI(loadedAtlasName_, eUnLoadSource::PanelClose);
}

// Uses the state that ShowPad stored in each button, so the conditions are not tested again.
void Pad_Emoticon::RefreshIconSizes() {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__RefreshIconSizes_Void__Delegate", this);
    for (const engine::Ref<EmoticonItem>& item : biaoqingItem)
        if (item) item->SetSprite(atlas, item->isJiHuo);
}

// Source 0 with condition 0 is open to everyone. Source 1 needs at least TIAO_JIAN prestige: with
// 300 required, 299 fails and 300 passes. Other combinations are refused, as are a missing row
// and, for source 1, a missing character record.
bool Pad_Emoticon::IsMeetCondition(const T_base_biaoqing* row) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Emoticon__IsMeetCondition_Object_Boolean__Delegate", nullptr, row);
    if (!row) return false;
    if (row->SOURCE == 0 && row->TIAO_JIAN == 0) return true;
    if (row->SOURCE == 1) return PlayerManager::characterInfo && PlayerManager::characterInfo->prestige >= row->TIAO_JIAN;
    return false;
}

void Pad_Emoticon::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__ShowPad_Boolean_Void__Delegate", this, isShow);
    // The info window is hidden either way, so an opening does not show the emoticon last looked
    // at. With isShow false, nothing else changes.
    if (windowPanel) windowPanel->SetActive(false);
    if (!isShow) return;
    if (gameObject()) gameObject()->SetActive(true);
    if (closeEmoticon) closeEmoticon->SetActive(true);
    LoadCommonBiaoqingData();
    const auto* table = LoadConfigManager::BiaoqingContainer;
    // Buttons are built only while there are none. If the table or the template was missing at an
    // earlier opening, the next one tries again.
    if (biaoqingItem.empty() && table && itemTemplate && gridTransform) {
        for (int32_t id : allBiaoqing) {
            // The table's dictionary is keyed by the id as text.
            const T_base_biaoqing* row = table->dict.Get(std::to_string(id));
            engine::Ref<engine::GameObject> go = UITools::AddChild(gridTransform->gameObject(), itemTemplate->gameObject());
            go->SetActive(true);
            go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            engine::Ref<EmoticonItem> item = go->GetComponent<EmoticonItem>();
            if (!item || !row) continue;
            item->parentEmoticon = engine::Ref<Pad_Emoticon>(this);
            item->SetConfig(row);
            // The condition is tested directly because isJiHuo is only set in the loop below.
            item->SetSprite(atlas, IsMeetCondition(row));
            item->SetInfo(row->ID, row->NAME, row->SOURCE, row->CD_TIME);
            biaoqingItem.push_back(item);
        }
    }
    for (const engine::Ref<EmoticonItem>& item : biaoqingItem) {
        if (!item) continue;
        // An empty time text means no countdown has been drawn, so its overlay is hidden. A button
        // in the middle of a cooldown keeps its overlay when the picker opens again.
        if (item->times && item->times->text().empty() && item->timeMesh) item->timeMesh->SetActive(false);
        // Tested at each opening because prestige may have changed since the buttons were built.
        item->isJiHuo = IsMeetCondition(item->Config);
        item->SetGrey(item->isJiHuo);
    }
    if (gridTransform) gridTransform->Reposition();
}

void Pad_Emoticon::LoadCommonBiaoqingData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__LoadCommonBiaoqingData_Void__Delegate", this);
    const auto* table = LoadConfigManager::BiaoqingContainer;
    // Fills the lists once; a call before the table exists leaves them empty for a later try. The
    // ids keep the table's order, which becomes the order of the buttons.
    if (!allBiaoqing.empty() || !table) return;
    for (const T_base_biaoqing& row : table->list) {
        allBiaoqing.push_back(row.ID);
        if (row.SOURCE == 0 && row.TIAO_JIAN == 0) commonBiaoqing.push_back(row.ID);
    }
}

void Pad_Emoticon::ShowEmoticon(const Com::Message::S_SEND_BIAOQING& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__ShowEmoticon_S_SEND_BIAOQING_Void__Delegate", this, &msg);
    // A copy of its own, so it stays valid after the caller's message is gone.
    sendBiaoqing = std::make_shared<const Com::Message::S_SEND_BIAOQING>(msg);
    const auto* table = LoadConfigManager::BiaoqingContainer;
    PlayerManager* players = PlayerManager::Instance();
    if (!table || !players) return;
    for (const T_base_biaoqing& row : table->list) {
        // The first row with the message's id decides: type 0 adds the emoticon to the player and
        // type 1 removes it. Another type, or an id not in the table, changes nothing.
        if (row.ID != msg.id()) continue;
        if (msg.type() == 0)
            players->AddEmoticon(row, msg.playerid());
        else if (msg.type() == 1)
            players->RemoveEmoticon(row, msg.playerid());
        return;
    }
}

void Pad_Emoticon::OpenEmoticonInfo(const std::string& name, int sourceinfo) {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__OpenEmoticonInfo_String_Int32_Void__Delegate", this, name, sourceinfo);
    if (windowPanel) windowPanel->SetActive(true);
    if (emoticonNmae) emoticonNmae->SetText(name);
    if (!sourceInfo) return;
    // Source 1 reads as prestige, in line with the prestige test for SOURCE 1 in IsMeetCondition.
    if (sourceinfo == 2) sourceInfo->SetText("铜钱");
    if (sourceinfo == 1) sourceInfo->SetText("声望");
}

// Hides the two parts but keeps the buttons, so the next ShowPad only has to refresh them.
void Pad_Emoticon::OnClickClosePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__OnClickClosePanel_Void__Delegate", this);
    if (closeEmoticon) closeEmoticon->SetActive(false);
    if (windowPanel) windowPanel->SetActive(false);
}

void Pad_Emoticon::UpdateBiaoQingCD(int time) {
    CORV_HOTFIX_HOOK(void, "__Pad_Emoticon__UpdateBiaoQingCD_Int32_Void__Delegate", this, time);
    // The UI manager runs the cooldowns: the picker may close while they count.
    engine::Behaviour* runner = GUIManager::Instance();
    // Without an enabled UI manager the picker runs the coroutines itself.
    if (!runner || !runner->isActiveAndEnabled()) runner = this;
    // The cooldown is shared: each button starts counting, not just the one that was pressed.
    for (const engine::Ref<EmoticonItem>& item : biaoqingItem)
        if (item) runner->StartCoroutine(WaitCD(item, time));
}

// The button is passed by value so that the coroutine keeps its own reference; one to the caller's
// loop variable would dangle after the first wait.
engine::Routine Pad_Emoticon::WaitCD(engine::Ref<EmoticonItem> button, int seconds) {
    if (!button) co_return;
    if (button->timeMesh) button->timeMesh->SetActive(true);
    button->cdTime = seconds;
    // With 3 seconds the loop waits one second before each step and shows 3, 2, 1 and 0. That
    // makes four rounds, after which cdTime is -1.
    while (button && button->cdTime >= 0) {
        co_await engine::WaitForSecondsRealtime{1.f};
        // The button may have been destroyed during the wait, so it is tested again before use.
        if (!button) co_return;
        button->ShowCD(button->cdTime);
        --button->cdTime;
    }
}
