/*
 * Turns a JSON document into a timeline with checked, time-ordered events, or returns null with
 * the reason in `error`; a single bad event rejects the whole document.
 */
#include "engine/media/TimelineAsset.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

TimelineAsset::TimelineAsset(std::string name, double d, Bytes bytes)
    : Asset(std::move(name), AssetKind::Text, std::move(bytes)), duration(d) {}

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(std::string name, const nlohmann::json& doc, std::string& error) {
    auto fail = [&](const std::string& what) -> std::shared_ptr<TimelineAsset> {
        error = "timeline \"" + name + "\": " + what;
        return nullptr;
    };
    if (!doc.is_object()) return fail("the document must be an object");
    auto d = doc.find("duration");
    if (d == doc.end() || !d->is_number() || !std::isfinite(d->get<double>()) || d->get<double>() < 0)
        return fail("\"duration\" must be a number of seconds");
    // The name is copied, not moved, because `fail` still reads it for later errors.
    auto t = std::make_shared<TimelineAsset>(name, d->get<double>());
    if (auto ev = doc.find("events"); ev != doc.end()) {
        if (!ev->is_array()) return fail("\"events\" must be a list");
        if (ev->size() > kMaxEvents) return fail("too many events");
        for (auto& e : *ev) {
            if (!e.is_object()) return fail("an event must be an object");
            auto et = e.find("time");
            auto en = e.find("name");
            // The type test comes first because get<double>() throws on a value that is not a
            // number. Both ends count as inside: with a duration of 12.5, an event at 12.5 passes
            // and one at 12.6 is refused.
            if (et == e.end() || !et->is_number() || !std::isfinite(et->get<double>()) || et->get<double>() < 0 ||
                et->get<double>() > t->duration)
                return fail("event \"time\" must lie within the duration");
            if (en == e.end() || !en->is_string()) return fail("event \"name\" must be a text");
            Event out{et->get<double>(), en->get<std::string>(), {}};
            if (auto a = e.find("argument"); a != e.end()) {
                if (!a->is_string()) return fail("event \"argument\" must be a text");
                out.argument = a->get<std::string>();
            }
            t->events.push_back(std::move(out));
        }
    }
    // PlayableDirector fires events in list order, so they must be sorted by time. The stable sort
    // keeps events with equal times in document order.
    std::stable_sort(t->events.begin(), t->events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    return t;
}

}  // namespace engine
