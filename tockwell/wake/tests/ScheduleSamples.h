// Schedule file texts shared by the tests of the writer, the status reader and the helper.
#pragma once

namespace tockwell::testing {

// The file for an alarm "Wake up" on 24 December 2026 at 07:30, exactly as written.
inline constexpr const char* christmasSchedule = "{\n"
                                                 "  \"nextWake\": \"2026-12-24T07:30:00\",\n"
                                                 "  \"enabled\": true,\n"
                                                 "  \"alarmTime\": \"07:30\",\n"
                                                 "  \"label\": \"Wake up\"\n"
                                                 "}";

// The file with no alarm, exactly as written.
inline constexpr const char* disabledSchedule = "{\n"
                                                "  \"nextWake\": null,\n"
                                                "  \"enabled\": false,\n"
                                                "  \"alarmTime\": null,\n"
                                                "  \"label\": null\n"
                                                "}";

} // namespace tockwell::testing
