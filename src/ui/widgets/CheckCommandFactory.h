#pragma once
// Turns a pushed feature kind into its red-dot command. Which class answers for which kind is
// a table (kCommands); each command class registers its maker under its class name where it
// is defined (CORV_RED_COMMAND), so feature homes add their commands without this layer
// knowing them. A kind without a row gives Extra_CheckCommond.
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "ui/AppType.h"

class CheckRedCommand;

class CheckCommandFactory {
public:
    struct Row {
        AppType kind;
        std::string_view commandClass;
    };
    static const std::array<Row, 42> kCommands;

    using Maker = std::function<std::unique_ptr<CheckRedCommand>()>;
    static void Register(std::string_view commandClass, Maker maker);
    static bool IsRegistered(std::string_view commandClass);

    // Never null: a row whose class has not registered is logged and gives Extra_CheckCommond.
    static std::unique_ptr<CheckRedCommand> CreateCommand(AppType commandType);

    template <class T>
    struct Registration {
        explicit Registration(std::string_view commandClass) {
            Register(commandClass, [] { return std::unique_ptr<CheckRedCommand>(std::make_unique<T>()); });
        }
    };
};

#define CORV_RED_COMMAND_CONCAT2(a, b) a##b
#define CORV_RED_COMMAND_CONCAT(a, b) CORV_RED_COMMAND_CONCAT2(a, b)
#define CORV_RED_COMMAND(Class)                                                                 \
    namespace {                                                                                 \
    const CheckCommandFactory::Registration<Class> CORV_RED_COMMAND_CONCAT(kRedCommand_, Class)( \
        #Class);                                                                                \
    }
