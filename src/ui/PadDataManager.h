#pragma once
// The registry of the feature data objects: one object per feature, made on first use and
// made anew when play leaves the map step, so no state of one role or account reaches the
// next. Each feature registers the factory of its data class under its field name in its own
// .cpp (PadDataManager::Registration); a field whose feature has not registered yet holds a
// plain PadData_base with the field's panel name and menu key.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ui/PadData_base.h"

class PadDataManager {
public:
    using Factory = std::function<std::shared_ptr<PadData_base>(std::string padName, std::string padMemu)>;

    struct FieldSpec {
        std::string_view field;
        std::string_view dataClass;
        std::string_view padName;
        std::string_view padMemu;
        bool keptByDispos;  // the two objects Dispos leaves alone
    };

    // The object of a field ("PadPetData"), made on first use; null (logged) for an unknown field.
    static PadData_base* Get(std::string_view field);
    template <class T>
    static T* Get(std::string_view field) {
        return dynamic_cast<T*>(Get(field));
    }

    // Play left the map step: renews every field but _BaBieTaData and _lotteryNormalData.
    static void Dispos();
    // Logout and role change: renews every field, so nothing of the previous account stays.
    static void DisposAll();
    // Renews, as Dispos does, only the objects reached through Get since they were made: the
    // message fuzzer gives each input fresh objects without making every one anew each time.
    static void DisposReached();

    static void RegisterFactory(std::string_view field, Factory factory);
    template <class T>
    struct Registration {
        explicit Registration(std::string_view field) {
            RegisterFactory(field, [](std::string padName, std::string padMemu) {
                return std::make_shared<T>(std::move(padName), std::move(padMemu));
            });
        }
    };

    static const FieldSpec* Find(std::string_view field);
    static size_t FieldCount();
    // Every field, in creation order.
    static std::span<const FieldSpec> Fields();
};
