/*
 * Registers two small page types with the engine and gives their methods bodies that hold nothing
 * but a hotfix hook, so a click, a start or a frame step has an effect only where the script layer
 * has filled the slot.
 */
#include "features/instance/guide/GS_battleend.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

using engine::Field;
using engine::Method;

// The strings, not the C++ identifiers, are the registered names.
CORV_TYPE(GS_battleend, PageBase, Field("time", &GS_battleend::time), Field("expValue", &GS_battleend::expValue),
          Field("goldValue", &GS_battleend::goldValue), Field("clanValue", &GS_battleend::clanValue),
          Field("ItemParent", &GS_battleend::ItemParent), Method("OnClickExit", &GS_battleend::OnClickExit),
          Method("OnClickNext", &GS_battleend::OnClickNext));
CORV_TYPE(GS_Single_CopyMap, PageBase);

void GS_battleend::OnClickExit() { CORV_HOTFIX_HOOK(void, "__GS_battleend__OnClickExit_Void__Delegate", this); }

void GS_battleend::OnClickNext() { CORV_HOTFIX_HOOK(void, "__GS_battleend__OnClickNext_Void__Delegate", this); }

void GS_Single_CopyMap::Start() { CORV_HOTFIX_HOOK(void, "__GS_Single_CopyMap__Start_Void__Delegate", this); }

void GS_Single_CopyMap::Update() { CORV_HOTFIX_HOOK(void, "__GS_Single_CopyMap__Update_Void__Delegate", this); }
