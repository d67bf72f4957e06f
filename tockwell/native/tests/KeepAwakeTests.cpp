/*
 * Drives KeepAwake with fake inhibitor services and counts the locks they give out. A lock counts
 * as held from its construction to its destruction, so the ledger shows whether KeepAwake really
 * let go and not just what its status says. The ledger must outlive the KeepAwake object, whose
 * locks still write to it when they are destroyed.
 */
#include "tockwell/native/KeepAwake.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

// Counts the locks held now and every lock ever granted.
struct LockLedger {
    int held = 0;
    int granted = 0;
};

class CountedLock final : public InhibitorLock {
public:
    explicit CountedLock(LockLedger& ledger) : locks(ledger) { ++locks.held; }
    ~CountedLock() override { --locks.held; }
    // A copy would not add to the count, but its destructor would subtract: one grant would end at
    // -1.
    CountedLock(const CountedLock&) = delete;
    CountedLock& operator=(const CountedLock&) = delete;

private:
    LockLedger& locks;
};

// An empty refusal text means the service grants every request; any other text is returned as the
// error and leaves the ledger unchanged.
class FakeService final : public InhibitorService {
public:
    FakeService(std::string serviceName, LockLedger& ledger, std::string refusalText = "")
        : label(std::move(serviceName)), locks(ledger), refusal(std::move(refusalText)) {}
    std::string name() const override { return label; }
    std::expected<std::unique_ptr<InhibitorLock>, std::string> acquire() override {
        if (!refusal.empty()) {
            return std::unexpected(refusal);
        }
        ++locks.granted;
        return std::make_unique<CountedLock>(locks);
    }

private:
    std::string label;
    LockLedger& locks;
    std::string refusal;
};

// The order is the order of preference: the portal is asked first and logind only after it
// refuses.
std::vector<std::unique_ptr<InhibitorService>> services(LockLedger& ledger, bool portalRefuses) {
    std::vector<std::unique_ptr<InhibitorService>> list;
    list.push_back(std::make_unique<FakeService>("desktop portal", ledger,
                                                 portalRefuses ? "not provided" : ""));
    list.push_back(std::make_unique<FakeService>("logind", ledger));
    return list;
}

TEST(KeepAwakeTest, HoldsExactlyOneLockFromTheFirstServiceThatGrantsIt) {
    for (const bool portalRefuses : {false, true}) {
        LockLedger ledger;
        KeepAwake keepAwake(services(ledger, portalRefuses));
        const KeepAwakeStatus status = keepAwake.set(true);
        // Asks a second time while the lock is held. A fresh acquire would raise granted to 2,
        // even if the old lock were given back.
        keepAwake.set(true);
        EXPECT_TRUE(status.held);
        EXPECT_EQ(status.service, portalRefuses ? "logind" : "desktop portal");
        EXPECT_EQ(ledger.held, 1);
        EXPECT_EQ(ledger.granted, 1) << "asking again keeps the lock it has";
    }
}

TEST(KeepAwakeTest, GivesTheLockBackWhenNoLongerWantedAndWhenItEnds) {
    LockLedger ledger;
    {
        KeepAwake keepAwake(services(ledger, false));
        keepAwake.set(true);
        EXPECT_FALSE(keepAwake.set(false).held);
        EXPECT_EQ(ledger.held, 0);
        keepAwake.set(true);
        EXPECT_EQ(ledger.held, 1);
    }
    EXPECT_EQ(ledger.held, 0);
    // On, off and on again takes two grants, and the destructor gives back the second.
    EXPECT_EQ(ledger.granted, 2);
}

TEST(KeepAwakeTest, SaysWhyWhenNoServiceGrantsALock) {
    LockLedger ledger;
    std::vector<std::unique_ptr<InhibitorService>> refusing;
    refusing.push_back(std::make_unique<FakeService>("desktop portal", ledger, "not provided"));
    refusing.push_back(std::make_unique<FakeService>("logind", ledger, "no system bus"));
    KeepAwake keepAwake(std::move(refusing));
    const KeepAwakeStatus status = keepAwake.set(true);
    EXPECT_FALSE(status.held);
    // The reasons are joined in the order asked, each as name, colon and refusal, with a semicolon
    // between them.
    EXPECT_EQ(status.reason, "desktop portal: not provided; logind: no system bus");
}

} // namespace
} // namespace tockwell
