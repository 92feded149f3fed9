/*
 * Fills a word tile from its data and answers its tap. SetInfo has to run before a tap is useful,
 * since it keeps the copy of the word that OnClickThis later hands to the parent panel. The tile
 * holds no selected state of its own: the panel's single frame moves between tiles.
 */
#include "features/lottery/panels/TempCollectWord.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/Pad_CollectWord.h"
#include "hotfix/Hook.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(TempCollectWord, engine::Behaviour, Field("Bg", &TempCollectWord::Bg), Field("Name", &TempCollectWord::Name),
          Field("Red", &TempCollectWord::Red), Field("Parent", &TempCollectWord::Parent));

void TempCollectWord::Awake() {
    CORV_HOTFIX_HOOK(void, "__TempCollectWord__Awake_Void__Delegate", this);
    lotteryclicks::OnTap(gameObject(), this, &TempCollectWord::OnClickThis);
}

void TempCollectWord::SetInfo(const Pad_CollectWordData::Word& data) {
    CORV_HOTFIX_HOOK(void, "__TempCollectWord__SetInfo_Word_Void__Delegate", this, &data);
    Config = data;
    if (Bg) Bg->SetSpriteName(data.Config.ICON);
    lotterywidgets::SetText(Name, common::GameTexts::Language("collectword", std::to_string(data.ID)));
    const Pad_CollectWordData* words = Pad_CollectWordData::Get();
    // Without the word data the mark is off.
    lotterywidgets::SetActive(Red, words && words->WordHaveRed(data.ID));
}

void TempCollectWord::OnClickThis() {
    CORV_HOTFIX_HOOK(void, "__TempCollectWord__OnClickThis_Object_Void__Delegate", this);
    if (!Parent) return;
    Parent->UpdateCollectWord(Config);
    // The frame is one object held by the panel, so hanging it under this tile takes it off the
    // tile tapped before. Passing false keeps its local values, and the zero position then puts it
    // on this tile's origin.
    if (const engine::Ref<engine::GameObject>& frame = Parent->WordSelectBg) {
        frame->transform()->SetParent(transform(), false);
        frame->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        frame->SetActive(true);
    }
}
