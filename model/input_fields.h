#pragma once
// The 63 inputs of the model in the order of the data file (and of the
// dialogs): the main parameters, the eleven reference circulation values,
// then the tanks, components and axes row by row, slot by slot. The writer,
// the reader and their tests all walk this one table.

#include <array>
#include <cstdint>

#include "model/wing_model.h"

struct InputField {
    const char* name;                            // model field, with its slot
    double& (*number)(WingModel&);               // set for a floating value
    std::int32_t& (*count)(WingModel&);          // set for TankCount, ComponentCount
};

inline constexpr int InputFieldCount = 63;
extern const std::array<InputField, InputFieldCount> InputFields;
