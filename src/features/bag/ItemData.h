#pragma once
// Item data of the current role (warehouse list). Partial: the bag feature completes it.
class ItemData {};
