// A message from the page to the native command bridge: checking it never crashes, and a
// checked command runs against stand-ins for the display, the window and the system (its
// files go to a scratch folder, no process is started) and answers with a value or a text.
#include "fuzz/FuzzSupport.h"
#include "tockwell/native/CommandSet.h"

namespace {

class StandInPower final : public tockwell::DisplayPower {
public:
    std::expected<void, std::string> wakeDisplay() override { return {}; }
    tockwell::KeepAwakeStatus setKeepAwake(bool wanted) override { return {wanted, "", ""}; }
};

class StandInSound final : public tockwell::SoundOutput {
public:
    std::expected<std::string, std::string> findOutput() override { return "sink"; }
};

class StandInShell final : public tockwell::ShellServices {
public:
    std::expected<void, std::string> setMenuLanguage(const std::string&) override { return {}; }
    void closeWindow() override {}
    void hideWindow() override {}
    void startDragging() override {}
    std::optional<tockwell::MonitorArea> currentMonitor() override {
        return tockwell::MonitorArea{{0, 32, 1440, 875}, 2};
    }
    core::Size innerSize() override { return {700, 650}; }
    std::expected<void, std::string> setSize(core::Size) override { return {}; }
    void alarmRinging(const tockwell::RingingAlarm&) override {}
    void alarmEnded() override {}
    void setAlarmsEnabled(bool) override {}
    void showNotice(const std::string&, const std::string&, const std::string&) override {}
};

const tockwell::WakeCommands& wakeCommands() {
    static const std::filesystem::path root = fuzzing::scratchFolder() / "bridge";
    static const tockwell::WakeCommands commands(
        core::Paths(
            [](const std::string& name) -> std::optional<std::string> {
                if (name == "HOME") {
                    return root.string();
                }
                return std::nullopt;
            },
            root),
        [](const std::vector<std::string>&) {
            return std::expected<core::ProcessResult, core::Error>(core::ProcessResult{0, "", ""});
        },
        root / "helpers");
    return commands;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto call = tockwell::parseCommandMessage(fuzzing::text(data, size));
    if (!call) {
        return 0;
    }
    StandInPower power;
    StandInShell shell;
    StandInSound sound;
    const auto prepared = tockwell::prepareCommand(*call, {power, wakeCommands(), shell, sound});
    if (!prepared) {
        return 0;
    }
    const tockwell::CommandResult result = prepared->run();
    if (result) {
        // The bridge hands every answer to the page as JSON text.
        (void)core::formatJson(*result, core::JsonLayout::Compact, core::InvalidText::Replace);
    }
    return 0;
}
