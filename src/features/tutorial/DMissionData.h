#pragma once
// Collection-task data of the current role. Partial: the collection-task feature completes it.
class DMissionData {};
