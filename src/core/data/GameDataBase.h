#pragma once
// Base of the registry's data objects that hold tables to release when a role's play ends.
class GameDataBase {
public:
    virtual ~GameDataBase() = default;
    virtual void Dispose() = 0;
};
