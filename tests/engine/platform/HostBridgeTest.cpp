#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/HostBridge.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

const std::string kHost = "com/example/app/Main";

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { bridge()->clear(); }
    void TearDown() override { bridge()->clear(); }
    static HostBridge* bridge() { return HostBridge::getInstance(); }
};

TEST_F(HostBridgeTest, RegisteredMethodsAreFoundByClassNameAndSignature) {
    int shown = 0;
    int32_t credited = 0;
    bool prompt = false;
    // Signatures are JNI descriptors: "()I" takes nothing and returns an int, while "(IZ)V" takes
    // an int and a boolean and returns nothing.
    EXPECT_TRUE(bridge()->registerStaticMethod(kHost, "getScreenWidth", "()I",
                                               []() -> int32_t { return 1136; }));
    EXPECT_TRUE(bridge()->registerStaticMethod(kHost, "showBannerAd", "()V", [&] { ++shown; }));
    EXPECT_TRUE(bridge()->registerStaticMethod(kHost, "credit", "(IZ)V", [&](int32_t n, bool p) {
        credited += n;
        prompt = p;
    }));

    EXPECT_TRUE(bridge()->hasStaticMethod(kHost, "getScreenWidth", "()I"));
    EXPECT_EQ(bridge()->callStaticIntMethod(kHost, "getScreenWidth"), 1136);
    EXPECT_TRUE(bridge()->callStaticVoidMethod(kHost, "showBannerAd"));
    // The signature to look up follows from the arguments: 50 and true lead to "(IZ)V", the form
    // under which credit was registered.
    EXPECT_TRUE(bridge()->callStaticVoidMethod(kHost, "credit", 50, true));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(credited, 50);
    EXPECT_TRUE(prompt);

    // Registering again replaces.
    bridge()->registerStaticMethod(kHost, "getScreenWidth", "()I", []() -> int32_t { return 7; });
    EXPECT_EQ(bridge()->callStaticIntMethod(kHost, "getScreenWidth"), 7);
    // Four registrations leave three entries, as the second getScreenWidth took the place of the
    // first.
    EXPECT_EQ(bridge()->methodCount(), 3u);
}

TEST_F(HostBridgeTest, LookupsThatFindNothingDoNothingAndQueriesGiveZero) {
    int calls = 0;
    bridge()->registerStaticMethod(kHost, "getScreenWidth", "()I", [&]() -> int32_t {
        ++calls;
        return 1024;
    });
    bridge()->registerStaticMethod(kHost, "showOffers", "()V", [&] { ++calls; });

    struct Miss {
        std::string className, method;
    };
    const Miss misses[] = {
        {kHost, "getScreenHeight"},                   // never registered
        {"com/example/app/Other", "getScreenWidth"},  // other class
        {kHost, "getscreenwidth"},                    // names are exact
        {"", ""},
    };
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.className + "." + m.method);
        EXPECT_EQ(bridge()->callStaticIntMethod(m.className, m.method), 0);
        EXPECT_FALSE(bridge()->callStaticVoidMethod(m.className, m.method));
    }
    // The same name under another signature is another method.
    EXPECT_FALSE(bridge()->callStaticVoidMethod(kHost, "getScreenWidth"));
    // Asks for "()I", but showOffers exists only as "()V", so the answer is the zero of a miss.
    EXPECT_EQ(bridge()->callStaticIntMethod(kHost, "showOffers"), 0);
    // The extra argument makes this a search for "(I)V".
    EXPECT_FALSE(bridge()->callStaticVoidMethod(kHost, "showOffers", 1));
    EXPECT_FALSE(bridge()->hasStaticMethod(kHost, "showOffers", "()I"));
    EXPECT_EQ(calls, 0);

    EXPECT_TRUE(bridge()->unregisterStaticMethod(kHost, "showOffers", "()V"));
    EXPECT_FALSE(bridge()->callStaticVoidMethod(kHost, "showOffers"));
    // The entry is already gone, so the second removal reports false.
    EXPECT_FALSE(bridge()->unregisterStaticMethod(kHost, "showOffers", "()V"));
}

TEST_F(HostBridgeTest, SignatureThatDoesNotDescribeTheCallableIsRefused) {
    LogCapture log;
    EXPECT_FALSE(bridge()->registerStaticMethod(kHost, "getScreenWidth", "()V",
                                                []() -> int32_t { return 1; }));
    EXPECT_FALSE(
        bridge()->registerStaticMethod(kHost, "showOffers", "()V", std::function<void()>()));
    EXPECT_FALSE(bridge()->registerStaticMethod(kHost, "setVolume", "(Z)V", [](int32_t) {}));
    EXPECT_EQ(bridge()->methodCount(), 0u);
    // The two mismatches are an int result declared as V and an int parameter declared as Z. The
    // empty std::function has the right type and is refused for a reason of its own.
    EXPECT_EQ(log.countContaining("does not match"), 2u);
    EXPECT_EQ(log.countContaining("no callable"), 1u);
}

TEST_F(HostBridgeTest, MethodMayReplaceItselfWhileRunning) {
    int first = 0, second = 0;
    // The inner registration replaces the very function that is running, so the bridge must keep
    // that one alive until it returns. The first call therefore raises only first, and the second
    // call runs the replacement and raises only second.
    bridge()->registerStaticMethod(kHost, "showOffers", "()V", [&] {
        bridge()->registerStaticMethod(kHost, "showOffers", "()V", [&] { ++second; });
        ++first;  // this body must still be alive here
    });
    EXPECT_TRUE(bridge()->callStaticVoidMethod(kHost, "showOffers"));
    EXPECT_TRUE(bridge()->callStaticVoidMethod(kHost, "showOffers"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
