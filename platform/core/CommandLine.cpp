#include "platform/core/CommandLine.h"

#include <glib.h>
#include <iostream>
#include <memory>
#include <string_view>

namespace core {
namespace {

constexpr int usageStatus = 2;

struct ContextDeleter {
    void operator()(GOptionContext* context) const { g_option_context_free(context); }
};
using ContextHandle = std::unique_ptr<GOptionContext, ContextDeleter>;

std::string takeText(gchar* text) {
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

CommandLineAnswer usageError(const ProgramDescription& program, const std::string& message) {
    return {usageStatus, "",
            program.name + ": " + message + "\nTry “" + program.name +
                " --help” for more information.\n"};
}

// Where GLib writes what it read of one option: a switch's flag or an option's value. Only
// whether they were given matters here; the program reads the values itself.
struct OptionSlot {
    OptionSlot() = default;
    ~OptionSlot() { g_free(value); }
    OptionSlot(const OptionSlot&) = delete;
    OptionSlot& operator=(const OptionSlot&) = delete;

    gboolean given = FALSE;
    gchar* value = nullptr;
};

GOptionEntry optionEntry(const CommandLineOption& option, char shortName, OptionSlot& slot) {
    const bool takesValue = !option.valueName.empty();
    return {option.longName.c_str(),
            shortName,
            G_OPTION_FLAG_NONE,
            takesValue ? G_OPTION_ARG_STRING : G_OPTION_ARG_NONE,
            takesValue ? static_cast<gpointer>(&slot.value) : static_cast<gpointer>(&slot.given),
            option.description.c_str(),
            takesValue ? option.valueName.c_str() : nullptr};
}

} // namespace

std::optional<CommandLineAnswer> checkCommandLine(const ProgramDescription& program,
                                                  const std::vector<std::string>& arguments) {
    // The parser gets its help and version as switches of its own so that it never prints
    // or exits by itself.
    const CommandLineOption help{"help", "Show this help and exit"};
    const CommandLineOption version{"version", "Show the version and exit"};
    std::vector<OptionSlot> slots(program.options.size() + 2);
    std::vector<GOptionEntry> entries;
    for (std::size_t index = 0; index < program.options.size(); ++index) {
        entries.push_back(optionEntry(program.options[index], 0, slots[index]));
    }
    OptionSlot& helpSlot = slots[program.options.size()];
    OptionSlot& versionSlot = slots[program.options.size() + 1];
    entries.push_back(optionEntry(help, 'h', helpSlot));
    entries.push_back(optionEntry(version, 0, versionSlot));
    entries.push_back({});

    ContextHandle context(g_option_context_new(nullptr));
    g_option_context_set_help_enabled(context.get(), FALSE);
    g_option_context_set_summary(context.get(), program.summary.c_str());
    g_option_context_add_main_entries(context.get(), entries.data(), nullptr);

    // The parser takes a GLib-allocated vector: it removes and frees what it reads.
    gchar** vector = g_new0(gchar*, arguments.size() + 2);
    vector[0] = g_strdup(program.name.c_str());
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        vector[index + 1] = g_strdup(arguments[index].c_str());
    }
    GError* error = nullptr;
    const bool parsed = g_option_context_parse_strv(context.get(), &vector, &error);
    // What is left are plain arguments, with the "--" that ends the options kept in place.
    std::vector<std::string> remaining;
    for (gchar** value = vector + 1; *value; ++value) {
        if (std::string_view(*value) != "--" || !remaining.empty()) {
            remaining.emplace_back(*value);
        }
    }
    g_strfreev(vector);
    if (!parsed) {
        const std::string message = error->message;
        g_error_free(error);
        return usageError(program, message);
    }
    if (!remaining.empty()) {
        return usageError(program, "Unexpected argument “" + remaining.front() + "”");
    }
    if (helpSlot.given) {
        std::string text = takeText(g_option_context_get_help(context.get(), TRUE, nullptr));
        // GLib names the program after g_get_prgname(), which is not ours to set here.
        const std::string usage = "Usage:\n  " + program.name + " [OPTION…]\n";
        if (const auto end = text.find('\n', text.find('\n') + 1); end != std::string::npos) {
            text = usage + text.substr(end + 1);
        }
        return CommandLineAnswer{0, text, ""};
    }
    if (versionSlot.given) {
        return CommandLineAnswer{0, program.name + " " + program.version + "\n", ""};
    }
    return std::nullopt;
}

std::optional<int> answerCommandLine(const ProgramDescription& program,
                                     const std::vector<std::string>& arguments) {
    const std::optional<CommandLineAnswer> answer = checkCommandLine(program, arguments);
    if (!answer) {
        return std::nullopt;
    }
    std::cout << answer->output << std::flush;
    std::cerr << answer->error << std::flush;
    return answer->exitStatus;
}

} // namespace core
