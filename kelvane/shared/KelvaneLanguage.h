// The process-wide German/English switch and kelvaneText, through which every user-visible
// text of Kelvane is chosen from its German/English pair.
#pragma once

#include "platform/core/DefaultsStore.h"
#include "platform/core/Paths.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelvane {

enum class Language { german, english };

class KelvaneLanguage {
public:
    // The defaults key of the chosen language; it holds "en" or "de".
    static constexpr std::string_view key = "kelvaneLanguage";

    // A stored choice wins (only "en" means English); without one, English unless the
    // first preferred language is German ("C" reads as English); an empty list means German.
    static bool prefersEnglish(const std::optional<std::string>& stored,
                               const std::vector<std::string>& preferredLanguages);

    // The choice stored in Kelvane's defaults file, read without changing the file.
    static std::optional<std::string> storedChoice(const core::Paths& paths);

    // Decided once, at the first call, from the stored choice and the environment.
    static bool english();
    static Language current() { return english() ? Language::english : Language::german; }
    static void set(Language language);
    // "en" or "de".
    static std::string code();

    // Switches the language and stores it; answers the confirmation for the status line,
    // already in the new language. The caller rebuilds everything that shows text.
    static std::string change(Language language, core::DefaultsStore& store);
};

namespace detail {

template <typename Text> std::string evaluatedText(Text&& text) {
    if constexpr (std::is_invocable_v<Text&>) {
        return std::string(std::invoke(text));
    } else {
        return std::string(std::forward<Text>(text));
    }
}

} // namespace detail

// German first. Either side may be a text or a callable that makes it; only the side of
// the current language is evaluated, so composed texts cost nothing for the other one.
template <typename German, typename English>
std::string kelvaneText(German&& german, English&& english) {
    if (KelvaneLanguage::english()) {
        return detail::evaluatedText(std::forward<English>(english));
    }
    return detail::evaluatedText(std::forward<German>(german));
}

} // namespace kelvane
