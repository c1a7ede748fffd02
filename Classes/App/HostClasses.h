#pragma once

// The host application's classes, in the host's slash notation. Outgoing calls look their
// methods up under the main class; the incoming entries are named after both.
namespace HostClasses {
inline constexpr const char* kMain = "com/ruvuzedideza/pelorin/pelorin";
inline constexpr const char* kInterstitialAdManager =
    "com/ruvuzedideza/pelorin/InterstitialAdManager";
}  // namespace HostClasses
