/*
 * Converts a schedule record to JSON text and back, without touching a file. Writing fills an
 * insertion-ordered object, so the assignments fix the member order. Reading checks first for an
 * object, then for "enabled", then the three optional texts, and hands back the first failure as a
 * value. A null and an absent member both read as an empty optional, so a parsed record written
 * again spells out null where the input had nothing.
 */
#include "tockwell/wake/WakeSchedule.h"

#include "platform/core/Json.h"

namespace tockwell {
namespace {

nlohmann::ordered_json optionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

std::expected<std::optional<std::string>, core::Error> readOptionalText(const core::Json& object,
                                                                        const char* member) {
    const auto found = object.find(member);
    if (found == object.end() || found->is_null()) {
        return std::nullopt;
    }
    if (!found->is_string()) {
        return core::failure(std::string("\"") + member + "\" is neither text nor null");
    }
    return found->get<std::string>();
}

} // namespace

std::expected<std::string, core::Error> serializeWakeSchedule(const WakeSchedule& schedule) {
    nlohmann::ordered_json object;
    object["nextWake"] = optionalText(schedule.nextWake);
    object["enabled"] = schedule.enabled;
    object["alarmTime"] = optionalText(schedule.alarmTime);
    object["label"] = optionalText(schedule.label);
    // dump throws on a string that is not valid UTF-8, such as a label "\xFF"; the catch turns
    // that into an error value for the callers.
    try {
        return object.dump(2);
    } catch (const nlohmann::json::exception& error) {
        return core::failure(error.what());
    }
}

std::expected<WakeSchedule, core::Error> parseWakeSchedule(std::string_view text) {
    const auto parsed = core::parseJson(text);
    if (!parsed) {
        return std::unexpected(parsed.error());
    }
    if (!parsed->is_object()) {
        return core::failure("the schedule is not a JSON object");
    }
    const auto enabled = parsed->find("enabled");
    if (enabled == parsed->end() || !enabled->is_boolean()) {
        return core::failure("the schedule has no boolean \"enabled\"");
    }
    WakeSchedule schedule;
    schedule.enabled = enabled->get<bool>();
    // Each member name is paired with a pointer into the local record, so one loop fills all three
    // fields and stops at the first that is neither text nor null.
    for (auto [member, field] :
         {std::pair{"nextWake", &schedule.nextWake}, std::pair{"alarmTime", &schedule.alarmTime},
          std::pair{"label", &schedule.label}}) {
        auto value = readOptionalText(*parsed, member);
        if (!value) {
            return std::unexpected(value.error());
        }
        *field = std::move(*value);
    }
    return schedule;
}

} // namespace tockwell
