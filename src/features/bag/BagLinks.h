#pragma once
// The hooks the bag provides: its requests, its stacks, counts, sales and item use for the
// settings, and the tips' check of a held item.
void InstallBagLinks();
