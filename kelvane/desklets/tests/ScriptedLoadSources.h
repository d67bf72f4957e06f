// Load sources whose counters a test sets before each sample.
#pragma once

#include "kelvane/desklets/LoadSources.h"

#include <set>

namespace kelvane::testing {

// Tests assign the public fields directly, also between samples, and the overrides hand back
// whatever is set at that moment.
class ScriptedLoadSources final : public LoadSources {
public:
    std::optional<CpuTicks> cpuTicks() override { return ticks; }
    std::optional<double> memoryShare() override { return memory; }
    std::vector<NetworkInterface> interfaces() override {
        // Counted so that a test can tell a fresh read from a reused list.
        ++interfaceReads;
        return interfaceList;
    }
    std::map<std::string, LinkCounters> linkCounters() override { return counters; }
    // Links are active unless named, so a test lists just the exceptions.
    bool linkIsActive(const std::string& name) override { return !inactive.contains(name); }

    // Empty stands for a failed reading, which is also the state before a test sets it.
    std::optional<CpuTicks> ticks;
    std::optional<double> memory;
    std::vector<NetworkInterface> interfaceList;
    std::map<std::string, LinkCounters> counters;
    std::set<std::string> inactive;
    int interfaceReads = 0;
};

} // namespace kelvane::testing
