#pragma once
// The hooks the fashion home provides: the item tip's wardrobe questions.
void InstallFashionLinks();
