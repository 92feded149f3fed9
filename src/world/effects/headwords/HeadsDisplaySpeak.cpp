// Short-lived marks over world objects: speech bubbles, combo marks, emoticons and the pet's
// speech label. Each timed mark ends by a one-shot frame timer kept per owner; a new show of
// the same mark deletes the pending end first, so it restarts its full duration.
#include <memory>

#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_biaoqing.h"
#include "config/tables/T_base_loading_tips.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "resources/DynamicUIManager.h"
#include "uikit/UIAtlas.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/IHeadDisplay.h"
#include "world/entity/PlayerManager.h"

using Tavik::Util::FrameTimerHeap;

namespace {

bool IsPlayer(eObjectType t) { return t == eObjectType::MajorCharacter || t == eObjectType::RemoteCharacter; }

// Shows or hides through MoveOutOrBack and leaves SetActive alone; a plate without the widget is
// skipped.
void Park(const engine::Ref<UISprite>& s, bool show) {
    if (s) UtilityTools::MoveOutOrBack(engine::Ref<engine::GameObject>(s->gameObject()), show);
}
void Park(const engine::Ref<UILabel>& s, bool show) {
    if (s) UtilityTools::MoveOutOrBack(engine::Ref<engine::GameObject>(s->gameObject()), show);
}

// The bubble of a plate: the background and text for other speakers, the player bubble for players.
void Bubble(HeadTexInfo& plate, bool player, bool flag, const std::string& speakdes) {
    // Both the background and the text label must exist, otherwise nothing is changed. The text is
    // set before the bubble is switched on, so the old words don't appear with it.
    if (!player) {
        if (plate.SpriteSpeakObj && plate.mLableSpeak) {
            plate.mLableSpeak->SetText(speakdes);
            plate.SpriteSpeakObj->SetActive(flag);
        }
    } else if (plate.mSkillSpeak && plate.mSkillLableSpeak) {
        plate.mSkillLableSpeak->SetText(speakdes);
        plate.mSkillSpeak->SetActive(flag);
    }
}

}  // namespace

// Keeps one end timer per owner in the map of each kind of mark. A mark of 1000 ms shown again
// after 600 ms loses its first end and is hidden at 1600.
void HeadsDisplay::TimedShow(std::map<uint32_t, uint32_t>& timers, uint32_t guid, uint32_t ms,
                             std::function<void()> hide) {
    // An entry stays in the map after its timer has run, so the id deleted here may belong to a
    // timer that is already over.
    if (auto it = timers.find(guid); it != timers.end()) FrameTimerHeap::DelTimer(it->second);
    // A panel destroyed meanwhile ends nothing.
    timers[guid] = FrameTimerHeap::AddTimer(ms, 0, [this, hide = std::move(hide)] {
        // Compares the pointer before anything is reached through it; the hide step uses the panel
        // and must not run on a destroyed one.
        if (s_instance == this) hide();
    });
}

// The pending hide steps hold the owner as a raw pointer, so this has to run before the owner is
// destroyed.
void HeadsDisplay::ForgetOwner(uint32_t guid) {
    // A new kind of timed mark has to have its map added to this list, or its timer would outlive
    // the owner.
    for (auto* timers : {&showSpeakTimer, &showPlayerSpeakTimer_, &showYapTimer, &showComboFailTimer, &showComboFinishTimer})
        if (auto it = timers->find(guid); it != timers->end()) {
            FrameTimerHeap::DelTimer(it->second);
            timers->erase(it);
        }
}

// Speech on a separate plate of the generalSpeak group, which must have been added beforehand;
// index -1 means the owner has none. Hiding also gives the plate back, so the next speech needs a
// new one.
void HeadsDisplay::ShowSpeak_general(IHeadDisplay* bc, bool flag, const std::string& speakdes, uint32_t overtime) {
    if (!bc || bc->mHeadSpeakIndex_HeadDisplay() == -1) return;
    HeadTexInfo* plate = GetGeneralHeadinfo(GeneralHeadInfoGroup::generalSpeak, bc->mHeadSpeakIndex_HeadDisplay());
    if (!plate) return;
    plate->ShowNameInfo(flag);
    Bubble(*plate, IsPlayer(bc->ObType_HeadDisplay()), flag, speakdes);
    if (!flag) {
        // The index is replaced by what the removal returns, so the owner does not keep pointing
        // at the released plate.
        bc->SetmHeadSpeakIndex_HeadDisplay(
            RemoveHeadInfo_general(bc->mHeadSpeakIndex_HeadDisplay(), GeneralHeadInfoGroup::generalSpeak));
        return;
    }
    const uint32_t guid = bc->GUID_HeadDisplay();
    // overtime is in seconds, so 3 becomes 3000 ms. The step run at the end takes the hide branch,
    // which returns before this line; the 3 it passes is never used and no further timer starts.
    TimedShow(showSpeakTimer, guid, overtime * 1000, [this, bc] {
        ShowSpeak_general(bc, false, std::string(), 3);
    });
}

// Speech on the owner's own head plate, which stays in place when the bubble ends. Its timers are
// kept apart from those of ShowSpeak_general, so neither kind of speech cuts the other short.
void HeadsDisplay::ShowSpeak(IHeadDisplay* bc, bool flag, const std::string& speakdes, uint32_t overtime) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    Bubble(*plate, IsPlayer(bc->ObType_HeadDisplay()), flag, speakdes);
    if (!flag) return;
    const uint32_t guid = bc->GUID_HeadDisplay();
    TimedShow(showPlayerSpeakTimer_, guid, overtime * 1000, [this, bc] {
        ShowSpeak(bc, false, std::string(), 3);
    });
}

// The mark lasts one second; the timed call with false parks it and returns without starting
// another timer.
void HeadsDisplay::ShowYap(IHeadDisplay* bc, bool flag) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    Park(plate->yap, flag);
    if (!flag) return;
    const uint32_t guid = bc->GUID_HeadDisplay();
    TimedShow(showYapTimer, guid, 1000, [this, bc] {
        ShowYap(bc, false);
    });
}

void HeadsDisplay::ShowComboFail(IHeadDisplay* bc, bool flag) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    Park(plate->ComboFail, flag);
    if (plate->ComboFailLable) plate->ComboFailLable->SetText(common::GameTexts::Language("uilable", "combofail"));
    if (!flag) return;
    const uint32_t guid = bc->GUID_HeadDisplay();
    TimedShow(showComboFailTimer, guid, 1500, [this, bc] {
        ShowComboFail(bc, false);
    });
}

// txt is a key in the CombWord texts, not the words themselves. The mark stays for two seconds.
void HeadsDisplay::ShowComboFinish(IHeadDisplay* bc, const std::string& txt, bool flag) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    if (plate->comboFinish) {
        plate->comboFinish->SetText(common::GameTexts::Language("CombWord", txt));
        Park(plate->comboFinish, flag);
    }
    if (!flag) return;
    const uint32_t guid = bc->GUID_HeadDisplay();
    TimedShow(showComboFinishTimer, guid, 2000, [this, bc] {
        ShowComboFinish(bc, std::string(), false);
    });
}

// Adding and removing share one path: removal passes an empty sprite name on. A row without an
// icon changes nothing, even on removal.
void HeadsDisplay::UpdateEmoticon(const IHeadDisplay* bc, bool add, const T_base_biaoqing& data) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate || data.ICON.empty()) return;
    ownedEmoticon = add ? data.ICON : std::string();
    // A copy is needed because RefeshEmoticon clears ownedEmoticon in its removal branch while it
    // still holds a pointer to the name.
    const std::string sprite = ownedEmoticon;
    RefeshEmoticon(plate, &sprite, data.SPEED);
}

void HeadsDisplay::RefeshEmoticon(HeadTexInfo* headinfo, const std::string* spriteName, int32_t speed) {
    if (!headinfo || !spriteName) {
        engine::LogError("error refesh titles");
        return;
    }
    if (UISprite* e = headinfo->emoticon.get()) {
        if (!spriteName->empty()) {
            // The atlas is loaded only while the sprite has none. The speed is applied within that
            // load, so a later emoticon on the same sprite keeps the earlier speed.
            if (!e->atlas()) GetTitleAtlas("emotion_atlas", headinfo->emoticon, speed, true);
            e->SetSpriteName(*spriteName);
            Park(headinfo->emoticon, true);
            e->MakePixelPerfect();
        } else {
            e->SetSpriteName(std::string());
            ownedEmoticon.clear();
            Park(headinfo->emoticon, false);
        }
    }
    headinfo->UpdateAnchors();
}

void HeadsDisplay::GetTitleAtlas(const std::string& titleAtlasName, engine::Ref<UISprite> item, int32_t speed,
                                 bool needperferct) {
    // Both this function and the success callback hold the atlas, so it stays alive until the
    // sprite has taken it over.
    auto atlas = std::make_shared<UIAtlas>(titleAtlasName);
    DynamicUIManager::LoadAtlas(
        titleAtlasName, atlas,
        [item, atlas, needperferct] {
            // The sprite may have been destroyed before the atlas is ready, in which case the
            // atlas is dropped.
            if (!item) return;
            item->SetAtlas(atlas);
            if (needperferct) item->MakePixelPerfect();
        },
        [titleAtlasName] { engine::LogError("Download title name failed  !!!  === " + titleAtlasName); });
    if (!item) return;
    if (engine::Ref<UISpriteAnimation> anim = item->gameObject()->GetComponent<UISpriteAnimation>()) {
        anim->RebuildSpriteList();
        anim->ResetToBeginning();
        anim->SetFramesPerSecond(speed);
        anim->Play();
    }
}

// Only the hide branch works without an owner. Showing needs one whose components are initialised,
// because its position is read.
void HeadsDisplay::ElfSpeak(const IHeadDisplay* elf, bool CanSpeak) {
    if (!CanSpeak) {
        if (_petObj) _petObj->SetActive(false);
        return;
    }
    if (!elf || !elf->IsCompInitialed_get_HeadDisplay()) return;
    UpdateEffPos(elf->Position_HeadDisplay(), true);
}

// Creates the pet's label on first use, places it beside the given world position and fills it
// with a random loading tip.
void HeadsDisplay::UpdateEffPos(engine::Vector3 pos, bool) {
    if (!_petObj && cloneEffName && mRootObj) {
        _petObj = engine::Instantiate(cloneEffName, engine::Ref<engine::Transform>(mRootObj->transform()));
        if (_petObj) {
            _petObj->transform()->SetLocalPosition({0, 0, 0});
            _petObj->transform()->SetLocalScale({1, 1, 1});
            _petObj->SetName("eff");
            if (engine::Ref<engine::Transform> n = _petObj->transform()->FindDeep("name"))
                EffSpeak = n->gameObject()->GetComponent<UILabel>();
            _petObj->AddComponent<UIPanel>()->SetDepth(10);
            _petObj->SetLayerRecursively(23);
            // Starts hidden and is switched on at the very end, so a new label does not appear
            // when there is no tip to show.
            _petObj->SetActive(false);
        }
    }
    if (!_petObj) return;
    if (engine::Ref<UICamera> ui = UICamera::currentCamera()) {
        engine::Ref<engine::Camera> cam = engine::Ref<engine::Camera>{};
        if (!cam)
            if (PlayerManager* pm = PlayerManager::Instance()) cam = pm->cameraCurrent();
        if (cam) {
            // The point goes from the world through the screen into the UI camera's space. The
            // small offset moves it right and up, and z is taken from the root so that the label
            // stays at the panels' depth.
            const engine::Vector3 w = ui->ScreenToWorldPoint(cam->WorldToScreenPoint(pos));
            _petObj->transform()->SetPosition({w.x + 0.2f, w.y + 0.1f, mRootObj->transform()->position().z});
        }
    }
    const auto* tips = LoadConfigManager::LoadingTipsContainer;
    if (!tips || tips->list.empty()) return;
    const int n = int(tips->dict.size());
    // The last row is never drawn (the draw's upper end is exclusive of it).
    const int index = n <= 1 ? 0 : engine::Random::Range(0, n - 1);
    // The count comes from the dict but the index goes into the list, so the bound is checked
    // against the list itself.
    if (size_t(index) >= tips->list.size()) return;
    const std::string& tip = tips->list[size_t(index)].CONTENT;
    if (tip.empty()) return;
    if (EffSpeak) {
        EffSpeak->SetText(tip);
        if (!EffSpeak->gameObject()->activeInHierarchy()) EffSpeak->gameObject()->SetActive(true);
    }
    _petObj->SetActive(true);
}
