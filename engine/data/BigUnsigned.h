#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An unsigned integer of any size, with just what exact conversion between decimal text and
// binary floating point needs: scaling by powers of two and ten, adding, subtracting,
// comparing, and the top bits of a quotient.
class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(uint64_t value);

    bool isZero() const { return m_limbs.empty(); }
    // The number of bits up to and including the highest set one; 0 for zero.
    int bitLength() const;

    void multiplySmall(uint32_t factor);
    void addSmall(uint32_t addend);
    void multiplyPow10(int exponent);
    void shiftLeft(int bits);
    void add(const BigUnsigned& other);
    // Only for other <= *this.
    void subtract(const BigUnsigned& other);
    // The remainder; the quotient stays.
    uint32_t divideSmall(uint32_t divisor);

    // Negative, zero or positive as *this is below, equal to or above other.
    int compare(const BigUnsigned& other) const;

    // floor(*this / divisor) when that is below 2^63, leaving the remainder in *this.
    uint64_t divideInto(const BigUnsigned& divisor);

    std::string decimal() const;

private:
    void trim();

    std::vector<uint32_t> m_limbs;  // lowest first, no high zero limbs
};

}  // namespace engine
