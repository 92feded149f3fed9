#pragma once
// Objects kept out of the hierarchy and never saved: helpers the program makes for itself (a
// singleton's carrier) that no screen dump shows. Main thread only.
namespace engine {

class GameObject;

void SetHideAndDontSave(const GameObject& go);
bool IsHideAndDontSave(const GameObject& go);

}  // namespace engine
