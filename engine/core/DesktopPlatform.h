#pragma once
// The platform of desktop and headless runs: language from the locale
// environment, no vibration, links opened with the desktop's opener (never
// through a shell). Headless runs open nothing and only log.
#include <string_view>

#include "engine/core/Platform.h"

namespace engine {

class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(bool headless);

    // From LANGUAGE (first entry), LC_ALL, LC_MESSAGES, LANG: the first one set.
    int systemLanguage() const override;
    OsKind os() const override { return OsKind::Other; }
    bool isMobile() const override { return false; }
    // Only http, https and mailto links; others are refused (logged).
    void openURL(std::string_view url) override;
    void vibrate() override;

    // The system-language code of a locale name such as "pt_BR.UTF-8",
    // "zh-Hant" or "ru"; "C", "POSIX" and "" count as English.
    static int languageFromLocale(std::string_view locale);
    // Whether openURL accepts this link.
    static bool isOpenableUrl(std::string_view url);

private:
    bool headless_;
};

}  // namespace engine
