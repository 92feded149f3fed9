#pragma once
// What the G-hua panel gives the layers below it: its character model to the item tip, which
// hides the model's equipment particles while it shows over the panel.
void InstallGhuaLinks();
