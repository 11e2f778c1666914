#include "output/lift_balance_line.h"

#include <cmath>

#include "input/conversions.h"

namespace {

constexpr const char* MinusSign = "\u2212";

// Fixed point with the minus sign for negative values; a value that rounds
// to zero is shown without a sign.
std::string Signed(double x, int decimals, bool plus = false) {
    std::string text = FormatDecimal(x, decimals, 0);
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    if (text.find_first_not_of("0.") == std::string::npos) return text;
    if (negative) return MinusSign + text;
    return plus ? "+" + text : text;
}

}  // namespace

std::string LiftBalanceLine(const LiftBalance& b) {
    std::string line = "Подъёмная сила полукрыла QA(0) = " + Signed(b.HalfWingLift, 3) +
                       " Т; n·f·G/2 = " + Signed(b.HalfDesignLoad, 3) + " Т";
    if (b.DeparturePercent) line += " (" + Signed(*b.DeparturePercent, 2, true) + " %)";
    return line;
}

std::string LiftBalanceNote(const LiftBalance& b) {
    if (!b.Marked) return {};
    std::string note =
        "Подъёмная сила полукрыла QA(0) равна n·f·G/2, умноженному на интеграл относительной "
        "циркуляции (с поправкой на стреловидность) по полуразмаху.";
    if (b.CirculationIntegral && b.DeparturePercent)
        note += " Здесь этот интеграл равен " + Signed(*b.CirculationIntegral, 4) +
                ", а не 1: подъёмная сила и разгрузка от веса крыла на " +
                Signed(std::fabs(*b.DeparturePercent), 2) + " % " +
                (*b.DeparturePercent < 0 ? "меньше" : "больше") + ", чем при интеграле, равном 1.";
    note += " Проверьте значения циркуляции, если это не задумано.";
    return note;
}
