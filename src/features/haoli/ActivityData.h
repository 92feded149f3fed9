#pragma once
// Activity-calendar data of the current role. Partial: the activity feature completes it.
class ActivityData {};
