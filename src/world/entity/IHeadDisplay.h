/*
 * Lets head-display code read an object through pure virtual getters, so that it needs no concrete
 * class. Of the two setters only the GUID one has a body here, and past its hook it stores
 * nothing: an implementer that must take a new GUID overrides it.
 */
#pragma once
// What the head displays (names, titles, speech bubbles over world objects) read of an object.
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"

// With the underlying type stated, these enums can be returned by value without including their
// definitions.
enum class eObjectType : int32_t;
enum class eMonsterType : int32_t;
enum class AllianceType : int32_t;

class IHeadDisplay {
public:
    virtual ~IHeadDisplay() = default;
    virtual uint32_t GUID_HeadDisplay() const = 0;
    virtual void SetGUID_HeadDisplay(uint32_t arg0) {
        CORV_HOTFIX_HOOK(void, "__IHeadDisplay__SetGUID_HeadDisplay_UInt32_Void__Delegate", this, arg0);
    }
    virtual int mHeadInfoIndex_HeadDisplay() const = 0;
    virtual int mHeadSpeakIndex_HeadDisplay() const = 0;
    virtual void SetmHeadSpeakIndex_HeadDisplay(int value) = 0;
    virtual eObjectType ObType_HeadDisplay() const = 0;
    virtual std::string Name_HeadDisplay() const = 0;
    virtual eMonsterType MonsterType_HeadDisplay() const = 0;
    virtual AllianceType AllianceType_HeadDisplay() const = 0;
    virtual std::string FighterID_HeadDisplay() const = 0;
    virtual bool IsCompInitialed_get_HeadDisplay() const = 0;
    virtual engine::Vector3 Position_HeadDisplay() const = 0;
};
