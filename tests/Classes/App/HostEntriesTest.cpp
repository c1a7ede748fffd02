/*
 * Calls the Java_ entry functions directly, with null environment and class pointers, and watches
 * what reaches HostEntryHandlers, the one shared set of callbacks behind them. A test installs
 * lambdas, fires entries of both host classes and compares what the lambdas recorded. Because the
 * set is shared state, the fixture clears it on both sides of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Boot/HostEntries.h"
#include "App/Boot/HostEntryHandlers.h"
#include "helpers/LogCapture.h"

namespace {

class HostEntriesTest : public ::testing::Test {
protected:
    void SetUp() override { handlers().clear(); }
    // Installed lambdas capture a test's locals by reference, so they must be gone before another
    // test can fire an entry.
    void TearDown() override { handlers().clear(); }
    static HostEntryHandlers& handlers() { return HostEntryHandlers::instance(); }
};

TEST_F(HostEntriesTest, BothHostClassesReachTheInstalledHandlers) {
    std::vector<std::string> calls;
    handlers().setAddCoins([&](int32_t amount, bool prompt) {
        calls.push_back("coins " + std::to_string(amount) + (prompt ? " prompt" : ""));
    });
    handlers().setShowPrestitial([&] { calls.push_back("prestitial"); });
    handlers().setSetVolume(
        [&](int32_t level) { calls.push_back("volume " + std::to_string(level)); });

    Java_com_ruvuzedideza_pelorin_pelorin_addCoinsJNI(nullptr, nullptr, 50, true);
    Java_com_ruvuzedideza_pelorin_InterstitialAdManager_addCoinsJNI(nullptr, nullptr, -3, false);
    Java_com_ruvuzedideza_pelorin_InterstitialAdManager_showPrestitial(nullptr, nullptr);
    Java_com_ruvuzedideza_pelorin_pelorin_setVolume(nullptr, nullptr, 0);
    Java_com_ruvuzedideza_pelorin_InterstitialAdManager_setVolume(nullptr, nullptr, 1);

    EXPECT_EQ(calls, (std::vector<std::string>{"coins 50 prompt", "coins -3", "prestitial",
                                               "volume 0", "volume 1"}));
}

TEST_F(HostEntriesTest, EntryWithoutAHandlerIsALoggedNoOp) {
    LogCapture log;
    int coins = 0;
    handlers().setAddCoins([&](int32_t amount, bool) { coins += amount; });
    // A null function uninstalls the handler, so the 50 coins sent below leave the counter at 0.
    handlers().setAddCoins(nullptr);

    Java_com_ruvuzedideza_pelorin_pelorin_addCoinsJNI(nullptr, nullptr, 50, true);
    Java_com_ruvuzedideza_pelorin_InterstitialAdManager_showPrestitial(nullptr, nullptr);
    Java_com_ruvuzedideza_pelorin_pelorin_setVolume(nullptr, nullptr, 1);

    EXPECT_EQ(coins, 0);
    // One line per entry fired: the removed coin handler, and the prestitial and volume handlers
    // that were not installed.
    EXPECT_EQ(log.countContaining("no handler"), 3u);
    EXPECT_FALSE(handlers().addCoins(1, false));
}

}  // namespace
