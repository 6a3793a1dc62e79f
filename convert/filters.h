#pragma once
// Prototype low-pass filters of the rate converters, designed at compile time.
//
// Each is a linear-phase FIR of n taps at the interpolated rate (L times the input rate):
//   h[i] = 2 fc sinc(2 fc (i - n/2)) w(i - n/2),  w(j) = I0(4 sqrt(1 - (j/(n/2))^2)) / I0(4)
// (a Kaiser window with beta 4), fc = 0.925 / (2 D) cycles per sample where D is the
// larger of L and M of the rows using the table: the pass band ends at 92.5 % of the
// Nyquist frequency of the lower rate. The coefficients are scaled to sum to 32768 and
// rounded, so the filter's gain is 1 in 1.15 fixed point.
#include <array>
#include <cstddef>
#include <cstdint>

namespace sndwarp::filters {

constexpr double kPi = 3.14159265358979323846;

constexpr double Sin(double x)
{
    // Reduce to [-pi, pi], then the Taylor series converges quickly.
    const double turns = x / (2 * kPi);
    const double whole = static_cast<double>(static_cast<long long>(turns < 0 ? turns - 0.5 : turns + 0.5));
    x -= whole * 2 * kPi;
    double term = x;
    double sum = x;
    for (int k = 1; k < 30; ++k) {
        term *= -x * x / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

constexpr double Sqrt(double x)
{
    if (x <= 0)
        return 0;
    double r = x < 1 ? 1 : x;
    for (int k = 0; k < 60; ++k)
        r = 0.5 * (r + x / r);
    return r;
}

// Modified Bessel function of the first kind, order 0.
constexpr double BesselI0(double x)
{
    double term = 1;
    double sum = 1;
    for (int k = 1; k < 40; ++k) {
        term *= (x / 2) * (x / 2) / (static_cast<double>(k) * k);
        sum += term;
    }
    return sum;
}

constexpr double Sinc(double x)
{
    return x == 0 ? 1 : Sin(kPi * x) / (kPi * x);
}

template <std::size_t N>
constexpr std::array<std::int16_t, N> DesignLowPass(int d)
{
    constexpr double kBeta = 4;
    const double fc = 0.925 / (2.0 * d);
    const double half = N / 2.0;
    std::array<double, N> raw{};
    double total = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const double j = static_cast<double>(i) - half;
        const double window = BesselI0(kBeta * Sqrt(1 - (j / half) * (j / half))) / BesselI0(kBeta);
        raw[i] = 2 * fc * Sinc(2 * fc * j) * window;
        total += raw[i];
    }
    std::array<std::int16_t, N> h{};
    for (std::size_t i = 0; i < N; ++i) {
        const double v = raw[i] * 32768 / total;
        h[i] = static_cast<std::int16_t>(v < 0 ? -static_cast<long>(-v + 0.5) : static_cast<long>(v + 0.5));
    }
    return h;
}

inline constexpr auto P128a = DesignLowPass<128>(4);
inline constexpr auto P96 = DesignLowPass<96>(4);
inline constexpr auto P352 = DesignLowPass<352>(11);
inline constexpr auto P256 = DesignLowPass<256>(11);
inline constexpr auto P32a = DesignLowPass<32>(2);
inline constexpr auto P32b = DesignLowPass<32>(4);
inline constexpr auto P128b = DesignLowPass<128>(11);
inline constexpr auto P64a = DesignLowPass<64>(2);
inline constexpr auto P64b = DesignLowPass<64>(11);

} // namespace sndwarp::filters
