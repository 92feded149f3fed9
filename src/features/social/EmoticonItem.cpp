/*
 * Drives one emoticon button through its configuration, its picture, taps and the cooldown count.
 * SetConfig has to come before SetSprite, which returns early without a row; SetSprite also
 * records whether the emoticon may be used, and the tap handler set up in Awake reads that to pick
 * one of two paths. A usable emoticon is sent and its parent told to start the cooldown, while a
 * locked one opens an explanation through the parent. GetEmoticonItemAtlas is a second way to get
 * a picture: it loads an atlas by name, and OnDisable unloads the atlas recorded there.
 */
#include "features/social/EmoticonItem.h"

#include <algorithm>
#include <cctype>

#include "common/TimerManager.h"
#include "config/tables/T_base_biaoqing.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/Pad_Emoticon.h"
#include "features/social/Pad_EmoticonData.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "resources/DynamicUIManager.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"

using engine::Field;

namespace {
// Nothing in the client loads an emoticon atlas for a sprite of its own choosing: the hot-fix
// scripts may, naming the item and the sprite by their objects.
void ScriptGetEmoticonItemAtlas(engine::Ref<engine::GameObject> go, std::string atlasName,
                                engine::Ref<engine::GameObject> spriteObject, bool jihuo) {
    // The door resolves the item first and gives up silently without one; a missing sprite is
    // logged, since the member would otherwise load an atlas with nowhere to put it.
    EmoticonItem* item = ILH::DoorTarget<EmoticonItem>(go);
    if (!item) return;
    engine::Ref<UISprite> sprite = spriteObject ? spriteObject->GetComponent<UISprite>() : engine::Ref<UISprite>();
    if (!sprite) {
        engine::LogError("EmoticonItem door: GetEmoticonItemAtlas needs an object with a sprite");
        return;
    }
    item->GetEmoticonItemAtlas(atlasName, sprite, jihuo);
}
}  // namespace

// The static method registered here is the wrapper above, not the member of the same name, because
// it takes game objects and has to find the item and sprite on them.
CORV_TYPE(EmoticonItem, engine::Behaviour, Field("uiIcon", &EmoticonItem::uiIcon), Field("sprintGrey", &EmoticonItem::sprintGrey),
          Field("times", &EmoticonItem::times), Field("timeMesh", &EmoticonItem::timeMesh),
          engine::StaticMethod("GetEmoticonItemAtlas", &ScriptGetEmoticonItemAtlas));

void EmoticonItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__EmoticonItem__Awake_Void__Delegate", this);
    engine::Ref<EmoticonItem> self(this);
    // A tap on the emoticon uses it or names how it is earned.
    UIEventListener::Get(gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
        // The item and its isJiHuo are read at tap time, so a later SetSprite changes what the tap
        // does without registering again, and a tap whose item is gone does nothing.
        EmoticonItem* item = self.get();
        if (!item) return;
        if (item->isJiHuo)
            item->OnClickActiveEmoticon();
        else
            item->OnClickNoActiveEmoticon();
    };
}

void EmoticonItem::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__EmoticonItem__OnDisable_Void__Delegate", this);
    // An empty name means no atlas was requested by name, so one handed in through SetSprite alone
    // stays on the icon and is not unloaded here.
    if (currentAtlasName.empty() || !uiIcon || !uiIcon->atlas()) return;
    DynamicUIManager::UnLoadDynamicUI(currentAtlasName, eUnLoadSource::ReleaseResource);
    uiIcon->SetAtlas(nullptr);
}

void EmoticonItem::SetConfig(const T_base_biaoqing* row) {
    CORV_HOTFIX_HOOK(void, "__EmoticonItem__SetConfig_Object_Void__Delegate", this, row);
    // Only the pointer is kept, so the row must stay alive as long as SetSprite may read its ICON
    // and SPEED.
    Config = row;
}

void EmoticonItem::SetSprite(const std::shared_ptr<UIAtlas>& atlas, bool available) {
    CORV_HOTFIX_HOOK(void, "__EmoticonItem__SetSprite_UIAtlas_Boolean_Void__Delegate", this, atlas.get(), available);
    // Stored ahead of the early return, so taps follow the new state even when there is no icon or
    // row to draw.
    isJiHuo = available;
    if (!uiIcon || !Config) return;
    // A null atlas keeps the one already on the icon; the sprite name is still changed within it.
    if (atlas) uiIcon->SetAtlas(atlas);
    uiIcon->SetSpriteName(Config->ICON);
    uiIcon->MakePixelPerfect();
    // From the art's own size (pixel-perfect rounds odd sides up), the longer side becomes 90
    // units, proportions kept, sizes truncated to whole units.
    float w = float(uiIcon->width()), h = float(uiIcon->height());
    // Padding counts as part of the art. A sprite 110 wide with 5 of padding on each side and 50
    // high measures 120 by 50, so k is 0.75 and the icon becomes 90 by 37, the 37.5 being cut.
    // Without sprite data the widget's own size is used.
    if (const UISpriteData* art = uiIcon->GetAtlasSprite()) {
        w = float(art->width + art->paddingLeft + art->paddingRight);
        h = float(art->height + art->paddingTop + art->paddingBottom);
    }
    if (w > 0 && h > 0) {
        const float k = kLongSide / std::max(w, h);
        uiIcon->SetDimensions(int(w * k), int(h * k));
    }
    speed = Config->SPEED;
    if (engine::Ref<UISpriteAnimation> anim = uiIcon->gameObject()->GetComponent<UISpriteAnimation>()) {
        // The picker's atlas holds every emoticon: the animation runs through this one's frames
        // only (its icon's name and what follows it).
        anim->SetNamePrefix(Config->ICON);
        // The list is rebuilt after the atlas and prefix are set, because it is made from both.
        anim->RebuildSpriteList();
        anim->SetFramesPerSecond(speed);
    }
    SetGrey(available);
}

void EmoticonItem::SetInfo(int id_, const std::string& name, int source, int waitTime) {
    CORV_HOTFIX_HOOK(void, "__EmoticonItem__SetInfo_Int32_String_Int32_Int32_Void__Delegate", this, id_, name, source,
                     waitTime);
    // These values are only stored here and used on a tap: the id is sent, the name and source go
    // to the explanation, and the wait time goes to the parent's cooldown.
    id = id_;
    names = name;
    sourceInfo = source;
    waitTimel = waitTime;
}

void EmoticonItem::SetGrey(bool available) {
    CORV_HOTFIX_HOOK(void, "__EmoticonItem__SetGrey_Boolean_Void__Delegate", this, available);
    // The cover is the inverse of the argument: passing true hides it.
    if (sprintGrey) sprintGrey->SetActive(!available);
}

void EmoticonItem::ShowCD(int value) {
    CORV_HOTFIX_HOOK(void, "__EmoticonItem__ShowCD_Int32_Void__Delegate", this, value);
    // Zero and negative counts both end the cooldown, clearing the text along with the cover; a
    // count of 1 or more only rewrites the text.
    if (value < 1) {
        if (timeMesh) timeMesh->SetActive(false);
        if (times) times->SetText("");
    } else if (times) {
        times->SetText(std::to_string(value));
    }
}

void EmoticonItem::OnClickActiveEmoticon() {
    CORV_HOTFIX_HOOK(void, "__EmoticonItem__OnClickActiveEmoticon_Void__Delegate", this);
    if (parentEmoticon && parentEmoticon->windowPanel && parentEmoticon->windowPanel->activeSelf())
        parentEmoticon->windowPanel->SetActive(false);
    // The parent is given this emoticon's wait time before the send. Without a parent the cooldown
    // step is skipped but the emoticon still goes out.
    if (parentEmoticon) parentEmoticon->UpdateBiaoQingCD(waitTimel);
    Pad_EmoticonData::CSendEmoticon(id, 0);
    // The hide follows on the real-time timer heap even if the picker closes meanwhile.
    const int emoticon = id;
    TimerManager::Main().doOnce(Pad_Emoticon::kHideAfterMs, [emoticon] { Pad_EmoticonData::CSendEmoticon(emoticon, 1); });
}

void EmoticonItem::OnClickNoActiveEmoticon() {
    CORV_HOTFIX_HOOK(void, "__EmoticonItem__OnClickNoActiveEmoticon_Void__Delegate", this);
    if (parentEmoticon) parentEmoticon->OpenEmoticonInfo(names, sourceInfo);
}

void EmoticonItem::GetEmoticonItemAtlas(const std::string& atlasName, engine::Ref<UISprite> item, bool jihuo) {
    CORV_HOTFIX_HOOK(void, "__EmoticonItem__GetEmoticonItemAtlas_String_UISprite_Boolean_Void__Delegate", this, atlasName, item,
                     jihuo);
    std::string lower = atlasName;
    // Taking each character as unsigned char matters: tolower has undefined behaviour for negative
    // values, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    currentAtlasName = lower;
    if (item && item->atlas()) {
        DynamicUIManager::UnLoadDynamicUI(lower, eUnLoadSource::ReleaseResource);
        item->SetAtlas(nullptr);
    }
    auto target = std::make_shared<UIAtlas>(lower);
    engine::Ref<EmoticonItem> self(this);
    DynamicUIManager::LoadAtlas(
        atlasName, target,
        [self, item, target, jihuo] {
            // The load may finish after the item or the sprite has gone, so both are checked
            // before either is touched.
            EmoticonItem* me = self.get();
            if (!me || !item) return;
            item->SetAtlas(target);
            engine::Ref<UISpriteAnimation> anim = item->gameObject()->GetComponent<UISpriteAnimation>();
            if (!anim) anim = item->gameObject()->AddComponent<UISpriteAnimation>();
            if (jihuo) {
                anim->SetEnabled(true);
                anim->SetFramesPerSecond(3);
                // The frame list is rebuilt once the new atlas is on the sprite, then playback is
                // rewound. The speed set last is the item's value at the moment the load
                // completes, not when it was requested.
                anim->RebuildSpriteList();
                anim->ResetToBeginning();
                anim->SetFramesPerSecond(me->speed);
                anim->Play();
            } else {
                // A locked emoticon stands still on one fixed frame, with the animation disabled
                // so that it cannot move on from it.
                item->SetSpriteName("00001");
                anim->SetEnabled(false);
            }
        },
        [atlasName] { engine::LogError("Download title name failed  !!!  === " + atlasName); });
    // The cover is set whatever the load's outcome. isJiHuo is left alone, so this call does not
    // change what a tap does.
    SetGrey(jihuo);
}
