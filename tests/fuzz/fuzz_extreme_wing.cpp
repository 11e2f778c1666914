// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the default wing with its 63 inputs set to extreme but
// well-formed values, the way a user could type them: zero, the edges of the
// double range (1e-300, 1e300, the largest double, the smallest normal and
// subnormal ones), sweeps of 90 degrees and beyond, tanks reversed, of zero
// length or outside the span, components outside the span, counts out of
// their range. Each input byte string is a list of such edits; the edited
// wing then computes or stops at a floating-point fault (counts out of range
// refused), and saves to a file that loads and saves again to the same bytes.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "input/default_inputs.h"
#include "model/input_fields.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

constexpr double Extremes[] = {
    0.0, -0.0, 1e-300, -1e-300, 1e300, -1e300, DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN,
    std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
    2.5e-310, -2.5e-310,
    // products and squares that leave the double range
    1e154, -1e154, 1e-154, 1e200, 1e-200,
    // sweep angles in degrees
    90, -90, 89.99999, -89.99999, 180, 270,
    // span coordinates at and around the root and the tip (the last station
    // lies at 1.0000000000000007)
    1, -1, 0.5, 0.1, 0.0005, 0.9995, 1.0000000000000007, 1.0000000000000002, 1.5, -0.5,
    1e-5, -1e-5, 1e-16, 2, 10, 1e16,
};

constexpr std::int32_t Counts[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 2, 3, 4, 5, 6,
                                   std::numeric_limits<std::int32_t>::max()};

constexpr double SweepAngles[] = {90, -90, 89.9999, -89.9999, 180, -180, 270, 360, 1e300, -1e300};

constexpr double ComponentSpots[] = {-0.5, -1e-300, 0, 0.0005, 0.25, 0.9995, 1, 1.0000000000000007, 1.5, 1e300};

// Where a tank lies relative to the half span [0, 1].
struct TankPlace {
    double start;
    double end;
};
constexpr TankPlace TankPlaces[] = {
    {1.2, 1.5},   {-0.5, -0.1}, {-0.2, 1.2}, {0.9, 1.2},  {1, 1},
    {0, 0},       {1.0000000000000007, 1.0000000000000007}, {0.3, 0.3000000000000001},
    {-1e300, 1e300}, {0, 1.0000000000000007},
};

template <typename T, std::size_t N>
constexpr std::size_t Size(const T (&)[N]) { return N; }

// The fuzzer's bytes, taken one choice at a time; 0 once they run out.
class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return size_ == 0; }
    std::uint8_t Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    template <typename T, std::size_t N>
    const T& From(const T (&table)[N]) { return table[Byte() % N]; }
    template <typename T>
    T Raw() {
        std::uint8_t bytes[sizeof(T)] = {};
        for (auto& b : bytes) b = Byte();
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

void Edit(WingModel& m, Choices& in) {
    switch (in.Byte() % 6) {
        case 0:
        case 1: {  // one field to a value of the tables
            const InputField& field = InputFields[in.Byte() % InputFieldCount];
            if (field.number)
                field.number(m) = in.From(Extremes);
            else
                field.count(m) = in.From(Counts);
            break;
        }
        case 2: {  // one field to any finite value
            const InputField& field = InputFields[in.Byte() % InputFieldCount];
            if (field.number) {
                const double x = in.Raw<double>();
                if (std::isfinite(x)) field.number(m) = x;
            } else {
                field.count(m) = in.Raw<std::int32_t>();
            }
            break;
        }
        case 3: {  // a tank reversed, or placed at the edges of the span or outside it
            const int tank = in.Byte() % MaxTanks;
            const std::uint8_t shape = in.Byte();
            if (shape % 2 == 0) {
                std::swap(m.TankStart[tank], m.TankEnd[tank]);
            } else {
                const TankPlace& place = TankPlaces[(shape / 2) % Size(TankPlaces)];
                m.TankStart[tank] = place.start;
                m.TankEnd[tank] = place.end;
            }
            if (m.TankCount <= tank) m.TankCount = tank + 1;
            break;
        }
        case 4: {  // a component at or beyond the root or the tip
            const int component = in.Byte() % MaxComponents;
            m.ComponentZ[component] = in.From(ComponentSpots);
            if (m.ComponentCount <= component) m.ComponentCount = component + 1;
            break;
        }
        case 5:
            m.SweepAngle = in.From(SweepAngles);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WingModel& model = FreshModel(ScratchModel::Input);
    SetDefaultInputs(model);
    Choices choices(data, size);
    while (!choices.Empty()) Edit(model, choices);

    CheckSaveLoadRoundTrip(model);
    CheckComputation(model);
    return 0;
}
