// Every folder the programs use, computed in one place from the environment so that tests
// can point all of them at a temporary folder.
#pragma once

#include "platform/core/Error.h"

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace core {

// Reads one environment variable; absent and empty both count as unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

EnvironmentLookup processEnvironment();

class Paths {
public:
    // systemRoot prefixes the machine-wide folders (/usr/share, /var/lib, /etc, /usr/local).
    explicit Paths(EnvironmentLookup environment, std::filesystem::path systemRoot = "/");
    static Paths fromProcessEnvironment();

    std::filesystem::path home() const { return homeFolder; }
    std::filesystem::path dataHome() const { return dataFolder; }
    std::filesystem::path configHome() const { return configFolder; }
    std::filesystem::path stateHome() const { return stateFolder; }

    // The user defaults file of one application.
    std::filesystem::path defaultsFile(const std::string& applicationName) const;
    // An application's support folder, named by its bundle identifier.
    std::filesystem::path applicationSupport(const std::string& bundleIdentifier) const;
    std::filesystem::path logs() const;
    std::filesystem::path userScreenSavers() const;
    std::filesystem::path systemScreenSavers() const;
    std::filesystem::path autostart() const;
    std::filesystem::path userApplications() const;
    // Machine-wide folders of the alarm clock's wake helper, current and earlier generation.
    std::filesystem::path sharedTockwell() const;
    std::filesystem::path sharedChronelle() const;
    // The root helper's own log folder, which only root may write.
    std::filesystem::path tockwellHelperLogs() const;
    // The administrator's units (/etc/systemd/system) and those packages ship.
    std::filesystem::path systemdUnits() const;
    std::filesystem::path packagedSystemdUnits() const;
    std::filesystem::path localBinaries() const;
    // Where application bundles are installed for every user (/usr/local/lib).
    std::filesystem::path systemApplications() const;

    // $XDG_RUNTIME_DIR when set; else a private "<prefix>-<uid>" in the temporary folder,
    // created 0700 and accepted only when it is a real folder of ours with that mode.
    std::expected<std::filesystem::path, Error>
    perUserTemporaryDirectory(const std::string& prefix = "tockwell") const;

private:
    std::filesystem::path system(const std::filesystem::path& absolute) const;

    EnvironmentLookup environment;
    std::filesystem::path systemRoot;
    std::filesystem::path homeFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path configFolder;
    std::filesystem::path stateFolder;
};

} // namespace core
