#pragma once

#include <type_traits>

namespace engine {

// The bits of `from` read as a `To`, in a constant expression too. Our own because not every
// C++ library the game is built with has std::bit_cast; both compilers have the builtin.
template <typename To, typename From>
constexpr To bitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From), "bitCast needs types of one size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}

}  // namespace engine
