// SPDX-License-Identifier: GPL-3.0-or-later
// The field table that the dialogs, the data file and the defaults share:
// each row addresses a place of its own, the dialogs' fields lie together in
// dialog order, the default texts give the presets exactly, and a field's
// text converts to its value and back with the failures the dialogs name.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "input/default_inputs.h"
#include "input/field_text.h"
#include "model/counts.h"
#include "model/failure.h"
#include "model/input_fields.h"

namespace {

const InputField& Field(const std::string& name) {
    for (const InputField& f : InputFields)
        if (f.name == name) return f;
    throw std::invalid_argument("no input field " + name);
}

}  // namespace

TEST(InputFields, EachDialogHoldsItsFieldsTogetherInDialogOrder) {
    const struct {
        InputDialog dialog;
        std::size_t first, size;
    } dialogs[] = {{InputDialog::MainParameters, 0, 12},
                   {InputDialog::Circulation, 12, 11},
                   {InputDialog::TanksComponentsAxes, 23, 40}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.first);
        const auto fields = DialogFields(d.dialog);
        EXPECT_EQ(fields.data(), InputFields.data() + d.first);
        EXPECT_EQ(fields.size(), d.size);
    }
}

// Writing a different value into every row and reading all back shows two
// rows that share a place, or a row whose reading and writing disagree.
TEST(InputFields, EveryRowAddressesAPlaceOfItsOwn) {
    auto m = std::make_unique<WingModel>();
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        const InputField& f = InputFields[i];
        ASSERT_EQ(f.number == nullptr, f.readNumber == nullptr) << f.name;
        ASSERT_EQ(f.count == nullptr, f.readCount == nullptr) << f.name;
        ASSERT_NE(f.number == nullptr, f.count == nullptr) << f.name;
        if (f.IsCount())
            f.count(*m) = static_cast<std::int32_t>(i) + 1;
        else
            f.number(*m) = static_cast<double>(i) + 0.5;
    }
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        const InputField& f = InputFields[i];
        if (f.IsCount())
            EXPECT_EQ(f.readCount(*m), static_cast<std::int32_t>(i) + 1) << f.name;
        else
            EXPECT_EQ(f.readNumber(*m), static_cast<double>(i) + 0.5) << f.name;
    }
}

TEST(InputFields, EditsAndMeaningsAreUniqueAndCountsAreTheTwoCounts) {
    std::set<std::string> edits, meanings, counts;
    for (const InputField& f : InputFields) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(edits.insert(f.edit).second) << f.edit;
        ASSERT_NE(f.meaning, nullptr);
        EXPECT_NE(std::string(f.meaning), "");
        EXPECT_TRUE(meanings.insert(f.meaning).second) << f.meaning;
        EXPECT_NE(f.unit, nullptr);
        if (f.IsCount()) counts.insert(f.name);
        EXPECT_EQ(f.IsCount(), f.countFits != nullptr && f.countRefusal != nullptr);
        if (f.IsCount()) {  // the range the dialogs name is the one the count is held to
            EXPECT_TRUE(f.countFits(0) && f.countFits(f.countMax));
            EXPECT_FALSE(f.countFits(-1) || f.countFits(f.countMax + 1));
        }
        EXPECT_EQ(f.caption == nullptr, f.dialog == InputDialog::Circulation);
    }
    EXPECT_EQ(counts, (std::set<std::string>{"TankCount", "ComponentCount"}));
}

// The presets of the dialogs, written out: the default texts must give
// exactly these doubles (empty slots 0).
TEST(DefaultInputs, AreThePresetsOfTheDialogs) {
    auto m = std::make_unique<WingModel>();
    m->Circulation.fill(-1);
    m->TankStart.fill(-1);
    m->ComponentZ.fill(-1);
    SetDefaultInputs(*m);
    EXPECT_EQ(m->RootChord, 4.92);
    EXPECT_EQ(m->TipChord, 1.64);
    EXPECT_EQ(m->Span, 37.0);
    EXPECT_EQ(m->SafetyFactor, 1.5);
    EXPECT_EQ(m->TakeoffWeight, 38.0);
    EXPECT_EQ(m->LoadFactor, 3.0);
    EXPECT_EQ(m->SweepAngle, 7.0);
    EXPECT_EQ(m->RootThickness, 0.167);
    EXPECT_EQ(m->TipThickness, 0.15);
    EXPECT_EQ(m->WingWeight, 3.0);
    EXPECT_EQ(m->TankCount, 2);
    EXPECT_EQ(m->FuelDensity, 0.77);
    const double circulation[] = {1.321,  1.3124, 1.2858, 1.2395, 1.1713, 1.0811,
                                  0.9727, 0.8622, 0.7241, 0.5664, 0.447};
    for (std::size_t i = 0; i < ReferenceStation.size(); ++i)
        EXPECT_EQ(m->Circulation[ReferenceStation[i]], circulation[i]) << ReferenceStation[i];
    EXPECT_EQ(m->Circulation[50], -1.0);  // only the entered stations
    EXPECT_EQ(m->TankStart, (std::array<double, 4>{0.1, 0.3, 0, 0}));
    EXPECT_EQ(m->TankEnd, (std::array<double, 4>{0.2, 0.65, 0, 0}));
    EXPECT_EQ(m->TankStartChord, (std::array<double, 4>{2.68, 2.28, 0, 0}));
    EXPECT_EQ(m->TankEndChord, (std::array<double, 4>{2.48, 1.58, 0, 0}));
    EXPECT_EQ(m->FuelAxisRoot, 2.64);
    EXPECT_EQ(m->FuelAxisTip, 4.2);
    EXPECT_EQ(m->ComponentCount, 1);
    EXPECT_EQ(m->ComponentWeight, (std::array<double, 5>{0.89, 0, 0, 0, 0}));
    EXPECT_EQ(m->ComponentZ, (std::array<double, 5>{0.25, 0, 0, 0, 0}));
    EXPECT_EQ(m->ComponentAxisDistance, (std::array<double, 5>{-0.88, 0, 0, 0, 0}));
    EXPECT_EQ(m->PressureAxisRoot, 1.72);
    EXPECT_EQ(m->PressureAxisTip, 3.86);
    EXPECT_EQ(m->StiffnessAxisRoot, 2.4);
    EXPECT_EQ(m->StiffnessAxisTip, 4.12);
    EXPECT_EQ(m->WingCgAxisRoot, 2.2);
    EXPECT_EQ(m->WingCgAxisTip, 4.0);
}

TEST(FieldText, ShowsNumbersWithTheirDigitsAndCountsPadded) {
    auto m = std::make_unique<WingModel>();
    m->Circulation[950] = 12345.6789;
    m->ComponentAxisDistance[4] = -0.0004;
    m->TankCount = -3;
    EXPECT_EQ(FieldText(Field("Circulation[950]"), *m), "12345.6789");
    EXPECT_EQ(FieldText(Field("ComponentAxisDistance[4]"), *m), "-0.0004");
    EXPECT_EQ(FieldText(Field("TankCount"), *m), " -3");
    EXPECT_EQ(FieldText(Field("ComponentCount"), *m), "  0");
}

// A text stored into its field; a refused one leaves the field as it was and
// fails with the kind the dialogs and the data file tell apart.
struct StoreCase {
    const char* field;
    const char* text;
    double stored;  // the value read back, or the old value when refused
    std::string failure;  // "" when stored
    FailureKind kind;
};

class StoreFieldTextCases : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreFieldTextCases, StoresOrRefuses) {
    const StoreCase& c = GetParam();
    const InputField& f = Field(c.field);
    auto m = std::make_unique<WingModel>();
    if (f.IsCount())
        f.count(*m) = 1;
    else
        f.number(*m) = 9.5;
    std::string failure;
    try {
        StoreFieldText(f, c.text, *m);
    } catch (const Failure& e) {
        failure = e.what();
        EXPECT_EQ(e.kind(), c.kind);
    }
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(f.IsCount() ? double(f.readCount(*m)) : f.readNumber(*m), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoreFieldTextCases,
    testing::Values(
        StoreCase{"Span", "  37.000", 37, "", {}},
        StoreCase{"TankStart[3]", "", 0, "", {}},
        StoreCase{"Circulation[950]", "-4.5e-1", -0.45, "", {}},
        StoreCase{"TankCount", "  4", 4, "", {}},
        StoreCase{"ComponentCount", "+5", 5, "", {}},
        StoreCase{"ComponentCount", "", 0, "", {}},
        StoreCase{"Span", "37 ", 9.5, "Invalid numeric input", FailureKind::InvalidNumericInput},
        StoreCase{"WingCgAxisTip", "1e400", 9.5, "Floating point overflow", FailureKind::Overflow},
        StoreCase{"TankCount", "2.0", 1, "Invalid numeric input", FailureKind::InvalidNumericInput},
        StoreCase{"TankCount", "5", 1, TankCountOutOfRange(5), FailureKind::CountOutOfRange},
        StoreCase{"ComponentCount", "-1", 1, ComponentCountOutOfRange(-1),
                  FailureKind::CountOutOfRange},
        StoreCase{"ComponentCount", "6", 1, ComponentCountOutOfRange(6),
                  FailureKind::CountOutOfRange}));

// A field's text read back gives the stored double itself, whatever its
// digits: a dialog's OK without an edit changes nothing.
TEST(FieldText, ReadsBackAsTheStoredValue) {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    m->RootChord = 4.9251;
    m->Circulation[100] = 1.3124;
    m->TipChord = 0.1 + 0.2;  // 0.30000000000000004
    m->Span = 1.23456789012345e-310;  // subnormal
    m->TakeoffWeight = -0.0;
    m->WingWeight = 1.7976931348623157e308;
    m->FuelAxisTip = 123456789012345.0;
    auto shown = std::make_unique<WingModel>();
    for (const InputField& f : InputFields) StoreFieldText(f, FieldText(f, *m), *shown);
    for (const InputField& f : InputFields) {
        if (f.IsCount()) {
            EXPECT_EQ(f.readCount(*shown), f.readCount(*m)) << f.name;
        } else {
            const double was = f.readNumber(*m), back = f.readNumber(*shown);
            EXPECT_EQ(std::memcmp(&was, &back, sizeof was), 0) << f.name << " " << FieldText(f, *m);
        }
    }
    EXPECT_EQ(FieldText(Field("RootChord"), *m), "4.9251");
    EXPECT_EQ(FieldText(Field("Circulation[100]"), *m), "1.3124");
}

// The dialogs forgive blanks at the ends and a decimal comma, and show the
// text as the strict syntax (that of the data file) reads it; a text the
// strict syntax takes is kept as typed.
struct TypedCase {
    const char* field;
    const char* typed;
    double stored;        // the value read, or the old value when refused
    const char* shown;    // the text the field shows then; "" when refused
    std::optional<FailureKind> refusal;
};

class TypedFieldTextCases : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedFieldTextCases, StoresWhatTheUserMeant) {
    const TypedCase& c = GetParam();
    const InputField& f = Field(c.field);
    auto m = std::make_unique<WingModel>();
    if (f.IsCount())
        f.count(*m) = 1;
    else
        f.number(*m) = 9.5;
    std::string shown;
    std::optional<FailureKind> refusal;
    try {
        shown = StoreTypedFieldText(f, c.typed, *m);
    } catch (const Failure& e) {
        refusal = e.kind();
    }
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(f.IsCount() ? double(f.readCount(*m)) : f.readNumber(*m), c.stored);
    if (!refusal) {  // what the field shows reads back as the value stored
        auto back = std::make_unique<WingModel>();
        StoreFieldText(f, shown, *back);
        EXPECT_EQ(f.IsCount() ? double(f.readCount(*back)) : f.readNumber(*back), c.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedFieldTextCases,
    testing::Values(
        TypedCase{"FuelDensity", "0,77", 0.77, "0.77", {}},
        TypedCase{"Span", " 37 ", 37, "37", {}},
        TypedCase{"Span", "\t37\t", 37, "37", {}},
        TypedCase{"Span", "\u00a037,5\u00a0", 37.5, "37.5", {}},
        TypedCase{"ComponentAxisDistance[0]", "-0,880 ", -0.88, "-0.880", {}},
        TypedCase{"Circulation[0]", "1,5e-1", 0.15, "1.5e-1", {}},
        TypedCase{"TankCount", " 3 ", 3, "3", {}},
        // Taken by the strict syntax: kept as typed, leading blanks and all.
        TypedCase{"RootChord", "   4.920", 4.92, "   4.920", {}},
        TypedCase{"RootChord", "", 0, "", {}},
        // Still not a number.
        TypedCase{"Span", "abc", 9.5, "", FailureKind::InvalidNumericInput},
        TypedCase{"Span", "3 7", 9.5, "", FailureKind::InvalidNumericInput},
        TypedCase{"Span", "1,234.5", 9.5, "", FailureKind::InvalidNumericInput},
        TypedCase{"Span", "1,2,3", 9.5, "", FailureKind::InvalidNumericInput},
        TypedCase{"TankCount", "2,0", 1, "", FailureKind::InvalidNumericInput},
        // The mended text's own failure.
        TypedCase{"Span", "1e400 ", 9.5, "", FailureKind::Overflow},
        TypedCase{"TankCount", "5 ", 1, "", FailureKind::CountOutOfRange},
        TypedCase{"ComponentCount", "-1", 1, "", FailureKind::CountOutOfRange}));
