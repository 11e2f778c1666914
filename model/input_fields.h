// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 63 inputs of the model in the order of the data file and of the
// dialogs: the main parameters, the eleven reference circulation values,
// then the tanks, components and axes row by row, slot by slot. Each row
// says where the value lives in the model and what the dialogs show of it
// (edit field, default text, label, hint); the dialogs, the data file, the
// dialogs' defaults and the tests all walk this one table.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/wing_model.h"

// The input dialog that holds a field, in the order the dialogs follow one
// another (and the order of their fields in the table).
enum class InputDialog { MainParameters, Circulation, TanksComponentsAxes };

// What a field's slot stands for in its dialog row; with the slot number it
// tells apart the fields that share a row label.
enum class InputSlot {
    None,       // a row of its own
    Tank,       // slot = tank number, from 1
    Component,  // slot = component number, from 1
    Root,       // the root value of a root-and-tip row
    Tip,        // its tip value
    Point,      // slot = circulation point number, from 1; its station is ReferenceStation[slot - 1]
};

struct InputField {
    const char* name;         // model field with its slot: "TankStart[2]"
    InputDialog dialog;
    const char* edit;         // object name of the edit field: "Edit27"
    const char* defaultText;  // the edit's text when the program starts; "" for an empty slot
    const char* caption;      // label of the field's dialog row; nullptr where the dialog has none
    InputSlot slotKind;
    int slot;                 // see InputSlot; 0 where it has no number
    const char* hint;         // the edit's tool tip, or nullptr
    const char* meaning;      // what the value is, in Russian, with its tank, component or point
    const char* unit;         // "м", "т", "град", "т/м³"; "" for a dimensionless value

    // Where the value lives: number/readNumber for a floating value,
    // count/readCount for TankCount and ComponentCount; the other pair is null.
    double& (*number)(WingModel&);
    double (*readNumber)(const WingModel&);
    std::int32_t& (*count)(WingModel&);
    std::int32_t (*readCount)(const WingModel&);

    // For a count: whether a value has room in the record, and the text that
    // refuses one that has not.
    bool (*countFits)(std::int32_t);
    std::string (*countRefusal)(std::int32_t);
    // For a count: the largest value with room (the smallest is 0), which the
    // dialogs name when they ask for a count again.
    std::int32_t countMax = 0;

    bool IsCount() const { return count != nullptr; }
};

inline constexpr int InputFieldCount = 63;
extern const std::array<InputField, InputFieldCount> InputFields;

// The fields of one dialog, in the order OK reads them and Tab visits them.
std::span<const InputField> DialogFields(InputDialog dialog);
