// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace numtext
{
namespace
{

// The value's decimal digits (17 significant, enough to tell any two doubles apart) and the
// position of the decimal point relative to the first digit.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    int pointPos = 0;   // value = 0.d1d2d3... * 10^pointPos
};

// Prints the magnitude in scientific form and takes the text apart: 1037.25 gives digits "103725"
// and pointPos 4. Zero, infinities and NaN come back with no digits at all, so callers must check
// before they read digits[0].
Decimal toDecimal(double value)
{
    Decimal d;
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    char buffer[64];
    // 16 decimals after the leading digit make the 17 significant ones. to_chars writes no
    // terminating null, so the text is bounded by the returned pointer.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 16)
            .ptr;
    const std::string text(buffer, end);
    const auto e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    // The printed exponent counts from behind the first digit, pointPos from in front of it, hence
    // the + 1.
    d.pointPos = std::atoi(text.c_str() + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps `count` leading digits, rounding half away from zero; may carry into a new first digit.
void roundTo(Decimal &d, int count)
{
    // A negative count means that even the first digit lies at least one place beyond the rounding
    // digit, so nothing can round up: 0.004 to one decimal has pointPos -2 and count -1. A count
    // of 0 goes on, since 0.06 must still become 0.1.
    if (count < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<int>(d.digits.size()) <= count)
        return;
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // Every kept digit was a 9, or none was kept: 9.996 to three digits becomes "000", then
        // "1000" with pointPos 2, which is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.pointPos += 1;
        } else {
            d.digits[static_cast<std::size_t>(i)] += 1;
        }
    }
    // The carry can leave zeros at the end; dropping them restores the form toDecimal() gives, on
    // which the shortest output relies.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Needs at least one digit; both callers make sure of that first.
QString scientific(const Decimal &d)
{
    QString text = d.negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1)
        text += QLatin1Char(',') + QString::fromLatin1(d.digits.c_str() + 1);
    text += QLatin1Char('E') + QString::number(d.pointPos - 1);
    return text;
}

// Writes the digits in positional form with at least `minDecimals` decimals.
QString positional(const Decimal &d, int minDecimals)
{
    QString intPart, fracPart;
    const int n = static_cast<int>(d.digits.size());
    // Values below one: 0.05 has digits "5" and pointPos -1, so one zero goes between the comma
    // and the 5.
    if (d.pointPos <= 0) {
        intPart = QStringLiteral("0");
        fracPart = QString(-d.pointPos, QLatin1Char('0')) + QString::fromLatin1(d.digits.c_str());
    } else {
        // Places the digits do not reach are filled with zeros, as trailing ones were stripped:
        // "15" with pointPos 4 gives "1500".
        for (int i = 0; i < d.pointPos; ++i)
            intPart += i < n ? QLatin1Char(d.digits[static_cast<std::size_t>(i)]) : QLatin1Char('0');
        if (n > d.pointPos)
            fracPart = QString::fromLatin1(d.digits.c_str() + d.pointPos);
    }
    while (fracPart.size() < minDecimals)
        fracPart += QLatin1Char('0');
    QString text = d.negative && !d.digits.empty() ? QStringLiteral("-") : QString();
    text += intPart;
    if (!fracPart.isEmpty())
        text += QLatin1Char(',') + fracPart;
    return text;
}

} // namespace

QString general(double value, int precision)
{
    Decimal d = toDecimal(value);
    roundTo(d, precision);
    if (d.digits.empty())
        return QStringLiteral("0");
    // Tested after the rounding, because a carry can add an integer digit: 999.6 at precision 3
    // becomes 1000 and is written "1E3".
    if (d.pointPos > precision || d.pointPos < -4)
        return scientific(d);
    return positional(d, 0);
}

QString fixed(double value, int precision, int decimals)
{
    Decimal d = toDecimal(value);
    roundTo(d, precision);
    if (!d.digits.empty() && d.pointPos > precision)
        return scientific(d);
    // Turns decimals into a count of significant digits: 1037.256 with two decimals keeps 4 + 2 =
    // 6 digits and gives "1037,26".
    roundTo(d, d.pointPos + decimals);
    if (d.digits.empty())
        d.negative = false;
    return positional(d, decimals);
}

QString decimals(double value, int places)
{
    Decimal d = toDecimal(value);
    roundTo(d, d.pointPos + places);
    if (d.digits.empty())
        return QStringLiteral("0");
    return positional(d, 0);
}

// Checks the grammar by hand while copying the characters into plain ASCII with a point for the
// comma, the form from_chars expects.
std::optional<double> read(const QString &text)
{
    const QString s = text.trimmed();
    std::string c;
    int i = 0;
    const int n = s.size();
    // Only ASCII digits pass, so the narrowing casts below lose nothing.
    auto digitAt = [&](int k) { return k < n && s[k] >= QLatin1Char('0') && s[k] <= QLatin1Char('9'); };
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        c += static_cast<char>(s[i++].unicode());
    int mantissaDigits = 0;
    while (digitAt(i)) {
        c += static_cast<char>(s[i++].unicode());
        ++mantissaDigits;
    }
    if (i < n && s[i] == QLatin1Char(',')) {
        c += '.';
        ++i;
        while (digitAt(i)) {
            c += static_cast<char>(s[i++].unicode());
            ++mantissaDigits;
        }
    }
    // One digit on either side of the comma is enough: "5," and ",5" are read, while a lone sign
    // or comma is refused.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        c += 'e';
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            c += static_cast<char>(s[i++].unicode());
        if (!digitAt(i))
            return std::nullopt;
        while (digitAt(i))
            c += static_cast<char>(s[i++].unicode());
    }
    // Whatever the grammar did not consume refuses the whole text, such as a second comma, a full
    // stop or a blank between digits.
    if (i != n)
        return std::nullopt;
    // from_chars ignores the C locale, which Qt sets from the environment; no leading '+' there.
    const char *first = c.c_str();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto result = std::from_chars(first, c.c_str() + c.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is no number.
        if (c.find('e') != std::string::npos && c.find("e-") != std::string::npos)
            return 0.0;
        return std::nullopt;
    }
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace numtext
