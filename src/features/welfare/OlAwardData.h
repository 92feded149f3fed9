#pragma once
// Online-award data of the current role. Partial: the welfare feature completes it.
class OlAwardData {};
