#include "platform/core/Bundle.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

// The build's Tockwell.app, as Kelvane's bundle carries it.
#ifndef TOCKWELL_BUNDLE_DIR
#error "TOCKWELL_BUNDLE_DIR names the bundle under test"
#endif

// Kelvane finds Tockwell in its Helpers folder and decides from these keys which socket
// and launch argument to use.
TEST(TockwellBundle, InfoNamesTheProgramAndTheControlProtocol) {
    auto bundle = core::Bundle::open(TOCKWELL_BUNDLE_DIR);
    ASSERT_TRUE(bundle) << bundle.error().message;
    EXPECT_EQ(bundle->identifier(), "local.chronelle.clock");
    EXPECT_EQ(bundle->infoString("CFBundleExecutable"), "Tockwell");
    EXPECT_TRUE(bundle->version().has_value());
    const auto& control = bundle->info()["TockwellVoderControl"];
    ASSERT_TRUE(control.is_number_integer());
    EXPECT_GT(control.get<int>(), 0);
    const auto executable = bundle->executable();
    ASSERT_TRUE(executable);
    EXPECT_TRUE(std::filesystem::is_regular_file(*executable)) << *executable;
}

} // namespace
} // namespace tockwell
