/*
 * Does exact integer arithmetic in place on base-2^32 limbs, lowest first. Zero is the empty
 * vector, and bitLength and compare trust the top limb to be non-zero, so operations that could
 * leave high zeros finish with trim. Carries travel upwards through 64-bit intermediates, while
 * division walks down from the top limb. divideInto builds on most of the rest: it shifts a copy
 * of the divisor up, then compares, subtracts and halves.
 */
#include "engine/data/BigUnsigned.h"

#include <algorithm>

namespace engine {

// Yields one or two limbs, and none for 0, so zero needs no special case.
BigUnsigned::BigUnsigned(uint64_t value) {
    for (; value; value >>= 32) m_limbs.push_back(static_cast<uint32_t>(value));
}

int BigUnsigned::bitLength() const {
    if (m_limbs.empty()) return 0;
    int top = 0;
    for (uint32_t high = m_limbs.back(); high; high >>= 1) ++top;
    return static_cast<int>(m_limbs.size() - 1) * 32 + top;
}

void BigUnsigned::trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
}

void BigUnsigned::multiplySmall(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : m_limbs) {
        // Cannot overflow: (2^32-1)^2 plus a carry below 2^32 stays under 2^64.
        const uint64_t product = uint64_t(limb) * factor + carry;
        limb = static_cast<uint32_t>(product);
        carry = product >> 32;
    }
    if (carry) m_limbs.push_back(static_cast<uint32_t>(carry));
    // A factor of 0 turns every limb to zero, and trim brings that back to the empty form.
    trim();
}

void BigUnsigned::addSmall(uint32_t addend) {
    uint64_t carry = addend;
    for (size_t i = 0; carry && i < m_limbs.size(); ++i) {
        const uint64_t sum = uint64_t(m_limbs[i]) + carry;
        m_limbs[i] = static_cast<uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry) m_limbs.push_back(static_cast<uint32_t>(carry));
}

void BigUnsigned::multiplyPow10(int exponent) {
    constexpr uint32_t kPow10[] = {1,      10,      100,      1000,      10000,
                                   100000, 1000000, 10000000, 100000000, 1000000000};
    // 10^9 is the largest power of ten that fits a limb, so an exponent of 20 multiplies by 10^9,
    // 10^9 and 10^2. Zero or a negative exponent changes nothing.
    for (; exponent >= 9; exponent -= 9) multiplySmall(kPow10[9]);
    if (exponent > 0) multiplySmall(kPow10[exponent]);
}

void BigUnsigned::shiftLeft(int bits) {
    if (m_limbs.empty() || bits <= 0) return;
    const int limbs = bits / 32, rest = bits % 32;
    // With rest at 0 the loop would shift a 32-bit limb by 32, which is undefined.
    if (rest) {
        uint32_t carry = 0;
        for (uint32_t& limb : m_limbs) {
            const uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry) m_limbs.push_back(carry);
    }
    m_limbs.insert(m_limbs.begin(), static_cast<size_t>(limbs), 0u);
}

void BigUnsigned::add(const BigUnsigned& other) {
    if (m_limbs.size() < other.m_limbs.size()) m_limbs.resize(other.m_limbs.size(), 0);
    uint64_t carry = 0;
    for (size_t i = 0; i < m_limbs.size(); ++i) {
        const uint64_t sum =
            uint64_t(m_limbs[i]) + (i < other.m_limbs.size() ? other.m_limbs[i] : 0) + carry;
        m_limbs[i] = static_cast<uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry) m_limbs.push_back(static_cast<uint32_t>(carry));
}

void BigUnsigned::subtract(const BigUnsigned& other) {
    int64_t borrow = 0;
    for (size_t i = 0; i < m_limbs.size(); ++i) {
        int64_t difference =
            int64_t(m_limbs[i]) - (i < other.m_limbs.size() ? other.m_limbs[i] : 0) - borrow;
        borrow = difference < 0;
        // Borrows 2^32 from the next limb up; other <= *this ensures that the top limb owes
        // nothing.
        if (borrow) difference += int64_t{1} << 32;
        m_limbs[i] = static_cast<uint32_t>(difference);
    }
    trim();
}

uint32_t BigUnsigned::divideSmall(uint32_t divisor) {
    uint64_t remainder = 0;
    for (size_t i = m_limbs.size(); i-- > 0;) {
        const uint64_t current = (remainder << 32) | m_limbs[i];
        // The remainder is below the divisor, so this quotient always fits 32 bits.
        m_limbs[i] = static_cast<uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    trim();
    return static_cast<uint32_t>(remainder);
}

int BigUnsigned::compare(const BigUnsigned& other) const {
    if (m_limbs.size() != other.m_limbs.size())
        return m_limbs.size() < other.m_limbs.size() ? -1 : 1;
    for (size_t i = m_limbs.size(); i-- > 0;)
        if (m_limbs[i] != other.m_limbs[i]) return m_limbs[i] < other.m_limbs[i] ? -1 : 1;
    return 0;
}

// 100 / 7 has bit lengths 7 and 3, so top is 4 and shifted runs 112, 56, 28, 14, 7. The bits come
// out as 01110, which is 14, and 2 stays in *this.
uint64_t BigUnsigned::divideInto(const BigUnsigned& divisor) {
    // Shift-and-subtract, one quotient bit at a time from the highest that can be set.
    const int top = std::max(0, bitLength() - divisor.bitLength());
    BigUnsigned shifted = divisor;
    shifted.shiftLeft(top);
    uint64_t quotient = 0;
    for (int bit = top; bit >= 0; --bit) {
        quotient <<= 1;
        if (compare(shifted) >= 0) {
            subtract(shifted);
            quotient |= 1;
        }
        // Exact, because shifted is still the divisor times 2^bit here.
        if (bit > 0) shifted.divideSmall(2);
    }
    return quotient;
}

std::string BigUnsigned::decimal() const {
    if (m_limbs.empty()) return "0";
    BigUnsigned rest = *this;
    std::string reversed;
    while (!rest.isZero()) {
        uint32_t chunk = rest.divideSmall(1000000000);
        // Lower chunks keep their inner zeros while higher digits remain: 1000000005 gives 5 and
        // eight zeros, then 1, before the reversal.
        for (int i = 0; i < 9 && (chunk || !rest.isZero()); ++i, chunk /= 10)
            reversed.push_back(static_cast<char>('0' + chunk % 10));
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace engine
