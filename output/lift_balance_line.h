// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lift balance as the diagram menu and the command-line listing show it:
// "Подъёмная сила полукрыла QA(0) = 85.137 Т; n·f·G/2 = 85.500 Т (−0.42 %)".
// Forces with three decimals, the departure with two and its sign; negative
// figures carry the minus sign "−". A figure wider than sixteen characters
// (weights near the double range) is shown in the scientific form with the
// same decimals, "1.000e300", so the line stays short. UTF-8.

#include <string>

#include "compute/lift_balance.h"

std::string LiftBalanceLine(const LiftBalance& balance);

// Why a marked balance is marked: the circulation integral behind the
// departure. Empty when the balance is not marked.
std::string LiftBalanceNote(const LiftBalance& balance);
