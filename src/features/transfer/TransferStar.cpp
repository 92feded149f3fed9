/*
 * Draws one star of the chart and answers its click. SetData stores the star, looks its number up
 * in the server's lit lists, places the object and hands the result to Draw, which picks sprites,
 * depth and glow by career and kind. SetAnimationEffect goes to the same Draw with a forced lit
 * flag, so the look on screen can differ from the server's state until the next SetData. A click
 * reads the lit list again instead of trusting the drawn look.
 */
#include "features/transfer/TransferStar.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_transfer_star.h"
#include "config/tables/extras/TranferStarData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/Pad_TransferData.h"
#include "features/transfer/TransferStarLooks.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UISprite.h"

CORV_TYPE(TransferStar, engine::Behaviour, engine::Field("StarSprite", &TransferStar::StarSprite),
          engine::Field("bigStarNum", &TransferStar::bigStarNum), engine::Field("StarEffect", &TransferStar::StarEffect),
          engine::Method("OnClickThisStar", &TransferStar::OnClickThisStar));

namespace {
// The transfer panel's message that opens the requirement panel: (show, star).
constexpr uint16_t kOpenTransferRequirePanel = 40287;

// A null list counts as one that holds nothing, so missing server data draws a star unlit.
bool Holds(const std::vector<int32_t>* list, int32_t v) {
    return list && std::find(list->begin(), list->end(), v) != list->end();
}
}  // namespace

void TransferStar::Awake() {
    CORV_HOTFIX_HOOK(void, "__TransferStar__Awake_Void__Delegate", this);
    CacheExtralTransforms.clear();
    // try_emplace keeps the first entry when two share a name.
    for (const CacheExtralTransform& e : ExtralTransforms) CacheExtralTransforms.try_emplace(e.Name, e);
}

int32_t TransferStar::StarLevel() const {
    CORV_HOTFIX_HOOK(int32_t, "__TransferStar__StarLevel_Int32__Delegate", this);
    return nowStarData && nowStarData->base_transfer_star ? nowStarData->base_transfer_star->STAR_LEVEL : 0;
}

TransferStar::StarType TransferStar::Type() const {
    CORV_HOTFIX_HOOK(TransferStar::StarType, "__TransferStar__Type_Object__Delegate", this);
    return nowStarData && nowStarData->base_transfer_star ? StarType(nowStarData->base_transfer_star->SUB_TYPE)
                                                          : StarType::Circular;
}

void TransferStar::SetData(std::shared_ptr<TranferStarData> data) {
    CORV_HOTFIX_HOOK(void, "__TransferStar__SetData_TranferStarData_Void__Delegate", this, data);
    nowStarData = std::move(data);
    const T_base_transfer_star* row = nowStarData ? nowStarData->base_transfer_star : nullptr;
    // The new data is already stored here, but without a row the old look, place and
    // ServerStarData stay as they were.
    if (!row) return;
    ServerStarData.clear();
    const Pad_TransferData* td = Pad_TransferData::Get();
    bool lit = false;
    // The two kinds are matched by different numbers: a big star by its step in the level's list,
    // a small star by its STAR_LEVEL in its step's list. With small stars {1, 2} lit, the star
    // with STAR_LEVEL 3 is drawn unlit.
    if (nowStarData->bBigStar) {
        const std::vector<int32_t>* steps = td ? td->GetServerBigStarData(row->ZZ_LEVEL) : nullptr;
        if (steps) ServerStarData = *steps;
        lit = Holds(steps, row->STAR_ORDER_LEVEL);
    } else {
        const std::vector<int32_t>* stars = td ? td->GetServerStarData(row->ZZ_LEVEL, row->STAR_ORDER_LEVEL) : nullptr;
        if (stars) ServerStarData = *stars;
        lit = Holds(stars, row->STAR_LEVEL);
    }
    const engine::Vector2 pos = nowStarData->bBigStar ? nowStarData->BigStarPosData : nowStarData->SmallStarPosData;
    transform()->SetLocalPosition(engine::Vector3(pos.x, pos.y, 0.0f));
    // A big star keeps its number here even while unlit; Draw ignores the second flag for small
    // stars.
    Draw(lit, true);
}

void TransferStar::SetAnimationEffect(bool show) {
    CORV_HOTFIX_HOOK(void, "__TransferStar__SetAnimationEffect_Boolean_Void__Delegate", this, show);
    if (!nowStarData || !nowStarData->base_transfer_star) return;
    // A big star's number shows only while the star is drawn lit here.
    Draw(show, show);
}

void TransferStar::Draw(bool lit, bool showNumber) {
    CORV_HOTFIX_HOOK(void, "__TransferStar__Draw_Boolean_Boolean_Void__Delegate", this, lit, showNumber);
    // Dereferences the data and its row without a check, so each caller has to return early when
    // either is missing.
    const T_base_transfer_star& row = *nowStarData->base_transfer_star;
    // Hidden first because an object can be given another star later; a small star has no number
    // and relies on this line.
    if (bigStarNum) bigStarNum->gameObject()->SetActive(false);
    if (nowStarData->bBigStar) {
        if (StarSprite) {
            StarSprite->SetSpriteName(TransferStarLooks::BigStar(row.CAREER, lit));
            StarSprite->SetDepth(kBigStarDepth);
        }
        if (bigStarNum) {
            bigStarNum->gameObject()->SetActive(showNumber);
            bigStarNum->SetSpriteName(TransferStarLooks::BigStarNumber(row.CAREER, lit, row.STAR_ORDER_LEVEL));
            bigStarNum->MakePixelPerfect();
        }
        if (StarEffect) StarEffect->gameObject()->SetActive(false);
    } else {
        if (StarEffect) {
            StarEffect->gameObject()->SetActive(lit);
            StarEffect->SetColor(TransferStarLooks::Glow(row.CAREER));
        }
        if (StarSprite) {
            StarSprite->SetSpriteName(TransferStarLooks::SmallStar(row.CAREER, lit));
            StarSprite->SetDepth(kSmallStarDepth);
        }
    }
    // Comes after the sprite name is set, because the size is taken from the sprite then in use.
    if (StarSprite) StarSprite->MakePixelPerfect();
}

void TransferStar::OnClickThisStar() {
    CORV_HOTFIX_HOOK(void, "__TransferStar__OnClickThisStar_Void__Delegate", this);
    const T_base_transfer_star* row = nowStarData ? nowStarData->base_transfer_star : nullptr;
    if (!row || nowStarData->bBigStar) return;
    const Pad_TransferData* td = Pad_TransferData::Get();
    // Read afresh, since the answer that lit this star may have come after the last draw and a
    // reveal may have changed the look.
    const std::vector<int32_t>* lit = td ? td->GetServerStarData(row->ZZ_LEVEL, row->STAR_ORDER_LEVEL) : nullptr;
    if (!Holds(lit, row->STAR_LEVEL)) {
        PostUi(kOpenTransferRequirePanel, true, nowStarData);
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("transfer", "starIsOpen"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
}
