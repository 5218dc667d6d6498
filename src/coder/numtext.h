// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// Number texts in the Russian conventions the program speaks, whatever the machine's locale:
// a decimal comma, a leading minus, no digit grouping. Rounding is half away from zero on the
// value's decimal digits, as a student rounding by hand would, not half to even on the binary value.
namespace numtext
{

// General format with `precision` significant digits (1..17): the shortest form, no trailing zeros,
// no bare comma ("171", "1037,25", "-0,5", "0"). Integer digits beyond the precision, or a magnitude
// below 0,00001, switch to the scientific form "1,5E20" / "1E-7".
QString general(double value, int precision);

// Fixed format: rounded to `precision` significant digits and written with exactly `decimals`
// digits after the comma ("171,00"). More integer digits than the precision give the general
// scientific form.
QString fixed(double value, int precision, int decimals);

// Positional format rounded to at most `places` digits after the comma, trailing zeros dropped,
// never an exponent ("707,106781187", "-0,5", "10000", "0").
QString decimals(double value, int places);

// Reads a real written with a decimal comma: optional blanks, sign, digits with at most one comma,
// optional exponent ("1,03724e+03"), optional blanks. A full stop is not a separator. Anything else,
// an empty text, or a value that is not finite ("1e400") is no number.
std::optional<double> read(const QString &text);

} // namespace numtext
